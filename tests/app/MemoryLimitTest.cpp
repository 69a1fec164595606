// SPDX-License-Identifier: GPL-3.0-or-later
// Files that memory cannot hold, opened in the program under a limit on its address space
// (prlimit --as, a real process): one that memory cannot hold is refused with a message
// naming it, and the document that was open before stays open and unchanged.
#include "document/VistrelDoc.h"
#include "framework/windows/MDIFrameWnd.h"
#include "resources/ResourceIds.h"
#include "framework/windows/View.h"
#include "tests/support/AppFixture.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/ModalAnswerer.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <utility>

namespace {

std::size_t documentCount(AppFixture& app)
{
    std::size_t n = 0;
    for (const auto& t : app.App().GetDocTemplates())
        n += t->GetDocuments().size();
    return n;
}

// Run by the test below in a process of its own under the limit: opens the file named
// in VISTREL_KEPT_FILE, then each of VISTREL_LARGE_FILES, and reports what it saw.
TEST(MemoryLimitInstance, DISABLED_OpensAFileThenTheLargeOnes)
{
    AppFixture app({std::getenv("VISTREL_KEPT_FILE")});
    CVistrelDoc* kept = app.ActiveDocument();
    ASSERT_NE(kept, nullptr);
    const QStringList large = QString::fromLocal8Bit(std::getenv("VISTREL_LARGE_FILES")).split(':');
    for (const QString& path : large) {
        MessageBoxRecorder boxes;
        CDocument* opened = app.App().OpenDocumentFile(path.toStdString());
        std::cout << "opened: " << (opened != nullptr) << "\n";
        for (const QString& text : boxes.Texts())
            std::cout << "message: " << text.toStdString() << "\n";
    }
    std::cout << "documents: " << documentCount(app) << "\nkept:";
    for (std::int32_t v : kept->Series())
        std::cout << " " << v;
    std::cout << "\nmodified: " << kept->IsModified() << std::endl;
}

TEST(MemoryLimit, AFileThatMemoryCannotHoldIsRefusedAndTheOpenDocumentStays)
{
    if (UnderAddressSanitizer()) {
        GTEST_SKIP() << "the sanitizer's shadow memory does not fit under a limit on the address space";
    }
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString();
    WriteBytes(folder + "/kept.dv", DocumentBytes({3, 0, 7}));
    // Both hold every value they count, as holes: 8 GiB and 400 MB of zeros.
    ASSERT_TRUE(WriteSparseDocument(folder + "/huge.dv", 2147483647));
    ASSERT_TRUE(WriteSparseDocument(folder + "/e8.bc", 100000000));

    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("VISTREL_KEPT_FILE", QString::fromStdString(folder + "/kept.dv"));
    env.insert("VISTREL_LARGE_FILES", QString::fromStdString(folder + "/huge.dv:" + folder + "/e8.bc"));
    child.setProcessEnvironment(env);
    child.start("prlimit", {"--as=1500000000", QCoreApplication::applicationFilePath(), "--gtest_also_run_disabled_tests",
                            "--gtest_filter=MemoryLimitInstance.DISABLED_OpensAFileThenTheLargeOnes"});
    ASSERT_TRUE(child.waitForFinished(60000));
    const std::string output = child.readAllStandardOutput().toStdString();
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), 0) << output << child.readAllStandardError().toStdString();
    EXPECT_NE(output.find("opened: 0\nmessage: huge.dv: not enough memory to open a file of 2,147,483,647 values.\n"),
              std::string::npos)
        << output;
    // 10^8 values fit, with their window.
    EXPECT_NE(output.find("opened: 1\ndocuments: 2\nkept: 3 0 7\nmodified: 0\n"), std::string::npos) << output;
}

// Run by the test below under the limit: opens VISTREL_LARGE_FILE, a lines chart whose
// markers all lie on one point, and gives that point the gesture VISTREL_GESTURE names
// with a real click: "add" (Shift, answering Add Y-Value with 5) or "raise" (Ctrl).
TEST(MemoryLimitInstance, DISABLED_GivesEveryMarkerOneGesture)
{
    AppFixture app({std::getenv("VISTREL_LARGE_FILE")});
    CView* view = app.ActiveView();
    CVistrelDoc* doc = app.ActiveDocument();
    ASSERT_NE(view, nullptr);
    AppFixture::ProcessEvents();
    view->UpdateWindow();
    const CRect marker = view->GetEntries()->Rect(0);
    const CPoint at = CPoint((marker.left + marker.right) / 2, (marker.top + marker.bottom) / 2) - view->GetScrollPosition();
    const bool add = std::string(std::getenv("VISTREL_GESTURE")) == "add";
    std::vector<std::string> messages;
    ModalAnswerer::AnswerInOrder({[add, &messages](QWidget* modal) {
                                      if (!add) {
                                          messages.push_back(ModalAnswerer::MessageText(modal).toStdString());
                                          ModalAnswerer::PressButton(modal, "OK");
                                          return;
                                      }
                                      modal->findChild<QLineEdit*>()->setText("5");
                                      ModalAnswerer::PressButton(modal, "OK");
                                  },
                                  [&messages](QWidget* modal) {
                                      messages.push_back(ModalAnswerer::MessageText(modal).toStdString());
                                      ModalAnswerer::PressButton(modal, "OK");
                                  }});
    QWidget* viewport = qobject_cast<QAbstractScrollArea*>(view->GetWidget())->viewport();
    QTest::mouseClick(viewport, Qt::LeftButton, add ? Qt::ShiftModifier : Qt::ControlModifier, QPoint(at.x, at.y));
    AppFixture::ProcessEvents();
    ModalAnswerer::CancelPending();
    for (const std::string& text : messages)
        std::cout << "message: " << text << "\n";
    std::cout << "count: " << doc->Series().GetSize() << "\nfirst: " << std::as_const(doc->Series())[0]
              << "\nmodified: " << doc->IsModified() << std::endl;
}

// A gesture whose result memory cannot hold is refused with a message, and the document
// keeps what it held: a Shift + click that would double 3 x 10^8 values adds nothing, a
// Ctrl + click that would copy 4.2 x 10^8 values to raise them changes nothing.
TEST(MemoryLimit, AGestureThatMemoryCannotHoldChangesNothing)
{
    if (UnderAddressSanitizer()) {
        GTEST_SKIP() << "the sanitizer's shadow memory does not fit under a limit on the address space";
    }
    struct Case {
        const char* gesture;
        std::int32_t count;
        std::string message;
    };
    // The program takes about 0.6 GB of address space before its series: under 3 GB, the
    // series fit with a gigabyte or more to spare, and what the gesture needs does not.
    const Case cases[] = {
        {"add", 300000000, "Not enough memory to add to the 300,000,000 values: nothing was added."},
        {"raise", 420000000, "Not enough memory to finish this action."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gesture);
        QTemporaryDir dir;
        const std::string path = dir.path().toStdString() + "/large.lm";
        ASSERT_TRUE(WriteSparseDocument(path, c.count));
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("VISTREL_LARGE_FILE", QString::fromStdString(path));
        env.insert("VISTREL_GESTURE", c.gesture);
        child.setProcessEnvironment(env);
        child.start("prlimit", {"--as=3000000000", QCoreApplication::applicationFilePath(),
                                "--gtest_also_run_disabled_tests",
                                "--gtest_filter=MemoryLimitInstance.DISABLED_GivesEveryMarkerOneGesture"});
        ASSERT_TRUE(child.waitForFinished(120000));
        const std::string output = child.readAllStandardOutput().toStdString();
        EXPECT_EQ(child.exitCode(), 0) << output << child.readAllStandardError().toStdString();
        EXPECT_NE(output.find("message: " + c.message + "\ncount: " + std::to_string(c.count)
                              + "\nfirst: 0\nmodified: 0\n"),
                  std::string::npos)
            << output;
    }
}

// A lines chart of count values that go 0, 1, 0, 1, ...: no two points of its line repeat.
bool WriteAlternatingDocument(const std::string& path, std::int32_t count)
{
    std::ofstream out(path, std::ios::binary);
    const std::uint32_t u = std::uint32_t(count);
    const char head[4] = {char(u & 0xFF), char((u >> 8) & 0xFF), char((u >> 16) & 0xFF), char(u >> 24)};
    out.write(head, 4);
    std::vector<std::int32_t> block(1 << 20);
    for (std::size_t i = 0; i < block.size(); ++i)
        block[i] = std::int32_t(i % 2);  // little-endian 0 and 1 alike
    for (std::int64_t left = count; left > 0 && out;) {
        const std::int64_t n = std::min<std::int64_t>(left, std::int64_t(block.size()));
        out.write(reinterpret_cast<const char*>(block.data()), std::streamsize(4 * n));
        left -= n;
    }
    return bool(out);
}

// Run by the test below under the limit and at twice the screen's scale: opens
// VISTREL_LARGE_FILE, dashes its line, paints the window and says whether it shows the
// memory message, a white window with the text at its top left.
TEST(MemoryLimitInstance, DISABLED_PaintsADashedLineOfEveryValue)
{
    AppFixture app({std::getenv("VISTREL_LARGE_FILE")});
    CView* view = app.ActiveView();
    CVistrelDoc* doc = app.ActiveDocument();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(app.MainFrame()->ExecuteCommand(ID_LINE_DASH));
    AppFixture::ProcessEvents();
    view->UpdateWindow();
    QWidget* viewport = qobject_cast<QAbstractScrollArea*>(view->GetWidget())->viewport();
    const QImage shown = viewport->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QImage message(shown.size(), QImage::Format_RGB32);
    message.setDevicePixelRatio(shown.devicePixelRatio());
    message.fill(Qt::white);
    {
        QPainter painter(&message);
        painter.setFont(viewport->font());
        painter.setPen(Qt::black);
        painter.drawText(viewport->rect().adjusted(20, 20, -20, -20), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                         "Not enough memory to draw this window.");
    }
    if (const char* shot = std::getenv("VISTREL_SHOT"))
        shown.save(shot);
    std::cout << "scale: " << shown.devicePixelRatio() << "\nmessage shown: " << (shown == message)
              << "\ncount: " << view->GetEntries()->Count() << "\nmodified: " << doc->IsModified() << std::endl;
}

// A window whose picture memory cannot hold shows so, and the program goes on: where the
// surface does not dash as the window's pixels do (at twice the scale), a dashed line
// goes to it whole, a point a value, which for 2 x 10^8 values needs 1.6 GB and more
// while it grows; the series itself fits under the limit with a gigabyte to spare.
TEST(MemoryLimit, AWindowThatMemoryCannotPaintSaysSo)
{
    if (UnderAddressSanitizer()) {
        GTEST_SKIP() << "the sanitizer's shadow memory does not fit under a limit on the address space";
    }
    constexpr std::int32_t kCount = 200000000;
    QTemporaryDir dir;
    const std::string path = dir.path().toStdString() + "/alternating.lm";
    ASSERT_TRUE(WriteAlternatingDocument(path, kCount));
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("VISTREL_LARGE_FILE", QString::fromStdString(path));
    env.insert("VISTREL_TEST_SCALE_FACTOR", "2");
    child.setProcessEnvironment(env);
    child.start("prlimit", {"--as=3000000000", QCoreApplication::applicationFilePath(), "--gtest_also_run_disabled_tests",
                            "--gtest_filter=MemoryLimitInstance.DISABLED_PaintsADashedLineOfEveryValue"});
    ASSERT_TRUE(child.waitForFinished(120000));
    const std::string output = child.readAllStandardOutput().toStdString();
    EXPECT_EQ(child.exitCode(), 0) << output << child.readAllStandardError().toStdString();
    EXPECT_NE(output.find("scale: 2\nmessage shown: 1\ncount: " + std::to_string(kCount) + "\nmodified: 0\n"),
              std::string::npos)
        << output;
}

} // namespace
