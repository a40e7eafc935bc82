#pragma once
// Case files in the window: a case is the command-line tool's --json output of one cycle. The
// window reads the variant and settings of one and writes one for a page's settings.
#include "CycleSettings.h"

#include <QString>

/// The settings of the case in File; the reason for the user (empty when read).
QString ReadCaseFile(const QString& File, TCycleSettings& Settings);

/// Writes the case of Settings to File as the command-line tool's --json output, whole or not
/// at all; the reason for the user when it cannot (settings that give no valid cycle, a file
/// that cannot be written), else empty.
QString WriteCaseFile(const QString& File, const TCycleSettings& Settings);
