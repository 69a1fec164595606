// SPDX-License-Identifier: GPL-3.0-or-later
// A save that finds its file locked by another program waits for it without freezing:
// past half a second a box says so with Cancel, the windows keep repainting, the save
// goes ahead as soon as the lock is free, and Cancel changes nothing.

#include "document/VistrelDoc.h"
#include "framework/windows/View.h"
#include "tests/support/AppFixture.h"
#include "tests/support/ModalAnswerer.h"
#include "tests/support/ValuesOf.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QTimer>
#include <QWidget>

#include <vector>

namespace {

QByteArray bytesOf(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Counts the paints of a widget.
struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

struct LockWait : ::testing::Test {
    AppFixture app;
    CVistrelDoc* doc = nullptr;
    std::string path;
    QByteArray saved;
    // Another program, holding the file's lock until it is told to let go (a line on
    // its input).
    QProcess holder;

    void SetUp() override
    {
        ASSERT_TRUE(app.started);
        doc = app.ActiveDocument();
        path = app.Path("locked.dv");
        doc->SetSeries(SeriesOf({1, 2, 3}));
        ASSERT_TRUE(doc->DoSave(path));
        saved = bytesOf(path);
        doc->EditSeries(SeriesOf({4, 5}));
        holder.start("flock", {"-x", "-o", QString::fromStdString(path), "-c", "echo locked; read line"});
        ASSERT_TRUE(holder.waitForStarted());
        ASSERT_TRUE(holder.waitForReadyRead(5000));
        ASSERT_EQ(holder.readLine().trimmed(), "locked");
    }
    void TearDown() override
    {
        ModalAnswerer::CancelPending();
        holder.write("go\n");
        holder.waitForFinished();
    }
    static QAbstractButton* cancelOf(QWidget* box)
    {
        for (QAbstractButton* button : box->findChildren<QAbstractButton*>())
            if (button->text().remove('&') == "Cancel")
                return button;
        return nullptr;
    }
};

} // namespace

TEST_F(LockWait, CancelInTheBoxChangesNothingAndTheWindowsRepaintMeanwhile)
{
    // The view paints on its scroll area's viewport.
    QWidget* surface = qobject_cast<QAbstractScrollArea*>(app.ActiveView()->GetWidget())->viewport();
    PaintCounter counter;
    surface->installEventFilter(&counter);
    QString shown;
    bool cancelShown = false;
    int paintsBefore = -1;
    ModalAnswerer::AnswerNext([&](QWidget* box) {
        shown = box->findChild<QLabel*>()->text();
        QAbstractButton* cancel = cancelOf(box);
        cancelShown = cancel != nullptr && cancel->isVisible();
        paintsBefore = counter.paints;
        surface->update();
        // Cancel once the window had the time to repaint.
        QTimer::singleShot(200, box, [box] { ModalAnswerer::PressButton(box, "Cancel"); });
    });
    MessageBoxRecorder messages;
    EXPECT_FALSE(doc->DoFileSave());
    EXPECT_EQ(shown.toStdString(), "Waiting for another program to finish saving locked.dv\u2026");
    EXPECT_TRUE(cancelShown);
    EXPECT_GT(counter.paints, paintsBefore);
    EXPECT_TRUE(messages.Texts().empty());
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(ValuesOf(doc->Series()), (std::vector<int>{4, 5}));
    EXPECT_EQ(bytesOf(path), saved);
    surface->removeEventFilter(&counter);
}

TEST_F(LockWait, TheSaveGoesAheadAsSoonAsTheLockIsFree)
{
    QString shown;
    ModalAnswerer::AnswerNext([&](QWidget* box) {
        shown = box->findChild<QLabel*>()->text();
        holder.write("go\n");
    });
    MessageBoxRecorder messages;
    EXPECT_TRUE(doc->DoFileSave());
    EXPECT_EQ(shown.toStdString(), "Waiting for another program to finish saving locked.dv\u2026");
    EXPECT_TRUE(messages.Texts().empty());
    EXPECT_FALSE(doc->IsModified());
    QByteArray expected;
    for (int v : {2, 4, 5})
        expected.append(char(v)).append(3, '\0');
    EXPECT_EQ(bytesOf(path), expected);
}
