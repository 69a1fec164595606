// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/core/Types.h"

// A drawing object (pen or brush) that a CDC can have selected.
class CGdiObject {
public:
    virtual ~CGdiObject() = default;
    // Releases the object; a released object draws nothing until created again.
    BOOL DeleteObject() { const bool was = m_bCreated; m_bCreated = false; return was; }

protected:
    bool m_bCreated = false;
};
