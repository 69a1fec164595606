// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

struct CRuntimeClass;
class CViewDocument;
class CDocTemplate;

// What a new frame is made for: its document, the class of its view and its template.
struct CCreateContext {
    CViewDocument* m_pCurrentDoc = nullptr;
    const CRuntimeClass* m_pNewViewClass = nullptr;
    CDocTemplate* m_pNewDocTemplate = nullptr;
};
