// SPDX-License-Identifier: GPL-3.0-or-later
// vistrel-render run as a program, with real files: what it writes, what it refuses,
// and that its picture is the window's.

#include "document/CsvFile.h"
#include "framework/windows/View.h"
#include "views/charts/BlockChartView.h"
#include "views/charts/LinesMarkersView.h"
#include "tests/support/AppFixture.h"
#include "tests/support/ChildProcess.h"
#include "tests/vistrel-render/RenderRun.h"

#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QWindow>

#include <cstdint>
#include <sys/resource.h>
#include <unistd.h>
#include <string>
#include <vector>

namespace {

using RunResult = RenderRun;

RunResult render(const QStringList& arguments) { return RunRender(arguments, 60000); }

// Builds a document file: a 32-bit count, then the values, each with its low byte first. The count
// is passed apart from the values so that a test can make a file that contradicts itself: {1, 2}
// with count 3 gives 12 bytes where 16 are announced.
QByteArray documentBytes(const std::vector<std::int32_t>& values, std::int32_t count)
{
    QByteArray bytes;
    auto put = [&bytes](std::int32_t v) {
        // Shifting an unsigned copy gives the same bytes for negative values and on every host:
        // 258 becomes 02 01 00 00, and -1 becomes four bytes of FF.
        const auto u = std::uint32_t(v);
        for (int shift = 0; shift < 32; shift += 8)
            bytes.append(char((u >> shift) & 0xFF));
    };
    put(count);
    for (std::int32_t v : values)
        put(v);
    return bytes;
}

// The file is closed on return, so a program started afterwards reads all the bytes. A failed
// ASSERT leaves only this helper: the test is marked as failed, but its body goes on.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Twenty values from 0 to 9, with zeros and two equal neighbours among them. The window
// comparison, the CSV round trip and the tests of extensions all use this series.
const std::vector<std::int32_t> kValues{3, 0, 7, 9, 1, 4, 4, 8, 2, 6, 5, 0, 9, 3, 7, 1, 2, 8, 6, 5};

// Gives each test a temporary folder with one good document, series.dv, in it. Tests write their
// outputs beside it and then ask leftovers() what the run left behind.
struct RenderCommand : ::testing::Test {
    QTemporaryDir dir;
    QString path(const QString& name) const { return dir.filePath(name); }
    QString document;

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // The extension matters: a run without --view takes the view from it, which for .dv is the
        // data view.
        document = path("series.dv");
        writeFile(document, documentBytes(kValues, std::int32_t(kValues.size())));
    }
    // Files in the folder besides the document.
    QStringList leftovers() const
    {
        // Hidden files count, so a temporary with a leading dot would be noticed. The names come
        // sorted, as QDir does by default, and the tests compare them with sorted lists.
        QStringList names = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
        names.removeAll("series.dv");
        // The damaged inputs of the refusal tests are the test's own files, not something the
        // program left.
        names.removeIf([](const QString& n) { return n.startsWith("damaged."); });
        return names;
    }
};

} // namespace

TEST_F(RenderCommand, EachFormatWritesAValidFileOfTheClientSize)
{
    ASSERT_EQ(render({document, "--view", "data", "--size", "600x400", "-o", path("out.png")}).exitCode, 0);
    // Naming the format has the file read as a PNG whatever its extension says.
    const QImage png(path("out.png"), "PNG");
    EXPECT_EQ(png.size(), QSize(600, 400));

    ASSERT_EQ(render({document, "--size", "320x240", "-o", path("out.svg")}).exitCode, 0);
    QSvgRenderer svg(path("out.svg"));
    ASSERT_TRUE(svg.isValid());
    // The view box is in the pixels of --size, so the picture keeps its client size when it is
    // scaled.
    EXPECT_EQ(svg.viewBox(), QRect(0, 0, 320, 240));

    ASSERT_EQ(render({document, "--size", "600x400", "-o", path("out.pdf")}).exitCode, 0);
    QFile pdf(path("out.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF-"));
    // Trimming allows for a line end after the closing mark.
    EXPECT_TRUE(bytes.trimmed().endsWith("%%EOF"));
    // One page of 600 x 400 pixels at 96 dots per inch: 450 x 300 points.
    QProcess info;
    info.start("pdfinfo", {path("out.pdf")});
    // The wait also fails when pdfinfo could not be started, so the message names the package it
    // comes from.
    ASSERT_TRUE(info.waitForFinished(30000)) << "pdfinfo (poppler-utils) reads the file";
    const QString told = QString::fromLatin1(info.readAllStandardOutput());
    // The line end in the pattern keeps 10 or 11 pages from passing as 1.
    EXPECT_TRUE(told.contains(QRegularExpression(R"(Pages:\s+1\n)"))) << told.toStdString();
    EXPECT_TRUE(told.contains(QRegularExpression(R"(Page size:\s+450 x 300 pts)"))) << told.toStdString();
    EXPECT_EQ(leftovers(), QStringList({"out.pdf", "out.png", "out.svg"}));
}

TEST_F(RenderCommand, HelpDescribesTheCommandAndSucceeds)
{
    QProcess process;
    process.start(QStringLiteral(VISTREL_RENDER), {"--help"});
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 0);
    const QString text = QString::fromLocal8Bit(process.readAllStandardOutput());
    for (const char* word : {"--view", "--size", "-o", "data", "lines", "columns", "bars", "png", "svg", "pdf", "csv", ".txt",
                             ".bc", "X,Y", "extension", "--column", ".tsv", ".dat", "--line-width", "--line-style",
                             "--marker-colour", "--block-colour", "--block-pattern", "dash-dot", "crosshatch", "--fit", "--last"})
        EXPECT_TRUE(text.contains(word)) << word;
    // The option is refused when it is given, as the HelpAll case below checks, so the help must
    // not offer it.
    EXPECT_FALSE(text.contains("--help-all"));
}

TEST_F(RenderCommand, VersionAndARunWithoutRuntimeFolderWriteOnlyWhatIsAsked)
{
    QProcess version;
    version.start(QStringLiteral(VISTREL_RENDER), {"--version"});
    ASSERT_TRUE(version.waitForFinished(60000));
    EXPECT_EQ(version.exitCode(), 0);
    // The closing line end makes the match exact: a longer version that merely begins the same way
    // fails.
    EXPECT_TRUE(QString::fromLocal8Bit(version.readAllStandardOutput())
                    .startsWith("vistrel-render " + QString::fromLatin1(VISTREL_VERSION) + "\n"));
    // As from cron or a container: no XDG_RUNTIME_DIR, and nothing on stderr for it.
    QProcess batch;
    // The rest of the environment is passed on, so the one missing variable is the only difference
    // from an ordinary run.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("XDG_RUNTIME_DIR");
    batch.setProcessEnvironment(environment);
    batch.start(QStringLiteral(VISTREL_RENDER), {document, "-o", path("quiet.png")});
    ASSERT_TRUE(batch.waitForFinished(60000));
    EXPECT_EQ(batch.exitCode(), 0);
    // Standard error must be empty, as a job that runs unattended may have its output reported.
    EXPECT_EQ(batch.readAllStandardError(), QByteArray());
    EXPECT_TRUE(QFileInfo(path("quiet.png")).isFile());
}

namespace {

// One command line that must fail, with a part of the message it must give. A case without damaged
// bytes runs on the good document of the fixture.
struct Refusal {
    const char* name;
    QStringList arguments;  // "DOC" is the document, "OUT" the output file
    QByteArray damagedDocument;  // when not null, DOC is a file damagedName of these bytes
    // Only a part of standard error has to match, so a case can check just the words that matter
    // to it.
    const char* message;
    // The extension decides how the bytes are read, so the cases with text tables give a .csv or
    // .txt name instead.
    const char* damagedName = "damaged.dv";
};

// GoogleTest finds this by the type of its argument and uses it to show a case by name in its
// output.
void PrintTo(const Refusal& r, std::ostream* os) { *os << r.name; }

struct RenderRefusal : RenderCommand, ::testing::WithParamInterface<Refusal> {};

} // namespace

TEST_P(RenderRefusal, FailsWithAClearMessageAndLeavesNothingAtTheOutput)
{
    const Refusal& r = GetParam();
    QString doc = document;
    // Null and empty differ here: {} leaves the good document in place, while QByteArray("") is
    // not null and makes a file of zero bytes, as EmptyFile needs.
    if (!r.damagedDocument.isNull()) {
        doc = path(r.damagedName);
        writeFile(doc, r.damagedDocument);
    }
    // An existing file at the output stays as it was.
    const QString out = r.arguments.contains("OUT.svg") ? path("out.svg") : path("out.png");
    // Written for every case, including those that name another output, so the checks at the end
    // are the same for all.
    writeFile(path("kept.png"), "old picture");
    QStringList arguments;
    // The table is built before any temporary folder exists, so it holds placeholders that become
    // paths here. OUT.csv turns into out.csv in the folder, as mid(3) keeps the extension. Other
    // words, such as out.bmp or no-such-folder/out.png, go to the program unchanged.
    for (QString a : r.arguments)
        arguments << (a == "DOC"                ? doc
                      : a == "OUT"            ? out
                      : a.startsWith("OUT.") ? path("out" + a.mid(3))
                      : a == "KEPT"           ? path("kept.png")
                                              : a);
    const RunResult run = render(arguments);
    EXPECT_NE(run.exitCode, 0);
    // An exit code of -1 stands for a run that did not end normally. A crash would pass the check
    // for a code other than 0, so it is ruled out separately.
    EXPECT_NE(run.exitCode, -1) << "the program did not end normally";
    EXPECT_TRUE(run.errors.contains(QString::fromUtf8(r.message))) << run.errors.toStdString();
    // Neither a partial output nor a temporary may remain beside the old file.
    EXPECT_EQ(leftovers(), QStringList({"kept.png"}));
    QFile kept(path("kept.png"));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("old picture"));
}

// To add a case, give it a unique name of letters and digits, as it becomes part of the test's
// name. Several cases sit just past a limit: 2147483648 is one more than the largest 32-bit value,
// and CountBeyondTheValues announces three values but holds two. In TxtXColumnSkips the first
// column goes 1, 3, so it does not count the rows and the table has two columns to choose from.
// Cases with KEPT also check that an existing output survives the refusal.
INSTANTIATE_TEST_SUITE_P(
    BadInput, RenderRefusal,
    ::testing::Values(
        Refusal{"MissingFile", {"no-such-file.dv", "-o", "OUT"}, {}, "Cannot open no-such-file.dv"},
        Refusal{"FileOfTwoBytes", {"DOC", "-o", "KEPT"}, QByteArray("\x01\x00", 2),
                "The file damaged.dv is not in the expected format"},
        Refusal{"EmptyFile", {"DOC", "-o", "OUT"}, QByteArray(""), "not in the expected format"},
        Refusal{"CountBeyondTheValues", {"DOC", "-o", "KEPT"}, documentBytes({1, 2}, 3),
                "not in the expected format"},
        Refusal{"FolderAsFile", {".", "-o", "OUT"}, {}, "it is a folder"},
        Refusal{"UnknownView", {"DOC", "--view", "pie", "-o", "KEPT"}, {}, "unknown view \"pie\""},
        Refusal{"SizeOfZero", {"DOC", "--size", "0x400", "-o", "OUT"}, {}, "bad size \"0x400\""},
        Refusal{"SizeWithoutHeight", {"DOC", "--size", "600", "-o", "OUT"}, {}, "bad size"},
        Refusal{"NegativeSize", {"DOC", "--size", "-600x400", "-o", "OUT"}, {}, "bad size"},
        Refusal{"SizeTooLarge", {"DOC", "--size", "600x20000", "-o", "OUT"}, {}, "bad size"},
        Refusal{"SizeNotANumber", {"DOC", "--size", "wide", "-o", "OUT"}, {}, "bad size"},
        Refusal{"UnknownFormat", {"DOC", "-o", "out.bmp"}, {}, "cannot tell the format"},
        Refusal{"NoOutput", {"DOC"}, {}, "no output file"},
        Refusal{"NoDocument", {"-o", "OUT"}, {}, "no document file"},
        Refusal{"UnknownOption", {"DOC", "--colour", "red", "-o", "OUT"}, {}, "colour"},
        Refusal{"EmptyView", {"DOC", "--view", "", "-o", "KEPT"}, {}, "unknown view \"\": choose data, lines, columns, bars."},
        // Qt's options, which a program with windows takes: refused by name, not letter by letter.
        Refusal{"QtDisplay", {"DOC", "-o", "KEPT", "-display", ":99"}, {},
                "-display is an option of Qt's windows; vistrel-render draws without a display"},
        Refusal{"QtPlatform", {"DOC", "-o", "KEPT", "-platform", "xcb"}, {}, "-platform is an option of Qt's windows"},
        Refusal{"QtPlatformJoined", {"DOC", "-o", "KEPT", "--platform=offscreen"}, {}, "-platform is an option"},
        // Qt's help of its own options is not offered: it would list options refused above.
        Refusal{"HelpAll", {"DOC", "-o", "KEPT", "--help-all"}, {}, "Unknown option 'help-all'."},
        Refusal{"LineOfZeroWidth", {"DOC", "--view", "lines", "--line-width", "0", "-o", "OUT"}, {},
                "bad line width \"0\": Line cannot be of zero thickness!"},
        Refusal{"NegativeLineWidth", {"DOC", "--view", "lines", "--line-width", "-2", "-o", "OUT"}, {},
                "Line cannot be of zero thickness!"},
        Refusal{"LineWidthBeyond32Bits", {"DOC", "--view", "lines", "--line-width", "2147483648", "-o", "OUT"}, {},
                "from 1 to 2147483647"},
        Refusal{"LineWidthNotANumber", {"DOC", "--view", "lines", "--line-width", "thick", "-o", "OUT"}, {},
                "bad line width \"thick\""},
        Refusal{"UnknownLineStyle", {"DOC", "--view", "lines", "--line-style", "dashed", "-o", "OUT"}, {},
                "unknown line style \"dashed\": choose solid, dash, dot or dash-dot."},
        Refusal{"MarkerColourOutOfRange", {"DOC", "--view", "lines", "--marker-colour", "256,0,0", "-o", "OUT"}, {},
                "bad marker colour \"256,0,0\""},
        Refusal{"UnknownBlockColour", {"DOC", "--view", "bars", "--block-colour", "purple", "-o", "OUT"}, {},
                "bad block colour \"purple\": choose red, green or blue"},
        Refusal{"UnknownBlockPattern", {"DOC", "--view", "columns", "--block-pattern", "dotted", "-o", "OUT"}, {},
                "unknown block pattern \"dotted\""},
        Refusal{"LineChoiceForBars", {"DOC", "--view", "bars", "--line-style", "dash", "-o", "OUT"}, {},
                "are for the lines view"},
        Refusal{"BlockChoiceForTheDataView", {"DOC", "--block-pattern", "cross", "-o", "OUT"}, {},
                "are for the bars and columns views"},
        Refusal{"FitForTheDataView", {"DOC", "--view", "data", "--fit", "-o", "OUT"}, {},
                "--fit is for the chart views (--view lines, columns or bars)."},
        Refusal{"LastForTheDataView", {"DOC", "--view", "data", "--last", "5", "-o", "OUT"}, {},
                "--last is for the chart views"},
        Refusal{"LastOfNone", {"DOC", "--view", "lines", "--last", "0", "-o", "OUT"}, {},
                "bad count \"0\" for --last: give a whole number from 1."},
        Refusal{"LastNotANumber", {"DOC", "--view", "bars", "--last", "5x", "-o", "OUT"}, {}, "bad count \"5x\""},
        Refusal{"OutputInAMissingFolder", {"DOC", "-o", "no-such-folder/out.png"}, {}, "Cannot write"},
        Refusal{"CsvOutputInAMissingFolder", {"DOC", "-o", "no-such-folder/out.csv"}, {}, "Cannot write"},
        Refusal{"DocumentOutputInAMissingFolder", {"DOC", "-o", "no-such-folder/out.bc"}, {}, "Cannot write"},
        Refusal{"CsvCellNotANumber", {"DOC", "-o", "KEPT"}, QByteArray("X,Y\n1,5\n2,x\n"),
                "damaged.csv, line 3, cell 2: \"x\" is not a whole number.", "damaged.csv"},
        Refusal{"CsvValueBeyond32Bits", {"DOC", "-o", "OUT.bc"}, QByteArray("5\n2147483648\n"),
                "damaged.csv, line 2, cell 1: \"2147483648\" is not a whole number within 32 bits", "damaged.csv"},
        Refusal{"TxtXColumnSkips", {"DOC", "-o", "OUT.svg"}, QByteArray("1;5\r\n3;6\r\n"),
                "damaged.txt has 2 columns, without names; choose one by its number with --column (the first "
                "column stops counting the rows at line 2: \"3\" where 2 was expected).", "damaged.txt"},
        Refusal{"CsvTableOfThreeColumns", {"DOC", "-o", "KEPT"}, QByteArray("time,temp,humidity\n1,20,55\n2,21,54\n"),
                "damaged.csv has 3 columns (time, temp, humidity); choose one with --column.", "damaged.csv"},
        Refusal{"CsvColumnNotInTheTable", {"DOC", "--column", "pressure", "-o", "OUT.csv"},
                QByteArray("time,temp,humidity\n1,20,55\n"),
                "damaged.csv has no column \"pressure\"; its columns are time, temp, humidity.", "damaged.csv"},
        Refusal{"ColumnOfADocumentFile", {"DOC", "--column", "2", "-o", "OUT"}, {}, "--column is for a text file"},
        Refusal{"ColumnWithoutAName", {"DOC", "--column", " ", "-o", "OUT"}, QByteArray("5\n"),
                "--column needs the name or the number of a column.", "damaged.csv"}),
    [](const ::testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

namespace {

// What the screen shows in the view's client area.
QImage grabClientArea(CView* view)
{
    // A scrolling view draws on its viewport, inside any scroll bars and frame; another view's
    // widget is itself the surface.
    auto* area = qobject_cast<QAbstractScrollArea*>(view->GetWidget());
    QWidget* surface = area != nullptr ? area->viewport() : view->GetWidget();
    // The grab takes its offset from the top-level window's corner, so the surface's corner is
    // mapped to that window first.
    const QPoint origin = surface->mapTo(surface->window(), QPoint(0, 0));
    QWindow* window = surface->window()->windowHandle();
    // Without a native window there is nothing to grab. The null image has size 0 x 0, which the
    // caller's check of the size turns into a failure.
    if (window == nullptr || window->screen() == nullptr)
        return {};
    // The format without alpha matches the one the rendered file is converted to, so pixels can be
    // compared as plain numbers.
    return window->screen()
        ->grabWindow(window->winId(), origin.x(), origin.y(), surface->width(), surface->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// A kind of window, and choices of its Line or Block menu made both ways: as options,
// and on the window's view by the menus' handlers.
struct WindowKind {
    // Used in the test's name and in the names of the pictures saved after a mismatch.
    const char* name;
    const char* view;
    // The window gets its view from this extension, while the command is told its view by name;
    // the two must agree.
    const char* extension;
    QStringList options = {};
    // A plain function pointer, so the lambdas in the table capture nothing. Null leaves the view
    // as it opens.
    void (*choose)(CView*) = nullptr;
};

void PrintTo(const WindowKind& k, std::ostream* os) { *os << k.name; }

// The cast gives null for another kind of view and the callers use the result directly, so a case
// that calls this must open a .lm file.
CLinesMarkersView* linesOf(CView* view) { return dynamic_cast<CLinesMarkersView*>(view); }
// Serves both block views, columns and bars, so it goes with .cc and .bc files.
CBlockChartView* blocksOf(CView* view) { return dynamic_cast<CBlockChartView*>(view); }

struct RenderMatchesWindow : RenderCommand, ::testing::WithParamInterface<WindowKind> {};

} // namespace

// Draws the same file twice, once by the command and once in a real window, and compares the two
// pixel by pixel. The command gets its choices as options, the window gets them through choose.
TEST_P(RenderMatchesWindow, PictureIsThePixelsOfTheWindowAtTheSameClientSize)
{
    const WindowKind& kind = GetParam();
    const QString file = path(QString("series") + kind.extension);
    writeFile(file, documentBytes(kValues, std::int32_t(kValues.size())));
    ASSERT_EQ(render(QStringList{file, "--view", kind.view, "--size", "600x400", "-o", path("out.png")} + kind.options)
                  .exitCode,
              0);
    const QImage rendered = QImage(path("out.png"), "PNG").convertToFormat(QImage::Format_RGB32);
    // The size is checked first because the loops below read every pixel of a 600 x 400 picture.
    ASSERT_EQ(rendered.size(), QSize(600, 400));

    AppFixture app({file.toStdString()});
    ASSERT_TRUE(app.started);
    CView* view = app.ActiveView();
    ASSERT_NE(view, nullptr);
    SetClientSize(view, 600, 400);
    // The window must really have taken the size, as a layout that differs by one pixel would
    // shift the drawing.
    ASSERT_EQ(view->GetClientRect(), CRect(0, 0, 600, 400));
    if (kind.choose != nullptr) {
        // The choices are made once the view has its final size and before the events are
        // processed, so the grab shows their effect.
        kind.choose(view);
        view->UpdateWindow();
    }
    AppFixture::ProcessEvents();
    const QImage shown = grabClientArea(view);
    // This also catches a failed grab, and a screen with scaling, where the grab would hold more
    // pixels than the client area has units.
    ASSERT_EQ(shown.size(), QSize(600, 400));

    // The picture has the view's drawing in it, not just the background.
    int dark = 0;
    // Two blank pictures would be equal as well. More than 500 of the 240000 pixels must be darker
    // than middle grey, so there is something to compare.
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 600; ++x)
            dark += qGray(shown.pixel(x, y)) < 128 ? 1 : 0;
    EXPECT_GT(dark, 500);

    int differing = 0;
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 600; ++x)
            if (shown.pixel(x, y) != rendered.pixel(x, y))
                ++differing;
    // No tolerance is given: one differing pixel fails the test.
    EXPECT_EQ(differing, 0);
    if (differing != 0) {
        // Saved outside the fixture's folder, which is deleted at the end, so that the two
        // pictures can be looked at after a failure.
        rendered.save(QString("/tmp/vistrel-render-%1-rendered.png").arg(kind.name));
        shown.save(QString("/tmp/vistrel-render-%1-shown.png").arg(kind.name));
    }
}

// Each case states one choice twice, and both statements must mean the same; change them together.
// The four plain cases leave choose null and compare the views as they open. DottedLine writes Dot
// with a capital, so the option has to accept style names in either case.
INSTANTIATE_TEST_SUITE_P(
    EveryViewAndMenuChoice, RenderMatchesWindow,
    ::testing::Values(
        WindowKind{"data", "data", ".dv"}, WindowKind{"lines", "lines", ".lm"},
        WindowKind{"columns", "columns", ".cc"}, WindowKind{"bars", "bars", ".bc"},
        WindowKind{"DashedLine", "lines", ".lm", {"--line-style", "dash"}, [](CView* v) { linesOf(v)->OnLineDash(); }},
        WindowKind{"DottedLine", "lines", ".lm", {"--line-style", "Dot"}, [](CView* v) { linesOf(v)->OnLineDot(); }},
        WindowKind{"DashDotLineAndBlueMarkers", "lines", ".lm",
                   {"--line-style", "dash-dot", "--marker-colour", "#0000ff"},
                   [](CView* v) {
                       linesOf(v)->OnLineDashDot();
                       // #0000ff in the option is the same colour, written as red 0, green 0 and
                       // blue 255.
                       linesOf(v)->m_markerColour = RGB(0, 0, 255);
                   }},
        // A dashed style chosen before Thicker stays chosen, and the wide line is solid.
        WindowKind{"ThreePixelsWideDashed", "lines", ".lm", {"--line-width", "3", "--line-style", "dash"},
                   [](CView* v) {
                       linesOf(v)->OnLineDash();
                       // Two steps of Thicker are the window's counterpart of --line-width 3.
                       linesOf(v)->OnLineThicker();
                       linesOf(v)->OnLineThicker();
                   }},
        WindowKind{"GreenCrosshatchColumns", "columns", ".cc", {"--block-colour", "green", "--block-pattern", "crosshatch"},
                   [](CView* v) {
                       blocksOf(v)->OnBlockGreen();
                       blocksOf(v)->OnPatternCrosshatch();
                   }},
        WindowKind{"CustomUpwardBars", "bars", ".bc", {"--block-colour", "200,100,0", "--block-pattern", "upward"},
                   [](CView* v) {
                       // The option's 200,100,0 is set on the view directly, as red, green and
                       // blue in the same order.
                       blocksOf(v)->m_customColour = RGB(200, 100, 0);
                       blocksOf(v)->OnPatternUpward();
                   }},
        WindowKind{"RedDownwardBars", "bars", ".bc", {"--block-colour", "red", "--block-pattern", "downward"},
                   [](CView* v) {
                       blocksOf(v)->OnBlockRed();
                       blocksOf(v)->OnPatternDownward();
                   }},
        WindowKind{"FittedLines", "lines", ".lm", {"--fit"}, [](CView* v) { dynamic_cast<CChartView*>(v)->SetFitted(true); }},
        WindowKind{"FittedDottedLine", "lines", ".lm", {"--fit", "--line-style", "dot"},
                   [](CView* v) {
                       // Fitting is combined with a style here to show that neither choice undoes
                       // the other.
                       linesOf(v)->OnLineDot();
                       linesOf(v)->SetFitted(true);
                   }},
        WindowKind{"FittedColumns", "columns", ".cc", {"--fit"}, [](CView* v) { blocksOf(v)->SetFitted(true); }},
        WindowKind{"LastTwoColumns", "columns", ".cc", {"--last", "2"}, [](CView* v) { blocksOf(v)->SetLastCount(2); }},
        WindowKind{"LastTwoLines", "lines", ".lm", {"--last", "2"}, [](CView* v) { linesOf(v)->SetLastCount(2); }},
        WindowKind{"FittedRedBars", "bars", ".bc", {"--fit", "--block-colour", "red"},
                   [](CView* v) {
                       blocksOf(v)->OnBlockRed();
                       blocksOf(v)->SetFitted(true);
                   }},
        WindowKind{"BlueVerticalColumns", "columns", ".cc", {"--block-colour", "blue", "--block-pattern", "vertical"},
                   [](CView* v) {
                       blocksOf(v)->OnBlockBlue();
                       blocksOf(v)->OnPatternVertical();
                   }}),
    [](const ::testing::TestParamInfo<WindowKind>& info) { return std::string(info.param.name); });

// Each format's writer meets the limit at another call; every one names the cause.
class RenderCutShort : public RenderCommand, public ::testing::WithParamInterface<const char*> {};

TEST_P(RenderCutShort, ByAFileSizeLimitLeavesTheOldFileAndSaysWhy)
{
    const QString name = QString("kept.") + GetParam();
    // The old file must be written before the limit is lowered. At 11 bytes it is well below 300,
    // so it was whole to begin with.
    writeFile(path(name), "old picture");
    // The program inherits the limit: its picture cannot reach disk in full.
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit lowered = saved;
    // Only the soft limit changes, which lets the test raise it again afterwards without
    // privileges.
    lowered.rlim_cur = 300;
    setrlimit(RLIMIT_FSIZE, &lowered);
    const RunResult run = render({document, "--view", "bars", "-o", path(name)});
    // Restored before the checks, since the limit holds for the test program's own files too.
    setrlimit(RLIMIT_FSIZE, &saved);

    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.exitCode, -1) << "the program did not end normally";
    // "File too large" is the system's text for a write past the limit. The message has to carry
    // that cause and not just say that writing failed.
    EXPECT_TRUE(run.errors.contains("Cannot write " + path(name) + ": File too large."))
        << run.errors.toStdString();
    EXPECT_EQ(leftovers(), QStringList({name}));
    QFile kept(path(name));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("old picture"));
}

INSTANTIATE_TEST_SUITE_P(Formats, RenderCutShort, ::testing::Values("png", "svg", "pdf"),
                         [](const auto& info) { return std::string(info.param); });

// A data list of ten million values draws only the rows in the picture, in every format,
// so each finishes within a 2 GB address space and writes a picture of a screenful.
// (The sanitizers reserve more address space than that for themselves.)
TEST_F(RenderCommand, ATenMillionValueDataViewDrawsInEveryFormatWithinTwoGigabytes)
{
    // Skipped rather than passed, so that a report does not claim the limit was tested.
    if (UnderAddressSanitizer())
        GTEST_SKIP() << "the address sanitizer needs more address space than the limit";
    // At four bytes each, with the count in front, the file has 40000004 bytes, so the data itself
    // fits easily. It is drawing all the rows that would not.
    const std::int32_t n = 10'000'000;
    std::vector<std::int32_t> values(static_cast<std::size_t>(n));
    for (std::int32_t i = 0; i < n; ++i)
        values[std::size_t(i)] = i % 101;
    const QString big = path("big.dv");
    writeFile(big, documentBytes(values, n));
    for (const char* format : {"png", "svg", "pdf"}) {
        const QString out = path(QString("big.") + format);
        QProcess process;
        // prlimit sets the limit for the program it starts and leaves the test alone. The first
        // "--" ends its own options, so --view and the rest go to vistrel-render.
        process.start("prlimit", {"--as=2147483648", "--", QStringLiteral(VISTREL_RENDER), big, "--view", "data",
                                  "--size", "600x400", "-o", out});
        // This also fails if prlimit cannot be started.
        ASSERT_TRUE(process.waitForFinished(60000)) << format;
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << format;
        EXPECT_EQ(process.exitCode(), 0) << format << ": " << process.readAllStandardError().toStdString();
        EXPECT_GT(QFile(out).size(), 0) << format;
        // 1 << 20 is 1048576 bytes. Ten million rows written out as SVG or PDF drawing would be
        // far beyond it, so the bound shows that the rows outside the picture are left out.
        EXPECT_LT(QFile(out).size(), 1 << 20) << format;
    }
}

namespace {

// The text for a file that cannot be opened differs from the contents the tests expect, and makes
// the cause plain in a failure message.
QByteArray readAll(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}

QByteArray csvOf(const std::vector<std::int32_t>& values)
{
    QByteArray text = "X,Y\n";
    for (std::size_t i = 0; i < values.size(); ++i)
        text += QByteArray::number(qulonglong(i + 1)) + "," + QByteArray::number(values[i]) + "\n";
    return text;
}

// Compares decoded pixels, so differences in how the PNG files were packed or in their colour
// format do not matter. Checking one image for null is enough: a null second image differs from a
// first one that loaded.
bool samePixels(const QString& a, const QString& b)
{
    const QImage ia(a, "PNG"), ib(b, "PNG");
    return !ia.isNull() && ia.convertToFormat(QImage::Format_RGB32) == ib.convertToFormat(QImage::Format_RGB32);
}

} // namespace

// No option asks for a conversion: the extension of the output alone selects text, document or
// picture.
TEST_F(RenderCommand, ASavedDocumentTurnsIntoCsvAndBackIntoTheSameBytes)
{
    ASSERT_EQ(render({document, "-o", path("series.csv")}).exitCode, 0);
    EXPECT_EQ(readAll(path("series.csv")), csvOf(kValues));
    // The four document extensions differ in the view they open, not in their bytes, so each file
    // must equal the original.
    for (const char* extension : {".dv", ".lm", ".cc", ".bc"}) {
        const QString back = path(QString("back") + extension);
        ASSERT_EQ(render({path("series.csv"), "-o", back}).exitCode, 0) << extension;
        EXPECT_EQ(readAll(back), readAll(document)) << extension;
        // Going back to text from each extension checks reading as well as writing. again.csv is
        // written over in every round.
        ASSERT_EQ(render({back, "-o", path("again.csv")}).exitCode, 0) << extension;
        EXPECT_EQ(readAll(path("again.csv")), csvOf(kValues)) << extension;
    }
}

// A table's column chosen by name or number, from a comma or a tab-separated file, is
// the series that -o OUT.csv writes as X,Y.
TEST_F(RenderCommand, AColumnOfATableChosenByNameOrNumberIsTheSeries)
{
    // The two tables hold the same numbers but differ in separator and line ends, so one expected
    // text serves both.
    writeFile(path("sensor.csv"), "time,temp,humidity\r\n1,20,55\r\n2,21,54\r\n");
    writeFile(path("sensor.tsv"), "time\ttemp\thumidity\n1\t20\t55\n2\t21\t54\n");
    for (const char* input : {"sensor.csv", "sensor.tsv"}) {
        ASSERT_EQ(render({path(input), "--column", "temp", "-o", path("temp.csv")}).exitCode, 0) << input;
        EXPECT_EQ(readAll(path("temp.csv")), QByteArray("X,Y\n1,20\n2,21\n")) << input;
        // Columns are numbered from 1, so 3 is humidity.
        ASSERT_EQ(render({path(input), "--column", "3", "-o", path("humidity.csv")}).exitCode, 0) << input;
        EXPECT_EQ(readAll(path("humidity.csv")), QByteArray("X,Y\n1,55\n2,54\n")) << input;
    }
}

TEST_F(RenderCommand, ATextFileOfValuesDrawsAsTheDocumentOfTheSameValues)
{
    // One value per line under a header, with the line ends of a spreadsheet.
    QByteArray text = "\xEF\xBB\xBFValue\r\n";
    // Every number gets a blank in front, so 3 becomes " 3" with a spreadsheet's line end. The
    // reader has to skip that blank, as well as the UTF-8 byte order mark before the header.
    for (std::int32_t v : kValues)
        text += " " + QByteArray::number(v) + "\r\n";
    writeFile(path("values.txt"), text);
    // Both runs name the view, so a difference between the pictures can come only from the values
    // read.
    ASSERT_EQ(render({path("values.txt"), "--view", "columns", "-o", path("from-text.png")}).exitCode, 0);
    ASSERT_EQ(render({document, "--view", "columns", "-o", path("from-document.png")}).exitCode, 0);
    EXPECT_TRUE(samePixels(path("from-text.png"), path("from-document.png")));

    ASSERT_EQ(render({path("values.txt"), "--view", "columns", "-o", path("chart.svg")}).exitCode, 0);
    EXPECT_TRUE(QSvgRenderer(path("chart.svg")).isValid());
}

namespace {

// Pairs an extension with the name of the view that --view must be given to get the same picture.
struct ExtensionCase {
    const char* extension;
    const char* view;  // the view that File Open gives the extension
};

void PrintTo(const ExtensionCase& c, std::ostream* os) { *os << c.extension; }

struct RenderViewOfExtension : RenderCommand, ::testing::WithParamInterface<ExtensionCase> {};

} // namespace

TEST_P(RenderViewOfExtension, WithoutViewTheExtensionChoosesItAsFileOpenDoes)
{
    const ExtensionCase& c = GetParam();
    const QString file = path(QString("five") + c.extension);
    // The content has to suit the way the program will read the file, so the same function that
    // recognises CSV paths decides what is written. The values are the same in both forms.
    if (CCsvFile::IsCsvPath(file.toStdString()))
        writeFile(file, csvOf(kValues));
    else
        writeFile(file, documentBytes(kValues, std::int32_t(kValues.size())));
    // Of the two runs only the second names a view; equal pixels mean that the first chose the
    // same one.
    ASSERT_EQ(render({file, "-o", path("default.png")}).exitCode, 0);
    ASSERT_EQ(render({file, "--view", c.view, "-o", path("named.png")}).exitCode, 0);
    EXPECT_TRUE(samePixels(path("default.png"), path("named.png"))) << "not the " << c.view << " view";
}

// .BC and .Lm check that upper and lower case make no difference, and the empty string stands for
// a file without an extension, which opens in the data view.
INSTANTIATE_TEST_SUITE_P(Extensions, RenderViewOfExtension,
                         ::testing::Values(ExtensionCase{".dv", "data"}, ExtensionCase{".lm", "lines"},
                                           ExtensionCase{".cc", "columns"}, ExtensionCase{".bc", "bars"},
                                           ExtensionCase{".BC", "bars"}, ExtensionCase{".Lm", "lines"},
                                           ExtensionCase{".csv", "data"}, ExtensionCase{".dat", "data"},
                                           ExtensionCase{"", "data"}),
                         [](const ::testing::TestParamInfo<ExtensionCase>& info) {
                             const std::string e = info.param.extension;
                             // The dot is dropped, as test names take no punctuation: .bc gives
                             // Extbc and .BC gives ExtBC, which stay distinct. An empty string has
                             // no first character to drop, and substr(1) would throw on it, so it
                             // is handled first.
                             return e.empty() ? std::string("NoExtension") : "Ext" + e.substr(1);
                         });

namespace {

// How the output names the input file.
enum class SelfName { samePath, throughDotDirectories, symbolicLink, hardLink };

// The names are looked up by the enumerator's number, so the array must keep the order of SelfName
// and grow with it.
std::string nameOf(const ::testing::TestParamInfo<SelfName>& info)
{
    static const char* const names[] = {"SamePath", "ThroughDotDirectories", "SymbolicLink", "HardLink"};
    return names[int(info.param)];
}

void PrintTo(SelfName n, std::ostream* os) { *os << int(n); }

struct RenderOntoItsInput : RenderCommand, ::testing::WithParamInterface<SelfName> {};

} // namespace

// The same file can be reached by several names, and writing to any of them would destroy the
// input. Each case sets up one such name, and the run must then refuse it and leave the folder as
// it was.
TEST_P(RenderOntoItsInput, IsRefusedAndWritesNothing)
{
    QString out;
    switch (GetParam()) {
    case SelfName::samePath: out = document; break;
    // The folder sub has to exist, since the system looks it up before it goes back through "..".
    case SelfName::throughDotDirectories: out = dir.path() + "/./sub/../series.dv"; QDir(dir.path()).mkdir("sub"); break;
    case SelfName::symbolicLink:
        out = path("link.png");
        // The target is relative and is resolved from the folder that holds the link, so it
        // reaches the document there.
        ASSERT_EQ(::symlink("series.dv", out.toLocal8Bit().constData()), 0);
        break;
    case SelfName::hardLink:
        out = path("hard.csv");
        // A hard link is a second name of equal standing, with no path leading to the first.
        // Comparing resolved paths cannot find it; the identity of the file itself has to be
        // compared.
        ASSERT_EQ(::link(document.toLocal8Bit().constData(), out.toLocal8Bit().constData()), 0);
        break;
    }
    const QByteArray before = readAll(document);
    // Taken after the links and sub are made, so they count as present before the run. Folders are
    // listed too.
    const QStringList filesBefore = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    const RunResult run = render({document, "-o", out});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.errors.contains("is the input file itself")) << run.errors.toStdString();
    EXPECT_EQ(readAll(document), before);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), filesBefore);
    // The link must still be a link: a save that replaced it with an ordinary file would leave the
    // document intact and the list of names unchanged.
    EXPECT_TRUE(QFileInfo(out).isSymLink() == (GetParam() == SelfName::symbolicLink));
}

INSTANTIATE_TEST_SUITE_P(Names, RenderOntoItsInput,
                         ::testing::Values(SelfName::samePath, SelfName::throughDotDirectories, SelfName::symbolicLink,
                                           SelfName::hardLink),
                         nameOf);
