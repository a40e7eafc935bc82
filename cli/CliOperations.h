#pragma once
// The wrapper's property operations and properties as the tool offers them: name, arguments in
// the wrapper's order (guesses and phase flags included), and the results in output order.
#include "CRefrigWrapper.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

enum class TResultKind {
    Number,  ///< doubles in the wrapper's units
    Integer, ///< counts, numbers and flags
    Text     ///< one text
};

struct TCliOperation {
    std::string_view Name;
    std::vector<std::string_view> Args;
    std::vector<std::string_view> Results;
    TResultKind Kind = TResultKind::Number;
    /// Number and Integer kinds; Args.size() values in, one value per result out.
    std::function<std::vector<double>(TRefrigerantWrapper&, const std::vector<double>&)> Numbers;
    /// Text kind.
    std::function<std::string(TRefrigerantWrapper&)> Text;
};

/// Every operation and property, property operations first.
const std::vector<TCliOperation>& CliOperations();

/// The operation of that name regardless of case; nullptr if there is none.
const TCliOperation* FindCliOperation(std::string_view Name);

/// Phase flag of the branch solvers: 0 for the liquid branch, 1 for any other value.
Byte PhaseFlag(double Value);

} // namespace cli
