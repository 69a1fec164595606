#pragma once
#include "framework/Types.h"

#include <QString>

#include <functional>

class QPrinter;
class QWidget;

// Qt Print Support, reached through a module of its own (framework/print) that is loaded
// when a printer is first needed: a program that never prints never loads the library.
// The module is looked for where the sound player is, beside the executable and in the
// installed library folder.
class CPrintSupport {
public:
    // What printing says when the module cannot be loaded.
    static constexpr const char* kUnavailableMessage = "Cannot print: the printing module cannot be loaded.";

    // The module, loaded on the first call; nullptr when it cannot be found or loaded.
    static const CPrintSupport* Get();

    // A high-resolution printer, deleted with DeletePrinter.
    QPrinter* NewPrinter() const { return m_newPrinter(); }
    void DeletePrinter(QPrinter* printer) const { m_deletePrinter(printer); }
    void SetDocName(QPrinter& printer, const QString& name) const { m_setDocName(&printer, &name); }
    QString OutputFileName(const QPrinter& printer) const;
    // The printer dialog (see CPrintDialog): IDOK or IDCANCEL.
    INT_PTR RunPrintDialog(BOOL bPrintSetupOnly, QPrinter* printer, QWidget* parent) const
    {
        return m_runPrintDialog(bPrintSetupOnly != FALSE, printer, parent) ? IDOK : IDCANCEL;
    }
    // The print preview dialog, modal; paint draws each page it asks for.
    void RunPreview(QPrinter* printer, QWidget* parent, const std::function<void(QPrinter*)>& paint) const;

private:
    CPrintSupport() = default;

    QPrinter* (*m_newPrinter)() = nullptr;
    void (*m_deletePrinter)(QPrinter*) = nullptr;
    void (*m_setDocName)(QPrinter*, const QString*) = nullptr;
    void (*m_outputFileName)(const QPrinter*, QString*) = nullptr;
    bool (*m_runPrintDialog)(bool, QPrinter*, QWidget*) = nullptr;
    void (*m_runPreview)(QPrinter*, QWidget*, void (*)(QPrinter*, void*), void*) = nullptr;
};
