// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

struct CRuntimeClass;

// Root of the classes that templates create by their class record.
class CObject {
public:
    virtual ~CObject() = default;
    virtual const CRuntimeClass* GetRuntimeClass() const { return nullptr; }
    bool IsKindOf(const CRuntimeClass* pClass) const;

protected:
    CObject() = default;
};
