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
#include "resources/VistrelResources.h"
#include "views/charts/BarChartView.h"
#include "views/charts/ColumnChartView.h"
#include "views/charts/LinesMarkersView.h"
#include "views/data/VistrelView.h"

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
    CDocTemplate* const kinds[] = {m_pDataViewTemplate, m_pLinesMarkersTemplate, m_pColumnChartTemplate,
                                   m_pBarChartTemplate};
    const int view = CVistrelCommandLineInfo::ViewIndex(info.m_strView);
    // The column applies to the file named here, and to its reloads.
    CVistrelDoc::SetColumnForOpen(info.m_strColumn);
    CDocument* doc = OpenDocumentFile(path, view >= 0 ? kinds[view] : nullptr);
    CVistrelDoc::SetColumnForOpen(std::string());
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

    m_pDataViewTemplate = new CMultiDocTemplate(IDR_DATAVIEW, RuntimeClassOf<CVistrelDoc>(),
                                                RuntimeClassOf<CChildFrame>(), RuntimeClassOf<CVistrelView>());
    AddDocTemplate(m_pDataViewTemplate);
    m_pLinesMarkersTemplate = new CMultiDocTemplate(IDR_LINESMARKERS, RuntimeClassOf<CVistrelDoc>(),
                                                    RuntimeClassOf<CChildFrame>(), RuntimeClassOf<CLinesMarkersView>());
    AddDocTemplate(m_pLinesMarkersTemplate);
    m_pColumnChartTemplate = new CMultiDocTemplate(IDR_COLUMNCHART, RuntimeClassOf<CVistrelDoc>(),
                                                   RuntimeClassOf<CChildFrame>(), RuntimeClassOf<CColumnChartView>());
    AddDocTemplate(m_pColumnChartTemplate);
    m_pBarChartTemplate = new CMultiDocTemplate(IDR_BARCHART, RuntimeClassOf<CVistrelDoc>(),
                                                RuntimeClassOf<CChildFrame>(), RuntimeClassOf<CBarChartView>());
    AddDocTemplate(m_pBarChartTemplate);
    // Text files of values open in a data view (or the kind that --view names); a table of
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
