// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/SeriesView.h"

#include "framework/core/Translate.h"
#include "document/VistrelDoc.h"
#include "framework/application/WinApp.h"
#include "framework/core/DigitGroups.h"
#include "framework/core/VirtualKeys.h"
#include "framework/dialogs/DataExchange.h"
#include "framework/documents/DocTemplate.h"
#include "framework/windows/FrameWnd.h"
#include "framework/prompts/MessageBox.h"
#include "resources/ResourceIds.h"
#include "views/WindowKindTable.h"
#include "views/WindowKinds.h"
#include "views/AddValueDlg.h"

#include <algorithm>
#include <utility>
#include <vector>

// The Window commands of the kinds: each opens the document in its kind of window.
BOOL CSeriesView::OnCommandRange(UINT id, CCmdUI* pCmdUI)
{
    const WindowKind* kind = WindowKindOfCommand(id);
    // A command that belongs to no kind goes on to the base class, so its own ranges keep working.
    if (kind == nullptr)
        return CScrollView::OnCommandRange(id, pCmdUI);
    // With a pCmdUI the call only asks for the state of the menu item; the window opens only when
    // it is null.
    if (pCmdUI != nullptr)
        pCmdUI->Enable(TRUE);
    else
        OpenInNewWindow(kind->templateId);
    return TRUE;
}

CVistrelDoc* CSeriesView::GetDocument() const { return static_cast<CVistrelDoc*>(CScrollView::GetDocument()); }

namespace {

// The entries that hold another value after than before, among those both have; when
// there are more than can be told one by one, many instead.
void changedEntries(const CArray<std::int32_t>& before, const CArray<std::int32_t>& after,
                    std::vector<std::int64_t>& changed, bool& many)
{
    // Only positions that both arrays have are compared; entries gained or lost show in the old
    // count that the callers pass on.
    const std::int64_t n = std::min(before.GetSize(), after.GetSize());
    const std::int32_t* b = before.GetData();
    const std::int32_t* a = after.GetData();
    for (std::int64_t i = 0; i < n; ++i) {
        if (b[i] == a[i])
            continue;
        // The check comes before the push, so exactly kMaxEntryEvents changes are still listed one
        // by one; the next one empties the list and sets many.
        if (changed.size() == CView::kMaxEntryEvents) {
            many = true;
            changed.clear();
            return;
        }
        changed.push_back(i);
    }
}

} // namespace

std::string CSeriesView::NoMemoryToAddText(std::int64_t count)
{
    return AfxFormatText(AfxTranslate("CSeriesView", "Not enough memory to add to the %1 values: nothing was added."),
                         AfxGroupDigits(count));
}

void CSeriesView::InsertValueAt(std::int64_t i, std::int32_t value)
{
    // The insertion comes first: when it throws, the copy and its entries both keep the old count.
    m_values.InsertAt(i, value);
    m_pEntries->Resized();
}

void CSeriesView::RemoveValueAt(std::int64_t i)
{
    m_values.RemoveAt(i);
    m_pEntries->Resized();
}

void CSeriesView::SetValues(const CArray<std::int32_t>& values)
{
    m_values = values;
    m_pEntries->Resized();
}

void CSeriesView::CopySeries()
{
    const CVistrelDoc* doc = GetDocument();
    // The old count and the changed positions have to be taken before SetValues replaces the copy,
    // after which there is nothing left to compare with.
    const std::int64_t oldCount = m_values.GetSize();
    std::vector<std::int64_t> changed;
    bool many = false;
    const bool tell = IsAccessibilityActive();
    if (tell && doc != nullptr)
        changedEntries(m_values, doc->Series(), changed, many);
    // The copy shares the document's elements until one of them is changed.
    SetValues(doc != nullptr ? doc->Series() : CArray<std::int32_t>());
    // Told only once the copy holds the new values, so that whoever reads an entry in response
    // gets its new text.
    if (tell)
        NotifyEntriesChanged(oldCount, changed, many, false);
    KeepFocusEntry();
}

void CSeriesView::WriteBack()
{
    CVistrelDoc* doc = GetDocument();
    if (doc == nullptr)
        return;
    // The document still holds what this view held before its edit.
    const std::int64_t oldCount = doc->Series().GetSize();
    std::vector<std::int64_t> changed;
    bool many = false;
    // The comparison has to run before EditSeries, which gives the document the same values as the
    // copy. As in CopySeries, its cost, a walk over the series, is paid only while accessibility
    // is active.
    if (IsAccessibilityActive()) {
        changedEntries(doc->Series(), m_values, changed, many);
        NotifyEntriesChanged(oldCount, changed, many, true);
    }
    // The document's series becomes the copy, sharing its elements; the other views
    // copy it.
    doc->EditSeries(m_values, this);
}

std::string CSeriesView::GetAccessibleName() const
{
    const CVistrelDoc* doc = GetDocument();
    return AfxFormatText(AfxTranslate("CSeriesView", "%1 of %2"), KindOfView(),
                         doc != nullptr ? doc->GetTitle() : std::string());
}

std::string CSeriesView::GetAccessibleDescription() const
{
    return AfxFormatText(AfxTranslate("CSeriesView", "Num of pairs:%1"), std::to_string(m_values.GetSize()));
}

// In a view scrolled down by 300, the window point (10, 20) is the drawing point (10, 320).
CPoint CSeriesView::ToDrawing(CPoint client) const { return client + GetScrollPosition(); }

std::string CSeriesView::RangeText() const { return AfxMinMaxIntText(MinimumValue(), MaximumValue()); }

std::int64_t CSeriesView::KeyFocusEntry(UINT nFlags) const
{
    const std::int64_t n = m_values.GetSize();
    // An empty series has to leave here: the clamp below would get an upper bound of -1, under its
    // lower bound, which std::clamp does not allow.
    if ((nFlags & (MK_CONTROL | MK_ALT)) != 0 || n == 0)
        return -1;
    // A focus entry of -1 becomes 0, and one left beyond a shortened series becomes its last
    // entry.
    return std::clamp<std::int64_t>(GetFocusEntry(), 0, n - 1);
}

bool CSeriesView::MoveFocusByKey(UINT nChar, std::int64_t at, UINT next, UINT previous)
{
    // Nothing is clamped here: from the last entry, at + 1 is the count, and from entry 0, at - 1
    // is -1. SetFocusEntry gets these numbers as they are.
    if (nChar == next)
        SetFocusEntry(at + 1);
    else if (nChar == previous)
        SetFocusEntry(at - 1);
    else if (nChar == VK_HOME)
        SetFocusEntry(0);
    else if (nChar == VK_END)
        SetFocusEntry(m_values.GetSize() - 1);
    else
        return false;
    return true;
}

std::optional<std::int32_t> CSeriesView::AskFirstValue() { return CAddValueDlg::Ask(true); }

bool CSeriesView::AddsFirstValue(UINT nChar, UINT nFlags)
{
    // False leaves the key to the caller. Past this line the result is true even when the dialog
    // is cancelled, because the key has been used up.
    if (!m_values.IsEmpty() || (nChar != VK_INSERT && nChar != VK_KEY_A) || (nFlags & (MK_CONTROL | MK_ALT)) != 0)
        return false;
    const std::optional<std::int32_t> value = AskFirstValue();
    // Another window may have changed the document while the dialog was open.
    if (!value || !m_values.IsEmpty())
        return true;
    // The copy is changed first because WriteBack hands the whole copy to the document. The focus
    // comes last, when entry 0 exists and the change has been announced.
    InsertValueAt(0, *value);
    Invalidate(TRUE);
    WriteBack();
    SetFocusEntry(0);
    return true;
}

void CSeriesView::OpenInNewWindow(UINT templateId)
{
    // The application's template of the kind, or none.
    const auto* kinds = dynamic_cast<const CWindowKinds*>(AfxGetApp());
    // An application that is not a CWindowKinds, an id without a template and a frame that could
    // not be created all end as a null frame, and so in the one message below.
    CDocTemplate* pTemplate = kinds != nullptr ? kinds->TemplateOf(templateId) : nullptr;
    CVistrelDoc* doc = GetDocument();
    CFrameWnd* frame = pTemplate != nullptr ? pTemplate->CreateNewFrame(doc, nullptr) : nullptr;
    if (frame == nullptr) {
        AfxMessageBox(AFX_IDP_FAILED_TO_CREATE_DOC, MB_OK);
        return;
    }
    pTemplate->InitialUpdateFrame(frame, doc, TRUE);
}
