// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/dialogs/RadioGroup.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <QRadioButton>

#include <algorithm>

// Layers dialog keyboard behaviour over a QButtonGroup. Add filters each button's events; an arrow
// key goes through eventFilter to move, whose click can change the checked button, and the
// buttonToggled signal then has placeTabStop set the focus policies again. Qt parentage frees this
// object and its button group.
CRadioGroup::CRadioGroup(QWidget* dialog) : QObject(dialog), m_pButtons(new QButtonGroup(this))
{
    m_pButtons->setExclusive(true);
    QObject::connect(m_pButtons, &QButtonGroup::buttonToggled, this, [this] { placeTabStop(); });
}

void CRadioGroup::Add(QRadioButton* button, bool tabStop)
{
    // Exclusive by the group; auto-exclusive too, which changes nothing within a group
    // but tells assistive technology that these are radio buttons, not check boxes.
    button->setAutoExclusive(true);
    m_pButtons->addButton(button);
    m_order.push_back(button);
    // The first marked button is kept; later marks change nothing.
    if (tabStop && m_pMarked == nullptr)
        m_pMarked = button;
    button->installEventFilter(this);
    placeTabStop();
}

void CRadioGroup::placeTabStop()
{
    auto* checked = static_cast<QRadioButton*>(m_pButtons->checkedButton());
    // With no marked button, stop is null even when one is checked, so the loop leaves all of them
    // on ClickFocus.
    QRadioButton* stop = m_pMarked != nullptr && checked != nullptr ? checked : m_pMarked;
    // The others take the focus from the mouse and the arrow keys, not from Tab.
    for (QRadioButton* button : m_order)
        button->setFocusPolicy(button == stop ? Qt::StrongFocus : Qt::ClickFocus);
}

void CRadioGroup::move(QRadioButton* from, int step)
{
    const auto at = std::find(m_order.begin(), m_order.end(), from);
    if (at == m_order.end())
        return;
    const int n = int(m_order.size());
    int i = int(at - m_order.begin());
    // At most n - 1 tries, so the starting button is never clicked. Adding n keeps the index from
    // going negative: of three buttons, step -1 from 0 gives (0 - 1 + 3) % 3 = 2.
    for (int tried = 1; tried < n; ++tried) {
        i = (i + step + n) % n;
        QRadioButton* next = m_order[std::size_t(i)];
        if (!next->isEnabled() || next->isHidden())
            continue;
        next->setFocus(step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        next->click();
        return;
    }
}

bool CRadioGroup::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // Arrows on the numeric keypad carry KeypadModifier and still count; with Shift, Ctrl or Alt
    // the key goes on to the button.
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    int step = 0;
    switch (key->key()) {
    case Qt::Key_Down:
    case Qt::Key_Right:
        step = 1;
        break;
    case Qt::Key_Up:
    case Qt::Key_Left:
        step = -1;
        break;
    default:
        return false;
    }
    move(static_cast<QRadioButton*>(watched), step);
    // Consumed even when move found no other button, so that Qt's own arrow handling does not act
    // as well.
    return true;
}
