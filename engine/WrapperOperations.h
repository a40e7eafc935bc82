#pragma once
// The wrapper's property operations and properties by name, as the tool and the Python module
// offer them: arguments in the wrapper's order (guesses and phase flags included) and the
// results in output order.
#include "CRefrigWrapper.h"

#include <string>
#include <string_view>
#include <vector>

enum class TOperationKind {
    Number,  ///< doubles in the wrapper's units
    Integer, ///< counts, numbers and flags
    Text     ///< one text
};

struct TWrapperOperation {
    using TCompute = void (*)(const TRefrigerantWrapper&, const double* Args, double* Results);
    using TText = std::string (*)(const TRefrigerantWrapper&);

    std::string_view Name;
    std::vector<std::string_view> Args;
    std::vector<std::string_view> Results;
    TOperationKind Kind = TOperationKind::Number;
    /// Number and Integer kinds: Args.size() values in, Results.size() values out; a value
    /// without an answer is ErrorValue. No allocation, for element-wise loops.
    TCompute Compute = nullptr;
    /// Text kind.
    TText Text = nullptr;

    /// Compute with the arguments and results in vectors.
    std::vector<double> Numbers(const TRefrigerantWrapper& Wrapper,
                                const std::vector<double>& Values) const;
    /// Leading arguments that must be given: trailing guesses may be left off and then mean
    /// "no guess" (NoGuess), as the engine's own callers pass it.
    std::size_t RequiredArgs() const;
};

/// The value of a guess left off.
inline constexpr double NoGuess = -1.0;

/// Every operation and property, property operations first.
const std::vector<TWrapperOperation>& WrapperOperations();

/// The operation of that name regardless of case; nullptr if there is none.
const TWrapperOperation* FindWrapperOperation(std::string_view Name);

/// Phase flag of the branch solvers: 0 for the liquid branch, 1 for any other value.
Byte PhaseFlag(double Value);

/// Member names of a category set, e.g. "Pure,Natural"; empty for the empty set.
std::string CategoryText(TCategorySet Set);

/// A number in the lines that explain a missing value: six significant digits ("2e+07").
std::string ShortNumber(double Value);

/// Why Op of Fluid has no value at Values: the arguments as given and the ranges of the fluid,
/// in the wrapper's units.
std::string NoValueReason(const TWrapperOperation& Op, const std::string& Fluid,
                          const TRefrigerantWrapper& Wrapper, const std::vector<double>& Values);
