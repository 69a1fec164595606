/*
 * Thins a polyline fed point by point. Add holds back the newest point, so that Points can append
 * the last one outside its column's run. Every Add must come before Points, which closes the line
 * once.
 */
#include "views/charts/PolylineReducer.h"

void PolylineReducer::Add(CPoint p)
{
    if (m_bHeld)
        addToRun(m_held);
    m_held = p;
    m_bHeld = true;
}

const std::vector<CPoint>& PolylineReducer::Points()
{
    if (!m_bFinished) {
        endRun();
        if (m_bHeld)
            keep(m_held);
        m_bFinished = true;
    }
    return m_points;
}

void PolylineReducer::addToRun(CPoint p)
{
    if (m_mode == Mode::Repeats) {
        keep(p);
        return;
    }
    if (m_bRun && p.x != m_first.x)
        endRun();
    if (!m_bRun) {
        m_bRun = true;
        m_first = m_last = m_top = m_bottom = p;
        m_topAt = m_bottomAt = 0;
        m_runLength = 1;
        return;
    }
    if (p.y < m_top.y)
        m_top = p, m_topAt = m_runLength;
    if (p.y > m_bottom.y)
        m_bottom = p, m_bottomAt = m_runLength;
    m_last = p;
    ++m_runLength;
}

void PolylineReducer::endRun()
{
    if (!m_bRun)
        return;
    keep(m_first);
    // Heights 5, 2, 9 in one column set topAt to 1 and bottomAt to 2, so 5, 2, 9 go out and keep
    // drops the repeated last 9.
    if (m_topAt <= m_bottomAt) {
        keep(m_top);
        keep(m_bottom);
    } else {
        keep(m_bottom);
        keep(m_top);
    }
    keep(m_last);
    m_bRun = false;
}

void PolylineReducer::keep(CPoint p)
{
    if (m_points.empty() || !(m_points.back() == p))
        m_points.push_back(p);
}
