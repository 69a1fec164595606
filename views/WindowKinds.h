// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/core/Types.h"

#include <map>

class CDocTemplate;

// The templates of the window kinds (WindowKinds()), by template id, from which a view
// opens another window on its document. The application holds them (CVistrelApp derives
// from this); the views find them as the application object's, and so need nothing of app/.
struct CWindowKinds {
    std::map<UINT, CDocTemplate*> m_kindTemplates;

    // The template of the kind whose template id is given, or none.
    CDocTemplate* TemplateOf(UINT templateId) const
    {
        const auto it = m_kindTemplates.find(templateId);
        return it != m_kindTemplates.end() ? it->second : nullptr;
    }

protected:
    virtual ~CWindowKinds() = default;
};
