// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/core/CmdUI.h"
#include "framework/core/Types.h"

#include <cstdint>
#include <string>

class CControlBar;
class QMainWindow;

// What a control bar needs of the frame it is docked in (CMDIFrameWnd implements it):
// the window to dock in, its list of bars, the commands and states of the buttons, the
// status bar's message, the sides bars may dock on.
class CDockSite {
public:
    virtual QMainWindow* GetMainWindow() const = 0;
    virtual void AddControlBar(CControlBar* pBar) = 0;
    virtual void RemoveControlBar(CControlBar* pBar) = 0;
    virtual BOOL ExecuteCommand(UINT id) = 0;
    virtual CCmdUI QueryCommand(UINT id) = 0;
    virtual void SetMessageText(const std::string& text) = 0;
    virtual std::string GetMessageString(UINT nID) const = 0;
    virtual std::uint32_t GetDockingSides() const = 0;

protected:
    ~CDockSite() = default;
};
