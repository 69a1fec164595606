// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/drawing/RecordingDC.h"

class CView;

// A surface for drawing on a view's window outside OnDraw, in drawing coordinates.
// What it draws stays on the window until the view is next invalidated.
class CClientDC : public CRecordingDC {
public:
    explicit CClientDC(CView* view) : m_pView(view) {}
    ~CClientDC() override;

private:
    CView* m_pView;
};
