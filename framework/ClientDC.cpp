/*
 * Hands the finished drawing to its view, if any, on destruction.
 */
#include "framework/ClientDC.h"

#include "framework/View.h"

CClientDC::~CClientDC()
{
    if (m_pView != nullptr)
        m_pView->AddTransientDrawing(*this);
}
