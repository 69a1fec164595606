// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/core/CmdTarget.h"

#include <string>
#include <vector>

class CDocument;
class CView;

// What views and frames ask of a view's document, which implements it (CDocument):
// its title and views, the save prompt, taking a view and letting it go.
class CViewDocument : public CCmdTarget {
public:
    virtual CDocument* GetDocumentObject() = 0;
    virtual const std::string& GetTitle() const = 0;
    virtual const std::vector<CView*>& GetViews() const = 0;
    virtual void AddView(CView* pView) = 0;
    virtual void RemoveView(CView* pView) = 0;
    // Asks whether to save a modified document; FALSE when the user cancels or the save fails.
    virtual BOOL SaveModified() = 0;
    // What the status bar's message pane says while a window of the document is active and
    // nothing else is shown; empty for the usual idle message.
    virtual const std::string& GetStatusText() const = 0;
};
