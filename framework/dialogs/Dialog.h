// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/windows/Wnd.h"

#include <string>
#include <vector>

class CDataExchange;
class CDialogWidget;
class CRadioGroup;
struct DialogItemTemplate;
struct DialogTemplate;
class QWidget;

// Control notifications.
inline constexpr UINT BN_CLICKED = 0;
inline constexpr UINT EN_CHANGE = 0x0300;

// A modal dialog built from a dialog template of the resource set. Its controls are
// placed in dialog units converted through the dialog font's metrics. Control
// notifications go to handlers through a table of (notification, control id,
// handler); OK and Cancel end up in OnOK and OnCancel unless the table answers them.
// Notifications that arise while the dialog fills its controls are ignored.
class CDialog : public CWnd {
public:
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    ~CDialog() override;

    // Runs the dialog modally: IDOK or IDCANCEL (the value given to EndDialog), -1
    // when the template does not exist.
    virtual INT_PTR DoModal();
    void EndDialog(int nResult);

    // Fills the controls from the members (FALSE) or reads and validates them (TRUE);
    // FALSE when the validation failed.
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);
    // A control of the open dialog, nullptr when there is none.
    CWnd* GetDlgItem(UINT nID) const;
    void SetDlgItemText(UINT nID, const std::string& text);
    std::string GetDlgItemText(UINT nID) const;
    // What assistive technology reads of the dialog beside its caption, set before it
    // opens (such as which entry it edits); it changes nothing on the screen.
    void SetAccessibleDescription(const std::string& text) { m_accessibleDescription = text; }
    // Gives a control of the open dialog the focus; an edit box's text is selected, so
    // that typing replaces it.
    void GotoDlgCtrl(UINT nID);
    // Converts a rectangle from dialog units to pixels.
    void MapDialogRect(CRect* pRect) const;
    UINT GetTemplateID() const { return m_nIDTemplate; }

    // Delivers a control notification; TRUE when a handler ran.
    BOOL OnCommand(UINT nID, UINT nCode);
    // Whether the dialog is exchanging data with its controls just now.

protected:
    // Called once the controls exist, before the dialog shows; fills the controls.
    // TRUE gives the focus to the first enabled, visible control with a tab stop.
    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    virtual void DoDataExchange(CDataExchange* /*pDX*/) {}

    using NotifyHandler = void (CDialog::*)();
    struct NotifyEntry {
        UINT code;
        UINT id;
        NotifyHandler handler;
    };
    struct NotifyMap {
        const NotifyMap* base;
        std::vector<NotifyEntry> entries;
    };
    // Each class's table names its base's table; the first entry found runs.
    virtual const NotifyMap* GetNotifyMap() const;
    template <class T>
    static NotifyEntry Notify(UINT code, UINT id, void (T::*handler)())
    {
        return {code, id, static_cast<NotifyHandler>(handler)};
    }

private:
    friend class CDataExchange;
    void createControls(const DialogTemplate& tmpl);
    // The parts of createControls: the font and size, one control of an item (radio
    // buttons join radioGroup, made with the group's first), its place, its focus.
    void applyTemplateFont(const DialogTemplate& tmpl);
    QWidget* makeControl(const DialogItemTemplate& item, CRadioGroup*& radioGroup);
    void placeControl(QWidget* control, const DialogItemTemplate& item);
    static void setFocusBehaviour(QWidget* control, const DialogItemTemplate& item, QWidget*& previousInTabOrder);
    // Gives every edit box the accessible name of its label.
    void nameEditBoxes(const DialogTemplate& tmpl, const std::vector<QWidget*>& controls);
    void setInitialFocus();

    UINT m_nIDTemplate;
    CWnd* m_pParentWnd;
    CDialogWidget* m_pDialogWidget = nullptr;
    const DialogTemplate* m_pTemplate = nullptr;
    std::string m_accessibleDescription;
    int m_nBaseUnitX = 0;
    int m_nBaseUnitY = 0;
    int m_nFilling = 0;
};
