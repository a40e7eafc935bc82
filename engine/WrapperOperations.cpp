/*
 * Builds the table of named operations through which callers reach the fluid wrapper by name. Each
 * entry pairs argument and result names with a captureless function that reads arguments by
 * position from a double array and writes results by position; text entries instead carry a
 * function returning a string. MakeOperations fills the table once, WrapperOperations holds it in
 * a static, and FindWrapperOperation looks entries up by name. Callers then use RequiredArgs to
 * tell which arguments may be left off, and run Numbers or Compute. PhaseFlag, CategoryText,
 * ShortNumber and NoValueReason convert arguments and results to and from the forms the wrapper
 * and the messages need.
 */
#include "WrapperOperations.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <sstream>

namespace {

using W = TRefrigerantWrapper;

// Number is the default kind, so only the Integer entries pass a kind explicitly. Text stays null,
// so an entry built here answers only through Compute.
TWrapperOperation Op(std::string_view Name, std::vector<std::string_view> Args,
                     std::vector<std::string_view> Results, TWrapperOperation::TCompute Compute,
                     TOperationKind Kind = TOperationKind::Number) {
    return TWrapperOperation{Name, std::move(Args), std::move(Results), Kind, Compute, nullptr};
}

// Text entries take no arguments and report one result named "text". Compute is null, so Numbers
// must not be called on them.
TWrapperOperation TextOp(std::string_view Name, TWrapperOperation::TText Text) {
    return TWrapperOperation{Name, {}, {"text"}, TOperationKind::Text, nullptr, Text};
}

// Writes every value of C, in order, starting at Out, so the buffer must have room for all of
// them. The composition operations size that buffer from Components, which gives twelve slots.
void Copy(const TConcentrationVector& C, double* Out) {
    std::copy(C.Values.begin(), C.Values.end(), Out);
}

// Result names of the four composition operations, one per slot. Its size of 12 is the number of
// doubles Numbers allocates for them and Copy writes into.
const std::vector<std::string_view> Components{"C1", "C2", "C3", "C4",  "C5",  "C6",
                                               "C7", "C8", "C9", "C10", "C11", "C12"};

// Each lambda reads a[i] for the i-th name in Args and writes r[j] for the j-th name in Results,
// so reordering a name list without its lambda would silently swap values. The lambdas capture
// nothing, which lets them convert to the plain function pointer TCompute.
std::vector<TWrapperOperation> MakeOperations() {
    // Arguments after a name stay in the wrapper's order; xLiqGas and guesses included.
    return {
        // Saturation from T
        Op("PDewT", {"T"}, {"P"},
           [](const W& w, const double* a, double* r) { r[0] = w.PDewT(a[0]); }),
        Op("DPDewDT", {"T"}, {"dP/dT"},
           [](const W& w, const double* a, double* r) { r[0] = w.DPDewDT(a[0]); }),
        Op("PBubT", {"T"}, {"P"},
           [](const W& w, const double* a, double* r) { r[0] = w.PBubT(a[0]); }),
        Op("RT", {"T"}, {"r"}, [](const W& w, const double* a, double* r) { r[0] = w.RT(a[0]); }),
        Op("VBubT", {"T", "DumGuess"}, {"V"},
           [](const W& w, const double* a, double* r) { r[0] = w.VBubT(a[0], a[1]); }),
        Op("MuBubT", {"T", "DumGuess"}, {"Mu"},
           [](const W& w, const double* a, double* r) { r[0] = w.MuBubT(a[0], a[1]); }),
        Op("CondBubT", {"T", "DumGuess"}, {"K"},
           [](const W& w, const double* a, double* r) { r[0] = w.CondBubT(a[0], a[1]); }),
        Op("CpDewT", {"T", "DumGuess"}, {"Cp"},
           [](const W& w, const double* a, double* r) { r[0] = w.CpDewT(a[0], a[1]); }),
        Op("MuDewT", {"T", "DumGuess"}, {"Mu"},
           [](const W& w, const double* a, double* r) { r[0] = w.MuDewT(a[0], a[1]); }),
        Op("CondDewT", {"T", "DumGuess"}, {"K"},
           [](const W& w, const double* a, double* r) { r[0] = w.CondDewT(a[0], a[1]); }),
        Op("VDewT", {"T", "VGuess"}, {"V"},
           [](const W& w, const double* a, double* r) { r[0] = w.VDewT(a[0], a[1]); }),
        Op("HDewT", {"T", "VGuess"}, {"H"},
           [](const W& w, const double* a, double* r) { r[0] = w.HDewT(a[0], a[1]); }),
        Op("SDewT", {"T", "VGuess"}, {"S"},
           [](const W& w, const double* a, double* r) { r[0] = w.SDewT(a[0], a[1]); }),
        Op("HBubT", {"T", "VGuess"}, {"H"},
           [](const W& w, const double* a, double* r) { r[0] = w.HBubT(a[0], a[1]); }),
        Op("SBubT", {"T", "VGuess"}, {"S"},
           [](const W& w, const double* a, double* r) { r[0] = w.SBubT(a[0], a[1]); }),
        Op("CpBubT", {"T", "VGuess"}, {"Cp"},
           [](const W& w, const double* a, double* r) { r[0] = w.CpBubT(a[0], a[1]); }),

        // Saturation from P, V, H or S
        Op("TDewP", {"P", "TGuess"}, {"T"},
           [](const W& w, const double* a, double* r) { r[0] = w.TDewP(a[0], a[1]); }),
        Op("TBubP", {"P", "TGuess"}, {"T"},
           [](const W& w, const double* a, double* r) { r[0] = w.TBubP(a[0], a[1]); }),
        Op("VDewP", {"P", "TGuess", "VGuess"}, {"V"},
           [](const W& w, const double* a, double* r) { r[0] = w.VDewP(a[0], a[1], a[2]); }),
        Op("HDewP", {"P", "TGuess", "VGuess"}, {"H"},
           [](const W& w, const double* a, double* r) { r[0] = w.HDewP(a[0], a[1], a[2]); }),
        Op("SDewP", {"P", "TGuess", "VGuess"}, {"S"},
           [](const W& w, const double* a, double* r) { r[0] = w.SDewP(a[0], a[1], a[2]); }),
        Op("HBubP", {"P", "TGuess", "VGuess"}, {"H"},
           [](const W& w, const double* a, double* r) { r[0] = w.HBubP(a[0], a[1], a[2]); }),
        Op("SBubP", {"P", "TGuess", "VGuess"}, {"S"},
           [](const W& w, const double* a, double* r) { r[0] = w.SBubP(a[0], a[1], a[2]); }),
        Op("VBubP", {"P", "TGuess"}, {"V"},
           [](const W& w, const double* a, double* r) { r[0] = w.VBubP(a[0], a[1]); }),
        Op("TBubV", {"V", "TGuess"}, {"T"},
           [](const W& w, const double* a, double* r) { r[0] = w.TBubV(a[0], a[1]); }),
        Op("TDewV", {"V", "TGuess"}, {"T"},
           [](const W& w, const double* a, double* r) { r[0] = w.TDewV(a[0], a[1]); }),
        Op("TBubH", {"H", "TGuess"}, {"T"},
           [](const W& w, const double* a, double* r) { r[0] = w.TBubH(a[0], a[1]); }),
        Op("TBubS", {"S", "TGuess"}, {"T"},
           [](const W& w, const double* a, double* r) { r[0] = w.TBubS(a[0], a[1]); }),
        Op("TPVDewS", {"S", "TGuess"}, {"T", "P", "V"},
           [](const W& w, const double* a, double* r) { w.TPVDewS(a[0], r[0], r[1], r[2], a[1]); }),

        // Equation of state and derivatives
        Op("PTV", {"T", "V", "xLiqGas"}, {"P"},
           [](const W& w, const double* a, double* r) {
               // xLiqGas arrives as a double like every other argument and becomes the wrapper's
               // phase byte through PhaseFlag just before the call; every entry with xLiqGas does
               // the same.
               r[0] = w.PTV(a[0], a[1], PhaseFlag(a[2]));
           }),
        Op("HTV", {"T", "V", "xLiqGas"}, {"H"},
           [](const W& w, const double* a, double* r) {
               r[0] = w.HTV(a[0], a[1], PhaseFlag(a[2]));
           }),
        Op("STV", {"T", "V", "xLiqGas"}, {"S"},
           [](const W& w, const double* a, double* r) {
               r[0] = w.STV(a[0], a[1], PhaseFlag(a[2]));
           }),
        Op("CvGasTV", {"T", "V"}, {"Cv"},
           [](const W& w, const double* a, double* r) { r[0] = w.CvGasTV(a[0], a[1]); }),
        Op("IsentExpTV", {"T", "V"}, {"kappa"},
           [](const W& w, const double* a, double* r) { r[0] = w.IsentExpTV(a[0], a[1]); }),
        Op("DSDT", {"T", "V"}, {"dS/dT"},
           [](const W& w, const double* a, double* r) { r[0] = w.DSDT(a[0], a[1]); }),
        Op("DSDV", {"T", "V"}, {"dS/dV"},
           [](const W& w, const double* a, double* r) { r[0] = w.DSDV(a[0], a[1]); }),
        Op("DPDT", {"T", "V"}, {"dP/dT"},
           [](const W& w, const double* a, double* r) { r[0] = w.DPDT(a[0], a[1]); }),
        Op("DPDV", {"T", "V"}, {"dP/dV"},
           [](const W& w, const double* a, double* r) { r[0] = w.DPDV(a[0], a[1]); }),
        Op("DHDT", {"T", "V"}, {"dH/dT"},
           [](const W& w, const double* a, double* r) { r[0] = w.DHDT(a[0], a[1]); }),
        Op("DHDV", {"T", "V"}, {"dH/dV"},
           [](const W& w, const double* a, double* r) { r[0] = w.DHDV(a[0], a[1]); }),
        Op("SoundVelocityTVP", {"T", "V", "P"}, {"W"},
           [](const W& w, const double* a, double* r) {
               r[0] = w.SoundVelocityTVP(a[0], a[1], a[2]);
           }),

        // Single phase from T and P
        Op("MuGasTP", {"T", "P"}, {"Mu"},
           [](const W& w, const double* a, double* r) { r[0] = w.MuGasTP(a[0], a[1]); }),
        Op("CondGasTP", {"T", "P"}, {"K"},
           [](const W& w, const double* a, double* r) { r[0] = w.CondGasTP(a[0], a[1]); }),
        Op("VTP", {"T", "P", "xLiqGas", "VGuess"}, {"V"},
           [](const W& w, const double* a, double* r) {
               // VGuess comes last, so RequiredArgs lets it be left off, while xLiqGas before it
               // must be given. Example: VTP needs 3 of its 4 values.
               r[0] = w.VTP(a[0], a[1], PhaseFlag(a[2]), a[3]);
           }),
        Op("HTP", {"T", "P", "xLiqGas", "VGuess"}, {"H"},
           [](const W& w, const double* a, double* r) {
               r[0] = w.HTP(a[0], a[1], PhaseFlag(a[2]), a[3]);
           }),
        Op("STP", {"T", "P", "xLiqGas", "VGuess"}, {"S"},
           [](const W& w, const double* a, double* r) {
               r[0] = w.STP(a[0], a[1], PhaseFlag(a[2]), a[3]);
           }),
        Op("CpGasTP", {"T", "P", "VGuess"}, {"Cp"},
           [](const W& w, const double* a, double* r) { r[0] = w.CpGasTP(a[0], a[1], a[2]); }),
        Op("VLiqTP", {"T", "P", "VGuess"}, {"V"},
           [](const W& w, const double* a, double* r) { r[0] = w.VLiqTP(a[0], a[1], a[2]); }),
        Op("XTP", {"T", "P"}, {"X"},
           [](const W& w, const double* a, double* r) { r[0] = w.XTP(a[0], a[1]); }),

        // Single-phase solvers
        Op("TVP", {"V", "P", "xLiqGas", "TGuess"}, {"T"},
           [](const W& w, const double* a, double* r) {
               r[0] = w.TVP(a[0], a[1], PhaseFlag(a[2]), a[3]);
           }),
        Op("VTS", {"T", "S", "xLiqGas", "VGuess"}, {"V"},
           [](const W& w, const double* a, double* r) {
               r[0] = w.VTS(a[0], a[1], PhaseFlag(a[2]), a[3]);
           }),
        Op("TSV", {"S", "V", "xLiqGas", "TGuess"}, {"T"},
           [](const W& w, const double* a, double* r) {
               r[0] = w.TSV(a[0], a[1], PhaseFlag(a[2]), a[3]);
           }),
        Op("THV", {"H", "V", "xLiqGas", "TGuess"}, {"T"},
           [](const W& w, const double* a, double* r) {
               r[0] = w.THV(a[0], a[1], PhaseFlag(a[2]), a[3]);
           }),
        Op("PHT", {"H", "T", "xLiqGas", "PGuess"}, {"P"},
           [](const W& w, const double* a, double* r) {
               r[0] = w.PHT(a[0], a[1], PhaseFlag(a[2]), a[3]);
           }),
        Op("TVSP", {"S", "P", "xLiqGas", "TGuess", "VGuess"}, {"T", "V"},
           [](const W& w, const double* a, double* r) {
               // The solver writes its two outputs through references straight into r[0] and r[1],
               // matching the Results order {"T", "V"}.
               w.TVSP(a[0], a[1], r[0], r[1], PhaseFlag(a[2]), a[3], a[4]);
           }),
        Op("TVHP", {"H", "P", "xLiqGas", "TGuess", "VGuess"}, {"T", "V"},
           [](const W& w, const double* a, double* r) {
               w.TVHP(a[0], a[1], r[0], r[1], PhaseFlag(a[2]), a[3], a[4]);
           }),
        Op("TVHS", {"H", "S", "xLiqGas", "TGuess", "VGuess"}, {"T", "V"},
           [](const W& w, const double* a, double* r) {
               w.TVHS(a[0], a[1], r[0], r[1], PhaseFlag(a[2]), a[3], a[4]);
           }),
        Op("TVLiqSP", {"S", "P", "TGuess", "VGuess"}, {"T", "V"},
           [](const W& w, const double* a, double* r) {
               // With no phase argument, both guesses are trailing, so RequiredArgs is 2 here.
               w.TVLiqSP(a[0], a[1], r[0], r[1], a[2], a[3]);
           }),

        // Two phase and critical point
        Op("HPX", {"P", "X", "HGuess"}, {"H"},
           [](const W& w, const double* a, double* r) { r[0] = w.HPX(a[0], a[1], a[2]); }),
        Op("SPX", {"P", "X", "SGuess"}, {"S"},
           [](const W& w, const double* a, double* r) { r[0] = w.SPX(a[0], a[1], a[2]); }),
        Op("VPX", {"P", "X", "VGuess"}, {"V"},
           [](const W& w, const double* a, double* r) { r[0] = w.VPX(a[0], a[1], a[2]); }),
        Op("TXPH", {"P", "H", "TGuess"}, {"T", "X"},
           [](const W& w, const double* a, double* r) { w.TXPH(a[0], a[1], r[0], r[1], a[2]); }),
        Op("TXPS", {"P", "S", "TGuess"}, {"T", "X"},
           [](const W& w, const double* a, double* r) { w.TXPS(a[0], a[1], r[0], r[1], a[2]); }),
        Op("PXTH", {"T", "H"}, {"P", "X"},
           [](const W& w, const double* a, double* r) { w.PXTH(a[0], a[1], r[0], r[1]); }),
        Op("HCK", {}, {"H"}, [](const W& w, const double*, double* r) { r[0] = w.HCK(); }),
        Op("SCK", {}, {"S"}, [](const W& w, const double*, double* r) { r[0] = w.SCK(); }),

        // Properties
        Op("TCK", {}, {"T"}, [](const W& w, const double*, double* r) { r[0] = w.TCK(); }),
        Op("TMin", {}, {"T"}, [](const W& w, const double*, double* r) { r[0] = w.TMin(); }),
        Op("TMax", {}, {"T"}, [](const W& w, const double*, double* r) { r[0] = w.TMax(); }),
        Op("PCK", {}, {"P"}, [](const W& w, const double*, double* r) { r[0] = w.PCK(); }),
        Op("PMin", {}, {"P"}, [](const W& w, const double*, double* r) { r[0] = w.PMin(); }),
        Op("PMax", {}, {"P"}, [](const W& w, const double*, double* r) { r[0] = w.PMax(); }),
        Op("VCK", {}, {"V"}, [](const W& w, const double*, double* r) { r[0] = w.VCK(); }),
        Op("RMOL", {}, {"M"}, [](const W& w, const double*, double* r) { r[0] = w.RMOL(); }),
        Op("HRef", {}, {"H"}, [](const W& w, const double*, double* r) { r[0] = w.HRef(); }),
        Op("SRef", {}, {"S"}, [](const W& w, const double*, double* r) { r[0] = w.SRef(); }),
        Op("TRef", {}, {"T"}, [](const W& w, const double*, double* r) { r[0] = w.TRef(); }),
        Op("HSReferenceInfo", {}, {"HSReference", "H", "S", "T", "P"},
           [](const W& w, const double*, double* r) {
               // info starts default-constructed. GetHSReferenceInfo leaves it unchanged when no
               // fluid is selected, so the five results are then those defaults.
               THSReferenceInfo info;
               w.GetHSReferenceInfo(info);
               // The reference kind is stored as a double next to the four converted values, in
               // the order of the Results names.
               const double values[] = {static_cast<double>(info.HSReference), info.H, info.S,
                                        info.T, info.P};
               std::copy(std::begin(values), std::end(values), r);
           }),
        Op("Concentrations", {}, Components,
           [](const W& w, const double*, double* r) {
               // All four composition entries follow the same pattern: fill a local vector through
               // the wrapper (left as constructed when there is no fluid), then copy its values
               // into the twelve result slots.
               TConcentrationVector c;
               w.GetConcentrations(c);
               Copy(c, r);
           }),
        Op("ConcentrationsWeight", {}, Components,
           [](const W& w, const double*, double* r) {
               TConcentrationVector c;
               w.GetConcentrationsWeight(c);
               Copy(c, r);
           }),
        Op("VapourComposition", {}, Components,
           [](const W& w, const double*, double* r) {
               TConcentrationVector c;
               w.GetVapourComposition(c);
               Copy(c, r);
           }),
        Op("LiquidComposition", {}, Components,
           [](const W& w, const double*, double* r) {
               TConcentrationVector c;
               w.GetLiquidComposition(c);
               Copy(c, r);
           }),
        Op(
            "InternalNumber", {}, {"n"},
            [](const W& w, const double*, double* r) { r[0] = double(w.InternalNumber()); },
            TOperationKind::Integer),
        Op(
            "SortedNumber", {}, {"k"},
            [](const W& w, const double*, double* r) { r[0] = double(w.SortedNumber()); },
            TOperationKind::Integer),
        Op(
            "NumComponents", {}, {"count"},
            [](const W& w, const double*, double* r) { r[0] = double(w.NumComponents()); },
            TOperationKind::Integer),
        Op(
            "SupportLiq", {}, {"flag"},
            [](const W& w, const double*, double* r) { r[0] = w.SupportLiq() ? 1.0 : 0.0; },
            TOperationKind::Integer),
        Op(
            "CheckVals", {}, {"flag"},
            [](const W& w, const double*, double* r) { r[0] = w.CheckVals() ? 1.0 : 0.0; },
            TOperationKind::Integer),
        Op(
            "Error", {}, {"flag"},
            [](const W& w, const double*, double* r) { r[0] = w.Error() ? 1.0 : 0.0; },
            TOperationKind::Integer),
        TextOp("RNumber", [](const W& w) { return w.RNumber(); }),
        TextOp("Formula", [](const W& w) { return w.Formula(); }),
        TextOp("ChemicalName", [](const W& w) { return w.ChemicalName(); }),
        TextOp("FullName", [](const W& w) { return w.FullName(); }),
        TextOp("RefTer", [](const W& w) { return w.RefTer(); }),
        TextOp("RefFys", [](const W& w) { return w.RefFys(); }),
        TextOp("Category", [](const W& w) { return CategoryText(w.Category()); }),
    };
}

} // namespace

// Allocates one double per result name and runs Compute on the storage of Values. Compute reads
// Args.size() values by position with no length check, so Values must hold at least that many,
// with trailing guesses filled in by the caller. Text entries have no Compute and must not come
// here.
std::vector<double> TWrapperOperation::Numbers(const TRefrigerantWrapper& Wrapper,
                                               const std::vector<double>& Values) const {
    std::vector<double> results(Results.size());
    Compute(Wrapper, Values.data(), results.data());
    return results;
}

// Counts back over the trailing run of names that end in "Guess" and stops at the first name that
// does not. Example: TVSP {S, P, xLiqGas, TGuess, VGuess} gives 3; VBubT {T, DumGuess} gives 1,
// because DumGuess also ends in "Guess"; an operation with no arguments gives 0.
std::size_t TWrapperOperation::RequiredArgs() const {
    std::size_t n = Args.size();
    while (n > 0 && Args[n - 1].ends_with("Guess"))
        --n;
    return n;
}

// The table is built once, on the first call. Initialization of a function-local static is
// thread-safe since C++11, and the vector lives until the program ends, so references and pointers
// into it stay valid.
const std::vector<TWrapperOperation>& WrapperOperations() {
    static const std::vector<TWrapperOperation> operations = MakeOperations();
    return operations;
}

// Scans the table in order and returns a pointer into the static table. If several names match,
// the first one wins.
const TWrapperOperation* FindWrapperOperation(std::string_view Name) {
    const auto& ops = WrapperOperations();
    const auto it = std::find_if(ops.begin(), ops.end(), [&](const TWrapperOperation& op) {
        return SameTextAscii(op.Name, Name);
    });
    return it == ops.end() ? nullptr : &*it;
}

// std::fpclassify reports FP_ZERO for both +0.0 and -0.0, so both give 0. NaN, infinities and
// subnormals all give 1. Example: PhaseFlag(0.0) = 0 and PhaseFlag(1e-320) = 1.
Byte PhaseFlag(double Value) {
    return std::fpclassify(Value) == FP_ZERO ? 0 : 1;
}

std::string CategoryText(TCategorySet Set) {
    // The output order is fixed: members appear in the order listed here, not in any order taken
    // from the set.
    static constexpr std::array<std::pair<TCategories, std::string_view>, 7> Names{{
        {Pure, "Pure"},
        {Synthetic, "Synthetic"},
        {Mixture, "Mixture"},
        {Natural, "Natural"},
        {Azeotropic, "Azeotropic"},
        {Zeotropic, "Zeotropic"},
        {CalcAsAzeotropic, "CalcAsAzeotropic"},
    }};
    std::string text;
    // Example: a set holding Natural and Pure yields "Pure,Natural". A comma is added only before
    // the second and later names, and the empty set returns an empty string.
    for (const auto& [category, name] : Names) {
        if (!Set.Contains(category)) continue;
        if (!text.empty()) text += ',';
        text += name;
    }
    return text;
}

// Uses the default stream format: six significant digits, with exponent form for large or small
// magnitudes. Example: 20000000 gives "2e+07", 273.15 stays "273.15", and 0.1234567 gives
// "0.123457".
std::string ShortNumber(double Value) {
    std::ostringstream text;
    text << Value;
    return text.str();
}

std::string NoValueReason(const TWrapperOperation& Op, const std::string& Fluid,
                          const TRefrigerantWrapper& Wrapper, const std::vector<double>& Values) {
    std::string given;
    // Pairs names with values only as far as both lists reach, so surplus values are not shown and
    // surplus names are not read past. Example: PDewT with {300} gives " at T = 300"; with two
    // names and values the text continues ", P = 2".
    for (std::size_t i = 0; i < Values.size() && i < Op.Args.size(); ++i)
        given +=
            (i == 0 ? " at " : ", ") + std::string(Op.Args[i]) + " = " + ShortNumber(Values[i]);
    // The ranges come from the wrapper's property getters, which answer ErrorValue when no fluid
    // is selected, so in that case that value appears in the text.
    return std::string(Op.Name) + " of " + Fluid + " has no value" + given +
           ": outside the range of the model (T " + ShortNumber(Wrapper.TMin()) + " to " +
           ShortNumber(Wrapper.TMax()) + ", saturation below " + ShortNumber(Wrapper.TCK()) +
           ", P up to " + ShortNumber(Wrapper.PMax()) + ") or not converged";
}
