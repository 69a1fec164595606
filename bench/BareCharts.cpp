#include "bench/BareCharts.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <string>

namespace {

// Black text on white, placed by its top-left corner.
void text(QPainter& painter, const QFontMetrics& metrics, int x, int y, const QString& s)
{
    painter.fillRect(QRect(x, y, metrics.horizontalAdvance(s), metrics.height()), Qt::white);
    painter.drawText(x, y + metrics.ascent(), s);
}

QPen thinPen(const QColor& colour)
{
    QPen pen(colour);
    pen.setWidth(0);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

} // namespace

void BareDataView(QPainter& painter, const std::vector<std::int32_t>& values, int width, int height)
{
    painter.fillRect(0, 0, width, height, Qt::white);
    painter.setPen(thinPen(Qt::black));
    const int M = width / 2, B = height;
    const QPoint frame[] = {{M - 25, B}, {M - 25, 50}, {M + 75, 50}, {M + 75, B}};
    for (int i = 0; i < 3; ++i)
        painter.drawLine(frame[i], frame[i + 1]);
    painter.drawLine(M + 25, 50, M + 25, B);
    painter.drawLine(M - 25, 80, M + 75, 80);
    const QFontMetrics metrics = painter.fontMetrics();
    text(painter, metrics, M + 40, 60, "Y");
    text(painter, metrics, M, 60, "X");
    // The rows that the window shows.
    const std::int64_t n = std::int64_t(values.size());
    for (std::int64_t i = 0; i < n && 100 + 20 * i < height; ++i) {
        const int y = int(100 + 20 * i);
        painter.fillRect(M - 10, y, 30, 20, Qt::white);
        text(painter, metrics, M, y, QString::number(i + 1));
        text(painter, metrics, M + 40, y, QString::number(values[std::size_t(i)]));
    }
    text(painter, metrics, 10, B - 20, "Num of pairs:" + QString::number(n));
}

namespace {

struct Frame {
    int x0, y0, xEnd, yTop;
    Frame(int width, int height) : x0(50), y0(height - 50), xEnd(width - 100), yTop(50) {}
};

int scaleMaximum(const std::vector<std::int32_t>& values)
{
    int m = 0;
    for (std::int32_t v : values)
        m = v >= m ? v : m;
    if (m % 2 != 0)
        ++m;
    return m <= 0 ? 1 : m;
}

void tick(QPainter& painter, const QFontMetrics& metrics, QPoint from, QPoint to, QPoint label, int k)
{
    painter.drawLine(from, to);
    text(painter, metrics, label.x(), label.y(), QString::number(k));
}

// The axes, the "0" and the ticks of the column and lines charts, spaced by step.
void xyAxes(QPainter& painter, const Frame& f, int step, int unit)
{
    const QFontMetrics metrics = painter.fontMetrics();
    painter.setPen(thinPen(Qt::black));
    painter.drawLine(f.x0, f.y0, f.xEnd, f.y0);
    painter.drawLine(f.x0, f.y0, f.x0, f.yTop);
    text(painter, metrics, f.x0 - 30, f.y0 - 7, "0");
    if (unit > 0)
        for (int k = 1, y = f.y0 - unit; y > f.yTop; ++k, y -= unit)
            tick(painter, metrics, {f.x0 - 5, y}, {f.x0 + 5, y}, {f.x0 - 30, y - 7}, k);
    if (step > 0)
        for (int k = 1, x = f.x0 + step; x < f.xEnd; ++k, x += step)
            tick(painter, metrics, {x, f.y0 - 5}, {x, f.y0 + 5}, {x - 5, f.y0 + 7}, k);
}

// A block covering [left, right) x [top, bottom), outline and fill in one colour: the
// fill alone.
void block(QPainter& painter, const QColor& c, int left, int top, int right, int bottom)
{
    painter.fillRect(QRect(std::min(left, right), std::min(top, bottom), std::abs(right - left),
                           std::abs(bottom - top)),
                     c);
}

} // namespace

// The careful way to draw many blocks of one colour: blocks in the same place cover
// one another, so of each place only the longest block on either side of the axis is
// drawn, in any order, since all of them are the one colour.
namespace {

struct Extremes {
    std::int32_t highest = 0, lowest = 0;
    void add(std::int32_t v)
    {
        highest = std::max(highest, v);
        lowest = std::min(lowest, v);
    }
};

} // namespace

void BareBarChart(QPainter& painter, const std::vector<std::int32_t>& values, int width, int height)
{
    painter.fillRect(0, 0, width, height, Qt::white);
    const Frame f(width, height);
    const int n = int(values.size());
    const int s = (f.y0 - f.yTop) / (n > 0 ? n : 1);
    const int u = (f.xEnd - f.x0) / scaleMaximum(values);
    const QFontMetrics metrics = painter.fontMetrics();
    painter.setPen(thinPen(Qt::black));
    painter.drawLine(f.x0, f.y0, f.xEnd, f.y0);
    painter.drawLine(f.x0, f.y0, f.x0, f.yTop);
    text(painter, metrics, f.x0, f.y0 + 7, "0");
    if (s > 0)
        for (int k = 1, y = f.y0 - s; y > f.yTop; ++k, y -= s)
            tick(painter, metrics, {f.x0 - 5, y - 2}, {f.x0 + 5, y - 2}, {f.x0 - 30, y - 10}, k);
    if (u > 0)
        for (int j = 1, x = f.x0 + u; x < f.xEnd; ++j, x += u)
            tick(painter, metrics, {x, f.y0 - 5}, {x, f.y0 + 5}, {x - 5, f.y0 + 7}, j);
    const QColor c(134, 134, 240);
    for (int i = 0; i < n;) {
        const int yc = f.y0 - (i + 1) * s;
        Extremes e;
        for (; i < n && f.y0 - (i + 1) * s == yc; ++i)
            e.add(values[std::size_t(i)]);
        block(painter, c, f.x0, yc - 6, f.x0 + e.highest * u, yc + 6);
        block(painter, c, f.x0, yc - 6, f.x0 + e.lowest * u, yc + 6);
    }
}

void BareColumnChart(QPainter& painter, const std::vector<std::int32_t>& values, int width, int height)
{
    painter.fillRect(0, 0, width, height, Qt::white);
    const Frame f(width, height);
    const int n = int(values.size());
    const int step = (f.xEnd - f.x0) / (n + 1);
    const int unit = (f.y0 - f.yTop) / scaleMaximum(values);
    xyAxes(painter, f, step, unit);
    const QColor c(5, 187, 117);
    for (int i = 0; i < n;) {
        const int xc = f.x0 + (i + 1) * step;
        Extremes e;
        for (; i < n && f.x0 + (i + 1) * step == xc; ++i)
            e.add(values[std::size_t(i)]);
        block(painter, c, xc - 10, f.y0 - e.highest * unit, xc + 10, f.y0);
        block(painter, c, xc - 10, f.y0 - e.lowest * unit, xc + 10, f.y0);
    }
}

// The careful way to draw a line through far more points than pixel columns: of each
// column's run of points, the first, the highest, the lowest and the last; and each
// marker position drawn once (the markers are all one colour), none off the image.
void BareLinesMarkers(QPainter& painter, const std::vector<std::int32_t>& values, int width, int height)
{
    painter.fillRect(0, 0, width, height, Qt::white);
    const Frame f(width, height);
    const int n = int(values.size());
    const int step = (f.xEnd - f.x0) / (n > 0 ? n : 1);
    const int unit = (f.y0 - f.yTop) / scaleMaximum(values);
    xyAxes(painter, f, step, unit);
    auto yOf = [&](int i) { return f.y0 - values[std::size_t(i)] * unit; };
    std::vector<QPoint> line;
    for (int i = 0; i < n;) {
        const int x = f.x0 + (i + 1) * step;
        int top = i, bottom = i, j = i;
        for (; j < n && f.x0 + (j + 1) * step == x; ++j) {
            if (yOf(j) < yOf(top))
                top = j;
            if (yOf(j) > yOf(bottom))
                bottom = j;
        }
        for (int k : {i, std::min(top, bottom), std::max(top, bottom), j - 1})
            if (line.empty() || line.back() != QPoint(x, yOf(k)))
                line.emplace_back(x, yOf(k));
        i = j;
    }
    painter.setPen(thinPen(Qt::black));
    if (n >= 2 && line.size() >= 2)
        painter.drawPolyline(line.data(), int(line.size()));
    // Each marker: the disc, then its outline.
    const QColor c(225, 0, 87);
    const QPen outline = thinPen(c);
    std::vector<char> drawn(std::size_t(height) + 8);
    int column = std::numeric_limits<int>::min();
    for (int i = 0; i < n; ++i) {
        const int x = f.x0 + (i + 1) * step, y = yOf(i);
        if (x != column) {
            std::fill(drawn.begin(), drawn.end(), 0);
            column = x;
        }
        if (y + 4 <= 0 || y - 4 >= height || drawn[std::size_t(y + 4)])
            continue;
        drawn[std::size_t(y + 4)] = 1;
        painter.setPen(Qt::NoPen);
        painter.setBrush(c);
        painter.drawEllipse(QRect(x - 4, y - 4, 8, 8));
        painter.setPen(outline);
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(QRect(x - 4, y - 4, 7, 7));
    }
}
