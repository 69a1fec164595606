// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QObject>

#include <vector>

class QButtonGroup;
class QRadioButton;
class QWidget;

// The radio buttons of one group of a dialog, as the platform's dialogs treat them: they
// exclude each other; the group is one tab stop, its checked button or, while none is
// checked, the one that the template marks as a tab stop; and the arrow keys move the
// focus within the group, in template order and round, clicking each button they reach.
// A group that the template marks nowhere as a tab stop is reached by the mouse alone.
class CRadioGroup : public QObject {
public:
    explicit CRadioGroup(QWidget* dialog);

    // Adds the next button of the group, in template order; tabStop: the template marks it.
    void Add(QRadioButton* button, bool tabStop);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Gives the tab stop to the checked button, else to the marked one.
    void placeTabStop();
    // The focus to the next (step 1) or previous (step -1) button that can take it.
    void move(QRadioButton* from, int step);

    QButtonGroup* m_pButtons;
    std::vector<QRadioButton*> m_order;
    QRadioButton* m_pMarked = nullptr;
};
