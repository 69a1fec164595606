/*
 * Lets a test act on a modal window whose exec() blocks the test's own code. WhenModal is called
 * before the window opens; its timer then fires inside the window's event loop and hands the
 * window to the action. AnswerNextMessageBox builds on this and reads the text before the button
 * press that may close the box.
 */
#include "tests/support/ModalAnswer.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

void WhenModal(std::function<void(QWidget*)> action)
{
    // A QPointer turns null when its widget is destroyed, so a later window at the same address
    // still counts as new.
    QPointer<QWidget> before = QApplication::activeModalWidget();
    auto* timer = new QTimer(qApp);
    auto* clock = new QElapsedTimer;
    clock->start();
    timer->setInterval(0);
    QObject::connect(timer, &QTimer::timeout, [timer, clock, before, action = std::move(action)] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != nullptr && modal != before.data() && modal->isVisible()) {
            // Stopped before action runs, because action may enter another event loop, where the
            // timer would fire again with clock already deleted.
            timer->stop();
            timer->deleteLater();
            delete clock;
            action(modal);
            return;
        }
        if (clock->elapsed() > 10000) {
            timer->stop();
            timer->deleteLater();
            delete clock;
            ADD_FAILURE() << "no modal window appeared";
            // Rejecting the dialog ends its exec(), so the test can go on and report the failure
            // instead of hanging.
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
        }
    });
    timer->start();
}

std::string MessageBoxText(QWidget* box)
{
    auto* messageBox = qobject_cast<QMessageBox*>(box);
    return messageBox != nullptr ? messageBox->text().toStdString() : std::string();
}

void PressMessageBoxButton(QWidget* box, const std::string& text)
{
    auto* messageBox = qobject_cast<QMessageBox*>(box);
    if (messageBox == nullptr) {
        ADD_FAILURE() << "not a message box";
        return;
    }
    if (text.empty()) {
        QAbstractButton* button = messageBox->defaultButton();
        // Without a default button, the first one in the box's list is pressed.
        if (button == nullptr && !messageBox->buttons().isEmpty())
            button = messageBox->buttons().front();
        ASSERT_NE(button, nullptr);
        button->click();
        return;
    }
    for (QAbstractButton* button : messageBox->buttons())
        if (button->text().toStdString() == text) {
            button->click();
            return;
        }
    ADD_FAILURE() << "no button " << text;
}

void AnswerNextMessageBox(std::string* text)
{
    WhenModal([text](QWidget* box) {
        if (text != nullptr)
            *text = MessageBoxText(box);
        PressMessageBoxButton(box);
    });
}
