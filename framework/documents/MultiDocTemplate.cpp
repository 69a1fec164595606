// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/documents/MultiDocTemplate.h"

#include "framework/core/Translate.h"
#include "framework/documents/Document.h"
#include "framework/windows/FrameWnd.h"
#include "framework/core/FrameworkIds.h"
#include "framework/files/NativePath.h"
#include "framework/prompts/MessageBox.h"

#include <QString>

#include <algorithm>
#include <new>

// Builds a document and its frame window from a path, or a new untitled document when the path is
// empty. The prepare callback runs before any contents are loaded, and the frame is created only
// once loading has succeeded, so a failed load never shows a window. Each failure path returns
// nullptr. Both methods share the untitled count: it supplies the next default title and rises
// only after OnNewDocument succeeds, so a failed attempt does not use up a number.
CDocument* CMultiDocTemplate::OpenDocumentFile(const std::string& path, BOOL bMakeVisible,
                                               const PrepareDocument& prepare)
{
    CDocument* doc = CreateNewDocument();
    if (doc == nullptr) {
        AfxMessageBox(AFX_IDP_FAILED_TO_CREATE_DOC);
        return nullptr;
    }
    if (prepare)
        prepare(*doc);
    bool ok;
    if (path.empty()) {
        SetDefaultTitle(doc);
        ok = doc->OnNewDocument() != FALSE;
        if (ok)
            ++m_nUntitledCount;
    } else {
        ok = doc->OnOpenDocument(path) != FALSE;
        // The path is set only after a good read, because SetPathName also starts the file watch
        // and adds to the recent files.
        if (ok)
            doc->SetPathName(path);
    }
    if (!ok) {
        RemoveDocument(doc);
        delete doc;
        return nullptr;
    }
    CFrameWnd* frame = nullptr;
    try {
        frame = CreateNewFrame(doc, nullptr);
        if (frame == nullptr) {
            AfxMessageBox(AFX_IDP_FAILED_TO_CREATE_DOC);
            RemoveDocument(doc);
            delete doc;
            return nullptr;
        }
        InitialUpdateFrame(frame, doc, bMakeVisible);
    } catch (const std::bad_alloc&) {
        // A series that memory holds but its window cannot: the window goes, and the
        // document with it; the other documents stay as they are.
        const std::string name = AfxPathToQString(AfxFileNameOf(path.empty() ? doc->GetTitle() : path)).toStdString();
        if (frame != nullptr)
            frame->DestroyWindow();
        // Destroying the frame may already have deleted doc, since a document goes with its last
        // view. The pointer is therefore only compared with the template's list, and used again
        // only if found there.
        if (std::find(GetDocuments().begin(), GetDocuments().end(), doc) != GetDocuments().end()) {
            RemoveDocument(doc);
            delete doc;
        }
        AfxMessageBox(AfxFormatText(AfxTranslate("CMultiDocTemplate", "%1: not enough memory to show it."), name),
                      MB_OK | MB_ICONEXCLAMATION);
        return nullptr;
    }
    return doc;
}

void CMultiDocTemplate::SetDefaultTitle(CDocument* pDoc)
{
    // With a count of 0 the title ends in 1.
    pDoc->SetTitle(GetDocString(docName) + std::to_string(m_nUntitledCount + 1));
}
