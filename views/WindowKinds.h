// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class CDocTemplate;

// The templates of the four window kinds, from which a view opens another window on its
// document. The application holds them (CVistrelApp derives from this); the views find
// them as the application object's, and so need nothing of app/.
struct CWindowKinds {
    CDocTemplate* m_pDataViewTemplate = nullptr;
    CDocTemplate* m_pLinesMarkersTemplate = nullptr;
    CDocTemplate* m_pColumnChartTemplate = nullptr;
    CDocTemplate* m_pBarChartTemplate = nullptr;

protected:
    virtual ~CWindowKinds() = default;
};
