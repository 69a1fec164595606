#include "app/ChildFrame.h"

#include "framework/RuntimeClass.h"

const CRuntimeClass* CChildFrame::GetRuntimeClass() const { return RuntimeClassOf<CChildFrame>(); }
