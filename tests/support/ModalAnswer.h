#pragma once
#include <functional>
#include <string>

class QWidget;

// Modal dialogs and message boxes run for real in the tests; these answer them.
//
// WhenModal calls action once, from a zero-time timer, with the first visible modal
// widget other than the one that is modal when it is called (so a message box over an
// open dialog is told apart from the dialog). If none shows within a few seconds the
// test fails and the modal widget in the way, if any, is rejected.
void WhenModal(std::function<void(QWidget*)> action);

// The text of a message box, empty for other widgets.
std::string MessageBoxText(QWidget* box);
// Presses a message box's button with the given text ("OK", "&Yes", ...), or its
// default button when text is empty.
void PressMessageBoxButton(QWidget* box, const std::string& text = {});
// Answers the next message box by pressing its default button, keeping its text.
void AnswerNextMessageBox(std::string* text);
