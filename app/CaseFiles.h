#pragma once
// Case files in the window: a case is the command-line tool's --json output of one cycle. The
// window reads the variant and settings of one and writes one for a page's settings.
#include "CycleSettings.h"

#include <QString>

/// The settings of the case in File; the reason for the user (empty when read).
QString ReadCaseFile(const QString& File, TCycleSettings& Settings);
