// SPDX-License-Identifier: GPL-3.0-or-later
// The player behind PlaySound, over QSoundEffect. It is a module of its own, loaded on
// the first sound, so that a program that never plays one never loads Qt Multimedia
// and the audio libraries beneath it.

#include "framework/platform/PlaySound.h"

#include <QApplication>
#include <QEventLoop>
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

void beep(unsigned fdwSound)
{
    if ((fdwSound & SND_NODEFAULT) == 0)
        QApplication::beep();
}

} // namespace

extern "C" {

Q_DECL_EXPORT void AfxSoundStop()
{
    if (QSoundEffect* effect = soundEffect())
        effect->stop();
}

// Plays the wave file at path with PlaySound's flags; false when it cannot start, and
// then the caller beeps. A file that turns out not to play beeps from here.
Q_DECL_EXPORT bool AfxSoundPlay(const char* path, unsigned fdwSound)
{
    QSoundEffect* effect = soundEffect();
    if (effect == nullptr)
        return false;
    effect->stop();
    const QUrl source = QUrl::fromLocalFile(QString::fromUtf8(path));
    if (effect->source() != source) {
        QObject::disconnect(effect, &QSoundEffect::statusChanged, nullptr, nullptr);
        effect->setSource(source);
        // A file that turns out not to be a playable wave sounds the beep instead.
        QObject::connect(effect, &QSoundEffect::statusChanged, effect, [effect, fdwSound] {
            if (effect->status() == QSoundEffect::Error)
                beep(fdwSound);
        });
    }
    if (effect->status() == QSoundEffect::Error)
        return false;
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
    return true;
}

} // extern "C"
