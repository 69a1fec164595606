// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/core/Types.h"

class QWidget;

// Ends the run with the broken invariant's name, so libFuzzer keeps the input.
[[noreturn]] void InvariantBroken(const char* what);
// A control of a running dialog by its id, or nullptr.
QWidget* DialogItem(QWidget* dialog, UINT id);
// Clicks the dialog's button with that id, if it has one.
void PressDialogButton(QWidget* dialog, UINT id);
