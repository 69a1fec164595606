// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/core/CmdUI.h"
#include "framework/core/Object.h"
#include "framework/core/Types.h"

#include <vector>

// An object that answers commands through a handler table of
// (command id, handler, update handler). Each class's table names its base's table.
class CCmdTarget : public CObject {
public:
    using Handler = void (CCmdTarget::*)();
    using UpdateHandler = void (CCmdTarget::*)(CCmdUI*);

    struct CommandEntry {
        UINT id;
        Handler handler;
        UpdateHandler update;
    };
    struct CommandMap {
        const CommandMap* base;
        std::vector<CommandEntry> entries;
    };

    // Without pCmdUI, runs the command's handler; with it, runs the update handler
    // (or enables the item when there is a handler and no update handler).
    // Returns TRUE when this object answers the command.
    virtual BOOL OnCmdMsg(UINT id, CCmdUI* pCmdUI);

protected:
    virtual const CommandMap* GetCommandMap() const;

    // A table entry for a member function of a derived class.
    template <class T>
    static CommandEntry Command(UINT id, void (T::*handler)(), void (T::*update)(CCmdUI*) = nullptr)
    {
        return {id, static_cast<Handler>(handler), static_cast<UpdateHandler>(update)};
    }
    template <class T>
    static CommandEntry CommandUpdate(UINT id, void (T::*update)(CCmdUI*))
    {
        return {id, nullptr, static_cast<UpdateHandler>(update)};
    }
    // Answers a range of ids with one handler that receives the id.
    virtual BOOL OnCommandRange(UINT /*id*/, CCmdUI* /*pCmdUI*/) { return FALSE; }
};
