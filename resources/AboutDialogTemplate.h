// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/core/DialogTemplate.h"

// Dialog 100, the About box.
DialogTemplate AboutDialogTemplate();
