// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/BareCharts.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <string>

void BareText(QPainter& painter, const QFontMetrics& metrics, int x, int y, const QString& s)
{
    painter.fillRect(QRect(x, y, metrics.horizontalAdvance(s), metrics.height()), Qt::white);
    painter.drawText(x, y + metrics.ascent(), s);
}

QPen BareThinPen(const QColor& colour)
{
    QPen pen(colour);
    pen.setWidth(0);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

void BareDataView(QPainter& painter, const std::vector<std::int32_t>& values, int width, int height)
{
    painter.fillRect(0, 0, width, height, Qt::white);
    painter.setPen(BareThinPen(Qt::black));
    const int M = width / 2, B = height;
    const QPoint frame[] = {{M - 25, B}, {M - 25, 50}, {M + 75, 50}, {M + 75, B}};
    for (int i = 0; i < 3; ++i)
        painter.drawLine(frame[i], frame[i + 1]);
    painter.drawLine(M + 25, 50, M + 25, B);
    painter.drawLine(M - 25, 80, M + 75, 80);
    const QFontMetrics metrics = painter.fontMetrics();
    BareText(painter, metrics, M + 40, 60, "Y");
    BareText(painter, metrics, M, 60, "X");
    // The rows that the window shows.
    const std::int64_t n = std::int64_t(values.size());
    for (std::int64_t i = 0; i < n && 100 + 20 * i < height; ++i) {
        const int y = int(100 + 20 * i);
        painter.fillRect(M - 10, y, 30, 20, Qt::white);
        BareText(painter, metrics, M, y, QString::number(i + 1));
        BareText(painter, metrics, M + 40, y, QString::number(values[std::size_t(i)]));
    }
    BareText(painter, metrics, 10, B - 20, "Num of pairs:" + QString::number(n));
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
    BareText(painter, metrics, label.x(), label.y(), QString::number(k));
}

// The axes, the "0" and the ticks of the column and lines charts, spaced by step.
void xyAxes(QPainter& painter, const Frame& f, int step, int unit)
{
    const QFontMetrics metrics = painter.fontMetrics();
    painter.setPen(BareThinPen(Qt::black));
    painter.drawLine(f.x0, f.y0, f.xEnd, f.y0);
    painter.drawLine(f.x0, f.y0, f.x0, f.yTop);
    BareText(painter, metrics, f.x0 - 30, f.y0 - 7, "0");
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

// The extremes of values[first, last), with 0 among them.
Extremes extremesOf(const std::vector<std::int32_t>& values, int first, int last)
{
    Extremes e;
    for (int i = first; i < last; ++i)
        e.add(values[std::size_t(i)]);
    return e;
}

} // namespace

void BareBarChart(QPainter& painter, const std::vector<std::int32_t>& values, int width, int height)
{
    painter.fillRect(0, 0, width, height, Qt::white);
    const Frame f(width, height);
    const int n = int(values.size());
    const int s = (f.y0 - f.yTop) / (n > 0 ? n : 1);
    const int u = (f.xEnd - f.x0) / scaleMaximum(values);
    const QFontMetrics metrics = painter.fontMetrics();
    painter.setPen(BareThinPen(Qt::black));
    painter.drawLine(f.x0, f.y0, f.xEnd, f.y0);
    painter.drawLine(f.x0, f.y0, f.x0, f.yTop);
    BareText(painter, metrics, f.x0, f.y0 + 7, "0");
    if (s > 0)
        for (int k = 1, y = f.y0 - s; y > f.yTop; ++k, y -= s)
            tick(painter, metrics, {f.x0 - 5, y - 2}, {f.x0 + 5, y - 2}, {f.x0 - 30, y - 10}, k);
    if (u > 0)
        for (int j = 1, x = f.x0 + u; x < f.xEnd; ++j, x += u)
            tick(painter, metrics, {x, f.y0 - 5}, {x, f.y0 + 5}, {x - 5, f.y0 + 7}, j);
    const QColor c(134, 134, 240);
    // With no spacing every bar lies on the axis's one row.
    for (int i = 0; i < n;) {
        const int yc = f.y0 - (i + 1) * s;
        const int end = s == 0 ? n : i + 1;
        const Extremes e = extremesOf(values, i, end);
        i = end;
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
    // With no spacing every column stands in the axis's one place.
    for (int i = 0; i < n;) {
        const int xc = f.x0 + (i + 1) * step;
        const int end = step == 0 ? n : i + 1;
        const Extremes e = extremesOf(values, i, end);
        i = end;
        block(painter, c, xc - 10, f.y0 - e.highest * unit, xc + 10, f.y0);
        block(painter, c, xc - 10, f.y0 - e.lowest * unit, xc + 10, f.y0);
    }
}

// The careful way to draw a line through far more points than pixel columns: when all
// of them fall in one column, the first, the highest, the lowest, the last but one and
// the last; and each marker position drawn once (the markers are all one colour), none
// off the image.
void BareLinesMarkers(QPainter& painter, const std::vector<std::int32_t>& values, int width, int height)
{
    BareLinesMarkersWithPen(painter, values, width, height, Qt::SolidLine, 1);
}

void BareLinesMarkersWithPen(QPainter& painter, const std::vector<std::int32_t>& values, int width, int height,
                             Qt::PenStyle style, int penWidth)
{
    painter.fillRect(0, 0, width, height, Qt::white);
    const Frame f(width, height);
    const int n = int(values.size());
    // One pass finds the extremes of all values but the last, which the line needs, and
    // with the last one those of all, for the scale and the markers.
    std::int32_t highest = n > 0 ? values[0] : 0, lowest = highest;
    for (int i = 1; i < n - 1; ++i) {
        const std::int32_t v = values[std::size_t(i)];
        highest = v > highest ? v : highest;
        lowest = v < lowest ? v : lowest;
    }
    const std::int32_t highestBeforeLast = highest, lowestBeforeLast = lowest;
    if (n > 1) {
        highest = std::max(highest, values.back());
        lowest = std::min(lowest, values.back());
    }
    int scaleMaximum = std::max(highest, 0);
    if (scaleMaximum % 2 != 0)
        ++scaleMaximum;
    const int step = (f.xEnd - f.x0) / (n > 0 ? n : 1);
    const int unit = (f.y0 - f.yTop) / (scaleMaximum <= 0 ? 1 : scaleMaximum);
    xyAxes(painter, f, step, unit);
    auto yOf = [&](int i) { return f.y0 - values[std::size_t(i)] * unit; };
    const QColor c(225, 0, 87);
    const QPen outline = BareThinPen(c);
    auto marker = [&](int x, int y) {
        // Solid discs without the background, which would take them along a path.
        painter.setBackgroundMode(Qt::TransparentMode);
        painter.setPen(Qt::NoPen);
        painter.setBrush(c);
        painter.drawEllipse(QRect(x - 4, y - 4, 8, 8));
        painter.setPen(outline);
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(QRect(x - 4, y - 4, 7, 7));
    };
    // Wide lines turn and end round; dashes exist one pixel wide, their gaps white.
    QPen linePen = BareThinPen(Qt::black);
    if (penWidth > 1)
        linePen = QPen(Qt::black, penWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    else
        linePen.setStyle(style);
    const bool dashed = penWidth == 1 && style != Qt::SolidLine;
    painter.setPen(linePen);
    painter.setBackgroundMode(Qt::OpaqueMode);
    painter.setBackground(Qt::white);
    if (step > 0) {
        // One point and one marker a column.
        std::vector<QPoint> line;
        for (int i = 0; i < n; ++i)
            line.emplace_back(f.x0 + (i + 1) * step, yOf(i));
        if (n >= 2)
            painter.drawPolyline(line.data(), n);
        for (const QPoint& p : line)
            marker(p.x(), p.y());
        return;
    }
    // Every point in the axis's one column: the line goes from the first point to the
    // highest and the lowest and back to the last; a marker for each value present.
    if (n >= 2 && dashed) {
        // The dashes run on along the whole walk up and down the column: every point
        // but repeats.
        std::vector<QPoint> line;
        for (int i = 0; i < n; ++i)
            if (line.empty() || line.back().y() != yOf(i))
                line.emplace_back(f.x0, yOf(i));
        painter.drawPolyline(line.data(), int(line.size()));
    } else if (n >= 2) {
        // The higher the value, the higher the point.
        const auto last = values.begin() + (n - 1);
        const int top = int(std::find(values.begin(), last, highestBeforeLast) - values.begin());
        const int bottom = int(std::find(values.begin(), last, lowestBeforeLast) - values.begin());
        const QPoint line[] = {{f.x0, yOf(0)}, {f.x0, yOf(std::min(top, bottom))}, {f.x0, yOf(std::max(top, bottom))},
                               {f.x0, yOf(n - 2)}, {f.x0, yOf(n - 1)}};
        painter.drawPolyline(line, 5);
    }
    // Each value present once; the search ends when every value of the range is found.
    std::vector<char> present(std::size_t(highest - lowest + 1));
    std::size_t missing = present.size();
    for (int i = 0; i < n && missing > 0; ++i) {
        char& seen = present[std::size_t(values[std::size_t(i)] - lowest)];
        missing -= seen == 0 ? 1 : 0;
        seen = 1;
    }
    for (int k = 0; k < int(present.size()); ++k) {
        const int y = f.y0 - (lowest + k) * unit;
        if (present[std::size_t(k)] && y + 4 > 0 && y - 4 < height)
            marker(f.x0, y);
    }
}
