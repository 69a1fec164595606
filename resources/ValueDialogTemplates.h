// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/core/DialogTemplate.h"

// The templates of "Modification of Y-value" (130) and "Add Y-Value" (131).
DialogTemplate ModifyValueDialogTemplate();
DialogTemplate AddValueDialogTemplate();
