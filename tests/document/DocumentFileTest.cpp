// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/VistrelDoc.h"
#include "tests/support/AppFixture.h"
#include "tests/support/ModalAnswerer.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

// Little-endian 32-bit integers, then any extra raw bytes.
Bytes le(std::initializer_list<std::int64_t> ints, Bytes extra = {})
{
    // Each value is cast to 32 unsigned bits, which wraps negatives to two's complement, and is
    // emitted lowest byte first whatever the host's byte order: -5 becomes FB FF FF FF.
    Bytes out;
    for (std::int64_t v : ints)
        for (int b = 0; b < 4; ++b)
            out.push_back((unsigned char)((std::uint32_t(v) >> (8 * b)) & 0xFF));
    out.insert(out.end(), extra.begin(), extra.end());
    return out;
}

// ASSERT_TRUE needs a void function and leaves only this helper, so the caller runs on after a
// failed open. The file is flushed and closed when f goes out of scope, before the caller opens
// the path.
void writeFile(const std::string& path, const Bytes& bytes)
{
    QFile f(QString::fromStdString(path));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size()));
}

// A file that cannot be opened gives the same empty result as an empty file.
Bytes readFile(const std::string& path)
{
    QFile f(QString::fromStdString(path));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray data = f.readAll();
    return Bytes(data.begin(), data.end());
}

std::vector<std::int32_t> seriesOf(const CVistrelDoc* doc)
{
    return {doc->Series().begin(), doc->Series().end()};
}

// Sums the open documents over all templates. Callers compare the sums taken before and after an
// open, so documents already there don't matter.
std::size_t documentCount(AppFixture& app)
{
    std::size_t n = 0;
    for (const auto& t : app.App().GetDocTemplates())
        n += t->GetDocuments().size();
    return n;
}

struct FormatCase {
    const char* name;
    Bytes bytes;
    bool opens;
    std::vector<std::int32_t> series;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.name; }

class FileFormat : public ::testing::TestWithParam<FormatCase> {};

// A file is the count and that many values; a file that ends too soon is refused with
// the format message naming it, and no window opens.
TEST_P(FileFormat, OpensWithTheCountedValuesOrIsRefused)
{
    const FormatCase c = GetParam();
    AppFixture app;
    ASSERT_TRUE(app.started);
    const std::string path = app.Path("values.dv");
    writeFile(path, c.bytes);
    const std::size_t before = documentCount(app);

    // Must exist before the open, so that a message raised by it is recorded.
    const MessageBoxRecorder messages;
    CDocument* opened = app.App().OpenDocumentFile(path);
    if (c.opens) {
        // Fatal, because the checks below dereference the pointer.
        ASSERT_NE(opened, nullptr);
        EXPECT_TRUE(messages.Texts().empty());
        EXPECT_EQ(app.ActiveDocument(), opened);
        EXPECT_EQ(seriesOf(app.ActiveDocument()), c.series);
        EXPECT_FALSE(opened->IsModified());
        EXPECT_EQ(opened->GetTitle(), "values.dv");
        EXPECT_EQ(documentCount(app), before + 1);
    } else {
        EXPECT_EQ(opened, nullptr);
        // Fatal as well: the next lines index the first text.
        ASSERT_EQ(messages.Texts().size(), 1u);
        EXPECT_TRUE(messages.Texts()[0].contains("values.dv")) << messages.Texts()[0].toStdString();
        EXPECT_TRUE(messages.Texts()[0].contains("format")) << messages.Texts()[0].toStdString();
        EXPECT_EQ(documentCount(app), before);
    }
}

// The count decides how many bytes are needed: 4 for itself and 4 for each value. LastValueCut has
// 4 + 4 + 2 = 10 bytes where a count of 2 needs 12, so it is refused, while TrailingBytesIgnored
// has more than its 12 and opens. A negative count opens as an empty series, even with values
// after it. HugeCountOnAShortFile would need 8589934592 bytes, a size that does not fit in 32
// bits.
INSTANTIATE_TEST_SUITE_P(
    Files, FileFormat,
    ::testing::Values(FormatCase{"ThreeValues", le({3, 3, 0, 7}), true, {3, 0, 7}},
                      FormatCase{"CountZero", le({0}), true, {}},
                      FormatCase{"NegativeCount", le({-5, 1, 2}), true, {}},
                      FormatCase{"TrailingBytesIgnored", le({2, 8, 9, 10}, {0xAA, 0xBB}), true, {8, 9}},
                      FormatCase{"ValuesOutsideTheEditRange", le({2, 150, -5}), true, {150, -5}},
                      FormatCase{"ExtremeValues", le({2, -2147483648LL, 2147483647}), true, {-2147483647 - 1, 2147483647}},
                      FormatCase{"EmptyFile", {}, false, {}},
                      FormatCase{"OneByte", {3}, false, {}},
                      FormatCase{"TwoBytes", {3, 0}, false, {}},
                      FormatCase{"ThreeBytes", {3, 0, 0}, false, {}},
                      FormatCase{"FewerValuesThanTheCount", le({3, 1, 2}), false, {}},
                      FormatCase{"LastValueCut", le({2, 1}, {5, 0}), false, {}},
                      FormatCase{"HugeCountOnAShortFile", le({2147483647, 1}), false, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The parameter is the extension with its leading dot.
class SaveUnderExtension : public ::testing::TestWithParam<const char*> {};

TEST_P(SaveUnderExtension, NewDocumentSavesEightyFourBytesAndReadsBackEqual)
{
    AppFixture app;
    ASSERT_TRUE(app.started);
    CVistrelDoc* doc = app.ActiveDocument();
    ASSERT_NE(doc, nullptr);
    // Set by hand so that the later check shows the save clearing the flag.
    doc->SetModifiedFlag(TRUE);
    const std::string name = std::string("saved") + GetParam();
    const std::string path = app.Path(name);
    ASSERT_TRUE(doc->DoSave(path));

    // The count comes first, then the 20 values of a new document: 21 integers of 4 bytes, the 84
    // bytes expected below.
    std::vector<std::int64_t> expected{20};
    for (std::int32_t v : doc->Series())
        expected.push_back(v);
    // An initializer list cannot be built from a vector at run time, so the values are encoded one
    // by one and joined.
    Bytes bytes = le({});
    for (std::int64_t v : expected) {
        const Bytes one = le({v});
        bytes.insert(bytes.end(), one.begin(), one.end());
    }
    EXPECT_EQ(readFile(path).size(), 84u);
    EXPECT_EQ(readFile(path), bytes);
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(doc->GetTitle(), name);
    EXPECT_EQ(doc->GetPathName(), QFileInfo(QString::fromStdString(path)).absoluteFilePath().toStdString());

    // A copy opens in a new document with the same values.
    const std::string copy = app.Path(std::string("copy") + GetParam());
    // QFile::copy does not overwrite, so the target name must be unused. The first document still
    // has the saved path open, hence the second name.
    ASSERT_TRUE(QFile::copy(QString::fromStdString(path), QString::fromStdString(copy)));
    auto* reread = dynamic_cast<CVistrelDoc*>(app.App().OpenDocumentFile(copy));
    ASSERT_NE(reread, nullptr);
    ASSERT_NE(reread, doc);
    EXPECT_EQ(seriesOf(reread), seriesOf(doc));
}

// Skips the dot, since test names may hold only letters, digits and underscores: ".dv" gives "dv".
INSTANTIATE_TEST_SUITE_P(Extensions, SaveUnderExtension, ::testing::Values(".dv", ".lm", ".cc", ".bc"),
                         [](const auto& info) { return std::string(info.param + 1); });

} // namespace
