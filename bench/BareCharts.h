// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <Qt>

#include <cstdint>
#include <vector>

class QColor;
class QFontMetrics;
class QPainter;
class QPen;
class QString;

// Each view's picture drawn straight with QPainter, without the view, its layout or the
// CDC, as a careful programmer would draw it: what the window does not show, or what
// later drawing covers, is left out (the rows below the window; of many blocks or
// markers in one place the covering ones; of a line's points in one pixel column the
// first, highest, lowest and last). The yardstick of what the picture costs. They follow
// the views' geometry, at their first settings, for a client area of width x height
// scrolled to its origin.
// Black text on white, placed by its top-left corner, as the views write it.
void BareText(QPainter& painter, const QFontMetrics& metrics, int x, int y, const QString& s);
// The views' one-pixel pen: flat ends, mitred turns.
QPen BareThinPen(const QColor& colour);

void BareDataView(QPainter& painter, const std::vector<std::int32_t>& values, int width, int height);
void BareBarChart(QPainter& painter, const std::vector<std::int32_t>& values, int width, int height);
void BareColumnChart(QPainter& painter, const std::vector<std::int32_t>& values, int width, int height);
void BareLinesMarkers(QPainter& painter, const std::vector<std::int32_t>& values, int width, int height);
// The lines chart with its line drawn in a style, penWidth pixels wide.
void BareLinesMarkersWithPen(QPainter& painter, const std::vector<std::int32_t>& values, int width, int height,
                             Qt::PenStyle style, int penWidth);
