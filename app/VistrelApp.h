#pragma once
#include "framework/application/WinApp.h"

class CDocTemplate;

// The application: four templates on the one document class, the main frame and the
// command line.
class CVistrelApp : public CWinApp {
public:
    CVistrelApp();
    static CVistrelApp* Get();

    BOOL InitInstance() override;

    CDocTemplate* m_pDataViewTemplate = nullptr;
    CDocTemplate* m_pLinesMarkersTemplate = nullptr;
    CDocTemplate* m_pColumnChartTemplate = nullptr;
    CDocTemplate* m_pBarChartTemplate = nullptr;

    void OnAppAbout();

protected:
    const CommandMap* GetCommandMap() const override;
};
