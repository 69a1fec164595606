// SPDX-License-Identifier: GPL-3.0-or-later
// The CSV reader and writer on real files: the layouts it takes, what it refuses and
// how it names the place, and that what it writes reads back as the same series.

#include "document/CsvFile.h"
#include "document/CsvParser.h"
#include "tests/support/ValuesOf.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

using Values = std::vector<std::int32_t>;

struct CsvFixture {
    QTemporaryDir dir;
    std::string Path(const char* name) const { return dir.filePath(name).toStdString(); }
    std::string Write(const char* name, const std::string& text) const
    {
        QFile f(QString::fromStdString(Path(name)));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text.data(), qint64(text.size()));
        return Path(name);
    }
    static std::string Read(const std::string& path)
    {
        QFile f(QString::fromStdString(path));
        if (!f.open(QIODevice::ReadOnly))
            return "(missing)";
        return f.readAll().toStdString();
    }
};

// The same text fed one byte at a time, so that every boundary falls inside a mark,
// a line end or a cell.
bool parseBytewise(const std::string& text, const std::string& column, Values& values, std::string& message)
{
    CArray<std::int32_t> a;
    CCsvParser parser(a, column);
    for (char c : text)
        parser.Feed(&c, 1);
    const bool ok = parser.Finish();
    values = ValuesOf(a);
    message = ok ? std::string() : parser.Message("values.csv");
    return ok;
}

struct GoodCase {
    const char* name;
    std::string text;
    Values values;
    std::string column = std::string();
};

void PrintTo(const GoodCase& c, std::ostream* os) { *os << c.name; }

class CsvGood : public ::testing::TestWithParam<GoodCase> {};

} // namespace

TEST_P(CsvGood, ReadsTheSeries)
{
    const GoodCase& c = GetParam();
    CsvFixture files;
    const std::string path = files.Write("values.csv", c.text);
    CArray<std::int32_t> values;
    values.Add(99);  // replaced, not appended to
    std::string error;
    ASSERT_TRUE(CCsvFile::Read(path, values, error, c.column)) << error;
    EXPECT_EQ(ValuesOf(values), c.values);

    Values bytewise;
    ASSERT_TRUE(parseBytewise(c.text, c.column, bytewise, error)) << error;
    EXPECT_EQ(bytewise, c.values);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, CsvGood,
    ::testing::Values(
        GoodCase{"OnePerLine", "3\n0\n7\n", {3, 0, 7}},
        GoodCase{"NoNewlineAtTheEnd", "3\n0\n7", {3, 0, 7}},
        GoodCase{"CrLf", "3\r\n0\r\n7\r\n", {3, 0, 7}},
        GoodCase{"CrAlone", "3\r0\r7\r", {3, 0, 7}},
        GoodCase{"ByteOrderMark", "\xEF\xBB\xBF" "3\n4\n", {3, 4}},
        GoodCase{"ByteOrderMarkBeforeAHeader", "\xEF\xBB\xBFValue\n5\n", {5}},
        GoodCase{"OneRowOfCommas", "3,0,7,9", {3, 0, 7, 9}},
        GoodCase{"Semicolons", "3;0;7", {3, 0, 7}},
        GoodCase{"Tabs", "3\t0\t7", {3, 0, 7}},
        GoodCase{"Blanks", "3 0  7", {3, 0, 7}},
        GoodCase{"BlanksAroundNumbers", "  3 ,  0 ,7  \n", {3, 0, 7}},
        GoodCase{"BlanksAroundAList", " 3 \n  0\n7  \n", {3, 0, 7}},
        GoodCase{"TrailingSeparators", "3,\n4,,\n5,\n", {3, 4, 5}},
        // Lines of no separator before the one that tells it.
        GoodCase{"SeparatorToldByALaterLine", "5.0\n6.0\n7.0,\n8e0,\n", {5, 6, 7, 8}},
        GoodCase{"EmptyLinesBeforeAndAfter", "\n\n3\n4\n\n \n", {3, 4}},
        GoodCase{"LineOfSeparatorsOnly", "3\n,,\n4\n", {3, 4}},
        GoodCase{"CommentLines", "# made by hand\n5\n  # another\n#\n7\n## end\n", {5, 7}},
        GoodCase{"SignsAndZeros", "-0\n+5\n-12\n007\n", {0, 5, -12, 7}},
        GoodCase{"The32BitLimits", "-2147483648\n2147483647\n", {-2147483647 - 1, 2147483647}},
        GoodCase{"NumbersInAnyNotation", "5\n+5\n5.0\n5.000000000000000000e+00\n5e0\n0.5e1\n5.\n-5E+0\n50e-1\n.5e1\n-0.0\n2.147483647e9\n",
                 {5, 5, 5, 5, 5, 5, 5, -5, 5, 5, 0, 2147483647}},
        GoodCase{"PlainLinesBesideTenDigitsAndSigns", "1\n1234567890\n-5\n22\n+7\n333\n", {1, 1234567890, -5, 22, 7, 333}},
        GoodCase{"TableWithCrAlone", "X,Y\r1,5\r2,6\r3,+7\r4,8", {5, 6, 7, 8}},
        GoodCase{"HeaderOfOneWord", "Y\n3\n4\n", {3, 4}},
        GoodCase{"HeaderOfWords", "Daily value (kg)\n3\n", {3}},
        GoodCase{"HeaderOnly", "X,Y\n", {}},
        GoodCase{"NothingAtAll", "", {}},
        GoodCase{"Table", "1,3\n2,0\n3,7\n", {3, 0, 7}},
        GoodCase{"TableCountingFromZero", "0,5\n1,6\n", {5, 6}},
        GoodCase{"TableWithHeader", "X,Y\r\n1,3\r\n2,0\r\n", {3, 0}},
        GoodCase{"TableOfOneRowUnderItsHeader", "X;Y\n1;42\n", {42}},
        GoodCase{"TableWithBlanksAndTrailingCommas", "X , Y,\n 1 , 3 ,,\n2,4,\n", {3, 4}},
        GoodCase{"TableOfTabs", "X\tY\n1\t-3\n2\t+4\n", {-3, 4}},
        GoodCase{"TableOfBlanks", "1 5\n2  6\n 3\t7\n", {5, 6, 7}},
        GoodCase{"QuotedCells", "\"X\",\"Y\"\n\"1\",\"5\"\n\"2\",\" 7 \"\n", {5, 7}},
        GoodCase{"QuotedSeparatorsLineEndsAndQuotes",
                 "name,value\n\"Smith, J\",5\n\"two\nlines\",7\n\"say \"\"hi\"\"\",9\n\"\"\"\",11\n", {5, 7, 9, 11}},
        GoodCase{"SeparatorLine", "sep=;\nX;Y\n1;5\n2;7\n", {5, 7}},
        GoodCase{"SeparatorLineOfAnyByte", "SEP=|\n5|7|9\n", {5, 7, 9}},
        GoodCase{"SeparatorLineWithEmptyCells", "sep=,,,\n5\n7\n", {5, 7}},
        GoodCase{"DateLabels", "Date,Value\n2024-01-01,5\n2024-01-02,7\n", {5, 7}},
        GoodCase{"DateLabelsWithoutHeader", "2024-01-01;5\n2024-01-02;7\n", {5, 7}},
        GoodCase{"TimeLabelsAnyText", "t\tv\n12:00\t5\n\t6\nnoon\t7\n", {5, 6, 7}},
        GoodCase{"IndexUnderAnEmptyHeaderCell", ",value\n0,5\n1,7\n", {5, 7}},
        GoodCase{"QuotedRowNames", "\"\",\"x\"\n\"1\",5\n\"2\",7\n", {5, 7}},
        GoodCase{"HeaderOneCellShort", "\"x\"\n\"1\" 5\n\"2\" 7\n", {5, 7}},
        GoodCase{"TitleAboveTheHeader", "\"Plot Title: Logger 1\"\n\"#\",\"Temp\"\n1,21\n2,22\n", {21, 22}},
        // Without a header of two columns, one line of two cells is a row of values.
        GoodCase{"OneLineOfTwoValues", "5,7\n", {5, 7}},
        GoodCase{"OneLineOfTwoValuesUnderAWord", "Values\n1,7\n", {1, 7}},
        GoodCase{"ChosenByName", "time,temp,humidity\n1,20,55\n2,21,54\n", {20, 21}, "temp"},
        GoodCase{"ChosenByNumber", "time,temp,humidity\n1,20,55\n2,21,54\n", {55, 54}, "3"},
        GoodCase{"ChosenByNameInAnyCase", "time,temp,humidity\n1,20,55\n2,21,54\n", {20, 21}, " TEMP "},
        GoodCase{"ChosenLabelColumn", "time,temp\n1,20\n2,21\n", {1, 2}, "time"},
        // A comment indented by a blank, between rows of a table read the quick way.
        GoodCase{"IndentedCommentInATable", "a;b\nx;5\n\t# x;9\ny;6\n", {5, 6}, "2"},
        GoodCase{"ChosenColumnOfAList", "5\n7\n", {5, 7}, "1"},
        GoodCase{"ChosenOfOneLine", "5,7,9\n", {7}, "2"},
        GoodCase{"ChosenIgnoresTheOtherCells", "a,b\nx,5\n,7\n\"q,\"\"\",9\n1.5,11,\n", {5, 7, 9, 11}, "b"},
        // Headers told from the rows under them, though their cells are numbers.
        GoodCase{"PandasSeriesWithItsIndex", ",0\n0,5\n1,7\n", {5, 7}},
        GoodCase{"PandasFrameWithItsIndexChosenByName", ",0,1\n0,5,6\n1,7,8\n", {6, 8}, "1"},
        GoodCase{"PandasFrameWithoutIndex", "0,1\n5,6\n7,8\n", {6, 8}, "2"},
        GoodCase{"CountingRowThatLooksLikePandasNames", "0,1\n1,5\n2,7\n", {1, 5, 7}},
        GoodCase{"YearsAsNamesOverTextLabels", "site,1990,2000\nA,5,7\nB,6,8\n", {5, 6}, "1990"},
        GoodCase{"YearsAsNamesByNumber", "site,1990,2000\nA,5,7\nB,6,8\n", {7, 8}, "3"},
        GoodCase{"RQuotedNumbersAsNames", "\"1990\",\"2000\"\n5,7\n6,8\n", {5, 6}, "1990"},
        GoodCase{"NameOverANumber", "x,3\n1,5\n2,7\n", {5, 7}},
        GoodCase{"TextLabelsWithoutHeader", "Jan 5\nFeb 7\nMar 9\n", {5, 7, 9}},
        GoodCase{"GnuplotTypeColumn", " 1 5 i\n 2 7 i\n", {5, 7}, "2"},
        // Titles are one cell, blanks and digits and all.
        GoodCase{"TitleWithADigit", "Run 7 of the oven\ntime,temp\n1,20\n2,21\n", {20, 21}},
        GoodCase{"TitleWithDigitsOverOneColumn", "Counts 2024\n5\n7\n", {5, 7}},
        // Decimal commas.
        GoodCase{"RDecimalCommaOfWholeNumbers", "\"v\"\n5,0\n7,0\n", {5, 7}},
        GoodCase{"DecimalCommaInSemicolons", "Datum;Wert\n2024-01-01;5,0\n2024-01-02;-7,00\n", {5, -7}},
        GoodCase{"RDecimalCommaBesideWholeNumbers", "\"v\"\n5,0\n7\n9,00\n", {5, 7, 9}},
        GoodCase{"RowNamesNotDecimals", "v\n1,5\n2,7\n", {5, 7}},
        GoodCase{"HeaderlessXYStaysATable", "1,5\n2,5\n3,5\n", {5, 5, 5}},
        GoodCase{"DecimalCommaBetweenTabs", "Datum\tWert\r\n01.01.2024\t5,0\r\n02.01.2024\t7,00\r\n03.01.2024\t9\r\n",
                 {5, 7, 9}},
        GoodCase{"GnumericQuotedDecimalCommaBetweenTabs", "Datum\tWert\n2024-01-01\t\"5,0\"\n2024-01-02\t\"7,0\"\n", {5, 7}},
        GoodCase{"GnumericQuotedDecimalCommaInOneColumn", "v\n\"5,0\"\n\"7,0\"\n", {5, 7}},
        GoodCase{"QuotedCommaLabelsSplitAtBlanks", "v w\n\"5,0\" 1\n\"7,0\" 2\n", {1, 2}},
        GoodCase{"RDecimalCommaBetweenTabsWithRowNames", "\"v\"\n\"1\"\t5,0\n\"2\"\t7,0\n\"3\"\t9,0\n", {5, 7, 9}},
        // Commas that may group thousands, or beside points, are no decimal commas.
        GoodCase{"ThousandsBetweenTabsStayText", "day\tv\n1,000\t5\n2,000\t7\n", {5, 7}},
        // Empty lines: at the end of a list, and between a table's blocks.
        GoodCase{"EmptyLinesAfterTheValues", "v\n5\n7\n\n\n", {5, 7}},
        GoodCase{"BlocksOfATable", "1 5\n2 7\n\n\n3 9\n", {5, 7, 9}},
        // UTF-16 with its byte-order mark, as Excel's "Unicode Text" and LibreOffice write it.
        GoodCase{"Utf16LittleEndianTabs", std::string("\xFF\xFE" "t\0\t\0v\0\r\0\n\0" "1\0\t\0" "5\0\r\0\n\0" "2\0\t\0" "7\0", 28),
                 {5, 7}},
        GoodCase{"Utf16BigEndian", std::string("\xFE\xFF\0" "5\0\n\0" "7", 8), {5, 7}},
        GoodCase{"Utf16NameOutsideLatin1", std::string("\xFF\xFE\xAC\x20\n\0" "5\0\n\0", 10), {5}, "\xE2\x82\xAC"},
        GoodCase{"Windows1252NameChosenAsShown", "Temp\xe9rature;h\n20;55\n21;54\n", {20, 21}, "Temp\xC3\xA9rature"},
        GoodCase{"Windows1252NameChosenAsItsBytes", "Temp\xe9rature;h\n20;55\n21;54\n", {20, 21}, "Temp\xe9rature"},
        GoodCase{"ChosenUnderAHeaderOneCellShort", "\"x\" \"y\"\n\"1\" 5 6\n\"2\" 7 8\n", {6, 8}, "y"}),
    [](const auto& info) { return std::string(info.param.name); });

namespace {

struct BadCase {
    const char* name;
    std::string text;
    std::string message;
    std::string column = std::string();
};

void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }

class CsvBad : public ::testing::TestWithParam<BadCase> {};

} // namespace

TEST_P(CsvBad, IsRefusedNamingTheFileLineAndCellOrTheColumns)
{
    const BadCase& c = GetParam();
    CsvFixture files;
    const std::string path = files.Write("values.csv", c.text);
    CArray<std::int32_t> values;
    std::string error;
    EXPECT_FALSE(CCsvFile::Read(path, values, error, c.column));
    EXPECT_EQ(error, c.message);
    EXPECT_EQ(values.GetSize(), 0);

    Values bytewise;
    EXPECT_FALSE(parseBytewise(c.text, c.column, bytewise, error));
    EXPECT_EQ(error, c.message);
    EXPECT_TRUE(bytewise.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, CsvBad,
    ::testing::Values(
        // A digit named as the separator splits the cells before any number is read.
        BadCase{"DigitAsTheSeparator", "sep=1\n213\n51314\n",
                "values.csv, line 3, cell 3: \"4\" is one cell too many for a table of 2 columns.", "2"},
        // A line that ends in CR, then plain lines read in one run: each counts once.
        BadCase{"LinesAfterACarriageReturn", "994\r0\n#\n9\n2\r99\n03,3\n\n\n\n",
                "values.csv, line 7, cell 2: \"3\" is one cell too many where each line holds one value."},
        BadCase{"OneBeyondTheTop", "1\n2147483648\n",
                "values.csv, line 2, cell 1: \"2147483648\" is not a whole number within 32 bits (-2147483648 to 2147483647)."},
        BadCase{"OneBelowTheBottom", "-2147483649",
                "values.csv, line 1, cell 1: \"-2147483649\" is not a whole number within 32 bits (-2147483648 to 2147483647)."},
        BadCase{"FarBeyond", "99999999999999999999999",
                "values.csv, line 1, cell 1: \"99999999999999999999999\" is not a whole number within 32 bits (-2147483648 to "
                "2147483647)."},
        BadCase{"BeyondInNotation", "5\n2.147483648e9\n",
                "values.csv, line 2, cell 1: \"2.147483648e9\" is not a whole number within 32 bits (-2147483648 to 2147483647)."},
        BadCase{"Fraction", "3\n1.5\n", "values.csv, line 2, cell 1: \"1.5\" is not a whole number."},
        BadCase{"FractionAfterZeros", "3.0\n1.005\n", "values.csv, line 2, cell 1: \"1.005\" is not a whole number."},
        BadCase{"FractionInNotation", "3\n1.25e1\n", "values.csv, line 2, cell 1: \"1.25e1\" is not a whole number."},
        BadCase{"TinyFraction", "3\n5e-400000000000\n", "values.csv, line 2, cell 1: \"5e-400000000000\" is not a whole number."},
        BadCase{"ExponentWithoutDigits", "3\n5e\n", "values.csv, line 2, cell 1: \"5e\" is not a whole number."},
        BadCase{"PointAlone", "3\n.\n", "values.csv, line 2, cell 1: \".\" is not a whole number."},
        BadCase{"WordAmongNumbers", "3\n4\nfive\n", "values.csv, line 3, cell 1: \"five\" is not a whole number."},
        BadCase{"ExcelErrorIsNoComment", "5\n#N/A\n", "values.csv, line 2, cell 1: \"#N/A\" is not a whole number."},
        BadCase{"FractionOnTheFirstLine", "1.5\n", "values.csv, line 1, cell 1: \"1.5\" is not a whole number."},
        BadCase{"SecondLineOfText", "Y\nvalues\n", "values.csv, line 2, cell 1: \"values\" is not a whole number."},
        BadCase{"TextBesideNumbersOnTheFirstLine", "X,3\n", "values.csv, line 1, cell 1: \"X\" is not a whole number."},
        BadCase{"SignAlone", "-\n", "values.csv, line 1, cell 1: \"-\" is not a whole number."},
        BadCase{"TwoSigns", "+-5\n", "values.csv, line 1, cell 1: \"+-5\" is not a whole number."},
        BadCase{"NonBreakingSpace", "5\n\xC2\xA0" "5\n", "values.csv, line 2, cell 1: \"\\xC2\\xA05\" is not a whole number."},
        BadCase{"LongCellIsCut", "1\n12345678901234567890abcdefghij\n",
                "values.csv, line 2, cell 1: \"12345678901234567890abcd...\" is not a whole number."},
        BadCase{"QuotedCellShownAsItStands", "\"X\",\"Y\"\n\"1\",\"1.5\"\n",
                "values.csv, line 2, cell 2: \"1.5\" is not a whole number."},
        BadCase{"QuotesWithinShownAsTheyStand", "5\n\"a \"\"b\"\"\"\n",
                "values.csv, line 2, cell 1: \"a \"\"b\"\"\" is not a whole number."},
        BadCase{"TextAfterTheClosingQuote", "5\n\"7\"8\n", "values.csv, line 2, cell 1: \"7\"8 is not a whole number."},
        BadCase{"QuoteNotClosed", "5\n\"7\n8\n",
                "values.csv, line 2, cell 1: the quoted cell \"7\\x0A8\\x0A has no closing quote."},
        BadCase{"EmptyCellInTheMiddle", "1,,2\n", "values.csv, line 1, cell 2 is empty."},
        BadCase{"EmptyFirstCell", "3\n,4\n", "values.csv, line 2, cell 1 is empty."},
        BadCase{"RowsOfOneThenMany", "1\n2,3\n",
                "values.csv, line 2, cell 2: \"3\" is one cell too many where each line holds one value."},
        BadCase{"SensorLogOfThreeColumns", "time,temp,humidity\n1,20,55\n2,21,54\n",
                "values.csv has 3 columns (time, temp, humidity); choose one with --column."},
        BadCase{"RowsOfThreeValues", "1,2,3\n4,5,6\n",
                "values.csv has 3 columns, without names; choose one by its number with --column."},
        BadCase{"TwoColumnsOfValues", "5,7\n6,8\n",
                "values.csv has 2 columns, without names; choose one by its number with --column."},
        BadCase{"IndexAndTwoColumns", ",a,b\n0,5,6\n1,7,8\n",
                "values.csv has 3 columns (\"\", a, b); choose one with --column."},
        BadCase{"XColumnSkips", "X,Y\n1,5\n2,6\n4,7\n",
                "values.csv has 2 columns (X, Y); choose one with --column (the first column stops counting the rows at "
                "line 4: \"4\" where 3 was expected)."},
        BadCase{"XColumnRepeats", "\r\n1,5\r\n1,6\r\n",
                "values.csv has 2 columns, without names; choose one by its number with --column (the first column stops "
                "counting the rows at line 3: \"1\" where 2 was expected)."},
        BadCase{"XColumnEmpty", "X,Y\n1,5\n,6\n",
                "values.csv has 2 columns (X, Y); choose one with --column (the first column stops counting the rows at "
                "line 3: an empty cell where 2 was expected)."},
        BadCase{"MixedSeparators", "X,Y\n1,5\n2;6\n",
                "values.csv has 2 columns (X, Y); choose one with --column (the first column stops counting the rows at "
                "line 3: \"2;6\" where 2 was expected)."},
        BadCase{"PlainLinesThenTooLong", "1\n2\n3\n12345678901\n",
                "values.csv, line 4, cell 1: \"12345678901\" is not a whole number within 32 bits (-2147483648 to 2147483647)."},
        BadCase{"TableRowWithoutY", "1,5\n2\n", "values.csv, line 2, cell 2 is missing."},
        BadCase{"TableRowWithEmptyY", "1,5\n2,\n", "values.csv, line 2, cell 2 is empty."},
        BadCase{"TableRowWithAThirdCell", "1,5\n2,6,7\n",
                "values.csv, line 2, cell 3: \"7\" is one cell too many for a table of 2 columns."},
        BadCase{"LabelWithAnUnquotedSeparator", "Name,Value\nDoe,5\nSmith, J,7\n",
                "values.csv, line 3, cell 2: \"J\" is not a whole number."},
        BadCase{"LabelWithAnUnquotedSeparatorBeforeANumber", "Name,Value\nDoe,5\nSmith, 2,7\n",
                "values.csv, line 3, cell 3: \"7\" is one cell too many for a table of 2 columns."},
        BadCase{"MissingValueOfAnIndexedTable", ",value\n0,5.0\n1,\n2,9.0\n", "values.csv, line 3, cell 2 is empty."},
        BadCase{"ChosenNameMissing", "time,temp,humidity\n1,20,55\n",
                "values.csv has no column \"pressure\"; its columns are time, temp, humidity.", "pressure"},
        BadCase{"ChosenNumberBeyond", "time,temp,humidity\n1,20,55\n",
                "values.csv has no column 5; it has 3 (time, temp, humidity).", "5"},
        BadCase{"ChosenNumberBeyondWithoutNames", "1,20,55\n2,21,54\n", "values.csv has no column 4; it has 3.", "4"},
        BadCase{"ChosenNameWithoutAHeader", "1,2\n3,4\n",
                "values.csv has no column \"temp\": no header line names its columns.", "temp"},
        BadCase{"ChosenNameOfAHeaderAlone", "a,b\n", "values.csv has no column \"c\"; its columns are a, b.", "c"},
        BadCase{"ChosenColumnEmpty", "a,b\n1,\n", "values.csv, line 2, cell 2 is empty.", "b"},
        BadCase{"ChosenColumnMissing", "a,b\n1,5\n2\n", "values.csv, line 3, cell 2 is missing.", "b"},
        BadCase{"ChosenColumnNotANumber", "a,b\n1,x\n", "values.csv, line 2, cell 2: \"x\" is not a whole number.", "b"},
        BadCase{"ChosenColumnRowTooLong", "a,b\n1,5\n2,6,7\n",
                "values.csv, line 3, cell 3: \"7\" is one cell too many for a table of 2 columns.", "b"},
        BadCase{"RDecimalCommaOfHalves", "\"v\"\n0,5\n1,5\n2,5\n", "values.csv, line 2, cell 1: \"0,5\" is not a whole number."},
        BadCase{"DecimalCommaFractionInSemicolons", "a;b\nx;5,0\ny;5,5\n",
                "values.csv, line 3, cell 2: \"5,5\" is not a whole number."},
        BadCase{"DecimalCommaFractionBetweenTabs", "x\tv\n1\t5,0\n2\t7,5\n3\t9,0\n",
                "values.csv, line 3, cell 2: \"7,5\" is not a whole number."},
        BadCase{"CommaBesidePointsBetweenTabs", "x\tv\n1\t5,0\n2\t7.5\n",
                "values.csv, line 2, cell 2: \"5,0\" is not a whole number."},
        BadCase{"ThousandsBetweenTabsAlone", "x\tv\n1\t1,000\n2\t2,000\n",
                "values.csv, line 2, cell 2: \"1,000\" is not a whole number."},
        BadCase{"HeaderlessDecimalCommaBetweenTabs", "1\t5,0\n2\t7,0\n",
                "values.csv, line 1, cell 2: \"5,0\" is not a whole number."},
        BadCase{"DecimalCommaColumnsBetweenTabs", "v\tw\n5,0\t1\n7,0\t2\n",
                "values.csv has 2 columns (v, w); choose one with --column."},
        BadCase{"EmptyLineAmongOneColumn", "v\n5\n7\n\n9\n10\n\n", "values.csv, line 4, cell 1 is empty."},
        BadCase{"BlankLineAmongOneColumn", "5\r\n \r\n9\r\n", "values.csv, line 2, cell 1 is empty."},
        BadCase{"EmptyLineAmongAChosenColumn", "5\n\n9\n", "values.csv, line 2, cell 1 is empty.", "1"},
        BadCase{"PandasFrameNeedsAColumn", ",0,1\n0,5,6\n1,7,8\n",
                "values.csv has 3 columns (\"\", 0, 1); choose one with --column."},
        BadCase{"Utf16CellNamed", std::string("\xFF\xFE" "5\0\n\0x\0\n\0", 10),
                "values.csv, line 2, cell 1: \"x\" is not a whole number."},
        BadCase{"Windows1252NamesShownAsSuch", "Temp\xe9rature;Humidit\xe9\n20;55\n21;54\n",
                "values.csv has 2 columns (Temp\xC3\xA9rature, Humidit\xC3\xA9); choose one with --column."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CsvFile, WritesTheXYTableThatReadsBackAsTheSameSeries)
{
    CsvFixture files;
    CArray<std::int32_t> values;
    for (std::int32_t v : {3, 0, -7, 2147483647, -2147483647 - 1})
        values.Add(v);
    std::string error;
    ASSERT_TRUE(CCsvFile::Write(files.Path("out.csv"), values, error)) << error;
    EXPECT_EQ(CsvFixture::Read(files.Path("out.csv")), "X,Y\n1,3\n2,0\n3,-7\n4,2147483647\n5,-2147483648\n");

    CArray<std::int32_t> back;
    ASSERT_TRUE(CCsvFile::Read(files.Path("out.csv"), back, error)) << error;
    EXPECT_EQ(ValuesOf(back), ValuesOf(values));

    // An empty series is the header alone, and reads back empty.
    ASSERT_TRUE(CCsvFile::Write(files.Path("empty.csv"), CArray<std::int32_t>(), error)) << error;
    EXPECT_EQ(CsvFixture::Read(files.Path("empty.csv")), "X,Y\n");
    ASSERT_TRUE(CCsvFile::Read(files.Path("empty.csv"), back, error)) << error;
    EXPECT_EQ(back.GetSize(), 0);
}

TEST(CsvFile, ALongSeriesCrossesTheWriteBufferAndReadsBack)
{
    CsvFixture files;
    CArray<std::int32_t> values;
    for (std::int32_t i = 0; i < 200000; ++i)
        values.Add(i % 2 == 0 ? i : -i);
    std::string error;
    ASSERT_TRUE(CCsvFile::Write(files.Path("long.csv"), values, error)) << error;
    CArray<std::int32_t> back;
    ASSERT_TRUE(CCsvFile::Read(files.Path("long.csv"), back, error)) << error;
    EXPECT_EQ(back, values);
}

// Sizes about the reader's 64 KiB piece, read whole or in two pieces, and runs of plain
// lines broken by lines that take the long way, each giving its values in order.
TEST(CsvFile, ReadsFilesAboutThePieceSizeAndPlainRunsBrokenByOtherLines)
{
    struct Text {
        std::string text;
        Values values;
    };
    // "Value", then count lines "1" and, when given, a last value without a line end.
    auto ones = [](int count, const char* last) {
        Text t{"Value\n", Values(std::size_t(count), 1)};
        for (int i = 0; i < count; ++i)
            t.text += "1\n";
        if (last != nullptr) {
            t.text += last;
            t.values.push_back(std::stoi(last));
        }
        return t;
    };
    Text broken{"", {}};
    for (int i = 0; i < 1500; ++i) {
        const std::string cell = i % 700 == 699 ? " -" + std::to_string(i) + "\r\n" : std::to_string(i) + "\n";
        broken.text += cell;
        broken.values.push_back(i % 700 == 699 ? -i : i);
    }
    const Text texts[] = {ones(32764, "5"), ones(32765, nullptr), ones(32765, "5"), ones(32766, nullptr), broken};
    ASSERT_EQ(texts[0].text.size(), 65535u);
    ASSERT_EQ(texts[2].text.size(), 65537u);
    CsvFixture files;
    for (const Text& t : texts) {
        CArray<std::int32_t> values;
        std::string error;
        ASSERT_TRUE(CCsvFile::Read(files.Write("piece.csv", t.text), values, error)) << error;
        EXPECT_EQ(ValuesOf(values), t.values) << t.text.size() << " bytes";
    }
}

TEST(CsvFile, AFileThatCannotBeReadOrWrittenIsNamedWithTheReason)
{
    CsvFixture files;
    CArray<std::int32_t> values;
    values.Add(1);
    std::string error;
    EXPECT_FALSE(CCsvFile::Read(files.Path("missing.csv"), values, error));
    EXPECT_EQ(error, "Cannot open missing.csv: No such file or directory.");
    EXPECT_EQ(values.GetSize(), 0);

    QDir(files.dir.path()).mkdir("folder.csv");
    EXPECT_FALSE(CCsvFile::Read(files.Path("folder.csv"), values, error));
    EXPECT_EQ(error, "Cannot open folder.csv: it is a folder, not a file.");

    values.Add(1);
    const std::string inMissingFolder = files.Path("no-such-folder/out.csv");
    EXPECT_FALSE(CCsvFile::Write(inMissingFolder, values, error));
    EXPECT_NE(error.find("No such file or directory"), std::string::npos) << error;
    EXPECT_FALSE(QFile::exists(QString::fromStdString(inMissingFolder)));
}

TEST(CsvFile, TextFilesAreToldByTheirExtensionInAnyCase)
{
    for (const char* path : {"a.csv", "a.CSV", "dir/a.txt", "a.Txt", "a.tsv", "a.TAB", "gnuplot.dat"})
        EXPECT_TRUE(CCsvFile::IsCsvPath(path)) << path;
    for (const char* path : {"a.dv", "a.bc", "csv", "a.csv.dv", "a.data", "a"})
        EXPECT_FALSE(CCsvFile::IsCsvPath(path)) << path;
}

namespace {

CCsvLayout layoutOf(const std::string& text, const std::string& column = std::string())
{
    CArray<std::int32_t> values;
    CCsvParser parser(values, column);
    parser.Feed(text.data(), text.size());
    EXPECT_TRUE(parser.Finish()) << parser.Error();
    return parser.Layout();
}

} // namespace

// What a caller needs to write a file back as it was read: the marks around the values,
// where the series stood, and how its values were written.
TEST(CsvLayout, TellsTheMarksTheShapeAndTheColumnRead)
{
    using L = CCsvLayout;
    const L r = layoutOf("\"\",\"x\"\n\"1\",5\n\"2\",7\n");
    EXPECT_EQ(r.shape, L::Shape::table);
    EXPECT_EQ(r.separator, ',');
    EXPECT_TRUE(r.hasHeader);
    EXPECT_EQ(r.headerLine, "\"\",\"x\"");
    EXPECT_EQ(r.columnNames, (std::vector<std::string>{"", "x"}));
    EXPECT_TRUE(r.headerQuoted);
    EXPECT_EQ(r.columns, 2);
    EXPECT_EQ(r.valueColumn, 2);
    EXPECT_FALSE(r.columnChosen);
    EXPECT_EQ(r.label, L::Label::countsFromOne);
    EXPECT_TRUE(r.labelsQuoted);
    EXPECT_FALSE(r.valuesQuoted);
    EXPECT_EQ(r.lineEnd, L::LineEnd::lf);
    EXPECT_TRUE(r.finalLineEnd);
    EXPECT_FALSE(r.byteOrderMark);

    const L excel = layoutOf("\xEF\xBB\xBFsep=;\r\nDate;Value\r\n2024-01-01;5\r\n2024-01-02;\"7\"");
    EXPECT_TRUE(excel.byteOrderMark);
    EXPECT_EQ(excel.separatorLine, "sep=;");
    EXPECT_EQ(excel.separator, ';');
    EXPECT_EQ(excel.columnNames, (std::vector<std::string>{"Date", "Value"}));
    EXPECT_EQ(excel.label, L::Label::text);
    EXPECT_EQ(excel.lineEnd, L::LineEnd::crlf);
    EXPECT_FALSE(excel.finalLineEnd);
    EXPECT_FALSE(excel.valuesQuoted);  // as the first value stood

    const L pandas = layoutOf(",value\r0,5.0\r1,7.0\r");
    EXPECT_EQ(pandas.label, L::Label::countsFromZero);
    EXPECT_EQ(pandas.lineEnd, L::LineEnd::cr);
    EXPECT_EQ(pandas.notation, L::Notation::fixed);
    EXPECT_EQ(pandas.decimals, 1);

    const L gnuplot = layoutOf("# x y\n#\n1 5\n2 7\n");
    EXPECT_EQ(gnuplot.leadingComments, (std::vector<std::string>{"# x y", "#"}));
    EXPECT_EQ(gnuplot.separator, ' ');
    EXPECT_FALSE(gnuplot.hasHeader);

    const L list = layoutOf("Value\n5\n7\n");
    EXPECT_EQ(list.shape, L::Shape::valuePerLine);
    EXPECT_EQ(list.separator, 0);
    EXPECT_EQ(list.columns, 1);
    EXPECT_EQ(list.valueColumn, 1);
    EXPECT_EQ(list.columnNames, (std::vector<std::string>{"Value"}));

    const L row = layoutOf("5;7;9");
    EXPECT_EQ(row.shape, L::Shape::oneLine);
    EXPECT_EQ(row.columns, 3);

    const L chosen = layoutOf("time,temp,humidity,\n1,20,55,\n", "humidity");
    EXPECT_TRUE(chosen.columnChosen);
    EXPECT_EQ(chosen.valueColumn, 3);
    EXPECT_EQ(chosen.columns, 3);
    EXPECT_TRUE(chosen.trailingSeparator);

    const L titled = layoutOf("\"Logger 1\"\nt,v\n1,5\n");
    EXPECT_EQ(titled.titleLine, "\"Logger 1\"");
    EXPECT_EQ(titled.headerLine, "t,v");

    EXPECT_EQ(layoutOf("").shape, L::Shape::empty);
    EXPECT_EQ(layoutOf("X,Y\n").shape, L::Shape::empty);
}

// A refusal for several columns leaves their names, for a caller that would offer them.
TEST(CsvLayout, NamesTheColumnsOfATableThatNeedsAChoice)
{
    CArray<std::int32_t> values;
    CCsvParser parser(values);
    const std::string text = "time,temp,humidity\n1,20,55\n2,21,54\n";
    parser.Feed(text.data(), text.size());
    EXPECT_FALSE(parser.Finish());
    EXPECT_TRUE(parser.NeedsColumn());
    EXPECT_EQ(parser.ErrorLine(), 0);
    EXPECT_EQ(parser.Layout().columns, 3);
    EXPECT_EQ(parser.Layout().columnNames, (std::vector<std::string>{"time", "temp", "humidity"}));
    EXPECT_EQ(parser.Layout().label, CCsvLayout::Label::countsFromOne);
}

// Values written in the notation of the first value read read back as the same values,
// however many digits they need.
TEST(CsvLayout, WritesValuesInTheNotationRead)
{
    struct Case {
        std::string first;
        std::int32_t value;
        std::string written;
    };
    for (const Case& c : std::vector<Case>{
             {"5", -42, "-42"},
             {"5.0", 42, "42.0"},
             {"5.000", -7, "-7.000"},
             {"5.", 3, "3."},
             {"5.000000000000000000e+00", 7, "7.000000000000000000e+00"},
             {"5.000000000000000000e+00", -2147483647 - 1, "-2.147483648000000000e+09"},
             {"5e0", 123456, "1.23456e5"},
             {"5e0", 1200, "1.2e3"},
             {"5e0", 0, "0e0"},
             {"5.0E+000", 12, "1.2E+001"},
         }) {
        const CCsvLayout layout = layoutOf(c.first + "\n");
        EXPECT_EQ(layout.FormatValue(c.value), c.written) << c.first;
        CArray<std::int32_t> back;
        CCsvParser parser(back);
        parser.Feed(c.written.data(), c.written.size());
        ASSERT_TRUE(parser.Finish()) << c.written;
        ASSERT_EQ(back.GetSize(), 1);
        EXPECT_EQ(back[0], c.value) << c.written;
    }
}

// The reader's rules are its own: a German locale, whose numbers group with "." and
// take a decimal comma, reads every text as the C locale does.
TEST(CsvFile, ReadsTheSameWhateverTheLocale)
{
    const std::vector<std::string> texts = {"5.0\n7.5e1\n", "X;Y\n1;5,0\n2;7,0\n", "Wert\n1.000\n2.000\n",
                                            "1,000\n2,000\n", "3.5\n", "1.234,5\n"};
    auto readAll = [&texts] {
        std::vector<std::pair<bool, Values>> results;
        for (const std::string& text : texts) {
            Values values;
            std::string message;
            const bool ok = parseBytewise(text, std::string(), values, message);
            results.emplace_back(ok, values);
        }
        return results;
    };
    const auto inC = readAll();
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const auto inGerman = readAll();
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(inGerman, inC);
}
