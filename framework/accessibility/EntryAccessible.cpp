// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/accessibility/EntryAccessible.h"

#include "framework/accessibility/ViewAccessible.h"
#include "framework/windows/EntryEditor.h"
#include "framework/windows/EntryModel.h"
#include "framework/windows/View.h"

#include <QAbstractScrollArea>
#include <QWidget>

// Presents one entry of a view to assistive technology, with its text, place on screen, states,
// actions and a number that can be set. Each query goes back through the view's accessible object
// with the entry's index, so answers follow the model as it is now, and an index past the end
// counts as invalid. Changes take two steps: doAction and setCurrentValue check the request, then
// hand the work to the view's Later, and that work checks editor and index again before it touches
// the entry.
bool CEntryAccessible::isValid() const
{
    return m_pView != nullptr && m_pView->isValid() && m_index < m_pView->childCount();
}

QWindow* CEntryAccessible::window() const { return m_pView->window(); }

QAccessibleInterface* CEntryAccessible::parent() const { return m_pView; }

QString CEntryAccessible::text(QAccessible::Text t) const
{
    const CEntryModel* entries = m_pView->Entries();
    // Without a model or with an index past the end, the text is empty, which currentValue relies
    // on.
    if (entries == nullptr || !isValid())
        return {};
    switch (t) {
    case QAccessible::Name:
        return QString::fromStdString(entries->Name(m_index));
    case QAccessible::Value:
        return QString::fromStdString(entries->Value(m_index));
    case QAccessible::Description:
        return m_pView->EntryDescription(m_index);
    default:
        return {};
    }
}

QRect CEntryAccessible::rect() const { return isValid() ? m_pView->EntryRect(m_index) : QRect(); }

// Null means the entries can't be edited: state then reports read-only, no actions are listed and
// requests for changes are dropped.
CEntryEditor* CEntryAccessible::editor() const
{
    CView* view = m_pView->View();
    return view != nullptr ? view->GetEntryEditor() : nullptr;
}

QAccessible::State CEntryAccessible::state() const
{
    QAccessible::State s;
    s.readOnly = editor() == nullptr;
    // Place and focus mean nothing for an entry that is gone, so only readOnly and invalid are
    // reported.
    if (!isValid()) {
        s.invalid = true;
        return s;
    }
    // An entry that shows nowhere, outside the part of the drawing in view or under
    // another window, is off screen.
    const QRect r = rect();
    // An empty rectangle intersects no region, so an entry 12 wide and 0 high would count as off
    // screen even in plain view; one pixel at its top left corner is tested instead.
    s.offscreen = !m_pView->VisibleRegion().intersects(r.isEmpty() ? QRect(r.topLeft(), QSize(1, 1)) : r);
    const CView* view = m_pView->View();
    s.focusable = true;
    s.focused = view != nullptr && view->HasKeyboardFocus() && view->GetFocusEntry() == m_index;
    // A list's focus row is its selected one, which the keys and the Edit action act on.
    if (view != nullptr && view->GetAccessibleKind() == CView::AccessibleKind::List) {
        s.selectable = true;
        // Unlike focused, this holds while the keyboard focus is elsewhere.
        s.selected = view->GetFocusEntry() == m_index;
    }
    return s;
}

void* CEntryAccessible::interface_cast(QAccessible::InterfaceType t)
{
    // The caller gets a void pointer and treats it as the interface asked for, so the cast must
    // come first: each base may lie at a different address within the object.
    if (t == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface*>(this);
    if (t == QAccessible::ActionInterface)
        return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
}

namespace {

// actionNames lists actions in this order, and actionNamed finds none that is missing here.
constexpr CEntryEditor::Action kActions[] = {CEntryEditor::Action::Increase, CEntryEditor::Action::Decrease,
                                             CEntryEditor::Action::AddAfter, CEntryEditor::Action::Delete,
                                             CEntryEditor::Action::Edit};

// The keys that do the same in the view; the second of each is one that a screen reader's
// default keys leave free (Orca takes Insert, the keypad's + and -).
QStringList keysOf(CEntryEditor::Action action)
{
    // These keys are only reported, so a change to the view's key handling has to be repeated
    // here.
    switch (action) {
    case CEntryEditor::Action::Increase: return {"+", "="};
    case CEntryEditor::Action::Decrease: return {"-"};
    case CEntryEditor::Action::AddAfter: return {"Insert", "A"};
    case CEntryEditor::Action::Delete: return {"Delete"};
    case CEntryEditor::Action::Edit: return {"Return"};
    }
    return {};
}

// Compares with NameOf, not the localized name; the result points into kActions and so stays
// valid.
const CEntryEditor::Action* actionNamed(const QString& name)
{
    for (const CEntryEditor::Action& a : kActions)
        if (name == QString::fromStdString(CEntryEditor::NameOf(a)))
            return &a;
    return nullptr;
}

} // namespace

QStringList CEntryAccessible::actionNames() const
{
    QStringList names;
    if (const CEntryEditor* e = editor())
        for (CEntryEditor::Action a : kActions)
            if (e->Offers(a))
                names << QString::fromStdString(CEntryEditor::NameOf(a));
    return names;
}

QString CEntryAccessible::localizedActionName(const QString& name) const
{
    const CEntryEditor::Action* a = actionNamed(name);
    return a != nullptr ? QString::fromStdString(CEntryEditor::LocalizedNameOf(*a)) : QString();
}

QString CEntryAccessible::localizedActionDescription(const QString& name) const
{
    const CEntryEditor::Action* a = actionNamed(name);
    return a != nullptr ? QString::fromStdString(CEntryEditor::DescriptionOf(*a)) : QString();
}

QStringList CEntryAccessible::keyBindingsForAction(const QString& name) const
{
    const CEntryEditor::Action* a = actionNamed(name);
    return a != nullptr ? keysOf(*a) : QStringList();
}

void CEntryAccessible::doAction(const QString& name)
{
    const CEntryEditor::Action* found = actionNamed(name);
    const CEntryEditor* e = editor();
    if (found == nullptr || e == nullptr || !e->Offers(*found) || !isValid())
        return;
    const CEntryEditor::Action action = *found;
    const int i = m_index;
    // The index and action are captured by value, so the work doesn't depend on this object still
    // existing. If entry 4 of 5 was requested and one entry goes first, Count() is 4 and nothing
    // happens.
    m_pView->Later([i, action](CView& view) {
        CEntryEditor* e = view.GetEntryEditor();
        const CEntryModel* entries = view.GetEntries();
        if (e != nullptr && entries != nullptr && i < entries->Count())
            e->Act(i, action);
    });
}

void CEntryAccessible::setCurrentValue(const QVariant& value)
{
    if (editor() == nullptr || !isValid())
        return;
    bool ok = false;
    // A value that doesn't convert to an integer, such as "abc", leaves the entry unchanged.
    const qlonglong v = value.toLongLong(&ok);
    if (!ok)
        return;
    const int i = m_index;
    m_pView->Later([i, v](CView& view) {
        CEntryEditor* e = view.GetEntryEditor();
        const CEntryModel* entries = view.GetEntries();
        if (e != nullptr && entries != nullptr && i < entries->Count())
            e->SetValue(i, v);
    });
}

QVariant CEntryAccessible::minimumValue() const
{
    const CEntryEditor* e = editor();
    return e != nullptr ? QVariant(e->MinimumValue()) : QVariant();
}

QVariant CEntryAccessible::maximumValue() const
{
    const CEntryEditor* e = editor();
    return e != nullptr ? QVariant(e->MaximumValue()) : QVariant();
}

QVariant CEntryAccessible::currentValue() const
{
    bool ok = false;
    // "12" gives 12; empty text, "1.5" or a number beyond the range of int gives an invalid
    // QVariant rather than a misleading 0.
    const int value = text(QAccessible::Value).toInt(&ok);
    return ok ? QVariant(value) : QVariant();
}
