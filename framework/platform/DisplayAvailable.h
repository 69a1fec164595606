// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <vector>

// Whether the program's windows have somewhere to show: QT_QPA_PLATFORM names a
// platform that shows windows (not offscreen or minimal), or, without it, an X or a
// Wayland display is named in the environment. A platform chosen among the arguments
// ("-platform NAME", which Qt takes) counts as one, whatever it is. Asked before a
// QApplication is made, since one without a display ends the program.
bool AfxDisplayAvailable(const std::vector<std::string>& arguments);
