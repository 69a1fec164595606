// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Points fontconfig at vistrel-render's own configuration (DejaVu Sans alone, with the
// system's hinting rules) before Qt reads any font, so that the labels are drawn from
// one known font without the scan of every font the machine has. The configuration is
// looked for beside the executable, then in the installed data folder
// (<prefix>/share/vistrel beside <prefix>/bin). Nothing changes when the user has
// chosen a fontconfig configuration, when the file is missing, or when DejaVu Sans is
// not where the configuration names it: then the system's fonts are used. Returns
// whether the labels are DejaVu Sans, that is whether the configuration was pointed at.
bool UseKnownFont();
