/*
 * Loads the print module once and forwards calls to it through plain function pointers. Get
 * returns an object only when every entry point was resolved, so the other methods call the
 * pointers without testing them.
 */
#include "framework/PrintSupport.h"

#include "framework/PlaySound.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>

#include <type_traits>

const CPrintSupport* CPrintSupport::Get()
{
    // The outcome is kept either way: after a failure, later calls return nullptr without
    // searching again.
    static const CPrintSupport* const loaded = []() -> const CPrintSupport* {
        static CPrintSupport module;
        for (const std::string& folder : AfxSoundModuleFolders()) {
            const QFileInfo file(QDir(QFile::decodeName(folder.c_str())), QStringLiteral(AFX_PRINT_MODULE_NAME));
            // That very file: QLibrary would otherwise try other names and prefixes.
            if (!file.isFile())
                continue;
            QLibrary library(file.absoluteFilePath());
            if (!library.load())
                continue;
            auto resolve = [&library](auto& function, const char* name) {
                function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(library.resolve(name));
                return function != nullptr;
            };
            // Stops at the first missing function and moves on to the next folder, where resolving
            // starts over from the first pointer.
            if (resolve(module.m_newPrinter, "AfxPrinterNew") && resolve(module.m_deletePrinter, "AfxPrinterDelete")
                && resolve(module.m_setDocName, "AfxPrinterSetDocName")
                && resolve(module.m_outputFileName, "AfxPrinterOutputFileName")
                && resolve(module.m_runPrintDialog, "AfxPrintDialogRun")
                && resolve(module.m_runPreview, "AfxPrintPreviewRun"))
                return &module;
        }
        return nullptr;
    }();
    return loaded;
}

QString CPrintSupport::OutputFileName(const QPrinter& printer) const
{
    QString name;
    m_outputFileName(&printer, &name);
    return name;
}

void CPrintSupport::RunPreview(QPrinter* printer, QWidget* parent, const std::function<void(QPrinter*)>& paint) const
{
    using Paint = std::function<void(QPrinter*)>;
    // A lambda without captures converts to a plain function pointer, so the std::function travels
    // as the context address. The const_cast only fits it to void*; the lambda restores the const.
    m_runPreview(
        printer, parent, [](QPrinter* p, void* context) { (*static_cast<const Paint*>(context))(p); },
        const_cast<Paint*>(&paint));
}
