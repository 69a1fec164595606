// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QMessageBox>
#include <QString>

#include <functional>
#include <vector>

class QWidget;

// Answers modal dialogs and message boxes that the code under test runs for real:
// a zero-time timer looks for QApplication::activeModalWidget() and hands it to the
// answer, which presses a button or types.
class ModalAnswerer {
public:
    using Answer = std::function<void(QWidget* modal)>;

    // Answers the next modal widget, once.
    static void AnswerNext(Answer answer);
    // Answers the next modal widgets in order, one answer each.
    static void AnswerInOrder(std::vector<Answer> answers);
    // Drops every answer still waiting for its dialog (a test's end).
    static void CancelPending();
    // Presses the button with this text (mnemonic marks ignored) in a modal widget.
    static void PressButton(QWidget* modal, const QString& text);
    // The text of a message box, empty for another kind of widget.
    static QString MessageText(QWidget* modal);
};

// Records the text of every message box shown while it lives and presses OK on each
// (or the button given, where the box has it).
class MessageBoxRecorder {
public:
    explicit MessageBoxRecorder(QMessageBox::StandardButton button = QMessageBox::Ok);
    ~MessageBoxRecorder();
    MessageBoxRecorder(const MessageBoxRecorder&) = delete;
    MessageBoxRecorder& operator=(const MessageBoxRecorder&) = delete;

    const std::vector<QString>& Texts() const { return m_texts; }
    const std::vector<QString>& Captions() const { return m_captions; }

private:
    struct Impl;
    Impl* m_impl;
    std::vector<QString> m_texts;
    std::vector<QString> m_captions;
};
