/*
 * Declares a device context over a borrowed painter: the constructor saves the painter's state and
 * the destructor restores it, so the painter must outlive this object.
 */
#pragma once
#include "framework/DC.h"

class QPainter;

// A CDC that draws with a QPainter: the screen, a printer, an image, SVG or PDF.
class CPainterDC : public CDC {
public:
    explicit CPainterDC(QPainter* painter, bool printing = false);
    ~CPainterDC() override;

    BOOL IsPrinting() const override { return m_bPrinting ? TRUE : FALSE; }
    CRect GetClipBox() const override;
    QPainter* GetPainter() const { return m_painter; }

protected:
    void DrawLine(CPoint from, CPoint to) override;
    void DrawPolyline(const CPoint* points, int count) override;
    void DrawRectangle(const CRect& r) override;
    void DrawEllipse(const CRect& r) override;
    void DrawText(CPoint topLeft, const std::string& text) override;
    // Only marks the pen as outdated; the next outline or line converts it.
    void OnObjectsChanged() override { m_bPenDirty = true; }

private:
    void applyPen();
    void fillWithBrush(const CRect& r, bool ellipse);
    void drawShape(const CRect& r, bool ellipse);

    QPainter* m_painter;
    bool m_bPrinting;
    // Starts true so that the first line drawn replaces whatever pen the painter came with.
    bool m_bPenDirty = true;
};
