// SPDX-License-Identifier: GPL-3.0-or-later
// A series read from a text file, edited, and written back over the text with only the
// lines of the values that changed rewritten: each case the file, the edit and the bytes
// expected back; and the edits that would lose cells, refused naming them.
#include "document/CsvFile.h"
#include "document/CsvPatchWriter.h"
#include "document/Utf16Decoder.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <functional>
#include <string>

namespace {

using Edit = std::function<void(CArray<std::int32_t>&)>;

// One case is a file, one edit of the series read from it, and the outcome. When refused is set,
// written holds the exact reason Patch must give instead of file bytes, so the test compares it
// with a different string. The last two members have defaults, so a case that succeeds and names
// no column can stop after written.
struct PatchCase {
    const char* name;
    std::string file;
    Edit edit;
    std::string written;  // or, when refused, why
    bool refused = false;
    std::string column = std::string();
};

// GoogleTest finds this overload through the type's namespace and uses it to print the parameter.
// Without it, a case would be shown as a dump of its raw bytes.
void PrintTo(const PatchCase& c, std::ostream* os) { *os << c.name; }

// The parameterized cases run under the suite name Edits/CsvPatch, while the plain TESTs below use
// CsvPatch and do not get this fixture.
class CsvPatch : public ::testing::TestWithParam<PatchCase> {};

Edit set(std::int64_t at, std::int32_t v)
{
    // Captured by value, because the returned edit runs long after at and v have gone out of
    // scope.
    return [=](CArray<std::int32_t>& a) { a.SetAt(at, v); };
}
Edit insert(std::int64_t at, std::int32_t v)
{
    // An index equal to the number of values adds at the end, as insert(2, 9) does on the series
    // 5, 7.
    return [=](CArray<std::int32_t>& a) { a.InsertAt(at, v); };
}
Edit removeAt(std::int64_t at)
{
    return [=](CArray<std::int32_t>& a) { a.RemoveAt(at); };
}

} // namespace

TEST_P(CsvPatch, RewritesOnlyTheLinesOfTheValuesThatChanged)
{
    const PatchCase& c = GetParam();
    QTemporaryDir folder;
    const std::string path = (folder.path() + "/values.csv").toStdString();
    WriteBytes(path, c.file);
    CArray<std::int32_t> read;
    std::string error;
    CCsvLayout layout;
    ASSERT_TRUE(CCsvFile::Read(path, read, error, c.column, &layout)) << error;
    std::string out, why;
    // Unchanged, the text comes back byte for byte.
    ASSERT_EQ(CCsvPatchWriter::Patch(c.file, read, read, layout, out, why), CCsvPatchWriter::Result::written) << why;
    EXPECT_EQ(out, c.file);

    // Edited as a copy: Patch needs the series as it was read beside the edited one to tell which
    // values changed.
    CArray<std::int32_t> values = read;
    c.edit(values);
    const CCsvPatchWriter::Result result = CCsvPatchWriter::Patch(c.file, read, values, layout, out, why);
    // A refused case ends here, as there is no text to compare or read back.
    if (c.refused) {
        EXPECT_EQ(result, CCsvPatchWriter::Result::refused);
        EXPECT_EQ(why, c.written);
        return;
    }
    ASSERT_EQ(result, CCsvPatchWriter::Result::written) << why;
    EXPECT_EQ(out, c.written);
    WriteBytes(path, out);
    CArray<std::int32_t> again;
    // The same column has to be chosen again, or another one could be read and compared with the
    // edited series.
    ASSERT_TRUE(CCsvFile::Read(path, again, error, c.column)) << error;
    EXPECT_TRUE(again == values);
}

INSTANTIATE_TEST_SUITE_P(
    Edits, CsvPatch,
    ::testing::Values(
        PatchCase{"GnuplotBlocksKeepTheirCommentAndBreak", "# x y\n1 5\n2 7\n\n\n# second\n3 9\n4 11\n", set(2, 8),
                  "# x y\n1 5\n2 7\n\n\n# second\n3 8\n4 11\n", false, "2"},
        PatchCase{"FinalEmptyLineKept", "v\n5\n7\n\n", set(1, 8), "v\n5\n8\n\n"},
        PatchCase{"PlusSignKept", "+12\n+3\n", set(0, 13), "+13\n+3\n"},
        PatchCase{"LeadingZerosKept", "007\n010\n", set(0, 8), "008\n010\n"},
        PatchCase{"ExponentKept", "1e2\n5\n", set(0, 13), "1.3e1\n5\n"},
        PatchCase{"EachValueItsOwnNotation", "5\n7.0\n", set(1, 8), "5\n8.0\n"},
        PatchCase{"BlanksAndQuotesAroundKept", "a,b\nx,\" 5 \"\ny, 7 \n", set(1, 70), "a,b\nx,\" 5 \"\ny, 70 \n", false, "b"},
        PatchCase{"OtherColumnsKeptInPlace", "time,temp,humidity\r\n1,20,55\r\n2,21,54\r\n", set(1, 25),
                  "time,temp,humidity\r\n1,20,55\r\n2,25,54\r\n", false, "temp"},
        PatchCase{"DecimalCommaKept", "Datum;Wert\n2024-01-01;5,0\n2024-01-02;7,0\n", set(0, 6),
                  "Datum;Wert\n2024-01-01;6,0\n2024-01-02;7,0\n"},
        PatchCase{"DecimalCommaBetweenTabsKept", "x\tv\r\n1\t5,0\r\n2\t7,0\r\n", set(1, 8),
                  "x\tv\r\n1\t5,0\r\n2\t8,0\r\n"},
        PatchCase{"InsertedLikeItsNeighbour", "5\r\n+7\r\n", insert(1, 6), "5\r\n6\r\n+7\r\n"},
        PatchCase{"InsertedAfterALastLineWithoutEnd", "5\n7", insert(2, 9), "5\n7\n9"},
        PatchCase{"InsertedFirst", "v\n 5\n7\n", insert(0, 4), "v\n 4\n 5\n7\n"},
        PatchCase{"DeletedLastWithoutEnd", "5\n7\n9", removeAt(2), "5\n7"},
        PatchCase{"CountingRowsRenumbered", "X,Y\n1,5\n2,6\n\n3,7\n", removeAt(1), "X,Y\n1,5\n\n2,7\n"},
        PatchCase{"PandasIndexRenumbered", ",0\n0,5.0\n1,7.0\n", insert(1, 6), ",0\n0,5.0\n1,6.0\n2,7.0\n"},
        PatchCase{"RowsOfOtherColumnsCannotGo", "time,temp,humidity\n1,20,55\n2,21,54\n", removeAt(0),
                  "the columns time, humidity beside the values deleted", true, "temp"},
        PatchCase{"RowsOfOtherColumnsCannotCome", "d,v\n2024-01-01,5\n", insert(1, 6),
                  "the column d beside the values added", true}),
    [](const auto& info) { return std::string(info.param.name); });

// A changed value in the notation of the cell it replaces.
TEST(CsvPatch, FormatsAValueLikeTheNumberItReplaces)
{
    struct Case {
        const char* number;
        std::int32_t value;
        const char* written;
    };
    // Leading zeros keep the count of digits, with the sign apart: 007 becomes 008 and -007
    // becomes -008, while 1234 outgrows the three digits and is written whole. A plus sign gives
    // way to a minus for a negative value. An exponent form gains decimals only when the value
    // needs them, so 1e2 turns into 2e2 for 200 but 1.3e1 for 13.
    for (const Case& c : {Case{"+12", 13, "+13"}, Case{"+12", -13, "-13"}, Case{"007", 8, "008"}, Case{"007", 1234, "1234"},
                          Case{"-007", -8, "-008"}, Case{"1e2", 200, "2e2"}, Case{"1e2", 13, "1.3e1"},
                          Case{"5.000000000000000000e+00", 7, "7.000000000000000000e+00"}, Case{"5,00", 6, "6,00"},
                          Case{"5.", 6, "6."}, Case{"0", 9, "9"}})
        EXPECT_EQ(CCsvPatchWriter::FormatLike(c.number, c.value), c.written) << c.number;
}

// A file that no longer holds the series read is not patched: the caller writes it anew.
TEST(CsvPatch, ATextThatNoLongerHoldsTheSeriesReadIsStale)
{
    QTemporaryDir folder;
    const std::string path = (folder.path() + "/values.csv").toStdString();
    WriteBytes(path, "5\n7\n");
    CArray<std::int32_t> read;
    std::string error, out, why;
    CCsvLayout layout;
    ASSERT_TRUE(CCsvFile::Read(path, read, error, std::string(), &layout)) << error;
    // The series is passed unedited both times, so the result comes from the text alone: first a
    // value differs (8 where 7 was read), then the count does (three values against two).
    EXPECT_EQ(CCsvPatchWriter::Patch("5\n8\n", read, read, layout, out, why), CCsvPatchWriter::Result::stale);
    EXPECT_EQ(CCsvPatchWriter::Patch("5\n7\n9\n", read, read, layout, out, why), CCsvPatchWriter::Result::stale);
}

// UTF-16 is patched as its UTF-8 and comes back UTF-16, after the same mark.
TEST(CsvPatch, AUtf16FileStaysUtf16)
{
    QTemporaryDir folder;
    const std::string path = (folder.path() + "/values.txt").toStdString();
    for (const bool big : {false, true}) {
        const std::string mark = big ? "\xFE\xFF" : "\xFF\xFE";
        // The mark is put in front separately, both here and in the expected bytes. Patch is given
        // these raw bytes, mark included, not decoded text.
        const std::string file = mark + CUtf16Decoder::Encode("t\tv\r\n1\t5\r\n2\t7\r\n", big);
        WriteBytes(path, file);
        CArray<std::int32_t> read;
        std::string error, out, why;
        CCsvLayout layout;
        ASSERT_TRUE(CCsvFile::Read(path, read, error, std::string(), &layout)) << error;
        CArray<std::int32_t> values = read;
        values.SetAt(1, 8);
        ASSERT_EQ(CCsvPatchWriter::Patch(file, read, values, layout, out, why), CCsvPatchWriter::Result::written) << why;
        EXPECT_EQ(out, mark + CUtf16Decoder::Encode("t\tv\r\n1\t5\r\n2\t8\r\n", big));
    }
}
