// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/drawing/DC.h"

#include <string>
#include <vector>

// A CDC that logs every drawing call with the pen and brush in force, for tests and
// for drawing that is replayed later (CClientDC).
class CRecordingDC : public CDC {
public:
    enum class Op { Line, Polyline, Rectangle, Ellipse, Text, FocusRect };

    struct PenState {
        int style;
        int width;
        COLORREF color;
        bool operator==(const PenState&) const = default;
    };
    struct BrushState {
        CBrush::Kind kind;
        int hatch;
        COLORREF color;
        bool operator==(const BrushState&) const = default;
    };
    struct Call {
        Op op;
        std::vector<CPoint> points; // Line: from, to; Polyline: its points; Text: top-left
        CRect rect;                 // Rectangle, Ellipse, FocusRect
        std::string text;           // Text
        PenState pen;
        BrushState brush;
    };

    const std::vector<Call>& Calls() const { return m_calls; }
    std::vector<Call> CallsOf(Op op) const;
    std::vector<std::string> Texts() const;
    // Whether a text was drawn at the point.
    bool HasTextAt(const std::string& text, CPoint topLeft) const;
    void Clear() { m_calls.clear(); }
    // Draws the logged calls again on another surface.
    void Replay(CDC& target) const { Replay(m_calls, target); }
    static void Replay(const std::vector<Call>& calls, CDC& target);

protected:
    void DrawLine(CPoint from, CPoint to) override;
    void DrawPolyline(const CPoint* points, int count) override;
    void DrawRectangle(const CRect& r) override;
    void DrawEllipse(const CRect& r) override;
    void DrawText(CPoint topLeft, const std::string& text) override;
    void DrawFocusOutline(const CRect& r) override;

private:
    Call makeCall(Op op) const;
    std::vector<Call> m_calls;
};
