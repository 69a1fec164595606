#pragma once
#include "framework/application/WinApp.h"
#include "views/WindowKinds.h"

class CVistrelCommandLineInfo;

// The application: four templates on the one document class, the main frame and the
// command line.
class CVistrelApp : public CWinApp, public CWindowKinds {
public:
    CVistrelApp();
    static CVistrelApp* Get();

    BOOL InitInstance() override;

    void OnAppAbout();

    // Opens the command line's file as its switches say (--view, --column, --follow).
    CDocument* OpenCommandLineFile(const CVistrelCommandLineInfo& info);

protected:
    const CommandMap* GetCommandMap() const override;
};
