/*
 * Builds the table of named property operations and looks operations up in it. Each row pairs a
 * name with the names of its arguments and results, a result kind and a callable. Numeric rows
 * take their arguments as one vector of doubles in the listed order and return their results in
 * the listed order; text rows take no arguments and return one string. The table is built once on
 * first use and lives for the rest of the program, so pointers from the lookup stay valid.
 */
#include "CliOperations.h"

#include "CliText.h"

#include <algorithm>
#include <cmath>

namespace cli {

namespace {

using W = TRefrigerantWrapper;
using A = const std::vector<double>&;
using R = std::vector<double>;

// Numeric rows set only the number callable and leave the text callable empty (the trailing {});
// Kind says which of the two is filled. Kind defaults to Number, so rows with integer values pass
// Integer explicitly.
TCliOperation Op(std::string_view Name, std::vector<std::string_view> Args,
                 std::vector<std::string_view> Results, std::function<R(W&, A)> Call,
                 TResultKind Kind = TResultKind::Number) {
    return TCliOperation{Name, std::move(Args), std::move(Results), Kind, std::move(Call), {}};
}

// Text rows have no arguments, one result named "text", Kind Text and an empty numeric callable.
TCliOperation TextOp(std::string_view Name, std::function<std::string(W&)> Call) {
    return TCliOperation{Name, {}, {"text"}, TResultKind::Text, {}, std::move(Call)};
}

// Copies every entry of Values, in order, into a result vector.
R Vector(const TConcentrationVector& C) {
    return R(C.Values.begin(), C.Values.end());
}

// The twelve result names shared by the four composition rows.
const std::vector<std::string_view> Components{"C1", "C2", "C3", "C4",  "C5",  "C6",
                                               "C7", "C8", "C9", "C10", "C11", "C12"};

// Each lambda reads a[k] only for k below the number of its argument names. The vector handed to
// it must therefore hold at least as many values as the row lists names, guesses included.
std::vector<TCliOperation> MakeOperations() {
    // Arguments after a name stay in the wrapper's order; xLiqGas and guesses included.
    return {
        // Saturation from T
        Op("PDewT", {"T"}, {"P"}, [](W& w, A a) { return R{w.PDewT(a[0])}; }),
        Op("DPDewDT", {"T"}, {"dP/dT"}, [](W& w, A a) { return R{w.DPDewDT(a[0])}; }),
        Op("PBubT", {"T"}, {"P"}, [](W& w, A a) { return R{w.PBubT(a[0])}; }),
        Op("RT", {"T"}, {"r"}, [](W& w, A a) { return R{w.RT(a[0])}; }),
        Op("VBubT", {"T", "DumGuess"}, {"V"}, [](W& w, A a) { return R{w.VBubT(a[0], a[1])}; }),
        Op("MuBubT", {"T", "DumGuess"}, {"Mu"}, [](W& w, A a) { return R{w.MuBubT(a[0], a[1])}; }),
        Op("CondBubT", {"T", "DumGuess"}, {"K"},
           [](W& w, A a) { return R{w.CondBubT(a[0], a[1])}; }),
        Op("CpDewT", {"T", "DumGuess"}, {"Cp"}, [](W& w, A a) { return R{w.CpDewT(a[0], a[1])}; }),
        Op("MuDewT", {"T", "DumGuess"}, {"Mu"}, [](W& w, A a) { return R{w.MuDewT(a[0], a[1])}; }),
        Op("CondDewT", {"T", "DumGuess"}, {"K"},
           [](W& w, A a) { return R{w.CondDewT(a[0], a[1])}; }),
        Op("VDewT", {"T", "VGuess"}, {"V"}, [](W& w, A a) { return R{w.VDewT(a[0], a[1])}; }),
        Op("HDewT", {"T", "VGuess"}, {"H"}, [](W& w, A a) { return R{w.HDewT(a[0], a[1])}; }),
        Op("SDewT", {"T", "VGuess"}, {"S"}, [](W& w, A a) { return R{w.SDewT(a[0], a[1])}; }),
        Op("HBubT", {"T", "VGuess"}, {"H"}, [](W& w, A a) { return R{w.HBubT(a[0], a[1])}; }),
        Op("SBubT", {"T", "VGuess"}, {"S"}, [](W& w, A a) { return R{w.SBubT(a[0], a[1])}; }),
        Op("CpBubT", {"T", "VGuess"}, {"Cp"}, [](W& w, A a) { return R{w.CpBubT(a[0], a[1])}; }),

        // Saturation from P, V, H or S
        Op("TDewP", {"P", "TGuess"}, {"T"}, [](W& w, A a) { return R{w.TDewP(a[0], a[1])}; }),
        Op("TBubP", {"P", "TGuess"}, {"T"}, [](W& w, A a) { return R{w.TBubP(a[0], a[1])}; }),
        Op("VDewP", {"P", "TGuess", "VGuess"}, {"V"},
           [](W& w, A a) { return R{w.VDewP(a[0], a[1], a[2])}; }),
        Op("HDewP", {"P", "TGuess", "VGuess"}, {"H"},
           [](W& w, A a) { return R{w.HDewP(a[0], a[1], a[2])}; }),
        Op("SDewP", {"P", "TGuess", "VGuess"}, {"S"},
           [](W& w, A a) { return R{w.SDewP(a[0], a[1], a[2])}; }),
        Op("HBubP", {"P", "TGuess", "VGuess"}, {"H"},
           [](W& w, A a) { return R{w.HBubP(a[0], a[1], a[2])}; }),
        Op("SBubP", {"P", "TGuess", "VGuess"}, {"S"},
           [](W& w, A a) { return R{w.SBubP(a[0], a[1], a[2])}; }),
        Op("VBubP", {"P", "TGuess"}, {"V"}, [](W& w, A a) { return R{w.VBubP(a[0], a[1])}; }),
        Op("TBubV", {"V", "TGuess"}, {"T"}, [](W& w, A a) { return R{w.TBubV(a[0], a[1])}; }),
        Op("TDewV", {"V", "TGuess"}, {"T"}, [](W& w, A a) { return R{w.TDewV(a[0], a[1])}; }),
        Op("TBubH", {"H", "TGuess"}, {"T"}, [](W& w, A a) { return R{w.TBubH(a[0], a[1])}; }),
        Op("TBubS", {"S", "TGuess"}, {"T"}, [](W& w, A a) { return R{w.TBubS(a[0], a[1])}; }),
        Op("TPVDewS", {"S", "TGuess"}, {"T", "P", "V"},
           [](W& w, A a) {
               // The wrapper returns its results through references, so the vector is first sized
               // to the result count (zero-filled) and its slots are passed in the order of the
               // result names T, P, V; the guess a[1] goes last.
               R r(3);
               w.TPVDewS(a[0], r[0], r[1], r[2], a[1]);
               return r;
           }),

        // Equation of state and derivatives
        Op("PTV", {"T", "V", "xLiqGas"}, {"P"},
           [](W& w, A a) { return R{w.PTV(a[0], a[1], PhaseFlag(a[2]))}; }),
        Op("HTV", {"T", "V", "xLiqGas"}, {"H"},
           [](W& w, A a) { return R{w.HTV(a[0], a[1], PhaseFlag(a[2]))}; }),
        Op("STV", {"T", "V", "xLiqGas"}, {"S"},
           [](W& w, A a) { return R{w.STV(a[0], a[1], PhaseFlag(a[2]))}; }),
        Op("CvGasTV", {"T", "V"}, {"Cv"}, [](W& w, A a) { return R{w.CvGasTV(a[0], a[1])}; }),
        Op("IsentExpTV", {"T", "V"}, {"kappa"},
           [](W& w, A a) { return R{w.IsentExpTV(a[0], a[1])}; }),
        Op("DSDT", {"T", "V"}, {"dS/dT"}, [](W& w, A a) { return R{w.DSDT(a[0], a[1])}; }),
        Op("DSDV", {"T", "V"}, {"dS/dV"}, [](W& w, A a) { return R{w.DSDV(a[0], a[1])}; }),
        Op("DPDT", {"T", "V"}, {"dP/dT"}, [](W& w, A a) { return R{w.DPDT(a[0], a[1])}; }),
        Op("DPDV", {"T", "V"}, {"dP/dV"}, [](W& w, A a) { return R{w.DPDV(a[0], a[1])}; }),
        Op("DHDT", {"T", "V"}, {"dH/dT"}, [](W& w, A a) { return R{w.DHDT(a[0], a[1])}; }),
        Op("DHDV", {"T", "V"}, {"dH/dV"}, [](W& w, A a) { return R{w.DHDV(a[0], a[1])}; }),
        Op("SoundVelocityTVP", {"T", "V", "P"}, {"W"},
           [](W& w, A a) { return R{w.SoundVelocityTVP(a[0], a[1], a[2])}; }),

        // Single phase from T and P
        Op("MuGasTP", {"T", "P"}, {"Mu"}, [](W& w, A a) { return R{w.MuGasTP(a[0], a[1])}; }),
        Op("CondGasTP", {"T", "P"}, {"K"}, [](W& w, A a) { return R{w.CondGasTP(a[0], a[1])}; }),
        Op("VTP", {"T", "P", "xLiqGas", "VGuess"}, {"V"},
           [](W& w, A a) { return R{w.VTP(a[0], a[1], PhaseFlag(a[2]), a[3])}; }),
        Op("HTP", {"T", "P", "xLiqGas", "VGuess"}, {"H"},
           [](W& w, A a) { return R{w.HTP(a[0], a[1], PhaseFlag(a[2]), a[3])}; }),
        Op("STP", {"T", "P", "xLiqGas", "VGuess"}, {"S"},
           [](W& w, A a) { return R{w.STP(a[0], a[1], PhaseFlag(a[2]), a[3])}; }),
        Op("CpGasTP", {"T", "P", "VGuess"}, {"Cp"},
           [](W& w, A a) { return R{w.CpGasTP(a[0], a[1], a[2])}; }),
        Op("VLiqTP", {"T", "P", "VGuess"}, {"V"},
           [](W& w, A a) { return R{w.VLiqTP(a[0], a[1], a[2])}; }),
        Op("XTP", {"T", "P"}, {"X"}, [](W& w, A a) { return R{w.XTP(a[0], a[1])}; }),

        // Single-phase solvers
        Op("TVP", {"V", "P", "xLiqGas", "TGuess"}, {"T"},
           [](W& w, A a) { return R{w.TVP(a[0], a[1], PhaseFlag(a[2]), a[3])}; }),
        Op("VTS", {"T", "S", "xLiqGas", "VGuess"}, {"V"},
           [](W& w, A a) { return R{w.VTS(a[0], a[1], PhaseFlag(a[2]), a[3])}; }),
        Op("TSV", {"S", "V", "xLiqGas", "TGuess"}, {"T"},
           [](W& w, A a) { return R{w.TSV(a[0], a[1], PhaseFlag(a[2]), a[3])}; }),
        Op("THV", {"H", "V", "xLiqGas", "TGuess"}, {"T"},
           [](W& w, A a) { return R{w.THV(a[0], a[1], PhaseFlag(a[2]), a[3])}; }),
        Op("PHT", {"H", "T", "xLiqGas", "PGuess"}, {"P"},
           [](W& w, A a) { return R{w.PHT(a[0], a[1], PhaseFlag(a[2]), a[3])}; }),
        Op("TVSP", {"S", "P", "xLiqGas", "TGuess", "VGuess"}, {"T", "V"},
           [](W& w, A a) {
               // Here too results come back through references: r[0] receives T and r[1] receives
               // V, matching the names. The phase flag and the two guesses follow in the wrapper's
               // own order: a[2], a[3], a[4].
               R r(2);
               w.TVSP(a[0], a[1], r[0], r[1], PhaseFlag(a[2]), a[3], a[4]);
               return r;
           }),
        Op("TVHP", {"H", "P", "xLiqGas", "TGuess", "VGuess"}, {"T", "V"},
           [](W& w, A a) {
               // Same layout as TVSP, with H in place of S as the first input.
               R r(2);
               w.TVHP(a[0], a[1], r[0], r[1], PhaseFlag(a[2]), a[3], a[4]);
               return r;
           }),
        Op("TVHS", {"H", "S", "xLiqGas", "TGuess", "VGuess"}, {"T", "V"},
           [](W& w, A a) {
               // The inputs are H and S; pressure is neither given nor returned, only T and V.
               R r(2);
               w.TVHS(a[0], a[1], r[0], r[1], PhaseFlag(a[2]), a[3], a[4]);
               return r;
           }),
        Op("TVLiqSP", {"S", "P", "TGuess", "VGuess"}, {"T", "V"},
           [](W& w, A a) {
               // Unlike TVSP, this variant takes no phase flag, so its guesses move down to a[2]
               // and a[3].
               R r(2);
               w.TVLiqSP(a[0], a[1], r[0], r[1], a[2], a[3]);
               return r;
           }),

        // Two phase and critical point
        Op("HPX", {"P", "X", "HGuess"}, {"H"},
           [](W& w, A a) { return R{w.HPX(a[0], a[1], a[2])}; }),
        Op("SPX", {"P", "X", "SGuess"}, {"S"},
           [](W& w, A a) { return R{w.SPX(a[0], a[1], a[2])}; }),
        Op("VPX", {"P", "X", "VGuess"}, {"V"},
           [](W& w, A a) { return R{w.VPX(a[0], a[1], a[2])}; }),
        Op("TXPH", {"P", "H", "TGuess"}, {"T", "X"},
           [](W& w, A a) {
               // T lands in r[0] and X in r[1], with the guess a[2] passed after them.
               R r(2);
               w.TXPH(a[0], a[1], r[0], r[1], a[2]);
               return r;
           }),
        Op("TXPS", {"P", "S", "TGuess"}, {"T", "X"},
           [](W& w, A a) {
               // Same shape as TXPH, with S in place of H.
               R r(2);
               w.TXPS(a[0], a[1], r[0], r[1], a[2]);
               return r;
           }),
        Op("PXTH", {"T", "H"}, {"P", "X"},
           [](W& w, A a) {
               // This pair of results has no guess argument, so both arguments are the inputs T
               // and H.
               R r(2);
               w.PXTH(a[0], a[1], r[0], r[1]);
               return r;
           }),
        Op("HCK", {}, {"H"}, [](W& w, A) { return R{w.HCK()}; }),
        Op("SCK", {}, {"S"}, [](W& w, A) { return R{w.SCK()}; }),

        // Properties
        Op("TCK", {}, {"T"}, [](W& w, A) { return R{w.TCK()}; }),
        Op("TMin", {}, {"T"}, [](W& w, A) { return R{w.TMin()}; }),
        Op("TMax", {}, {"T"}, [](W& w, A) { return R{w.TMax()}; }),
        Op("PCK", {}, {"P"}, [](W& w, A) { return R{w.PCK()}; }),
        Op("PMin", {}, {"P"}, [](W& w, A) { return R{w.PMin()}; }),
        Op("PMax", {}, {"P"}, [](W& w, A) { return R{w.PMax()}; }),
        Op("VCK", {}, {"V"}, [](W& w, A) { return R{w.VCK()}; }),
        Op("RMOL", {}, {"M"}, [](W& w, A) { return R{w.RMOL()}; }),
        Op("HRef", {}, {"H"}, [](W& w, A) { return R{w.HRef()}; }),
        Op("SRef", {}, {"S"}, [](W& w, A) { return R{w.SRef()}; }),
        Op("TRef", {}, {"T"}, [](W& w, A) { return R{w.TRef()}; }),
        Op("HSReferenceInfo", {}, {"HSReference", "H", "S", "T", "P"},
           [](W& w, A) {
               THSReferenceInfo info;
               w.GetHSReferenceInfo(info);
               // The reference kind is an enumeration, cast to double so it can travel in the same
               // vector as H, S, T and P.
               return R{static_cast<double>(info.HSReference), info.H, info.S, info.T, info.P};
           }),
        Op("Concentrations", {}, Components,
           [](W& w, A) {
               // The wrapper fills c through a reference; the four composition rows differ only in
               // which getter they call, and each returns as many values as c.Values holds.
               TConcentrationVector c;
               w.GetConcentrations(c);
               return Vector(c);
           }),
        Op("ConcentrationsWeight", {}, Components,
           [](W& w, A) {
               TConcentrationVector c;
               w.GetConcentrationsWeight(c);
               return Vector(c);
           }),
        Op("VapourComposition", {}, Components,
           [](W& w, A) {
               TConcentrationVector c;
               w.GetVapourComposition(c);
               return Vector(c);
           }),
        Op("LiquidComposition", {}, Components,
           [](W& w, A) {
               TConcentrationVector c;
               w.GetLiquidComposition(c);
               return Vector(c);
           }),
        Op(
            "InternalNumber", {}, {"n"}, [](W& w, A) { return R{double(w.InternalNumber())}; },
            TResultKind::Integer),
        Op(
            "SortedNumber", {}, {"k"}, [](W& w, A) { return R{double(w.SortedNumber())}; },
            TResultKind::Integer),
        Op(
            "NumComponents", {}, {"count"}, [](W& w, A) { return R{double(w.NumComponents())}; },
            TResultKind::Integer),
        Op(
            "SupportLiq", {}, {"flag"}, [](W& w, A) { return R{w.SupportLiq() ? 1.0 : 0.0}; },
            TResultKind::Integer),
        Op(
            "CheckVals", {}, {"flag"}, [](W& w, A) { return R{w.CheckVals() ? 1.0 : 0.0}; },
            TResultKind::Integer),
        Op(
            "Error", {}, {"flag"}, [](W& w, A) { return R{w.Error() ? 1.0 : 0.0}; },
            TResultKind::Integer),
        TextOp("RNumber", [](W& w) { return w.RNumber(); }),
        TextOp("Formula", [](W& w) { return w.Formula(); }),
        TextOp("ChemicalName", [](W& w) { return w.ChemicalName(); }),
        TextOp("FullName", [](W& w) { return w.FullName(); }),
        TextOp("RefTer", [](W& w) { return w.RefTer(); }),
        TextOp("RefFys", [](W& w) { return w.RefFys(); }),
        TextOp("Category", [](W& w) { return CategoryText(w.Category()); }),
    };
}

} // namespace

// A static local built by MakeOperations on the first call only; later calls return the same
// vector.
const std::vector<TCliOperation>& CliOperations() {
    static const std::vector<TCliOperation> operations = MakeOperations();
    return operations;
}

// A linear search in table order: the first row whose name SameText accepts wins, and nullptr is
// returned when none does.
const TCliOperation* FindCliOperation(std::string_view Name) {
    const auto& ops = CliOperations();
    const auto it = std::find_if(ops.begin(), ops.end(),
                                 [&](const TCliOperation& op) { return SameText(op.Name, Name); });
    return it == ops.end() ? nullptr : &*it;
}

// Maps an xLiqGas argument to the wrapper's flag. Only +0.0 and -0.0 give 0; every other value,
// NaN, infinities and subnormals such as 1e-310 included, gives 1.
Byte PhaseFlag(double Value) {
    return std::fpclassify(Value) == FP_ZERO ? 0 : 1;
}

} // namespace cli
