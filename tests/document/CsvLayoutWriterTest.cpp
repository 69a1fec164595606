// SPDX-License-Identifier: GPL-3.0-or-later
// A series read from a text file, edited (one value changed, one added at the end) and
// written back in the layout it was read in: each file as a common tool writes it, and
// the bytes expected back. Layouts with cells the series does not keep are not written.
#include "document/CsvFile.h"
#include "document/CsvLayoutWriter.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QTemporaryDir>

#include <string>

namespace {

struct WriteBackCase {
    const char* name;
    std::string file;
    std::string written;  // after values[1] = 9 and a 2 added
};

class CsvWriteBack : public ::testing::TestWithParam<WriteBackCase> {};

TEST_P(CsvWriteBack, KeepsTheLayoutItWasReadIn)
{
    QTemporaryDir folder;
    const std::string path = (folder.path() + "/values.csv").toStdString();
    WriteBytes(path, GetParam().file);
    CArray<std::int32_t> values;
    std::string error;
    CCsvLayout layout;
    ASSERT_TRUE(CCsvFile::Read(path, values, error, std::string(), &layout)) << error;
    ASSERT_GE(values.GetSize(), 2);
    std::string why;
    ASSERT_TRUE(CCsvLayoutWriter::CanWriteBack(layout, why)) << why;
    // Unchanged, the file comes back byte for byte.
    QBuffer same;
    same.open(QIODevice::WriteOnly);
    ASSERT_TRUE(CCsvLayoutWriter::Write(same, values, layout));
    EXPECT_EQ(same.data().toStdString(), GetParam().file);

    values.SetAt(1, 9);
    values.Add(2);
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    ASSERT_TRUE(CCsvLayoutWriter::Write(out, values, layout));
    EXPECT_EQ(out.data().toStdString(), GetParam().written);
    // And it reads back as the edited series.
    WriteBytes(path, out.data().toStdString());
    CArray<std::int32_t> again;
    ASSERT_TRUE(CCsvFile::Read(path, again, error)) << error;
    EXPECT_TRUE(again == values);
}

INSTANTIATE_TEST_SUITE_P(
    Exports, CsvWriteBack,
    ::testing::Values(
        WriteBackCase{"OneValueALine", "3\n1\n4\n", "3\n9\n4\n2\n"},
        WriteBackCase{"NoFinalLineEnd", "3\n1\n4", "3\n9\n4\n2"},
        WriteBackCase{"HeaderAndWindowsLineEnds", "Value\r\n3\r\n1\r\n", "Value\r\n3\r\n9\r\n2\r\n"},
        WriteBackCase{"XYTableWithSemicolons", "X;Y\n1;3\n2;1\n", "X;Y\n1;3\n2;9\n3;2\n"},
        WriteBackCase{"TabSeparated", "X\tY\n1\t3\n2\t1\n", "X\tY\n1\t3\n2\t9\n3\t2\n"},
        WriteBackCase{"PandasIndexFromZero", ",value\n0,3\n1,1\n", ",value\n0,3\n1,9\n2,2\n"},
        WriteBackCase{"RQuotedRowNames", "\"\",\"x\"\n\"1\",3\n\"2\",1\n", "\"\",\"x\"\n\"1\",3\n\"2\",9\n\"3\",2\n"},
        WriteBackCase{"ByteOrderMarkAndSepLine", "\xEF\xBB\xBFsep=;\nX;Y\n1;3\n2;1\n",
                      "\xEF\xBB\xBFsep=;\nX;Y\n1;3\n2;9\n3;2\n"},
        WriteBackCase{"NumpyScientific", "3.000000000000000000e+00\n1.000000000000000000e+00\n",
                      "3.000000000000000000e+00\n9.000000000000000000e+00\n2.000000000000000000e+00\n"},
        WriteBackCase{"OneLineOfValues", "3,1,4\n", "3,9,4,2\n"},
        WriteBackCase{"LeadingComment", "# from the logger\n3\n1\n", "# from the logger\n3\n9\n2\n"},
        WriteBackCase{"LoggerTitleAboveTheHeader", "\"Logger 1\"\nt,v\n1,3\n2,1\n", "\"Logger 1\"\nt,v\n1,3\n2,9\n3,2\n"}),
    [](const auto& info) { return std::string(info.param.name); });

struct LossCase {
    const char* name;
    std::string file;
    std::string column;
    const char* why;
};

class CsvNoWriteBack : public ::testing::TestWithParam<LossCase> {};

TEST_P(CsvNoWriteBack, NamesWhatWouldBeLost)
{
    QTemporaryDir folder;
    const std::string path = (folder.path() + "/values.csv").toStdString();
    WriteBytes(path, GetParam().file);
    CArray<std::int32_t> values;
    std::string error;
    CCsvLayout layout;
    ASSERT_TRUE(CCsvFile::Read(path, values, error, GetParam().column, &layout)) << error;
    std::string why;
    EXPECT_FALSE(CCsvLayoutWriter::CanWriteBack(layout, why));
    EXPECT_EQ(why, GetParam().why);
}

INSTANTIATE_TEST_SUITE_P(
    Tables, CsvNoWriteBack,
    ::testing::Values(LossCase{"SensorLogColumnChosen", "time,temp,humidity\n1,20,55\n2,21,54\n", "temp",
                               "the columns time, humidity"},
                      LossCase{"DateLabels", "Date,Value\n2024-01-01,3\n2024-01-02,4\n", "", "the column Date"},
                      // Without the empty line before it, the header would be read as
                      // Excel's sep= line.
                      LossCase{"HeaderLikeASepLine", "\nsep=7\n9\n", "", "lines around its values"},
                      LossCase{"DigitAsTheSeparator", "sep=7\n9\n", "", "values that hold its separator \"7\""}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
