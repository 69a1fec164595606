/*
 * Plays one sound file at a time through a separately loaded player module. PlaySound stops the
 * current sound, resolves the name to a file, and only then loads the player, so a program that
 * plays nothing never loads it. Any failure ends in a beep, unless the flags forbid it.
 */
#include "framework/PlaySound.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace {

void beep(UINT fdwSound)
{
    if ((fdwSound & SND_NODEFAULT) == 0)
        QApplication::beep();
}

// The player module (framework/sound), looked for beside the executable, then in the
// installed library folder, then where the build made it.
struct SoundModule {
    bool (*play)(const char* path, unsigned flags) = nullptr;
    void (*stop)() = nullptr;
};

// Set once the search has run, even if it found no player; it lets PlaySound stop sounds without
// causing a load.
bool g_bModuleLoaded = false;

const SoundModule* soundModule()
{
    // Runs once: a failed search is remembered too and is not repeated.
    static const SoundModule module = [] {
        SoundModule m;
        const QString exeDir = QCoreApplication::applicationDirPath();
        const QStringList candidates{
            exeDir + "/afxsound",
            QDir(exeDir + "/../" AFX_INSTALL_LIBDIR "/" + QCoreApplication::applicationName().toLower()).absolutePath()
                + "/afxsound",
            QStringLiteral(AFX_SOUND_MODULE_BUILT)};
        for (const QString& candidate : candidates) {
            // The candidates carry no extension, as QLibrary adds the platform's own. Destroying
            // the QLibrary object does not unload the library, so the resolved pointers stay
            // valid.
            QLibrary library(candidate);
            if (!library.load())
                continue;
            m.play = reinterpret_cast<bool (*)(const char*, unsigned)>(library.resolve("AfxSoundPlay"));
            m.stop = reinterpret_cast<void (*)()>(library.resolve("AfxSoundStop"));
            if (m.play != nullptr && m.stop != nullptr)
                break;
            // Drops a half-resolved pair, so that play and stop always come from the same library.
            m = SoundModule();
        }
        return m;
    }();
    g_bModuleLoaded = true;
    return module.play != nullptr ? &module : nullptr;
}

} // namespace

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
    // A name with a slash is taken as a path, and the folders are not searched.
    if (file.contains('/')) {
        const QFileInfo info(file);
        return info.isFile() ? info.absoluteFilePath().toStdString() : std::string();
    }
    for (const std::string& folder : folders) {
        // The first folder holding the file wins.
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
    // A null name only asks for silence, which has been dealt with above.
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
