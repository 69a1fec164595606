#pragma once
#include "framework/DialogTemplate.h"

// Dialog 100, the About box.
DialogTemplate AboutDialogTemplate();
