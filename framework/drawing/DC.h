// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/drawing/Brush.h"
#include "framework/drawing/ColumnDashing.h"
#include "framework/drawing/Pen.h"
#include "framework/core/Point.h"
#include "framework/core/Rect.h"

#include <optional>
#include <string>

// Stock objects for SelectStockObject.
inline constexpr int WHITE_BRUSH = 0;
inline constexpr int BLACK_BRUSH = 4;
inline constexpr int NULL_BRUSH = 5;
inline constexpr int WHITE_PEN = 6;
inline constexpr int BLACK_PEN = 7;
inline constexpr int NULL_PEN = 8;

// A drawing surface. Coordinates are pixels, y growing downwards. The rules:
// - a line is drawn with the selected pen from the current position;
// - a rectangle or an ellipse covers [left, right) x [top, bottom) (its right and
//   bottom edges are outside), outlined with the pen and filled with the brush;
// - text is placed by its top-left corner, black on an opaque white background;
// - hatched brushes draw their lines in the brush colour over opaque white.
// The surface starts with a black 1-pixel solid pen and a white solid brush.
class CDC {
public:
    CDC();
    virtual ~CDC() = default;
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    // Selecting returns the object selected before, to be selected again later.
    CPen* SelectObject(CPen* pPen);
    CBrush* SelectObject(CBrush* pBrush);
    CGdiObject* SelectStockObject(int object);
    const CPen& GetCurrentPen() const { return *m_pPen; }
    const CBrush& GetCurrentBrush() const { return *m_pBrush; }
    bool HasStockObjectsSelected() const;

    CPoint MoveTo(int x, int y);
    CPoint MoveTo(CPoint p) { return MoveTo(p.x, p.y); }
    BOOL LineTo(int x, int y);
    BOOL LineTo(CPoint p) { return LineTo(p.x, p.y); }
    BOOL Polyline(const CPoint* points, int count);
    BOOL Rectangle(int left, int top, int right, int bottom);
    BOOL Rectangle(const CRect& r) { return Rectangle(r.left, r.top, r.right, r.bottom); }
    BOOL Ellipse(int left, int top, int right, int bottom);
    BOOL Ellipse(const CRect& r) { return Ellipse(r.left, r.top, r.right, r.bottom); }
    BOOL TextOut(int x, int y, const std::string& text);
    // The platform's focus mark: a dotted rectangle along the edges of r, each of its
    // pixels inverting what lies beneath, so that it shows on any colour. Pen and brush
    // play no part.
    void DrawFocusRect(const CRect& r) { DrawFocusOutline(r); }

    // True while drawing a printed page or its preview.
    virtual BOOL IsPrinting() const { return FALSE; }
    // The part of the surface that can be drawn on, in drawing coordinates: what
    // SetClipBox gave, else what the surface knows of itself. Empty means no bound is
    // known, so everything is drawn.
    virtual CRect GetClipBox() const { return m_clipBox.value_or(CRect()); }
    // Bounds the drawing that matters to box (drawing coordinates): a repaint of part
    // of a window, or a test that draws part of a view.
    void SetClipBox(const CRect& box) { m_clipBox = box; }
    // How this surface dashes a one-pixel dashed line (PS_DASH, PS_DOT, PS_DASHDOT) whose
    // points all lie in column x between rows top and bottom; Unknown unless it says.
    virtual ColumnDashing GetColumnDashing(int x, int top, int bottom) const;
    // Whether the surface leaves a dashed line's dashes to whoever shows it (a vector
    // file): the line is then best sent as the solid line's path, which the viewer dashes.
    virtual BOOL DashesInViewer() const { return FALSE; }

protected:
    virtual void DrawLine(CPoint from, CPoint to) = 0;
    virtual void DrawPolyline(const CPoint* points, int count) = 0;
    virtual void DrawRectangle(const CRect& r) = 0;
    virtual void DrawEllipse(const CRect& r) = 0;
    virtual void DrawText(CPoint topLeft, const std::string& text) = 0;
    // Surfaces that show nothing to a user (a picture file) may draw no focus mark.
    virtual void DrawFocusOutline(const CRect& /*r*/) {}
    // Called when the selected pen or brush changes.
    virtual void OnObjectsChanged() {}

    const std::optional<CRect>& ClipBoxSet() const { return m_clipBox; }

private:
    std::optional<CRect> m_clipBox;
    CPen* m_pPen;
    CBrush* m_pBrush;
    CPoint m_position;
};
