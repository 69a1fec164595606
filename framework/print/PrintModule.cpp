// Qt Print Support behind CPrintSupport: the printer, its dialog and the print preview.
// It is a module of its own, loaded when a printer is first needed, so that start-up
// does not load the library.

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>

extern "C" {

Q_DECL_EXPORT QPrinter* AfxPrinterNew() { return new QPrinter(QPrinter::HighResolution); }

Q_DECL_EXPORT void AfxPrinterDelete(QPrinter* printer) { delete printer; }

Q_DECL_EXPORT void AfxPrinterSetDocName(QPrinter* printer, const QString* name) { printer->setDocName(*name); }

Q_DECL_EXPORT void AfxPrinterOutputFileName(const QPrinter* printer, QString* name)
{
    *name = printer->outputFileName();
}

// The printer dialog, modal; true when it was accepted (the printer then holds its
// choices). Made for setup only it chooses the printer, the paper and the orientation,
// and its buttons are OK and Cancel.
Q_DECL_EXPORT bool AfxPrintDialogRun(bool setupOnly, QPrinter* printer, QWidget* parent)
{
    // Printing to a PDF file needs a file: the dialog would propose the home folder
    // itself, which it then refuses as a folder. Propose a file there named after the
    // printout.
    if (printer->outputFormat() == QPrinter::PdfFormat && printer->outputFileName().isEmpty()) {
        const QString name = QFileInfo(printer->docName()).completeBaseName();
        printer->setOutputFileName(QDir::home().filePath((name.isEmpty() ? "Vistrel" : name) + ".pdf"));
    }
    QPrintDialog dialog(printer, parent);
    if (setupOnly) {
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
    return dialog.exec() == QDialog::Accepted;
}

// The print preview, modal; paint draws each page that it asks for.
Q_DECL_EXPORT void AfxPrintPreviewRun(QPrinter* printer, QWidget* parent, void (*paint)(QPrinter*, void*),
                                      void* context)
{
    QPrintPreviewDialog preview(printer, parent);
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested,
                     [paint, context](QPrinter* p) { paint(p, context); });
    preview.exec();
}

} // extern "C"
