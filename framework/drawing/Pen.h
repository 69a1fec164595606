// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/drawing/GdiObject.h"

// A pen of a style (PS_*), a width in pixels and a colour.
class CPen : public CGdiObject {
public:
    CPen() = default;
    CPen(int style, int width, COLORREF color) { CreatePen(style, width, color); }

    BOOL CreatePen(int style, int width, COLORREF color)
    {
        m_nStyle = style;
        m_nWidth = width;
        m_color = color;
        m_bCreated = true;
        return TRUE;
    }
    int Style() const { return m_nStyle; }
    int Width() const { return m_nWidth; }
    COLORREF Color() const { return m_color; }

private:
    int m_nStyle = PS_SOLID;
    int m_nWidth = 1;
    COLORREF m_color = 0;
};
