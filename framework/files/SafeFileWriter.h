#pragma once
#include "framework/files/FileIdentity.h"

#include <functional>
#include <string>

class QIODevice;

// What a safe write leaves to its caller besides success or the reason of failure.
struct CSafeWriteInfo {
    // Something stood at the path before the write: a file, or a link even to nothing.
    bool existed = false;
    // The file as written, for telling later whether someone else changed it.
    CFileIdentity written;
    // The write failed in place and the old bytes could not be put back: they are kept
    // in backupPath, and the target may hold part of the new content.
    bool oldContentSetAside = false;
    std::string backupPath;
};

// Writes a file so that a failure never loses what it held. A link is followed and kept.
// Where the new file can take the old one's owner, group and mode and the old file has
// one link, the content goes to a temporary ".<name>.vistrel-save-XXXXXX" beside it, is
// flushed, checked and synced, then renamed over the target and the folder is synced.
// Otherwise (another owner, a hard link) the old bytes are first copied to a backup
// ".<name>.vistrel-backup-XXXXXX" beside it and the file is rewritten in place; the backup
// goes once the new bytes are synced, and on a failure the old bytes are put back.
// Temporaries that an interrupted save of the same file left behind are removed.
// On failure reason says why and no temporary is left.
bool AfxWriteFileSafely(const std::string& path, const std::function<bool(QIODevice&)>& write,
                        std::string& reason, CSafeWriteInfo* info = nullptr);
