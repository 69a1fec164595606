#include "framework/PlaySound.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>

namespace {

// One sound at a time, as the platform's player does; it goes with the application.
QSoundEffect* soundEffect()
{
    static QPointer<QSoundEffect> effect;
    if (effect == nullptr && qApp != nullptr)
        effect = new QSoundEffect(qApp);
    return effect;
}

void beep(UINT fdwSound)
{
    if ((fdwSound & SND_NODEFAULT) == 0)
        QApplication::beep();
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
    QSoundEffect* effect = soundEffect();
    if (effect != nullptr)
        effect->stop();
    if (pszSound == nullptr)
        return TRUE;
    const std::string path = AfxFindSoundFile(pszSound, AfxSoundFolders());
    if (path.empty() || effect == nullptr) {
        beep(fdwSound);
        return FALSE;
    }
    const QUrl source = QUrl::fromLocalFile(QString::fromStdString(path));
    if (effect->source() != source) {
        QObject::disconnect(effect, &QSoundEffect::statusChanged, nullptr, nullptr);
        effect->setSource(source);
        // A file that turns out not to be a playable wave sounds the beep instead.
        QObject::connect(effect, &QSoundEffect::statusChanged, effect, [effect, fdwSound] {
            if (effect->status() == QSoundEffect::Error)
                beep(fdwSound);
        });
    }
    if (effect->status() == QSoundEffect::Error) {
        beep(fdwSound);
        return FALSE;
    }
    effect->play();
    if ((fdwSound & SND_ASYNC) == 0 && effect->status() != QSoundEffect::Error) {
        QEventLoop loop;
        QObject::connect(effect, &QSoundEffect::playingChanged, &loop, [&loop, effect] {
            if (!effect->isPlaying())
                loop.quit();
        });
        QObject::connect(effect, &QSoundEffect::statusChanged, &loop, [&loop, effect] {
            if (effect->status() == QSoundEffect::Error)
                loop.quit();
        });
        if (effect->isPlaying() || effect->status() == QSoundEffect::Loading)
            loop.exec();
    }
    return TRUE;
}
