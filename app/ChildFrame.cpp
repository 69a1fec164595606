// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ChildFrame.h"

#include "framework/core/RuntimeClass.h"

// Names this frame's class by the call the document templates use.
const CRuntimeClass* CChildFrame::GetRuntimeClass() const { return RuntimeClassOf<CChildFrame>(); }
