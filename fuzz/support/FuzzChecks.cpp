// SPDX-License-Identifier: GPL-3.0-or-later
#include "fuzz/support/FuzzChecks.h"

#include <QAbstractButton>
#include <QVariant>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

// Ends a run on a broken invariant, and finds and clicks a dialog's controls by the id in their
// vistrelDlgItemId property.
void InvariantBroken(const char* what)
{
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::abort();
}

QWidget* DialogItem(QWidget* dialog, UINT id)
{
    // A child without the property reads as 0, so an id of 0 would match the first such child.
    for (QWidget* w : dialog->findChildren<QWidget*>())
        if (w->property("vistrelDlgItemId").toUInt() == id)
            return w;
    return nullptr;
}

void PressDialogButton(QWidget* dialog, UINT id)
{
    if (auto* button = qobject_cast<QAbstractButton*>(DialogItem(dialog, id)))
        button->click();
}
