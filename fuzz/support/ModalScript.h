// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QObject>
#include <QString>

#include <functional>
#include <vector>

class QWidget;

// Answers every modal dialog and message box that the code under test runs for real:
// when one is shown, a zero-time timer hands it to the answer. Message boxes are
// recorded and closed with OK; any other dialog goes to onDialog, again and again
// (attempt 0, 1, ...) for as long as it stays open.
class ModalScript : public QObject {
public:
    ModalScript();
    ~ModalScript() override;

    std::function<void(QWidget* dialog, int attempt)> onDialog;
    std::vector<QString> messages;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void answerLater(QWidget* modal, int attempt);
};
