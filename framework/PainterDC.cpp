/*
 * Turns the drawing calls of a device context into QPainter calls. Outlines use the current pen,
 * which applyPen converts only after the drawing objects have changed; fills use the current brush
 * and read it afresh for each shape. Coordinates are kept within a fixed limit before they reach
 * Qt: rectangles are clamped, lines are clipped so that their slope survives. Temporary painter
 * settings sit between save and restore, so the converted pen stays in force from one call to the
 * next.
 */
#include "framework/PainterDC.h"

#include <QPainter>
#include <QLineF>
#include <QPainterPath>
#include <QPen>
#include <QString>

#include <algorithm>
#include <cstdlib>
#include <cstdint>
#include <vector>

namespace {

QColor toQColor(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

Qt::BrushStyle hatchStyle(int hatch)
{
    switch (hatch) {
    case HS_HORIZONTAL: return Qt::HorPattern;
    case HS_VERTICAL: return Qt::VerPattern;
    case HS_FDIAGONAL: return Qt::FDiagPattern;
    case HS_BDIAGONAL: return Qt::BDiagPattern;
    case HS_CROSS: return Qt::CrossPattern;
    case HS_DIAGCROSS: return Qt::DiagCrossPattern;
    // Any other hatch value fills solid.
    default: return Qt::SolidPattern;
    }
}

// Coordinates are held within this distance of the origin before they reach Qt: far
// beyond any window or page, and well inside what Qt's rasteriser can take.
constexpr std::int64_t kCoordinateLimit = std::int64_t(1) << 22;

// For example, 5000000 becomes 4194304, and values within the limit pass unchanged.
int held(std::int32_t v) { return int(std::clamp<std::int64_t>(v, -kCoordinateLimit, kCoordinateLimit)); }

// The area [left, right) x [top, bottom) of a rectangle given in any orientation; a
// rectangle reaching beyond the limit keeps the part within it.
QRect area(CRect r)
{
    // Normalising first lets corners come in any order: (10, 20) to (4, 5) gives left 4, top 5,
    // width 6 and height 15. A rectangle wholly beyond one side has both edges clamped to the same
    // value, so it comes out empty.
    r.NormalizeRect();
    const int left = held(r.left), top = held(r.top);
    return QRect(left, top, held(r.right) - left, held(r.bottom) - top);
}

bool withinLimit(CPoint p)
{
    // Widened to 64 bits before abs, because the smallest 32-bit value has no positive counterpart
    // in 32 bits.
    return std::abs(std::int64_t(p.x)) <= kCoordinateLimit && std::abs(std::int64_t(p.y)) <= kCoordinateLimit;
}

// The part of the segment from a to b inside the square of the coordinate limit, with
// its direction kept (Liang-Barsky); false when none of it is inside.
bool clipToLimit(CPoint a, CPoint b, QLineF& out)
{
    const double limit = double(kCoordinateLimit);
    const double x0 = a.x, y0 = a.y, dx = double(b.x) - a.x, dy = double(b.y) - a.y;
    // t0 and t1 bound the visible part as fractions of the way from a to b. From (0, 0) to
    // (8388608, 0) the right side gives 4194304 / 8388608 = 0.5, so t1 drops to 0.5 and the result
    // ends at (4194304, 0).
    double t0 = 0.0, t1 = 1.0;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x0 + limit, limit - x0, y0 + limit, limit - y0};
    for (int i = 0; i < 4; ++i) {
        // The segment runs parallel to this side: it is either wholly outside it or not cut by it,
        // and dividing by zero is avoided.
        if (p[i] == 0.0) {
            if (q[i] < 0.0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        // A negative p means the segment enters across this side and moves the start; a positive
        // one means it leaves and moves the end.
        if (p[i] < 0.0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    out = QLineF(x0 + t0 * dx, y0 + t0 * dy, x0 + t1 * dx, y0 + t1 * dy);
    return true;
}

} // namespace

CPainterDC::CPainterDC(QPainter* painter, bool printing) : m_painter(painter), m_bPrinting(printing)
{
    m_painter->save();
    m_painter->setRenderHint(QPainter::Antialiasing, false);
    // In opaque mode Qt fills the gaps of dashed and dotted lines with the background colour, here
    // white.
    m_painter->setBackgroundMode(Qt::OpaqueMode);
    m_painter->setBackground(Qt::white);
}

CPainterDC::~CPainterDC() { m_painter->restore(); }

CRect CPainterDC::GetClipBox() const
{
    if (!m_painter->hasClipping())
        return {};
    const QRect r = m_painter->clipBoundingRect().toAlignedRect();
    // Built from left plus width because QRect::right() is one less: left 10 and width 5 give 15
    // here, not 14.
    return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

void CPainterDC::applyPen()
{
    if (!m_bPenDirty)
        return;
    m_bPenDirty = false;
    const CPen& pen = GetCurrentPen();
    if (pen.Style() == PS_NULL) {
        m_painter->setPen(Qt::NoPen);
        return;
    }
    QPen qpen(toQColor(pen.Color()));
    const int width = pen.Width() < 1 ? 1 : pen.Width();
    // Width 0 is Qt's cosmetic pen, one device pixel wide under any painter scale; a width of 1
    // would grow with the scale.
    qpen.setWidth(width == 1 ? 0 : width);
    qpen.setCapStyle(Qt::FlatCap);
    qpen.setJoinStyle(Qt::MiterJoin);
    // Dashed, dotted and dash-dot pens exist only one pixel wide; wider pens draw solid.
    Qt::PenStyle style = Qt::SolidLine;
    if (width == 1) {
        switch (pen.Style()) {
        case PS_DASH: style = Qt::DashLine; break;
        case PS_DOT: style = Qt::DotLine; break;
        case PS_DASHDOT: style = Qt::DashDotLine; break;
        default: break;
        }
    }
    qpen.setStyle(style);
    m_painter->setPen(qpen);
}

void CPainterDC::DrawLine(CPoint from, CPoint to)
{
    applyPen();
    if (withinLimit(from) && withinLimit(to)) {
        m_painter->drawLine(from.x, from.y, to.x, to.y);
        return;
    }
    if (QLineF part; clipToLimit(from, to, part))
        m_painter->drawLine(part);
}

void CPainterDC::DrawPolyline(const CPoint* points, int count)
{
    applyPen();
    // One call for the whole polyline keeps the joins and lets a dash pattern run on across
    // corners; separate segments lose both, so they serve only when a point is out of range.
    if (!std::all_of(points, points + count, withinLimit)) {
        // Far-off points: each segment is drawn as far as the limit.
        for (int i = 1; i < count; ++i)
            if (QLineF part; clipToLimit(points[i - 1], points[i], part))
                m_painter->drawLine(part);
        return;
    }
    std::vector<QPoint> qpoints;
    qpoints.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i)
        qpoints.emplace_back(points[i].x, points[i].y);
    m_painter->drawPolyline(qpoints.data(), count);
}

void CPainterDC::fillWithBrush(const CRect& r, bool ellipse)
{
    const CBrush& brush = GetCurrentBrush();
    if (brush.GetKind() == CBrush::Kind::Null)
        return;
    const QRect box = area(r);
    if (box.isEmpty())
        return;
    m_painter->save();
    m_painter->setPen(Qt::NoPen);
    auto fill = [&](const QBrush& b) {
        if (ellipse) {
            m_painter->setBrush(b);
            m_painter->drawEllipse(box);
        } else {
            m_painter->fillRect(box, b);
        }
    };
    // A hatch brush paints only its lines, so white goes underneath first.
    if (brush.GetKind() == CBrush::Kind::Hatched)
        fill(QBrush(Qt::white));
    fill(QBrush(toQColor(brush.Color()),
                brush.GetKind() == CBrush::Kind::Hatched ? hatchStyle(brush.Hatch()) : Qt::SolidPattern));
    m_painter->restore();
}

// Fills first so that the outline ends up on top. Qt's one-pixel outline reaches one pixel past
// the width it is given, so a box 10 wide is passed as 9 and its outline covers exactly 10 pixels.
void CPainterDC::drawShape(const CRect& r, bool ellipse)
{
    fillWithBrush(r, ellipse);
    const QRect box = area(r);
    if (GetCurrentPen().Style() == PS_NULL || box.width() < 1 || box.height() < 1)
        return;
    // Must come before save: restore would otherwise bring back the old pen while m_bPenDirty
    // already says the new one is set.
    applyPen();
    m_painter->save();
    m_painter->setBrush(Qt::NoBrush);
    // The outline lies on the shape's inner border pixels.
    if (ellipse)
        m_painter->drawEllipse(box.adjusted(0, 0, -1, -1));
    else
        m_painter->drawRect(box.adjusted(0, 0, -1, -1));
    m_painter->restore();
}

void CPainterDC::DrawRectangle(const CRect& r) { drawShape(r, false); }

void CPainterDC::DrawEllipse(const CRect& r) { drawShape(r, true); }

void CPainterDC::DrawText(CPoint topLeft, const std::string& text)
{
    const QString s = QString::fromStdString(text);
    m_painter->save();
    m_painter->setPen(Qt::black);
    const QFontMetrics metrics = m_painter->fontMetrics();
    const QRect box(topLeft.x, topLeft.y, metrics.horizontalAdvance(s), metrics.height());
    m_painter->fillRect(box, Qt::white);
    // Qt places text by its baseline, so the ascent is added: top 20 with ascent 12 draws at 32.
    m_painter->drawText(topLeft.x, topLeft.y + metrics.ascent(), s);
    m_painter->restore();
}
