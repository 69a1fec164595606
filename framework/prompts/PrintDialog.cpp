#include "framework/prompts/PrintDialog.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

CPrintDialog::CPrintDialog(BOOL bPrintSetupOnly, QPrinter* pPrinter, QWidget* pParent)
    : m_bPrintSetupOnly(bPrintSetupOnly), m_pPrinter(pPrinter), m_pParent(pParent)
{
}

INT_PTR CPrintDialog::DoModal()
{
    // Printing to a PDF file needs a file: the dialog would propose the home folder
    // itself, which it then refuses as a folder. Propose a file there named after the
    // printout.
    if (m_pPrinter->outputFormat() == QPrinter::PdfFormat && m_pPrinter->outputFileName().isEmpty()) {
        const QString name = QFileInfo(m_pPrinter->docName()).completeBaseName();
        m_pPrinter->setOutputFileName(QDir::home().filePath((name.isEmpty() ? "Vistrel" : name) + ".pdf"));
    }
    QPrintDialog dialog(m_pPrinter, m_pParent);
    if (m_bPrintSetupOnly) {
        // A setup prints nothing: no copies or pages to choose, and the button says OK.
        dialog.setWindowTitle("Print Setup");
        dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
        if (auto* buttons = dialog.findChild<QDialogButtonBox*>())
            for (QAbstractButton* button : buttons->buttons())
                if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole)
                    button->setText("OK");
        for (QPushButton* button : dialog.findChildren<QPushButton*>())
            if (button->text().contains("Options"))
                button->hide();
    }
    return dialog.exec() == QDialog::Accepted ? IDOK : IDCANCEL;
}
