// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDialog>

class CDialog;

// The widget of a CDialog: Esc and the close box go to the dialog's Cancel, mouse
// presses on the dialog (and on its static controls, which let them through) become
// mouse messages. A dialog without a title bar draws its own modal frame.
class CDialogWidget : public QDialog {
public:
    CDialogWidget(CDialog* dialog, QWidget* owner, Qt::WindowFlags flags, bool drawFrame);

    void reject() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    CDialog* m_pDialog;
    bool m_bDrawFrame;
};
