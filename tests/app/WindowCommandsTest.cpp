// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ChildFrame.h"
#include "document/VistrelDoc.h"
#include "framework/windows/MDIChildWnd.h"
#include "framework/windows/MDIFrameWnd.h"
#include "framework/documents/MultiDocTemplate.h"
#include "framework/core/RuntimeClass.h"
#include "resources/ResourceIds.h"
#include "tests/support/AppFixture.h"
#include "tests/support/ModalAnswerer.h"
#include "tests/support/TestFiles.h"
#include "views/data/VistrelView.h"

#include <gtest/gtest.h>

#include <new>

namespace {

// A frame class whose objects cannot be made.
const CRuntimeClass unmakeableFrame{"CUnmakeableFrame", []() -> CObject* { return nullptr; }};

// A frame for which memory has no room, and a data list whose first update finds none,
// as a window too large for memory would.
const CRuntimeClass frameWithoutMemory{"CFrameWithoutMemory", []() -> CObject* { throw std::bad_alloc(); }};
// Creation succeeds and only the first update fails, at a point where the frame is already there,
// so a window that is partly set up has to be taken down.
class CViewWithoutMemory : public CVistrelView {
public:
    static constexpr const char* kClassName = "CViewWithoutMemory";
    void OnInitialUpdate() override { throw std::bad_alloc(); }
};

} // namespace

TEST(WindowCommandsTest, NewDataViewOpensASecondWindowOnTheSameDocumentAndEditsReachBoth)
{
    AppFixture app;
    ASSERT_TRUE(app.started);
    CMDIFrameWnd* main = app.MainFrame();
    CVistrelDoc* doc = app.ActiveDocument();
    auto* first = dynamic_cast<CVistrelView*>(app.ActiveView());
    ASSERT_NE(first, nullptr);
    // A document's only window has no number in its caption; the ":2" appears once a second window
    // is open.
    EXPECT_EQ(main->GetWindowText(), "Vistrel - Data View 1");

    ASSERT_TRUE(main->ExecuteCommand(ID_WINDOW_NEW));
    AppFixture::ProcessEvents();
    auto* second = dynamic_cast<CVistrelView*>(app.ActiveView());
    ASSERT_NE(second, nullptr);
    ASSERT_NE(second, first);
    EXPECT_EQ(second->GetDocument(), doc);
    EXPECT_EQ(doc->GetViews().size(), 2u);
    EXPECT_EQ(doc->GetTitle(), "Data View 1");
    EXPECT_EQ(app.ActiveChild()->GetWindowText(), "Data View 1:2");
    EXPECT_EQ(main->GetWindowText(), "Vistrel - Data View 1:2");
    // Opening another window is not an edit, so the flag is still clear and the later check can
    // only be met by the click.
    EXPECT_FALSE(doc->IsModified());

    // A Ctrl + click that hits no row still writes the copy back.
    SetClientSize(first, 400, 400);
    first->UpdateWindow();
    // This changes only the first view's own copy. The click below writes it to the document, and
    // the second view must then read 42 at index 3.
    first->SetValueAt(3, 42);
    first->OnLButtonDown(MK_CONTROL, {5, 5});
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(second->Values()[3], 42);

    // The same in the other direction, at another index and with another value, so that the first
    // edit cannot satisfy the check.
    second->SetValueAt(4, 43);
    second->OnLButtonDown(MK_CONTROL, {5, 5});
    EXPECT_EQ(first->Values()[4], 43);

    // Closing one window leaves the document with the other.
    app.ActiveChild()->DestroyWindow();
    AppFixture::ProcessEvents();
    EXPECT_EQ(doc->GetViews().size(), 1u);
    // With one view left the number goes away again: "Data View 1:1" becomes "Data View 1".
    EXPECT_EQ(app.ActiveChild()->GetWindowText(), "Data View 1");
}

TEST(WindowCommandsTest, AWindowThatCannotBeMadeIsReportedAndChangesNothing)
{
    AppFixture app;
    ASSERT_TRUE(app.started);
    CVistrelDoc* doc = app.ActiveDocument();
    // Only the frame class is unusable; the document and view classes are the normal ones, so the
    // failure comes from making the frame.
    CMultiDocTemplate failing(IDR_BARCHART, RuntimeClassOf<CVistrelDoc>(), &unmakeableFrame,
                              RuntimeClassOf<CVistrelView>());
    // The usual template is kept so that it can be put back after the command has run.
    CDocTemplate* saved = app.App().m_kindTemplates[IDR_BARCHART];
    app.App().m_kindTemplates[IDR_BARCHART] = &failing;
    {
        // Lives only in this block, so it records the boxes of this one command.
        MessageBoxRecorder boxes;
        app.MainFrame()->ExecuteCommand(ID_NEW_BARS_VIEW);
        ASSERT_EQ(boxes.Texts().size(), 1u);
        EXPECT_EQ(boxes.Texts()[0].toStdString(), "Failed to create the window or document.");
        EXPECT_EQ(boxes.Captions()[0].toStdString(), "Vistrel");
    }
    // The failing template is a local destroyed before the fixture, so the application must not be
    // left pointing to it.
    app.App().m_kindTemplates[IDR_BARCHART] = saved;
    // The document that was already open is the one the command would have added a view to; it
    // keeps its single view and window.
    EXPECT_EQ(doc->GetViews().size(), 1u);
    EXPECT_EQ(app.MainFrame()->GetChildFrames().size(), 1u);
    EXPECT_FALSE(doc->IsModified());
}

// Opens a readable file through a template that runs out of memory, once while making the frame
// and once in the view's first update, and expects the same report and the same clean-up from
// both.
TEST(WindowCommandsTest, AFileWhoseWindowMemoryCannotHoldIsReportedAndTheOtherWindowsStay)
{
    AppFixture app;
    ASSERT_TRUE(app.started);
    CVistrelDoc* kept = app.ActiveDocument();
    const std::string path = app.Path("shown.bc");
    WriteBytes(path, DocumentBytes({4, 5, 6}));
    struct Case {
        const char* what;
        const CRuntimeClass* frame;
        const CRuntimeClass* view;
    };
    // The first case fails before any window exists. The second uses the normal frame and fails
    // later, when there is already a window to remove.
    const Case cases[] = {
        {"the frame", &frameWithoutMemory, RuntimeClassOf<CVistrelView>()},
        {"the view's first update", RuntimeClassOf<CChildFrame>(), RuntimeClassOf<CViewWithoutMemory>()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Made afresh for each case, so its list of documents holds only what this attempt left
        // behind.
        CMultiDocTemplate failing(IDR_BARCHART, RuntimeClassOf<CVistrelDoc>(), c.frame, c.view);
        MessageBoxRecorder boxes;
        // Called on the template directly, so the application's own table needs no change. The
        // bad_alloc must be caught inside this call and come out as a null result.
        EXPECT_EQ(failing.OpenDocumentFile(path), nullptr);
        AppFixture::ProcessEvents();
        ASSERT_EQ(boxes.Texts().size(), 1u);
        // The message names the file without its folder, although the full path was passed in.
        EXPECT_EQ(boxes.Texts()[0].toStdString(), "shown.bc: not enough memory to show it.");
        // The window and its document are gone; the window open before stays as it was.
        EXPECT_TRUE(failing.GetDocuments().empty());
        EXPECT_EQ(app.MainFrame()->GetChildFrames().size(), 1u);
        // Compares the pointer, so the document that was active before must be active again, not
        // merely one like it.
        EXPECT_EQ(app.ActiveDocument(), kept);
        EXPECT_EQ(kept->GetViews().size(), 1u);
        EXPECT_FALSE(kept->IsModified());
    }
}
