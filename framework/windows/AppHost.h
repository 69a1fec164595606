// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/core/CmdTarget.h"

#include <string>

class CDocument;
class CFrameWnd;
class QMenu;
class QPrinter;
class QWidget;

// What windows, documents and dialogs ask of the application object, which implements
// it (CWinApp): the main window, opening a file, the recent-file list, the file-name
// prompt, saving and closing everything, the printer. The last one made is the host;
// it also gives prompts their owner and caption.
class CAppHost : public CCmdTarget {
public:
    CAppHost();
    ~CAppHost() override;
    CAppHost(const CAppHost&) = delete;
    CAppHost& operator=(const CAppHost&) = delete;

    CFrameWnd* m_pMainWnd = nullptr;

    virtual const std::string& GetAppName() const = 0;
    virtual CDocument* OpenDocumentFile(const std::string& path) = 0;
    virtual BOOL DoPromptFileName(std::string& path, CDocument* pDoc) = 0;
    virtual void AddToRecentFileList(const std::string& path) = 0;
    virtual void UpdateRecentFileMenu(QMenu* menu) const = 0;
    virtual BOOL SaveAllModified() = 0;
    virtual void CloseAllDocuments() = 0;
    virtual QPrinter& GetPrinter() = 0;

protected:
    // Stops being the host; the implementing class's destructor calls it before its
    // members go, so that nothing reaches a half-destroyed application.
    void Withdraw();
};

// The application object, null before one is made and after it goes.
CAppHost* AfxGetAppHost();
// The application's name, empty without one.
std::string AfxGetAppName();
// The main window's widget, or null.
QWidget* AfxGetMainWidget();
