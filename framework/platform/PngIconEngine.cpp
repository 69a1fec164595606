// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/platform/PngIconEngine.h"

#include "framework/platform/IconResource.h"

#include <QFileInfo>
#include <QPixmap>

#include <algorithm>

CPngIconEngine::CPngIconEngine(std::vector<QString> paths) : m_files(std::make_shared<Files>())
{
    m_files->paths = std::move(paths);
}

const QIcon& CPngIconEngine::icon()
{
    if (!m_files->read) {
        m_files->read = true;
        for (const QString& path : m_files->paths) {
            const QImage image = AfxReadPng(path);
            if (!image.isNull())
                m_files->icon.addPixmap(QPixmap::fromImage(image));
        }
    }
    return m_files->icon;
}

void CPngIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state)
{
    icon().paint(painter, rect, Qt::AlignCenter, mode, state);
}

// The icon that holds the pixmaps answers in device pixels when asked with a ratio of 1,
// as its engine does; the icon around this engine has already scaled the size.
QSize CPngIconEngine::actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    // The pixmap of a size is the best of the files, scaled down to fit when larger.
    return icon().isNull() ? QSize() : pixmap(size, mode, state).size();
}

QPixmap CPngIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    return icon().pixmap(size, 1.0, mode, state);
}

QList<QSize> CPngIconEngine::availableSizes(QIcon::Mode mode, QIcon::State state)
{
    return icon().availableSizes(mode, state);
}

bool CPngIconEngine::isNull()
{
    if (m_files->read)
        return m_files->icon.isNull();
    return std::none_of(m_files->paths.begin(), m_files->paths.end(),
                        [](const QString& path) { return QFileInfo::exists(path); });
}

QString CPngIconEngine::key() const { return QStringLiteral("CPngIconEngine"); }

QIconEngine* CPngIconEngine::clone() const { return new CPngIconEngine(m_files); }
