// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/drawing/SvgDC.h"

#include "framework/drawing/SegmentClip.h"
#include "framework/drawing/TextMetrics.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

// Coordinates go out within this distance of the picture: far beyond what shows, and
// well inside what viewers take.
constexpr std::int64_t kLimit = std::int64_t(1) << 20;
// A run is joined only while few runs have come after it, so that a shape checks a
// bounded number of boxes.
constexpr std::size_t kRunsLookedBack = 64;

const COLORREF kWhite = RGB(255, 255, 255);

void putNumber(std::string& out, std::int64_t v)
{
    // Room for any 64-bit value: at most 19 digits and a sign, so the conversion cannot run out of
    // space and its error code is not looked at.
    char buffer[24];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, v).ptr;
    out.append(buffer, end);
}

// A number in a path: a blank parts it from the one before unless a sign does.
void putPathNumber(std::string& out, std::int64_t v)
{
    // After "M10" a 5 goes out as " 5" and a -5 as "-5", giving "M10 5" or "M10-5"; straight after
    // a command letter nothing is needed.
    if (v >= 0 && !out.empty() && (std::isdigit(static_cast<unsigned char>(out.back())) || out.back() == '.'))
        out += ' ';
    putNumber(out, v);
}

// Half of v, as a path number.
void putHalf(std::string& out, std::int64_t twice)
{
    // The sign is written by itself because the whole part may be 0, which carries none: -1 gives
    // "-0.5" and -3 gives "-1.5".
    const bool negative = twice < 0;
    const std::int64_t magnitude = negative ? -twice : twice;
    if (negative)
        out += '-';
    putPathNumber(out, magnitude / 2);
    if (magnitude % 2 != 0)
        out += ".5";
}

std::string colourText(COLORREF c)
{
    static const char digits[] = "0123456789abcdef";
    const int channel[3] = {GetRValue(c), GetGValue(c), GetBValue(c)};
    std::string text = "#";
    // A channel has two equal hex digits exactly when it is a multiple of 17: 0x33 is 51 = 3 * 17.
    // So 336699 shortens to #369, but one channel such as 0x34 forces the long form for all three.
    const bool shortForm = std::all_of(channel, channel + 3, [](int v) { return v % 17 == 0; });
    for (int v : channel) {
        if (shortForm) {
            text += digits[v / 17];
        } else {
            text += digits[v >> 4];
            text += digits[v & 15];
        }
    }
    return text;
}

// Counts a to z, then aa, ab and so on: 25 gives z, and 26 gives a last letter a, then 26 / 26 - 1
// = 0, another a. The -1 is needed because there is no zero digit; without it 26 would become
// "ba". index must not be negative.
std::string className(int index)
{
    std::string name;
    do {
        name.insert(name.begin(), char('a' + index % 26));
        index = index / 26 - 1;
    } while (index >= 0);
    return name;
}

// For element content, not attribute values: quotes are left as they are. Line breaks are dropped
// with the other control characters, while bytes from 0x80 up pass unchanged, so UTF-8 text
// survives.
void putEscaped(std::string& out, const std::string& text)
{
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        default:
            // Control characters have no place in XML text.
            if (static_cast<unsigned char>(c) >= 0x20 || c == '\t')
                out += c;
        }
    }
}

// The rows of a hatch's 8 x 8 tile, bit x for column x, as the screen draws them.
std::uint8_t hatchRow(int hatch, int y)
{
    // y runs from 0 to 7. The value 0x10 is column 4 alone; 1 << y moves one column right with
    // each row down, and 0x80 >> y starts at column 7 and moves left.
    switch (hatch) {
    case HS_HORIZONTAL: return y == 3 ? 0xFF : 0;
    case HS_VERTICAL: return 0x10;
    case HS_FDIAGONAL: return std::uint8_t(1 << y);
    case HS_BDIAGONAL: return std::uint8_t(0x80 >> y);
    case HS_CROSS: return y == 3 ? 0xFF : 0x10;
    case HS_DIAGCROSS: return std::uint8_t((1 << y) | (0x80 >> y));
    default: return 0xFF;
    }
}

// Fixes all three operands to 64 bits, since std::clamp takes one type and the callers mix int
// with std::int64_t.
std::int64_t clampTo(std::int64_t v, std::int64_t low, std::int64_t high) { return std::clamp(v, low, high); }

// The part of the segment from a to b inside the box, ends rounded to whole pixels;
// false when none of it is inside.
bool clipSegment(CPoint& a, CPoint& b, double left, double top, double right, double bottom)
{
    // The differences are taken in double because two far-off ints can be further apart than an
    // int can hold.
    const double x0 = a.x, y0 = a.y, dx = double(b.x) - a.x, dy = double(b.y) - a.y;
    double t0 = 0.0, t1 = 1.0;
    if (!ClipSegmentToBox(x0, y0, dx, dy, left, top, right, bottom, t0, t1))
        return false;
    // Both ends are worked out from the unclipped start before a and b are overwritten. Rounding
    // can bring them to the same pixel, so the caller has to check for that.
    const CPoint from{int(std::lround(x0 + t0 * dx)), int(std::lround(y0 + t0 * dy))};
    const CPoint to{int(std::lround(x0 + t1 * dx)), int(std::lround(y0 + t1 * dy))};
    a = from;
    b = to;
    return true;
}

} // namespace

CSvgDC::CSvgDC(CSize size, const CTextMetrics& metrics, std::string fontFamily, int fontPixels)
    : m_size(size), m_metrics(metrics), m_fontFamily(std::move(fontFamily)), m_fontPixels(fontPixels)
{
}

CRect CSvgDC::GetClipBox() const
{
    if (ClipBoxSet())
        return *ClipBoxSet();
    return {0, 0, m_size.cx, m_size.cy};
}

// Gives equal styles one index, which also names the style's CSS class and its slot in m_lastRun.
// Entries are not removed or reordered here, so a run can keep the index.
int CSvgDC::styleOf(const Style& style)
{
    const auto found = m_styleIndex.find(style);
    if (found != m_styleIndex.end())
        return found->second;
    const int index = int(m_styles.size());
    m_styles.push_back(style);
    m_styleIndex.emplace(style, index);
    // Grows in step with m_styles, as runFor indexes it by style; -1 says that the style has no
    // run yet.
    m_lastRun.push_back(-1);
    return index;
}

// Registering the solid style first is what lets runFor and Document look it up with at(), which
// throws for a missing key.
int CSvgDC::strokeStyleOf(const Style& style)
{
    // A dashed line is written in the group of the solid line of its pen: its class is
    // that one's, its pattern its own.
    if (style.dash != PS_SOLID)
        styleOf({Paint::Stroke, style.colour, style.width, PS_SOLID});
    return styleOf(style);
}

// Tells whether a run after the given index, other than skip, overlaps the box. Boxes are
// half-open, so [0, 10) and [10, 20) only touch and do not count. Passing m_runs.size() as skip
// leaves none out.
bool CSvgDC::overlapsSince(std::size_t after, std::int64_t left, std::int64_t top, std::int64_t right,
                           std::int64_t bottom, std::size_t skip) const
{
    for (std::size_t i = after + 1; i < m_runs.size(); ++i) {
        const Run& r = m_runs[i];
        if (i != skip && left < r.right && r.left < right && top < r.bottom && r.top < bottom)
            return true;
    }
    return false;
}

// Picks the run a shape is written to: the last one of its style, or a new one at the end. Joining
// an older run draws the shape earlier than it was asked for, which goes unseen only if nothing
// since overlaps it, so the box must cover every pixel the shape touches. The returned reference
// holds until the next call, which may grow m_runs.
CSvgDC::Run& CSvgDC::runFor(int style, std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom)
{
    const int last = m_lastRun[std::size_t(style)];
    // A dashed run written within a solid run's group is drawn where that one is.
    const std::size_t from = last >= 0 && m_runs[std::size_t(last)].within >= 0
        ? std::size_t(m_runs[std::size_t(last)].within)
        : std::size_t(last);
    // The difference counts the starting run too, so at most 63 later ones are compared. Skipping
    // last matters for a dashed run inside a group: the search starts at the group's solid run,
    // and would otherwise meet the dashed run itself.
    const bool joins = last >= 0 && m_runs.size() - from <= kRunsLookedBack
        && !overlapsSince(from, left, top, right, bottom, std::size_t(last));
    if (!joins) {
        Run fresh{style, {}, left, top, right, bottom, {}, 0};
        const Style& s = m_styles[std::size_t(style)];
        if (s.paint == Paint::Stroke && s.dash != PS_SOLID) {
            // Into the group of the last solid run of the pen when nothing drawn since
            // overlaps the line, as a solid line joins that run.
            const int solid = m_lastRun[std::size_t(m_styleIndex.at({Paint::Stroke, s.colour, s.width, PS_SOLID}))];
            // A group takes one dashed run at most, because Document writes just the first it
            // finds for a solid run; a second would be lost.
            if (solid >= 0 && m_runs.size() - std::size_t(solid) <= kRunsLookedBack
                && !overlapsSince(std::size_t(solid), left, top, right, bottom, m_runs.size())
                && std::none_of(m_runs.begin() + solid + 1, m_runs.end(),
                                [&](const Run& r) { return r.within == solid; }))
                fresh.within = solid;
        }
        m_runs.push_back(fresh);
        m_lastRun[std::size_t(style)] = int(m_runs.size() - 1);
        return m_runs.back();
    }
    Run& run = m_runs[std::size_t(last)];
    // The box becomes the union of the run's shapes. It may then cover empty ground and keep a
    // later shape from joining, which costs an extra run but leaves the drawing order right.
    run.left = std::min(run.left, left);
    run.top = std::min(run.top, top);
    run.right = std::max(run.right, right);
    run.bottom = std::max(run.bottom, bottom);
    return run;
}

bool CSvgDC::strokeStyle(Style& style) const
{
    const CPen& pen = GetCurrentPen();
    if (pen.Style() == PS_NULL)
        return false;
    // A width of 0 or less counts as one pixel.
    const int width = std::max(1, pen.Width());
    // Dashed, dotted and dash-dot pens exist only one pixel wide; wider pens draw solid.
    int dash = PS_SOLID;
    if (width == 1 && (pen.Style() == PS_DASH || pen.Style() == PS_DOT || pen.Style() == PS_DASHDOT))
        dash = pen.Style();
    style = {Paint::Stroke, pen.Color(), width, dash};
    return true;
}

bool CSvgDC::fillStyle(Style& style) const
{
    const CBrush& brush = GetCurrentBrush();
    if (brush.GetKind() == CBrush::Kind::Null)
        return false;
    const bool hatched = brush.GetKind() == CBrush::Kind::Hatched && brush.Hatch() >= HS_HORIZONTAL
        && brush.Hatch() <= HS_DIAGCROSS;
    // In a fill the width field holds the hatch, or -1 for a plain colour; later code tells the
    // two apart by width < 0. A hatch outside the known range is painted plain.
    style = {Paint::Fill, brush.Color(), hatched ? brush.Hatch() : -1, 0};
    return true;
}

void CSvgDC::moveTo(Run& run, CPoint p)
{
    // Leaving out the move chains lines that meet: (0,0) to (10,0), then on to (10,5), gives "M0
    // 0h10v5". Command 0 means that run.at does not hold the path's position, so the move must be
    // written.
    if (run.command != 0 && run.at == p)
        return;
    run.data += 'M';
    putPathNumber(run.data, p.x);
    putPathNumber(run.data, p.y);
    run.at = p;
    run.command = 'M';
}

void CSvgDC::lineTo(Run& run, CPoint p)
{
    const std::int64_t dx = std::int64_t(p.x) - run.at.x, dy = std::int64_t(p.y) - run.at.y;
    const char command = dy == 0 ? 'h' : dx == 0 ? 'v' : 'l';
    // A repeated letter may be left out of a path: steps of 3 and then 4 to the right give "h3 4".
    // After a move the letter is required, as bare numbers there would be read as absolute line
    // ends.
    if (command != run.command || run.command == 'M')
        run.data += command;
    if (command != 'v')
        putPathNumber(run.data, dx);
    if (command != 'h')
        putPathNumber(run.data, dy);
    run.at = p;
    run.command = command;
}

void CSvgDC::strokePoints(const CPoint* points, int count)
{
    Style style;
    if (!strokeStyle(style) || count < 2)
        return;
    const int index = strokeStyleOf(style);
    // Half the pen's width and a pixel to spare, so the run's box covers what the stroke spreads:
    // 2 for a width of 3.
    const std::int64_t margin = style.width / 2 + 1;
    const double left = -double(kLimit), top = -double(kLimit), right = double(m_size.cx) + kLimit,
                 bottom = double(m_size.cy) + kLimit;
    const bool within = std::all_of(points, points + count, [&](CPoint p) {
        return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom;
    });
    auto box = [&](const CPoint* first, const CPoint* last, std::int64_t extra[4]) {
        std::int64_t l = first->x, t = first->y, r = first->x, b = first->y;
        for (const CPoint* p = first; p != last; ++p) {
            l = std::min<std::int64_t>(l, p->x);
            t = std::min<std::int64_t>(t, p->y);
            r = std::max<std::int64_t>(r, p->x);
            b = std::max<std::int64_t>(b, p->y);
        }
        // The right and bottom are exclusive, hence the + 1. With a margin of 1, a lone point at x
        // = 10 gives 9 to 12.
        extra[0] = l - margin, extra[1] = t - margin, extra[2] = r + 1 + margin, extra[3] = b + 1 + margin;
    };
    if (within) {
        std::int64_t b[4];
        box(points, points + count, b);
        // The whole polyline goes into one run under one box, so its segments stay a single path
        // with proper joins.
        Run& run = runFor(index, b[0], b[1], b[2], b[3]);
        moveTo(run, points[0]);
        for (int i = 1; i < count; ++i)
            if (points[i] != points[i - 1])
                lineTo(run, points[i]);
        return;
    }
    // Far-off points: each segment as far as the limit.
    for (int i = 1; i < count; ++i) {
        CPoint seg[2] = {points[i - 1], points[i]};
        // Tested before runFor, so that a segment out of reach, or shrunk to a point, leaves no
        // empty run behind.
        if (!clipSegment(seg[0], seg[1], left, top, right, bottom) || seg[0] == seg[1])
            continue;
        std::int64_t b[4];
        box(seg, seg + 2, b);
        Run& run = runFor(index, b[0], b[1], b[2], b[3]);
        moveTo(run, seg[0]);
        lineTo(run, seg[1]);
    }
}

void CSvgDC::DrawLine(CPoint from, CPoint to)
{
    const CPoint points[2] = {from, to};
    strokePoints(points, 2);
}

void CSvgDC::DrawPolyline(const CPoint* points, int count) { strokePoints(points, count); }

namespace {

// The area [left, right) x [top, bottom) of a rectangle given in any orientation, within
// the limit around a picture of the size.
CRect areaOf(CRect r, CSize size)
{
    // Ordering the sides first makes the emptiness test in the callers meaningful. A rectangle
    // wholly beyond the limit collapses: with a width of 100, sides at 2000000 and 3000000 both
    // become 1048676, and it is skipped.
    r.NormalizeRect();
    auto held = [](std::int32_t v, std::int64_t high) { return std::int32_t(clampTo(v, -kLimit, high + kLimit)); };
    return {held(r.left, size.cx), held(r.top, size.cy), held(r.right, size.cx), held(r.bottom, size.cy)};
}

} // namespace

void CSvgDC::fillRect(const CRect& box, const Style& style)
{
    // Three sides are enough, since filling closes the path: a box from (0,0) to (10,5) becomes
    // "M0 0h10v5h-10".
    Run& run = runFor(styleOf(style), box.left, box.top, box.right, box.bottom);
    run.data += 'M';
    putPathNumber(run.data, box.left);
    putPathNumber(run.data, box.top);
    run.data += 'h';
    putPathNumber(run.data, std::int64_t(box.right) - box.left);
    run.data += 'v';
    putPathNumber(run.data, std::int64_t(box.bottom) - box.top);
    run.data += 'h';
    putPathNumber(run.data, std::int64_t(box.left) - box.right);
    run.command = 0;
}

// Drops an outline that could not be told from the fill: one pixel wide, solid and of the plain
// fill's colour, it would lie on pixels already painted. A wider pen reaches outside the box and a
// hatch leaves gaps, so those outlines stay.
bool CSvgDC::outlineShows(bool filled, const Style& fill, bool stroked, const Style& stroke)
{
    return stroked
        && !(filled && fill.width < 0 && stroke.width == 1 && stroke.dash == PS_SOLID && stroke.colour == fill.colour);
}

void CSvgDC::DrawRectangle(const CRect& r)
{
    const CRect box = areaOf(r, m_size);
    if (box.IsRectEmpty())
        return;
    Style fill, stroke;
    const bool filled = fillStyle(fill), stroked = strokeStyle(stroke);
    // The fill comes first so that the outline covers its border pixels. Their boxes overlap,
    // which keeps runFor from moving the outline into a run below the fill.
    if (filled)
        fillRect(box, fill);
    if (!outlineShows(filled, fill, stroked, stroke))
        return;
    // The outline runs through the centres of the rectangle's border pixels.
    const CPoint corners[5] = {{box.left, box.top}, {box.right - 1, box.top}, {box.right - 1, box.bottom - 1},
                               {box.left, box.bottom - 1}, {box.left, box.top}};
    strokePoints(corners, 5);
}

// Two arcs are needed because SVG drops an arc that ends where it starts. With left and top 0, w
// 10 and h 5, the path is "M0 2.5a5 2.5 0 1 0 10 0a5 2.5 0 1 0-10 0". Passing doubled values to
// putHalf keeps the arithmetic in integers.
void CSvgDC::putEllipse(Run& run, std::int64_t left, std::int64_t top, std::int64_t w, std::int64_t h)
{
    // From the left end of the horizontal axis, two half arcs.
    run.data += 'M';
    putPathNumber(run.data, left);
    putHalf(run.data, 2 * top + h);
    for (int half = 0; half < 2; ++half) {
        run.data += 'a';
        putHalf(run.data, w);
        putHalf(run.data, h);
        run.data += " 0 1 0";
        putPathNumber(run.data, half == 0 ? w : -w);
        run.data += " 0";
    }
    // run.at was not kept up to date, and lines of the same pen may join this run, so the next
    // moveTo has to write its position.
    run.command = 0;
}

void CSvgDC::strokeEllipse(const CRect& box)
{
    Style style;
    if (!strokeStyle(style))
        return;
    const std::int64_t margin = style.width / 2 + 1;
    // box.right and box.bottom are already exclusive, so the margin is added without the extra
    // pixel strokePoints needs.
    Run& run = runFor(strokeStyleOf(style), box.left - margin, box.top - margin, box.right + margin, box.bottom + margin);
    // Through the centres of the border pixels: the box less its last column and row.
    putEllipse(run, box.left, box.top, std::int64_t(box.right) - 1 - box.left, std::int64_t(box.bottom) - 1 - box.top);
}

void CSvgDC::DrawEllipse(const CRect& r)
{
    const CRect box = areaOf(r, m_size);
    if (box.IsRectEmpty())
        return;
    Style fill, stroke;
    const bool filled = fillStyle(fill), stroked = strokeStyle(stroke);
    if (filled) {
        Run& run = runFor(styleOf(fill), box.left, box.top, box.right, box.bottom);
        // The fill takes the full width and height: fills are written without the half-pixel shift
        // that strokes get, so their edges fall on pixel borders.
        putEllipse(run, box.left, box.top, std::int64_t(box.right) - box.left, std::int64_t(box.bottom) - box.top);
    }
    if (outlineShows(filled, fill, stroked, stroke))
        strokeEllipse(box);
}

void CSvgDC::DrawText(CPoint topLeft, const std::string& text)
{
    if (text.empty())
        return;
    const std::int64_t right = std::int64_t(topLeft.x) + m_metrics.Advance(text),
                       bottom = std::int64_t(topLeft.y) + m_metrics.Height();
    // Text is opaque: a white box goes down first, and as the text's box overlaps it, runFor
    // places the text above it. Text with no advance gets no box but is still written.
    if (right > topLeft.x)
        fillRect({topLeft.x, topLeft.y, std::int32_t(clampTo(right, -kLimit, m_size.cx + kLimit)),
                  std::int32_t(clampTo(bottom, -kLimit, m_size.cy + kLimit))},
                 {Paint::Fill, kWhite, -1, 0});
    // All text shares one style. Its run collects whole elements rather than path data, which is
    // why Document writes it out unwrapped.
    Run& run = runFor(styleOf({Paint::Text, 0, 0, 0}), topLeft.x, topLeft.y, right, bottom);
    run.data += "<text x=\"";
    putNumber(run.data, topLeft.x);
    run.data += "\" y=\"";
    // SVG places text by its baseline, so the ascent is added to the top.
    putNumber(run.data, std::int64_t(topLeft.y) + m_metrics.Ascent());
    run.data += "\">";
    putEscaped(run.data, text);
    run.data += "</text>\n";
}

std::string CSvgDC::styleSheet() const
{
    // The family goes in unescaped, so it must be valid both as CSS and as XML text.
    std::string css = "text{font:" + std::to_string(m_fontPixels) + "px " + m_fontFamily + "}";
    // Strokes fill nothing: one rule for all of them.
    std::string strokes;
    for (std::size_t i = 0; i < m_styles.size(); ++i)
        if (m_styles[i].paint == Paint::Stroke && m_styles[i].dash == PS_SOLID)
            strokes += (strokes.empty() ? "" : ",") + ('.' + className(int(i)));
    // Paths are filled black by default. With solid strokes at 0 and 2 the rule reads
    // ".a,.c{fill:none}".
    if (!strokes.empty())
        css += strokes + "{fill:none}";
    for (std::size_t i = 0; i < m_styles.size(); ++i) {
        const Style& s = m_styles[i];
        // Text is covered by the rule for the text element, and a dashed line uses the class of
        // its pen's solid line.
        if (s.paint == Paint::Text || (s.paint == Paint::Stroke && s.dash != PS_SOLID))
            continue;
        css += '.' + className(int(i)) + '{';
        if (s.paint == Paint::Fill) {
            // A hatched fill points to the pattern that Document writes under the same name as the
            // class.
            css += s.width < 0 ? "fill:" + colourText(s.colour) : "fill:url(#" + className(int(i)) + ')';
        } else {
            css += "stroke:" + colourText(s.colour);
            // One pixel is SVG's default stroke width, so thin pens need no more than a colour.
            if (s.width > 1)
                css += ";stroke-width:" + std::to_string(s.width) + ";stroke-linecap:round;stroke-linejoin:round";
        }
        css += '}';
    }
    return css;
}

std::string CSvgDC::Document(const std::string& title) const
{
    const std::string w = std::to_string(m_size.cx), h = std::to_string(m_size.cy);
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\""
        + w + "\" height=\"" + h + "\" viewBox=\"0 0 " + w + ' ' + h
        + "\" shape-rendering=\"crispEdges\" xml:space=\"preserve\">\n";
    if (!title.empty()) {
        out += "<title>";
        putEscaped(out, title);
        out += "</title>\n";
    }
    out += "<style>" + styleSheet() + "</style>\n";
    // Each hatch of a colour once, over white, on the picture's 8-pixel grid.
    for (std::size_t i = 0; i < m_styles.size(); ++i) {
        const Style& s = m_styles[i];
        if (s.paint != Paint::Fill || s.width < 0)
            continue;
        out += "<pattern id=\"" + className(int(i))
            + "\" width=\"8\" height=\"8\" patternUnits=\"userSpaceOnUse\"><path fill=\"#fff\" d=\"M0 0h8v8h-8\"/>"
              "<path fill=\""
            + colourText(s.colour) + "\" d=\"";
        for (int y = 0; y < 8; ++y) {
            const std::uint8_t row = hatchRow(s.width, y);
            // Neighbouring set bits become one rectangle: a row of 0xFF at y = 3 gives "M0
            // 3h8v1h-8", and 0x10 at y = 0 gives "M4 0h1v1h-1".
            for (int x = 0; x < 8;) {
                if ((row >> x & 1) == 0) {
                    ++x;
                    continue;
                }
                int end = x;
                while (end < 8 && (row >> end & 1) != 0)
                    ++end;
                out += 'M' + std::to_string(x) + ' ' + std::to_string(y) + 'h' + std::to_string(end - x) + "v1h-"
                    + std::to_string(end - x);
                x = end;
            }
        }
        out += "\"/></pattern>\n";
    }
    // A dashed line: its path stroked white by a group, then dashed by a use of it, in
    // the group of its pen's solid line.
    int dashed = 0;
    const auto putDashed = [&](const Run& run) {
        const Style& s = m_styles[std::size_t(run.style)];
        // Class names are letters alone, so the underscore keeps these ids apart from the
        // patterns' ids.
        const std::string id = '_' + std::to_string(dashed++);
        const char* pattern = s.dash == PS_DASH ? "4 2" : s.dash == PS_DOT ? "1 2" : "4 2 1 2";
        // The path names no stroke of its own, so it takes white from the inner group and, through
        // the use, the pen's colour from the outer one. A stroke set on the path would colour both
        // alike and hide the dashes.
        out += "<g stroke=\"#fff\"><path id=\"" + id + "\" d=\"" + run.data + "\"/></g><use href=\"#" + id
            + "\" stroke-dasharray=\"" + pattern + "\"/>";
    };
    const auto solidClass = [&](const Style& s) {
        return className(m_styleIndex.at({Paint::Stroke, s.colour, s.width, PS_SOLID}));
    };
    for (std::size_t k = 0; k < m_runs.size(); ++k) {
        const Run& run = m_runs[k];
        const Style& s = m_styles[std::size_t(run.style)];
        const std::string name = className(run.style);
        const bool stroke = s.paint == Paint::Stroke;
        // A dashed run placed in a group is written along with its solid run below; writing it
        // here too would draw it twice.
        if (run.data.empty() || run.within >= 0)
            continue;
        if (s.paint == Paint::Text) {
            out += run.data;
        } else if (s.paint == Paint::Fill) {
            out += "<path class=\"" + name + "\" d=\"" + run.data + "\"/>\n";
        } else if (stroke && s.dash != PS_SOLID) {
            out += "<g class=\"" + solidClass(s) + "\" transform=\"translate(.5 .5)\">";
            putDashed(run);
            out += "</g>\n";
        } else {
            // The search can start behind k because runFor appends a dashed run after the solid
            // run it belongs to.
            const auto inGroup = std::find_if(m_runs.begin() + std::ptrdiff_t(k) + 1, m_runs.end(), [&](const Run& r) {
                return r.within == int(k) && !r.data.empty();
            });
            if (inGroup == m_runs.end()) {
                // Whole coordinates are pixel corners, where a thin line would straddle two rows.
                // Half a pixel right and down centres it on the pixels it names.
                out += "<path class=\"" + name + "\" transform=\"translate(.5 .5)\" d=\"" + run.data + "\"/>\n";
                continue;
            }
            out += "<g class=\"" + name + "\" transform=\"translate(.5 .5)\"><path d=\"" + run.data + "\"/>";
            putDashed(*inGroup);
            out += "</g>\n";
        }
    }
    out += "</svg>\n";
    return out;
}
