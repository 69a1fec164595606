// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/drawing/PainterDC.h"

#include "framework/drawing/SegmentClip.h"

#include <QLineF>
#include <QPaintEngine>
#include <QPainter>
#include <QPolygon>
#include <QPolygonF>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <cmath>
#include <cstdlib>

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
    default: return Qt::SolidPattern;
    }
}

// Coordinates reach Qt within this distance of the surface's origin, in device pixels:
// far beyond any window or page, and well inside what Qt's rasteriser can take.
constexpr double kCoordinateLimit = double(std::int64_t(1) << 22);

int held(std::int32_t v, double low, double high)
{
    return int(std::clamp<double>(v, std::ceil(low), std::floor(high)));
}

// The area [left, right) x [top, bottom) of a rectangle given in any orientation; a
// rectangle reaching beyond the limit keeps the part within it.
QRect area(CRect r, const QRectF& limit)
{
    r.NormalizeRect();
    const int left = held(r.left, limit.left(), limit.right()), top = held(r.top, limit.top(), limit.bottom());
    return QRect(left, top, held(r.right, limit.left(), limit.right()) - left,
                 held(r.bottom, limit.top(), limit.bottom()) - top);
}

bool withinLimit(CPoint p, const QRectF& limit)
{
    return p.x >= limit.left() && p.x <= limit.right() && p.y >= limit.top() && p.y <= limit.bottom();
}

// The part of the segment from a to b inside the limit, with its direction kept
// (Liang-Barsky); false when none of it is inside.
bool clipToLimit(CPoint a, CPoint b, const QRectF& limit, QLineF& out)
{
    const double x0 = a.x, y0 = a.y, dx = double(b.x) - a.x, dy = double(b.y) - a.y;
    double t0 = 0.0, t1 = 1.0;
    if (!ClipSegmentToBox(x0, y0, dx, dy, limit.left(), limit.top(), limit.right(), limit.bottom(), t0, t1))
        return false;
    out = QLineF(x0 + t0 * dx, y0 + t0 * dy, x0 + t1 * dx, y0 + t1 * dy);
    return true;
}

// The screen draws a one-pixel line on the pixels from its first point up to, not
// including, its last. On a scaled page a stroke one pixel wide covers the same
// pixels when it runs through their centres from half a pixel before each end.
QLineF onPixels(const QLineF& line)
{
    const double length = line.length();
    const QPointF back = length > 0 ? (line.p2() - line.p1()) * (0.5 / length) : QPointF();
    const QPointF centre(0.5, 0.5);
    return {line.p1() + centre - back, line.p2() + centre - back};
}

// An outline of one pixel lies on the inner border pixels of its box.
QRectF outlineOnPixels(const QRect& box) { return QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5); }

const QBrush& whiteBrush()
{
    static const QBrush white(Qt::white);
    return white;
}

} // namespace

CPainterDC::CPainterDC(QPainter* painter, bool printing, bool batch)
    : m_painter(painter), m_bPrinting(printing), m_metrics(painter->fontMetrics()), m_batch(painter)
{
    const QPaintEngine* engine = painter->paintEngine();
    m_bBatch = batch && engine != nullptr && engine->type() == QPaintEngine::Pdf;
    m_painter->save();
    m_painter->setRenderHint(QPainter::Antialiasing, false);
    m_painter->setBackgroundMode(Qt::OpaqueMode);
    m_painter->setBackground(Qt::white);
    m_painter->setBrush(Qt::NoBrush);
}

CPainterDC::~CPainterDC()
{
    flush();
    m_painter->restore();
}

void CPainterDC::flush()
{
    if (m_batch.IsEmpty())
        return;
    // Texts are drawn over their boxes, not on the painter's own background.
    useOpaqueBackground(false);
    m_batch.Write();
    m_painterPen = PainterPen::Text;
    m_painterBrush = &whiteBrush();
}

void CPainterDC::inked(const QRect& bounds)
{
    if (!m_bBatch)
        return;
    flush();
    // The pen's width and a pixel more for the smoothing of its edges.
    const int reach = std::max(1, GetCurrentPen().Width()) + 1;
    m_batch.Inked(bounds.normalized().adjusted(-reach, -reach, reach, reach));
}

QRect CPainterDC::around(const CPoint* points, int count)
{
    const QRectF& limit = limitBox();
    int left = 0, top = 0, right = 0, bottom = 0;
    for (int i = 0; i < count; ++i) {
        const int x = held(points[i].x, limit.left(), limit.right()), y = held(points[i].y, limit.top(), limit.bottom());
        left = i == 0 ? x : std::min(left, x);
        right = i == 0 ? x : std::max(right, x);
        top = i == 0 ? y : std::min(top, y);
        bottom = i == 0 ? y : std::max(bottom, y);
    }
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

bool CPainterDC::whiteFillOnly() const
{
    const CPen& pen = GetCurrentPen();
    const CBrush& brush = GetCurrentBrush();
    return brush.GetKind() == CBrush::Kind::Solid && brush.Color() == RGB(255, 255, 255)
        && (pen.Style() == PS_NULL || (pen.Style() == PS_SOLID && pen.Width() <= 1 && pen.Color() == brush.Color()));
}

const QRectF& CPainterDC::limitBox()
{
    const QTransform& toDevice = m_painter->deviceTransform();
    if (m_limitKnown && toDevice == m_limitTransform)
        return m_limit;
    bool invertible = false;
    const QTransform toDrawing = toDevice.inverted(&invertible);
    m_limit = invertible ? toDrawing.mapRect(QRectF(-kCoordinateLimit, -kCoordinateLimit, 2 * kCoordinateLimit,
                                                    2 * kCoordinateLimit))
                         : QRectF();
    m_limitTransform = toDevice;
    m_limitKnown = true;
    return m_limit;
}

CRect CPainterDC::GetClipBox() const
{
    if (ClipBoxSet())
        return *ClipBoxSet();
    const QPaintDevice* device = m_painter->device();
    if (device == nullptr)
        return {};
    // The device's own area, cut to the painter's clipping, in drawing coordinates.
    QRectF area(0, 0, device->width(), device->height());
    bool invertible = false;
    const QTransform toDrawing = m_painter->combinedTransform().inverted(&invertible);
    if (!invertible)
        return {};
    area = toDrawing.mapRect(area);
    if (m_painter->hasClipping())
        area &= m_painter->clipBoundingRect();
    if (area.isEmpty())
        return {};
    const QRect r = area.toAlignedRect();
    return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

ColumnDashing CPainterDC::GetColumnDashing(int x, int top, int bottom) const
{
    ColumnDashing dashing;
    const QPaintEngine* engine = m_painter->paintEngine();
    if (m_bPrinting || engine == nullptr || engine->type() != QPaintEngine::Raster || engine->paintDevice() == nullptr
        || m_painter->testRenderHint(QPainter::Antialiasing))
        return dashing;
    // Drawn at the device's own scale, offset by whole pixels (a window's offset in its
    // backing store, a scrolled view), the device's pixels are the drawing's.
    const QTransform& toDevice = m_painter->deviceTransform();
    if (toDevice.type() > QTransform::TxTranslate || toDevice.dx() != std::floor(toDevice.dx())
        || toDevice.dy() != std::floor(toDevice.dy()) || std::abs(toDevice.dx()) > kCoordinateLimit
        || std::abs(toDevice.dy()) > kCoordinateLimit)
        return dashing;
    const auto dx = std::int64_t(toDevice.dx()), dy = std::int64_t(toDevice.dy());
    // The line reaches Qt as it is only within the coordinate limit.
    auto within = [](std::int64_t v) { return v >= -std::int64_t(kCoordinateLimit) && v <= std::int64_t(kCoordinateLimit); };
    if (!within(x + dx) || !within(top + dy) || !within(bottom + dy))
        return dashing;
    // The raster stroker cuts lines to the device's rows widened by one above and two
    // below, in device coordinates.
    const QPaintDevice* device = engine->paintDevice();
    dashing.kind = ColumnDashing::Kind::Pixels;
    dashing.clipTop = std::int32_t(-1 - dy);
    dashing.clipBottom = std::int32_t(device->height() + 1 - dy);
    if (x + dx < 0 || x + dx >= device->width())
        return dashing;  // no row shows
    std::int64_t shownTop = -dy, shownBottom = device->height() - dy;
    if (const CRect clip = GetClipBox(); !clip.IsRectEmpty()) {
        shownTop = std::max<std::int64_t>(shownTop, clip.top);
        shownBottom = std::min<std::int64_t>(shownBottom, clip.bottom);
        if (x < clip.left || x >= clip.right)
            shownBottom = shownTop;
    }
    if (shownTop < shownBottom) {
        dashing.shownTop = std::int32_t(shownTop);
        dashing.shownBottom = std::int32_t(shownBottom);
    }
    return dashing;
}

BOOL CPainterDC::DashesInViewer() const
{
    const QPaintEngine* engine = m_painter->paintEngine();
    return !m_bPrinting && engine != nullptr
            && (engine->type() == QPaintEngine::Pdf || engine->type() == QPaintEngine::SVG)
        ? TRUE
        : FALSE;
}

const QPen& CPainterDC::selectedPen()
{
    const CPen& pen = GetCurrentPen();
    if (pen.Style() == m_penStyle && pen.Width() == m_penWidth && pen.Color() == m_penColor)
        return m_pen;
    m_penStyle = pen.Style();
    m_penWidth = pen.Width();
    m_penColor = pen.Color();
    if (pen.Style() == PS_NULL) {
        m_pen = QPen(Qt::NoPen);
    } else {
        m_pen = QPen(toQColor(pen.Color()));
        const int width = pen.Width() < 1 ? 1 : pen.Width();
        // On the screen a one-pixel pen is the device's thinnest line; a page is the
        // screen's picture scaled, so there the line is one screen pixel wide.
        if (m_bPrinting)
            m_pen.setWidthF(width);
        else
            m_pen.setWidth(width == 1 ? 0 : width);
        // A wide line ends and turns round, as the platform's wide pens do, so that a
        // sharp peak shows no mitred spike beyond its point.
        m_pen.setCapStyle(width == 1 ? Qt::FlatCap : Qt::RoundCap);
        m_pen.setJoinStyle(width == 1 ? Qt::MiterJoin : Qt::RoundJoin);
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
        m_pen.setStyle(style);
    }
    if (m_painterPen == PainterPen::Selected)
        m_painterPen = PainterPen::Unknown;
    return m_pen;
}

const QBrush& CPainterDC::selectedBrush()
{
    const CBrush& brush = GetCurrentBrush();
    const int kind = int(brush.GetKind());
    if (kind == m_brushKind && brush.Hatch() == m_brushHatch && brush.Color() == m_brushColor)
        return m_brush;
    m_brushKind = kind;
    m_brushHatch = brush.Hatch();
    m_brushColor = brush.Color();
    if (m_painterBrush == &m_brush)
        m_painterBrush = nullptr, m_painter->setBrush(Qt::NoBrush);
    m_brush = QBrush(toQColor(brush.Color()),
                     brush.GetKind() == CBrush::Kind::Hatched ? hatchStyle(brush.Hatch()) : Qt::SolidPattern);
    return m_brush;
}

void CPainterDC::useSelectedPen()
{
    const QPen& pen = selectedPen();
    if (m_painterPen != PainterPen::Selected) {
        m_painter->setPen(pen);
        m_painterPen = PainterPen::Selected;
    }
}

void CPainterDC::usePen(PainterPen which)
{
    if (m_painterPen == which)
        return;
    if (which == PainterPen::None)
        m_painter->setPen(Qt::NoPen);
    else
        m_painter->setPen(Qt::black);
    m_painterPen = which;
}

void CPainterDC::useBrush(const QBrush* brush)
{
    if (m_painterBrush == brush)
        return;
    m_painter->setBrush(brush != nullptr ? *brush : QBrush(Qt::NoBrush));
    m_painterBrush = brush;
}

void CPainterDC::useOpaqueBackground(bool opaque)
{
    if (m_bOpaque == opaque)
        return;
    m_painter->setBackgroundMode(opaque ? Qt::OpaqueMode : Qt::TransparentMode);
    m_bOpaque = opaque;
}

bool CPainterDC::pageHairline() const
{
    const CPen& pen = GetCurrentPen();
    return m_bPrinting && pen.Style() != PS_NULL && pen.Width() <= 1;
}

void CPainterDC::DrawLine(CPoint from, CPoint to)
{
    if (m_bBatch) {
        const CPoint ends[] = {from, to};
        inked(around(ends, 2));
    }
    useOpaqueBackground(true);
    useSelectedPen();
    const bool hairline = pageHairline();
    QLineF part;
    const QRectF& limit = limitBox();
    if (withinLimit(from, limit) && withinLimit(to, limit)) {
        if (!hairline) {
            m_painter->drawLine(from.x, from.y, to.x, to.y);
            return;
        }
        part = QLineF(from.x, from.y, to.x, to.y);
    } else if (!clipToLimit(from, to, limit, part)) {
        return;
    }
    m_painter->drawLine(hairline ? onPixels(part) : part);
}

void CPainterDC::DrawPolyline(const CPoint* points, int count)
{
    if (m_bBatch)
        inked(around(points, count));
    useOpaqueBackground(true);
    useSelectedPen();
    useBrush(nullptr);
    const QRectF& limit = limitBox();
    if (!std::all_of(points, points + count, [&](CPoint p) { return withinLimit(p, limit); })) {
        // Far-off points: each segment is drawn as far as the limit.
        for (int i = 1; i < count; ++i)
            if (QLineF part; clipToLimit(points[i - 1], points[i], limit, part))
                m_painter->drawLine(part);
        return;
    }
    if (pageHairline()) {
        QPolygonF centres(count);
        for (int i = 0; i < count; ++i)
            centres[i] = QPointF(points[i].x + 0.5, points[i].y + 0.5);
        m_painter->drawPolyline(centres);
        return;
    }
    m_points.resize(std::size_t(count));
    for (int i = 0; i < count; ++i)
        m_points[std::size_t(i)] = QPoint(points[i].x, points[i].y);
    m_painter->drawPolyline(m_points.data(), count);
}

// Fills box with the selected brush; hatches go over opaque white.
void CPainterDC::fill(const QRect& box, bool ellipse)
{
    const CBrush& brush = GetCurrentBrush();
    if (brush.GetKind() == CBrush::Kind::Null || box.isEmpty())
        return;
    const QBrush& qbrush = selectedBrush();
    const bool hatched = brush.GetKind() == CBrush::Kind::Hatched;
    if (!ellipse) {
        if (hatched)
            m_painter->fillRect(box, whiteBrush());
        m_painter->fillRect(box, qbrush);
        return;
    }
    // A solid disc needs no background, and without one the painter takes its fast
    // aliased ellipse instead of a path (whose edge pixels differ a little).
    useOpaqueBackground(hatched);
    usePen(PainterPen::None);
    if (hatched) {
        useBrush(&whiteBrush());
        m_painter->drawEllipse(box);
    }
    useBrush(&qbrush);
    m_painter->drawEllipse(box);
}

void CPainterDC::DrawRectangle(const CRect& r)
{
    const QRect box = area(r, limitBox());
    if (box.isEmpty())
        return;
    if (m_bBatch && whiteFillOnly()) {
        m_batch.AddBox(box);
        return;
    }
    inked(box);
    const CPen& pen = GetCurrentPen();
    const CBrush& brush = GetCurrentBrush();
    // A one-pixel solid outline on a solid fill of its own colour is that fill alone.
    if (pen.Style() == PS_SOLID && pen.Width() <= 1 && brush.GetKind() == CBrush::Kind::Solid
        && pen.Color() == brush.Color()) {
        m_painter->fillRect(box, selectedBrush());
        return;
    }
    fill(box, false);
    if (pen.Style() == PS_NULL)
        return;
    useOpaqueBackground(true);
    useSelectedPen();
    useBrush(nullptr);
    // The outline lies on the rectangle's inner border pixels.
    if (pageHairline())
        m_painter->drawRect(outlineOnPixels(box));
    else
        m_painter->drawRect(box.adjusted(0, 0, -1, -1));
}

void CPainterDC::DrawEllipse(const CRect& r)
{
    const QRect box = area(r, limitBox());
    if (box.isEmpty())
        return;
    inked(box);
    fill(box, true);
    const CPen& pen = GetCurrentPen();
    if (pen.Style() == PS_NULL)
        return;
    // Like the disc, a one-pixel solid outline needs no background.
    useOpaqueBackground(!(pen.Style() == PS_SOLID && pen.Width() <= 1));
    useSelectedPen();
    useBrush(nullptr);
    if (pageHairline())
        m_painter->drawEllipse(outlineOnPixels(box));
    else
        m_painter->drawEllipse(box.adjusted(0, 0, -1, -1));
}

void CPainterDC::DrawText(CPoint topLeft, const std::string& text)
{
    const QString s = QString::fromStdString(text);
    // The box is filled white here, so the painter's own opaque background, which a
    // PDF writes as a second box, is not needed.
    const QRect box(topLeft.x, topLeft.y, m_metrics.horizontalAdvance(s), m_metrics.height());
    if (m_bBatch) {
        m_batch.AddBox(box);
        m_batch.AddText(QPointF(topLeft.x, topLeft.y + m_metrics.ascent()), s, box);
        return;
    }
    useOpaqueBackground(false);
    usePen(PainterPen::Text);
    m_painter->fillRect(box, whiteBrush());
    m_painter->drawText(topLeft.x, topLeft.y + m_metrics.ascent(), s);
}

void CPainterDC::DrawFocusOutline(const CRect& r)
{
    inked(area(r, limitBox()));
    // Every other pixel of the border, on the parity of x + y as the platform's pattern
    // has it, limited to the part being painted.
    CRect bound = GetClipBox();
    if (bound.IsRectEmpty())
        bound = r;
    const std::int64_t left = r.left, top = r.top, right = std::int64_t(r.right) - 1,
                       bottom = std::int64_t(r.bottom) - 1;
    if (right < left || bottom < top)
        return;
    QPolygon dots;
    auto run = [&](std::int64_t x0, std::int64_t x1, std::int64_t y0, std::int64_t y1) {
        x0 = std::max<std::int64_t>(x0, bound.left);
        x1 = std::min<std::int64_t>(x1, std::int64_t(bound.right) - 1);
        y0 = std::max<std::int64_t>(y0, bound.top);
        y1 = std::min<std::int64_t>(y1, std::int64_t(bound.bottom) - 1);
        for (std::int64_t y = y0; y <= y1; ++y)
            for (std::int64_t x = x0; x <= x1; ++x)
                if (((x + y) & 1) == 0)
                    dots << QPoint(int(x), int(y));
    };
    run(left, right, top, top);
    if (bottom > top)
        run(left, right, bottom, bottom);
    run(left, left, top + 1, bottom - 1);
    if (right > left)
        run(right, right, top + 1, bottom - 1);
    if (dots.isEmpty())
        return;
    // XOR with white inverts each dot; the painter's state comes back as it was.
    m_painter->save();
    m_painter->setRenderHint(QPainter::Antialiasing, false);
    m_painter->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    m_painter->setPen(QPen(Qt::white, 0));
    m_painter->drawPoints(dots);
    m_painter->restore();
}
