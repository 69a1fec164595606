// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <vector>

struct CRuntimeClass;
class QPainter;

// A kind of window (WindowKinds()) for the benchmarks: its name, its class record, and a
// bare QPainter rendering of the picture that it draws for a series at a client size.
struct ViewKind {
    const char* name;
    const CRuntimeClass* (*viewClass)();
    void (*bare)(QPainter& painter, const std::vector<std::int32_t>& values, int width, int height);
};

const std::vector<ViewKind>& ViewKinds();
