// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/application/WinApp.h"
#include "views/WindowKinds.h"

// The application: a template of each kind of window on the one document class, the main frame and the
// command line.
class CVistrelApp : public CWinApp, public CWindowKinds {
public:
    CVistrelApp();
    static CVistrelApp* Get();

    BOOL InitInstance() override;

    void OnAppAbout();

    // Opens a file of the command line as its switches say (--view, --column, --follow, --fit, --last).
    CDocument* OpenCommandLineFile(const CCommandLineInfo& info, const std::string& path) override;

protected:
    const CommandMap* GetCommandMap() const override;
};
