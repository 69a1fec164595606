// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/prompts/PrintDialog.h"
#include "framework/prompts/PromptDefaults.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QPageRanges>
#include <QDir>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

#include <algorithm>
#include <climits>

CPrintDialog::CPrintDialog(BOOL bPrintSetupOnly, QPrinter* pPrinter, QWidget* pParent)
    : m_bPrintSetupOnly(bPrintSetupOnly), m_pPrinter(pPrinter), m_pParent(pParent)
{
}

void CPrintDialog::SetMinMax(UINT nMinPage, UINT nMaxPage)
{
    m_nMinPage = std::max<UINT>(1, nMinPage);
    m_nMaxPage = std::max(m_nMinPage, nMaxPage);
}

namespace {
// The text of the print dialog's Options button, in Qt's catalogue.
constexpr const char* kQtOptionsText = "&Options >>";
} // namespace

INT_PTR CPrintDialog::DoModal()
{
    // Printing to a PDF file needs a file: the dialog would propose the home folder
    // itself, which it then refuses as a folder. Propose a file there named after the
    // printout.
    if (m_pPrinter->outputFormat() == QPrinter::PdfFormat && m_pPrinter->outputFileName().isEmpty()) {
        const QString name = QFileInfo(m_pPrinter->docName()).completeBaseName();
        const QString base = name.isEmpty() ? QString::fromStdString(AfxPromptCaption()) : name;
        m_pPrinter->setOutputFileName(QDir::home().filePath(base + ".pdf"));
    }
    // A printout offers all its pages unless the user chooses a range within them.
    if (!m_bPrintSetupOnly) {
        m_pPrinter->setPrintRange(QPrinter::AllPages);
        m_pPrinter->setPageRanges(QPageRanges());
    }
    QPrintDialog dialog(m_pPrinter, m_pParent);
    if (m_bPrintSetupOnly) {
        // A setup prints nothing: no copies or pages to choose, and the button says OK.
        dialog.setWindowTitle(QCoreApplication::translate("CPrintDialog", "Print Setup"));
        dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
        if (auto* buttons = dialog.findChild<QDialogButtonBox*>())
            for (QAbstractButton* button : buttons->buttons())
                if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole)
                    button->setText(QCoreApplication::translate("CPrintDialog", "OK"));
        for (QPushButton* button : dialog.findChildren<QPushButton*>())
            if (button->text() == QCoreApplication::translate("QPrintDialog", kQtOptionsText)
                || button->text().contains("Options"))
                button->hide();
    } else {
        // The copies and the pages of this printout.
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
        dialog.setOption(QAbstractPrintDialog::PrintCollateCopies, true);
        dialog.setMinMax(int(std::min<UINT>(m_nMinPage, INT_MAX)), int(std::min<UINT>(m_nMaxPage, INT_MAX)));
    }
    return dialog.exec() == QDialog::Accepted ? IDOK : IDCANCEL;
}
