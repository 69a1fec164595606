// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/VistrelDoc.h"

#include "framework/core/Translate.h"
#include "framework/files/Archive.h"
#include "document/CsvFile.h"
#include "document/CsvLayoutWriter.h"
#include "document/CsvParser.h"
#include "document/CsvPatchWriter.h"
#include "document/FileFollower.h"
#include "framework/documents/DocFileWatcher.h"
#include "framework/files/NativePath.h"
#include "framework/prompts/ListChoiceDlg.h"
#include "framework/prompts/PromptDefaults.h"
#include "framework/prompts/MessageBox.h"
#include "framework/prompts/ProgressBox.h"

#include <QFile>
#include <QString>
#include <QTimer>
#include "framework/core/RuntimeClass.h"
#include "framework/core/DigitGroups.h"
#include "framework/files/MemoryException.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <utility>

namespace {
bool g_askForColumn = false;
} // namespace

void CVistrelDoc::SetAskForColumn(bool ask) { g_askForColumn = ask; }

CVistrelDoc::CVistrelDoc()
{
    m_series.RemoveAll();
    std::srand(unsigned(std::time(nullptr)));
    for (int i = 0; i < 20; ++i)
        m_series.Add(std::rand() % 10);
}

CVistrelDoc::~CVistrelDoc() = default;

void CVistrelDoc::SetSeries(CArray<std::int32_t> values, CView* pSender)
{
    m_series = std::move(values);
    UpdateAllViews(pSender, 0, nullptr);
}

void CVistrelDoc::EditSeries(CArray<std::int32_t> values, CView* pSender)
{
    m_series = std::move(values);
    SetModifiedFlag(TRUE);
    UpdateAllViews(pSender, 0, nullptr);
}

namespace {
std::string shownName(const std::string& path) { return AfxPathToQString(AfxFileNameOf(path)).toStdString(); }
} // namespace

void CVistrelDoc::StartFollowing()
{
    if (GetPathName().empty() || IsFollowing())
        return;
    // The follower reads the file itself: the watcher would reload it on every growth.
    CDocFileWatcher::Forget(this);
    m_follower = std::make_unique<CFileFollower>(GetPathName(), m_csvColumn);
    m_followTimer = std::make_unique<QTimer>();
    m_followTimer->setInterval(kFollowMs);
    QObject::connect(m_followTimer.get(), &QTimer::timeout, [this] { FollowFile(); });
    m_followAgain = false;
    SetStatusText(AfxFormatText(AfxTranslate("CVistrelDoc", "Following %1"), shownName(GetPathName())));
    FollowFile();
    if (m_followTimer)
        m_followTimer->start();
}

void CVistrelDoc::FollowFile()
{
    // Long work (a save, a print) reads the series between turns of the event loop: what
    // the file brings waits for the next poll after it.
    if (!m_follower || CProgressBox::Active())
        return;
    const CFileFollower::Step step = m_follower->Poll(m_series);
    if (step == CFileFollower::Step::refused) {
        const std::string error = m_follower->Error();  // the follower goes with the stop
        // What the document shows is no longer all the file holds; the user edited nothing.
        SetInStepWithFile(false);
        StopFollowing(error);
        UpdateAllViews(nullptr);
        return;
    }
    if (m_follower->Identity().exists)
        SetFileIdentity(m_follower->Identity());
    m_csvRead = m_series;  // what the file holds now
    if (step != CFileFollower::Step::unchanged)
        UpdateAllViews(nullptr);
}

void CVistrelDoc::StopFollowing(const std::string& why)
{
    if (!m_follower)
        return;
    // The timer may be the one whose signal is running.
    m_followTimer->stop();
    m_followTimer.release()->deleteLater();
    m_follower.reset();
    m_followAgain = true;
    SetStatusText(
        AfxFormatText(AfxTranslate("CVistrelDoc", "Stopped following %1: %2"), shownName(GetPathName()), why));
    CDocFileWatcher::Watch(this);
}

void CVistrelDoc::SetModifiedFlag(BOOL bModified)
{
    // Only an edit marks the document modified: what the followed file brings does not.
    if (bModified && IsFollowing())
        StopFollowing(AfxTranslate("CVistrelDoc", "the document was edited."));
    CDocument::SetModifiedFlag(bModified);
}

const CRuntimeClass* CVistrelDoc::GetRuntimeClass() const { return RuntimeClassOf<CVistrelDoc>(); }

BOOL CVistrelDoc::OnNewDocument() { return CDocument::OnNewDocument() ? TRUE : FALSE; }

BOOL CVistrelDoc::ReadFromFile(const std::string& path, std::string& error)
{
    // A copy of the array shares its values: keeping it costs nothing.
    const CArray<std::int32_t> before = m_series;
    if (CDocument::ReadFromFile(path, error))
        return TRUE;
    m_series = before;
    return FALSE;
}

BOOL CVistrelDoc::ReloadFromFile(std::string& error)
{
    if (!CDocument::ReloadFromFile(error))
        return FALSE;
    if (m_followAgain)
        StartFollowing();
    return TRUE;
}

BOOL CVistrelDoc::LoadFile(QFile& file, const std::string& path, std::string& error)
{
    if (!CCsvFile::IsCsvPath(path))
        return CDocument::LoadFile(file, path, error);
    // The series is replaced only by a whole text read.
    CArray<std::int32_t> values;
    CCsvLayout layout;
    if (!CCsvFile::Read(file, path, values, error, m_csvColumn, &layout)) {
        // Opened in the window, a table lets its user choose the column: OnOpenDocument
        // asks, on the thread of the windows (this may run on another), and reads again.
        if (layout.needsColumn && m_opening && g_askForColumn && m_csvColumn.empty()) {
            m_columnsToChoose = layout;
            error.clear();
        }
        return FALSE;
    }
    m_series = std::move(values);
    m_csvLayout = layout;
    m_csvRead = m_series;
    return TRUE;
}

std::string CVistrelDoc::ProposedSaveName() const
{
    const std::string& path = GetPathName();
    if (!m_saveRefused || path.empty())
        return path;
    std::string column = m_csvColumn;
    if (m_csvLayout) {
        const std::size_t at = std::size_t(std::max(m_csvLayout->valueColumn, 1) - 1);
        if (at < m_csvLayout->columnNames.size() && !m_csvLayout->columnNames[at].empty())
            column = m_csvLayout->columnNames[at];
    }
    // Bytes that names would rather not hold become '-'.
    for (char& c : column)
        if (c == '/' || c == '\\' || c == ' ' || c == ':' || (unsigned char)c < 0x20)
            c = '-';
    if (column.empty())
        column = "series";
    const std::size_t slash = path.rfind('/');
    const std::size_t dot = path.rfind('.');
    const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    return hasExtension ? path.substr(0, dot) + "-" + column + path.substr(dot) : path + "-" + column;
}

BOOL CVistrelDoc::OnOpenDocument(const std::string& path)
{
    m_opening = true;
    m_columnsToChoose.reset();
    BOOL opened = CDocument::OnOpenDocument(path);
    m_opening = false;
    if (!opened && m_columnsToChoose) {
        const CCsvLayout layout = *m_columnsToChoose;
        m_columnsToChoose.reset();
        // Cancel opens nothing and says nothing.
        if (chooseColumn(layout, path))
            opened = OpenFromFile(path);
    }
    return opened;
}

bool CVistrelDoc::chooseColumn(const CCsvLayout& layout, const std::string& path)
{
    std::vector<std::string> names;
    for (int c = 1; c <= layout.columns; ++c) {
        const std::size_t at = std::size_t(c - 1);
        const std::string name = at < layout.columnNames.size() ? layout.columnNames[at] : std::string();
        names.push_back(name.empty() ? AfxFormatText(AfxTranslate("CVistrelDoc", "Column %1"), std::to_string(c)) : name);
    }
    // The first column after a label column is the likeliest.
    const int current = layout.label != CCsvLayout::Label::none && layout.columns > 1 ? 1 : 0;
    CListChoiceDlg dialog(AfxTranslate("CVistrelDoc", "Choose a Column"),
                          AfxFormatText(AfxTranslate("CVistrelDoc", "&Column of %1 to open:"), shownName(path)), names,
                          current, AfxPromptOwner());
    if (dialog.exec() != QDialog::Accepted || dialog.Selection() < 0)
        return false;
    const int chosen = dialog.Selection();
    // By its name where that names it alone, else by its number.
    const std::string name = std::size_t(chosen) < layout.columnNames.size() ? layout.columnNames[std::size_t(chosen)] : "";
    const bool unique = !name.empty() && std::count(layout.columnNames.begin(), layout.columnNames.end(), name) == 1;
    m_csvColumn = unique ? name : std::to_string(chosen + 1);
    return true;
}

bool CVistrelDoc::StoreFile(QIODevice& file, const std::string& path)
{
    if (!CCsvFile::IsCsvPath(path))
        return CDocument::StoreFile(file, path);
    if (m_csvPatched)
        return file.write(m_csvPatch.data(), qint64(m_csvPatch.size())) == qint64(m_csvPatch.size());
    std::string why;
    if (m_csvLayout && CCsvLayoutWriter::CanWriteBack(*m_csvLayout, why))
        return CCsvLayoutWriter::Write(file, m_series, *m_csvLayout);
    return CCsvFile::WriteTable(file, m_series);
}

bool CVistrelDoc::patchCsv(std::string& why)
{
    why.clear();
    if (!m_csvLayout || GetPathName().empty() || !CCsvFile::IsCsvPath(GetPathName()))
        return false;
    QFile file(AfxPathToQString(GetPathName()));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    const std::string text(bytes.constData(), std::size_t(bytes.size()));
    return CCsvPatchWriter::Patch(text, m_csvRead, m_series, *m_csvLayout, m_csvPatch, why)
        == CCsvPatchWriter::Result::written;
}

BOOL CVistrelDoc::OnSaveDocument(const std::string& path)
{
    const bool csv = CCsvFile::IsCsvPath(path);
    const bool over = AfxAbsolutePath(path) == GetPathName();
    const auto refuse = [this, &path](const std::string& why) {
        m_saveRefused = true;
        AfxMessageBox(AfxFormatText(AfxTranslate("CVistrelDoc", "Saving over %1 would lose %2, which Vistrel does not "
                                                                "keep. Save the series under another name with Save "
                                                                "As."),
                                    AfxPathToQString(AfxFileNameOf(path)).toStdString(), why),
                      MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    };
    std::string why;
    // Patching and reading back a large text take a while: off the event loop's thread.
    const std::string saving = AfxFormatText(AfxTranslate("CVistrelDoc", "Saving %1…"),
                                              AfxPathToQString(AfxFileNameOf(path)).toStdString());
    m_csvPatched = csv && CProgressBox::RunOnThread(saving, [&] { return patchCsv(why); });
    if (!m_csvPatched && !why.empty() && over)
        return refuse(why);
    const bool rewritten = !m_csvPatched && m_csvLayout && csv && !CCsvLayoutWriter::CanWriteBack(*m_csvLayout, why);
    if (rewritten && over)
        return refuse(why);
    const BOOL saved = CDocument::OnSaveDocument(path);
    if (saved)
        m_saveRefused = false;
    const bool patched = m_csvPatched;
    m_csvPatched = false;
    std::string text;
    text.swap(m_csvPatch);
    if (!saved)
        return FALSE;
    if (patched) {
        // The layout of the text written, for the next save.
        m_csvLayout = CProgressBox::RunOnThread(saving, [&] {
            CArray<std::int32_t> values;
            CCsvParser parser(values, m_csvColumn);
            parser.Feed(text.data(), text.size());
            parser.Finish();
            return parser.Layout();
        });
    } else if (rewritten) {
        // Written as a plain X,Y table: that is the file's layout from now on.
        m_csvLayout.reset();
    }
    m_csvRead = m_series;
    return TRUE;
}

// The file is the count N followed by N values, each a little-endian signed 32-bit
// integer, with nothing before or after. A count of 0 or less is an empty series;
// storage grows with the values read, never from the count, so a damaged count ends
// at the end of the file (CArchiveException) instead of demanding memory.
void CVistrelDoc::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << std::int32_t(m_series.GetSize());
        ar.Write(std::as_const(m_series).GetData(), std::size_t(m_series.GetSize()));
        return;
    }
    std::int32_t count = 0;
    ar >> count;
    m_series.RemoveAll();
    // The values are read straight into the series, in steps of what the data already
    // holds (for a file, the rest of it; for a stream, what has arrived), so that a
    // damaged count cannot demand memory: it runs into the end of the data instead.
    // When nothing has arrived yet, one value is read and appended the usual way, so
    // that the end of the data leaves only values actually read.
    try {
        for (std::int64_t left = count; left > 0;) {
            const std::int64_t n = std::min<std::int64_t>(ar.BytesAvailable() / 4, left);
            if (n == 0) {
                std::int32_t value = 0;
                ar >> value;
                m_series.Add(value);
                --left;
                continue;
            }
            const std::int64_t start = m_series.GetSize();
            m_series.SetSize(start + n);
            ar.ReadExactly(m_series.GetData() + start, std::size_t(n));
            left -= n;
        }
    } catch (const std::bad_alloc&) {
        // The file holds the values, but memory cannot.
        m_series.RemoveAll();
        throw CMemoryException(
            AfxFormatText(AfxTranslate("CVistrelDoc", "a file of %1 values"), AfxGroupDigits(count)));
    }
}
