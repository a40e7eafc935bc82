#include "PropCommand.h"

#include "CliOperations.h"
#include "CliOptions.h"
#include "CliText.h"
#include "FluidSelection.h"

#include <exception>

namespace cli {

namespace {

std::string OperationNames() {
    std::vector<std::string> names;
    for (const TCliOperation& op : CliOperations())
        names.emplace_back(op.Name);
    return Join(names, ", ");
}

std::string ArgumentNames(const TCliOperation& Op) {
    return Join(std::vector<std::string>(Op.Args.begin(), Op.Args.end()), " ");
}

bool ParseArguments(const TCliOperation& Op, const std::vector<std::string>& Words,
                    std::vector<double>& Values, std::string& Error) {
    if (Words.size() < Op.RequiredArgs() || Words.size() > Op.Args.size()) {
        const std::string wanted =
            Op.Args.empty() ? "no arguments"
                            : std::to_string(Op.Args.size()) +
                                  (Op.Args.size() == 1 ? " argument (" : " arguments (") +
                                  ArgumentNames(Op) + ")";
        Error = std::string(Op.Name) + " takes " + wanted + ", got " + std::to_string(Words.size());
        return false;
    }
    Values.assign(Op.Args.size(), NoGuess);
    for (std::size_t i = 0; i < Words.size(); ++i) {
        if (!ParseNumber(Words[i], Values[i])) {
            Error = "argument " + std::string(Op.Args[i]) + " of " + std::string(Op.Name) +
                    " is not a number: '" + Words[i] + "'";
            return false;
        }
    }
    return true;
}

// Operations on the saturated states (their T or P is a saturation temperature or pressure).
bool SaturationOperation(std::string_view Name) {
    for (std::string_view two : {"RT", "HPX", "SPX", "VPX", "TXPH", "TXPS", "PXTH"})
        if (Name == two) return true;
    return Name.find("Dew") != std::string_view::npos || Name.find("Bub") != std::string_view::npos;
}

// One line when an argument lies where the model misses its accuracy targets (beyond a limit
// of its envelope that a missed target set), else empty.
std::string EnvelopeWarning(const TCliOperation& Op, const std::string& Fluid,
                            const TRefrigerantWrapper& Wrapper, const std::vector<double>& Values) {
    // which limits exist is read in SI (a limit in degrees Celsius may be below zero)
    const TAccuracyEnvelope& si = Wrapper.Refrigerant->AccuracyEnvelope();
    if (!si.Measured()) return "";
    const bool singlePhase = si.TLow > 0;
    TAccuracyEnvelope e;
    Wrapper.GetAccuracyEnvelope(e);
    const bool saturation = SaturationOperation(Op.Name);
    const std::string_view tUnit = UnitQuantities()[0].Symbols[Wrapper.TemperatureUnit()];
    const std::string_view pUnit = UnitQuantities()[1].Symbols[Wrapper.PressureUnit()];
    auto limit = [&](bool Beyond, const char* Side, double Limit, std::string_view Unit,
                     const std::string& Reason) -> std::string {
        if (!Beyond || Reason.empty()) return "";
        return "warning: " + Fluid + " " + Side + " " + ShortNumber(Limit) + " " +
               std::string(Unit) + ": this model's " + Reason +
               " from the reference here (docs/fluids.md)";
    };
    for (std::size_t i = 0; i < Values.size(); ++i) {
        const double v = Values[i];
        std::string line;
        if (Op.Args[i] == "T" && saturation)
            line = limit(v < e.TSatLow, "below", e.TSatLow, tUnit, e.BelowTSat) +
                   limit(v > e.TSatHigh, "above", e.TSatHigh, tUnit, e.AboveTSat);
        else if (Op.Args[i] == "T" && singlePhase)
            line = limit(v < e.TLow, "below", e.TLow, tUnit, e.BelowT) +
                   limit(v > e.THigh, "above", e.THigh, tUnit, e.AboveT);
        else if (Op.Args[i] == "P" && saturation)
            line = limit(v < e.PSatLow, "below", e.PSatLow, pUnit, e.BelowTSat) +
                   limit(v > e.PSatHigh, "above", e.PSatHigh, pUnit, e.AboveTSat);
        else if (Op.Args[i] == "P" && singlePhase)
            line = limit(v > e.PHigh, "above", e.PHigh, pUnit, e.AboveP);
        if (!line.empty()) return line;
    }
    return "";
}

// The result line, or false when one of the numbers is ErrorValue.
bool ResultLine(const TCliOperation& Op, TRefrigerantWrapper& Wrapper,
                const std::vector<double>& Values, std::string& Line) {
    if (Op.Kind == TResultKind::Text) {
        Line = Op.Text(Wrapper);
        return true;
    }
    std::vector<std::string> words;
    for (double value : Op.Numbers(Wrapper, Values)) {
        if (value == ErrorValue) return false;
        words.push_back(Op.Kind == TResultKind::Integer
                            ? std::to_string(static_cast<long long>(value))
                            : FormatNumber(value));
    }
    Line = Join(words, " ");
    return true;
}

} // namespace

int RunPropCommand(const std::vector<std::string>& Args, std::ostream& Out, std::ostream& Err) {
    std::size_t i = 0;
    TPropertyOptions options;
    std::string error;
    if (!ParsePropertyOptions(Args, i, options, error)) return BadInput(Err, error);
    if (Args.size() < i + 2)
        return BadInput(Err, "prop needs FLUID and NAME: frostline-cli prop FLUID NAME [ARG...]; "
                             "'frostline-cli ops' lists the names");
    const std::string& fluid = Args[i];
    const std::string& name = Args[i + 1];
    const TCliOperation* op = FindCliOperation(name);
    if (!op)
        return BadInput(Err,
                        "unknown operation '" + name + "'; valid operations: " + OperationNames());
    std::vector<double> values;
    const std::vector<std::string> words(Args.begin() + static_cast<std::ptrdiff_t>(i + 2),
                                         Args.end());
    if (!ParseArguments(*op, words, values, error)) return BadInput(Err, error);

    const std::unique_ptr<TRefrigerantWrapper> created = MakeWrapper(options);
    TRefrigerantWrapper& wrapper = *created;
    ApplyUnits(options, wrapper);
    bool found = false;
    try {
        found = SelectFluid(wrapper, fluid);
    } catch (const std::exception& e) { // the external library could not be used
        return Failed(Err, e.what());
    }
    if (!found) return BadInput(Err, UnknownFluidReason(wrapper, fluid));
    if (!wrapper.Refrigerant) return Failed(Err, NoModelReason(wrapper, fluid));
    if (const std::string problem = ApplyReference(options, RefOption, wrapper); !problem.empty())
        return BadInput(Err, problem);
    try {
        std::string line;
        if (!ResultLine(*op, wrapper, values, line))
            return Failed(Err, NoValueReason(*op, fluid, wrapper, values));
        Out << line << '\n';
        if (const std::string warning = EnvelopeWarning(*op, fluid, wrapper, values);
            !warning.empty())
            Err << warning << '\n';
    } catch (const std::exception& e) {
        return Failed(Err, std::string(op->Name) + " of " + fluid + " failed: " + e.what());
    }
    return ExitDone;
}

} // namespace cli
