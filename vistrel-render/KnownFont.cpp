// SPDX-License-Identifier: GPL-3.0-or-later
#include "vistrel-render/KnownFont.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace {

// Settles the font by environment variable alone: FONTCONFIG_FILE is set last, once the font file
// and a configuration have both been found.
constexpr const char* kConfigName = "vistrel-render-fonts.conf";
// The one font file that the configuration admits, from Debian's fonts-dejavu-core.
constexpr const char* kFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

std::filesystem::path configBesideExecutable()
{
    std::error_code error;
    // The kernel's link to the running binary, so neither the working directory nor argv[0]
    // matters.
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return {};
    const std::filesystem::path dir = exe.parent_path();
    // For /opt/v/bin/x the folders tried are /opt/v/bin, then /opt/v/share/vistrel.
    for (const std::filesystem::path& candidate : {dir / kConfigName, dir.parent_path() / "share/vistrel" / kConfigName})
        if (std::filesystem::is_regular_file(candidate, error))
            return candidate;
    return {};
}

} // namespace

bool UseKnownFont()
{
    // A variable that is set but empty counts as the user's choice too.
    if (std::getenv("FONTCONFIG_FILE") != nullptr || std::getenv("FONTCONFIG_PATH") != nullptr)
        return false;
    std::error_code error;
    if (!std::filesystem::is_regular_file(kFontFile, error))
        return false;
    const std::filesystem::path config = configBesideExecutable();
    // setenv copies the string, so config may end with this call.
    return !config.empty() && setenv("FONTCONFIG_FILE", config.c_str(), 1) == 0;
}
