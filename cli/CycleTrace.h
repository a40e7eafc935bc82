#pragma once
// --trace: the cycle log (ejector iteration, energy check) on a stream while a command runs.
#include "CycleLog.h"

#include <ostream>

namespace cli {

class TCycleTrace {
public:
    TCycleTrace(bool On, std::ostream& Err) {
        if (On) SetCycleLogSink([&Err](const std::string& line) { Err << line << '\n'; });
    }
    ~TCycleTrace() { SetCycleLogSink({}); }
    TCycleTrace(const TCycleTrace&) = delete;
    TCycleTrace& operator=(const TCycleTrace&) = delete;
};

} // namespace cli
