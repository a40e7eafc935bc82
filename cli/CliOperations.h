#pragma once
// The tool's names for the wrapper's operations, kept while the property command still uses
// them.
#include "WrapperOperations.h"

namespace cli {

using TCliOperation = TWrapperOperation;
using TResultKind = TOperationKind;

inline const std::vector<TWrapperOperation>& CliOperations() {
    return WrapperOperations();
}

inline const TWrapperOperation* FindCliOperation(std::string_view Name) {
    return FindWrapperOperation(Name);
}

} // namespace cli
