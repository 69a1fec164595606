// SPDX-License-Identifier: GPL-3.0-or-later
// Files as R, pandas, numpy, LibreOffice, Excel, gnuplot and data loggers write them
// (tests/document/exports/; the made-* files written by the programs themselves with
// scripts/csv-exports), each read as its writer meant it or refused with its message; the same files seed the CSV fuzz target (fuzz/corpus/csv/export-*).

#include "document/CsvFile.h"
#include "document/CsvPatchWriter.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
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
        // Made by the programs themselves (scripts/csv-exports).
        {"made-pandas-series.csv", "", k579},
        {"made-pandas-named-noindex.csv", "", k579},
        {"made-pandas-frame.csv", "", {}, "made-pandas-frame.csv has 3 columns (\"\", a, b); choose one with --column."},
        {"made-pandas-frame.csv", "a", k579},
        {"made-pandas-array.csv", "", {}, "made-pandas-array.csv has 3 columns (\"\", 0, 1); choose one with --column."},
        {"made-pandas-array.csv", "0", k579},
        {"made-pandas-array-noindex.csv", "", {}, "made-pandas-array-noindex.csv has 2 columns (0, 1); choose one with --column."},
        {"made-pandas-array-noindex.csv", "0", k579},
        {"made-pandas-floats.csv", "", k579},
        {"made-pandas-nan.csv", "", {}, "made-pandas-nan.csv, line 3, cell 2 is empty."},
        {"made-pandas-quote-all.csv", "", k579},
        {"made-pandas-decimal-comma.csv", "", k579},
        {"made-pandas-dates.csv", "", k579},
        {"made-pandas-crlf.csv", "", k579},
        {"made-pandas-tabs.tsv", "", k579},
        {"made-pandas-utf16.csv", "", k579},
        {"made-pandas-bom.csv", "", k579},
        {"made-pandas-halves.csv", "", {}, "made-pandas-halves.csv, line 2, cell 2: \"0.5\" is not a whole number."},
        {"made-pandas-cp1252.csv", "", {},
         "made-pandas-cp1252.csv has 2 columns (Temp\xC3\xA9rature, h); choose one with --column."},
        {"made-pandas-cp1252.csv", "Temp\xC3\xA9rature", k579},
        {"made-numpy-savetxt.txt", "", k579},
        {"made-numpy-savetxt-int.csv", "", k579},
        {"made-numpy-savetxt-columns.txt", "", k579},
        {"made-r-write-csv.csv", "", k579},
        {"made-r-write-csv-no-rownames.csv", "", k579},
        {"made-r-write-table.txt", "", k579},
        {"made-r-write-csv2.csv", "", k579},
        {"made-r-dec-comma-halves.txt", "", {}, "made-r-dec-comma-halves.txt, line 2, cell 1: \"0,5\" is not a whole number."},
        {"made-r-dec-comma-semicolons.csv", "", {},
         "made-r-dec-comma-semicolons.csv, line 2, cell 1: \"5,5\" is not a whole number."},
        {"made-r-na.csv", "", {}, "made-r-na.csv, line 3, cell 2: \"NA\" is not a whole number."},
        {"made-r-years.csv", "", {}, "made-r-years.csv has 3 columns (site, 1990, 2000); choose one with --column."},
        {"made-r-years.csv", "1990", {5, 7}},
        {"made-r-tabs.tsv", "", k579},
        {"made-r-dec-comma-tabs.tsv", "", {}, "made-r-dec-comma-tabs.tsv, line 2, cell 2: \"5,5\" is not a whole number."},
        {"made-sqlite-csv.csv", "", k579},
        {"made-sqlite-two-columns.csv", "", k579},
        {"made-sqlite-noheader.csv", "", k579},
        {"made-sqlite-tabs.tsv", "", k579},
        {"made-sqlite-pipes.txt", "", k579},
        {"made-miller.csv", "", k579},
        {"made-miller.tsv", "", k579},
        {"made-miller-pprint.txt", "", k579},
        {"made-miller-nidx.txt", "", k579},
        {"made-miller.json.txt", "", {}, "made-miller.json.txt, line 2, cell 1: \"{\" is not a whole number."},
        {"made-gnuplot-table.dat", "", {},
         "made-gnuplot-table.dat has 3 columns, without names; choose one by its number with --column."},
        {"made-gnuplot-table.dat", "2", k579},
        {"made-gnuplot-blocks.dat", "2", k579},
        {"made-libreoffice-default.csv", "", k579},
        {"made-libreoffice-semicolons.csv", "", k579},
        {"made-libreoffice-tabs.txt", "", k579},
        {"made-libreoffice-utf16.csv", "", k579},
        {"made-libreoffice-quote-all.csv", "", k579},
        {"made-gnumeric-default.csv", "", k579},
        {"made-gnumeric-semicolons.csv", "", k579},
        {"made-gnumeric-tabs-crlf.txt", "", k579},
        {"made-gnumeric-cr.csv", "", k579},
        {"made-gnumeric-quote-all.csv", "", k579},
        {"made-gnumeric-utf16.csv", "", k579},
        {"made-gnumeric-decimals.csv", "", k579},
        {"made-gnumeric-pipes.txt", "", {},
         "made-gnumeric-pipes.txt, line 2, cell 1: \"2024/01/01|5\" is not a whole number."},
        {"made-gnumeric-empty-cell.csv", "", {}, "made-gnumeric-empty-cell.csv, line 3, cell 1 is empty."},
        {"made-gnumeric-table-empty-cell.csv", "", {}, "made-gnumeric-table-empty-cell.csv, line 3, cell 2 is empty."},
        {"made-gnumeric-utf8-names.csv", "", {},
         "made-gnumeric-utf8-names.csv has 2 columns (Temp\xC3\xA9rature, Humidit\xC3\xA9 relative); choose one with "
         "--column."},
        {"made-gnumeric-utf8-names.csv", "Temp\xC3\xA9rature", k579},
        {"made-gnumeric-german-tabs.txt", "", k579},
        {"made-gnumeric-german-column.txt", "", k579},
        {"made-gnumeric-german-half-tabs.txt", "", {},
         "made-gnumeric-german-half-tabs.txt, line 4, cell 2: \"9,5\" is not a whole number."},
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

// Saved with its first value changed, every export that reads differs from its file in
// that value's line alone (a counting first column aside, which stays). With
// VISTREL_EXPORTS_SAVED set to a folder, the saved files go there, for scripts/csv-exports
// --check to read back with the programs that wrote them.
TEST(CsvExports, SavedWithOneValueChangedDifferInThatLineAlone)
{
    const char* folder = std::getenv("VISTREL_EXPORTS_SAVED");
    for (const Export& e : exports()) {
        if (!e.message.empty())
            continue;
        CArray<std::int32_t> read;
        std::string error;
        CCsvLayout layout;
        ASSERT_TRUE(CCsvFile::Read(kExports + e.file, read, error, e.column, &layout)) << e.file << ": " << error;
        const std::string text = ReadBytes(kExports + e.file);
        CArray<std::int32_t> values = read;
        values.SetAt(0, values[0] + 1);
        std::string out, why;
        ASSERT_EQ(CCsvPatchWriter::Patch(text, read, values, layout, out, why), CCsvPatchWriter::Result::written)
            << e.file << ": " << why;
        // The bytes differ within one line.
        std::size_t from = 0;
        while (from < text.size() && from < out.size() && text[from] == out[from])
            ++from;
        std::size_t back = 0;
        while (back < text.size() - from && back < out.size() - from
               && text[text.size() - 1 - back] == out[out.size() - 1 - back])
            ++back;
        const std::string was = text.substr(from, text.size() - from - back);
        const std::string now = out.substr(from, out.size() - from - back);
        EXPECT_EQ(was.find_first_of("\r\n"), std::string::npos) << e.file << ": " << was;
        EXPECT_EQ(now.find_first_of("\r\n"), std::string::npos) << e.file << ": " << now;
        if (folder != nullptr && e.column.empty())
            WriteBytes(std::string(folder) + "/" + e.file, out);
    }
}
