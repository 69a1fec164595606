// SPDX-License-Identifier: GPL-3.0-or-later
#include "fuzz/support/FuzzWindow.h"

#include "framework/documents/Document.h"
#include "framework/core/RuntimeClass.h"
#include "framework/windows/View.h"

#include <QAbstractScrollArea>

CFuzzWindow::CFuzzWindow(CDocument* pDoc, const CRuntimeClass* pViewClass, CSize client)
{
    CObject* object = pViewClass != nullptr ? pViewClass->CreateObject() : nullptr;
    m_pView = dynamic_cast<CView*>(object);
    if (m_pView == nullptr) {
        delete object;
        return;
    }
    m_pView->Create(nullptr);
    m_pWidget = m_pView->GetWidget();
    // No scroll bars: the client area is the whole window, and the view stays at its origin.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(m_pWidget)) {
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    m_pWidget->setAttribute(Qt::WA_DontShowOnScreen);
    m_pWidget->resize(client.cx, client.cy);
    m_pWidget->show();
    if (pDoc != nullptr)
        pDoc->AddView(m_pView);
    m_pView->OnInitialUpdate();
}

// The widget owns the view; the view lets go of its document as it goes.
CFuzzWindow::~CFuzzWindow() { delete m_pWidget; }
