// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <vector>

// The most recently opened and saved files, newest first, kept in the settings store
// under "Recent File List" as File1, File2, ... (the File menu shows them through
// CRecentFileMenu).
class CRecentFileList {
public:
    CRecentFileList(std::string organization, std::string application, int size);

    void Add(const std::string& path);
    void Remove(int index);
    const std::vector<std::string>& Entries() const { return m_entries; }
    int GetSize() const { return m_nSize; }

    void ReadList();
    // Writes the list to the settings unless it is what they were last read or written
    // with: an unchanged list costs no write (the settings file is synced to disk).
    void WriteList() const;

private:
    std::string m_organization;
    std::string m_application;
    int m_nSize;
    std::vector<std::string> m_entries;
    mutable std::vector<std::string> m_stored;  // the list as the settings hold it
    mutable bool m_bStoredKnown = false;
};
