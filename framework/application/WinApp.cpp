// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/application/WinApp.h"

#include "framework/core/Translate.h"
#include "framework/application/FileDialogFilters.h"

#include "framework/accessibility/ViewAccessible.h"
#include "framework/files/CommandLineInfo.h"
#include "framework/files/DesktopRecentFiles.h"
#include "framework/windows/AccessibilityBridge.h"
#include "framework/documents/DocFileWatcher.h"
#include "framework/documents/DocTemplate.h"
#include "framework/documents/Document.h"
#include "framework/windows/FrameWnd.h"
#include "framework/core/FrameworkIds.h"
#include "framework/platform/LazyIconStyle.h"
#include "framework/windows/MDIChildWnd.h"
#include "framework/windows/MDIFrameWnd.h"
#include "framework/prompts/MessageBox.h"
#include "framework/prompts/MessageEcho.h"
#include "framework/files/NativePath.h"
#include "framework/prompts/ListChoiceDlg.h"
#include "framework/prompts/PrintDialog.h"
#include "framework/files/RecentFileList.h"
#include "framework/windows/RecentFileMenu.h"
#include "framework/core/ResourceSet.h"
#include "framework/windows/View.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrinter>

namespace {
QWidget* mainWidget()
{
    // Null while there is no application or main window, so a dialog opened that early simply has
    // no parent.
    CWinApp* app = AfxGetApp();
    return app && app->m_pMainWnd ? app->m_pMainWnd->GetWidget() : nullptr;
}
} // namespace

// The application is the one host (AfxGetAppHost) that its windows reach.
CWinApp* AfxGetApp() { return dynamic_cast<CWinApp*>(AfxGetAppHost()); }

CWinApp::CWinApp(const char* pszAppName)
{
    if (pszAppName != nullptr)
        m_strAppName = pszAppName;
    AfxSetAccessibilityBridge(&CViewAccessible::Bridge());
}

CWinApp::~CWinApp()
{
    CloseAllDocuments();
    DestroyMainWindow();
    Withdraw();
}

const std::string& CWinApp::GetAppName() const
{
    // A name not given to the constructor is loaded on first use and kept, which is why the member
    // is mutable. An empty result is not remembered as such: the next call loads again.
    if (m_strAppName.empty())
        m_strAppName = AfxLoadString(AFX_IDS_APP_TITLE);
    return m_strAppName;
}

const CCmdTarget::CommandMap* CWinApp::GetCommandMap() const
{
    // Built once, on the first call, and linked to the base table so that the search continues
    // there. The recent-file ids are left out on purpose: an id with no handler in the chain is
    // what makes OnCmdMsg call OnCommandRange.
    static const CommandMap map{CCmdTarget::GetCommandMap(),
                                {Command(ID_FILE_NEW, &CWinApp::OnFileNew),
                                 Command(ID_FILE_OPEN, &CWinApp::OnFileOpen),
                                 Command(ID_FILE_PRINT_SETUP, &CWinApp::OnFilePrintSetup),
                                 Command(ID_APP_EXIT, &CWinApp::OnAppExit)}};
    return &map;
}

BOOL CWinApp::OnCommandRange(UINT id, CCmdUI* pCmdUI)
{
    if (id < ID_FILE_MRU_FILE1 || id > ID_FILE_MRU_LAST || m_pRecentFileList == nullptr)
        return FALSE;
    // The id range has 16 places but the list may be shorter. With 4 entries, id 57619 gives index
    // 3 and is answered, while 57620 gives 4 and is refused. OnOpenRecentFile indexes without a
    // check of its own and relies on this one.
    if (int(id - ID_FILE_MRU_FILE1) >= int(m_pRecentFileList->Entries().size()))
        return FALSE;
    if (pCmdUI != nullptr)
        pCmdUI->Enable(TRUE);
    else
        OnOpenRecentFile(id);
    return TRUE;
}

void CWinApp::SetRegistryKey(const std::string& key) { m_strRegistryKey = key; }

void CWinApp::LoadStdProfileSettings(unsigned nMaxMRU)
{
    // The registry key and name are used as they stand now and the list is read at once, so
    // SetRegistryKey has to come first. A second call replaces the list.
    m_pRecentFileList = std::make_unique<CRecentFileList>(m_strRegistryKey, GetAppName(), int(nMaxMRU));
    m_pRecentFileList->ReadList();
}

void CWinApp::ShareRecentFilesWithDesktop(const std::string& appName, const std::string& exec)
{
    m_pDesktopRecentFiles = std::make_unique<CDesktopRecentFiles>(appName, exec);
}

void CWinApp::AddToRecentFileList(const std::string& path)
{
    if (m_pRecentFileList != nullptr)
        m_pRecentFileList->Add(path);
    // The desktop's list is a convenience: when it cannot be written, it stays as it was
    // and the program goes on without a word.
    std::string reason;
    if (m_pDesktopRecentFiles != nullptr)
        m_pDesktopRecentFiles->Add(path, reason);
}

void CWinApp::UpdateRecentFileMenu(QMenu* menu) const
{
    if (m_pRecentFileList != nullptr)
        CRecentFileMenu::Fill(menu, m_pRecentFileList->Entries());
}

// The raw pointer becomes owned here, so it must come from new and be added only once. Order
// matters: the first template added is the fallback for unknown extensions.
void CWinApp::AddDocTemplate(CDocTemplate* pTemplate) { m_templates.emplace_back(pTemplate); }

void CWinApp::ParseCommandLine(CCommandLineInfo& info)
{
    // The flag, not the list's emptiness, tells whether arguments were given, so an empty list
    // passed to SetArguments still counts.
    if (m_bArguments) {
        info.Parse(m_arguments);
        return;
    }
    // Without SetArguments (which keeps the bytes of names that are not UTF-8), Qt's
    // decoded arguments are all there is.
    std::vector<std::string> args;
    const QStringList arguments = QCoreApplication::arguments();
    // Starts at 1 because argument 0 is the program itself.
    for (qsizetype i = 1; i < arguments.size(); ++i)
        args.push_back(QFile::encodeName(arguments[i]).toStdString());
    info.Parse(args);
}

BOOL CWinApp::ProcessShellCommand(CCommandLineInfo& info)
{
    // What the command line brings to a message box goes to the standard error stream
    // too, for the terminal or the script that started the program.
    const CMessageEcho echo(QFileInfo(QCoreApplication::applicationFilePath()).fileName().toStdString());
    if (!info.m_strError.empty()) {
        AfxMessageBox(info.m_strError, MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    switch (info.m_nShellCommand) {
    case CCommandLineInfo::FileNew:
        OnFileNew();
        return TRUE;
    case CCommandLineInfo::FileOpen: {
        // Each file in its window, in the order named; start-up goes on when one opened.
        bool opened = false;
        for (const std::string& path : info.m_fileNames)
            opened = OpenCommandLineFile(info, path) != nullptr || opened;
        return opened ? TRUE : FALSE;
    }
    default:
        return TRUE;
    }
}

CDocument* CWinApp::OpenCommandLineFile(const CCommandLineInfo&, const std::string& path)
{
    return OpenDocumentFile(path);
}

void CWinApp::OnFileNew()
{
    if (m_templates.empty())
        return;
    CDocTemplate* chosen = m_templates.front().get();
    if (m_templates.size() > 1) {
        std::vector<std::string> names;
        for (const auto& t : m_templates)
            names.push_back(t->GetDocString(CDocTemplate::fileNewName));
        CListChoiceDlg dialog(AfxTranslate("CWinApp", "New"), AfxTranslate("CWinApp", "&New"), names, 0, mainWidget());
        if (dialog.exec() != QDialog::Accepted || dialog.Selection() < 0)
            return;
        chosen = m_templates[std::size_t(dialog.Selection())].get();
    }
    chosen->OpenDocumentFile(std::string());
}

std::vector<std::string> CWinApp::GetFileFilters() const
{
    std::vector<std::string> filters;
    for (const auto& t : m_templates) {
        const std::string name = t->GetDocString(CDocTemplate::filterName);
        // A template without a filter name is skipped, so positions in the result need not match
        // positions in m_templates.
        if (!name.empty())
            filters.push_back(name);
    }
    filters.insert(filters.end(), m_fileFilters.begin(), m_fileFilters.end());
    return filters;
}

void CWinApp::OnFileOpen()
{
    std::vector<std::string> filters = GetFileFilters();
    filters.push_back(AfxTranslate("CWinApp", "All Files (*)"));
    // The desktop's own dialog where the platform offers one (GTK, KDE, the portal);
    // Qt's where it does not, or where the application asks for Qt's (the tests do).
    QFileDialog dialog(mainWidget(), QCoreApplication::translate("CWinApp", "Open"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    CFileDialogFilters(filters).Apply(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    OpenDocumentFile(AfxPathFromQString(dialog.selectedFiles().front()));
}

CDocument* CWinApp::OpenDocumentFile(const std::string& path) { return OpenDocumentFile(path, nullptr); }

CDocument* CWinApp::OpenDocumentFile(const std::string& path, CDocTemplate* pTemplate,
                                     const CDocTemplate::PrepareDocument& prepare)
{
    // The same file under another spelling (a link, "..") is the same document.
    const std::string canonical = AfxCanonicalPath(path);
    for (const auto& t : m_templates) {
        for (CDocument* doc : t->GetDocuments()) {
            if (canonical.empty() || doc->GetPathName().empty() || AfxCanonicalPath(doc->GetPathName()) != canonical)
                continue;
            // Already open: bring its first window forward.
            for (CView* view : doc->GetViews())
                if (CFrameWnd* frame = view->GetParentFrame()) {
                    frame->ActivateFrame();
                    break;
                }
            return doc;
        }
    }
    CDocTemplate* chosen = pTemplate;
    for (const auto& t : m_templates)
        if (chosen == nullptr && t->MatchesExtension(path)) {
            chosen = t.get();
            break;
        }
    if (chosen == nullptr && !m_templates.empty())
        chosen = m_templates.front().get();
    if (chosen == nullptr)
        return nullptr;
    return chosen->OpenDocumentFile(path, TRUE, prepare);
}

BOOL CWinApp::DoPromptFileName(std::string& path, CDocument* pDoc)
{
    CDocTemplate* tmpl = pDoc ? pDoc->GetDocTemplate() : nullptr;
    const std::string ext = tmpl ? tmpl->GetDocString(CDocTemplate::filterExt) : std::string();
    const std::string own = tmpl ? tmpl->GetDocString(CDocTemplate::filterName) : std::string();
    // The desktop's own dialog where there is one, as File Open's.
    QFileDialog dialog(mainWidget(), QCoreApplication::translate("CWinApp", "Save As"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The document's own template's filter first, then every other kind the documents write.
    std::vector<std::string> filters;
    if (!own.empty())
        filters.push_back(own);
    for (const std::string& f : GetFileFilters())
        if (f != own)
            filters.push_back(f);
    filters.push_back(AfxTranslate("CWinApp", "All Files (*)"));
    const CFileDialogFilters choice(filters);
    choice.Apply(dialog);
    if (!ext.empty())
        dialog.setDefaultSuffix(QString::fromStdString(ext.substr(1)));
    std::string proposed = pDoc ? pDoc->ProposedSaveName() : std::string();
    if (proposed.empty() && pDoc != nullptr) {
        // The title of a new document, without blanks, with the template's extension.
        QString title = QString::fromStdString(pDoc->GetTitle()).remove(' ');
        proposed = (title + QString::fromStdString(ext)).toStdString();
    }
    const bool named = pDoc != nullptr && !pDoc->GetPathName().empty();
    // A file of another kind (a CSV file) is proposed under that kind's filter.
    const bool ownKind = !own.empty() && choice.Matches(0, proposed);
    if (named && !ownKind)
        for (std::size_t i = 0; i + 1 < filters.size(); ++i)
            if (choice.Matches(i, proposed)) {
                choice.Select(dialog, i);
                break;
            }
    dialog.selectFile(named ? AfxPathToQString(proposed) : QString::fromStdString(proposed));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return FALSE;
    path = AfxPathFromQString(dialog.selectedFiles().front());
    return TRUE;
}

void CWinApp::OnOpenRecentFile(UINT id)
{
    const int index = int(id - ID_FILE_MRU_FILE1);
    // A copy, not a reference, because opening a file can lead to AddToRecentFileList and change
    // the entries while the path is still needed.
    const std::string path = m_pRecentFileList->Entries()[std::size_t(index)];
    if (OpenDocumentFile(path) == nullptr) {
        // The message has been shown; an entry that cannot be opened leaves the list.
        const auto& entries = m_pRecentFileList->Entries();
        // Looked up again by path, as the index from the menu may no longer fit after the attempt
        // to open.
        for (std::size_t i = 0; i < entries.size(); ++i)
            if (entries[i] == path) {
                m_pRecentFileList->Remove(int(i));
                break;
            }
    }
}

QPrinter& CWinApp::GetPrinter()
{
    // Made on first request and then kept, so what Print Setup changes on it is still there for
    // later callers.
    if (m_pPrinter == nullptr)
        m_pPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *m_pPrinter;
}

void CWinApp::OnFilePrintSetup()
{
    CPrintDialog dialog(TRUE, &GetPrinter(), mainWidget());
    dialog.DoModal();
}

void CWinApp::OnAppExit()
{
    // Closing the main window asks to save each modified document first.
    if (QWidget* w = mainWidget())
        w->close();
}

void CWinApp::DestroyMainWindow()
{
    CFrameWnd* frame = m_pMainWnd;
    // Cleared before the delete, so that code run while the window is being destroyed finds no
    // main window rather than a dying one.
    m_pMainWnd = nullptr;
    delete frame;
    // Objects handed to deleteLater normally wait for an event loop. None runs any more at exit,
    // so their deletion is carried out here, for all receivers.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

BOOL CWinApp::SaveAllModified()
{
    for (const auto& t : m_templates)
        if (!t->SaveAllModified())
            return FALSE;
    return TRUE;
}

void CWinApp::CloseAllDocuments()
{
    for (const auto& t : m_templates)
        t->CloseAllDocuments();
}

int CWinApp::ExitInstance()
{
    // Null when LoadStdProfileSettings was never called. An override of ExitInstance has to call
    // this one for the list to be written.
    if (m_pRecentFileList != nullptr)
        m_pRecentFileList->WriteList();
    return 0;
}

int CWinApp::Run()
{
    // Questions about files changed on disk wait for this loop, not a modal one.
    CDocFileWatcher::SetIdleLoopLevel(1);
    const int code = QApplication::exec();
    CDocFileWatcher::SetIdleLoopLevel(0);
    // Runs before the main window is destroyed, so an override can still reach it.
    const int exitCode = ExitInstance();
    DestroyMainWindow();
    // A nonzero loop code takes precedence: 3 and 0 give 3, while 0 and 5 give 5.
    return code != 0 ? code : exitCode;
}

int AfxWinMain(CWinApp& app)
{
    // Installed before InitInstance, where an application creates its windows.
    CLazyIconStyle::Install();
    if (!app.InitInstance()) {
        // A failed start still gets its exit step, but that result is dropped and the process code
        // is 1.
        app.ExitInstance();
        app.DestroyMainWindow();
        return 1;
    }
    return app.Run();
}
