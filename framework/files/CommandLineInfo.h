// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <vector>

// What the command line asks for: a new document, or opening the files it names. A
// program with switches of its own derives and answers them in ParseParam. --help (-h)
// and --version are taken here, since every program answers them.
class CCommandLineInfo {
public:
    enum ShellCommand { FileNew, FileOpen, FileNothing };

    virtual ~CCommandLineInfo() = default;

    // Reads the arguments after the program's name, each through ParseParam. An argument
    // that begins with "-" is a switch, given without its dashes ("--view" is "view");
    // "--" ends the switches, so that a file whose name begins with "-" can be named.
    void Parse(const std::vector<std::string>& arguments);
    // One argument: a switch (bFlag) or a plain parameter; bLast for the last argument.
    // Each plain parameter names a file; a switch that no one takes is an error.
    virtual void ParseParam(const std::string& param, bool bFlag, bool bLast);

    ShellCommand m_nShellCommand = FileNew;
    // The first file named, and every file named in their order (the first among them).
    std::string m_strFileName;
    std::vector<std::string> m_fileNames;
    // --help or -h, --version: answered instead of starting.
    bool m_bShowHelp = false;
    bool m_bShowVersion = false;
    // Why the command line cannot be carried out; empty when it can.
    std::string m_strError;
};
