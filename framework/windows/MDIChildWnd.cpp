// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/windows/MDIChildWnd.h"

#include "framework/windows/ChildFrameWidget.h"
#include "framework/windows/ChildSystemMenu.h"
#include "framework/windows/CreateContext.h"
#include "framework/platform/IconResource.h"
#include "framework/windows/MDIFrameWnd.h"
#include "framework/core/ResourceSet.h"
#include "framework/core/RuntimeClass.h"
#include "framework/windows/View.h"
#include "framework/windows/AppHost.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMdiArea>

#include <algorithm>

void CChildFrameWidget::closeEvent(QCloseEvent* event)
{
    // The frame decides, and closes the window itself when it may.
    event->ignore();
    m_pFrame->OnClose();
}

namespace {

// A new sub-window makes the label that stands for it in the menu bar when maximised
// from the application's icon, or else reads the style's default menu icon (and, through
// Qt's image reader, loads every image format plugin), though the label takes the
// window's own icon as soon as it has one. So while the window is made and given its
// icon, the application's icon is that one.
CChildFrameWidget* makeFrameWidget(CMDIChildWnd* frame, const QIcon& icon)
{
    const bool lend = !icon.isNull() && QApplication::windowIcon().isNull();
    if (lend)
        QApplication::setWindowIcon(icon);
    auto* widget = new CChildFrameWidget(frame);
    if (!icon.isNull())
        widget->setWindowIcon(icon);
    if (lend)
        QApplication::setWindowIcon(QIcon());
    return widget;
}

} // namespace

BOOL CMDIChildWnd::LoadFrame(UINT nIDResource, std::uint32_t style, CWnd* pParentWnd, CCreateContext* pContext)
{
    m_nIDResource = nIDResource;
    m_pMDIFrame = dynamic_cast<CMDIFrameWnd*>(pParentWnd);
    if (m_pMDIFrame == nullptr)
        if (CAppHost* app = AfxGetAppHost())
            m_pMDIFrame = dynamic_cast<CMDIFrameWnd*>(app->m_pMainWnd);
    if (m_pMDIFrame == nullptr)
        return FALSE;
    CREATESTRUCT cs;
    cs.style = style;
    if (!PreCreateWindow(cs))
        return FALSE;

    auto* widget = makeFrameWidget(this, AfxLoadIcon(nIDResource));
    widget->setAttribute(Qt::WA_DeleteOnClose, false);
    Attach(widget, true);
    CChildSystemMenu::Install(widget, m_pMDIFrame);

    if (pContext != nullptr && pContext->m_pNewViewClass != nullptr) {
        CObject* object = pContext->m_pNewViewClass->CreateObject();
        auto* view = dynamic_cast<CView*>(object);
        if (view == nullptr) {
            delete object;
            return FALSE;
        }
        view->Create(widget);
        widget->setWidget(view->GetWidget());
        if (pContext->m_pCurrentDoc != nullptr)
            pContext->m_pCurrentDoc->AddView(view);
        SetActiveView(view);
    }
    m_pMDIFrame->AddChild(this);
    if (OnCreate(pContext) != 0)
        return FALSE;
    m_pMDIFrame->PlaceNewChild(this);
    return TRUE;
}

BOOL CMDIChildWnd::OnCmdMsg(UINT id, CCmdUI* pCmdUI)
{
    if (CView* view = GetActiveView())
        if (view->OnCmdMsg(id, pCmdUI))
            return TRUE;
    return CFrameWnd::OnCmdMsg(id, pCmdUI);
}

void CMDIChildWnd::ActivateFrame(int nCmdShow)
{
    QWidget* widget = GetWidget();
    if (widget == nullptr)
        return;
    if (nCmdShow == SW_HIDE) {
        widget->hide();
        return;
    }
    widget->show();
    m_pMDIFrame->MDIActivate(this);
    if (CView* view = GetActiveView())
        view->SetFocus();
}

void CMDIChildWnd::OnUpdateFrameTitle(BOOL)
{
    CViewDocument* doc = GetActiveViewDocument();
    if (doc == nullptr)
        return;
    std::string title = doc->GetTitle();
    if (m_nWindow > 0)
        title += ":" + std::to_string(m_nWindow);
    SetWindowText(title);
    if (m_pMDIFrame != nullptr)
        m_pMDIFrame->OnUpdateFrameTitle(TRUE);
}

void CMDIChildWnd::OnClose()
{
    CViewDocument* doc = GetActiveViewDocument();
    if (doc != nullptr) {
        // Only the last window of a document asks to save it.
        const auto& views = doc->GetViews();
        const bool last = std::all_of(views.begin(), views.end(),
                                      [this](CView* v) { return v->GetParentFrame() == this; });
        if (last && !doc->SaveModified())
            return;
    }
    DestroyWindow();
}

void CMDIChildWnd::DestroyWindow()
{
    if (m_bDestroying)
        return;
    m_bDestroying = true;
    QWidget* widget = GetWidget();
    // The document lets go of the view at once (and closes with its last one); the
    // widgets go when the event loop next runs.
    if (CView* view = GetActiveView()) {
        SetActiveView(nullptr);
        if (CViewDocument* doc = view->GetViewDocument())
            doc->RemoveView(view);
    }
    if (widget != nullptr)
        widget->hide();
    if (m_pMDIFrame != nullptr)
        m_pMDIFrame->RemoveChild(this);
    if (widget != nullptr) {
        widget->deleteLater();
    } else {
        delete this;
    }
}
