// SPDX-License-Identifier: GPL-3.0-or-later
#include "fuzz/support/ModalScript.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWidget>

// Watches the application's events for modal windows being shown and answers each from the event
// loop: a message box has its text recorded and is closed, other dialogs go to onDialog until they
// close.
ModalScript::ModalScript() { qApp->installEventFilter(this); }

ModalScript::~ModalScript() { qApp->removeEventFilter(this); }

bool ModalScript::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (widget->isWindow() && widget->isModal())
            answerLater(widget, 0);
    }
    return false;
}

void ModalScript::answerLater(QWidget* modal, int attempt)
{
    // The zero timer lets the show event finish first; with modal as its context, it never fires
    // once the dialog is deleted.
    QTimer::singleShot(0, modal, [this, modal = QPointer<QWidget>(modal), attempt] {
        if (modal == nullptr || !modal->isVisible())
            return;
        if (auto* box = qobject_cast<QMessageBox*>(modal.data())) {
            messages.push_back(box->text());
            if (QAbstractButton* ok = box->button(QMessageBox::Ok))
                ok->click();
            else
                box->reject();
            return;
        }
        if (onDialog)
            onDialog(modal, attempt);
        // onDialog may have closed or deleted the dialog; one still open is asked again with a
        // higher attempt, so the handler can give up.
        if (modal != nullptr && modal->isVisible())
            answerLater(modal, attempt + 1);
    });
}
