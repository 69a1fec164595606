// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/VistrelApp.h"

#include "framework/core/Translate.h"
#include "app/AboutDlg.h"
#include "app/ChildFrame.h"
#include "app/MainFrame.h"
#include "document/VistrelDoc.h"
#include "app/VistrelCommandLineInfo.h"
#include "framework/documents/MultiDocTemplate.h"
#include "framework/core/ResourceSet.h"
#include "framework/core/RuntimeClass.h"
#include "resources/ResourceIds.h"
#include "views/charts/ChartView.h"
#include "views/WindowKindTable.h"

// The application object is a global, so the resource set is in place before main runs and before
// InitInstance uses any resource ID.
CVistrelApp::CVistrelApp() { AfxSetResourceSet(&VistrelResources()); }

CVistrelApp* CVistrelApp::Get() { return static_cast<CVistrelApp*>(AfxGetApp()); }

const CCmdTarget::CommandMap* CVistrelApp::GetCommandMap() const
{
    static const CommandMap map{CWinApp::GetCommandMap(), {Command(ID_APP_ABOUT, &CVistrelApp::OnAppAbout)}};
    return &map;
}

void CVistrelApp::OnAppAbout()
{
    CAboutDlg aboutDlg;
    aboutDlg.DoModal();
}

CDocument* CVistrelApp::OpenCommandLineFile(const CCommandLineInfo& line, const std::string& path)
{
    const auto* vistrelLine = dynamic_cast<const CVistrelCommandLineInfo*>(&line);
    if (vistrelLine == nullptr)
        return CWinApp::OpenCommandLineFile(line, path);
    const CVistrelCommandLineInfo& info = *vistrelLine;
    const WindowKind* kind = FindWindowKind(info.m_strView);
    // The column applies to the file named here, and to its reloads.
    const auto readColumn = [&info](CDocument& opened) {
        if (auto* vistrelDoc = dynamic_cast<CVistrelDoc*>(&opened))
            vistrelDoc->SetCsvColumn(info.m_strColumn);
    };
    CDocument* doc = OpenDocumentFile(path, kind != nullptr ? TemplateOf(kind->templateId) : nullptr, readColumn);
    if (auto* vistrelDoc = dynamic_cast<CVistrelDoc*>(doc); vistrelDoc != nullptr && info.m_bFollow)
        vistrelDoc->StartFollowing();
    if (doc != nullptr && (info.m_bFit || info.m_nLast > 0))
        for (CView* v : doc->GetViews())
            if (auto* chart = dynamic_cast<CChartView*>(v)) {
                chart->SetFitted(info.m_bFit);
                chart->SetLastCount(info.m_nLast);
            }
    return doc;
}

BOOL CVistrelApp::InitInstance()
{
    SetRegistryKey("Local AppWizard-Generated Applications");
    LoadStdProfileSettings(4);

    // A template for each kind, in the table's order: File New's list and File Open's
    // filters follow it.
    for (const WindowKind& kind : WindowKinds()) {
        auto* docTemplate = new CMultiDocTemplate(kind.templateId, RuntimeClassOf<CVistrelDoc>(),
                                                  RuntimeClassOf<CChildFrame>(), kind.viewClass());
        m_kindTemplates[kind.templateId] = docTemplate;
        AddDocTemplate(docTemplate);
    }
    // Text files of values open in a data list (or the kind that --view names); a table of
    // several columns asks which to read.
    AddFileFilter(AfxTranslate("CVistrelApp", "CSV files (*.csv;*.txt;*.tsv;*.tab;*.dat)"));
    CVistrelDoc::SetAskForColumn(true);

    auto* mainFrame = new CMainFrame;
    if (!mainFrame->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE)) {
        delete mainFrame;
        return FALSE;
    }
    m_pMainWnd = mainFrame;
    // Document files dropped on the main window open as File Open opens them.
    m_pMainWnd->DragAcceptFiles();

    CVistrelCommandLineInfo cmdInfo;
    ParseCommandLine(cmdInfo);
    if (!ProcessShellCommand(cmdInfo))
        return FALSE;

    m_pMainWnd->ActivateFrame(m_nCmdShow);
    m_pMainWnd->UpdateWindow();
    return TRUE;
}
