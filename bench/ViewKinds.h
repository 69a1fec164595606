// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <vector>

struct CRuntimeClass;
class QPainter;

// A kind of window (WindowKinds()) for the benchmarks: its name, its class record, and
// bare QPainter renderings of the picture that it draws for a series at a client size,
// as laid out at first and fitted (none for a kind that has no fitted layout).
struct ViewKind {
    using Bare = void (*)(QPainter& painter, const std::vector<std::int32_t>& values, int width, int height);
    const char* name;
    const CRuntimeClass* (*viewClass)();
    Bare bare;
    Bare bareFitted;
};

const std::vector<ViewKind>& ViewKinds();
