// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/core/Size.h"

struct CRuntimeClass;
class CDocument;
class CView;
class QWidget;

// A view of a document in a real window that is never put on a screen, at a client
// size: it repaints through the platform's paint events and can be resized, as on the
// screen. The window owns the view; the document closes with its last view.
class CFuzzWindow {
public:
    CFuzzWindow(CDocument* pDoc, const CRuntimeClass* pViewClass, CSize client);
    ~CFuzzWindow();
    CFuzzWindow(const CFuzzWindow&) = delete;
    CFuzzWindow& operator=(const CFuzzWindow&) = delete;

    // Null when the class record does not make a view.
    CView* GetView() const { return m_pView; }
    QWidget* GetWidget() const { return m_pWidget; }

private:
    CView* m_pView = nullptr;
    QWidget* m_pWidget = nullptr;
};
