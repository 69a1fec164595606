// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/drawing/RecordingDC.h"

#include <algorithm>

// Logs drawing calls as data and plays them back on another CDC. The Draw overrides start from
// makeCall, which copies the values of the current pen and brush, so an entry still holds after
// those objects change or go away. The override then adds the points, rectangle or text its op
// uses and appends the entry to m_calls. CallsOf and Texts return copies in drawing order, and
// Replay rebuilds a pen and a brush for each entry before repeating it.
CRecordingDC::Call CRecordingDC::makeCall(Op op) const
{
    const CPen& pen = GetCurrentPen();
    const CBrush& brush = GetCurrentBrush();
    return Call{op, {}, {}, {}, {pen.Style(), pen.Width(), pen.Color()},
                {brush.GetKind(), brush.Hatch(), brush.Color()}};
}

void CRecordingDC::DrawLine(CPoint from, CPoint to)
{
    Call call = makeCall(Op::Line);
    call.points = {from, to};
    m_calls.push_back(std::move(call));
}

void CRecordingDC::DrawPolyline(const CPoint* points, int count)
{
    Call call = makeCall(Op::Polyline);
    // The points are copied, so the caller's array has to last only for this call; count must be
    // its length and not negative.
    call.points.assign(points, points + count);
    m_calls.push_back(std::move(call));
}

void CRecordingDC::DrawRectangle(const CRect& r)
{
    Call call = makeCall(Op::Rectangle);
    call.rect = r;
    m_calls.push_back(std::move(call));
}

void CRecordingDC::DrawEllipse(const CRect& r)
{
    Call call = makeCall(Op::Ellipse);
    call.rect = r;
    m_calls.push_back(std::move(call));
}

void CRecordingDC::DrawText(CPoint topLeft, const std::string& text)
{
    Call call = makeCall(Op::Text);
    call.points = {topLeft};
    call.text = text;
    m_calls.push_back(std::move(call));
}

void CRecordingDC::DrawFocusOutline(const CRect& r)
{
    Call call = makeCall(Op::FocusRect);
    call.rect = r;
    m_calls.push_back(std::move(call));
}

std::vector<CRecordingDC::Call> CRecordingDC::CallsOf(Op op) const
{
    std::vector<Call> result;
    std::copy_if(m_calls.begin(), m_calls.end(), std::back_inserter(result),
                 [op](const Call& c) { return c.op == op; });
    return result;
}

std::vector<std::string> CRecordingDC::Texts() const
{
    std::vector<std::string> result;
    for (const Call& c : m_calls)
        if (c.op == Op::Text)
            result.push_back(c.text);
    return result;
}

bool CRecordingDC::HasTextAt(const std::string& text, CPoint topLeft) const
{
    return std::any_of(m_calls.begin(), m_calls.end(), [&](const Call& c) {
        // The op is tested first because front() needs a point: a Text entry holds one, while a
        // Rectangle entry has none.
        return c.op == Op::Text && c.text == text && c.points.front() == topLeft;
    });
}

void CRecordingDC::Replay(const std::vector<Call>& calls, CDC& target)
{
    // calls must not be the target's own log, which would grow while it is being walked.
    for (const Call& c : calls) {
        CPen pen(c.pen.style, c.pen.width, c.pen.color);
        CBrush brush;
        if (c.brush.kind == CBrush::Kind::Hatched)
            brush.CreateHatchBrush(c.brush.hatch, c.brush.color);
        else if (c.brush.kind == CBrush::Kind::Null)
            brush.CreateNullBrush();
        else
            brush.CreateSolidBrush(c.brush.color);
        CPen* oldPen = target.SelectObject(&pen);
        CBrush* oldBrush = target.SelectObject(&brush);
        switch (c.op) {
        case Op::Line:
            target.MoveTo(c.points[0]);
            target.LineTo(c.points[1]);
            break;
        case Op::Polyline: target.Polyline(c.points.data(), int(c.points.size())); break;
        case Op::Rectangle: target.Rectangle(c.rect); break;
        case Op::Ellipse: target.Ellipse(c.rect); break;
        case Op::Text: target.TextOut(c.points[0].x, c.points[0].y, c.text); break;
        case Op::FocusRect: target.DrawFocusRect(c.rect); break;
        }
        // The former pen and brush go back while pen and brush still exist: both are locals of
        // this iteration.
        target.SelectObject(oldPen);
        target.SelectObject(oldBrush);
    }
}
