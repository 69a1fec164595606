// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <string>
#include <vector>

class QFileDialog;

// The filters of a file dialog as the program words them: "CSV files (*.csv;*.txt)",
// the patterns in the parentheses separated by ';' (or blanks). Qt's dialog splits patterns at
// blanks only, so it is handed each filter with blanks and shows the program's wording.
class CFileDialogFilters {
public:
    explicit CFileDialogFilters(std::vector<std::string> filters);

    // The patterns of filter i: "*.csv", "*.txt".
    std::vector<std::string> Patterns(std::size_t i) const;
    // Whether the file name of path matches one of filter i's patterns (in any case).
    bool Matches(std::size_t i, const std::string& path) const;
    // The extension of filter i's first pattern of the form "*.ext" (".csv"), or empty.
    std::string FirstExtension(std::size_t i) const;

    // Gives the dialog the filters, shown as worded; in a save dialog the default suffix
    // follows the chosen filter (a filter without one keeps what the dialog had).
    void Apply(QFileDialog& dialog) const;
    void Select(QFileDialog& dialog, std::size_t i) const;
    // The index of the dialog's chosen filter; 0 when none is known.
    std::size_t Selected(const QFileDialog& dialog) const;

private:
    std::string qtForm(std::size_t i) const;
    std::vector<std::string> m_filters;
};
