#include "framework/IconResource.h"

#include "framework/ResourceSet.h"

#include <QImageReader>
#include <QPixmap>

QImage AfxReadPng(const QString& path)
{
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QIcon AfxLoadIcon(UINT nIDResource)
{
    QIcon icon;
    const auto& icons = AfxGetResourceSet().icons;
    if (const auto it = icons.find(nIDResource); it != icons.end())
        for (int size : {16, 32, 48}) {
            // Not QIcon::addFile, which would load every image format plugin to tell
            // what the file is.
            const QImage image = AfxReadPng(QString::fromStdString(it->second) + QString("-%1.png").arg(size));
            if (!image.isNull())
                icon.addPixmap(QPixmap::fromImage(image));
        }
    return icon;
}
