#include "framework/documents/MultiDocTemplate.h"

#include "framework/documents/Document.h"
#include "framework/windows/FrameWnd.h"
#include "framework/core/FrameworkIds.h"
#include "framework/prompts/MessageBox.h"

CDocument* CMultiDocTemplate::OpenDocumentFile(const std::string& path, BOOL bMakeVisible)
{
    CDocument* doc = CreateNewDocument();
    if (doc == nullptr) {
        AfxMessageBox(AFX_IDP_FAILED_TO_CREATE_DOC);
        return nullptr;
    }
    bool ok;
    if (path.empty()) {
        SetDefaultTitle(doc);
        ok = doc->OnNewDocument() != FALSE;
        if (ok)
            ++m_nUntitledCount;
    } else {
        ok = doc->OnOpenDocument(path) != FALSE;
        if (ok)
            doc->SetPathName(path);
    }
    if (!ok) {
        RemoveDocument(doc);
        delete doc;
        return nullptr;
    }
    CFrameWnd* frame = CreateNewFrame(doc, nullptr);
    if (frame == nullptr) {
        AfxMessageBox(AFX_IDP_FAILED_TO_CREATE_DOC);
        RemoveDocument(doc);
        delete doc;
        return nullptr;
    }
    InitialUpdateFrame(frame, doc, bMakeVisible);
    return doc;
}

void CMultiDocTemplate::SetDefaultTitle(CDocument* pDoc)
{
    pDoc->SetTitle(GetDocString(docName) + std::to_string(m_nUntitledCount + 1));
}
