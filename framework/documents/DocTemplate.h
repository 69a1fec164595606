// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/core/CmdTarget.h"

#include <functional>
#include <string>
#include <vector>

struct CRuntimeClass;
class CDocument;
class CFrameWnd;

// Pairs a document class with a frame and a view class under one resource id, which
// names the menu, the icon and the document string.
class CDocTemplate : public CCmdTarget {
public:
    // The seven fields of the document string.
    enum DocStringIndex { windowTitle, docName, fileNewName, filterName, filterExt, regFileTypeId, regFileTypeName };

    CDocTemplate(UINT nIDResource, const CRuntimeClass* pDocClass, const CRuntimeClass* pFrameClass,
                 const CRuntimeClass* pViewClass);
    ~CDocTemplate() override;

    UINT GetResourceID() const { return m_nIDResource; }
    BOOL GetDocString(std::string& rString, DocStringIndex index) const;
    std::string GetDocString(DocStringIndex index) const;
    const CRuntimeClass* GetViewClass() const { return m_pViewClass; }

    const std::vector<CDocument*>& GetDocuments() const { return m_docList; }
    void AddDocument(CDocument* pDoc);
    void RemoveDocument(CDocument* pDoc);

    // What an open asks of its new document before the document reads its file or
    // starts empty: the program's own terms of that open.
    using PrepareDocument = std::function<void(CDocument&)>;
    // Opens path in a new document and window, or makes a new document when path is empty.
    virtual CDocument* OpenDocumentFile(const std::string& path, BOOL bMakeVisible = TRUE,
                                        const PrepareDocument& prepare = {}) = 0;
    virtual void SetDefaultTitle(CDocument* pDoc) = 0;

    CDocument* CreateNewDocument();
    // A new frame with a view of this template's class on pDoc; nullptr when it cannot be made.
    CFrameWnd* CreateNewFrame(CDocument* pDoc, CFrameWnd* pOther);
    void InitialUpdateFrame(CFrameWnd* pFrame, CDocument* pDoc, BOOL bMakeVisible = TRUE);

    // Whether the file's extension is this template's.
    bool MatchesExtension(const std::string& path) const;
    BOOL SaveAllModified();
    void CloseAllDocuments();

private:
    UINT m_nIDResource;
    const CRuntimeClass* m_pDocClass;
    const CRuntimeClass* m_pFrameClass;
    const CRuntimeClass* m_pViewClass;
    std::vector<CDocument*> m_docList;
};
