#pragma once
#include "document/CsvLayout.h"
#include "framework/core/Array.h"
#include "framework/documents/Document.h"

#include <cstdint>
#include <optional>
#include <string>

// The value document: one series of Y values; entry i has X = i + 1. It enforces no
// limits: a file may hold any values and any count, and they stay as loaded. A path whose
// extension names a text file of values (CCsvFile::IsCsvPath) is read and written as CSV
// text; any other as the document file format.
class CVistrelDoc : public CDocument {
public:
    static constexpr const char* kClassName = "CVistrelDoc";

    // Twenty random values from 0 to 9, seeded with the current second.
    CVistrelDoc();
    const CRuntimeClass* GetRuntimeClass() const override;

    BOOL OnNewDocument() override;
    // Reads the file; on failure the series stays as it was.
    BOOL ReadFromFile(const std::string& path, std::string& error) override;
    // Stores the count and the values, or loads them; see the file format below.
    void Serialize(CArchive& ar) override;
    BOOL LoadFile(QFile& file, const std::string& path, std::string& error) override;
    bool StoreFile(QIODevice& file, const std::string& path) override;
    // A CSV file whose layout held cells that the series does not keep (other columns,
    // labels) is not written over: the message says what would be lost, and nothing is.
    BOOL OnSaveDocument(const std::string& path) override;

    // The layout of the CSV file last read, which a save to a CSV file keeps; none for a
    // document that came from a document file or from nothing.
    const std::optional<CCsvLayout>& CsvLayout() const { return m_csvLayout; }

    // The column that CSV files opened from now on are read from (a header's name or a
    // number from 1; empty: the one the file leaves), for the command line's --column.
    // The document keeps it for its reloads.
    static void SetColumnForOpen(const std::string& column);

    CArray<std::int32_t> m_series;

private:
    std::string m_csvColumn;
    std::optional<CCsvLayout> m_csvLayout;
};
