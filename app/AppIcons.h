#pragma once
// The menu icons (print, copy, exit) and the plus of the Detailed buttons, drawn as vectors so
// they stay sharp at every screen scale.
#include <QIcon>

namespace icons {
QIcon Print();
QIcon Copy();
QIcon Exit();
QIcon Save();
QIcon Program();
} // namespace icons
