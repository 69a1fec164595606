// SPDX-License-Identifier: GPL-3.0-or-later
// Files dropped on the main window open as File Open opens them; a drag of anything else
// is refused at once and its drop changes nothing.
#include "document/VistrelDoc.h"
#include "framework/windows/MDIChildWnd.h"
#include "framework/windows/MDIFrameWnd.h"
#include "framework/files/RecentFileList.h"
#include "framework/core/RuntimeClass.h"
#include "framework/windows/View.h"
#include "tests/support/AppFixture.h"
#include "tests/support/ModalAnswerer.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QMainWindow>
#include <QMimeData>
#include <QUrl>

#include <string>
#include <vector>

namespace {

// What the drag carries: files of the test's folder by name (a name ending in "/" is a
// folder, made there), other urls as given, or text.
struct Payload {
    std::vector<std::string> files = {};
    // Added after the files, so a payload with both carries the local file first and the other url
    // second.
    std::vector<std::string> urls = {};
    // Left out of the mime data when empty, so a default Payload offers no format at all.
    std::string text = {};
};

// One window as the drop left it: its view's class and its document's values.
struct Opened {
    std::string view;
    std::vector<std::int32_t> values;
    // Compares the view's class and the values in their order, which lets whole lists of windows
    // be compared with EXPECT_EQ.
    bool operator==(const Opened&) const = default;
};

// GoogleTest finds this by argument lookup when a comparison fails; it gives the number of values,
// not the values.
void PrintTo(const Opened& o, std::ostream* os) { *os << o.view << " with " << o.values.size() << " values"; }

struct DropCase {
    const char* name;
    Payload payload;
    // Expected of the enter, the move and the drop alike. It says nothing of success: never.bc is
    // taken although it does not exist, and its failure shows up in reasons.
    bool taken;
    std::vector<Opened> opened;            // the windows added, in the order opened
    // Matched without regard to case. The number of messages must be exact, so an empty list means
    // that no message may appear.
    std::vector<std::string> reasons;      // a part of each message shown, in order
    // Newest first: lines.lm then columns.cc gives columns.cc, lines.lm. Empty means the list must
    // stay exactly as it was.
    std::vector<std::string> recent;       // names at the top of the recent-file list
};

void PrintTo(const DropCase& c, std::ostream* os) { *os << c.name; }

class FileDrop : public ::testing::TestWithParam<DropCase> {
protected:
    void SetUp() override
    {
        // A fatal failure here keeps the test body from running on an application that did not
        // start.
        ASSERT_TRUE(app.started);
        WriteBytes(app.Path("bars.bc"), DocumentBytes({4, 5, 6}));
        WriteBytes(app.Path("lines.lm"), DocumentBytes({7, 8}));
        WriteBytes(app.Path("columns.cc"), DocumentBytes({1}));
        WriteBytes(app.Path("empty.dv"), "");
        // The folder bears a document's extension, so its name alone cannot tell it from a file.
        QDir().mkdir(QString::fromStdString(app.Path("folder.dv")));
    }

    // The caller owns the result. Drag events only point to the mime data, so it has to outlive
    // each event built on it.
    QMimeData* MimeOf(const Payload& p)
    {
        auto* data = new QMimeData;
        QList<QUrl> urls;
        for (const std::string& f : p.files)
            urls << QUrl::fromLocalFile(QString::fromStdString(app.Path(f)));
        for (const std::string& u : p.urls)
            urls << QUrl(QString::fromStdString(u));
        // Setting an empty list would still add the url format; without the call the format is
        // absent.
        if (!urls.isEmpty())
            data->setUrls(urls);
        if (!p.text.empty())
            data->setText(QString::fromStdString(p.text));
        return data;
    }

    std::vector<Opened> Windows() const
    {
        std::vector<Opened> windows;
        for (CMDIChildWnd* child : app.MainFrame()->GetChildFrames()) {
            CView* view = child->GetActiveView();
            // The cast is unchecked: every child window must show a CVistrelDoc.
            auto* doc = static_cast<CVistrelDoc*>(view->GetDocument());
            // The values are copied, so a snapshot taken before the drop does not follow later
            // changes to the document.
            windows.push_back(
                Opened{view->GetRuntimeClass()->m_lpszClassName, {doc->Series().begin(), doc->Series().end()}});
        }
        return windows;
    }

    std::vector<std::string> RecentNames()
    {
        std::vector<std::string> names;
        // Only the file name is kept, which makes the expected lists independent of the test's
        // folder.
        for (const std::string& e : app.App().GetRecentFileList()->Entries())
            names.push_back(QFileInfo(QString::fromStdString(e)).fileName().toStdString());
        return names;
    }

    AppFixture app;
};

} // namespace

TEST_P(FileDrop, OpensEachFileAsFileOpenDoes)
{
    const DropCase& c = GetParam();
    QWidget* window = app.MainFrame()->GetMainWindow();
    ASSERT_TRUE(window->acceptDrops());
    // Windows and recent files are judged against this starting state, so neither has to be empty
    // at first.
    const std::vector<Opened> before = Windows();
    const std::vector<std::string> recentBefore = RecentNames();
    std::unique_ptr<QMimeData> data(MimeOf(c.payload));
    const QPoint at(window->width() / 2, window->height() / 2);

    // Set up before the first event, so that messages from the drop and from the later event
    // processing are all recorded.
    MessageBoxRecorder boxes;
    QDragEnterEvent enter(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    // sendEvent returns after the window has handled the event, so the accepted flag can be read
    // straight away.
    QApplication::sendEvent(window, &enter);
    EXPECT_EQ(enter.isAccepted(), c.taken);
    QDragMoveEvent move(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &move);
    EXPECT_EQ(move.isAccepted(), c.taken);
    // A refused drag is dropped all the same here, to show that it changes nothing.
    QDropEvent drop(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &drop);
    EXPECT_EQ(drop.isAccepted(), c.taken);
    // The files open once the drop has ended.
    EXPECT_EQ(Windows(), before);
    // Runs the opening that the drop handler put off.
    AppFixture::ProcessEvents();

    std::vector<Opened> expected = before;
    // New windows are expected after the old ones. For a refused drag nothing is added, and the
    // state must equal the one before.
    expected.insert(expected.end(), c.opened.begin(), c.opened.end());
    EXPECT_EQ(Windows(), expected);
    // Fatal on a mismatch, because the loop below indexes the messages by the position of each
    // reason.
    ASSERT_EQ(boxes.Texts().size(), c.reasons.size());
    for (std::size_t i = 0; i < c.reasons.size(); ++i)
        EXPECT_TRUE(boxes.Texts()[i].contains(QString::fromStdString(c.reasons[i]), Qt::CaseInsensitive))
            << boxes.Texts()[i].toStdString();
    if (c.recent.empty()) {
        EXPECT_EQ(RecentNames(), recentBefore);
    } else {
        const std::vector<std::string> names = RecentNames();
        // Guards the iterator range below, which would run past the end of a shorter list. Older
        // entries further down are not compared.
        ASSERT_GE(names.size(), c.recent.size());
        EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + std::ptrdiff_t(c.recent.size())), c.recent);
    }
}

// In the mixed case empty.dv gives the first message, bars.bc still opens, and never.lm gives the
// second. A failure therefore does not stop the files after it, and never.lm, though tried last,
// must not displace bars.bc at the top of the recent list.
INSTANTIATE_TEST_SUITE_P(
    Table, FileDrop,
    ::testing::Values(
        DropCase{"OneFileInTheWindowOfItsExtension", {{"bars.bc"}}, true, {{"CBarChartView", {4, 5, 6}}}, {},
                 {"bars.bc"}},
        DropCase{"SeveralFilesInTheirOrder",
                 {{"lines.lm", "columns.cc"}},
                 true,
                 {{"CLinesMarkersView", {7, 8}}, {"CColumnChartView", {1}}},
                 {},
                 {"columns.cc", "lines.lm"}},
        DropCase{"AFileTooShortSaysSo", {{"empty.dv"}}, true, {}, {"empty.dv"}, {}},
        DropCase{"AMissingFileSaysSo", {{"never.bc"}}, true, {}, {"no such file"}, {}},
        DropCase{"GoodAndBadFilesOpenTheGoodOnes",
                 {{"empty.dv", "bars.bc", "never.lm"}},
                 true,
                 {{"CBarChartView", {4, 5, 6}}},
                 {"format", "no such file"},
                 {"bars.bc"}},
        DropCase{"TheSameFileTwiceOpensItOnce", {{"bars.bc", "bars.bc"}}, true, {{"CBarChartView", {4, 5, 6}}}, {},
                 {"bars.bc"}},
        DropCase{"TextIsRefused", {{}, {}, "bars.bc"}, false, {}, {}, {}},
        DropCase{"AWebAddressIsRefused", {{}, {"https://example.org/bars.bc"}, ""}, false, {}, {}, {}},
        DropCase{"AFileWithAWebAddressIsRefused", {{"bars.bc"}, {"https://example.org/x.bc"}, ""}, false, {}, {},
                 {}},
        DropCase{"AFolderIsRefused", {{"folder.dv"}}, false, {}, {}, {}},
        DropCase{"NothingIsRefused", {}, false, {}, {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// A document already open is brought forward, not opened a second time.
TEST_F(FileDrop, AFileAlreadyOpenActivatesItsWindow)
{
    // This test runs without a parameter, so GetParam must not be called in it.
    CDocument* bars = app.App().OpenDocumentFile(app.Path("bars.bc"));
    ASSERT_NE(bars, nullptr);
    bars->SetModifiedFlag(TRUE);  // an unsaved edit that opening it again would lose
    ASSERT_NE(app.App().OpenDocumentFile(app.Path("lines.lm")), nullptr);
    AppFixture::ProcessEvents();
    // Confirms that the second file took the focus; otherwise the final check on the active
    // document would pass without the drop doing anything.
    ASSERT_NE(app.ActiveDocument(), bars);
    const std::size_t frames = app.MainFrame()->GetChildFrames().size();

    std::unique_ptr<QMimeData> data(MimeOf({{"bars.bc"}}));
    QWidget* window = app.MainFrame()->GetMainWindow();
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &enter);
    QDropEvent drop(QPoint(10, 10), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &drop);
    ASSERT_TRUE(drop.isAccepted());
    // Needed before the checks, since the window comes forward only when the postponed opening
    // runs.
    AppFixture::ProcessEvents();
    EXPECT_EQ(app.MainFrame()->GetChildFrames().size(), frames);
    EXPECT_EQ(app.ActiveDocument(), bars);
    // The flag set earlier survives only if the document was not read again.
    EXPECT_TRUE(bars->IsModified());
}
