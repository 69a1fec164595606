// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/BareFitted.h"

#include "bench/BareCharts.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <limits>

namespace {

// Draws three charts of a series cut down to the pixels of the window. columnsOf condenses the
// values into one Column per pixel of the entry axis, and scaleMaximum turns the highest value
// into a whole number of pixels per value. The axes and ticks are then drawn, and the data last,
// over them. Lines and columns share these steps through xyPicture; bars repeat them with the two
// axes exchanged. After the one pass over the values, the data drawing depends on the pixel count
// and not on the series length.
QString grouped(long long n)
{
    QString s = QString::number(n);
    // Works from the right, so an inserted comma never shifts the places still to come: 1234567
    // becomes 1234,567 and then 1,234,567.
    for (int i = int(s.size()) - 3; i > 0; i -= 3)
        s.insert(i, ',');
    return s;
}

// What one pixel of the entry axis shows. starts is false when no entry begins in this pixel, and
// the four values then repeat the entry before it.
struct Column {
    std::int32_t lo, hi, first, last;
    bool starts;
};

// Each of the k columns' extremes: column c holds the entries [ceil(c n / k), ceil((c + 1) n / k)),
// or lies within the span of the entry before.
std::vector<Column> columnsOf(const std::vector<std::int32_t>& v, std::int64_t k, std::int32_t& highest)
{
    const std::int64_t n = std::int64_t(v.size());
    std::vector<Column> columns(static_cast<std::size_t>(k));
    highest = std::numeric_limits<std::int32_t>::min();
    std::int64_t i = 0;
    for (std::int64_t c = 0; c < k; ++c) {
        // The division rounds up, which puts entry i in column i * k / n rounded down. With n = 10
        // and k = 4 the ends are 3, 5, 8 and 10; with n = 3 and k = 5 they are 1, 2, 2, 3 and 3,
        // so the third and fifth columns start no entry.
        const std::int64_t end = ((c + 1) * n + k - 1) / k;
        Column& col = columns[std::size_t(c)];
        if (i < end) {
            std::int32_t lo = v[std::size_t(i)], hi = lo;
            for (std::int64_t j = i + 1; j < end; ++j) {
                lo = std::min(lo, v[std::size_t(j)]);
                hi = std::max(hi, v[std::size_t(j)]);
            }
            col = {lo, hi, v[std::size_t(i)], v[std::size_t(end - 1)], true};
        } else {
            // With at least one value the first column ends at 1 or later, so an earlier entry
            // exists whenever this branch runs.
            const std::int32_t x = v[std::size_t(i - 1)];
            col = {x, x, x, x, false};
        }
        highest = std::max(highest, col.hi);
        i = end;
    }
    return columns;
}

// Rounds the highest value up to an even number: 7 gives 8, while zero or a negative value gives
// 1, so callers can divide by the result. The sum is done in long long because the largest int32
// is odd and adding one would overflow; the result is then capped to int.
int scaleMaximum(std::int32_t largest)
{
    long long m = std::max(largest, 0);
    if (m % 2 != 0)
        ++m;
    return m <= 0 ? 1 : int(std::min<long long>(m, std::numeric_limits<int>::max()));
}

// The round step (1, 2 or 5 times a power of ten) that leaves spacing pixels between ticks.
long long roundStep(long long n, long long k, long long spacing)
{
    // Entries that span the wanted pixels, rounded up. For n = 1000, k = 450 and spacing 47 this
    // is 105, and the first round step to reach it is 200, which puts ticks 90 pixels apart.
    const long long least = (spacing * n + k - 1) / k;
    for (long long p = 1;; p *= 10)
        for (long long m : {1, 2, 5})
            if (m * p >= least)
                return m * p;
}

// Ticks at round entry numbers: along the X axis at y, or up the vertical axis at x.
void fittedTicks(QPainter& painter, const QFontMetrics& metrics, long long n, long long k, bool up, int origin,
                 int across)
{
    // Stacked labels need only a fixed height. Side by side they need the width of the longest
    // one, that of n, at 7 pixels a character plus a gap of 12.
    const long long spacing = up ? 20 : 7 * grouped(n).size() + 12;
    const long long step = roundStep(n, k, spacing);
    for (long long x = step; x <= n; x += step) {
        // Ticks count entries from 1 and columnsOf from 0, so x - 1 finds the very pixel that
        // holds the entry: entry 200 of 1000 over 450 pixels falls in column 89.
        const int c = int((x - 1) * k / n);
        const QString label = grouped(x);
        const int width = 7 * int(label.size());
        if (up) {
            const int p = origin - c;
            painter.drawLine(across - 5, p, across + 5, p);
            // The label ends 8 pixels left of the axis; a long one is held at the window's edge
            // instead of starting outside it.
            BareText(painter, metrics, std::max(0, across - 8 - width), p - 7, label);
        } else {
            const int p = origin + c;
            painter.drawLine(p, across - 5, p, across + 5);
            BareText(painter, metrics, p - width / 2, across + 7, label);
        }
    }
}

// The plot's edges inside margins of 50 pixels, 100 on the right. Y grows downwards, so yTop is
// less than y0. A 600 x 400 window leaves 450 x 300 pixels to draw in.
struct Frame {
    int x0, y0, xEnd, yTop;
    Frame(int width, int height) : x0(50), y0(height - 50), xEnd(width - 100), yTop(50) {}
};

// The two axes in black, the text to come on white.
void axes(QPainter& painter, const Frame& f)
{
    painter.setPen(BareThinPen(Qt::black));
    painter.setBackgroundMode(Qt::OpaqueMode);
    painter.setBackground(Qt::white);
    painter.drawLine(f.x0, f.y0, f.xEnd, f.y0);
    painter.drawLine(f.x0, f.y0, f.x0, f.yTop);
}

// The axes, "0", the value ticks and the fitted entry ticks of the column and lines charts.
void xyAxes(QPainter& painter, const Frame& f, int unit, long long n)
{
    const QFontMetrics metrics = painter.fontMetrics();
    axes(painter, f);
    BareText(painter, metrics, f.x0 - 30, f.y0 - 7, "0");
    // With more values than pixels the division leaves unit at 0; y would then never move and the
    // loop never end.
    if (unit > 0)
        for (int k = 1, y = f.y0 - unit; y > f.yTop; ++k, y -= unit) {
            painter.drawLine(f.x0 - 5, y, f.x0 + 5, y);
            BareText(painter, metrics, f.x0 - 30, y - 7, QString::number(k));
        }
    fittedTicks(painter, metrics, n, f.xEnd - f.x0, false, f.x0 + 1, f.y0);
}

// The white ground, the axes and the columns of a chart whose entries run along X; unit
// is the value axis's pixels a value.
std::vector<Column> xyPicture(QPainter& painter, const std::vector<std::int32_t>& values, const Frame& f, int& unit)
{
    painter.fillRect(0, 0, f.xEnd + 100, f.y0 + 50, Qt::white);
    std::int32_t highest = 0;
    std::vector<Column> columns = columnsOf(values, f.xEnd - f.x0, highest);
    // A highest value of 9 is scaled to 10, so 300 pixels give 30 a value.
    unit = (f.y0 - f.yTop) / scaleMaximum(highest);
    xyAxes(painter, f, unit, (long long)values.size());
    return columns;
}

} // namespace

void BareFittedLines(QPainter& painter, const std::vector<std::int32_t>& values, int width, int height)
{
    const Frame f(width, height);
    const int k = f.xEnd - f.x0;
    int unit = 0;
    const std::vector<Column> columns = xyPicture(painter, values, f, unit);
    std::vector<QPoint> line;
    line.reserve(columns.size() * 4);
    auto add = [&line](int x, int y) {
        // Skips a point equal to the last one, so a column whose first value is its lowest and
        // whose last is its highest adds two points instead of four.
        if (line.empty() || line.back() != QPoint(x, y))
            line.emplace_back(x, y);
    };
    for (int c = 0; c < k; ++c) {
        const Column& col = columns[std::size_t(c)];
        // No entry begins here, so the line runs straight across to the next column that has one.
        if (!col.starts)
            continue;
        const int x = f.x0 + 1 + c;
        add(x, f.y0 - col.first * unit);
        add(x, f.y0 - col.lo * unit);
        add(x, f.y0 - col.hi * unit);
        add(x, f.y0 - col.last * unit);
    }
    if (line.size() >= 2)
        painter.drawPolyline(line.data(), int(line.size()));
}

void BareFittedColumns(QPainter& painter, const std::vector<std::int32_t>& values, int width, int height)
{
    const Frame f(width, height);
    const int k = f.xEnd - f.x0;
    int unit = 0;
    const std::vector<Column> columns = xyPicture(painter, values, f, unit);
    painter.setPen(BareThinPen(QColor(5, 187, 117)));
    for (int c = 0; c < k; ++c) {
        const Column& col = columns[std::size_t(c)];
        // Including 0 makes the band touch the axis whatever the signs. With y0 = 350 and unit =
        // 30, values from -1 to 5 run from y = 200 to 380. Pixels that start no entry are drawn
        // too, which gives a wide column its full width.
        const int top = f.y0 - std::max(col.hi, 0) * unit, bottom = f.y0 - std::min(col.lo, 0) * unit;
        if (top < bottom)
            painter.drawLine(f.x0 + 1 + c, top, f.x0 + 1 + c, bottom);
    }
}

void BareFittedBars(QPainter& painter, const std::vector<std::int32_t>& values, int width, int height)
{
    painter.fillRect(0, 0, width, height, Qt::white);
    const Frame f(width, height);
    // Entries run up the vertical axis here, so each Column stands for a pixel row, and the values
    // are scaled by the width instead.
    const int k = f.y0 - f.yTop;
    std::int32_t highest = 0;
    const std::vector<Column> columns = columnsOf(values, k, highest);
    const int u = (f.xEnd - f.x0) / scaleMaximum(highest);
    const QFontMetrics metrics = painter.fontMetrics();
    axes(painter, f);
    BareText(painter, metrics, f.x0, f.y0 + 7, "0");
    fittedTicks(painter, metrics, (long long)values.size(), k, true, f.y0 - 1, f.x0);
    if (u > 0)
        for (int j = 1, x = f.x0 + u; x < f.xEnd; ++j, x += u) {
            painter.drawLine(x, f.y0 - 5, x, f.y0 + 5);
            BareText(painter, metrics, x - 5, f.y0 + 7, QString::number(j));
        }
    painter.setPen(BareThinPen(QColor(134, 134, 240)));
    for (int c = 0; c < k; ++c) {
        const Column& col = columns[std::size_t(c)];
        // The first entry lies in the row just above the X axis and later ones above it, matching
        // the origin given to fittedTicks.
        const int left = f.x0 + std::min(col.lo, 0) * u, right = f.x0 + std::max(col.hi, 0) * u;
        if (left < right)
            painter.drawLine(left, f.y0 - 1 - c, right, f.y0 - 1 - c);
    }
}
