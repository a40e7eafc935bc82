#pragma once
// The one path from a cycle request to its result, shared by the tool and the Python module:
// settings into the page, the computation, the page's limit checks as the window applies them,
// and the rule that tells a physical cycle from numbers computed at impossible settings.
#include "CycleCaptions.h"
#include "CycleOutcome.h"

#include <memory>
#include <string_view>

/// Owns a CO2 model and the three pages: one runner per thread.
class TCycleRunner {
public:
    TCycleRunner();
    ~TCycleRunner();
    TCycleRunner(const TCycleRunner&) = delete;
    TCycleRunner& operator=(const TCycleRunner&) = delete;

    /// Settings as parsed: in range and applicable to the variant.
    TCycleOutcome Run(const TCycleSettings& Settings);

    /// The captions of the page last run, as the window shows them.
    TPageCaptions Captions(std::string_view DecimalSeparator) const;

private:
    struct TState;
    std::unique_ptr<TState> F;
};
