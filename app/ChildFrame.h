// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/windows/MDIChildWnd.h"

// The frame of every child window, whatever its view.
class CChildFrame : public CMDIChildWnd {
public:
    static constexpr const char* kClassName = "CChildFrame";
    const CRuntimeClass* GetRuntimeClass() const override;

    BOOL PreCreateWindow(CREATESTRUCT& cs) override { return CMDIChildWnd::PreCreateWindow(cs); }
};
