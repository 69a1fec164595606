#pragma once
#include <string>
#include <vector>

// What the command line asks for: a new document, or opening one file.
class CCommandLineInfo {
public:
    enum ShellCommand { FileNew, FileOpen, FileNothing };

    // Reads the arguments after the program's name.
    void Parse(const std::vector<std::string>& arguments);

    ShellCommand m_nShellCommand = FileNew;
    std::string m_strFileName;
};
