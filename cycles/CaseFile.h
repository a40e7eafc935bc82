#pragma once
// A case: one cycle saved as the command-line tool's JSON output (variant, parameters in SI
// units, points, results). Opening a case reads its variant and parameters; the points and
// results are computed again, so a case always opens to the numbers of the program that opens
// it.
#include "CycleSettings.h"

#include <string>

/// Largest case file read, bytes: a case of the tool is a few kilobytes.
inline constexpr std::size_t MaxCaseFileBytes = 1 << 20;

/// The settings of a case file's text. False with one line in Problem (the tool's English)
/// when the text is no JSON object, names no variant, holds a parameter the variant lacks, a
/// value that is not a number or lies outside its option's range. Parameters the case leaves
/// out keep their start values.
bool ReadCase(const std::string& Text, TCycleSettings& Settings, std::string& Problem);
