// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/prompts/MessageBox.h"

#include "framework/prompts/MessageBoxWidget.h"
#include "framework/prompts/MessageEcho.h"
#include "framework/core/ResourceSet.h"
#include "framework/prompts/PromptDefaults.h"

#include <QApplication>
#include <QPushButton>

// Shows a modal message and turns the button pressed into an ID code. Both forms of AfxMessageBox
// end here: the one with a resource ID loads its text first, the one with a text finds the owner.
// nType is packed: its low four bits choose the buttons, the next four the icon.
int AfxShowMessageBox(QWidget* parent, const std::string& text, const std::string& caption, UINT nType)
{
    // Written before exec() blocks, so a terminal shows the text while the box still waits.
    CMessageEcho::Write(text);
    CMessageBoxWidget box(parent);
    box.setWindowTitle(QString::fromStdString(caption.empty() ? AfxPromptCaption() : caption));
    box.setText(QString::fromStdString(text));
    // Otherwise Qt guesses the format, and a text that looks like HTML would be rendered as
    // markup.
    box.setTextFormat(Qt::PlainText);
    if ((nType & 0xF0) == MB_ICONEXCLAMATION)
        box.setIcon(QMessageBox::Warning);
    else if ((nType & 0xF0) == MB_ICONQUESTION)
        box.setIcon(QMessageBox::Question);
    else if ((nType & 0xF0) == MB_ICONINFORMATION)
        box.setIcon(QMessageBox::Information);
    switch (nType & 0x0F) {
    case MB_YESNOCANCEL:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::Cancel);
        break;
    case MB_YESNO:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        // MB_DEFBUTTON2 is honoured for this pair only; the other button sets ignore it.
        box.setDefaultButton((nType & MB_DEFBUTTON2) != 0 ? QMessageBox::No : QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::No);
        break;
    case MB_OKCANCEL:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        box.setEscapeButton(QMessageBox::Cancel);
        break;
    default:
        box.setStandardButtons(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Ok);
        break;
    }
    box.exec();
    const auto* clicked = box.clickedButton();
    switch (box.standardButton(const_cast<QAbstractButton*>(clicked))) {
    case QMessageBox::Yes: return IDYES;
    case QMessageBox::No: return IDNO;
    case QMessageBox::Cancel: return IDCANCEL;
    // OK arrives here too. Under MB_OKCANCEL a box that ended with no button clicked counts as
    // cancelled, not as agreement.
    default: return (nType & 0x0F) == MB_OKCANCEL && clicked == nullptr ? IDCANCEL : IDOK;
    }
}

int AfxMessageBox(const std::string& text, UINT nType)
{
    // Over an open modal dialog the box belongs to the dialog, else to the main window.
    QWidget* owner = QApplication::activeModalWidget();
    if (owner == nullptr)
        owner = AfxPromptOwner();
    return AfxShowMessageBox(owner, text, {}, nType);
}

int AfxMessageBox(UINT nIDPrompt, UINT nType) { return AfxMessageBox(AfxLoadString(nIDPrompt), nType); }
