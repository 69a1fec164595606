// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QMessageBox>

// A message box as wide as its longest line, so that each line of its text is one row;
// only a line wider than the screen wraps. (QMessageBox wraps any text wider than half
// the screen or 500 pixels.)
class CMessageBoxWidget : public QMessageBox {
public:
    explicit CMessageBoxWidget(QWidget* parent) : QMessageBox(parent) {}

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void fitText();
};
