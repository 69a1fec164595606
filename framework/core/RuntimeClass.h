// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/core/Object.h"

// The class record of a dynamically creatable class: its name and a factory.
struct CRuntimeClass {
    const char* m_lpszClassName;
    CObject* (*m_pfnCreateObject)();

    CObject* CreateObject() const { return m_pfnCreateObject ? m_pfnCreateObject() : nullptr; }
};

// The record of T, which names itself with a static `kClassName`.
template <class T>
const CRuntimeClass* RuntimeClassOf()
{
    static const CRuntimeClass record{T::kClassName, []() -> CObject* { return new T; }};
    return &record;
}

inline bool CObject::IsKindOf(const CRuntimeClass* pClass) const
{
    return pClass != nullptr && GetRuntimeClass() == pClass;
}
