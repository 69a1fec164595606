// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/windows/ViewDocument.h"
#include "framework/files/FileIdentity.h"
#include "framework/files/SafeFileWriter.h"

#include <cstdint>
#include <string>
#include <vector>

class CArchive;
class QFile;
class QIODevice;
class CDocTemplate;
class CView;

// A document: its title, path, modified flag and views; opened and saved through
// Serialize. It is deleted when its last view goes.
class CDocument : public CViewDocument {
public:
    CDocument() = default;
    ~CDocument() override;
    CDocument(const CDocument&) = delete;
    CDocument& operator=(const CDocument&) = delete;

    CDocument* GetDocumentObject() override { return this; }
    const std::string& GetTitle() const override { return m_strTitle; }
    virtual void SetTitle(const std::string& title);
    const std::string& GetPathName() const { return m_strPathName; }
    // The name Save As proposes: the document's path, unless the document knows better.
    virtual std::string ProposedSaveName() const { return m_strPathName; }
    virtual void SetPathName(const std::string& path, BOOL bAddToMRU = TRUE);
    CDocTemplate* GetDocTemplate() const { return m_pDocTemplate; }

    virtual BOOL IsModified() { return m_bModified ? TRUE : FALSE; }
    virtual void SetModifiedFlag(BOOL bModified = TRUE) { m_bModified = bModified != FALSE; }

    void AddView(CView* pView) override;
    void RemoveView(CView* pView) override;
    const std::vector<CView*>& GetViews() const override { return m_views; }
    // Calls OnUpdate on every view but the sender.
    void UpdateAllViews(CView* pSender, std::intptr_t lHint = 0, CObject* pHint = nullptr);

    virtual BOOL OnNewDocument();
    // Reads the document from path, saying so first when a save of the file did not
    // finish (AfxUnfinishedSaveNote), and any failure.
    virtual BOOL OnOpenDocument(const std::string& path);
    // What OnOpenDocument does after that note: reads the document from path off the
    // event loop's thread under a box of text, and shows any failure. A document that
    // reads its file again as it opens (once its user chose how) comes here.
    BOOL OpenFromFile(const std::string& path);
    // Loads the document from path through Serialize, without showing anything. On
    // failure the contents are deleted and error holds the message that opening shows;
    // a document whose reading can fail part-way keeps its contents by overriding this.
    virtual BOOL ReadFromFile(const std::string& path, std::string& error);
    // Reads the document's own file again, as another program left it: on success the
    // document is unmodified, in step with its file, and every view is updated; on
    // failure error says why.
    virtual BOOL ReloadFromFile(std::string& error);
    // Whether the document shows what its file held when last read or written. A reload
    // that failed leaves it out of step but unmodified: the modified flag means the
    // user's edits only, and the next good reload brings it back.
    bool IsInStepWithFile() const { return m_bInStep; }
    void SetInStepWithFile(bool inStep) { m_bInStep = inStep; }
    // The file at the path as this document last read or wrote it.
    const CFileIdentity& GetFileIdentity() const { return m_fileIdentity; }
    // What the status bar says while one of the document's windows is active and idle
    // (empty: the usual idle message); setting it brings the bar up to date.
    const std::string& GetStatusText() const override { return m_strStatusText; }
    void SetStatusText(const std::string& text);
    // Stores the document at path through Serialize and the safe writer, without asking
    // or showing anything. On failure reason says why (and info what became of the file).
    BOOL WriteToFile(const std::string& path, std::string& reason, CSafeWriteInfo* info = nullptr,
                     const CSafeWriteOptions& options = {});
    // What ReadFromFile and WriteToFile do with the opened file at path: by default
    // Serialize through an archive. A document that reads and writes other formats (by
    // the path's extension) overrides them. LoadFile's error names the file.
    virtual BOOL LoadFile(QFile& file, const std::string& path, std::string& error);
    virtual bool StoreFile(QIODevice& file, const std::string& path);
    // Writes the document to path. When path is the document's own file and that file
    // changed on disk since it was read or written, asks first; No saves nothing.
    virtual BOOL OnSaveDocument(const std::string& path);
    virtual void OnCloseDocument();
    virtual void DeleteContents() {}
    // Takes the file as it stands now as the one the document last read (a reader that
    // follows the file as it grows).
    void SetFileIdentity(const CFileIdentity& identity) { m_fileIdentity = identity; }
    virtual void Serialize(CArchive& ar) = 0;

    // Asks whether to save a modified document; FALSE when the user cancels or the save fails.
    BOOL SaveModified() override;
    // Saves under path, or asks for a name when path is empty.
    BOOL DoSave(const std::string& path, BOOL bReplace = TRUE);
    BOOL DoFileSave();

    void OnFileClose();
    void OnFileSave();
    void OnFileSaveAs();

protected:
    const CommandMap* GetCommandMap() const override;
    virtual void OnChangedViewList();
    // Updates the captions of the document's frames.
    void UpdateFrameCounts();

private:
    friend class CDocTemplate;
    std::string m_strTitle;
    std::string m_strPathName;
    CDocTemplate* m_pDocTemplate = nullptr;
    // The file at the path as this document last read or wrote it.
    CFileIdentity m_fileIdentity;
    std::string m_strStatusText;
    std::vector<CView*> m_views;
    bool m_bModified = false;
    bool m_bInStep = true;
    bool m_bClosing = false;
};
