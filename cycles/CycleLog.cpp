/*
 * Keeps one process-wide sink in a function-local static. CycleLogValue formats the value with 15
 * significant digits and sends nothing when no sink is installed.
 */
#include "CycleLog.h"

#include <cstdio>

namespace {
TCycleLogSink& Sink() {
    static TCycleLogSink sink;
    return sink;
}
} // namespace

void SetCycleLogSink(TCycleLogSink sink) {
    Sink() = std::move(sink);
}

bool CycleLogEnabled() {
    return static_cast<bool>(Sink());
}

void CycleLogValue(const char* label, double value) {
    if (!CycleLogEnabled()) return;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.15g", value);
    Sink()(std::string(label) + " " + buffer);
}
