// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/documents/Document.h"

#include "framework/core/Translate.h"
#include "framework/files/Archive.h"
#include "framework/files/ArchiveException.h"
#include "framework/documents/DocFileWatcher.h"
#include "framework/documents/DocTemplate.h"
#include "framework/files/FileIO.h"
#include "framework/files/MemoryException.h"
#include "framework/windows/FrameWnd.h"
#include "framework/core/FrameworkIds.h"
#include "framework/prompts/MessageBox.h"
#include "framework/prompts/ProgressBox.h"
#include "framework/files/NativePath.h"
#include "framework/files/SafeFileWriter.h"
#include "framework/windows/MDIFrameWnd.h"
#include "framework/windows/View.h"
#include "framework/windows/AppHost.h"
#include "framework/windows/AccessibilityBridge.h"

#include <QFile>

#include <functional>

#include <algorithm>

CDocument::~CDocument()
{
    CDocFileWatcher::Forget(this);
    for (CView* view : m_views)
        view->m_pDocument = nullptr;
    if (m_pDocTemplate != nullptr)
        m_pDocTemplate->RemoveDocument(this);
}

const CCmdTarget::CommandMap* CDocument::GetCommandMap() const
{
    static const CommandMap map{CCmdTarget::GetCommandMap(),
                                {Command(ID_FILE_CLOSE, &CDocument::OnFileClose),
                                 Command(ID_FILE_SAVE, &CDocument::OnFileSave),
                                 Command(ID_FILE_SAVE_AS, &CDocument::OnFileSaveAs)}};
    return &map;
}

void CDocument::SetTitle(const std::string& title)
{
    m_strTitle = title;
    UpdateFrameCounts();
    // The views are named for the document.
    for (CView* view : m_views)
        view->NotifyNameChanged();
}

void CDocument::SetPathName(const std::string& path, BOOL bAddToMRU)
{
    m_strPathName = AfxAbsolutePath(path);
    SetTitle(AfxPathToQString(AfxFileNameOf(m_strPathName)).toStdString());
    // Changes that other programs make to the file reach the document from now on.
    CDocFileWatcher::Watch(this);
    if (bAddToMRU)
        if (CAppHost* app = AfxGetAppHost())
            app->AddToRecentFileList(m_strPathName);
}

void CDocument::SetStatusText(const std::string& text)
{
    if (text == m_strStatusText)
        return;
    m_strStatusText = text;
    if (CAppHost* app = AfxGetAppHost())
        if (auto* frame = dynamic_cast<CMDIFrameWnd*>(app->m_pMainWnd))
            frame->RequestIdleUpdate();
}

void CDocument::AddView(CView* pView)
{
    m_views.push_back(pView);
    pView->m_pDocument = this;
    OnChangedViewList();
}

void CDocument::RemoveView(CView* pView)
{
    m_views.erase(std::remove(m_views.begin(), m_views.end(), pView), m_views.end());
    pView->m_pDocument = nullptr;
    OnChangedViewList();
}

void CDocument::OnChangedViewList()
{
    if (m_views.empty() && !m_bClosing) {
        OnCloseDocument();
        return;
    }
    UpdateFrameCounts();
}

void CDocument::UpdateFrameCounts()
{
    // The frames show "title" for one window, "title:1", "title:2" ... for several.
    std::vector<CFrameWnd*> frames;
    for (CView* view : m_views)
        if (CFrameWnd* frame = view->GetParentFrame())
            if (std::find(frames.begin(), frames.end(), frame) == frames.end())
                frames.push_back(frame);
    for (std::size_t i = 0; i < frames.size(); ++i)
        frames[i]->SetWindowNumber(frames.size() > 1 ? int(i + 1) : 0);
    for (CFrameWnd* frame : frames)
        frame->OnUpdateFrameTitle(TRUE);
}

void CDocument::UpdateAllViews(CView* pSender, std::intptr_t lHint, CObject* pHint)
{
    const std::vector<CView*> views = m_views;  // a view may open or close windows
    for (CView* view : views)
        if (view != pSender && std::find(m_views.begin(), m_views.end(), view) != m_views.end())
            view->OnUpdate(pSender, lHint, pHint);
}

BOOL CDocument::OnNewDocument()
{
    DeleteContents();
    m_strPathName.clear();
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::ReadFromFile(const std::string& path, std::string& error)
{
    QFile file;
    std::string reason;
    CFileIdentity identity;
    // The archive buffers the reading itself, as other readers do.
    if (!AfxOpenRegularFileForReading(path, file, reason, &identity, true)) {
        error = AfxFormatText(AfxTranslate("CDocument", "Cannot open %1: %2."),
                              AfxPathToQString(AfxFileNameOf(path)).toStdString(), reason);
        return FALSE;
    }
    if (!LoadFile(file, path, error))
        return FALSE;
    m_fileIdentity = identity;
    m_bInStep = true;
    return TRUE;
}

BOOL CDocument::LoadFile(QFile& file, const std::string& path, std::string& error)
{
    // The messages name the file without its folder.
    const std::string name = AfxPathToQString(AfxFileNameOf(path)).toStdString();
    DeleteContents();
    try {
        CArchive ar(&file, CArchive::load);
        Serialize(ar);
    } catch (const CArchiveException& e) {
        DeleteContents();
        if (e.m_cause == CArchiveException::readError)
            error = AfxFormatText(AfxTranslate("CDocument", "Cannot read %1: %2."), name,
                                  file.errorString().toStdString());
        else
            error = AfxFormatText(
                AfxTranslate("CDocument", "The file %1 is not in the expected format: it ends too soon."), name);
        return FALSE;
    } catch (const std::bad_alloc& e) {
        // A count that the file holds but memory cannot: the open fails, nothing else.
        DeleteContents();
        const auto* memory = dynamic_cast<const CMemoryException*>(&e);
        error = memory != nullptr
            ? AfxFormatText(AfxTranslate("CDocument", "%1: not enough memory to open %2."), name, memory->m_strContent)
            : AfxFormatText(AfxTranslate("CDocument", "%1: not enough memory to open it."), name);
        return FALSE;
    }
    return TRUE;
}

BOOL CDocument::ReloadFromFile(std::string& error)
{
    // The file is read on a thread of its own while the windows repaint.
    const std::string text = AfxFormatText(AfxTranslate("CDocument", "Reading %1…"),
                                          AfxPathToQString(AfxFileNameOf(m_strPathName)).toStdString());
    if (!CProgressBox::RunOnThread(text, [&] { return ReadFromFile(m_strPathName, error); }))
        return FALSE;
    SetModifiedFlag(FALSE);
    UpdateAllViews(nullptr);
    return TRUE;
}

BOOL CDocument::OnOpenDocument(const std::string& path)
{
    // A save of the file that was cut short left its old bytes beside it: the file opens
    // as it is, and the user learns where the old bytes are.
    const std::string note = AfxUnfinishedSaveNote(AfxAbsolutePath(path));
    if (!note.empty())
        AfxMessageBox(note, MB_OK | MB_ICONINFORMATION);
    return OpenFromFile(path);
}

BOOL CDocument::OpenFromFile(const std::string& path)
{
    std::string error;
    // The file is read on a thread of its own while the windows repaint.
    const std::string text = AfxFormatText(AfxTranslate("CDocument", "Opening %1…"),
                                          AfxPathToQString(AfxFileNameOf(path)).toStdString());
    if (!CProgressBox::RunOnThread(text, [&] { return ReadFromFile(path, error); })) {
        // No reason: the document asks its user something first, or the user cancelled.
        if (!error.empty())
            AfxMessageBox(error, MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::WriteToFile(const std::string& path, std::string& reason, CSafeWriteInfo* info,
                            const CSafeWriteOptions& options)
{
    return AfxWriteFileSafely(path, [this, &path](QIODevice& file) { return StoreFile(file, path); }, reason, info,
                              options)
        ? TRUE
        : FALSE;
}

bool CDocument::StoreFile(QIODevice& file, const std::string&)
{
    try {
        CArchive ar(&file, CArchive::store);
        Serialize(ar);
        ar.Close();
        return true;
    } catch (const CArchiveException&) {
        return false;
    }
}

namespace {

// Runs a write of the document's file on another thread while this one keeps the
// windows painted under a progress box: "Saving NAME…" past half a second, and while
// another program holds the file, "Waiting for another program to finish saving NAME…"
// with Cancel, which gives up the wait and writes nothing. Nothing changes the document
// meanwhile: input waits or goes to the box, and the file's watch and follower wait for
// the box to go. Where no thread can be started, the write runs here.
BOOL writeUnderBox(const std::string& name, CSafeWriteOptions& options, const std::function<BOOL()>& write)
{
    const std::string saving = AfxFormatText(AfxTranslate("CDocument", "Saving %1…"), name);
    const std::string waiting
        = AfxFormatText(AfxTranslate("CDocument", "Waiting for another program to finish saving %1…"), name);
    CSafeWriteSignals monitor;
    options.monitor = &monitor;
    CProgressBox box(saving, false);
    const BOOL written = box.Run(write, [&] {
        const bool locked = monitor.waitingForLock;
        box.SetText(locked ? waiting : saving);
        box.SetCancellable(locked);
        if (!box.Pump())
            monitor.cancel = true;
    });
    options.monitor = nullptr;
    return written;
}

} // namespace

BOOL CDocument::OnSaveDocument(const std::string& path)
{
    const std::string full = AfxAbsolutePath(path);
    // Messages name the whole path: the folder may be what is wrong.
    const std::string shown = AfxPathToQString(full).toStdString();
    // The document's own file is written only while it is the file last read or written,
    // or the one the user agreed to write over: the writer compares it under its lock,
    // so that no question is asked while the file is locked.
    CFileIdentity expected = m_fileIdentity;
    CSafeWriteOptions options;
    if (m_fileIdentity.exists && full == m_strPathName)
        options.expected = &expected;
    std::string reason;
    CSafeWriteInfo info;
    const std::string name = AfxPathToQString(AfxFileNameOf(full)).toStdString();
    while (!writeUnderBox(name, options, [&] { return WriteToFile(path, reason, &info, options); })) {
        if (info.cancelled)
            return FALSE;  // the wait for another program was given up: nothing changed
        if (!info.changedOnDisk) {
            AfxMessageBox(AfxSafeWriteFailureMessage("save", shown, reason, info), MB_OK | MB_ICONEXCLAMATION);
            return FALSE;
        }
        if (AfxMessageBox(AfxFormatText(AfxTranslate("CDocument",
                                                     "%1 has been changed on disk since it was opened. Save anyway?"),
                                        shown),
                          MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2)
            != IDYES)
            return FALSE;
        expected = info.found;
    }
    m_fileIdentity = info.written;
    m_bInStep = true;
    SetModifiedFlag(FALSE);
    // The watch goes onto the file as written (a save by rename makes a new one).
    if (full == m_strPathName)
        CDocFileWatcher::Watch(this);
    return TRUE;
}

void CDocument::OnCloseDocument()
{
    m_bClosing = true;
    // Closing the frames destroys the views; the document then goes with the last one.
    std::vector<CFrameWnd*> frames;
    for (CView* view : m_views)
        if (CFrameWnd* frame = view->GetParentFrame())
            if (std::find(frames.begin(), frames.end(), frame) == frames.end())
                frames.push_back(frame);
    for (CFrameWnd* frame : frames)
        frame->DestroyWindow();
    DeleteContents();
    delete this;
}

BOOL CDocument::SaveModified()
{
    if (!IsModified())
        return TRUE;
    const std::string name = m_strPathName.empty()
        ? m_strTitle
        : AfxPathToQString(AfxFileNameOf(m_strPathName)).toStdString();
    switch (AfxMessageBox(AfxFormatText(AfxTranslate("CDocument", "Save changes to %1?"), name),
                          MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case IDCANCEL: return FALSE;
    case IDYES: return DoFileSave();
    default: return TRUE;
    }
}

BOOL CDocument::DoFileSave()
{
    return DoSave(m_strPathName);
}

BOOL CDocument::DoSave(const std::string& path, BOOL bReplace)
{
    std::string target = path;
    if (target.empty()) {
        CAppHost* app = AfxGetAppHost();
        if (app == nullptr || !app->DoPromptFileName(target, this))
            return FALSE;
    }
    if (!OnSaveDocument(target))
        return FALSE;
    if (bReplace)
        SetPathName(target);
    // The screen shows nothing of a save; a screen reader says it.
    if (CAccessibilityBridge* bridge = AfxGetAccessibilityBridge())
        bridge->Announce(AfxFormatText(AfxTranslate("CDocument", "Saved %1"),
                                       AfxPathToQString(AfxFileNameOf(AfxAbsolutePath(target))).toStdString()));
    return TRUE;
}

void CDocument::OnFileClose()
{
    if (!SaveModified())
        return;
    OnCloseDocument();
}

void CDocument::OnFileSave() { DoFileSave(); }

void CDocument::OnFileSaveAs() { DoSave(std::string()); }
