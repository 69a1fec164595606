// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/documents/DocTemplate.h"

// A template whose documents each open in child windows of the main frame. New
// documents are titled with the document name and a running count: "Data View 1".
class CMultiDocTemplate : public CDocTemplate {
public:
    using CDocTemplate::CDocTemplate;

    CDocument* OpenDocumentFile(const std::string& path, BOOL bMakeVisible = TRUE,
                                const PrepareDocument& prepare = {}) override;
    void SetDefaultTitle(CDocument* pDoc) override;

private:
    unsigned m_nUntitledCount = 0;
};
