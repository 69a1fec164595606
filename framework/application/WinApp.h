// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/windows/AppHost.h"
#include "framework/documents/DocTemplate.h"

#include <memory>
#include <string>
#include <vector>

class CCommandLineInfo;
class CDesktopRecentFiles;
class CDocument;
class CFrameWnd;
class CRecentFileList;
class QMenu;
class QPrinter;

// The application: its templates, the file commands, the recent-file list and start-up.
class CWinApp : public CAppHost {
public:
    // Without a name, the application takes string 57344 as its name.
    explicit CWinApp(const char* pszAppName = nullptr);
    ~CWinApp() override;

    virtual BOOL InitInstance() { return TRUE; }
    virtual int ExitInstance();
    // Runs the message loop until the main window closes, then ExitInstance.
    int Run();

    int m_nCmdShow = 1;

    const std::string& GetAppName() const override;
    void SetRegistryKey(const std::string& key);
    void LoadStdProfileSettings(unsigned nMaxMRU = 4);

    // Registers a template; the application owns it from here on.
    void AddDocTemplate(CDocTemplate* pTemplate);
    const std::vector<std::unique_ptr<CDocTemplate>>& GetDocTemplates() const { return m_templates; }

    // Reads the command line: the process's arguments, or those given to SetArguments.
    void ParseCommandLine(CCommandLineInfo& info);
    void SetArguments(std::vector<std::string> arguments) { m_arguments = std::move(arguments); m_bArguments = true; }
    // Carries out the command line: its error in a box, File New, or each file opened in
    // its window (FALSE when none could be). Its messages also go to the standard error.
    BOOL ProcessShellCommand(CCommandLineInfo& info);
    // Opens one file that the command line names; a program's switches may say how.
    virtual CDocument* OpenCommandLineFile(const CCommandLineInfo& info, const std::string& path);

    // Opens a file in the window kind of its extension (the first template when none
    // matches); a file already open activates its window.
    CDocument* OpenDocumentFile(const std::string& path) override;
    // The same, in pTemplate's kind of window when the file is not open yet (nullptr: by
    // its extension), the new document prepared as the caller asks.
    CDocument* OpenDocumentFile(const std::string& path, CDocTemplate* pTemplate,
                                const CDocTemplate::PrepareDocument& prepare = {});
    // A filter of files that the documents also read and write ("CSV files (*.csv;*.txt)",
    // patterns separated by ';'), offered after the templates' own by File Open and Save As.
    void AddFileFilter(const std::string& filter) { m_fileFilters.push_back(filter); }
    // What the file dialogs offer, in order: each template's filter, the added ones.
    std::vector<std::string> GetFileFilters() const;
    // Asks for a file name to save pDoc under; its own template gives the extension.
    BOOL DoPromptFileName(std::string& path, CDocument* pDoc) override;

    // Every file opened or saved also goes to the desktop's list of recently used files,
    // under the program's name and command ("Vistrel", "vistrel %u"). The program turns
    // this on at start; without it (as in tests) that list is not touched.
    void ShareRecentFilesWithDesktop(const std::string& appName, const std::string& exec);
    void AddToRecentFileList(const std::string& path) override;
    CRecentFileList* GetRecentFileList() const { return m_pRecentFileList.get(); }
    void UpdateRecentFileMenu(QMenu* menu) const override;

    BOOL SaveAllModified() override;
    void CloseAllDocuments() override;
    QPrinter& GetPrinter() override;

    // Deletes the main frame and with it every window; the documents are closed first.
    void DestroyMainWindow();

    void OnFileNew();
    void OnFileOpen();
    void OnFilePrintSetup();
    void OnAppExit();

protected:
    const CommandMap* GetCommandMap() const override;
    BOOL OnCommandRange(UINT id, CCmdUI* pCmdUI) override;
    void OnOpenRecentFile(UINT id);

private:
    mutable std::string m_strAppName;
    std::vector<std::string> m_arguments;
    bool m_bArguments = false;
    std::string m_strRegistryKey;
    std::vector<std::unique_ptr<CDocTemplate>> m_templates;
    std::vector<std::string> m_fileFilters;
    std::unique_ptr<CRecentFileList> m_pRecentFileList;
    std::unique_ptr<CDesktopRecentFiles> m_pDesktopRecentFiles;
    std::unique_ptr<QPrinter> m_pPrinter;
};

// The application object, the last one made.
CWinApp* AfxGetApp();

// Start-up, the message loop and exit of the application.
int AfxWinMain(CWinApp& app);
