// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/files/Archive.h"
#include "framework/files/ArchiveException.h"

#include <gtest/gtest.h>

#include <QBuffer>

#include <cstdint>
#include <cstring>
#include <iterator>
#include <limits>
#include <vector>

namespace {

// A device that hands out at most a few bytes per read, as a pipe or a slow disk may.
class TrickleDevice : public QIODevice {
public:
    explicit TrickleDevice(QByteArray data) : m_data(std::move(data)) { open(QIODevice::ReadOnly); }

protected:
    qint64 readData(char* out, qint64 max) override
    {
        const qint64 n = std::min<qint64>({max, 3, m_data.size() - m_pos});
        std::memcpy(out, m_data.constData() + m_pos, std::size_t(n));
        m_pos += n;
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }
    bool isSequential() const override { return true; }

private:
    QByteArray m_data;
    qint64 m_pos = 0;
};

std::vector<std::int32_t> readAll(QIODevice& device, std::size_t count)
{
    CArchive ar(&device, CArchive::load);
    std::vector<std::int32_t> values(count);
    for (std::int32_t& v : values)
        ar >> v;
    return values;
}

} // namespace

TEST(ArchiveTest, WritesLittleEndianAndReadsBackAcrossManyBuffers)
{
    // More values than one buffer holds, with the extremes of the range.
    std::vector<std::int32_t> values;
    for (std::int32_t i = 0; i < 40000; ++i)
        values.push_back(i % 3 == 0 ? -i : std::int32_t(std::uint32_t(i) * 53711u));
    values.push_back(std::numeric_limits<std::int32_t>::min());
    values.push_back(std::numeric_limits<std::int32_t>::max());
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // One by one, then the rest at once, ending partway into a buffer.
        CArchive ar(&buffer, CArchive::store);
        for (std::size_t i = 0; i < 20001; ++i)
            ar << values[i];
        ar.Write(values.data() + 20001, values.size() - 20001);
        ar.Close();
    }
    const QByteArray bytes = buffer.data();
    ASSERT_EQ(bytes.size(), qsizetype(4 * values.size()));
    EXPECT_EQ(bytes.mid(4 * 3, 4), QByteArray("\xFD\xFF\xFF\xFF", 4));   // -3
    EXPECT_EQ(bytes.mid(4 * 1, 4), QByteArray("\xCF\xD1\x00\x00", 4));   // 53711
    buffer.close();
    buffer.open(QIODevice::ReadOnly);
    EXPECT_EQ(readAll(buffer, values.size()), values);

    // In pieces of odd sizes: each piece is what the buffer holds, never past the end.
    buffer.seek(0);
    CArchive ar(&buffer, CArchive::load);
    std::vector<std::int32_t> read;
    std::int32_t piece[7001];
    while (read.size() < values.size()) {
        const std::size_t n = ar.Read(piece, std::min<std::size_t>(std::size(piece), values.size() - read.size()));
        ASSERT_GT(n, 0u);
        read.insert(read.end(), piece, piece + n);
    }
    EXPECT_EQ(read, values);
    EXPECT_THROW(ar.Read(piece, 1), CArchiveException);
}

TEST(ArchiveTest, ValuesSplitAcrossShortReadsAreJoined)
{
    TrickleDevice device(QByteArray("\x03\x00\x00\x00\x96\x00\x00\x00\xFB\xFF\xFF\xFF\x07\x00\x00\x00", 16));
    EXPECT_EQ(readAll(device, 4), (std::vector<std::int32_t>{3, 150, -5, 7}));
}

TEST(ArchiveTest, ReadingPastTheEndThrowsEndOfFileAtTheIncompleteValue)
{
    for (qsizetype length : {0, 1, 3, 4 * 20000 + 2}) {
        QByteArray data(length, '\x01');
        QBuffer buffer(&data);
        buffer.open(QIODevice::ReadOnly);
        CArchive ar(&buffer, CArchive::load);
        std::int32_t v = 0;
        qsizetype complete = 0;
        try {
            for (;; ++complete)
                ar >> v;
        } catch (const CArchiveException& e) {
            EXPECT_EQ(e.m_cause, CArchiveException::endOfFile);
        }
        EXPECT_EQ(complete, length / 4) << "length " << length;
    }
}

// ReadExactly joins what is buffered with runs read straight from the device, whether
// the device hands out everything at once or a few bytes at a time, and a run that the
// data cannot fill ends in endOfFile.
TEST(ArchiveTest, ReadExactlyGivesTheValuesInAnyPiecesOrEndsAtTheEnd)
{
    std::vector<std::int32_t> values(50000);
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = std::int32_t(std::uint32_t(i) * 2654435761u);
    const QByteArray bytes(reinterpret_cast<const char*>(values.data()), qsizetype(4 * values.size()));
    // One value, then runs smaller than the buffer, larger than it, and the rest.
    const std::size_t pieces[] = {1, 3, 40000, 5, 9991};
    for (bool trickle : {false, true}) {
        SCOPED_TRACE(trickle ? "a few bytes per read" : "all at once");
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        TrickleDevice slow(bytes);
        QIODevice& device = trickle ? static_cast<QIODevice&>(slow) : buffer;
        CArchive ar(&device, CArchive::load);
        std::vector<std::int32_t> read(values.size());
        std::size_t at = 0;
        for (std::size_t n : pieces) {
            ar.ReadExactly(read.data() + at, n);
            at += n;
        }
        ASSERT_EQ(at, values.size());
        EXPECT_EQ(read, values);
        std::int32_t more[2];
        EXPECT_THROW(ar.ReadExactly(more, 1), CArchiveException);
    }
    for (qsizetype length : {qsizetype(6), qsizetype(4 * 20000 + 3)}) {
        QBuffer buffer;
        buffer.setData(bytes.left(length));
        buffer.open(QIODevice::ReadOnly);
        CArchive ar(&buffer, CArchive::load);
        std::vector<std::int32_t> read(std::size_t(length / 4 + 1));
        try {
            ar.ReadExactly(read.data(), read.size());
            ADD_FAILURE() << "no end of file at length " << length;
        } catch (const CArchiveException& e) {
            EXPECT_EQ(e.m_cause, CArchiveException::endOfFile);
        }
    }
}
