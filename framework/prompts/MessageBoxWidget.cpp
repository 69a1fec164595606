// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/prompts/MessageBoxWidget.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QScreen>

#include <algorithm>

bool CMessageBoxWidget::event(QEvent* event)
{
    const bool handled = QMessageBox::event(event);
    // The base class sizes the box again on each layout request.
    if (event->type() == QEvent::LayoutRequest && isVisible())
        fitText();
    return handled;
}

void CMessageBoxWidget::showEvent(QShowEvent* event)
{
    QMessageBox::showEvent(event);
    fitText();
}

void CMessageBoxWidget::fitText()
{
    auto* label = findChild<QLabel*>("qt_msgbox_label");
    if (label == nullptr || layout() == nullptr || screen() == nullptr)
        return;
    const QRect available = screen()->availableGeometry();
    const QSize frame = frameGeometry().size() - size();
    const int widest = available.width() - frame.width();
    label->setWordWrap(false);
    QSize size = layout()->totalMinimumSize();
    if (size.width() > widest) {
        label->setWordWrap(true);
        size = QSize(widest, layout()->totalHeightForWidth(widest));
    }
    setFixedSize(size);
    // The changes above asked for another layout pass, which would wrap the text again.
    QCoreApplication::removePostedEvents(this, QEvent::LayoutRequest);

    // Centred over the owner as before, and kept on the screen.
    const QWidget* owner = parentWidget() != nullptr ? parentWidget()->window() : nullptr;
    const QPoint centre = owner != nullptr ? owner->frameGeometry().center() : available.center();
    QRect box(QPoint(0, 0), size + frame);
    box.moveCenter(centre);
    box.moveLeft(std::clamp(box.left(), available.left(), std::max(available.left(), available.right() + 1 - box.width())));
    box.moveTop(std::clamp(box.top(), available.top(), std::max(available.top(), available.bottom() + 1 - box.height())));
    move(box.topLeft());
}
