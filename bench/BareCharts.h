#pragma once
#include <cstdint>
#include <vector>

class QPainter;

// Each view's picture drawn straight with QPainter, without the view, its layout
// tables or the CDC: the yardstick of what the drawing itself costs. They follow the
// views' geometry for a client area of width x height scrolled to its origin.
void BareDataView(QPainter& painter, const std::vector<std::int32_t>& values, int width, int height);
void BareBarChart(QPainter& painter, const std::vector<std::int32_t>& values, int width, int height);
void BareColumnChart(QPainter& painter, const std::vector<std::int32_t>& values, int width, int height);
void BareLinesMarkers(QPainter& painter, const std::vector<std::int32_t>& values, int width, int height);
