// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QAccessibleWidget>

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

class CAccessibilityBridge;
class CEntryModel;
class CView;
class CViewWidget;

// What assistive technology reads of a view: its name and kind, and one child per entry
// that the view shows, in entry order. The children are made when asked for, so that a
// long series costs nothing until they are read.
class CViewAccessible : public QAccessibleWidget {
public:
    explicit CViewAccessible(CViewWidget* widget);
    ~CViewAccessible() override;

    // Makes the interface of every view's widget (and of every edit box,
    // CLineEditAccessible); installed once, with the first view.
    static void InstallFactory();
    // The views' way to this class, for AfxSetAccessibilityBridge.
    static CAccessibilityBridge& Bridge();
    // Tells assistive technology how the entries of a view changed: the values of the
    // entries in changed, and the count from oldCount to the view's count now. With
    // many changes (more than CView::kMaxEntryEvents), one reset of the whole view.
    // After the view's own edit (edited), the focus entry is told again where it changed.
    static void NotifyEntriesChanged(CView* view, std::int64_t oldCount, const std::vector<std::int64_t>& changed,
                                     bool many, bool edited);

    // Events about the views' entries also go to an observer while one is installed,
    // and are made then even when no assistive technology listens (as on a display
    // without an accessibility bus). Returns the observer it replaces.
    using Observer = void (*)(QAccessibleEvent* event);
    static Observer InstallObserver(Observer observer);
    // Tells assistive technology that a view's name changed.
    static void NotifyNameChanged(CView* view);
    static void NotifyDescriptionChanged(CView* view);
    // Tells assistive technology which entry of a view has the focus, once the events
    // in hand are handled (so that it follows the view's own focus event), while the
    // view has the focus.
    static void NotifyFocusEntry(CView* view);
    // The focus came to the view from another window: the next entry told names the view
    // and its count too.
    static void NotifyViewEntered(CView* view);
    // Whether events about entries are wanted: assistive technology or an observer listens.
    static bool IsListening();
    // Sends an event to the observer, if any, and to assistive technology.
    static void Send(QAccessibleEvent* event);

    // The view whose widget this is, or null once it has gone.
    CView* View() const;
    // What the view shows of its entries, or null.
    const CEntryModel* Entries() const;
    // Entry i's rectangle on the screen.
    QRect EntryRect(std::int64_t i) const;

    QString text(QAccessible::Text t) const override;
    QAccessible::Role role() const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    // The entry with the focus while the view has it.
    QAccessibleInterface* focusChild() const override;

    // Runs what an entry's action or value asks once the call from assistive technology
    // has returned, as the view may show a modal dialog or message for it; never after
    // the view has gone.
    void Later(std::function<void(CView&)> work) const;
    // Where the view shows on the screen, less what other windows cover.
    QRegion VisibleRegion() const;
    // Entry i's description: empty, but for the entry told first after the focus came to
    // the view (the view's name and count) or after the count changed (the count), so
    // that a screen reader, which reads the entry that the focus comes to, says them once.
    QString EntryDescription(int i) const;

private:
    // Tells an event of the view's own (not of an entry's), where someone listens.
    static void sendViewEvent(CView* view, QAccessible::Event type);
    static void notifyCount(QWidget* widget, std::int64_t oldCount, std::int64_t newCount);
    static inline Observer s_observer = nullptr;

    // Deletes the children from index on: their entries are gone.
    void dropChildren(int from);
    // Makes the child at index anew, so that a screen reader reads it as an entry it
    // comes to: one that ignores name and value changes of a list item reads the
    // focus entry's new value so, once it changed.
    void renewChild(int index);
    // Tells the focus entry again after the view's own edit, where the view has the focus
    // and the focus entry or the count changed.
    void tellChangedFocus(CView* view, std::int64_t oldCount, std::int64_t newCount,
                          const std::vector<std::int64_t>& changed, bool many);

    mutable std::unordered_map<int, QAccessible::Id> m_children;
    // The count that childCount reads while an added or removed child is told; -1 for
    // the entries' count.
    int m_toldCount = -1;
    // What the entry told next says beside itself, and the entry that says it now.
    enum class Told { Entry, Count, View };
    Told m_pending = Told::Entry;
    Told m_description = Told::Entry;
    int m_described = -1;
};
