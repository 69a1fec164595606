// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

class QWidget;

// The window that a prompt belongs to when no dialog is open, and the caption it takes
// when none is given: the application's main window and name. The application supplies
// both; until it does, prompts have no owner and an empty caption.
using PromptOwnerFn = QWidget* (*)();
using PromptCaptionFn = std::string (*)();
void AfxSetPromptDefaults(PromptOwnerFn owner, PromptCaptionFn caption);
QWidget* AfxPromptOwner();
std::string AfxPromptCaption();
