// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/documents/DocFileWatcher.h"

#include "framework/core/Translate.h"
#include "framework/prompts/ProgressBox.h"

#include "framework/documents/Document.h"
#include "framework/files/FileIdentity.h"
#include "framework/prompts/MessageBox.h"
#include "framework/files/NativePath.h"

#include <QApplication>
#include <QFile>
#include <QFileSystemWatcher>
#include <QObject>
#include <QThread>
#include <QTimer>

#include <map>
#include <set>
#include <vector>

namespace {

int g_idleLoopLevel = 0;

// What is known of one watched document.
struct Entry {
    std::string path;
    QString watchedPath;  // the path as Qt takes it; empty when it has to be polled
    QString watchedFolder;
    CFileIdentity armed;     // the file that the watch was put on
    CFileIdentity polled;    // for a polled path: the file at the last look
    bool dirty = false;      // a change waits for the settle timer
    bool failed = false;     // the last reload could not read failedAs
    CFileIdentity failedAs;
    bool declined = false;   // the user kept the document over declinedAs, or was told it cannot be read
    CFileIdentity declinedAs;
    bool kept = false;       // the user kept the document's changes while it knew the file as keptWith
    CFileIdentity keptWith;
    bool asking = false;     // the reload question is open: the answer covers every change till then
    enum class Prompt { none, ask, report } prompt = Prompt::none;
    std::string report;
};

class Watcher : public QObject {
public:
    Watcher() : QObject(QCoreApplication::instance())
    {
        m_settle.setSingleShot(true);
        m_settle.setInterval(CDocFileWatcher::kSettleMs);
        m_poll.setInterval(CDocFileWatcher::kPollMs);
        m_prompts.setSingleShot(true);
        connect(&m_files, &QFileSystemWatcher::fileChanged, this, [this](const QString& p) { touched(p, false); });
        connect(&m_files, &QFileSystemWatcher::directoryChanged, this,
                [this](const QString& p) { touched(p, true); });
        connect(&m_settle, &QTimer::timeout, this, [this] { settle(); });
        connect(&m_poll, &QTimer::timeout, this, [this] { poll(); });
        connect(&m_prompts, &QTimer::timeout, this, [this] { showPrompts(); });
        if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
            connect(app, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
                if (state == Qt::ApplicationActive)
                    m_prompts.start(0);
            });
    }

    static Watcher* Get(bool create)
    {
        static Watcher* instance = nullptr;
        if (instance == nullptr && create && QCoreApplication::instance() != nullptr) {
            instance = new Watcher;
            // It goes with the application.
            connect(instance, &QObject::destroyed, [] { instance = nullptr; });
        }
        return instance;
    }

    void Watch(CDocument* doc)
    {
        if (doc->GetPathName().empty()) {
            Forget(doc);
            return;
        }
        Entry& e = m_entries[doc];
        const bool samePath = e.path == doc->GetPathName();
        e.path = doc->GetPathName();
        e.dirty = false;
        e.failed = false;
        e.kept = false;
        if (!e.asking)
            e.prompt = Entry::Prompt::none;
        if (!samePath)
            e.declined = false;
        arm(e);
        syncFolders();
    }

    void Forget(CDocument* doc)
    {
        const auto it = m_entries.find(doc);
        if (it == m_entries.end())
            return;
        const QString file = it->second.watchedPath;
        m_entries.erase(it);
        if (!file.isEmpty() && !watchedByOthers(file))
            m_files.removePath(file);
        syncFolders();
    }

private:
    bool watchedByOthers(const QString& file) const
    {
        for (const auto& [doc, e] : m_entries)
            if (e.watchedPath == file)
                return true;
        return false;
    }

    // Puts the file's watch on the file now at its path (after a replacement by rename
    // the old watch still follows the old inode, or was dropped with it).
    void arm(Entry& e)
    {
        const QString shown = AfxPathToQString(e.path);
        const bool representable = QFile::encodeName(shown).toStdString() == e.path;
        const CFileIdentity now = CFileIdentity::Of(e.path);
        e.polled = now;
        e.watchedFolder = representable ? AfxPathToQString(AfxFolderOf(e.path)) : QString();
        if (!representable) {
            e.watchedPath.clear();
            updatePolling();
            return;
        }
        const bool watched = m_files.files().contains(shown);
        if (watched && now.exists && now.device == e.armed.device && now.inode == e.armed.inode
            && e.watchedPath == shown)
            return;
        if (watched)
            m_files.removePath(shown);
        e.armed = now;
        e.watchedPath = shown;
        // A missing file is seen again through its folder.
        if (now.exists && !m_files.addPath(shown))
            e.watchedPath.clear();
        updatePolling();
    }

    void syncFolders()
    {
        std::set<QString> wanted;
        for (const auto& [doc, e] : m_entries)
            if (!e.watchedFolder.isEmpty())
                wanted.insert(e.watchedFolder);
        for (const QString& folder : m_files.directories())
            if (wanted.count(folder) == 0)
                m_files.removePath(folder);
        const QStringList have = m_files.directories();
        for (const QString& folder : wanted)
            if (!have.contains(folder))
                m_files.addPath(folder);
    }

    void updatePolling()
    {
        bool any = false;
        for (const auto& [doc, e] : m_entries)
            any = any || e.watchedPath.isEmpty();
        if (any && !m_poll.isActive())
            m_poll.start();
        else if (!any)
            m_poll.stop();
    }

    void touched(const QString& path, bool folder)
    {
        for (auto& [doc, e] : m_entries)
            if ((folder ? e.watchedFolder : e.watchedPath) == path)
                e.dirty = true;
        if (!m_settle.isActive())
            m_settle.start();
    }

    void poll()
    {
        bool any = false;
        for (auto& [doc, e] : m_entries) {
            if (!e.watchedPath.isEmpty())
                continue;
            const CFileIdentity now = CFileIdentity::Of(e.path);
            if (now != e.polled) {
                e.polled = now;
                e.dirty = any = true;
            }
        }
        if (any && !m_settle.isActive())
            m_settle.start();
    }

    void settle()
    {
        // Long work reads the document between turns of the event loop: a reload waits.
        if (CProgressBox::Active()) {
            m_settle.start();
            return;
        }
        std::vector<CDocument*> dirty;
        for (auto& [doc, e] : m_entries)
            if (e.dirty) {
                e.dirty = false;
                dirty.push_back(doc);
            }
        for (CDocument* doc : dirty) {
            const auto it = m_entries.find(doc);
            if (it == m_entries.end())
                continue;  // closed by an earlier document's reload
            arm(it->second);
            check(doc, it->second);
        }
        syncFolders();
    }

    // Compares the file with what the document knows of it and acts on a difference.
    void check(CDocument* doc, Entry& e)
    {
        // The question open already answers for this change too.
        if (e.asking)
            return;
        const CFileIdentity now = CFileIdentity::Of(e.path);
        // Unchanged, the document's own write, or a change of mode, owner or links alone:
        // the bytes are the document's still (a save checks the file as a whole again).
        if (now.SameBytesAs(doc->GetFileIdentity())) {
            e.prompt = Entry::Prompt::none;
            return;
        }
        if (!now.exists) {
            // Removed: what the document shows is now found nowhere else.
            e.prompt = Entry::Prompt::none;
            if (!doc->IsModified())
                doc->SetModifiedFlag(TRUE);
            return;
        }
        if (e.declined && now.SameBytesAs(e.declinedAs))
            return;
        // Asked once: until the document is saved or read again, further changes ask nothing.
        if (e.kept && doc->GetFileIdentity() == e.keptWith)
            return;
        if (doc->IsModified()) {
            e.prompt = Entry::Prompt::ask;
            m_prompts.start(0);
            return;
        }
        reload(doc, e, now, false);
    }

    // Reads the file again; a file that cannot be read is given time to be finished by
    // its writer before that is reported.
    void reload(CDocument* doc, Entry& e, const CFileIdentity& now, bool asked)
    {
        std::string error;
        if (doc->ReloadFromFile(error)) {
            // A document that follows its file again is no longer watched.
            const auto it = m_entries.find(doc);
            if (it != m_entries.end()) {
                it->second.failed = false;
                it->second.declined = false;
                it->second.kept = false;
                it->second.prompt = Entry::Prompt::none;
            }
            return;
        }
        if (!asked && !(e.failed && e.failedAs == now)) {
            e.failed = true;
            e.failedAs = now;
            QTimer::singleShot(CDocFileWatcher::kRetryMs, this, [this, doc] {
                const auto it = m_entries.find(doc);
                if (it != m_entries.end() && it->second.failed) {
                    it->second.dirty = true;
                    if (!m_settle.isActive())
                        m_settle.start();
                }
            });
            return;
        }
        // Still unreadable: the document keeps what it shows, which the file no longer
        // holds. That is no edit of the user's: the document stays as modified as it was,
        // out of step with its file, and the next readable change reloads it. The first
        // failure since it was in step is reported; later ones (a writer still at work on a
        // file that stays unreadable) only wait for that change.
        e.failed = false;
        e.declined = true;
        e.declinedAs = now;
        if (!doc->IsInStepWithFile() && !asked)
            return;
        doc->SetInStepWithFile(false);
        e.prompt = Entry::Prompt::report;
        e.report = AfxFormatText(AfxTranslate("CDocFileWatcher", "%1 The document keeps what it showed."), error);
        m_prompts.start(0);
    }

    static bool applicationActive()
    {
        return QGuiApplication::applicationState() == Qt::ApplicationActive;
    }

    // Asks or reports for each document that waits, once the application is active and
    // no other modal window is open (whose answer might close the document).
    void showPrompts()
    {
        if (m_showing || !applicationActive())
            return;
        // Not within another window's modal loop, not even as it ends.
        // Nor under long work that lets the events through between its steps.
        if (QApplication::activeModalWidget() != nullptr || QThread::currentThread()->loopLevel() > g_idleLoopLevel
            || CProgressBox::Active()) {
            m_prompts.start(200);
            return;
        }
        m_showing = true;
        std::vector<CDocument*> waiting;
        for (const auto& [doc, e] : m_entries)
            if (e.prompt != Entry::Prompt::none)
                waiting.push_back(doc);
        for (CDocument* doc : waiting) {
            auto it = m_entries.find(doc);
            if (it == m_entries.end() || it->second.prompt == Entry::Prompt::none)
                continue;
            Entry& e = it->second;
            const Entry::Prompt prompt = e.prompt;
            e.prompt = Entry::Prompt::none;
            const std::string shown = AfxPathToQString(e.path).toStdString();
            if (prompt == Entry::Prompt::report) {
                AfxMessageBox(e.report, MB_OK | MB_ICONEXCLAMATION);
                continue;
            }
            // What stands at the path now is what the question is about.
            const CFileIdentity now = CFileIdentity::Of(e.path);
            if (!now.exists || now == doc->GetFileIdentity() || !doc->IsModified()) {
                check(doc, e);
                continue;
            }
            // One question a document until it is answered, however many changes come
            // meanwhile; Yes throws the edits away, so No is the default.
            e.asking = true;
            const int answer = AfxMessageBox(CDocFileWatcher::ReloadQuestion(shown),
                                             MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2);
            it = m_entries.find(doc);
            if (it == m_entries.end())
                continue;  // closed while the question was open
            it->second.asking = false;
            if (it->second.prompt == Entry::Prompt::ask)
                it->second.prompt = Entry::Prompt::none;
            if (answer == IDYES) {
                reload(doc, it->second, CFileIdentity::Of(it->second.path), true);
            } else {
                it->second.kept = true;
                it->second.keptWith = doc->GetFileIdentity();
            }
        }
        m_showing = false;
        // Changes that came while a box was open.
        for (const auto& [doc, e] : m_entries)
            if (e.prompt != Entry::Prompt::none)
                m_prompts.start(0);
    }

    QFileSystemWatcher m_files;
    QTimer m_settle;
    QTimer m_poll;
    QTimer m_prompts;
    std::map<CDocument*, Entry> m_entries;
    bool m_showing = false;
};

} // namespace

void CDocFileWatcher::Watch(CDocument* pDoc)
{
    if (Watcher* w = Watcher::Get(true))
        w->Watch(pDoc);
}

void CDocFileWatcher::Forget(CDocument* pDoc)
{
    if (Watcher* w = Watcher::Get(false))
        w->Forget(pDoc);
}

void CDocFileWatcher::SetIdleLoopLevel(int level) { g_idleLoopLevel = level; }

std::string CDocFileWatcher::ReloadQuestion(const std::string& shownPath)
{
    return AfxFormatText(
        AfxTranslate("CDocFileWatcher", "%1 has been changed on disk. Reload it and lose your changes?"), shownPath);
}
