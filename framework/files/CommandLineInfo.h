#pragma once
#include <string>
#include <vector>

// What the command line asks for: a new document, or opening one file. A program with
// switches of its own derives and answers them in ParseParam.
class CCommandLineInfo {
public:
    enum ShellCommand { FileNew, FileOpen, FileNothing };

    virtual ~CCommandLineInfo() = default;

    // Reads the arguments after the program's name, each through ParseParam. An argument
    // that begins with "-" is a switch, given without its dashes ("--view" is "view");
    // "--" ends the switches, so that a file whose name begins with "-" can be named.
    void Parse(const std::vector<std::string>& arguments);
    // One argument: a switch (bFlag) or a plain parameter; bLast for the last argument.
    // The first plain parameter names the file; a switch that no one takes is an error.
    virtual void ParseParam(const std::string& param, bool bFlag, bool bLast);

    ShellCommand m_nShellCommand = FileNew;
    std::string m_strFileName;
    // Why the command line cannot be carried out; empty when it can.
    std::string m_strError;
};
