// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/drawing/DC.h"
#include "framework/drawing/TextBatch.h"

#include <QBrush>
#include <QFontMetrics>
#include <QPen>
#include <QRectF>
#include <QTransform>

#include <vector>

class QPainter;

// A CDC that draws with a QPainter: the screen, a printer, an image, SVG or PDF.
// The painter's pen and brush are changed only when a drawing needs other ones, so a
// run of shapes with the same pen and brush costs what the bare QPainter calls cost.
// On a PDF, white boxes and texts are written in batches (CTextBatch) between the
// other shapes, which keeps the picture and makes the file smaller.
class CPainterDC : public CDC {
public:
    // batch false draws every shape in turn on a PDF too (to check the batches against).
    explicit CPainterDC(QPainter* painter, bool printing = false, bool batch = true);
    ~CPainterDC() override;

    BOOL IsPrinting() const override { return m_bPrinting ? TRUE : FALSE; }
    // The area being painted as set by SetClipBox, else the device (a printer's page,
    // an image, an SVG or PDF picture) within the painter's clipping, both taken back
    // through the painter's transformation.
    CRect GetClipBox() const override;
    // Pixels on a raster device (an image, a window's backing store) drawn at its own
    // scale, where the line reaches Qt as it is; Unknown elsewhere.
    ColumnDashing GetColumnDashing(int x, int top, int bottom) const override;
    // An SVG or PDF picture (not a printed page) writes a dashed pen's pattern for its
    // viewer to dash.
    BOOL DashesInViewer() const override;

protected:
    void DrawLine(CPoint from, CPoint to) override;
    void DrawPolyline(const CPoint* points, int count) override;
    void DrawRectangle(const CRect& r) override;
    void DrawEllipse(const CRect& r) override;
    void DrawText(CPoint topLeft, const std::string& text) override;
    void DrawFocusOutline(const CRect& r) override;

private:
    // What the painter holds now, to skip setting it again.
    enum class PainterPen { Unknown, Selected, None, Text };
    void useSelectedPen();
    void usePen(PainterPen which);
    void useBrush(const QBrush* brush);  // nullptr: no brush
    // The painter draws with an opaque white background, which shows in the gaps of
    // dashed lines and hatches; solid ellipses are drawn without it.
    void useOpaqueBackground(bool opaque);
    const QPen& selectedPen();
    // Whether a stroke is a one-pixel line on a scaled page.
    bool pageHairline() const;
    const QBrush& selectedBrush();
    void fill(const QRect& box, bool ellipse);
    // Whether the selected pen and brush draw box as a white fill alone.
    bool whiteFillOnly() const;
    // Writes the batch that waits, before anything else is drawn.
    void flush();
    // Something other than a white box or a text is about to be drawn within bounds.
    void inked(const QRect& bounds);
    // The rectangle around points, within the coordinate limit.
    QRect around(const CPoint* points, int count);
    // The drawing coordinates that lie within the coordinate limit of the surface's
    // origin under the painter's present transformation (a scrolled window, a scaled
    // page), so that shapes are cut where the surface shows them.
    const QRectF& limitBox();

    QPainter* m_painter;
    bool m_bPrinting;
    QFontMetrics m_metrics;

    // The QPen and QBrush made for the selected CPen and CBrush, remade when they differ.
    QPen m_pen;
    int m_penStyle = -1, m_penWidth = -1;
    COLORREF m_penColor = 0;
    QBrush m_brush;
    int m_brushKind = -1, m_brushHatch = -1;
    COLORREF m_brushColor = 0;

    PainterPen m_painterPen = PainterPen::Unknown;
    const QBrush* m_painterBrush = nullptr;  // the brush on the painter; nullptr: none
    bool m_bOpaque = true;
    std::vector<QPoint> m_points;
    bool m_bBatch = false;
    CTextBatch m_batch;

    QTransform m_limitTransform;  // the transformation m_limit was found for
    QRectF m_limit;
    bool m_limitKnown = false;
};
