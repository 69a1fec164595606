// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

// While one lives, the text of every message box is also written to the standard error
// stream, led by the program's name ("vistrel: ..."): what start-up says of its command
// line reaches a terminal or a script as well as the screen. Echoes nest; the innermost
// names the program.
class CMessageEcho {
public:
    explicit CMessageEcho(std::string program);
    ~CMessageEcho();
    CMessageEcho(const CMessageEcho&) = delete;
    CMessageEcho& operator=(const CMessageEcho&) = delete;

    // Writes text, one line for each of its lines, when an echo lives.
    static void Write(const std::string& text);

private:
    std::string m_program;
    CMessageEcho* m_previous;
};
