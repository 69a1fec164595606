// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/core/Types.h"

#include <QIcon>
#include <QImage>
#include <QString>

// A PNG file or resource, read as PNG without asking the image format plugins what it is
// (which loads all of them); a null image when it cannot be read.
QImage AfxReadPng(const QString& path);

// The icon of a resource id at its 16, 32 and 48 pixel sizes, its files read when it is
// first drawn or measured; a null icon when the resources have none.
QIcon AfxLoadIcon(UINT nIDResource);
