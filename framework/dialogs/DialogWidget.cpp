// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/dialogs/DialogWidget.h"

#include "framework/dialogs/Dialog.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

// Passes what Qt reports on the dialog's window to the CDialog behind it: a reject becomes a
// Cancel click through OnCommand, without QDialog::reject, and mouse events reach
// DispatchMouseEvent before Qt's own handling.
CDialogWidget::CDialogWidget(CDialog* dialog, QWidget* owner, Qt::WindowFlags flags, bool drawFrame)
    : QDialog(owner, flags), m_pDialog(dialog), m_bDrawFrame(drawFrame)
{
}

void CDialogWidget::reject()
{
    // Esc and the close box act as the Cancel button, without validation.
    m_pDialog->OnCommand(IDCANCEL, BN_CLICKED);
}

void CDialogWidget::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    if (!m_bDrawFrame)
        return;
    QPainter painter(this);
    QStyleOptionFrame option;
    // initFrom overwrites the option's state, so the raised flag has to be added after it.
    option.initFrom(this);
    option.lineWidth = 2;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Raised;
    option.frameShape = QFrame::Panel;
    style()->drawPrimitive(QStyle::PE_Frame, &option, &painter, this);
}

void CDialogWidget::mousePressEvent(QMouseEvent* event)
{
    m_pDialog->DispatchMouseEvent(*event);
    QDialog::mousePressEvent(event);
}

void CDialogWidget::mouseReleaseEvent(QMouseEvent* event)
{
    m_pDialog->DispatchMouseEvent(*event);
    QDialog::mouseReleaseEvent(event);
}

void CDialogWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    m_pDialog->DispatchMouseEvent(*event);
    // Not passed on to QDialog: the default double-click handler calls mousePressEvent, which
    // would dispatch the same click a second time.
    event->accept();
}
