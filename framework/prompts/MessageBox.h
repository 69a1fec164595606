// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/core/Types.h"

#include <string>

class QWidget;

// A modal message box captioned with the application's name, owned by the open modal
// dialog if there is one, else by the main window.
int AfxMessageBox(const std::string& text, UINT nType = MB_OK);
int AfxMessageBox(UINT nIDPrompt, UINT nType = MB_OK);
// A modal message box owned by parent; an empty caption stands for the application's name.
int AfxShowMessageBox(QWidget* parent, const std::string& text, const std::string& caption, UINT nType);
