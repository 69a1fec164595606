// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/core/Size.h"
#include "framework/drawing/DC.h"

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

class CTextMetrics;

// A CDC that writes SVG itself, for a picture of the given size in pixels, drawing by
// the same rules as the screen so that a viewer shows the screen's pixels within
// antialiasing of its text.
// - Shapes of one pen or brush go into one <path> of integer coordinates, whose style
//   is a class; a shape joins the path of its style that came earlier when nothing
//   drawn in between overlaps it, so that the order of what overlaps is kept.
// - A line is stroked through the centres of its pixels; a dashed, dotted or dash-dot
//   line is the solid line's path with the pen's dash pattern, which the viewer dashes,
//   over the same path stroked white, so that its gaps are white as on the screen.
// - Text is <text> in the font the metrics measure, on its white box.
// - A hatch is a pattern of 8 by 8 pixels over white, defined once for each colour.
class CSvgDC : public CDC {
public:
    CSvgDC(CSize size, const CTextMetrics& metrics, std::string fontFamily, int fontPixels);

    // The part set by SetClipBox, else the picture.
    CRect GetClipBox() const override;
    BOOL DashesInViewer() const override { return TRUE; }
    // The document so far; the drawing may go on.
    std::string Document(const std::string& title = {}) const;

protected:
    void DrawLine(CPoint from, CPoint to) override;
    void DrawPolyline(const CPoint* points, int count) override;
    void DrawRectangle(const CRect& r) override;
    void DrawEllipse(const CRect& r) override;
    void DrawText(CPoint topLeft, const std::string& text) override;

private:
    enum class Paint { Stroke, Fill, Text };
    // A style: a stroke (colour, width, dash style) or a fill (solid or a hatch, colour).
    struct Style {
        Paint paint;
        COLORREF colour;
        int width;  // stroke: pixels (at least 1); fill: the hatch (HS_*), -1 solid
        int dash;   // stroke: PS_SOLID, PS_DASH, PS_DOT or PS_DASHDOT
        auto key() const { return std::tie(paint, colour, width, dash); }
        bool operator<(const Style& o) const { return key() < o.key(); }
    };
    // What one style has drawn at one place in the order: its path data or its text
    // elements, and the box it covers (left, top, right, bottom, 64 bits).
    struct Run {
        int style;
        std::string data;
        std::int64_t left, top, right, bottom;
        CPoint at;  // where the path's pen stands
        char command = 0;  // the path command last written
        int within = -1;   // a dashed run: the solid run in whose group it is written
    };

    int styleOf(const Style& style);
    // The style of a stroke; a dashed one's solid style too, whose class it takes.
    int strokeStyleOf(const Style& style);
    // Whether a run after the one given (but skip) overlaps the box.
    bool overlapsSince(std::size_t after, std::int64_t left, std::int64_t top, std::int64_t right,
                       std::int64_t bottom, std::size_t skip) const;
    // The run to add a shape of the style covering the box to.
    Run& runFor(int style, std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom);
    bool strokeStyle(Style& style) const;
    bool fillStyle(Style& style) const;
    // Whether a shape's outline shows beside its fill (either may be absent): a one-pixel
    // solid outline on a solid fill of its own colour is that fill alone.
    static bool outlineShows(bool filled, const Style& fill, bool stroked, const Style& stroke);
    void strokePoints(const CPoint* points, int count);
    void strokeEllipse(const CRect& box);
    void fillRect(const CRect& box, const Style& style);
    static void moveTo(Run& run, CPoint p);
    static void lineTo(Run& run, CPoint p);
    // The ellipse inscribed in the box of the size at (left, top).
    static void putEllipse(Run& run, std::int64_t left, std::int64_t top, std::int64_t w, std::int64_t h);
    std::string styleSheet() const;

    CSize m_size;
    const CTextMetrics& m_metrics;
    std::string m_fontFamily;
    int m_fontPixels;
    std::vector<Style> m_styles;
    std::map<Style, int> m_styleIndex;
    std::vector<Run> m_runs;
    std::vector<int> m_lastRun;  // by style: its last run, -1 none
};
