// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "document/CsvLayout.h"
#include "framework/core/Array.h"
#include "framework/documents/Document.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

// The value document: one series of Y values; entry i has X = i + 1. It enforces no
// limits: a file may hold any values and any count, and they stay as loaded. A path whose
// extension names a text file of values (CCsvFile::IsCsvPath) is read and written as CSV
// text; any other as the document file format.
class CFileFollower;
class QTimer;

class CVistrelDoc : public CDocument {
public:
    static constexpr const char* kClassName = "CVistrelDoc";

    // Twenty random values from 0 to 9, seeded with the current second.
    CVistrelDoc();
    ~CVistrelDoc() override;
    const CRuntimeClass* GetRuntimeClass() const override;

    BOOL OnNewDocument() override;
    // Opens the file; a CSV table of several columns opened without a column chosen asks
    // which to read, where the program has a window (SetAskForColumn); Cancel opens nothing.
    BOOL OnOpenDocument(const std::string& path) override;
    // Reads the file; on failure the series stays as it was.
    BOOL ReadFromFile(const std::string& path, std::string& error) override;
    // Reads the file again; a document that followed it until it stopped follows it again.
    BOOL ReloadFromFile(std::string& error) override;
    // Stores the count and the values, or loads them; see the file format below.
    void Serialize(CArchive& ar) override;
    BOOL LoadFile(QFile& file, const std::string& path, std::string& error) override;
    bool StoreFile(QIODevice& file, const std::string& path) override;
    // A CSV file is written back with only the lines of the values that changed rewritten
    // (CCsvPatchWriter), else in the layout it was read in. Where neither keeps every cell
    // of the file (other columns beside added or deleted values, labels), the file is not
    // written over: the message says what would be lost, and nothing is.
    BOOL OnSaveDocument(const std::string& path) override;
    // After a save over the file was refused, a name of its own for the series read
    // ("sensor.csv" read from its column temp: "sensor-temp.csv"), so that Save As does
    // not lead back to the refusal.
    std::string ProposedSaveName() const override;

    // The layout of the CSV file last read, which a save to a CSV file keeps; none for a
    // document that came from a document file or from nothing.
    const std::optional<CCsvLayout>& CsvLayout() const { return m_csvLayout; }

    // Keeps the series in step with the document's file while another program appends to
    // it, like tail -f: at most kFollowMs apart, what the file brings is appended and every
    // view updated, without marking the document modified; a truncated or rewritten file
    // is read again from the start. The status bar says that the document follows its file.
    // An edit of the document stops the following, and so does a text that cannot be read
    // or a path that is no longer a regular file; the status bar then says why. A reload
    // that brings the document back in step with its file follows it again.
    void StartFollowing();
    void StopFollowing(const std::string& why);
    bool IsFollowing() const { return m_follower != nullptr; }
    // Reads what the file brought since the last time (the timer calls it).
    void FollowFile();
    static constexpr int kFollowMs = 34;
    void SetModifiedFlag(BOOL bModified = TRUE) override;

    // The column of a CSV file that the document reads (a header's name or a number from
    // 1; empty: the one the file leaves), set before it opens, for the command line's
    // --column. The document keeps it for its reloads.
    void SetCsvColumn(const std::string& column) { m_csvColumn = column; }
    // Whether opening a table of several columns asks for one (the window program), or is
    // refused naming them (the default, as vistrel-render wants).
    static void SetAskForColumn(bool ask);

    // The series; entry i has X = i + 1. Views keep copies of it, sharing its elements.
    const CArray<std::int32_t>& Series() const { return m_series; }
    // Makes values the series, as a read of the file would, and lets every view but
    // pSender copy it; the modified flag stays as it is.
    void SetSeries(CArray<std::int32_t> values, CView* pSender = nullptr);
    // An edit of the series: it becomes values, the document is modified (which stops
    // the following of its file) and every view but pSender copies it.
    void EditSeries(CArray<std::int32_t> values, CView* pSender = nullptr);

private:
    // The new text of the CSV file read, with only what changed rewritten (CCsvPatchWriter),
    // or none; why then names what would be lost, if anything.
    bool patchCsv(std::string& why);

    // The column of the table the user chooses, as --column would name it; false on Cancel.
    bool chooseColumn(const CCsvLayout& layout, const std::string& path);

    CArray<std::int32_t> m_series;
    std::string m_csvColumn;
    bool m_opening = false;  // within OnOpenDocument
    std::optional<CCsvLayout> m_columnsToChoose;  // the table whose open waits for a column
    bool m_saveRefused = false;  // the last save over the file was refused
    std::optional<CCsvLayout> m_csvLayout;
    CArray<std::int32_t> m_csvRead;  // the series as the file holds it (shares the values until an edit)
    std::string m_csvPatch;          // the text a save is writing, when it patches the file
    bool m_csvPatched = false;
    std::unique_ptr<CFileFollower> m_follower;
    std::unique_ptr<QTimer> m_followTimer;
    bool m_followAgain = false;  // following stopped; a good reload starts it again
};
