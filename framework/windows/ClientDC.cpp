// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/windows/ClientDC.h"

#include "framework/windows/View.h"

// Hands the recorded drawing to the view only when the surface is destroyed.
CClientDC::~CClientDC()
{
    if (m_pView != nullptr)
        m_pView->AddTransientDrawing(*this);
}
