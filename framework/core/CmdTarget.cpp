// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/core/CmdTarget.h"

const CCmdTarget::CommandMap* CCmdTarget::GetCommandMap() const
{
    static const CommandMap map{nullptr, {}};
    return &map;
}

BOOL CCmdTarget::OnCmdMsg(UINT id, CCmdUI* pCmdUI)
{
    // An update handler, where one is given, decides the item's state; otherwise an
    // item is enabled when a handler answers it.
    const CommandEntry* handlerEntry = nullptr;
    for (const CommandMap* map = GetCommandMap(); map != nullptr; map = map->base) {
        for (const CommandEntry& entry : map->entries) {
            if (entry.id != id)
                continue;
            if (pCmdUI != nullptr && entry.update != nullptr) {
                pCmdUI->Enable(TRUE);
                (this->*entry.update)(pCmdUI);
                return TRUE;
            }
            if (entry.handler != nullptr && handlerEntry == nullptr)
                handlerEntry = &entry;
        }
    }
    if (handlerEntry == nullptr)
        return OnCommandRange(id, pCmdUI);
    if (pCmdUI != nullptr)
        pCmdUI->Enable(TRUE);
    else
        (this->*handlerEntry->handler)();
    return TRUE;
}
