// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/files/DesktopRecentFiles.h"

#include "framework/core/Translate.h"
#include "framework/files/NativePath.h"
#include "framework/files/SafeFileWriter.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMimeDatabase>
#include <QStandardPaths>
#include <QUrl>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <fcntl.h>
#include <unistd.h>

#include <utility>

namespace {

// Records a file in the desktop's shared list of recently used files, an XML bookmark list. Add
// works out the entry's values and gives AfxWriteFileSafely a callback that reads the present list
// and streams the changed one to the device. There ListRewrite either writes a new list or copies
// the old one token by token, replacing the start tag of the matching entry and this program's
// record in it, and adding what is missing. A ListRewrite is made afresh for each write, since its
// flags describe a single pass.
const QString kBookmarkNs = QStringLiteral("http://www.freedesktop.org/standards/desktop-bookmarks");
const QString kMimeNs = QStringLiteral("http://www.freedesktop.org/standards/shared-mime-info");

// Copies the list token by token, changing the one entry of the file (or adding it) and,
// in it, this program's record.
class ListRewrite {
public:
    ListRewrite(QXmlStreamWriter& out, QString href, QString localFile, QString mimeType, QString appName, QString exec)
        : m_out(out), m_href(std::move(href)), m_localFile(std::move(localFile)), m_mimeType(std::move(mimeType)),
          m_appName(std::move(appName)), m_exec(std::move(exec)),
          m_now(QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.zzz'Z'")))
    {
    }

    // The whole list from in; false with the reason when it is no bookmark list.
    bool Copy(QXmlStreamReader& in, std::string& reason)
    {
        // The number of open elements, the current one included: xbel is at 1 and its direct
        // bookmarks at 2. A bookmark inside a folder is at 3 and is copied unchanged.
        int depth = 0;
        while (!in.atEnd()) {
            const QXmlStreamReader::TokenType token = in.readNext();
            // The reader's error is turned into a reason after the loop.
            if (token == QXmlStreamReader::Invalid)
                break;
            if (token == QXmlStreamReader::StartElement) {
                ++depth;
                if (depth == 1 && (in.name() != QLatin1String("xbel") || !in.namespaceUri().isEmpty())) {
                    reason = AfxTranslate("CDesktopRecentFiles", "it is not a list of bookmarks");
                    return false;
                }
                if (depth == 2 && in.name() == QLatin1String("bookmark") && isOurs(in.attributes())) {
                    // startOurs has written the start tag, so the copy at the loop's end is
                    // skipped. The entry's children and end tag still pass through that copy.
                    startOurs(in);
                    continue;
                }
                if (m_inOurs && in.namespaceUri() == kBookmarkNs && in.name() == QLatin1String("application")
                    && in.attributes().value(QLatin1String("name")) == m_appName) {
                    // A count of 3 becomes 4; a missing or unreadable count reads as 0 and becomes
                    // 1. Only the start tag is written here, because the old record's end tag is
                    // copied when its token comes.
                    writeApplication(in.attributes().value(QLatin1String("count")).toInt() + 1, false);
                    m_ourApplication = true;
                    continue;
                }
            } else if (token == QXmlStreamReader::EndElement) {
                // This runs before the end tag is copied, so a record added here lands inside the
                // applications element.
                if (m_inOurs && in.namespaceUri() == kBookmarkNs && in.name() == QLatin1String("applications")) {
                    m_sawApplications = true;
                    if (!m_ourApplication)
                        writeApplication(1, true);
                }
                // The entry ends here. One without an applications element gets a whole info block
                // as its last child.
                if (m_inOurs && depth == 2) {
                    if (!m_sawApplications)
                        writeInfo();
                    m_inOurs = false;
                }
                if (depth == 1 && !m_found) {
                    // After the line end before the list's end tag.
                    writeBookmark(QStringLiteral("  "));
                    m_out.writeCharacters(QStringLiteral("\n"));
                }
                // Lowered only after the checks above, so that an end tag is seen at the same
                // depth as its start tag.
                --depth;
            }
            m_out.writeCurrentToken(in);
        }
        if (in.hasError()) {
            reason = AfxFormatText(AfxTranslate("CDesktopRecentFiles", "it is not well-formed XML (line %1: %2)"),
                                   std::to_string(in.lineNumber()), in.errorString().toStdString());
            return false;
        }
        return true;
    }

    // A list of the one entry, for a file that is not there yet.
    void WriteNew()
    {
        m_out.writeStartDocument();
        m_out.writeCharacters(QStringLiteral("\n"));
        m_out.writeStartElement(QStringLiteral("xbel"));
        m_out.writeAttribute(QStringLiteral("version"), QStringLiteral("1.0"));
        // Declared on the root, so that the elements written below use these prefixes and need no
        // declarations of their own.
        m_out.writeNamespace(kBookmarkNs, QStringLiteral("bookmark"));
        m_out.writeNamespace(kMimeNs, QStringLiteral("mime"));
        // Nothing has ended the root tag's line yet, so the indent brings its own line end, unlike
        // the one in Copy.
        writeBookmark(QStringLiteral("\n  "));
        m_out.writeCharacters(QStringLiteral("\n"));
        m_out.writeEndElement();
        m_out.writeEndDocument();
    }

private:
    bool isOurs(const QXmlStreamAttributes& attributes) const
    {
        const QString href = attributes.value(QLatin1String("href")).toString();
        return href == m_href || (!m_localFile.isEmpty() && QUrl(href).toLocalFile() == m_localFile);
    }

    void startOurs(const QXmlStreamReader& in)
    {
        m_found = m_inOurs = true;
        m_out.writeStartElement(QStringLiteral("bookmark"));
        // The two times are left out here and written anew below, since an attribute given twice
        // would make the XML malformed. The others, such as the time of adding, are kept.
        for (const QXmlStreamAttribute& a : in.attributes())
            if (a.name() != QLatin1String("modified") && a.name() != QLatin1String("visited"))
                m_out.writeAttribute(a);
        m_out.writeAttribute(QStringLiteral("modified"), m_now);
        m_out.writeAttribute(QStringLiteral("visited"), m_now);
    }

    // This program's record; empty writes it as an element of its own, else only its start.
    void writeApplication(int count, bool empty)
    {
        // Attributes written next go to whichever element was just begun, so both forms share the
        // lines below.
        if (empty)
            m_out.writeEmptyElement(kBookmarkNs, QStringLiteral("application"));
        else
            m_out.writeStartElement(kBookmarkNs, QStringLiteral("application"));
        m_out.writeAttribute(QStringLiteral("name"), m_appName);
        m_out.writeAttribute(QStringLiteral("exec"), m_exec);
        m_out.writeAttribute(QStringLiteral("modified"), m_now);
        m_out.writeAttribute(QStringLiteral("count"), QString::number(count));
    }

    // Writes the file's type and a first record of this program. The mime-type and application
    // elements are empty and close themselves, so the three end calls close applications, metadata
    // and info.
    void writeInfo()
    {
        m_out.writeStartElement(QStringLiteral("info"));
        m_out.writeStartElement(QStringLiteral("metadata"));
        m_out.writeAttribute(QStringLiteral("owner"), QStringLiteral("http://freedesktop.org"));
        m_out.writeEmptyElement(kMimeNs, QStringLiteral("mime-type"));
        m_out.writeAttribute(QStringLiteral("type"), m_mimeType);
        m_out.writeStartElement(kBookmarkNs, QStringLiteral("applications"));
        writeApplication(1, true);
        m_out.writeEndElement();
        m_out.writeEndElement();
        m_out.writeEndElement();
    }

    void writeBookmark(const QString& indent)
    {
        // Copy looks at this flag at the list's end to decide whether an entry must still be
        // added.
        m_found = true;
        m_out.writeCharacters(indent);
        m_out.writeStartElement(QStringLiteral("bookmark"));
        m_out.writeAttribute(QStringLiteral("href"), m_href);
        m_out.writeAttribute(QStringLiteral("added"), m_now);
        m_out.writeAttribute(QStringLiteral("modified"), m_now);
        m_out.writeAttribute(QStringLiteral("visited"), m_now);
        writeInfo();
        m_out.writeEndElement();
    }

    QXmlStreamWriter& m_out;
    const QString m_href;
    const QString m_localFile;
    const QString m_mimeType;
    const QString m_appName;
    const QString m_exec;
    // Taken once in the constructor, so that all times written in one pass are equal.
    const QString m_now;
    bool m_found = false;
    // True from the start tag of the matching entry to its end tag; records in other entries are
    // left alone.
    bool m_inOurs = false;
    bool m_sawApplications = false;
    bool m_ourApplication = false;
};

} // namespace

CDesktopRecentFiles::CDesktopRecentFiles(std::string appName, std::string exec)
    : m_appName(std::move(appName)), m_exec(std::move(exec))
{
}

std::string CDesktopRecentFiles::ListPath()
{
    // The generic data folder is common to all programs of the user, so they share one list.
    return AfxPathFromQString(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                              + QStringLiteral("/recently-used.xbel"));
}

bool CDesktopRecentFiles::Add(const std::string& path, std::string& reason) const
{
    // Made absolute first, because a file URL needs a full path.
    const QString file = AfxPathToQString(AfxAbsolutePath(path));
    const QString href = QString::fromLatin1(QUrl::fromLocalFile(file).toEncoded());
    // Judged by the name alone, without reading the file's content.
    const QString mimeType = QMimeDatabase().mimeTypeForFile(file, QMimeDatabase::MatchExtension).name();
    const std::string list = ListPath();
    // Drops the last part of the path: "/a/b/list.xbel" gives the folder "/a/b".
    QDir().mkpath(AfxPathToQString(list).section(QLatin1Char('/'), 0, -2));
    // A list that is not there yet is made empty first (private to the user, as its
    // history is), so that programs adding at once take turns on its lock from the start.
    if (const int fd = ::open(list.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600); fd >= 0)
        ::close(fd);
    // Set by the callback when the old list cannot be read or copied; kept apart from the reason
    // that the save itself gives.
    std::string why;
    // The list is read under the save's lock, so that two programs of ours adding at once
    // do not lose each other's entry.
    const auto write = [&](QIODevice& device) {
        QFile current(AfxPathToQString(list));
        QByteArray bytes;
        if (current.exists()) {
            if (!current.open(QIODevice::ReadOnly)) {
                why = AfxFormatText(AfxTranslate("CDesktopRecentFiles", "it cannot be read: %1"),
                                    current.errorString().toStdString());
                return false;
            }
            // The old list is wholly in memory before any output is made.
            bytes = current.readAll();
        }
        QXmlStreamWriter out(&device);
        ListRewrite rewrite(out, href, file, mimeType, QString::fromStdString(m_appName),
                            QString::fromStdString(m_exec));
        // The empty file created above ends up here, as does a list of nothing but white space.
        if (bytes.trimmed().isEmpty()) {
            rewrite.WriteNew();
            return !out.hasError();
        }
        QXmlStreamReader in(bytes);
        return rewrite.Copy(in, why) && !out.hasError();
    };
    CSafeWriteOptions options;
    // Waits at most two seconds for another program's save.
    options.lockWait = std::chrono::milliseconds(2000);
    if (AfxWriteFileSafely(list, write, reason, nullptr, options))
        return true;
    // The callback's reason is the more precise one, so it replaces the save's and names the list.
    if (!why.empty())
        reason = list + ": " + why;
    return false;
}
