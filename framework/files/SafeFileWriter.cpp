#include "framework/files/SafeFileWriter.h"

#include "framework/files/NativePath.h"

#include <QFile>

#include <cerrno>
#include <climits>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

constexpr const char* kSaveMark = ".vistrel-save-";
constexpr const char* kBackupMark = ".vistrel-backup-";
constexpr std::size_t kRandomPart = 6;  // the XXXXXX of mkostemp
constexpr std::size_t kMaxName = NAME_MAX;

// A file descriptor closed when it goes.
class FileHandle {
public:
    explicit FileHandle(int fd = -1) : m_fd(fd) {}
    ~FileHandle() { Reset(); }
    FileHandle(FileHandle&& other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}
    FileHandle& operator=(FileHandle&& other) noexcept
    {
        if (this != &other) {
            Reset();
            m_fd = std::exchange(other.m_fd, -1);
        }
        return *this;
    }
    int Get() const { return m_fd; }
    explicit operator bool() const { return m_fd >= 0; }
    void Reset()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }

private:
    int m_fd;
};

std::string errorText(int err) { return std::strerror(err); }

// ".<name><mark>", the name shortened so that the whole sibling name fits one component.
std::string siblingPrefix(const std::string& name, const char* mark)
{
    const std::size_t room = kMaxName - 1 - std::strlen(mark) - kRandomPart;
    return "." + name.substr(0, room) + mark;
}

// path with its links followed to where they lead, which need not exist yet.
std::string followLinks(std::string path)
{
    for (int hops = 0; hops < 40; ++hops) {
        char buffer[PATH_MAX];
        const ssize_t n = ::readlink(path.c_str(), buffer, sizeof buffer);
        if (n < 0 || std::size_t(n) >= sizeof buffer)
            return path;
        const std::string target(buffer, std::size_t(n));
        path = target.front() == '/' ? target : AfxFolderOf(path) + "/" + target;
    }
    return path;  // opening it reports the loop
}

// Creates an empty file folder/prefix + six random characters, holding an exclusive lock
// on it so that no other save takes it for one left behind. created receives its status
// where the lock could be taken.
FileHandle createLockedSibling(const std::string& folder, const std::string& prefix, std::string& path, int& err,
                               struct stat& created)
{
    for (int attempt = 0; attempt < 8; ++attempt) {
        std::string name = folder + "/" + prefix + std::string(kRandomPart, 'X');
        FileHandle file(::mkostemp(name.data(), O_CLOEXEC));
        if (!file) {
            err = errno;
            return FileHandle();
        }
        path = name;
        if (::flock(file.Get(), LOCK_EX) != 0) {
            created = {};
            return file;  // no locks here: nobody can take it for stale either
        }
        // Another save removes only files it could lock; one may have taken this name
        // between its creation and the lock.
        if (::fstat(file.Get(), &created) == 0 && created.st_nlink > 0)
            return file;
    }
    err = EEXIST;
    return FileHandle();
}

// The folder of the file, open for listing and, after a rename, for syncing.
class FolderHandle {
public:
    // The listing leaves the folder's access time alone where the owner may ask so: every
    // save changes the folder, so with relatime each listing would write its access time
    // again, and the folder's sync would wait for that too.
    explicit FolderHandle(const std::string& folder)
    {
        int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_CLOEXEC | O_NOATIME);
        if (fd < 0 && errno == EPERM)
            fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0 && (m_dir = ::fdopendir(fd)) == nullptr)
            ::close(fd);
    }
    ~FolderHandle()
    {
        if (m_dir != nullptr)
            ::closedir(m_dir);
    }
    FolderHandle(const FolderHandle&) = delete;
    FolderHandle& operator=(const FolderHandle&) = delete;

    DIR* Get() const { return m_dir; }
    // A folder that cannot be synced (some file systems refuse) leaves the rename as it is.
    void Sync() const
    {
        if (m_dir != nullptr)
            ::fsync(::dirfd(m_dir));
    }

private:
    DIR* m_dir = nullptr;
};

// Removes the temporaries of saves of this file that ended before their rename: files
// named prefix + six characters, regular, with one link and no save holding their lock.
void removeStaleTemporaries(const FolderHandle& folder, const std::string& prefix)
{
    DIR* dir = folder.Get();
    if (dir == nullptr)
        return;
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name.size() == prefix.size() + kRandomPart && name.compare(0, prefix.size(), prefix) == 0)
            names.push_back(name);
    }
    const int dirFd = ::dirfd(dir);
    for (const std::string& name : names) {
        FileHandle file(::openat(dirFd, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        struct stat st {};
        if (!file || ::fstat(file.Get(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_nlink != 1)
            continue;
        if (::flock(file.Get(), LOCK_EX | LOCK_NB) != 0)
            continue;  // a save in progress
        struct stat now {};
        if (::fstatat(dirFd, name.c_str(), &now, AT_SYMLINK_NOFOLLOW) == 0 && now.st_dev == st.st_dev
            && now.st_ino == st.st_ino)
            ::unlinkat(dirFd, name.c_str(), 0);
    }
}

mode_t creationMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Gives a new file, created with the status given, the old one's owner, group and mode;
// false when it cannot have them.
bool takeOverOwnership(int fd, const struct stat& created, const struct stat& old)
{
    const bool sameOwners = created.st_nlink > 0 && created.st_uid == old.st_uid && created.st_gid == old.st_gid;
    if ((!sameOwners && ::fchown(fd, old.st_uid, old.st_gid) != 0) || ::fchmod(fd, old.st_mode & 07777) != 0)
        return false;
    struct stat st {};
    return ::fstat(fd, &st) == 0 && st.st_uid == old.st_uid && st.st_gid == old.st_gid
        && (st.st_mode & 07777) == (old.st_mode & 07777);
}

// Copies the first length bytes of one file to the start of another.
bool copyBytes(int from, int to, off_t length, int& err)
{
    char buffer[1 << 16];
    for (off_t done = 0; done < length;) {
        const ssize_t got = ::pread(from, buffer, std::size_t(std::min<off_t>(length - done, sizeof buffer)), done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            err = got < 0 ? errno : EIO;
            return false;
        }
        for (ssize_t put = 0; put < got;) {
            const ssize_t n = ::pwrite(to, buffer + put, std::size_t(got - put), done + put);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                err = n < 0 ? errno : EIO;
                return false;
            }
            put += n;
        }
        done += got;
    }
    return true;
}

// Runs write into fd from its start, cuts the file to what was written, checks that
// all of it is there and syncs it; st receives the status of the file as written. On
// failure reason says why.
bool writeContent(int fd, const std::function<bool(QIODevice&)>& write, std::string& reason, struct stat& st)
{
    QFile file;
    if (!file.open(fd, QIODevice::WriteOnly, QFileDevice::DontCloseHandle)) {
        reason = file.errorString().toStdString();
        return false;
    }
    bool ok = write(file) && file.flush() && file.error() == QFileDevice::NoError;
    const qint64 length = file.pos();
    st = {};
    if (ok && ::fstat(fd, &st) != 0) {
        ok = false;
        reason = errorText(errno);
    }
    // Old content longer than the new (a rewrite in place) is cut; a new file has none.
    if (ok && st.st_size > length && (::ftruncate(fd, length) != 0 || ::fstat(fd, &st) != 0)) {
        ok = false;
        reason = errorText(errno);
    }
    if (ok && st.st_size != length) {
        ok = false;
        reason = "only " + std::to_string(st.st_size) + " of " + std::to_string(length) + " bytes could be written";
    }
    if (ok && ::fsync(fd) != 0) {
        ok = false;
        reason = errorText(errno);
    }
    if (!ok && reason.empty())
        reason = file.error() != QFileDevice::NoError ? file.errorString().toStdString()
                                                      : std::string("the file could not be written");
    file.close();
    return ok;
}

bool finishByRename(FileHandle temp, const std::string& tempPath, const std::string& target,
                    const std::function<bool(QIODevice&)>& write, std::string& reason, CSafeWriteInfo& info,
                    bool isLink, const FolderHandle& folder)
{
    struct stat st {};
    bool ok = writeContent(temp.Get(), write, reason, st);
    if (ok && ::rename(tempPath.c_str(), target.c_str()) != 0) {
        ok = false;
        reason = errorText(errno);
    }
    if (!ok) {
        ::unlink(tempPath.c_str());
        return false;
    }
    // The lock is held until the new name is in place.
    temp.Reset();
    folder.Sync();
    info.written = CFileIdentity::FromStat(st, isLink);
    return true;
}

bool writeInPlace(const std::string& target, const std::function<bool(QIODevice&)>& write, std::string& reason,
                  CSafeWriteInfo& info, bool isLink)
{
    FileHandle file(::open(target.c_str(), O_RDWR | O_CLOEXEC));
    struct stat old {};
    if (!file || ::fstat(file.Get(), &old) != 0) {
        reason = errorText(errno);
        return false;
    }
    // The old bytes go to a backup beside the file first, so that nothing is lost if
    // the rewrite fails or is cut short.
    std::string backupPath;
    int err = 0;
    struct stat created {};
    FileHandle backup = createLockedSibling(AfxFolderOf(target), siblingPrefix(AfxFileNameOf(target), kBackupMark),
                                            backupPath, err, created);
    const bool copied = backup && copyBytes(file.Get(), backup.Get(), old.st_size, err)
        && (::fsync(backup.Get()) == 0 || (err = errno, false));
    if (!copied) {
        if (backup)
            ::unlink(backupPath.c_str());
        reason = "no backup copy of the old content could be made beside it (" + errorText(err) + ")";
        return false;
    }
    struct stat st {};
    if (!writeContent(file.Get(), write, reason, st)) {
        const bool restored = copyBytes(backup.Get(), file.Get(), old.st_size, err)
            && ::ftruncate(file.Get(), old.st_size) == 0 && ::fsync(file.Get()) == 0;
        if (restored) {
            ::unlink(backupPath.c_str());
        } else {
            info.oldContentSetAside = true;
            info.backupPath = backupPath;
        }
        return false;
    }
    ::unlink(backupPath.c_str());
    info.written = CFileIdentity::FromStat(st, isLink);
    return true;
}

} // namespace

bool AfxWriteFileSafely(const std::string& path, const std::function<bool(QIODevice&)>& write,
                        std::string& reason, CSafeWriteInfo* pInfo)
{
    CSafeWriteInfo local;
    CSafeWriteInfo& info = pInfo != nullptr ? *pInfo : local;
    info = CSafeWriteInfo();
    reason.clear();
    // What stands at path; where it is no link, that is the target itself.
    struct stat old {};
    const bool standing = ::lstat(path.c_str(), &old) == 0;
    int statError = errno;
    info.existed = standing;
    const bool isLink = standing && S_ISLNK(old.st_mode);
    const std::string target = isLink ? followLinks(path) : path;
    const std::string folderPath = AfxFolderOf(target);
    const std::string name = AfxFileNameOf(target);
    const FolderHandle folder(folderPath);
    removeStaleTemporaries(folder, siblingPrefix(name, kSaveMark));

    bool exists = standing;
    if (isLink) {
        exists = ::stat(target.c_str(), &old) == 0;
        statError = errno;
    }
    if (!exists && statError != ENOENT) {
        reason = errorText(statError);
        return false;
    }
    if (exists && !S_ISREG(old.st_mode)) {
        reason = S_ISDIR(old.st_mode) ? errorText(EISDIR) : std::string("it is not a regular file");
        return false;
    }
    if (!exists || old.st_nlink == 1) {
        std::string tempPath;
        int err = 0;
        struct stat created {};
        FileHandle temp = createLockedSibling(folderPath, siblingPrefix(name, kSaveMark), tempPath, err, created);
        if (!temp && !exists) {
            reason = errorText(err);
            return false;
        }
        if (temp) {
            const bool owned = exists ? takeOverOwnership(temp.Get(), created, old)
                                      : ::fchmod(temp.Get(), creationMode()) == 0;
            if (owned)
                return finishByRename(std::move(temp), tempPath, target, write, reason, info, isLink, folder);
            ::unlink(tempPath.c_str());
        }
    }
    return writeInPlace(target, write, reason, info, isLink);
}
