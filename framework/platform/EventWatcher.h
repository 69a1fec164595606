// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QObject>

#include <functional>
#include <utility>

// Passes the events of other objects to a function and lets them go on: the main frame
// watches input anywhere in the program and the pointer over its menus.
class CEventWatcher : public QObject {
public:
    using Handler = std::function<void(QObject*, QEvent*)>;
    CEventWatcher(QObject* parent, Handler handler) : QObject(parent), m_handler(std::move(handler)) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        m_handler(watched, event);
        return false;
    }

private:
    Handler m_handler;
};
