// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QObject>

class CWnd;

// A child object of a window's widget that ties the widget to its CWnd and tells the
// CWnd when the widget is destroyed.
class CWndLink : public QObject {
    Q_OBJECT

public:
    CWndLink(QObject* widget, CWnd* wnd) : QObject(widget), m_pWnd(wnd) {}
    ~CWndLink() override;

    CWnd* Wnd() const { return m_pWnd; }
    void Detach() { m_pWnd = nullptr; }

private:
    CWnd* m_pWnd;
};
