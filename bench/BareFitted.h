// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <vector>

class QPainter;

// The fitted pictures of the three charts drawn straight with QPainter, as a careful
// programmer would: one plain pass over the values finds each pixel column's least,
// greatest, first and last value (entry i in column i * K / n of the K pixels of the
// entry axis); the axes as the charts draw them, with ticks at round entry numbers; then
// per column the line's run down it (lines) or the band from the axis to its farthest
// value (columns, bars). For a client area of width x height at the views' first settings.
void BareFittedLines(QPainter& painter, const std::vector<std::int32_t>& values, int width, int height);
void BareFittedColumns(QPainter& painter, const std::vector<std::int32_t>& values, int width, int height);
void BareFittedBars(QPainter& painter, const std::vector<std::int32_t>& values, int width, int height);
