// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/core/Types.h"

class CView;
struct CPrintInfo;
class QPrinter;

// Prints a view on the application's printer, or shows its preview: lays out the job,
// asks the view for its pages (CView::OnPreparePrinting and the hooks after it), sends
// them a page a step under the printing box and says how a job that printed nothing
// ended.
class CViewPrinter {
public:
    explicit CViewPrinter(CView& view) : m_view(view) {}

    // Prints, after the print dialog unless direct (then every page).
    void Print(bool direct);
    // Shows the preview; its Print button prints after the dialog.
    void Preview();
    // Asks for the range and the printer in the print dialog, unless the job is a
    // preview or direct; false when the user cancels.
    BOOL AskRange(CPrintInfo& info);

private:
    // The application's printer, so that Print Setup's choices apply to every printout.
    static QPrinter& printer();

    CView& m_view;
};
