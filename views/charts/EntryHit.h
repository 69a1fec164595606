#pragma once
#include "framework/core/Rect.h"

// How a chart view tests a click against the rectangle that its last paint stored for
// an entry: as stored (columns, markers), or through a normalised copy (bars, so that
// the bar of a negative value, which reaches left of its axis, can be clicked).
enum class HitRule { AsStored, Normalised };

// Whether a click at p hits the entry whose stored rectangle is stored: left <= x < right
// and top <= y < bottom. An empty rectangle, such as a position that no paint has
// written yet, is never hit.
inline bool HitsEntry(HitRule rule, const CRect& stored, CPoint p)
{
    if (rule == HitRule::AsStored)
        return stored.PtInRect(p) != FALSE;
    CRect r = stored;
    r.NormalizeRect();
    return r.PtInRect(p) != FALSE;
}
