// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/drawing/DC.h"

namespace {

// The pens are function statics, so each keeps one address for all surfaces, which
// HasStockObjectsSelected relies on. An unknown number gives the black pen.
CPen& stockPen(int object)
{
    static CPen black(PS_SOLID, 1, RGB(0, 0, 0));
    static CPen white(PS_SOLID, 1, RGB(255, 255, 255));
    static CPen null(PS_NULL, 1, RGB(0, 0, 0));
    switch (object) {
    case WHITE_PEN: return white;
    case NULL_PEN: return null;
    default: return black;
    }
}

CBrush& stockBrush(int object)
{
    static CBrush white(RGB(255, 255, 255));
    static CBrush black(RGB(0, 0, 0));
    // No constructor makes a null brush, so a lambda builds one to copy from.
    static CBrush null = [] { CBrush b; b.CreateNullBrush(); return b; }();
    switch (object) {
    case BLACK_BRUSH: return black;
    case NULL_BRUSH: return null;
    default: return white;
    }
}

} // namespace

// A default ColumnDashing has kind Unknown, so a surface that does not override this gets its
// dashed lines as they are.
ColumnDashing CDC::GetColumnDashing(int, int, int) const { return {}; }

CDC::CDC() : m_pPen(&stockPen(BLACK_PEN)), m_pBrush(&stockBrush(WHITE_BRUSH)) {}

CPen* CDC::SelectObject(CPen* pPen)
{
    CPen* previous = m_pPen;
    // Null changes nothing but still returns the current pen. Only the pointer is kept, so the pen
    // must outlive its selection.
    if (pPen != nullptr) {
        m_pPen = pPen;
        OnObjectsChanged();
    }
    return previous;
}

CBrush* CDC::SelectObject(CBrush* pBrush)
{
    CBrush* previous = m_pBrush;
    if (pBrush != nullptr) {
        m_pBrush = pBrush;
        OnObjectsChanged();
    }
    return previous;
}

CGdiObject* CDC::SelectStockObject(int object)
{
    // Any number that is not a pen goes to the brushes, where an unknown one selects white.
    if (object == WHITE_PEN || object == BLACK_PEN || object == NULL_PEN)
        return SelectObject(&stockPen(object));
    return SelectObject(&stockBrush(object));
}

bool CDC::HasStockObjectsSelected() const
{
    // Compares addresses, so a caller's own black one-pixel pen does not count as stock.
    return (m_pPen == &stockPen(BLACK_PEN) || m_pPen == &stockPen(WHITE_PEN) || m_pPen == &stockPen(NULL_PEN))
        && (m_pBrush == &stockBrush(WHITE_BRUSH) || m_pBrush == &stockBrush(BLACK_BRUSH)
            || m_pBrush == &stockBrush(NULL_BRUSH));
}

CPoint CDC::MoveTo(int x, int y)
{
    const CPoint previous = m_position;
    m_position = {x, y};
    return previous;
}

BOOL CDC::LineTo(int x, int y)
{
    const CPoint to{x, y};
    DrawLine(m_position, to);
    // Moving the position after drawing chains the calls: from (0,0), LineTo(5,0) then LineTo(5,5)
    // draws the second line from (5,0).
    m_position = to;
    return TRUE;
}

BOOL CDC::Polyline(const CPoint* points, int count)
{
    // Nothing is drawn for null or fewer than two points, yet only a negative count returns FALSE.
    // The current position is neither used nor moved.
    if (points == nullptr || count < 2)
        return count >= 0 ? TRUE : FALSE;
    DrawPolyline(points, count);
    return TRUE;
}

BOOL CDC::Rectangle(int left, int top, int right, int bottom)
{
    DrawRectangle({left, top, right, bottom});
    return TRUE;
}

BOOL CDC::Ellipse(int left, int top, int right, int bottom)
{
    DrawEllipse({left, top, right, bottom});
    return TRUE;
}

BOOL CDC::TextOut(int x, int y, const std::string& text)
{
    DrawText({x, y}, text);
    return TRUE;
}
