/*
 * Runs the caller's writer on a QSaveFile and commits only if every check passes; otherwise it
 * cancels and reports the most specific reason known.
 */
#include "framework/SafeFileWriter.h"

#include <QSaveFile>

bool AfxWriteFileSafely(const std::string& path, const std::function<bool(QIODevice&)>& write,
                        std::string& reason)
{
    QSaveFile file(QString::fromStdString(path));
    reason.clear();
    bool ok = file.open(QIODevice::WriteOnly);
    if (ok) {
        ok = write(file) && file.flush() && file.error() == QFileDevice::NoError;
        // With 5000 bytes written but 4096 in the file, the reason reads "only 4096 of 5000 bytes
        // could be written".
        if (ok && file.size() != file.pos()) {
            ok = false;
            reason = "only " + std::to_string(file.size()) + " of " + std::to_string(file.pos())
                + " bytes could be written";
        }
        ok = ok && file.commit();
    }
    if (ok)
        return true;
    if (reason.empty() && file.error() != QFileDevice::NoError)
        reason = file.errorString().toStdString();
    if (reason.empty())
        reason = "the file could not be written";
    file.cancelWriting();
    return false;
}
