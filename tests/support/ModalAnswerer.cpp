// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/ModalAnswerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <cstdint>
#include <memory>

namespace {

// Answers asked for before the last CancelPending are dropped: a test that ended
// before its dialog came must not answer a dialog of the next one.
std::uint64_t& generation()
{
    static std::uint64_t current = 0;
    return current;
}

// Polls for a modal widget from the event loop; gives up after about five seconds so
// that a test waiting for a dialog that never comes fails instead of hanging.
void whenModal(std::function<void(QWidget*)> action, std::uint64_t asked, int triesLeft = 500)
{
    QTimer::singleShot(triesLeft == 500 ? 0 : 10, [action = std::move(action), asked, triesLeft]() mutable {
        if (asked != generation())
            return;
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != nullptr && modal->isVisible()) {
            action(modal);
            return;
        }
        if (triesLeft > 0)
            whenModal(std::move(action), asked, triesLeft - 1);
    });
}

} // namespace

void ModalAnswerer::CancelPending() { ++generation(); }

void ModalAnswerer::AnswerNext(Answer answer) { whenModal(std::move(answer), generation()); }

void ModalAnswerer::AnswerInOrder(std::vector<Answer> answers)
{
    if (answers.empty())
        return;
    auto shared = std::make_shared<std::vector<Answer>>(std::move(answers));
    auto step = std::make_shared<std::function<void(std::size_t)>>();
    const std::uint64_t asked = generation();
    *step = [shared, step, asked](std::size_t i) {
        whenModal([shared, step, i](QWidget* modal) {
            QWidget* answered = modal;
            (*shared)[i](modal);
            if (i + 1 >= shared->size()) {
                *step = nullptr;  // break the cycle
                return;
            }
            // Wait until the answered widget has gone before looking for the next one.
            auto next = std::make_shared<std::function<void()>>();
            *next = [answered, shared, step, i, next]() {
                if (QApplication::activeModalWidget() == answered) {
                    QTimer::singleShot(5, *next);
                    return;
                }
                (*step)(i + 1);
                *next = nullptr;
            };
            QTimer::singleShot(0, *next);
        }, asked);
    };
    (*step)(0);
}

void ModalAnswerer::PressButton(QWidget* modal, const QString& text)
{
    for (QAbstractButton* button : modal->findChildren<QAbstractButton*>()) {
        QString label = button->text();
        label.remove('&');
        if (label == text && button->isVisible()) {
            button->click();
            return;
        }
    }
}

QString ModalAnswerer::MessageText(QWidget* modal)
{
    auto* box = qobject_cast<QMessageBox*>(modal);
    return box != nullptr ? box->text() : QString();
}

struct MessageBoxRecorder::Impl {
    QTimer timer;
};

MessageBoxRecorder::MessageBoxRecorder(QMessageBox::StandardButton button) : m_impl(new Impl)
{
    m_impl->timer.setInterval(5);
    QObject::connect(&m_impl->timer, &QTimer::timeout, [this, button] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible() || box->property("vistrelRecorded").toBool())
            return;
        box->setProperty("vistrelRecorded", true);
        m_texts.push_back(box->text());
        m_captions.push_back(box->windowTitle());
        QTimer::singleShot(0, box, [box, button] {
            if (QAbstractButton* chosen = box->button(button))
                chosen->click();
            else if (QAbstractButton* ok = box->button(QMessageBox::Ok))
                ok->click();
            else
                box->reject();
        });
    });
    m_impl->timer.start();
}

MessageBoxRecorder::~MessageBoxRecorder() { delete m_impl; }
