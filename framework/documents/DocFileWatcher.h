// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

class CDocument;

// Watches the files of open documents for changes that other programs make (written,
// replaced, removed) and hands each change to its document once the file has settled:
// an unmodified document reloads, a modified one is asked once, when the application is
// next active, whether to reload; a removed file leaves the document open and modified.
// The document's own reads and writes leave the file as the document knows it (its
// identity), so they trigger nothing.
//
// Over QFileSystemWatcher: a file's watch follows its inode, so it is armed again on the
// new file after a replacement by rename; the folder is watched too, so that a file that
// comes back after a removal is seen. A path that the watcher cannot take (a name that is
// not UTF-8, no watches left) is looked at once a second instead.
//
// Everything runs in the application's thread; nothing is watched without a
// QCoreApplication.
class CDocFileWatcher {
public:
    // Watches the document's file (its path name) from now on, as the document last read
    // or wrote it; a document without a path is not watched.
    static void Watch(CDocument* pDoc);
    // Stops watching the document and drops what was pending for it.
    static void Forget(CDocument* pDoc);

    // How many event loops run while the application waits for input with no modal window
    // open: 1 while the application's own loop runs, 0 (the default) where a test drives
    // the events. Questions wait for that level, so that none opens inside another's loop.
    static void SetIdleLoopLevel(int level);

    // The question asked of a modified document whose file changed.
    static std::string ReloadQuestion(const std::string& shownPath);

    // How long a change waits for the file to settle before its document hears of it; how
    // long a file that could not be read is given before that is reported; how often a
    // path that cannot be watched is looked at.
    static constexpr int kSettleMs = 50;
    static constexpr int kRetryMs = 400;
    static constexpr int kPollMs = 1000;
};
