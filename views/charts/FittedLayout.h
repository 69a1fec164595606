// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/core/Point.h"
#include "views/charts/ChartTick.h"

#include <cstdint>
#include <vector>

// The entry axis of a fitted chart: all n entries over the K pixels of the axis, entry i
// in pixel column floor(i * K / n) from the pixel beside the other axis, so that a column
// holds the entries [ceil(c * n / K), ceil((c + 1) * n / K)), and an entry of a series
// shorter than the axis spans a few columns. Each column keeps the extremes of its
// entries, from which the picture, the entries' rectangles and the tooltip are made; a
// column within an entry's span keeps that entry's. Ticks stand at round entry numbers,
// 1, 2 or 5 times a power of ten apart, as far apart as their labels need. A pure
// function of the axis and the values; its size follows the axis, not the series.
struct FittedLayout {
    // Which way the entries run: to the right along the X axis (columns and lines) or up
    // the vertical axis (bars).
    enum class Along { Right, Up };

    struct Column {
        std::int64_t first = 0, end = 0;  // the entries that start here; first == end for none
        std::int32_t lowest = 0, highest = 0;  // of those entries, or of the entry spanning it
        std::int32_t firstValue = 0, lastValue = 0;
        bool Starts() const { return first < end; }
    };

    // axisStart is where the axes meet (x0, or y0 for Up) and axisEnd the far end of the
    // entry axis; across is the other axis's coordinate where the ticks stand.
    // firstNumber is the X of the entry before entry 0: the labels count from it.
    static FittedLayout Compute(Along along, std::int32_t axisStart, std::int32_t axisEnd, std::int32_t across,
                                const std::int32_t* values, std::int64_t n, std::int64_t firstNumber = 0);

    Along along = Along::Right;
    std::int32_t origin = 0;  // the pixel of column 0
    std::int64_t n = 0;
    std::int64_t firstNumber = 0;  // as given: the series' index of entry 0
    std::int32_t highest = 0;  // the largest value, 0 for none
    std::vector<Column> columns;
    std::vector<ChartTick> ticks;

    std::int64_t Pixels() const { return std::int64_t(columns.size()); }
    // The drawing coordinate of column c along the entry axis.
    std::int32_t Pixel(std::int64_t c) const
    {
        return along == Along::Right ? std::int32_t(origin + c) : std::int32_t(origin - c);
    }
    // The line through the entries, drawn with the values' rows row(v): in each column
    // where entries start, from the first of them to the lowest, the highest and the last,
    // points repeated in a row left out.
    template <class RowOf>
    std::vector<CPoint> LinePoints(RowOf row) const
    {
        std::vector<CPoint> points;
        points.reserve(columns.size() * 4);
        auto add = [&points](CPoint p) {
            if (points.empty() || points.back() != p)
                points.push_back(p);
        };
        for (std::int64_t c = 0; c < Pixels(); ++c) {
            const Column& k = columns[std::size_t(c)];
            if (!k.Starts())
                continue;
            const std::int32_t x = Pixel(c);
            add({x, row(k.firstValue)});
            add({x, row(k.lowest)});
            add({x, row(k.highest)});
            add({x, row(k.lastValue)});
        }
        return points;
    }
    // The column of entry i, and the first entry at or after column c.
    std::int64_t ColumnOf(std::int64_t i) const;
    std::int64_t FirstEntryOf(std::int64_t c) const;
    // The round step between ticks for n entries over K pixels, labels at least spacing
    // pixels apart.
    static std::int64_t TickStep(std::int64_t n, std::int64_t pixels, std::int64_t spacing);
    // The pixels that the label of an entry number takes, about: the default font's
    // digits and commas average under 7 pixels.
    static std::int64_t LabelWidth(std::int64_t number);
};
