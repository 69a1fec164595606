// SPDX-License-Identifier: GPL-3.0-or-later
// vistrel-render: draws one view of a Vistrel document file to PNG, SVG or PDF, as the
// program's window shows it at the given client size, without a display; reads and
// writes the series as CSV text, and writes document files.

#include "app/VistrelCommandLineInfo.h"
#include "document/CsvFile.h"
#include "document/VistrelDoc.h"
#include "framework/documents/MultiDocTemplate.h"
#include "framework/core/RuntimeClass.h"
#include "framework/application/ViewRenderer.h"
#include "framework/core/DigitGroups.h"
#include "framework/files/BatchFileWriter.h"
#include "framework/files/NativePath.h"
#include "framework/files/SafeFileWriter.h"
#include "framework/files/SaveTarget.h"
#include "framework/platform/Translations.h"
#include "framework/core/ResourceSet.h"
#include "framework/core/Translate.h"
#include "views/WindowKindTable.h"
#include "views/charts/ChartView.h"
#include "vistrel-render/ChartChoices.h"
#include "vistrel-render/KnownFont.h"

#include <QGuiApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QRegularExpression>

#include <csignal>
#include <cstring>
#include <dirent.h>
#include <map>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <sys/stat.h>
#include <utility>
#include <vector>

namespace {

constexpr int kMaxSide = 10000;

// The kind whose template's extension the path bears, tested as File Open tests it.
const WindowKind* kindOfExtension(const std::string& path)
{
    for (const WindowKind& v : WindowKinds())
        if (CMultiDocTemplate(v.templateId, RuntimeClassOf<CVistrelDoc>(), nullptr, v.viewClass())
                .MatchesExtension(path))
            return &v;
    return nullptr;
}

const CRuntimeClass* viewClassOf(const QString& name)
{
    const WindowKind* kind = FindWindowKind(name.toStdString());
    return kind != nullptr ? kind->viewClass() : nullptr;
}

bool parseSize(const QString& text, CSize& size)
{
    static const QRegularExpression form("^([0-9]{1,5})x([0-9]{1,5})$");
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch())
        return false;
    size = CSize(m.captured(1).toInt(), m.captured(2).toInt());
    return size.cx >= 1 && size.cy >= 1 && size.cx <= kMaxSide && size.cy <= kMaxSide;
}

int fail(const std::string& message, int code)
{
    std::fprintf(stderr, "vistrel-render: %s\n", message.c_str());
    return code;
}

// Whether both paths name one file (the same device and inode, through any link).
bool sameFile(const std::string& a, const std::string& b)
{
    struct stat sa {}, sb {};
    return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev
        && sa.st_ino == sb.st_ino;
}

// The view drawn of the file: the one given, else the one its extension names.
const CRuntimeClass* viewClassFor(const std::string& path, const CRuntimeClass* given)
{
    if (given != nullptr)
        return given;
    const WindowKind* kind = kindOfExtension(path);
    return (kind != nullptr ? kind : &WindowKinds().front())->viewClass();
}

// The output of one input in a batch: the pattern with %n its name without folder and
// extension, %% a percent sign.
std::string outputOf(const std::string& pattern, const std::string& in)
{
    const std::string name = QFileInfo(QString::fromLatin1(in)).completeBaseName().toLatin1().toStdString();
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && (pattern[i + 1] == 'n' || pattern[i + 1] == '%')) {
            out += pattern[i + 1] == 'n' ? name : "%";
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

// What the command line asks for, once it has been checked.
struct Request {
    std::string in;
    std::string out;
    // Several inputs, or an output pattern with %n: each input's output is the pattern
    // with %n its base name, and all are put in place at the end with one sync.
    std::vector<std::string> inputs;
    bool batch = false;
    const CRuntimeClass* givenView = nullptr;  // --view's, else each file's by its extension
    std::string column;
    bool columnGiven = false;
    const CRuntimeClass* viewClass = nullptr;
    CSize size;
    CChartChoices choices;  // the Line and Block menus' choices
    bool fit = false;       // a chart in the fitted layout
    long long last = 0;     // a chart of the last values alone, 0 for all
};

// The kinds of file that -o writes, as the messages name them.
constexpr const char* kOutputKinds = ".png, .svg, .pdf, .csv, .dv, .lm, .cc or .bc";

// Qt's own options, which its windowing takes from a program's command line. vistrel-render
// draws without a display or windows: each is refused by its name.
const char* qtOptionOf(const QString& argument)
{
    static const char* const kQtOptions[] = {
        "platform", "platformpluginpath", "platformtheme", "plugin", "display", "geometry",
        "qwindowgeometry", "title", "qwindowtitle", "icon", "qwindowicon", "reverse", "session",
        "style", "stylesheet", "widgetcount", "qmljsdebugger", "nograb", "dograb", "sync", "name", "visual"};
    if (!argument.startsWith('-') || argument.startsWith(QLatin1String("---")))
        return nullptr;
    const QString name = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1).section('=', 0, 0);
    for (const char* option : kQtOptions)
        if (name == QLatin1String(option))
            return option;
    return nullptr;
}

// Reads the command line into the request; returns the exit status when the run ends
// here (help, or a refused argument), -1 when it goes on.
int parseCommandLine(int argc, char* argv[], Request& request)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "vistrel-render",
        "Draws one view of a Vistrel document to a PNG, SVG or PDF file, exactly as the\n"
        "program's window shows it at the given client size; or writes the series as CSV\n"
        "text or as a document file. What is written follows the extension of OUT.\n"
        "\n"
        "FILE is a document file (.dv, .lm, .cc, .bc: one format) or a text file of values\n"
        "(.csv, .txt, .tsv, .tab, .dat): one value per line, or one line of values separated\n"
        "by commas, semicolons, tabs or blanks; an optional header line of text; or a table\n"
        "whose one column left once a first column of labels is set aside (one that counts\n"
        "0, 1, 2, ... or 1, 2, 3, ..., or dates and names) is the series, or whose column\n"
        "--column names. Each value is a whole number within 32 bits (5, 5.0, 5e0).\n"
        "\n"
        "Examples:\n"
        "  vistrel-render five.bc -o five.png            a bar chart: .bc opens as bars\n"
        "  vistrel-render values.csv --view columns -o chart.svg\n"
        "  vistrel-render values.csv -o values.bc        the values as a document file\n"
        "  vistrel-render sensor.csv --column temp -o temp.png\n"
        "  vistrel-render saved.dv -o saved.csv          the series as X,Y lines\n"
        "  vistrel-render *.csv --view lines -o out/%n.svg   each file as out/NAME.svg"));
    // -h and --help; not Qt's --help-all, whose options this program does not take.
    const QCommandLineOption helpOption(
        QStringList{"h", "help"}, QCoreApplication::translate("vistrel-render", "Displays help on commandline options."));
    parser.addOption(helpOption);
    const QCommandLineOption versionOption("version",
                                           QCoreApplication::translate("vistrel-render", "Prints the version and exits."));
    parser.addOption(versionOption);
    parser.addPositionalArgument("FILE...", QCoreApplication::translate("vistrel-render",
                                                                        "The document files or text files of values "
                                                                        "to read: several with an output pattern, -o "
                                                                        "out/%n.png."));
    const QString viewHelp = QCoreApplication::translate("vistrel-render",
                                                         "The view to draw: %1. Without it, the view that File Open "
                                                         "gives FILE by its extension: .lm lines, .cc columns, .bc "
                                                         "bars, others data.");
    const QString sizeHelp = QCoreApplication::translate(
        "vistrel-render", "The client size in pixels, WIDTHxHEIGHT (default 600x400).");
    const QString outHelp = QCoreApplication::translate(
        "vistrel-render",
        "The file to write: OUT.png, OUT.svg or OUT.pdf (a picture), OUT.csv (the series as \"X,Y\" lines) or "
        "OUT.dv, .lm, .cc, .bc (a document file). It must not be FILE itself. With several files, a pattern in which "
        "%n stands for each file's name without its folder and extension (out/%n.svg); the pattern's extension "
        "chooses the format.");
    const QString columnHelp = QCoreApplication::translate("vistrel-render",
                                                           "The column of a table in FILE to read: its name in the "
                                                           "header line, or its number from 1.");
    const QCommandLineOption viewOption("view", viewHelp.arg(QString::fromStdString(WindowKindNames())), "VIEW");
    const QCommandLineOption sizeOption("size", sizeHelp, "WxH", "600x400");
    const QCommandLineOption outOption(QStringList{"o", "output"}, outHelp, "OUT");
    const QCommandLineOption columnOption("column", columnHelp, "N|NAME");
    parser.addOption(viewOption);
    parser.addOption(columnOption);
    parser.addOption(sizeOption);
    parser.addOption(outOption);
    const QCommandLineOption fitOption("fit", QCoreApplication::translate("vistrel-render",
                                                                          "Draw a chart in the fitted layout: every "
                                                                          "entry over the axis, each pixel column from "
                                                                          "the least and the greatest of its values."));
    parser.addOption(fitOption);
    const QCommandLineOption lastOption("last",
                                        QCoreApplication::translate("vistrel-render",
                                                                    "Draw a chart of the last N values alone, fitted, "
                                                                    "labelled with their own entry numbers."),
                                        "N");
    parser.addOption(lastOption);
    request.choices.AddTo(parser);
    // Each byte of an argument becomes one character and back, so a file name that is not
    // UTF-8 keeps its bytes.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLatin1(argv[i]);
    auto bytes = [](const QString& text) { return text.toLatin1().toStdString(); };
    for (int i = 1; i < arguments.size() && arguments[i] != QLatin1String("--"); ++i)
        if (const char* qt = qtOptionOf(arguments[i]))
            return fail(AfxFormatText(AfxTranslate("vistrel-render", "-%1 is an option of Qt's windows; "
                                                                     "vistrel-render draws without a display and "
                                                                     "takes none (see --help)"),
                                      qt),
                        2);
    if (!parser.parse(arguments))
        return fail(AfxFormatText(AfxTranslate("vistrel-render", "%1 (see --help)"), bytes(parser.errorText())), 2);
    if (parser.isSet(helpOption)) {
        std::fputs(parser.helpText().toLocal8Bit().constData(), stdout);
        return std::fflush(stdout) == 0 ? 0 : fail(AfxTranslate("vistrel-render", "cannot write the help to the standard output"), 1);
    }
    if (parser.isSet(versionOption)) {
        std::fputs(CVistrelCommandLineInfo::VersionText("vistrel-render").c_str(), stdout);
        return std::fflush(stdout) == 0 ? 0 : fail(AfxTranslate("vistrel-render", "cannot write the version to the standard output"), 1);
    }

    const QStringList files = parser.positionalArguments();
    if (files.isEmpty())
        return fail(AfxTranslate("vistrel-render", "no document file given (see --help)"), 2);
    for (const QString& file : files)
        request.inputs.push_back(bytes(file));
    request.in = request.inputs.front();
    request.batch = files.size() > 1 || parser.value(outOption).contains("%n");
    if (files.size() > 1 && parser.isSet(outOption) && !parser.value(outOption).contains("%n"))
        return fail(AfxTranslate("vistrel-render",
                                 "several files need an output pattern with %n in it, for example -o out/%n.png."),
                    2);
    if (parser.isSet(viewOption)) {
        request.givenView = viewClassOf(parser.value(viewOption));
        if (request.givenView == nullptr)
            return fail(AfxFormatText(AfxTranslate("vistrel-render", "unknown view \"%1\": choose %2."),
                                      bytes(parser.value(viewOption)), WindowKindNames()),
                        2);
    }
    request.viewClass = viewClassFor(request.in, request.givenView);
    if (!parseSize(parser.value(sizeOption), request.size))
        return fail(AfxFormatText(AfxTranslate("vistrel-render",
                                               "bad size \"%1\": give WIDTHxHEIGHT, each from 1 to %2, for example "
                                               "600x400."),
                                  bytes(parser.value(sizeOption)), std::to_string(kMaxSide)),
                    2);
    if (const std::string refused = request.choices.Read(parser); !refused.empty())
        return fail(refused, 2);
    // In a batch the message names the file it is about.
    auto ofFile = [&request](const std::string& in, const std::string& message) {
        return request.batch ? AfxFormatText(AfxTranslate("vistrel-render", "%1: %2"), in, message) : message;
    };
    for (const std::string& in : request.inputs) {
        const CRuntimeClass* viewClass = viewClassFor(in, request.givenView);
        if (const std::string refused = request.choices.CheckView(viewClass); !refused.empty())
            return fail(ofFile(in, refused), 2);
        if ((parser.isSet(fitOption) || parser.isSet(lastOption)) && viewClass == WindowKinds().front().viewClass())
            return fail(ofFile(in, AfxFormatText(AfxTranslate("vistrel-render",
                                                              "%1 is for the chart views (--view lines, columns or bars)."),
                                                 parser.isSet(fitOption) ? "--fit" : "--last")),
                        2);
    }
    request.fit = parser.isSet(fitOption);
    if (parser.isSet(lastOption)) {
        bool number = false;
        request.last = parser.value(lastOption).toLongLong(&number);
        if (!number || request.last < 1 || parser.value(lastOption).trimmed() != parser.value(lastOption))
            return fail(AfxFormatText(AfxTranslate("vistrel-render",
                                                   "bad count \"%1\" for --last: give a whole number from 1."),
                                      bytes(parser.value(lastOption))),
                        2);
    }
    if (!parser.isSet(outOption))
        return fail(AfxFormatText(AfxTranslate("vistrel-render", "no output file given: -o OUT%1"), kOutputKinds), 2);
    request.out = bytes(parser.value(outOption));
    request.columnGiven = parser.isSet(columnOption);
    request.column = bytes(parser.value(columnOption));
    return -1;
}

// Checks what the request asks of its files; returns the exit status when it is refused,
// -1 when it goes on.
int checkFiles(const Request& request)
{
    const bool picture = CViewRenderer::IsSupportedPath(request.out);
    if (!CCsvFile::IsCsvPath(request.out) && kindOfExtension(request.out) == nullptr && !picture)
        return fail(AfxFormatText(AfxTranslate("vistrel-render", "cannot tell the format of %1: name it %2."),
                                  request.out, kOutputKinds),
                    2);
    if (sameFile(request.in, request.out))
        return fail(AfxFormatText(
                        AfxTranslate("vistrel-render", "%1 is the input file itself: choose another output file."),
                        request.out),
                    1);
    if (request.columnGiven) {
        if (request.column.find_first_not_of(" \t") == std::string::npos)
            return fail(AfxTranslate("vistrel-render", "--column needs the name or the number of a column."), 2);
        if (!CCsvFile::IsCsvPath(request.in))
            return fail(AfxTranslate("vistrel-render", "--column is for a text file of values (.csv, .txt, .tsv, "
                                                       ".tab, .dat), not a document file."),
                        2);
    }
    return -1;
}

// Writes the document's series as CSV text or as a document file, or draws its view.
int writeOutput(const Request& request, CVistrelDoc* doc, CBatchFileWriter* batch)
{
    CSafeWriteInfo info;
    if (CCsvFile::IsCsvPath(request.out) || kindOfExtension(request.out) != nullptr) {
        std::string reason;
        const bool written = CCsvFile::IsCsvPath(request.out)
            ? CCsvFile::Write(request.out, doc->Series(), reason, &info)
            : doc->WriteToFile(request.out, reason, &info) != FALSE;
        delete doc;
        return written ? 0 : fail(AfxSafeWriteFailureMessage("write", request.out, reason, info), 1);
    }
    // A series that memory can hold but not draw fails as an open that memory cannot hold.
    const std::string tooLarge
        = AfxFormatText(AfxTranslate("vistrel-render", "%1: not enough memory to draw a file of %2 values."),
                        AfxFileNameOf(request.in), AfxGroupDigits(doc->Series().GetSize()));
    try {
        // The renderer's view now holds the document, which goes with it.
        const CViewRenderer renderer(doc, request.viewClass, request.size);
        request.choices.ApplyTo(renderer.GetView());
        if (auto* chart = dynamic_cast<CChartView*>(renderer.GetView())) {
            chart->SetFitted(request.fit);
            chart->SetLastCount(request.last);
        }
        std::string error;
        if (batch != nullptr) {
            if (!batch->Add(request.out, [&](QIODevice& file) { return renderer.Write(file, request.out); }, error,
                            &info))
                return fail(info.outOfMemory ? tooLarge : AfxSafeWriteFailureMessage("write", request.out, error, info),
                            1);
        } else if (!renderer.SaveAs(request.out, error, &info)) {
            return fail(info.outOfMemory ? tooLarge : error, 1);
        }
    } catch (const std::bad_alloc&) {
        return fail(tooLarge, 1);
    }
    return 0;
}

// Whether the folder of the file that path leads to (through its links, as a save of it
// would write) holds a backup of any unfinished save, listed once a folder for a whole
// batch rather than once a file.
bool mayHaveBackups(const std::string& path)
{
    static std::map<std::string, bool> folders;
    std::string target, reason;
    if (!AfxResolveSaveTarget(path, target, reason))
        target = path;
    const std::string folder = AfxFolderOf(target);
    const auto known = folders.find(folder);
    if (known != folders.end())
        return known->second;
    bool found = true;  // a folder that cannot be listed is left to the note to look at
    if (DIR* dir = ::opendir(folder.c_str())) {
        found = false;
        while (const dirent* entry = ::readdir(dir))
            found = found || std::strstr(entry->d_name, ".vistrel-backup-") != nullptr;
        ::closedir(dir);
    }
    return folders[folder] = found;
}

// Reads one input and writes its output (into the batch, when there is one); returns the
// exit status of a single run.
int renderOne(const Request& request, CBatchFileWriter* batch)
{
    if (const int status = checkFiles(request); status >= 0)
        return status;

    // A save of the input that did not finish left its old bytes beside it: said, as
    // opening it in the program says it, and the file is read as it is.
    if (mayHaveBackups(request.in))
        if (const std::string note = AfxUnfinishedSaveNote(request.in); !note.empty())
            std::fprintf(stderr, "vistrel-render: %s\n", note.c_str());

    // A document loads as File Open loads it, with the same messages; a text file of
    // values through the CSV reader.
    auto* doc = new CVistrelDoc;
    std::string error;
    bool read = false;
    if (CCsvFile::IsCsvPath(request.in)) {
        CArray<std::int32_t> values;
        read = CCsvFile::Read(request.in, values, error, request.column);
        if (read)
            doc->SetSeries(std::move(values));
    } else {
        read = doc->ReadFromFile(request.in, error) != FALSE;
    }
    if (!read) {
        delete doc;
        return fail(error, 1);
    }
    return writeOutput(request, doc, batch);
}

QtMessageHandler g_nextHandler = nullptr;

// Qt warns on its way to the offscreen platform when XDG_RUNTIME_DIR is not set (as in a
// cron job, a container or su), though a batch run keeps nothing there: that notice is
// dropped, every other message goes on as Qt would write it.
void withoutRuntimeDirNotice(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set")))
        return;
    g_nextHandler(type, context, message);
}

// Whether the run writes SVG, which needs no GUI application: the drawing measures
// its text in the font file itself, and Qt's GUI takes longer to start than the
// picture takes to draw. What follows "--" is files, as the command line reads it.
bool writesSvgOnly(int argc, char* argv[])
{
    std::string out;
    for (int i = 1; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        const std::string a = argv[i];
        if ((a == "-o" || a == "--output") && i + 1 < argc)
            out = argv[++i];
        else if (a.rfind("--output=", 0) == 0)
            out = a.substr(9);
        else if (a.rfind("-o", 0) == 0 && a.size() > 2 && a[2] != '-')
            out = a.substr(2);
    }
    return CViewRenderer::CanWriteWithoutGui(out);
}

} // namespace

int main(int argc, char* argv[])
{
    // No display is needed or used: the drawing is the screen's, made offscreen, and
    // without widgets, so the application is a plain GUI one.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    std::signal(SIGXFSZ, SIG_IGN);
    const bool knownFont = UseKnownFont();
    g_nextHandler = qInstallMessageHandler(withoutRuntimeDirNotice);
    // Qt reads none of the arguments (-platform would pick another platform than the
    // offscreen one): the command line below refuses its options by name.
    int qtArgc = 1;
    // Without the known font the text is measured as the GUI's font, whichever it is.
    const std::unique_ptr<QCoreApplication> application(knownFont && writesSvgOnly(argc, argv)
                                                            ? new QCoreApplication(qtArgc, argv)
                                                            : new QGuiApplication(qtArgc, argv));
    QCoreApplication::setApplicationName("vistrel-render");
    AfxInstallTranslations("vistrel", AfxTranslationFolders("vistrel"));
    AfxSetResourceSet(&VistrelResources());

    Request request;
    if (const int status = parseCommandLine(argc, argv, request); status >= 0)
        return status;
    if (!request.batch)
        return renderOne(request, nullptr);
    // Each input as a single run draws it; a failure is said and the others go on.
    CBatchFileWriter batch;
    std::set<std::string> outputs;
    bool failed = false;
    // Each file's request is a copy of this one, without the list of every file.
    const std::vector<std::string> inputs = std::move(request.inputs);
    request.inputs.clear();
    for (const std::string& in : inputs) {
        Request one = request;
        one.in = in;
        one.out = outputOf(request.out, in);
        one.viewClass = viewClassFor(in, request.givenView);
        if (!outputs.insert(one.out).second) {
            failed = true;
            fail(AfxFormatText(AfxTranslate("vistrel-render",
                                            "%1: its output %2 is an earlier file's output too; nothing written for it."),
                               in, one.out),
                 1);
            continue;
        }
        const int status = renderOne(one, &batch);
        if (status == 2)
            return status;
        failed = failed || status != 0;
    }
    for (const CBatchFileWriter::Failure& f : batch.Commit()) {
        failed = true;
        fail(AfxSafeWriteFailureMessage("write", f.path, f.reason, f.info), 1);
    }
    return failed ? 1 : 0;
}

