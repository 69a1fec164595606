// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/files/NativePath.h"

#include <QFile>
#include <QString>
#include <QUrl>

#include <cstdlib>
#include <dirent.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// Works on paths as raw bytes and converts them to and from Qt's text. The absolute form is made
// by splitting a path into components and joining the kept ones again, without asking the file
// system about links; the canonical form leaves that to realpath. Coming back from Qt, a path
// whose text lost bytes is rebuilt component by component, by searching each folder for the entry
// that Qt shows the same way.
std::vector<std::string> componentsOf(const std::string& path)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= path.size()) {
        // After the last separator find gives npos, which min cuts to the length, and the next
        // start ends the loop. "/a//b" has ends at 0, 2, 3 and 5, and yields "a" and "b".
        const std::size_t end = std::min(path.find('/', start), path.size());
        if (end > start)
            parts.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

std::string workingFolder()
{
    // Given a null buffer, getcwd allocates one with malloc, hence the free.
    std::unique_ptr<char, decltype(&std::free)> cwd(::getcwd(nullptr, 0), &std::free);
    return cwd != nullptr ? std::string(cwd.get()) : std::string("/");
}

// The one entry of folder whose name Qt decodes to shown, or empty.
std::string entryShownAs(const std::string& folder, const QString& shown)
{
    struct Closer {
        void operator()(DIR* d) const { ::closedir(d); }
    };
    std::unique_ptr<DIR, Closer> dir(::opendir(folder.empty() ? "/" : folder.c_str()));
    if (dir == nullptr)
        return {};
    std::string found;
    while (const dirent* entry = ::readdir(dir.get())) {
        if (QFile::decodeName(entry->d_name) != shown)
            continue;
        if (!found.empty())
            return {};  // two names look alike: neither is chosen
        found = entry->d_name;
    }
    return found;
}

} // namespace

std::string AfxAbsolutePath(const std::string& path)
{
    const std::string full = !path.empty() && path[0] == '/' ? path : workingFolder() + "/" + path;
    std::vector<std::string> kept;
    for (std::string& part : componentsOf(full)) {
        if (part == ".")
            continue;
        if (part == "..") {
            // At the root ".." has nothing to take away, so "/../a" becomes "/a".
            if (!kept.empty())
                kept.pop_back();
            continue;
        }
        kept.push_back(std::move(part));
    }
    std::string out;
    for (const std::string& part : kept)
        out += "/" + part;
    return out.empty() ? "/" : out;
}

std::string AfxFileNameOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string AfxFolderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    // The root keeps its slash: for "/a" the text before the separator would be empty.
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string AfxCanonicalPath(const std::string& path)
{
    std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.c_str(), nullptr), &std::free);
    return real != nullptr ? std::string(real.get()) : std::string();
}

QString AfxPathToQString(const std::string& path) { return QFile::decodeName(QByteArray::fromStdString(path)); }

std::string AfxPathFromQString(const QString& path)
{
    const std::string plain = QFile::encodeName(path).toStdString();
    struct stat st {};
    // A name may really contain U+FFFD, so a path that exists as encoded is taken before any
    // search.
    if (!path.contains(QChar::ReplacementCharacter) || ::lstat(plain.c_str(), &st) == 0)
        return plain;
    // Qt shows a name that is not UTF-8 with U+FFFD, and encodes that back as other bytes:
    // find each such component under its real name.
    std::string out = path.startsWith('/') ? "" : ".";
    std::string folder = path.startsWith('/') ? "/" : ".";
    for (const QString& part : path.split('/', Qt::SkipEmptyParts)) {
        std::string name = QFile::encodeName(part).toStdString();
        if (part.contains(QChar::ReplacementCharacter)) {
            const std::string real = entryShownAs(folder, part);
            // With no match, or more than one, the encoded name stays, so a file that does not
            // exist yet still gets a path.
            if (!real.empty())
                name = real;
        }
        out += "/" + name;
        // The next component is looked up in the folder under its real name, so the order from the
        // left matters.
        folder = out;
    }
    // A relative path was built from ".", so "a/b" stands here as "./a/b" and loses its first two
    // characters.
    return path.startsWith('/') || out.size() < 2 ? out : out.substr(2);
}

std::string AfxPathFromFileUrl(const QUrl& url)
{
    // The fully encoded path is plain ASCII, so "%FF" becomes the single byte 0xFF without passing
    // through Unicode.
    return QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()).toStdString();
}
