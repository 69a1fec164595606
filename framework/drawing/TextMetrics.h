// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

// What a surface that writes text for someone else to draw (an SVG file) needs to know
// of its font to place the text as the screen does: the line's ascent and height and
// a text's advance, in pixels.
class CTextMetrics {
public:
    virtual ~CTextMetrics() = default;
    virtual int Ascent() const = 0;
    virtual int Height() const = 0;
    // The advance of UTF-8 text.
    virtual int Advance(const std::string& text) const = 0;
};
