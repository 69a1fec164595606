// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/dialogs/ColorDialog.h"

#include "framework/windows/AppHost.h"
#include "framework/windows/Wnd.h"

#include <QApplication>
#include <QColorDialog>

// Runs Qt's colour dialog modally and converts between its QColor and the packed COLORREF kept in
// m_color. The colour given here is the one the dialog starts with; DoModal replaces it only on
// acceptance, so cancelling leaves it unchanged.
CColorDialog::CColorDialog(COLORREF clrInit, UINT, CWnd* pParentWnd) : m_color(clrInit), m_pParentWnd(pParentWnd) {}

INT_PTR CColorDialog::DoModal()
{
    // Without a parent, an open modal window is preferred to the main window as the owner.
    QWidget* owner = m_pParentWnd != nullptr ? m_pParentWnd->GetWidget() : QApplication::activeModalWidget();
    if (owner == nullptr)
        owner = AfxGetMainWidget();
    QColorDialog dialog(QColor(GetRValue(m_color), GetGValue(m_color), GetBValue(m_color)), owner);
    // The desktop's own colour chooser where the platform offers one, else Qt's.
    dialog.setWindowTitle(QCoreApplication::translate("CColorDialog", "Color"));
    if (dialog.exec() != QDialog::Accepted)
        return IDCANCEL;
    const QColor chosen = dialog.selectedColor();
    m_color = RGB(std::uint8_t(chosen.red()), std::uint8_t(chosen.green()), std::uint8_t(chosen.blue()));
    return IDOK;
}
