// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/documents/DocTemplate.h"

#include "framework/windows/CreateContext.h"
#include "framework/documents/Document.h"
#include "framework/windows/FrameWnd.h"
#include "framework/core/ResourceSet.h"
#include "framework/core/RuntimeClass.h"
#include "framework/windows/View.h"
#include "framework/windows/AppHost.h"
#include "framework/core/WindowStyles.h"

#include <QFileInfo>

#include <algorithm>

// Creates documents and frames from run-time class records and keeps a list of the documents
// attached to it. AddDocument and RemoveDocument change the list and the document's back pointer
// together, so the two agree. CreateNewDocument enters its result in that list; CreateNewFrame
// hands the document, view class and template to LoadFrame through a CCreateContext. Saving and
// closing then work through the list.
CDocTemplate::CDocTemplate(UINT nIDResource, const CRuntimeClass* pDocClass, const CRuntimeClass* pFrameClass,
                           const CRuntimeClass* pViewClass)
    : m_nIDResource(nIDResource), m_pDocClass(pDocClass), m_pFrameClass(pFrameClass), m_pViewClass(pViewClass)
{
}

CDocTemplate::~CDocTemplate()
{
    // Listed documents are detached, not deleted; otherwise their back pointers would dangle.
    for (CDocument* doc : m_docList)
        doc->m_pDocTemplate = nullptr;
}

BOOL CDocTemplate::GetDocString(std::string& rString, DocStringIndex index) const
{
    // The enum's value is the field index, so filterExt asks for 4. An empty field gives FALSE.
    rString = AfxExtractSubString(AfxLoadString(m_nIDResource), int(index));
    return rString.empty() ? FALSE : TRUE;
}

std::string CDocTemplate::GetDocString(DocStringIndex index) const
{
    std::string s;
    GetDocString(s, index);
    return s;
}

void CDocTemplate::AddDocument(CDocument* pDoc)
{
    m_docList.push_back(pDoc);
    pDoc->m_pDocTemplate = this;
}

void CDocTemplate::RemoveDocument(CDocument* pDoc)
{
    // Erases every entry equal to pDoc; when there is none, the list stays as it was.
    m_docList.erase(std::remove(m_docList.begin(), m_docList.end(), pDoc), m_docList.end());
    pDoc->m_pDocTemplate = nullptr;
}

CDocument* CDocTemplate::CreateNewDocument()
{
    auto* doc = dynamic_cast<CDocument*>(m_pDocClass ? m_pDocClass->CreateObject() : nullptr);
    if (doc != nullptr)
        AddDocument(doc);
    return doc;
}

CFrameWnd* CDocTemplate::CreateNewFrame(CDocument* pDoc, CFrameWnd*)
{
    CObject* object = m_pFrameClass ? m_pFrameClass->CreateObject() : nullptr;
    auto* frame = dynamic_cast<CFrameWnd*>(object);
    if (frame == nullptr) {
        // Deleting null does nothing, so this branch serves both a missing object and one that is
        // not a frame.
        delete object;
        return nullptr;
    }
    CCreateContext context;
    context.m_pCurrentDoc = pDoc;
    context.m_pNewViewClass = m_pViewClass;
    context.m_pNewDocTemplate = this;
    CAppHost* app = AfxGetAppHost();
    // The context is a local, so the pointer to it is valid only during this call.
    if (!frame->LoadFrame(m_nIDResource, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, app ? app->m_pMainWnd : nullptr,
                          &context)) {
        frame->DestroyWindow();
        return nullptr;
    }
    return frame;
}

void CDocTemplate::InitialUpdateFrame(CFrameWnd* pFrame, CDocument* pDoc, BOOL bMakeVisible)
{
    pFrame->InitialUpdateFrame(pDoc, bMakeVisible);
}

bool CDocTemplate::MatchesExtension(const std::string& path) const
{
    const std::string ext = GetDocString(filterExt);
    if (ext.empty())
        return false;
    // Only the part after the last dot counts: "a.tar.gz" gives ".gz". The template's field must
    // therefore hold its leading dot; case is ignored.
    const QString suffix = "." + QFileInfo(QString::fromStdString(path)).suffix();
    return suffix.compare(QString::fromStdString(ext), Qt::CaseInsensitive) == 0;
}

BOOL CDocTemplate::SaveAllModified()
{
    // Iterates over a copy, so a change to the list during SaveModified cannot invalidate the
    // loop. The first refusal ends it, and later documents are not asked.
    const std::vector<CDocument*> docs = m_docList;
    for (CDocument* doc : docs)
        if (!doc->SaveModified())
            return FALSE;
    return TRUE;
}

void CDocTemplate::CloseAllDocuments()
{
    // Reads the list afresh each turn, since closing is expected to shrink it: OnCloseDocument has
    // to take the document out, or the loop does not end.
    while (!m_docList.empty())
        m_docList.back()->OnCloseDocument();
}
