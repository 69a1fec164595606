// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/windows/ToolBar.h"

#include "framework/platform/IconResource.h"
#include "framework/windows/DockSite.h"
#include "framework/platform/MenuBuilder.h"
#include "framework/core/ResourceSet.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QPixmap>
#include <QToolBar>
#include <QToolButton>

#include <functional>

namespace {

// Passes the events of the buttons to the toolbar.
class ButtonFilter : public QObject {
public:
    using Handler = std::function<bool(QObject*, QEvent*)>;
    // The filter is a child of parent and is deleted with it. A handler that returns true keeps
    // the event from the watched object.
    ButtonFilter(QObject* parent, Handler handler) : QObject(parent), m_handler(std::move(handler)) {}
    bool eventFilter(QObject* watched, QEvent* event) override { return m_handler(watched, event); }

private:
    Handler m_handler;
};

// A toolbar stands on one side, so the first match counts: top and left together give top, and so
// does no side at all.
Qt::ToolBarArea areaOf(std::uint32_t side)
{
    if (side & CBRS_ALIGN_TOP)
        return Qt::TopToolBarArea;
    if (side & CBRS_ALIGN_BOTTOM)
        return Qt::BottomToolBarArea;
    if (side & CBRS_ALIGN_LEFT)
        return Qt::LeftToolBarArea;
    if (side & CBRS_ALIGN_RIGHT)
        return Qt::RightToolBarArea;
    return Qt::TopToolBarArea;
}

// Unlike areaOf, this collects every side given, and no side gives an empty set.
Qt::ToolBarAreas areasOf(std::uint32_t sides)
{
    Qt::ToolBarAreas areas;
    if (sides & CBRS_ALIGN_TOP)
        areas |= Qt::TopToolBarArea;
    if (sides & CBRS_ALIGN_BOTTOM)
        areas |= Qt::BottomToolBarArea;
    if (sides & CBRS_ALIGN_LEFT)
        areas |= Qt::LeftToolBarArea;
    if (sides & CBRS_ALIGN_RIGHT)
        areas |= Qt::RightToolBarArea;
    return areas;
}

} // namespace

CToolBar::CToolBar() = default;
CToolBar::~CToolBar() = default;

// The cast relies on Create, which makes the widget a QToolBar; before that the result is nullptr.
QToolBar* CToolBar::toolBar() const { return static_cast<QToolBar*>(GetWidget()); }

BOOL CToolBar::Create(CWnd* pParentWnd, std::uint32_t dwStyle, UINT nID)
{
    CDockSite* frame = DockSiteFor(pParentWnd);
    if (frame == nullptr)
        return FALSE;
    QMainWindow* window = frame->GetMainWindow();
    auto* bar = new QToolBar(window);
    // Qt's main window tells toolbars apart by object name when it saves and restores their
    // layout, so nID should differ between the bars of a frame.
    bar->setObjectName(QString("toolbar-%1").arg(nID));
    bar->setIconSize(QSize(16, 16));
    bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // Until docking is enabled the bar stays where it is put.
    bar->setMovable(false);
    bar->setFloatable(false);
    window->addToolBar(areaOf(dwStyle), bar);
    // The filter is made once here, before there are buttons; LoadToolBar installs it on each one.
    // The handler finds the command through the button's default action, and an object without a
    // command id keeps its event.
    m_pFilter = new ButtonFilter(bar, [this](QObject* watched, QEvent* event) {
        const auto* button = qobject_cast<QToolButton*>(watched);
        const UINT id = button != nullptr ? CMenuBuilder::CommandId(button->defaultAction()) : 0;
        return id != 0 && onButtonEvent(id, *event);
    });
    return CreateBar(bar, frame, dwStyle, nID);
}

BOOL CToolBar::LoadToolBar(UINT nIDResource)
{
    QToolBar* bar = toolBar();
    if (bar == nullptr)
        return FALSE;
    const auto& toolbars = AfxGetResourceSet().toolbars;
    const auto it = toolbars.find(nIDResource);
    if (it == toolbars.end())
        return FALSE;
    const ToolBarResource& resource = it->second;
    const QPixmap strip = QPixmap::fromImage(AfxReadPng(QString::fromStdString(resource.bitmap)));
    int images = 0;
    // Separators have no image in the strip. For a button, a separator and a button, images is 2,
    // so with 16-pixel buttons the strip must be at least 32 wide.
    for (UINT id : resource.buttons)
        images += id != ID_SEPARATOR ? 1 : 0;
    const int w = resource.buttonWidth;
    const int h = resource.buttonHeight;
    // All checks come before the bar is cleared, so a call that fails leaves the old buttons in
    // place.
    if (strip.isNull() || w <= 0 || h <= 0 || strip.width() < images * w || strip.height() < h)
        return FALSE;

    bar->clear();
    // The list must be emptied with the bar, as its indexes have to match the new items.
    m_items.clear();
    bar->setIconSize(QSize(w, h));
    // Counts images, not items: in the example above the second button is the third item but takes
    // image 1, cut out at x = 16.
    int image = 0;
    for (UINT id : resource.buttons) {
        if (id == ID_SEPARATOR) {
            m_items.push_back(bar->addSeparator());
            continue;
        }
        // For a string "Open a file\nOpen" the tip is "Open".
        const std::string tip = AfxExtractSubString(AfxLoadString(id), 1);
        QAction* action = bar->addAction(QIcon(strip.copy(image * w, 0, w, h)), QString::fromStdString(tip));
        ++image;
        action->setToolTip(QString::fromStdString(tip));
        CMenuBuilder::SetCommandId(action, id);
        // The dock site is looked up when the button is pressed, not now, so buttons may be loaded
        // before the bar has one. With bar as the context object, the connection ends when the bar
        // is deleted.
        QObject::connect(action, &QAction::triggered, bar, [this, id] {
            if (m_pDockSite != nullptr)
                m_pDockSite->ExecuteCommand(id);
        });
        if (QWidget* button = bar->widgetForAction(action)) {
            // Assistive technology names the button by its tooltip.
            button->setAccessibleName(QString::fromStdString(tip));
            button->installEventFilter(m_pFilter);
        }
        m_items.push_back(action);
    }
    // The button that Qt shows for the buttons a short toolbar cannot hold has no text.
    if (auto* more = bar->findChild<QWidget*>(QStringLiteral("qt_toolbar_ext_button")))
        more->setAccessibleName(QCoreApplication::translate("CToolBar", "More Buttons"));
    // Sets the new buttons to their commands' present state without waiting for the next update.
    if (m_pDockSite != nullptr)
        OnUpdateCmdUI(m_pDockSite);
    return TRUE;
}

// True is returned only to hold back a tooltip. Enter and Leave go on to the button, which needs
// them to draw its hover state.
bool CToolBar::onButtonEvent(UINT id, const QEvent& event)
{
    switch (event.type()) {
    case QEvent::ToolTip:
        // Without CBRS_TOOLTIPS the tooltip is not shown.
        return (m_dwStyle & CBRS_TOOLTIPS) == 0;
    case QEvent::Enter:
        if ((m_dwStyle & CBRS_FLYBY) != 0 && m_pDockSite != nullptr)
            m_pDockSite->SetMessageText(m_pDockSite->GetMessageString(id));
        return false;
    case QEvent::Leave:
        // A menu opening over the button takes the pointer: its items' prompts hold.
        if ((m_dwStyle & CBRS_FLYBY) != 0 && m_pDockSite != nullptr && QApplication::activePopupWidget() == nullptr)
            m_pDockSite->SetMessageText(m_pDockSite->GetMessageString(AFX_IDS_IDLEMESSAGE));
        return false;
    default:
        return false;
    }
}

// Also serves the getters below as their check: 0 means a separator or an index out of range, and
// they index m_items only after a result other than 0.
UINT CToolBar::GetItemID(int nIndex) const
{
    if (nIndex < 0 || nIndex >= GetCount())
        return 0;
    return CMenuBuilder::CommandId(m_items[std::size_t(nIndex)]);
}

BOOL CToolBar::IsButtonEnabled(int nIndex) const
{
    return GetItemID(nIndex) != 0 && m_items[std::size_t(nIndex)]->isEnabled() ? TRUE : FALSE;
}

std::string CToolBar::GetButtonTip(int nIndex) const
{
    if (GetItemID(nIndex) == 0)
        return {};
    return m_items[std::size_t(nIndex)]->toolTip().toStdString();
}

QWidget* CToolBar::GetButtonWidget(int nIndex) const
{
    if (GetItemID(nIndex) == 0 || toolBar() == nullptr)
        return nullptr;
    return toolBar()->widgetForAction(m_items[std::size_t(nIndex)]);
}

// Setting the check mark here does not run the command, because LoadToolBar connects triggered,
// which Qt emits for a user's action and not for setChecked.
void CToolBar::OnUpdateCmdUI(CDockSite* pTarget)
{
    for (QAction* action : m_items) {
        const UINT id = CMenuBuilder::CommandId(action);
        if (id == 0)
            continue;
        const CCmdUI ui = pTarget->QueryCommand(id);
        action->setEnabled(ui.m_bEnabled);
        // An action is checkable only as long as needed, so a plain button does not toggle when
        // clicked. When m_nCheck goes from 1 to 0, the action stays checkable for this pass so
        // that the next line can clear its mark, and stops being checkable at the following pass.
        action->setCheckable(ui.m_nCheck != 0 || action->isChecked());
        action->setChecked(ui.m_nCheck != 0);
    }
}

void CToolBar::OnDockingChanged()
{
    QToolBar* bar = toolBar();
    if (bar == nullptr)
        return;
    // The bar can be moved only to sides that both it and the site allow: top and left against top
    // and bottom leaves top. Without a dock site there are none.
    const std::uint32_t sides = m_pDockSite != nullptr ? m_dwDockStyle & m_pDockSite->GetDockingSides() : 0;
    // With no common side the bar is pinned, and its allowed areas fall back to the sides in its
    // own style.
    bar->setAllowedAreas(sides != 0 ? areasOf(sides) : areasOf(m_dwStyle & CBRS_ALIGN_ANY));
    bar->setMovable(sides != 0);
    bar->setFloatable(sides != 0);
}

void CToolBar::DockOn(std::uint32_t dwSide)
{
    QToolBar* bar = toolBar();
    if (bar == nullptr || m_pDockSite == nullptr)
        return;
    // A dwSide without alignment bits means the side in the bar's style.
    const std::uint32_t side = (dwSide & CBRS_ALIGN_ANY) != 0 ? dwSide : m_dwStyle;
    // isHidden is asked rather than isVisible, since a bar in a window not yet shown is not
    // visible although nobody hid it. The state is put back after the move, so a hidden bar stays
    // hidden.
    const bool visible = !bar->isHidden();
    m_pDockSite->GetMainWindow()->addToolBar(areaOf(side), bar);
    bar->setVisible(visible);
}
