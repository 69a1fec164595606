// SPDX-License-Identifier: GPL-3.0-or-later
// Opening and reloading a large file show the busy cursor while the windows keep turning
// the event loop, and put the cursor back after.

#include "document/VistrelDoc.h"
#include "tests/support/AppFixture.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QTimer>

#include <cstdint>
#include <fstream>
#include <vector>

namespace {

// Notes the override cursor at every turn of the event loop while it lives.
struct CursorWatch {
    QTimer timer;
    int busyTurns = 0;
    CursorWatch()
    {
        timer.setInterval(0);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            const QCursor* cursor = QApplication::overrideCursor();
            busyTurns += cursor != nullptr && cursor->shape() == Qt::BusyCursor;
        });
        timer.start();
    }
};

void writeDocument(const std::string& path, std::int32_t n)
{
    std::vector<std::int32_t> values(std::size_t(n) + 1, 3);
    values[0] = n;
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(values.data()),
                                                std::streamsize(values.size() * 4));
}

} // namespace

TEST(BusyCursor, OpeningAndReloadingALargeFileShowIt)
{
    AppFixture app;
    ASSERT_TRUE(app.started);
    // About 160 MB: long enough a read for the loop to turn during it.
    const std::string path = app.Path("large.dv");
    writeDocument(path, 40000000);
    int opening = 0;
    {
        CursorWatch watch;
        CDocument* doc = app.App().OpenDocumentFile(path);
        ASSERT_NE(doc, nullptr);
        opening = watch.busyTurns;
    }
    EXPECT_GT(opening, 0);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    auto* doc = app.ActiveDocument();
    ASSERT_EQ(doc->Series().GetSize(), 40000000);
    writeDocument(path, 40000001);
    int reloading = 0;
    {
        CursorWatch watch;
        std::string error;
        ASSERT_TRUE(doc->ReloadFromFile(error)) << error;
        reloading = watch.busyTurns;
    }
    EXPECT_GT(reloading, 0);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(doc->Series().GetSize(), 40000001);
}
