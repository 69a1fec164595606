// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/platform/IconResource.h"

#include "framework/platform/PngIconEngine.h"
#include "framework/core/ResourceSet.h"

#include <QImageReader>
#include <QPixmap>

#include <vector>

QImage AfxReadPng(const QString& path)
{
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QIcon AfxLoadIcon(UINT nIDResource)
{
    const auto& icons = AfxGetResourceSet().icons;
    const auto it = icons.find(nIDResource);
    if (it == icons.end())
        return QIcon();
    // Not QIcon::addFile, which would load every image format plugin to tell what the
    // file is; and read on first use, since a main window's icon may never be shown.
    std::vector<QString> paths;
    for (int size : {16, 32, 48})
        paths.push_back(QString::fromStdString(it->second) + QString("-%1.png").arg(size));
    return QIcon(new CPngIconEngine(std::move(paths)));
}
