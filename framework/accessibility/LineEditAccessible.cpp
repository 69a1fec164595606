// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/accessibility/LineEditAccessible.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QValidator>

namespace {

// Qt offers an object to the factories under its own class name, then under each base class's in
// turn, so a class derived from QLineEdit that nothing else claims is still taken here when the
// walk reaches "QLineEdit". Null passes the object on to the factories installed earlier.
QAccessibleInterface* lineEditFactory(const QString& className, QObject* object)
{
    auto* edit = qobject_cast<QLineEdit*>(object);
    if (edit == nullptr || className != QLatin1String("QLineEdit") || edit->objectName() == "qt_spinbox_lineedit")
        return nullptr;
    return new CLineEditAccessible(edit);
}

} // namespace

CLineEditAccessible::CLineEditAccessible(QLineEdit* edit) : QAccessibleWidget(edit, QAccessible::EditableText)
{
    // Objects connected to a controlling signal are reported by Qt as controlled by this box.
    addControllingSignal(QStringLiteral("textChanged(const QString&)"));
    addControllingSignal(QStringLiteral("returnPressed()"));
}

void CLineEditAccessible::InstallFactory()
{
    // Qt looks at the factories installed last first: this one comes before Qt's.
    static const bool installed = [] {
        QAccessible::installFactory(lineEditFactory);
        return true;
    }();
    (void)installed;
}

// The cast holds because the constructor takes nothing but a QLineEdit.
QLineEdit* CLineEditAccessible::edit() const { return static_cast<QLineEdit*>(widget()); }

QString CLineEditAccessible::text(QAccessible::Text t) const
{
    // displayText() is what the echo mode shows, so a password of three characters reads as three
    // mask characters and not as itself.
    QString shown = t == QAccessible::Value ? edit()->displayText() : QString();
    if (shown.isEmpty())
        shown = QAccessibleWidget::text(t);
    // The placeholder comes last: a description or tool tip set on the box wins over it.
    if (shown.isEmpty() && t == QAccessible::Description)
        shown = edit()->placeholderText();
    return shown;
}

void CLineEditAccessible::setText(QAccessible::Text t, const QString& text)
{
    if (t != QAccessible::Value) {
        QAccessibleWidget::setText(t, text);
        return;
    }
    // validate() takes its text by reference and may rewrite it, so it works on a copy, and the
    // rewritten form is what gets set. Intermediate is refused like Invalid: a QIntValidator for 1
    // to 100 calls an empty string Intermediate, so clearing such a box this way changes nothing.
    QString checked = text;
    int pos = 0;
    if (edit()->validator() != nullptr && edit()->validator()->validate(checked, pos) != QValidator::Acceptable)
        return;
    edit()->setText(checked);
}

QAccessible::State CLineEditAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.editable = true;
    s.readOnly = edit()->isReadOnly();
    // Every echo mode but Normal counts, NoEcho and PasswordEchoOnEdit included.
    s.passwordEdit = edit()->echoMode() != QLineEdit::Normal;
    s.selectableText = true;
    return s;
}

// The caller casts the void pointer straight back to the interface asked for. Each base sits at
// its own place in the object, so the static_cast must pick that base first; a bare this would
// point at the wrong one.
void* CLineEditAccessible::interface_cast(QAccessible::InterfaceType t)
{
    if (t == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    if (t == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
}

// A line edit has one selection at most, number 0. Any other index, or no selection, gives the
// empty range 0 to 0.
void CLineEditAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0 || !edit()->hasSelectedText())
        return;
    *startOffset = edit()->selectionStart();
    *endOffset = edit()->selectionEnd();
}

int CLineEditAccessible::selectionCount() const { return edit()->hasSelectedText() ? 1 : 0; }

// With room for one selection only, adding one replaces the one there.
void CLineEditAccessible::addSelection(int startOffset, int endOffset) { setSelection(0, startOffset, endOffset); }

void CLineEditAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        edit()->deselect();
}

void CLineEditAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    // QLineEdit wants a start and a length: offsets 2 to 5 become start 2, length 3.
    if (selectionIndex == 0)
        edit()->setSelection(startOffset, endOffset - startOffset);
}

int CLineEditAccessible::cursorPosition() const { return edit()->cursorPosition(); }

void CLineEditAccessible::setCursorPosition(int position) { edit()->setCursorPosition(position); }

QString CLineEditAccessible::text(int startOffset, int endOffset) const
{
    // The end is exclusive, so 1 to 3 of "hello" is "el"; mid() cuts a range that runs past the
    // end.
    return startOffset > endOffset ? QString() : edit()->displayText().mid(startOffset, endOffset - startOffset);
}

QString CLineEditAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                              int* endOffset) const
{
    // The base class looks for the boundaries in text(0, characterCount()), so the offsets it
    // returns count displayed characters, as elsewhere in this class.
    return QAccessibleTextInterface::textBeforeOffset(at(offset), boundaryType, startOffset, endOffset);
}

QString CLineEditAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                             int* endOffset) const
{
    return QAccessibleTextInterface::textAfterOffset(at(offset), boundaryType, startOffset, endOffset);
}

QString CLineEditAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                          int* endOffset) const
{
    return QAccessibleTextInterface::textAtOffset(at(offset), boundaryType, startOffset, endOffset);
}

// Counted on the same string that text(int, int) cuts from, so that offsets and count agree
// whatever the echo mode.
int CLineEditAccessible::characterCount() const { return int(edit()->displayText().size()); }

QRect CLineEditAccessible::characterRect(int offset) const
{
    const QString shown = edit()->displayText();
    if (offset < 0 || offset >= shown.size())
        return {};
    // Where the text starts in the box: the cursor at 0 sits before the first character.
    const QFontMetrics fm(edit()->font());
    const int left = edit()->contentsRect().left() + edit()->textMargins().left() + 2;
    // For offset 1 of "101" the left edge is moved by the width of "1", and the width is that of
    // "0".
    const QRect r(left + fm.horizontalAdvance(shown.left(offset)), edit()->textMargins().top(),
                  fm.horizontalAdvance(shown.mid(offset, 1)), fm.height());
    return QRect(edit()->mapToGlobal(r.topLeft()), r.size());
}

// Gives the cursor position nearest the point, so the right half of a character yields the offset
// after it.
int CLineEditAccessible::offsetAtPoint(const QPoint& point) const
{
    return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
}

void CLineEditAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    // Each move scrolls the box to the cursor. The start goes last, so it is the end in view where
    // the range is wider than the box; the cursor stays there.
    edit()->setCursorPosition(endIndex);
    edit()->setCursorPosition(startIndex);
}

QString CLineEditAccessible::attributes(int, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

void CLineEditAccessible::deleteText(int startOffset, int endOffset)
{
    // Edits text(), the real content: starting from displayText() would write mask characters back
    // as the content. Deleting 1 to 3 of "12345" removes two characters and leaves "145".
    edit()->setText(edit()->text().remove(startOffset, endOffset - startOffset));
}

void CLineEditAccessible::insertText(int offset, const QString& text)
{
    edit()->setText(edit()->text().insert(offset, text));
}

void CLineEditAccessible::replaceText(int startOffset, int endOffset, const QString& text)
{
    edit()->setText(edit()->text().replace(startOffset, endOffset - startOffset, text));
}
