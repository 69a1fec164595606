#pragma once
#include "framework/Types.h"

#include <QIcon>

// The icon of a resource id at its 16, 32 and 48 pixel sizes; a null icon when the
// resources have none.
QIcon AfxLoadIcon(UINT nIDResource);
