// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/files/RecentFileList.h"

#include "framework/files/NativePath.h"

#include <QSettings>

#include <algorithm>

namespace {
// Keeps the list in memory and mirrors it to QSettings, one key per slot. Add and Remove change
// the entries and then call WriteList, which compares them with the copy remembered from the last
// read or write. A write sets or removes every slot, so ReadList has to run before the first Add
// if the stored entries are to survive.
constexpr const char* kSection = "Recent File List";

// Slots count from 0 and keys from 1: slot 0 is File1.
QString key(int i) { return QString("%1/File%2").arg(kSection).arg(i + 1); }

// A path is stored as text when it is UTF-8, and as its bytes when it is not, so
// that every name comes back as it went in.
QVariant stored(const std::string& path)
{
    const QByteArray bytes = QByteArray::fromStdString(path);
    const QString text = QString::fromUtf8(bytes);
    // fromUtf8 replaces invalid bytes, so encoding the text again gives different bytes exactly
    // when text would lose the name.
    return text.toUtf8() == bytes ? QVariant(text) : QVariant(bytes);
}

std::string pathOf(const QVariant& value)
{
    return value.typeId() == QMetaType::QByteArray ? value.toByteArray().toStdString()
                                                   : value.toString().toStdString();
}
} // namespace

CRecentFileList::CRecentFileList(std::string organization, std::string application, int size)
    : m_organization(std::move(organization)), m_application(std::move(application)), m_nSize(size)
{
}

void CRecentFileList::Add(const std::string& path)
{
    const std::string full = AfxAbsolutePath(path);
    // Erasing the absolute path before inserting it moves a known file to the front instead of
    // listing it twice.
    m_entries.erase(std::remove(m_entries.begin(), m_entries.end(), full), m_entries.end());
    m_entries.insert(m_entries.begin(), full);
    if (int(m_entries.size()) > m_nSize)
        m_entries.resize(std::size_t(m_nSize));
    WriteList();
}

void CRecentFileList::Remove(int index)
{
    if (index < 0 || index >= int(m_entries.size()))
        return;
    m_entries.erase(m_entries.begin() + index);
    WriteList();
}

void CRecentFileList::ReadList()
{
    QSettings settings(QString::fromStdString(m_organization), QString::fromStdString(m_application));
    m_entries.clear();
    for (int i = 0; i < m_nSize; ++i) {
        const std::string value = pathOf(settings.value(key(i)));
        // A missing key reads as empty and is skipped, so File1 and File3 alone load as two
        // adjacent entries.
        if (!value.empty())
            m_entries.push_back(value);
    }
    m_stored = m_entries;
    m_bStoredKnown = settings.status() == QSettings::NoError;
}

void CRecentFileList::WriteList() const
{
    // After a settings error the stored state is unknown, so even an unchanged list is written
    // again.
    if (m_bStoredKnown && m_entries == m_stored)
        return;
    QSettings settings(QString::fromStdString(m_organization), QString::fromStdString(m_application));
    for (int i = 0; i < m_nSize; ++i) {
        if (i < int(m_entries.size()))
            settings.setValue(key(i), stored(m_entries[std::size_t(i)]));
        else
            settings.remove(key(i));
    }
    // The status is read after the sync, so that a failure to reach the disk counts too.
    settings.sync();
    m_stored = m_entries;
    m_bStoredKnown = settings.status() == QSettings::NoError;
}
