#pragma once
#include "framework/application/WinApp.h"
#include "views/WindowKinds.h"

// The application: four templates on the one document class, the main frame and the
// command line.
class CVistrelApp : public CWinApp, public CWindowKinds {
public:
    CVistrelApp();
    static CVistrelApp* Get();

    BOOL InitInstance() override;

    void OnAppAbout();

protected:
    const CommandMap* GetCommandMap() const override;
};
