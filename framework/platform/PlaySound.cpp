// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/platform/PlaySound.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>

namespace {

void beep(UINT fdwSound)
{
    if ((fdwSound & SND_NODEFAULT) == 0)
        QApplication::beep();
}

// The player module (framework/sound), by its file name, looked for only in the
// folders of AfxSoundModuleFolders.
struct SoundModule {
    bool (*play)(const char* path, unsigned flags) = nullptr;
    void (*stop)() = nullptr;
};

bool g_bModuleLoaded = false;

const SoundModule* soundModule()
{
    static const SoundModule module = [] {
        SoundModule m;
        for (const std::string& folder : AfxSoundModuleFolders()) {
            const QFileInfo file(QDir(QFile::decodeName(folder.c_str())), QStringLiteral(AFX_SOUND_MODULE_NAME));
            // That very file: QLibrary would otherwise try other names and prefixes.
            if (!file.isFile())
                continue;
            QLibrary library(file.absoluteFilePath());
            if (!library.load())
                continue;
            m.play = reinterpret_cast<bool (*)(const char*, unsigned)>(library.resolve("AfxSoundPlay"));
            m.stop = reinterpret_cast<void (*)()>(library.resolve("AfxSoundStop"));
            if (m.play != nullptr && m.stop != nullptr)
                break;
            m = SoundModule();
        }
        return m;
    }();
    g_bModuleLoaded = true;
    return module.play != nullptr ? &module : nullptr;
}

} // namespace

std::vector<std::string> AfxSoundModuleFolders()
{
    // Both found from the running executable, so that a copied or installed program
    // never loads code from where it was built, nor from a folder anyone may write.
    const QString exeDir = QCoreApplication::applicationDirPath();
    if (exeDir.isEmpty())
        return {};
    const QString installed =
        QDir(exeDir + "/../" AFX_INSTALL_LIBDIR "/" + QCoreApplication::applicationName().toLower()).absolutePath();
    return {QFile::encodeName(exeDir).toStdString(), QFile::encodeName(installed).toStdString()};
}

std::vector<std::string> AfxSoundFolders()
{
    const QString exeDir = QCoreApplication::applicationDirPath();
    const QString data = QDir(exeDir + "/../share/" + QCoreApplication::applicationName().toLower()).absolutePath();
    return {exeDir.toStdString(), data.toStdString(), QDir::currentPath().toStdString()};
}

std::string AfxFindSoundFile(const std::string& name, const std::vector<std::string>& folders)
{
    const QString file = QString::fromStdString(name);
    if (file.isEmpty())
        return {};
    if (file.contains('/')) {
        const QFileInfo info(file);
        return info.isFile() ? info.absoluteFilePath().toStdString() : std::string();
    }
    for (const std::string& folder : folders) {
        const QFileInfo info(QDir(QString::fromStdString(folder)), file);
        if (info.isFile())
            return info.absoluteFilePath().toStdString();
    }
    return {};
}

BOOL PlaySound(const char* pszSound, const void*, UINT fdwSound)
{
    // A new sound, or none, stops the one playing; nothing plays before the first.
    if (g_bModuleLoaded)
        if (const SoundModule* module = soundModule())
            module->stop();
    if (pszSound == nullptr)
        return TRUE;
    const std::string path = AfxFindSoundFile(pszSound, AfxSoundFolders());
    const SoundModule* module = path.empty() ? nullptr : soundModule();
    if (module == nullptr || !module->play(path.c_str(), fdwSound)) {
        beep(fdwSound);
        return FALSE;
    }
    return TRUE;
}
