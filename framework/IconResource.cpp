#include "framework/IconResource.h"

#include "framework/ResourceSet.h"

QIcon AfxLoadIcon(UINT nIDResource)
{
    QIcon icon;
    const auto& icons = AfxGetResourceSet().icons;
    if (const auto it = icons.find(nIDResource); it != icons.end())
        for (int size : {16, 32, 48})
            icon.addFile(QString::fromStdString(it->second) + QString("-%1.png").arg(size), QSize(size, size));
    return icon;
}
