// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/FileFollower.h"

#include "framework/core/Translate.h"
#include "document/CsvFile.h"
#include "framework/files/NativePath.h"

#include <QString>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr std::size_t kPiece = 1 << 20;

std::string nameOf(const std::string& path) { return AfxPathToQString(AfxFileNameOf(path)).toStdString(); }

// Reads exactly n bytes at offset unless the file ends first; the bytes read.
std::int64_t readAt(int fd, char* into, std::size_t n, std::int64_t offset)
{
    std::size_t got = 0;
    while (got < n) {
        // pread may deliver less than asked, so the loop goes on from what it has. An error ends
        // it just as the end of the file does: callers see only a short count.
        const ssize_t r = ::pread(fd, into + got, n - got, off_t(offset + std::int64_t(got)));
        if (r < 0 && errno == EINTR)
            continue;
        if (r <= 0)
            break;
        got += std::size_t(r);
    }
    return std::int64_t(got);
}

// What stands at a followed path when it is not a regular file.
std::string kindOf(mode_t mode)
{
    if (S_ISFIFO(mode))
        return AfxTranslate("CFileFollower", "a named pipe");
    if (S_ISDIR(mode))
        return AfxTranslate("CFileFollower", "a folder");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return AfxTranslate("CFileFollower", "a device");
    if (S_ISSOCK(mode))
        return AfxTranslate("CFileFollower", "a socket");
    return AfxTranslate("CFileFollower", "not a regular file");
}

// The most memory the program may take: the machine's, less where a limit says less.
std::int64_t memoryLimit()
{
    std::int64_t most = std::numeric_limits<std::int64_t>::max();
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    if (pages > 0 && pageSize > 0)
        most = std::int64_t(pages) * pageSize;
    for (const int resource : {RLIMIT_AS, RLIMIT_DATA}) {
        struct rlimit limit {};
        if (::getrlimit(resource, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY)
            most = std::min<std::int64_t>(most, std::int64_t(limit.rlim_cur));
    }
    return most;
}

} // namespace

// Opens nothing; the first Poll does. m_csv is worked out from m_path, because the parameter has
// already been moved from.
CFileFollower::CFileFollower(std::string path, std::string column)
    : m_path(std::move(path)), m_column(std::move(column)), m_csv(CCsvFile::IsCsvPath(m_path))
{
}

CFileFollower::~CFileFollower()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool CFileFollower::reopen()
{
    if (m_fd >= 0)
        ::close(m_fd);
    // O_NONBLOCK keeps the open from waiting for a writer if the path names a FIFO, which the
    // S_ISREG test then turns down.
    m_fd = ::open(m_path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    struct stat st {};
    if (m_fd < 0 || ::fstat(m_fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
        return false;
    }
    // Taken from the open descriptor, not from the path, so they describe the file really being
    // read even if the path was replaced in between.
    m_device = std::uint64_t(st.st_dev);
    m_inode = std::uint64_t(st.st_ino);
    return true;
}

// Progress is reset as a whole: a parser or tail left from the old contents would be applied to
// the new ones. The descriptor stays open.
void CFileFollower::restart(CArray<std::int32_t>& series)
{
    series.RemoveAll();
    m_offset = 0;
    m_tailSize = 0;
    m_fresh.RemoveAll();
    m_parser.reset();
}

bool CFileFollower::sameBytesBefore(std::int64_t offset)
{
    // Nothing saved means nothing to contradict. Below, a short read counts as a difference.
    if (m_tailSize == 0)
        return true;
    char now[sizeof m_tail];
    return readAt(m_fd, now, std::size_t(m_tailSize), offset - m_tailSize) == m_tailSize
        && std::memcmp(now, m_tail, std::size_t(m_tailSize)) == 0;
}

CFileFollower::Step CFileFollower::Poll(CArray<std::int32_t>& series)
{
    bool restarted = false;
    // The file at the path now: another one after a replacement, none while it is gone.
    struct stat atPath {};
    if (::stat(m_path.c_str(), &atPath) != 0)
        return Step::unchanged;
    // A pipe, a device or a folder under the name is no file that grows: reading it
    // would wait for ever or never end.
    if (!S_ISREG(atPath.st_mode)) {
        m_error = AfxFormatText(AfxTranslate("CFileFollower", "%1 is now %2, not a file of values."), nameOf(m_path),
                                kindOf(atPath.st_mode));
        return Step::refused;
    }
    if (m_fd < 0 || std::uint64_t(atPath.st_dev) != m_device || std::uint64_t(atPath.st_ino) != m_inode) {
        const bool first = m_fd < 0 && m_offset == 0 && series.GetSize() == 0;
        if (!reopen())
            return Step::unchanged;
        if (!first || series.GetSize() != 0) {
            restart(series);
            restarted = true;
        }
    }
    struct stat st {};
    if (::fstat(m_fd, &st) != 0)
        return Step::unchanged;
    const std::int64_t size = std::int64_t(st.st_size);
    // More bytes than memory can hold values of (a sparse file, a runaway writer).
    if (size > memoryLimit()) {
        m_error = AfxFormatText(AfxTranslate("CFileFollower", "%1 has grown larger than memory (%2 bytes)."),
                                nameOf(m_path), std::to_string(size));
        return Step::refused;
    }
    // Shorter than what was read, or other bytes where it was read: read it again.
    if (size < m_offset || !sameBytesBefore(m_offset)) {
        restart(series);
        restarted = true;
    }
    bool any = false;
    const Step step = m_csv ? readCsv(series, size, any) : readDocument(series, size, any);
    if (step == Step::refused)
        return step;
    if (m_offset == size)
        m_identity = CFileIdentity::FromStat(st, false);
    return restarted ? Step::restarted : any ? Step::grew : Step::unchanged;
}

CFileFollower::Step CFileFollower::readCsv(CArray<std::int32_t>& series, std::int64_t size, bool& any)
{
    if (m_parser == nullptr) {
        m_parser = std::make_unique<CCsvParser>(m_fresh, m_column);
        m_parser->KeepValuesBeforeRefusal();
    }
    std::vector<char> piece(std::min<std::int64_t>(std::int64_t(kPiece), std::max<std::int64_t>(size - m_offset, 1)));
    while (m_offset < size) {
        const std::int64_t n = readAt(m_fd, piece.data(), std::min<std::size_t>(piece.size(), std::size_t(size - m_offset)), m_offset);
        if (n <= 0)
            break;
        if (!m_parser->Feed(piece.data(), std::size_t(n))) {
            // Every good line before the bad one stays.
            takeSettled(series, any);
            m_error = m_parser->Message(nameOf(m_path));
            return Step::refused;
        }
        m_offset += n;
        // The bytes just before the point reached, to compare at the next poll.
        m_tailSize = int(std::min<std::int64_t>(m_offset, std::int64_t(sizeof m_tail)));
        if (n >= m_tailSize)
            std::memcpy(m_tail, piece.data() + n - m_tailSize, std::size_t(m_tailSize));
        else
            readAt(m_fd, m_tail, std::size_t(m_tailSize), m_offset - m_tailSize);
        if (!takeSettled(series, any)) {
            m_error = AfxFormatText(AfxTranslate("CFileFollower", "%1 holds more values than a document can."),
                                    nameOf(m_path));
            return Step::refused;
        }
    }
    return Step::grew;
}

bool CFileFollower::takeSettled(CArray<std::int32_t>& series, bool& any)
{
    // Values of the first line stay with the reader until it knows the text's shape.
    if (!m_parser->ValuesSettled() || m_fresh.IsEmpty())
        return true;
    if (series.GetSize() + m_fresh.GetSize() > std::numeric_limits<std::int32_t>::max())
        return false;
    series.AppendShared(std::as_const(m_fresh).GetData(), m_fresh.GetSize());
    m_fresh.RemoveAll();
    any = true;
    return true;
}

CFileFollower::Step CFileFollower::readDocument(CArray<std::int32_t>& series, std::int64_t size, bool& any)
{
    // The count, which the writer raises as it appends, and the values it covers.
    std::int32_t count = 0;
    if (size < 4 || readAt(m_fd, reinterpret_cast<char*>(&count), 4, 0) != 4)
        return Step::unchanged;
    // A count of 10 in a file of 26 bytes gives min(10, 22 / 4) = 5: values not yet written, or
    // half written, are left for later. A negative count gives 0.
    const std::int64_t held = std::min<std::int64_t>(std::max<std::int32_t>(count, 0), (size - 4) / 4);
    if (held < series.GetSize()) {
        restart(series);
        // The series is now empty, so the second call cannot come back here.
        return readDocument(series, size, any);
    }
    std::vector<std::int32_t> values;
    while (series.GetSize() < held) {
        const std::int64_t n = std::min<std::int64_t>(held - series.GetSize(), std::int64_t(kPiece / 4));
        values.resize(std::size_t(n));
        const std::int64_t at = 4 + series.GetSize() * 4;
        if (readAt(m_fd, reinterpret_cast<char*>(values.data()), std::size_t(n) * 4, at) != n * 4)
            break;
        series.AppendShared(values.data(), n);
        any = true;
    }
    // What follows the values read is the writer's next value: the point to compare from.
    m_offset = 4 + series.GetSize() * 4;
    // The count is left out of the tail because it changes with each append. Two values give
    // offset 12 and a tail of 8 bytes.
    m_tailSize = int(std::min<std::int64_t>(m_offset - 4, std::int64_t(sizeof m_tail)));
    if (m_tailSize > 0)
        readAt(m_fd, m_tail, std::size_t(m_tailSize), m_offset - m_tailSize);
    return Step::grew;
}
