// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/drawing/GdiObject.h"

// A solid or hatched (HS_*) brush in one colour, or the null brush that fills nothing.
class CBrush : public CGdiObject {
public:
    enum class Kind { Solid, Hatched, Null };

    // Leaves a solid brush of colour 0 without setting m_bCreated; only the Create calls set it.
    CBrush() = default;
    explicit CBrush(COLORREF color) { CreateSolidBrush(color); }
    CBrush(int hatch, COLORREF color) { CreateHatchBrush(hatch, color); }

    BOOL CreateSolidBrush(COLORREF color) { return create(Kind::Solid, 0, color); }
    BOOL CreateHatchBrush(int hatch, COLORREF color) { return create(Kind::Hatched, hatch, color); }
    // The hatch and colour are placeholders here; the kind alone says that nothing is filled.
    BOOL CreateNullBrush() { return create(Kind::Null, 0, 0); }

    Kind GetKind() const { return m_kind; }
    int Hatch() const { return m_nHatch; }
    COLORREF Color() const { return m_color; }

private:
    // Overwrites every field, so a brush can be created again as another kind without keeping an
    // old hatch or colour. It cannot fail.
    BOOL create(Kind kind, int hatch, COLORREF color)
    {
        m_kind = kind;
        m_nHatch = hatch;
        m_color = color;
        m_bCreated = true;
        return TRUE;
    }
    Kind m_kind = Kind::Solid;
    int m_nHatch = 0;
    COLORREF m_color = 0;
};
