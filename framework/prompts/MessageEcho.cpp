// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/prompts/MessageEcho.h"

#include <cstdio>
#include <utility>

namespace {
// Copies message texts to standard error while an echo lives. Constructors push onto a chain
// headed by g_echo and destructors pop it, so echoes must die in reverse order of creation.
CMessageEcho* g_echo = nullptr;
}

CMessageEcho::CMessageEcho(std::string program) : m_program(std::move(program)), m_previous(g_echo) { g_echo = this; }

CMessageEcho::~CMessageEcho() { g_echo = m_previous; }

void CMessageEcho::Write(const std::string& text)
{
    if (g_echo == nullptr)
        return;
    std::string lines;
    std::size_t start = 0;
    // With <=, an empty text still writes one line.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        lines += g_echo->m_program + ": " + text.substr(start, end - start) + "\n";
        start = end + 1;
    }
    std::fputs(lines.c_str(), stderr);
    std::fflush(stderr);
}
