// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/dialogs/Dialog.h"

#include "framework/dialogs/DataExchange.h"
#include "framework/core/DialogTemplate.h"
#include "framework/dialogs/DialogWidget.h"
#include "framework/dialogs/RadioGroup.h"
#include "framework/windows/AppHost.h"
#include "framework/platform/IconResource.h"
#include "framework/core/ResourceSet.h"
#include "framework/core/Translate.h"
#include "framework/core/WindowStyles.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <map>

namespace {

// The template with its caption, texts and names in the user's language.
DialogTemplate translatedTemplate(const DialogTemplate& source)
{
    // The translation is made in a copy: the resource set keeps its source texts, which are the
    // lookup keys the next time the dialog opens.
    DialogTemplate tmpl = source;
    tmpl.caption = AfxTranslateText(kDialogContext, tmpl.caption);
    for (DialogItemTemplate& item : tmpl.items) {
        item.text = AfxTranslateText(kDialogContext, item.text);
        item.name = AfxTranslateText(kDialogContext, item.name);
    }
    return tmpl;
}

// The window object of one control; it goes with the control's widget.
class CDialogItem : public CWnd {
public:
    explicit CDialogItem(QWidget* widget) { Attach(widget, true); }

protected:
    // The object must be made with new, as createControls does, since it frees itself here.
    void PostNcDestroy() override { delete this; }
};

// a * b / c rounded to the nearest integer, as dialog units are converted.
int mulDiv(int a, int b, int c)
{
    // The product is formed in 64 bits so that it cannot overflow. Half the divisor is added away
    // from zero: 5 * 7 / 4 becomes (35 + 2) / 4 = 9, and -5 * 7 / 4 becomes -9.
    const long long p = (long long)a * b;
    return int(p >= 0 ? (p + c / 2) / c : (p - c / 2) / c);
}

// A static text without SS_NOPREFIX shows "&&" as "&" and drops a single "&".
QString withoutPrefix(const QString& text)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // At an "&" the index moves on to the next character, which is copied whatever it is:
        // "&File" gives "File" and "A && B" gives "A & B". An "&" at the end has nothing after it
        // and is dropped.
        if (text[i] == '&' && ++i >= text.size())
            break;
        out += text[i];
    }
    return out;
}

QWidget* ownerWidget(CWnd* pParentWnd)
{
    // A parent that has no widget counts as no parent.
    if (pParentWnd != nullptr && pParentWnd->GetWidget() != nullptr)
        return pParentWnd->GetWidget();
    // A dialog opened from another modal window belongs to that window.
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return AfxGetMainWidget();
}

// A static text keeps its lines: where a line is wider than the control in the font at
// hand (whose metrics differ from the templates' original font), the control's font is
// narrowed until every line fits, instead of breaking the line where it would be cut off.
void keepLines(QLabel* label, int width)
{
    const QStringList lines = label->text().split('\n');
    QFont font = label->font();
    // The stretch falls from 100 to 70 percent in steps of 5, and the first one at which the
    // widest line fits is taken. At 100 the label keeps the font it has.
    for (int stretch = 100; stretch >= 70; stretch -= 5) {
        font.setStretch(stretch);
        const QFontMetrics metrics(font);
        int widest = 0;
        for (const QString& line : lines)
            widest = std::max(widest, metrics.horizontalAdvance(line));
        if (widest <= width) {
            if (stretch != 100)
                label->setFont(font);
            return;
        }
    }
    // Even at 70 percent a line is too wide: the narrowest font is used, and the word wrap set in
    // makeStatic breaks the line.
    label->setFont(font);
}

// Keeps the dialog's "filling its controls" count for the length of one exchange.
struct FillingGuard {
    // A count, not a flag, so that an exchange inside another does not end the outer one's
    // protection. The destructor also runs when Fail throws.
    explicit FillingGuard(int& count) : m_count(count) { ++m_count; }
    ~FillingGuard() { --m_count; }
    FillingGuard(const FillingGuard&) = delete;
    FillingGuard& operator=(const FillingGuard&) = delete;
    int& m_count;
};

} // namespace

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd) : m_nIDTemplate(nIDTemplate), m_pParentWnd(pParentWnd) {}

CDialog::~CDialog() = default;

const CDialog::NotifyMap* CDialog::GetNotifyMap() const
{
    // The null base ends the chain that OnCommand walks, so OK and Cancel come here when no map
    // before this one answers them.
    static const NotifyMap map{nullptr,
                               {Notify(BN_CLICKED, IDOK, &CDialog::OnOK),
                                Notify(BN_CLICKED, IDCANCEL, &CDialog::OnCancel)}};
    return &map;
}

BOOL CDialog::OnCommand(UINT nID, UINT nCode)
{
    // An edit box filled by the program signals a change just as one typed into does. While
    // UpdateData runs, such signals are dropped, so that handlers do not act on half-filled
    // controls.
    if (m_nFilling > 0)
        return FALSE;
    for (const NotifyMap* map = GetNotifyMap(); map != nullptr; map = map->base)
        for (const NotifyEntry& entry : map->entries)
            if (entry.code == nCode && entry.id == nID) {
                (this->*entry.handler)();
                // The first match ends the search, so an entry in an earlier map overrides one for
                // the same id and code in its bases.
                return TRUE;
            }
    return FALSE;
}

INT_PTR CDialog::DoModal()
{
    const auto& dialogs = AfxGetResourceSet().dialogs;
    const auto it = dialogs.find(m_nIDTemplate);
    // An id without a template ends with -1 before any window is made.
    if (it == dialogs.end())
        return -1;
    const DialogTemplate tmpl = translatedTemplate(it->second);
    // This points to a local, so it holds only while DoModal runs and is cleared before the
    // return.
    m_pTemplate = &tmpl;

    // CustomizeWindowHint turns off Qt's default title bar hints, so the ones added below decide
    // what the frame shows.
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint;
    // WS_CAPTION consists of two bits, and both must be set.
    const bool caption = (tmpl.style & WS_CAPTION) == WS_CAPTION;
    if (caption)
        flags |= Qt::WindowTitleHint;
    else
        flags |= Qt::FramelessWindowHint;
    if (caption && (tmpl.style & WS_SYSMENU) != 0)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    QWidget* owner = ownerWidget(m_pParentWnd);
    auto* widget = new CDialogWidget(this, owner, flags, !caption && (tmpl.style & DS_MODALFRAME) != 0);
    // Set before the controls are made and OnInitDialog runs: without it GetDlgItem, UpdateData
    // and EndDialog do nothing.
    m_pDialogWidget = widget;
    Attach(widget, false);
    widget->setModal(true);
    widget->setWindowTitle(QString::fromStdString(tmpl.caption));
    widget->setAccessibleDescription(QString::fromStdString(m_accessibleDescription));
    createControls(tmpl);
    // The position is in dialog units, whose base createControls has just set, so this step must
    // follow it.
    if (tmpl.x != 0 || tmpl.y != 0) {
        // Otherwise the dialog centres itself over its owner when shown.
        const QPoint offset(mulDiv(tmpl.x, m_nBaseUnitX, 4), mulDiv(tmpl.y, m_nBaseUnitY, 8));
        widget->move(owner != nullptr ? owner->mapToGlobal(offset) : offset);
    }

    // An override of OnInitDialog that has set the focus itself, say with GotoDlgCtrl, returns
    // FALSE to keep it there.
    if (OnInitDialog())
        setInitialFocus();
    const int result = widget->exec();

    // Both pointers are cleared before the widget is deleted, so that a call arriving during the
    // deletion finds no dialog and returns early.
    m_pDialogWidget = nullptr;
    m_pTemplate = nullptr;
    delete widget;
    return result;
}

void CDialog::createControls(const DialogTemplate& tmpl)
{
    // The font comes first: it gives the base units that placeControl needs, and the controls
    // inherit it from the dialog.
    applyTemplateFont(tmpl);
    // Radio buttons between one WS_GROUP control and the next are exclusive.
    std::map<int, CRadioGroup*> radioGroups;
    std::vector<QWidget*> controls(tmpl.items.size(), nullptr);
    int group = 0;
    QWidget* previousInTabOrder = nullptr;
    for (std::size_t index = 0; index < tmpl.items.size(); ++index) {
        const DialogItemTemplate& item = tmpl.items[index];
        // The first control opens group 0 with or without WS_GROUP. With the style on items 0 and
        // 3, items 0 to 2 form group 0 and the rest group 1.
        if (index > 0 && (item.style & WS_GROUP) != 0)
            ++group;
        // The map starts each group with a null pointer. makeControl receives it by reference and
        // fills it at the group's first radio button, so that the later ones join the same group.
        QWidget* control = makeControl(item, radioGroups[group]);
        placeControl(control, item);
        setFocusBehaviour(control, item, previousInTabOrder);
        control->setEnabled((item.style & WS_DISABLED) == 0);
        control->setHidden((item.style & WS_HIDDEN) != 0);
        // GetDlgItem finds a control by this property.
        control->setProperty("vistrelDlgItemId", item.id);
        new CDialogItem(control);
        controls[index] = control;
    }
    // This waits until all controls exist, since a label may come after its edit box in the
    // template.
    nameEditBoxes(tmpl, controls);
}

void CDialog::applyTemplateFont(const DialogTemplate& tmpl)
{
    QWidget* dialog = m_pDialogWidget;
    QFont font = QApplication::font();
    font.setPointSize(tmpl.pointSize);
    dialog->setFont(font);
    const QFontMetrics metrics(font);
    // The average letter width, rounded: the 52 letters' width divided by 26 is twice the average,
    // and adding 1 before halving rounds it. A width of 364 pixels gives 14, then 15 / 2 = 7.
    m_nBaseUnitX = (metrics.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz") / 26 + 1) / 2;
    m_nBaseUnitY = metrics.height();

    CRect size(0, 0, tmpl.cx, tmpl.cy);
    MapDialogRect(&size);
    dialog->setFixedSize(size.Width(), size.Height());
}

namespace {
// Static texts, group boxes and icons take no focus and let the mouse through.
bool takesFocus(DlgItemKind kind)
{
    return kind != DlgItemKind::Static && kind != DlgItemKind::GroupBox && kind != DlgItemKind::Icon;
}

QLabel* makeStatic(const DialogItemTemplate& item, const QString& text, QWidget* dialog)
{
    auto* label = new QLabel((item.style & SS_NOPREFIX) != 0 ? text : withoutPrefix(text), dialog);
    // Plain text, so that Qt does not take a text with tags in it for markup.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    Qt::Alignment horizontal = Qt::AlignLeft;
    // The two low bits are one alignment value rather than separate flags, so they are masked and
    // compared whole. Any other value means left.
    if ((item.style & 0x3) == SS_CENTER)
        horizontal = Qt::AlignHCenter;
    else if ((item.style & 0x3) == SS_RIGHT)
        horizontal = Qt::AlignRight;
    label->setAlignment(horizontal | Qt::AlignTop);
    return label;
}
} // namespace

QWidget* CDialog::makeControl(const DialogItemTemplate& item, CRadioGroup*& radioGroup)
{
    QWidget* dialog = m_pDialogWidget;
    const QString text = QString::fromStdString(item.text);
    const UINT id = item.id;
    switch (item.kind) {
    case DlgItemKind::PushButton:
    case DlgItemKind::DefPushButton: {
        auto* button = new QPushButton(text, dialog);
        // With autoDefault, Enter presses the button that has the focus; the default button
        // answers it when the focus is on no such button.
        button->setAutoDefault(true);
        button->setDefault(item.kind == DlgItemKind::DefPushButton);
        // The id is captured by value because item does not outlive DoModal. With the dialog as
        // context, the connection ends when the widget goes.
        QObject::connect(button, &QPushButton::clicked, dialog, [this, id] { OnCommand(id, BN_CLICKED); });
        return button;
    }
    case DlgItemKind::RadioButton: {
        auto* radio = new QRadioButton(text, dialog);
        if (radioGroup == nullptr)
            radioGroup = new CRadioGroup(dialog);
        radioGroup->Add(radio, (item.style & WS_TABSTOP) != 0);
        // clicked, unlike toggled, is not sent when the program checks a button with setChecked.
        QObject::connect(radio, &QRadioButton::clicked, dialog, [this, id] { OnCommand(id, BN_CLICKED); });
        return radio;
    }
    case DlgItemKind::Edit: {
        auto* edit = new QLineEdit(dialog);
        edit->setFrame((item.style & WS_BORDER) != 0);
        // The text is set before the signal is connected, so the template's own text raises no
        // EN_CHANGE.
        edit->setText(text);
        QObject::connect(edit, &QLineEdit::textChanged, dialog, [this, id] { OnCommand(id, EN_CHANGE); });
        return edit;
    }
    case DlgItemKind::Static: return makeStatic(item, text, dialog);
    case DlgItemKind::GroupBox: return new QGroupBox(text, dialog);
    case DlgItemKind::Icon: {
        auto* label = new QLabel(dialog);
        // Without an icon the label stays empty, and placeControl then keeps the template's
        // rectangle.
        if (const QIcon icon = AfxLoadIcon(item.icon); !icon.isNull())
            label->setPixmap(icon.pixmap(32, 32));
        return label;
    }
    }
    return new QWidget(dialog);
}

void CDialog::placeControl(QWidget* control, const DialogItemTemplate& item)
{
    // The corners are converted, not the sizes, so edges that meet in dialog units also meet in
    // pixels. Two controls of equal cx can therefore differ by a pixel in width.
    CRect r(item.x, item.y, item.x + item.cx, item.y + item.cy);
    MapDialogRect(&r);
    if (item.kind == DlgItemKind::Icon) {
        // An icon control takes the size of its icon.
        const QSize icon = static_cast<QLabel*>(control)->pixmap().size();
        if (!icon.isEmpty())
            r = CRect(r.left, r.top, r.left + icon.width(), r.top + icon.height());
    }
    control->setGeometry(r.left, r.top, r.Width(), r.Height());
    // keepLines needs the final width in pixels and the dialog's font, both of which are settled
    // by now.
    if (item.kind == DlgItemKind::Static)
        keepLines(static_cast<QLabel*>(control), r.Width());
}

void CDialog::setFocusBehaviour(QWidget* control, const DialogItemTemplate& item, QWidget*& previousInTabOrder)
{
    if (takesFocus(item.kind)) {
        // A radio group places its own tab stop.
        if (item.kind != DlgItemKind::RadioButton)
            control->setFocusPolicy((item.style & WS_TABSTOP) != 0 ? Qt::StrongFocus : Qt::ClickFocus);
        // Each control that takes focus is put behind the one before it, so Tab follows the order
        // of the template.
        if (previousInTabOrder != nullptr)
            QWidget::setTabOrder(previousInTabOrder, control);
        previousInTabOrder = control;
    } else {
        // Static controls let the mouse through to the dialog, so that a click or
        // double click on them reaches the dialog.
        control->setFocusPolicy(Qt::NoFocus);
        control->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
}

void CDialog::nameEditBoxes(const DialogTemplate& tmpl, const std::vector<QWidget*>& controls)
{
    // An edit box is named by the text that labels it: the nearest static text on its
    // line to its left, else the nearest one above it; without one, by the name that
    // its template gives it, else by the caption.
    const auto& items = tmpl.items;
    for (std::size_t e = 0; e < items.size(); ++e) {
        if (items[e].kind != DlgItemKind::Edit)
            continue;
        const DialogItemTemplate& edit = items[e];
        // An index of items.size() stands for no label found yet.
        std::size_t best = items.size();
        int bestDistance = 0;
        bool bestOnLine = false;
        for (std::size_t l = 0; l < items.size(); ++l) {
            const DialogItemTemplate& label = items[l];
            if (label.kind != DlgItemKind::Static || label.text.empty())
                continue;
            // On the line means that the two overlap vertically and the label ends at most 4 units
            // past the box's left edge. For a box at x 60, y 20, height 12, a label at x 7, y 22,
            // 50 wide and 8 high qualifies: 22 < 32, 20 < 30 and 57 <= 64. Its distance is 3.
            const bool onLine =
                label.y < edit.y + edit.cy && edit.y < label.y + label.cy && label.x + label.cx <= edit.x + 4;
            // Above means that the label ends at most 2 units below the box's top and that the two
            // overlap horizontally.
            const bool above =
                label.y + label.cy <= edit.y + 2 && label.x < edit.x + edit.cx && edit.x < label.x + label.cx;
            if (!onLine && !above)
                continue;
            const int distance = onLine ? edit.x - (label.x + label.cx) : edit.y - (label.y + label.cy);
            // A label on the line beats one above, however near that is. Between two of the same
            // sort the nearer wins, and at equal distance the earlier in the template stays.
            if (best == items.size() || (onLine && !bestOnLine) || (onLine == bestOnLine && distance < bestDistance)) {
                best = l;
                bestDistance = distance;
                bestOnLine = onLine;
            }
        }
        auto* label = best < items.size() ? qobject_cast<QLabel*>(controls[best]) : nullptr;
        // The label's text is already translated and, unless it has SS_NOPREFIX, free of its "&"
        // marks; the caption still needs them removed.
        const QString name = label != nullptr        ? label->text()
                             : !edit.name.empty() ? QString::fromStdString(edit.name)
                                                  : withoutPrefix(QString::fromStdString(tmpl.caption));
        controls[e]->setAccessibleName(name);
        if (label != nullptr)
            label->setBuddy(controls[e]);
    }
}

void CDialog::setInitialFocus()
{
    if (m_pTemplate == nullptr)
        return;
    for (const DialogItemTemplate& item : m_pTemplate->items) {
        if ((item.style & WS_TABSTOP) == 0)
            continue;
        CWnd* control = GetDlgItem(item.id);
        QWidget* w = control != nullptr ? control->GetWidget() : nullptr;
        // isHidden is asked rather than isVisible: the dialog is not shown yet, so isVisible would
        // be false for every control.
        if (w != nullptr && w->isEnabled() && !w->isHidden()) {
            w->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

void CDialog::GotoDlgCtrl(UINT nID)
{
    CWnd* control = GetDlgItem(nID);
    QWidget* w = control != nullptr ? control->GetWidget() : nullptr;
    if (w == nullptr)
        return;
    w->setFocus(Qt::OtherFocusReason);
    // The whole text is selected, so that typing replaces it.
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        edit->selectAll();
}

BOOL CDialog::OnInitDialog()
{
    // Brings the members' values into the controls; the TRUE below then lets DoModal choose the
    // initial focus.
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK()
{
    // A refused value keeps the dialog open, with the focus where Fail put it.
    if (!UpdateData(TRUE))
        return;
    EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

void CDialog::EndDialog(int nResult)
{
    // done ends the exec loop, and DoModal returns nResult. DoModal deletes the widget only after
    // exec returns, so a handler can still read the controls after this call.
    if (m_pDialogWidget != nullptr)
        m_pDialogWidget->done(nResult);
}

BOOL CDialog::UpdateData(BOOL bSaveAndValidate)
{
    if (m_pDialogWidget == nullptr)
        return FALSE;
    CDataExchange dx(this, bSaveAndValidate);
    // The guard covers both directions and is released on every way out, also when an exception
    // other than CUserException passes through.
    const FillingGuard guard(m_nFilling);
    try {
        DoDataExchange(&dx);
    } catch (const CUserException&) {
        // The fields after the failed one were not exchanged, so the caller must not treat the
        // members as complete.
        return FALSE;
    }
    return TRUE;
}

CWnd* CDialog::GetDlgItem(UINT nID) const
{
    if (m_pDialogWidget == nullptr)
        return nullptr;
    // Only direct children are searched, which suffices because makeControl gives each control the
    // dialog as its parent.
    for (QObject* child : m_pDialogWidget->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        // A missing property also converts to 0, so without the isValid test a search for id 0
        // could return a widget that is no dialog item.
        if (w != nullptr && w->property("vistrelDlgItemId").toUInt() == nID && w->property("vistrelDlgItemId").isValid())
            return CWnd::FromWidget(w);
    }
    return nullptr;
}

void CDialog::SetDlgItemText(UINT nID, const std::string& text)
{
    if (CWnd* item = GetDlgItem(nID))
        item->SetWindowText(text);
}

std::string CDialog::GetDlgItemText(UINT nID) const
{
    const CWnd* item = GetDlgItem(nID);
    // An unknown id reads like an empty control, which DDX_Text refuses as no number.
    return item != nullptr ? item->GetWindowText() : std::string();
}

void CDialog::MapDialogRect(CRect* pRect) const
{
    // A horizontal unit is a quarter of the base width and a vertical one an eighth of the base
    // height, so applyTemplateFont must have set both. With bases 7 and 16, a size of 200 by 100
    // units becomes 350 by 200 pixels.
    pRect->left = mulDiv(pRect->left, m_nBaseUnitX, 4);
    pRect->right = mulDiv(pRect->right, m_nBaseUnitX, 4);
    pRect->top = mulDiv(pRect->top, m_nBaseUnitY, 8);
    pRect->bottom = mulDiv(pRect->bottom, m_nBaseUnitY, 8);
}
