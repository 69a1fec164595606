// Files as R, pandas, numpy, LibreOffice, Excel, gnuplot and data loggers write them
// (tests/document/exports/), each read as its writer meant it or refused with its
// message; the same files seed the CSV fuzz target (fuzz/corpus/csv/export-*).

#include "document/CsvFile.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <string>
#include <vector>

namespace {

const std::string kExports = std::string(VISTREL_SOURCE_DIR) + "/tests/document/exports/";
const std::string kSeeds = std::string(VISTREL_SOURCE_DIR) + "/fuzz/corpus/csv/";

struct Export {
    const char* file;
    std::string column;
    std::vector<std::int32_t> values;
    std::string message = std::string();  // when refused
};

void PrintTo(const Export& e, std::ostream* os) { *os << e.file << (e.column.empty() ? "" : " --column " + e.column); }

const std::vector<std::int32_t> k579 = {5, 7, 9};

const std::vector<Export>& exports()
{
    static const std::vector<Export> table = {
        {"r-write-csv.csv", "", k579},
        {"r-write-csv-windows.csv", "", {}, "r-write-csv-windows.csv has 3 columns (\"\", time, temp); choose one with --column."},
        {"r-write-csv-windows.csv", "temp", {20, 21, 19}},
        {"r-write-table.txt", "", k579},
        {"pandas-to-csv.csv", "", k579},
        {"pandas-floats.csv", "", k579},
        {"pandas-dates.csv", "", k579},
        {"pandas-no-index.csv", "", k579},
        {"pandas-missing.csv", "", {}, "pandas-missing.csv, line 3, cell 2 is empty."},
        {"numpy-savetxt.txt", "", k579},
        {"numpy-savetxt-columns.txt", "", k579},
        {"numpy-savetxt-header.csv", "", k579},
        {"numpy-savetxt-fraction.txt", "", {},
         "numpy-savetxt-fraction.txt, line 2, cell 1: \"1.500000000000000000e+00\" is not a whole number."},
        {"libreoffice.csv", "", k579},
        {"libreoffice-quoted-text.csv", "", k579},
        {"libreoffice-semicolons.csv", "", k579},
        {"libreoffice-quoted-separators.csv", "", k579},
        {"excel-sep-line.csv", "", k579},
        {"excel-utf8.csv", "", k579},
        {"excel-utf8-table.csv", "", k579},
        {"rfc4180-all-quoted.csv", "", k579},
        {"spreadsheet.tsv", "", k579},
        {"gnuplot.dat", "", k579},
        {"gnuplot-table.dat", "", {}, "gnuplot-table.dat has 3 columns, without names; choose one by its number with --column."},
        {"gnuplot-table.dat", "2", k579},
        {"logger-sensor.csv", "", {}, "logger-sensor.csv has 3 columns (time, temp, humidity); choose one with --column."},
        {"logger-sensor.csv", "temp", {20, 21, 22}},
        {"logger-sensor.csv", "3", {55, 54, 53}},
        {"logger-sensor.csv", "pressure", {}, "logger-sensor.csv has no column \"pressure\"; its columns are time, temp, humidity."},
        {"logger-title.csv", "", {},
         "logger-title.csv has 4 columns (#, Date Time, GMT+00:00, Temp, \xC2\xB0" "C, RH, %); choose one with --column."},
        {"logger-title.csv", "Temp, \xC2\xB0" "C", {21, 22, 22}},
        {"logger-counts.tab", "", k579},
        {"trailing-comma.csv", "", {3, 5, 7}},
    };
    return table;
}

class CsvExport : public ::testing::TestWithParam<Export> {};

} // namespace

TEST_P(CsvExport, ReadsAsItsWriterMeantIt)
{
    const Export& e = GetParam();
    CArray<std::int32_t> values;
    std::string error;
    const bool read = CCsvFile::Read(kExports + e.file, values, error, e.column);
    if (e.message.empty()) {
        ASSERT_TRUE(read) << error;
        EXPECT_EQ(std::vector<std::int32_t>(values.begin(), values.end()), e.values);
    } else {
        EXPECT_FALSE(read);
        EXPECT_EQ(error, e.message);
        EXPECT_EQ(values.GetSize(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Writers, CsvExport, ::testing::ValuesIn(exports()), [](const auto& info) {
    std::string name = std::string(info.param.file) + (info.param.column.empty() ? "" : "_" + info.param.column);
    for (char& c : name)
        if (!std::isalnum((unsigned char)c))
            c = '_';
    return name;
});

// Every export is in the table and seeds the fuzz target as it stands here.
TEST(CsvExports, AreAllReadAboveAndSeedTheFuzzTarget)
{
    const std::vector<std::string> files = NamesIn(kExports);
    ASSERT_FALSE(files.empty());
    for (const std::string& file : files) {
        bool listed = false;
        for (const Export& e : exports())
            listed = listed || file == e.file;
        EXPECT_TRUE(listed) << file;
        EXPECT_EQ(ReadBytes(kSeeds + "export-" + file), ReadBytes(kExports + file)) << file;
    }
}
