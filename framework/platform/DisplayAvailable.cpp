// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/platform/DisplayAvailable.h"

#include <cstdlib>

namespace {

// Decides from the arguments and the environment alone, without connecting to a display, and
// treats an unset variable like an empty one.
std::string variable(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

} // namespace

bool AfxDisplayAvailable(const std::vector<std::string>& arguments)
{
    for (const std::string& argument : arguments)
        if (argument == "-platform" || argument == "--platform")
            return true;
    const std::string platform = variable("QT_QPA_PLATFORM");
    // Only the start is compared, so "offscreen:" with parameters and "minimalegl" count as
    // showing nothing.
    if (!platform.empty())
        return platform.rfind("offscreen", 0) != 0 && platform.rfind("minimal", 0) != 0;
    return !variable("DISPLAY").empty() || !variable("WAYLAND_DISPLAY").empty();
}
