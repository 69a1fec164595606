// SPDX-License-Identifier: GPL-3.0-or-later
// vistrel --follow FILE: a second process appends to the file and every window shows the
// new values without the document becoming modified; a truncated or replaced file is read
// again from the start; an edit stops the following; the status bar says which holds.
#include "document/VistrelDoc.h"
#include "framework/core/FrameworkIds.h"
#include "framework/windows/MDIFrameWnd.h"
#include "framework/windows/View.h"
#include "resources/ResourceIds.h"
#include "tests/support/AppFixture.h"
#include "tests/support/EditSeries.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/ModalAnswerer.h"
#include "tests/support/TestFiles.h"
#include "tests/support/ValuesOf.h"
#include "views/SeriesView.h"
#include "views/charts/ChartView.h"
#include "framework/core/DigitGroups.h"
#include "framework/drawing/RecordingDC.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <unistd.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Whether every window on the document shows n values, the last of them last.
bool everyWindowHas(CVistrelDoc* doc, std::int64_t n, std::int32_t last)
{
    if (doc->Series().GetSize() != n || doc->Series()[n - 1] != last)
        return false;
    for (CView* view : doc->GetViews()) {
        const auto& values = dynamic_cast<CSeriesView*>(view)->Values();
        if (values.GetSize() != n || values[n - 1] != last)
            return false;
    }
    return true;
}

struct FollowCase {
    const char* name;
    const char* file;
    std::string start;        // the file's bytes at start
    const char* append;       // a shell command that appends values 4 .. 2000
    std::int32_t firstValue;  // of the file at start
};

class FollowTest : public ::testing::TestWithParam<FollowCase> {};

TEST_P(FollowTest, AnotherProcessAppendsAndEveryWindowShowsItUnmodified)
{
    QTemporaryDir files;
    const std::string folder = files.path().toStdString();
    const std::string path = folder + "/" + GetParam().file;
    WriteBytes(path, GetParam().start);
    AppFixture app({"--follow", path});
    ASSERT_TRUE(app.started);
    auto* doc = app.ActiveDocument();
    ASSERT_NE(doc, nullptr);
    ASSERT_TRUE(doc->IsFollowing());
    app.MainFrame()->ExecuteCommand(ID_NEW_LINES_MARKERS_VIEW);
    ASSERT_EQ(doc->GetViews().size(), 2u);
    EXPECT_EQ(app.MainFrame()->GetMessageText(), std::string("Following ") + GetParam().file);

    RunShell(folder, GetParam().append);
    EXPECT_TRUE(AppFixture::ProcessEventsUntil([&] { return everyWindowHas(doc, 2000, 2000); })) << doc->Series().GetSize();
    EXPECT_EQ(doc->Series()[0], GetParam().firstValue);
    EXPECT_FALSE(doc->IsModified());
    EXPECT_TRUE(doc->IsFollowing());

    // Replaced by a shorter file: read again from the start.
    const bool document = doc->GetPathName().find(".dv") != std::string::npos;
    WriteBytes(folder + "/t.tmp", document ? DocumentBytes({7, 8}) : std::string(GetParam().start).substr(0, 4) == "X,Y\n" ? "X,Y\n1,7\n2,8\n" : "7\n8\n");
    RunShell(folder, "mv t.tmp " + std::string(GetParam().file));
    EXPECT_TRUE(AppFixture::ProcessEventsUntil([&] { return everyWindowHas(doc, 2, 8); })) << doc->Series().GetSize();
    EXPECT_FALSE(doc->IsModified());

    // An edit stops the following, and the status bar says so.
    EditSeries(*doc, [](CArray<std::int32_t>& s) { s.SetAt(0, 9); });
    EXPECT_FALSE(doc->IsFollowing());
    AppFixture::ProcessEvents();
    EXPECT_EQ(app.MainFrame()->GetMessageText(),
              std::string("Stopped following ") + GetParam().file + ": the document was edited.");
}

INSTANTIATE_TEST_SUITE_P(
    Files, FollowTest,
    ::testing::Values(
        FollowCase{"OneValueALine", "values.csv", "1\n2\n3\n", "for i in $(seq 4 2000); do echo $i; done >> values.csv", 1},
        FollowCase{"XYTable", "table.csv", "X,Y\n1,1\n2,2\n3,3\n",
                   "for i in $(seq 4 2000); do echo $i,$i; done >> table.csv", 1},
        // The count grows with the values: rewritten in place after each batch.
        FollowCase{"DocumentFile", "grow.dv", DocumentBytes({1, 2, 3}),
                   "python3 -c \"import struct,sys\nf=open('grow.dv','r+b')\nfor i in range(4,2001):\n"
                   " f.seek(0,2); f.write(struct.pack('<i',i)); f.seek(0); f.write(struct.pack('<i',i)); f.flush()\"",
                   1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FollowTruncation, ATruncatedFileIsReadAgainFromTheStart)
{
    QTemporaryDir files;
    const std::string folder = files.path().toStdString();
    const std::string path = folder + "/log.txt";
    WriteBytes(path, "5\n6\n7\n8\n");
    AppFixture app({"--follow", path});
    ASSERT_TRUE(app.started);
    auto* doc = app.ActiveDocument();
    ASSERT_NE(doc, nullptr);
    ASSERT_TRUE(AppFixture::ProcessEventsUntil([&] { return everyWindowHas(doc, 4, 8); }));
    RunShell(folder, "truncate -s 0 log.txt && printf '9\\n10\\n' >> log.txt");
    EXPECT_TRUE(AppFixture::ProcessEventsUntil([&] { return everyWindowHas(doc, 2, 10); })) << doc->Series().GetSize();
    // Rewritten in place with as many bytes as before: other values, read from the start.
    RunShell(folder, "printf '3\\n4\\n5\\n' > log.txt");
    EXPECT_TRUE(AppFixture::ProcessEventsUntil([&] { return everyWindowHas(doc, 3, 5); })) << doc->Series().GetSize();
    EXPECT_EQ(ValuesOf(doc->Series()), (std::vector<std::int32_t>{3, 4, 5}));
    // A bad cell stops the following; the values read stay.
    RunShell(folder, "printf 'x\\n' >> log.txt");
    EXPECT_TRUE(AppFixture::ProcessEventsUntil([&] { return !doc->IsFollowing(); }));
    EXPECT_EQ(ValuesOf(doc->Series()), (std::vector<std::int32_t>{3, 4, 5}));
    AppFixture::ProcessEvents();
    EXPECT_NE(app.MainFrame()->GetMessageText().find("Stopped following log.txt: log.txt, line 4"), std::string::npos)
        << app.MainFrame()->GetMessageText();
}

// What stops the following of values.csv (1 .. 5): the values read stay, every good line
// before a bad one with them; the status bar says why and the document is unmodified.
// Once the file is a readable text again, the document reloads and follows it again.
struct FollowStop {
    const char* name;
    std::string change;  // a shell command in the file's folder
    std::vector<std::int32_t> kept;
    std::string why;     // what the status bar says after "Stopped following values.csv: "
};

void PrintTo(const FollowStop& c, std::ostream* os) { *os << c.name; }

// Bytes that the machine's memory cannot hold values of.
std::string pastMemory() { return std::to_string(std::int64_t(::sysconf(_SC_PHYS_PAGES)) * ::sysconf(_SC_PAGESIZE) + 1); }

class FollowStops : public ::testing::TestWithParam<FollowStop> {};

TEST_P(FollowStops, KeepWhatWasGoodSayWhyAndResumeOnceTheFileIsReadableAgain)
{
    const FollowStop& c = GetParam();
    QTemporaryDir files;
    const std::string folder = files.path().toStdString();
    const std::string path = folder + "/values.csv";
    WriteBytes(path, "1\n2\n3\n4\n5\n");
    AppFixture app({"--follow", path});
    ASSERT_TRUE(app.started);
    auto* doc = app.ActiveDocument();
    ASSERT_NE(doc, nullptr);
    ASSERT_TRUE(AppFixture::ProcessEventsUntil([&] { return everyWindowHas(doc, 5, 5); }));
    RunShell(folder, c.change);
    ASSERT_TRUE(AppFixture::ProcessEventsUntil([&] { return !doc->IsFollowing(); }));
    AppFixture::ProcessEvents();
    EXPECT_EQ(ValuesOf(doc->Series()), c.kept);
    EXPECT_TRUE(everyWindowHas(doc, std::int64_t(c.kept.size()), c.kept.back()));
    EXPECT_EQ(app.MainFrame()->GetMessageText(), "Stopped following values.csv: " + c.why);
    EXPECT_FALSE(doc->IsModified());
    EXPECT_FALSE(doc->IsInStepWithFile());
    // Nothing more comes of it while the file stays as it is.
    AppFixture::ProcessEventsUntil([] { return false; }, 300);
    EXPECT_EQ(ValuesOf(doc->Series()), c.kept);

    RunShell(folder, "rm -rf values.csv && printf '7\\n8\\n' > t.tmp && mv t.tmp values.csv");
    ASSERT_TRUE(AppFixture::ProcessEventsUntil([&] { return doc->IsFollowing(); })) << app.MainFrame()->GetMessageText();
    EXPECT_TRUE(AppFixture::ProcessEventsUntil([&] { return everyWindowHas(doc, 2, 8); }));
    AppFixture::ProcessEvents();
    EXPECT_EQ(app.MainFrame()->GetMessageText(), "Following values.csv");
    RunShell(folder, "echo 9 >> values.csv");
    EXPECT_TRUE(AppFixture::ProcessEventsUntil([&] { return everyWindowHas(doc, 3, 9); }));
    EXPECT_FALSE(doc->IsModified());
}

INSTANTIATE_TEST_SUITE_P(
    Changes, FollowStops,
    ::testing::Values(
        FollowStop{"ABadLineAmongGoodOnes", "printf '11\\nx12\\n13\\n' >> values.csv", {1, 2, 3, 4, 5, 11},
                   "values.csv, line 7, cell 1: \"x12\" is not a whole number."},
        FollowStop{"ReplacedByAPipe", "rm values.csv && mkfifo values.csv", {1, 2, 3, 4, 5},
                   "values.csv is now a named pipe, not a file of values."},
        FollowStop{"ReplacedByALinkToADevice", "ln -sf /dev/zero values.csv", {1, 2, 3, 4, 5},
                   "values.csv is now a device, not a file of values."},
        FollowStop{"ReplacedByAFolder", "rm values.csv && mkdir values.csv", {1, 2, 3, 4, 5},
                   "values.csv is now a folder, not a file of values."},
        FollowStop{"GrownPastMemory", "truncate -s " + pastMemory() + " values.csv", {1, 2, 3, 4, 5},
                   "values.csv has grown larger than memory (" + pastMemory() + " bytes)."}),
    [](const auto& info) { return std::string(info.param.name); });

// An edit stops the following; the reload that the user agrees to brings the document
// back in step with its file, and following it again.
TEST(FollowAfterAnEdit, ResumesOnceAReloadBringsTheDocumentBackInStep)
{
    QTemporaryDir files;
    const std::string folder = files.path().toStdString();
    const std::string path = folder + "/values.csv";
    WriteBytes(path, "1\n2\n3\n");
    AppFixture app({"--follow", path});
    ASSERT_TRUE(app.started);
    auto* doc = app.ActiveDocument();
    ASSERT_NE(doc, nullptr);
    ASSERT_TRUE(AppFixture::ProcessEventsUntil([&] { return everyWindowHas(doc, 3, 3); }));
    EditSeries(*doc, [](CArray<std::int32_t>& s) { s.SetAt(0, 9); });
    ASSERT_FALSE(doc->IsFollowing());
    MessageBoxRecorder boxes(QMessageBox::Yes);
    RunShell(folder, "echo 4 >> values.csv");
    ASSERT_TRUE(AppFixture::ProcessEventsUntil([&] { return doc->IsFollowing(); }));
    EXPECT_EQ(boxes.Texts().size(), 1u);
    EXPECT_TRUE(AppFixture::ProcessEventsUntil([&] { return everyWindowHas(doc, 4, 4); }));
    EXPECT_EQ(doc->Series()[0], 1);
    EXPECT_FALSE(doc->IsModified());
    AppFixture::ProcessEvents();
    EXPECT_EQ(app.MainFrame()->GetMessageText(), "Following values.csv");
    RunShell(folder, "echo 5 >> values.csv");
    EXPECT_TRUE(AppFixture::ProcessEventsUntil([&] { return everyWindowHas(doc, 5, 5); }));
    EXPECT_EQ(boxes.Texts().size(), 1u);
}

} // namespace

// --follow --last N: the chart shows the last N values alone, labelled with their own
// entry numbers, and moves on as another process appends; the earlier entries have no
// rectangle, the last N have one each.
TEST(FollowLast, TheStripOfTheLastValuesMovesWithTheFile)
{
    QTemporaryDir files;
    const std::string folder = files.path().toStdString();
    const std::string path = folder + "/log.txt";
    WriteBytes(path, "5\n6\n7\n8\n");
    AppFixture app({"--follow", "--last", "50", "--view", "columns", path});
    ASSERT_TRUE(app.started);
    auto* doc = app.ActiveDocument();
    auto* chart = dynamic_cast<CChartView*>(app.ActiveView());
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->GetLastCount(), 50);
    SetClientSize(chart, 600, 400);
    int from = 9;
    for (const int upTo : {1000, 3000}) {
        RunShell(folder, "seq " + std::to_string(from) + " " + std::to_string(upTo)
                             + " | awk '{print $1 % 90}' > more && cat more >> log.txt && rm more");
        from = upTo + 1;
        // The file now holds 4 + (upTo - 8) values.
        const std::int64_t n = upTo - 4;
        ASSERT_TRUE(AppFixture::ProcessEventsUntil([&] { return everyWindowHas(doc, n, std::int32_t(upTo % 90)); }));
        CRecordingDC dc;
        chart->OnDraw(&dc);
        const std::vector<CRect> rects = chart->GetEntries()->AllRects();
        ASSERT_EQ(std::int64_t(rects.size()), n);
        for (std::int64_t i = 0; i < n; ++i)
            ASSERT_EQ(rects[std::size_t(i)].IsRectEmpty(), i < n - 50 || doc->Series()[i] == 0) << "entry " << i;
        // Ticks at round numbers of the strip's own entries.
        const std::vector<std::string> texts = dc.Texts();
        auto shows = [&texts](const std::string& t) { return std::find(texts.begin(), texts.end(), t) != texts.end(); };
        EXPECT_TRUE(shows(AfxGroupDigits(n - n % 10))) << n;
        EXPECT_FALSE(shows("100")) << "the strip starts at " << n - 49;
    }
}
