#pragma once
#include "framework/core/Types.h"

class QPrinter;

// What a print job is: direct or through the print dialog, a preview or paper.
struct CPrintInfo {
    BOOL m_bDirect = FALSE;
    BOOL m_bPreview = FALSE;
    QPrinter* m_pPrinter = nullptr;
};
