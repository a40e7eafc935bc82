#pragma once
// Diagnostic channel of the cycle computations (ejector iteration trace, energy check).
// Silent until a sink is installed; the main window routes it to the "frostline.cycles"
// logging category, the command-line tool to stderr.
#include <functional>
#include <string>

using TCycleLogSink = std::function<void(const std::string&)>;

/// Installs the sink; an empty function silences the channel again.
void SetCycleLogSink(TCycleLogSink sink);

bool CycleLogEnabled();

/// Writes "label value" with the value as general floating-point text, when enabled.
void CycleLogValue(const char* label, double value);
