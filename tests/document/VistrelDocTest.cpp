// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/VistrelDoc.h"
#include "framework/files/Archive.h"
#include "framework/files/ArchiveException.h"
#include "views/SeriesView.h"
#include "views/data/DataListEntries.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <iterator>
#include <memory>

namespace {

// A view that counts its updates and can write its copy back, like an editing view.
class CountingView : public CSeriesView {
public:
    CountingView() : CSeriesView(m_entries), m_entries(Values()) {}
    void OnDraw(CDC*) override {}
    void OnUpdate(CView*, std::intptr_t, CObject*) override
    {
        ++updates;
        CopySeries();
    }
    void Edit() { WriteBack(); }
    int updates = 0;
    CDataListEntries m_entries;
};

std::vector<std::int32_t> valuesOf(const CArray<std::int32_t>& a) { return {a.begin(), a.end()}; }

// A stream that hands out five bytes per read and cannot tell how much is still to come.
class StreamDevice : public QIODevice {
public:
    explicit StreamDevice(QByteArray data) : m_data(std::move(data)) { open(QIODevice::ReadOnly | QIODevice::Unbuffered); }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* out, qint64 max) override
    {
        const qint64 n = std::min<qint64>({max, 5, m_data.size() - m_pos});
        std::memcpy(out, m_data.constData() + m_pos, std::size_t(n));
        m_pos += n;
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_data;
    qint64 m_pos = 0;
};

} // namespace

// From a stream, the values are read as they arrive: all of a sound file, and of a
// damaged count no more than the values that came.
TEST(VistrelDocTest, LoadsFromAStreamAndADamagedCountKeepsOnlyTheValuesRead)
{
    const std::int32_t sound[] = {4, 7, -1, 100, 2147483647};
    const std::int32_t damaged[] = {1000000000, 7, -1, 100};
    for (const auto& [bytes, count] : {std::pair{sound, std::size(sound)}, std::pair{damaged, std::size(damaged)}}) {
        StreamDevice device(QByteArray(reinterpret_cast<const char*>(bytes), qsizetype(4 * count)));
        CArchive ar(&device, CArchive::load);
        CVistrelDoc doc;
        const std::vector<std::int32_t> expected(bytes + 1, bytes + count);
        if (bytes == sound) {
            doc.Serialize(ar);
            EXPECT_EQ(valuesOf(doc.Series()), expected);
        } else {
            EXPECT_THROW(doc.Serialize(ar), CArchiveException);
            EXPECT_EQ(valuesOf(doc.Series()), expected);
        }
    }
}

TEST(VistrelDocTest, NewDocumentHoldsTwentyValuesFromZeroToNine)
{
    CVistrelDoc doc;
    ASSERT_EQ(doc.Series().GetSize(), 20);
    for (std::int32_t v : doc.Series()) {
        EXPECT_GE(v, 0);
        EXPECT_LE(v, 9);
    }
    const auto before = valuesOf(doc.Series());
    EXPECT_TRUE(doc.OnNewDocument());
    EXPECT_EQ(valuesOf(doc.Series()), before);
    EXPECT_FALSE(doc.IsModified());
}

TEST(VistrelDocTest, DocumentsMadeInTheSameSecondHoldTheSameValues)
{
    // Retry across a change of second, which can fall between the two constructions.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const std::time_t start = std::time(nullptr);
        CVistrelDoc first;
        CVistrelDoc second;
        if (std::time(nullptr) != start)
            continue;
        EXPECT_EQ(valuesOf(first.Series()), valuesOf(second.Series()));
        return;
    }
    FAIL() << "the clock kept changing second";
}

TEST(VistrelDocTest, WriteBackMarksModifiedAndUpdatesEveryOtherViewOfThatDocumentOnly)
{
    // Each document goes with its last view.
    auto* doc = new CVistrelDoc;
    auto* otherDoc = new CVistrelDoc;
    auto sender = std::make_unique<CountingView>();
    auto sibling = std::make_unique<CountingView>();
    auto stranger = std::make_unique<CountingView>();
    doc->AddView(sender.get());
    doc->AddView(sibling.get());
    otherDoc->AddView(stranger.get());
    sender->OnInitialUpdate();
    sibling->OnInitialUpdate();
    sender->updates = sibling->updates = stranger->updates = 0;

    // An unchanged copy still marks the document modified.
    sender->Edit();
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(sender->updates, 0);
    EXPECT_EQ(sibling->updates, 1);
    EXPECT_EQ(stranger->updates, 0);
    EXPECT_FALSE(otherDoc->IsModified());

    sender->SetValueAt(0, 77);
    sender->Edit();
    EXPECT_EQ(doc->Series()[0], 77);
    EXPECT_EQ(sibling->Values()[0], 77);
    EXPECT_EQ(sibling->GetEntries()->Count(), 20);
}

TEST(VistrelDocTest, ManyValuesSurviveSaveAndOpenAndADamagedCountIsRefused)
{
    QTemporaryDir dir;
    const std::string path = dir.filePath("many.dv").toStdString();
    CVistrelDoc saved;
    CArray<std::int32_t> series;
    for (std::int32_t i = 0; i < 100000; ++i)
        series.Add(i % 7 == 0 ? -i : i);
    saved.SetSeries(std::move(series));
    ASSERT_TRUE(saved.OnSaveDocument(path));
    EXPECT_EQ(QFileInfo(QString::fromStdString(path)).size(), 4 + 4 * 100000);

    CVistrelDoc opened;
    std::string error;
    ASSERT_TRUE(opened.ReadFromFile(path, error)) << error;
    EXPECT_EQ(valuesOf(opened.Series()), valuesOf(saved.Series()));

    // A count one larger than the values that follow.
    {
        QFile file(QString::fromStdString(path));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_EQ(file.write(QByteArray("\xA1\x86\x01\x00", 4)), 4);  // 100001
    }
    CVistrelDoc damaged;
    EXPECT_FALSE(damaged.ReadFromFile(path, error));
    EXPECT_EQ(error, "The file many.dv is not in the expected format: it ends too soon.");
}
