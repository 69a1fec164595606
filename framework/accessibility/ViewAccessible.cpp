// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/accessibility/ViewAccessible.h"

#include "framework/accessibility/ChildRemovedSignal.h"
#include "framework/accessibility/EntryAccessible.h"
#include "framework/accessibility/LineEditAccessible.h"
#include "framework/accessibility/NotificationAccessible.h"
#include "framework/windows/AccessibilityBridge.h"
#include "framework/windows/View.h"
#include "framework/windows/ViewWidget.h"

#include <QTimer>

#include <algorithm>
#include <climits>

namespace {

// The class name is ignored: whatever name Qt asks under, a CViewWidget or a class derived from it
// gets a view interface, and null leaves other objects to the next factory.
QAccessibleInterface* viewFactory(const QString&, QObject* object)
{
    if (auto* widget = dynamic_cast<CViewWidget*>(object))
        return new CViewAccessible(widget);
    return nullptr;
}

// Entry counts and screen sums are 64-bit here while Qt takes int; 3000000000 becomes 2147483647
// instead of wrapping to a negative number.
int clampToInt(std::int64_t v) { return int(std::clamp<std::int64_t>(v, INT_MIN, INT_MAX)); }

// The view's widget while assistive technology or an observer listens; null otherwise.
CViewWidget* listenedWidget(CView* view)
{
    // Testing this first keeps the notifications from making interfaces and events when nobody
    // would receive them.
    if (view == nullptr || !CViewAccessible::IsListening())
        return nullptr;
    return dynamic_cast<CViewWidget*>(view->GetWidget());
}

} // namespace

CViewAccessible::CViewAccessible(CViewWidget* widget) : QAccessibleWidget(widget, QAccessible::Client) {}

// The entries are registered with QAccessible, not owned through the map, and each holds a plain
// pointer to this view, so they must be deleted before it goes.
CViewAccessible::~CViewAccessible() { dropChildren(0); }

void CViewAccessible::InstallFactory()
{
    static const bool installed = [] {
        QAccessible::installFactory(viewFactory);
        CLineEditAccessible::InstallFactory();
        return true;
    }();
    (void)installed;
}

// Adapts the abstract bridge to the static functions of this class. The one instance is made on
// the first call and lives until the program ends, so callers may keep the reference.
CAccessibilityBridge& CViewAccessible::Bridge()
{
    struct Bridge final : CAccessibilityBridge {
        // Qt keeps the interface it has made for a widget, so this has to run before a view's
        // widget is first asked for one.
        void PrepareView() override { InstallFactory(); }
        // Qualified, as are the calls below that share a name with their override: the bare name
        // would find this struct's own function and recurse without end.
        bool IsListening() const override { return CViewAccessible::IsListening(); }
        void NotifyEntriesChanged(CView* view, std::int64_t oldCount, const std::vector<std::int64_t>& changed,
                                  bool many, bool edited) override
        {
            CViewAccessible::NotifyEntriesChanged(view, oldCount, changed, many, edited);
        }
        void NotifyNameChanged(CView* view) override { CViewAccessible::NotifyNameChanged(view); }
        void NotifyDescriptionChanged(CView* view) override { CViewAccessible::NotifyDescriptionChanged(view); }
        void NotifyFocusEntry(CView* view) override { CViewAccessible::NotifyFocusEntry(view); }
        void NotifyViewEntered(CView* view) override { CViewAccessible::NotifyViewEntered(view); }
        void Announce(const std::string& text) override { CNotificationAccessible::Tell(QString::fromStdString(text)); }
    };
    static Bridge bridge;
    return bridge;
}

// There is one observer slot. The previous observer is returned so that the caller can put it
// back; null removes the observer.
CViewAccessible::Observer CViewAccessible::InstallObserver(Observer observer)
{
    const Observer previous = s_observer;
    s_observer = observer;
    return previous;
}

// An observer alone is enough, so events are built and can be watched even where no assistive
// technology is active.
bool CViewAccessible::IsListening() { return s_observer != nullptr || QAccessible::isActive(); }

// The observer sees the event before Qt does. Callers pass events from their own stack, so an
// observer must not keep the pointer.
void CViewAccessible::Send(QAccessibleEvent* event)
{
    if (s_observer != nullptr)
        s_observer(event);
    QAccessible::updateAccessibility(event);
}

// Looked up at each call and null where the widget has no CView behind it; the callers here handle
// null.
CView* CViewAccessible::View() const { return dynamic_cast<CView*>(CWnd::FromWidget(widget())); }

QString CViewAccessible::text(QAccessible::Text t) const
{
    const CView* view = View();
    if (t == QAccessible::Name && view != nullptr)
        return QString::fromStdString(view->GetAccessibleName());
    if (t == QAccessible::Description && view != nullptr)
        return QString::fromStdString(view->GetAccessibleDescription());
    // Empty help falls through to Qt's own text for the widget, whereas a view's name and
    // description are returned even when empty.
    if (t == QAccessible::Help && view != nullptr && !view->GetAccessibleHelp().empty())
        return QString::fromStdString(view->GetAccessibleHelp());
    return QAccessibleWidget::text(t);
}

QAccessible::Role CViewAccessible::role() const
{
    const CView* view = View();
    return view != nullptr && view->GetAccessibleKind() == CView::AccessibleKind::Chart ? QAccessible::Chart
                                                                                         : QAccessible::List;
}

const CEntryModel* CViewAccessible::Entries() const
{
    const CView* view = View();
    return view != nullptr ? view->GetEntries() : nullptr;
}

int CViewAccessible::childCount() const
{
    // While NotifyEntriesChanged tells entries one by one, this count stands in for the model's; a
    // negative value means none is set. child() and focusChild() check their range against it too.
    if (m_toldCount >= 0)
        return m_toldCount;
    const CEntryModel* entries = Entries();
    return entries != nullptr ? clampToInt(std::max<std::int64_t>(0, entries->Count())) : 0;
}

QAccessibleInterface* CViewAccessible::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    // An entry is made on first request and registered, and the map keeps its id. Later requests
    // return the same object until dropChildren() or renewChild() deletes it.
    const auto found = m_children.find(index);
    if (found != m_children.end())
        return QAccessible::accessibleInterface(found->second);
    auto* entry = new CEntryAccessible(const_cast<CViewAccessible*>(this), index);
    m_children.emplace(index, QAccessible::registerAccessibleInterface(entry));
    return entry;
}

int CViewAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    // Entries of another view, other interfaces and null all give -1. Nothing is made or
    // registered to answer.
    const auto* entry = dynamic_cast<const CEntryAccessible*>(child);
    return entry != nullptr && entry->ViewInterface() == this ? entry->Index() : -1;
}

QAccessibleInterface* CViewAccessible::childAt(int x, int y) const
{
    const CEntryModel* entries = Entries();
    const auto* area = static_cast<const CViewWidget*>(widget());
    if (entries == nullptr)
        return nullptr;
    // From screen to drawing area, then to drawing coordinates. With the area's corner at (100,
    // 200) and a scroll position of (0, 50), the point (110, 220) is (10, 20) in the area and (10,
    // 70) in the drawing. The check between the two steps keeps entries scrolled out of view from
    // being hit through whatever lies beside the view.
    const QPoint local = area->viewport()->mapFromGlobal(QPoint(x, y));
    if (!area->viewport()->rect().contains(local))
        return nullptr;
    const QPoint drawing = local + area->ScrollPosition();
    const std::int64_t i = entries->EntryAt(CPoint(drawing.x(), drawing.y()));
    return i >= 0 && i <= INT_MAX ? child(int(i)) : nullptr;
}

QAccessibleInterface* CViewAccessible::focusChild() const
{
    const CView* view = View();
    if (view == nullptr || !view->HasKeyboardFocus())
        return nullptr;
    // The focus entry may lie outside the entries for a while, for instance after a deletion the
    // view has not yet followed; that counts as no focused child.
    const std::int64_t i = view->GetFocusEntry();
    return i >= 0 && i < childCount() ? child(int(i)) : nullptr;
}

void CViewAccessible::Later(std::function<void(CView&)> work) const
{
    // The widget is the timer's context: no call comes once it has gone.
    QWidget* w = widget();
    // The view is looked up again when the timer fires, since the widget may have lost its view by
    // then; the work is then dropped.
    QTimer::singleShot(0, w, [w, work = std::move(work)] {
        if (auto* view = dynamic_cast<CView*>(CWnd::FromWidget(w)))
            work(*view);
    });
}

QRegion CViewAccessible::VisibleRegion() const
{
    const auto* area = static_cast<const CViewWidget*>(widget());
    const QWidget* surface = area->viewport();
    if (!surface->isVisible())
        return {};
    // The drawing area, less every window stacked above the view or one of the windows
    // that hold it (another child window of the workspace, a toolbar floating over it),
    // in screen coordinates.
    QRegion visible(QRect(surface->mapToGlobal(QPoint(0, 0)), surface->size()));
    // Climbs from the drawing area to its window. At each level the region is cut to the parent's
    // rectangle and loses the siblings stacked above. A 100 by 100 area with a later sibling over
    // its right 30 columns keeps 70 by 100. Siblings count as full rectangles.
    for (const QWidget* w = surface; w != nullptr && !w->isWindow(); w = w->parentWidget()) {
        const QWidget* parent = w->parentWidget();
        if (parent == nullptr)
            break;
        visible &= QRegion(QRect(parent->mapToGlobal(QPoint(0, 0)), parent->size()));
        const QObjectList& siblings = parent->children();
        // Qt lists children from bottom to top, so only those after w in the list can cover it.
        bool above = false;
        for (const QObject* o : siblings) {
            if (o == w) {
                above = true;
                continue;
            }
            const auto* sibling = qobject_cast<const QWidget*>(o);
            if (above && sibling != nullptr && sibling->isVisible() && !sibling->isWindow())
                visible -= QRegion(QRect(sibling->mapToGlobal(QPoint(0, 0)), sibling->size()));
        }
    }
    return visible;
}

QRect CViewAccessible::EntryRect(std::int64_t i) const
{
    const CEntryModel* entries = Entries();
    if (entries == nullptr)
        return {};
    const auto* area = static_cast<const CViewWidget*>(widget());
    const CRect r = entries->Rect(i);
    // Drawing coordinates, less the scroll position, from the corner of the drawing area
    // on the screen; rectangles far outside it are cut to what a QRect can hold.
    const QPoint origin = area->viewport()->mapToGlobal(QPoint(0, 0)) - area->ScrollPosition();
    // Widened before adding, because the sum of two int coordinates may not fit an int. With the
    // area's corner at x 300 and a scroll position of 40, the origin is 260, and an entry from 50
    // to 90 lands at 310 to 350.
    const std::int64_t left = std::int64_t(r.left) + origin.x(), top = std::int64_t(r.top) + origin.y();
    const std::int64_t right = std::int64_t(r.right) + origin.x(), bottom = std::int64_t(r.bottom) + origin.y();
    const int l = clampToInt(left), t = clampToInt(top);
    // The size is measured from the edge already cut, not from the original one, and may itself be
    // too large for an int when the edges lie far apart.
    return QRect(l, t, clampToInt(std::min<std::int64_t>(right - l, INT_MAX)),
                 clampToInt(std::min<std::int64_t>(bottom - t, INT_MAX)));
}

// Deletes the interfaces at index from and above; those below keep their identity. Pointers to a
// dropped entry are dead afterwards, so callers finish telling about it first.
void CViewAccessible::dropChildren(int from)
{
    for (auto it = m_children.begin(); it != m_children.end();) {
        if (it->first < from) {
            ++it;
            continue;
        }
        QAccessible::deleteAccessibleInterface(it->second);
        // erase() invalidates the iterator, so the loop goes on from the one it returns.
        it = m_children.erase(it);
    }
}

void CViewAccessible::sendViewEvent(CView* view, QAccessible::Event type)
{
    CViewWidget* widget = listenedWidget(view);
    if (widget == nullptr)
        return;
    QAccessibleEvent event(widget, type);
    Send(&event);
}

void CViewAccessible::NotifyNameChanged(CView* view) { sendViewEvent(view, QAccessible::NameChanged); }

void CViewAccessible::NotifyDescriptionChanged(CView* view) { sendViewEvent(view, QAccessible::DescriptionChanged); }

void CViewAccessible::NotifyFocusEntry(CView* view)
{
    CViewWidget* widget = listenedWidget(view);
    if (widget == nullptr)
        return;
    // Several changes in one turn of the event loop are told once, as they end.
    if (widget->property("vistrelFocusTelling").toBool())
        return;
    widget->setProperty("vistrelFocusTelling", true);
    QTimer::singleShot(0, widget, [widget] {
        // Cleared before anything is sent, so that a focus change caused by a listener schedules a
        // new telling instead of being lost.
        widget->setProperty("vistrelFocusTelling", false);
        auto* self = dynamic_cast<CViewAccessible*>(QAccessible::queryAccessibleInterface(widget));
        QAccessibleInterface* entry = self != nullptr ? self->focusChild() : nullptr;
        // Leaving here keeps m_pending, so a count or view still to be said waits for the next
        // telling that finds a focused entry.
        if (entry == nullptr)
            return;
        // As item views tell theirs: the view's event, naming the child.
        const int index = self->indexOfChild(entry);
        // Set before the events go out, because a listener may ask for the entry's description
        // while it handles them. The index is kept only when there is more to say than the entry
        // itself.
        self->m_described = self->m_pending != Told::Entry ? index : -1;
        self->m_description = self->m_pending;
        self->m_pending = Told::Entry;
        QAccessibleEvent active(widget, QAccessible::ActiveDescendantChanged);
        active.setChild(index);
        Send(&active);
        QAccessibleEvent focus(widget, QAccessible::Focus);
        focus.setChild(index);
        Send(&focus);
    });
}

void CViewAccessible::NotifyViewEntered(CView* view)
{
    CViewWidget* widget = listenedWidget(view);
    if (widget == nullptr)
        return;
    // Sends nothing by itself: the mark is used up by the next focus telling, whose entry then
    // carries the view's name and description.
    if (auto* self = dynamic_cast<CViewAccessible*>(QAccessible::queryAccessibleInterface(widget)))
        self->m_pending = Told::View;
}

QString CViewAccessible::EntryDescription(int i) const
{
    // Only the entry told last carries the extra text. With a view named "Sales" and described as
    // "3 entries", entering gives "Sales, 3 entries" and a changed count gives "3 entries".
    if (i != m_described || m_description == Told::Entry)
        return {};
    const QString count = text(QAccessible::Description);
    return m_description == Told::View ? text(QAccessible::Name) + ", " + count : count;
}

// The next child() call for this index registers a new object under a new id; an entry nobody has
// asked for needs no renewal.
void CViewAccessible::renewChild(int index)
{
    const auto found = m_children.find(index);
    if (found == m_children.end())
        return;
    QAccessible::deleteAccessibleInterface(found->second);
    m_children.erase(found);
}

void CViewAccessible::tellChangedFocus(CView* view, std::int64_t oldCount, std::int64_t newCount,
                                       const std::vector<std::int64_t>& changed, bool many)
{
    if (!view->HasKeyboardFocus())
        return;
    // A deletion or insertion says the new count with the entry told next, which may be
    // told once the view has kept its focus within the entries.
    if (oldCount != newCount && m_pending == Told::Entry)
        m_pending = Told::Count;
    // With changed entries 2 and 5 and the same count, a focus on 5 is told again and one on 4 is
    // not. After a reset or a new count the list cannot settle it, so the focus entry counts as
    // changed.
    const std::int64_t focus = view->GetFocusEntry();
    const bool focusChanged =
        many || oldCount != newCount || std::find(changed.begin(), changed.end(), focus) != changed.end();
    if (!focusChanged || focus < 0 || focus >= newCount || focus > INT_MAX)
        return;
    // Renewed before the telling is scheduled, so the events name the new object. An entry outside
    // the range was left above, with the Count mark kept for later.
    renewChild(int(focus));
    NotifyFocusEntry(view);
}

void CViewAccessible::NotifyEntriesChanged(CView* view, std::int64_t oldCount, const std::vector<std::int64_t>& changed,
                                           bool many, bool edited)
{
    CViewWidget* widget = listenedWidget(view);
    if (widget == nullptr)
        return;
    auto* self = dynamic_cast<CViewAccessible*>(QAccessible::queryAccessibleInterface(widget));
    if (self == nullptr)
        return;
    // The model must already hold the new state: the new count is read from it, and only the old
    // one comes from the caller.
    const CEntryModel* entries = view->GetEntries();
    const std::int64_t newCount = entries != nullptr ? std::max<std::int64_t>(0, entries->Count()) : 0;
    // Two changed values and a growth from 10 to 13 count as 5 entry events.
    const std::int64_t counted =
        std::int64_t(changed.size()) + (newCount > oldCount ? newCount - oldCount : oldCount - newCount);
    if (many || counted > std::int64_t(CView::kMaxEntryEvents) || std::max(oldCount, newCount) > INT_MAX) {
        // Only entries past the new end go; the others stand for positions and read the new values
        // by themselves.
        self->dropChildren(clampToInt(newCount));
        QAccessibleTableModelChangeEvent reset(widget, QAccessibleTableModelChangeEvent::ModelReset);
        Send(&reset);
        notifyCount(widget, oldCount, newCount);
        if (edited)
            self->tellChangedFocus(view, oldCount, newCount, changed, many);
        return;
    }
    // An entry's name holds its value.
    for (std::int64_t i : changed)
        if (QAccessibleInterface* entry = self->child(int(i))) {
            // child() gives null for a changed index that is no longer among the entries, which is
            // skipped here.
            QAccessibleValueChangeEvent event(entry, entry->valueInterface()->currentValue());
            Send(&event);
            QAccessibleEvent named(entry, QAccessible::NameChanged);
            Send(&named);
        }
    // Qt's bridge tells an added child at the index of its parent's child count, and a
    // removed one only while it is still one of the children: the count reads so while
    // each is told (a removal goes through Qt's bridge only where its bus connection
    // cannot be had).
    for (std::int64_t i = oldCount; i < newCount; ++i) {
        // Fetched before the count is set, since child() refuses an index equal to the count.
        // Going from 3 to 5, entry 3 is told with a count of 3, then entry 4 with a count of 4.
        QAccessibleInterface* entry = self->child(int(i));
        self->m_toldCount = int(i);
        QAccessibleEvent event(entry, QAccessible::ObjectCreated);
        Send(&event);
        self->m_toldCount = -1;
    }
    // The entries gone are told from the last; their children go after the telling.
    for (std::int64_t i = oldCount - 1; i >= newCount; --i) {
        // Looked up in the map because child() would refuse an index past the new count. An entry
        // never asked for is made now, as the event needs an interface to name.
        const auto found = self->m_children.find(int(i));
        QAccessibleInterface* entry = nullptr;
        if (found != self->m_children.end()) {
            entry = QAccessible::accessibleInterface(found->second);
        } else {
            entry = new CEntryAccessible(self, int(i));
            self->m_children.emplace(int(i), QAccessible::registerAccessibleInterface(entry));
        }
        // Going from 5 to 3, entries 4 and 3 are both told with a count of 5, so each index is
        // still in range.
        self->m_toldCount = clampToInt(oldCount);
        QAccessibleEvent event(entry, QAccessible::ObjectDestroyed);
        // Qt's bridge would tell it with -1 for the index; the signal of its own has it.
        if (s_observer != nullptr)
            s_observer(&event);
        // Send() is not used, as it would always pass the event to Qt as well; here Qt gets it
        // only when the signal could not be sent.
        if (QAccessible::isActive() && !CChildRemovedSignal::Send(self, entry, int(i)))
            QAccessible::updateAccessibility(&event);
        self->m_toldCount = -1;
    }
    // The cast fits: counts above INT_MAX took the reset path.
    self->dropChildren(int(newCount));
    notifyCount(widget, oldCount, newCount);
    // Last, because it may delete and renew the focused entry's interface, which the events above
    // could still name.
    if (edited)
        self->tellChangedFocus(view, oldCount, newCount, changed, many);
}

void CViewAccessible::notifyCount(QWidget* widget, std::int64_t oldCount, std::int64_t newCount)
{
    // The description names the count.
    if (oldCount == newCount)
        return;
    QAccessibleEvent event(widget, QAccessible::DescriptionChanged);
    Send(&event);
}
