// SPDX-License-Identifier: GPL-3.0-or-later
// The value dialogs on arbitrary text, set at once or typed character by character:
// OK ends the dialog exactly when the edit box holds a decimal integer from 0 to 100
// (blanks around it and a sign allowed), with that value; any other text brings up
// the matching message, keeps the dialog open with the whole text selected for typing
// over, and leaves the value as the validation rules say. "Modification of Y-value"
// also validates every change of the text as it happens.
#include "framework/core/ResourceSet.h"
#include "fuzz/support/FuzzChecks.h"
#include "fuzz/support/ModalScript.h"
#include "resources/ResourceIds.h"
#include "views/AddValueDlg.h"
#include "views/WindowKindTable.h"
#include "views/data/ModifyValueDlg.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QWidget>

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

constexpr const char* kNotANumber = "Please enter a whole number.";
constexpr const char* kOutOfRange = "Please enter a whole number between 0 and 100.";

// What a decimal integer is, written apart from the dialogs' own reading: blanks and
// tabs around an optional sign and at least one digit, within 32 bits.
std::optional<std::int32_t> decimal(const QString& text)
{
    std::string s = text.toStdString();
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string::npos)
        return std::nullopt;
    s = s.substr(first, s.find_last_not_of(" \t") - first + 1);
    if (s[0] == '+') {
        s.erase(0, 1);
        if (s.empty() || s[0] == '-')
            return std::nullopt;
    }
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (error != std::errc() || end != s.data() + s.size())
        return std::nullopt;
    return value;
}

// The message that a text brings up, none when it is a value from 0 to 100.
const char* messageFor(const QString& text)
{
    const auto v = decimal(text);
    if (!v)
        return kNotANumber;
    return *v < 0 || *v > 100 ? kOutOfRange : nullptr;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);  // Qt's own dialogs, driven here
    new QApplication(*argc, *argv);  // lives for the whole run
    AfxSetResourceSet(&VistrelResources());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    const bool modify = in.ConsumeBool();
    const bool typed = in.ConsumeBool();
    const bool latin1 = in.ConsumeBool();
    const UINT choice = in.PickValueInArray({IDC_MODIFY, IDC_ADD});
    const std::int32_t initial = in.ConsumeIntegralInRange(0, 100);
    const std::string bytes = in.ConsumeRemainingBytesAsString();
    const QString text = latin1 ? QString::fromLatin1(bytes.data(), qsizetype(bytes.size()))
                                : QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));

    ModalScript modals;
    QString shown;                 // the edit box's text when OK was pressed
    std::size_t expectedMessages = 0;
    modals.onDialog = [&](QWidget* dialog, int attempt) {
        auto* edit = qobject_cast<QLineEdit*>(DialogItem(dialog, modify ? IDC_VALUE : IDC_ADD_VALUE));
        if (edit == nullptr)
            InvariantBroken("no edit box");
        if (attempt > 0) {
            PressDialogButton(dialog, IDCANCEL);
            return;
        }
        if (modify)
            PressDialogButton(dialog, choice);
        // Every change of the text that the box reports is validated at once in
        // "Modification of Y-value", and only then; "Add Y-Value" waits for OK.
        std::size_t refusedChanges = 0;
        const auto counter = QObject::connect(edit, &QLineEdit::textChanged, [&](const QString& now) {
            refusedChanges += messageFor(now) != nullptr;
        });
        const std::size_t messages = modals.messages.size();
        if (!typed) {
            edit->setText(text);
        } else {
            edit->clear();
            for (QChar c : text)
                edit->insert(QString(c));
        }
        QObject::disconnect(counter);
        if (modify)
            expectedMessages += refusedChanges;
        if (modals.messages.size() != messages + (modify ? refusedChanges : 0))
            InvariantBroken("a change of the text was validated wrongly");
        shown = edit->text();
        expectedMessages += messageFor(shown) != nullptr;
        PressDialogButton(dialog, IDOK);
        // Refused: the dialog stays open with the whole text selected for typing over.
        if (messageFor(shown) != nullptr
            && (!dialog->isVisible() || dialog->focusWidget() != edit || edit->selectedText() != edit->text()))
            InvariantBroken("a refused text is not selected in the focused edit box of the open dialog");
    };

    INT_PTR result = 0;
    std::int32_t after = 0;
    std::int32_t action = 0;
    if (modify) {
        CModifyValueDlg dlg;
        dlg.m_value = initial;
        result = dlg.DoModal();
        after = dlg.m_value;
        action = dlg.m_action;
    } else {
        CAddValueDlg dlg;
        dlg.m_value = initial;
        result = dlg.DoModal();
        after = dlg.m_value;
    }

    if (modals.messages.size() != expectedMessages)
        InvariantBroken("the number of validation messages is wrong");
    const char* last = messageFor(shown);
    if (last != nullptr && (modals.messages.empty() || modals.messages.back() != last))
        InvariantBroken("the message does not match the text");
    if (last == nullptr) {
        if (result != IDOK || after != *decimal(shown))
            InvariantBroken("a value from 0 to 100 was not accepted as typed");
        if (modify && action != (choice == IDC_MODIFY ? CModifyValueDlg::kModify : CModifyValueDlg::kAdd))
            InvariantBroken("the chosen action was lost");
    } else {
        if (result != IDCANCEL)
            InvariantBroken("a refused text ended the dialog with OK");
        if (last == kOutOfRange && after != *decimal(shown))
            InvariantBroken("an out-of-range number is not held as read");
        if (last == kNotANumber && !modify && after != initial)
            InvariantBroken("a text that is no number changed the value");
    }
    if (result == IDOK && (after < 0 || after > 100))
        InvariantBroken("OK returned a value outside 0..100");
    return 0;
}
