// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/prompts/PromptDefaults.h"

namespace {
// Both are asked anew at each prompt, so a main window or name that changes after registration is
// picked up without registering again.
PromptOwnerFn g_owner = nullptr;
PromptCaptionFn g_caption = nullptr;
} // namespace

void AfxSetPromptDefaults(PromptOwnerFn owner, PromptCaptionFn caption)
{
    g_owner = owner;
    g_caption = caption;
}

QWidget* AfxPromptOwner() { return g_owner != nullptr ? g_owner() : nullptr; }

std::string AfxPromptCaption() { return g_caption != nullptr ? g_caption() : std::string(); }
