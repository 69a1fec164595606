// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/VistrelDoc.h"
#include "framework/core/FrameworkIds.h"
#include "framework/windows/MDIFrameWnd.h"
#include "framework/drawing/PrintInfo.h"
#include "framework/windows/PrintJob.h"
#include "framework/windows/PrintPreview.h"
#include "framework/drawing/RecordingDC.h"
#include "framework/windows/ViewWidget.h"
#include "tests/support/AppFixture.h"
#include "tests/support/ModalAnswerer.h"
#include "tests/views/data/DataViewFixture.h"
#include "views/data/VistrelView.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QWidget>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QWheelEvent>
#include <QApplication>

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>
#include <vector>

namespace {

// A word of a PDF page and its box in points, as poppler's pdftotext -bbox reads it.
struct Word {
    QString text;
    double xMin, yMin, xMax, yMax;
};

struct PdfPage {
    double width = 0, height = 0;
    std::vector<Word> words;
    const Word* find(const QString& text) const
    {
        for (const Word& w : words)
            if (w.text == text)
                return &w;
        return nullptr;
    }
};

// The pages of a PDF file with their words.
std::vector<PdfPage> readPdfPages(const std::string& path)
{
    QProcess pdftotext;
    pdftotext.start("pdftotext", {"-bbox", QString::fromStdString(path), "-"});
    pdftotext.waitForFinished(30000);
    const QString html = QString::fromUtf8(pdftotext.readAllStandardOutput());
    std::vector<PdfPage> pages;
    static const QRegularExpression form(
        R"re(<page width="([0-9.]+)" height="([0-9.]+)">|<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re");
    for (auto it = form.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        if (!m.captured(1).isEmpty()) {
            pages.push_back({m.captured(1).toDouble(), m.captured(2).toDouble(), {}});
        } else if (!pages.empty()) {
            pages.back().words.push_back({m.captured(7), m.captured(3).toDouble(), m.captured(4).toDouble(),
                                          m.captured(5).toDouble(), m.captured(6).toDouble()});
        }
    }
    return pages;
}

PdfPage readPdf(const std::string& path)
{
    std::vector<PdfPage> pages = readPdfPages(path);
    return pages.empty() ? PdfPage{} : pages.front();
}

struct DataViewPrint : DataViewFixture {
    // File > Print, answered with Print, into a PDF file.
    std::string printToPdf(const std::string& name)
    {
        QPrinter& printer = app.App().GetPrinter();
        printer.setOutputFormat(QPrinter::PdfFormat);
        const std::string pdf = app.Path(name);
        printer.setOutputFileName(QString::fromStdString(pdf));
        ModalAnswerer::AnswerNext([](QWidget* dialog) { ModalAnswerer::PressButton(dialog, "Print"); });
        app.MainFrame()->ExecuteCommand(ID_FILE_PRINT);
        AppFixture::ProcessEvents();
        return pdf;
    }
};

} // namespace

TEST_F(DataViewPrint, APageIsLaidOutFromTheWindowsClientSize)
{
    SetClientSize(view, 300, 500);
    view->GetEntries()->Place({});

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const std::string pdf = app.Path("page.pdf");
    printer.setOutputFileName(QString::fromStdString(pdf));
    CPrintInfo info;
    info.m_bDirect = TRUE;
    info.m_pPrinter = &printer;
    CPrintJob(view).Print(info);

    QFile file(QString::fromStdString(pdf));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Qt's file, its small objects put into object streams; no temporary is left.
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF-1.5")) << bytes.left(10).toStdString();
    EXPECT_TRUE(bytes.contains("/Type /ObjStm"));
    EXPECT_EQ(QDir(QFileInfo(file).absolutePath()).entryList(QDir::Files | QDir::Hidden).filter("vistrel-print"),
              QStringList());
    // The page rewrites the boxes with those of the screen, whatever the paper.
    EXPECT_EQ(view->GetEntries()->AllRects()[0], CRect(140, 100, 170, 120));
    EXPECT_EQ(view->GetEntries()->AllRects()[19], CRect(140, 480, 170, 500));
}

// The printed page is the window's picture scaled as a whole: rows, columns and the
// height of the words keep the screen's proportions, and every word is on the page.
// A window that fits the paper prints at the screen's size (20 pixels a row are 15
// points); a larger one is scaled down to fit.
TEST_F(DataViewPrint, PrintedWordsKeepTheScreensProportionsAndStayOnThePage)
{
    struct Size {
        int w, h;
        bool fitsPaper;
    };
    setValues({7, 0, 42, 100, 3});
    const QFontMetrics screenFont(view->GetWidget()->font());
    for (const Size size : {Size{300, 500, true}, Size{1400, 1800, false}}) {
        SCOPED_TRACE(std::to_string(size.w) + "x" + std::to_string(size.h));
        SetClientSize(view, size.w, size.h);
        const PdfPage page = readPdf(printToPdf("print" + std::to_string(size.w) + ".pdf"));
        ASSERT_GT(page.width, 0) << "pdftotext (poppler-utils) reads the printed page";
        for (const char* text : {"X", "Y", "1", "2", "3", "4", "5", "7", "42", "100", "Num", "of", "pairs:5"})
            ASSERT_NE(page.find(text), nullptr) << text;
        for (const Word& w : page.words) {
            EXPECT_GE(w.xMin, 0) << w.text.toStdString();
            EXPECT_GE(w.yMin, 0) << w.text.toStdString();
            EXPECT_LE(w.xMax, page.width) << w.text.toStdString();
            EXPECT_LE(w.yMax, page.height) << w.text.toStdString();
        }
        // Points per screen pixel, from the rows 20 pixels apart.
        const double row = (page.find("5")->yMin - page.find("1")->yMin) / 4;
        const double perPixel = row / 20;
        if (size.fitsPaper)
            EXPECT_NEAR(perPixel, 72.0 / 96, 0.01);
        else
            EXPECT_LT(perPixel, 72.0 / 96 * 0.9);
        // Y values 40 pixels right of the X labels; the count 380 pixels below row 1
        // and 140 pixels left of the X labels.
        EXPECT_NEAR(page.find("7")->xMin - page.find("1")->xMin, 40 * perPixel, 1.0);
        EXPECT_NEAR(page.find("Num")->yMin - page.find("1")->yMin, (size.h - 20 - 100) * perPixel, 1.0);
        EXPECT_NEAR(page.find("1")->xMin - page.find("Num")->xMin, (size.w / 2 - 10) * perPixel, 1.0);
        // A word is as high on the page, in screen pixels, as the screen's font.
        const Word& one = *page.find("1");
        EXPECT_NEAR((one.yMax - one.yMin) / perPixel, screenFont.height(), screenFont.height() * 0.25);
    }
}

// The preview's page, drawn at twice the screen's size, is the screen's
// picture scaled by two: every line and box pixel for pixel, and each text about as
// dark in its own box (glyphs are drawn at another resolution, so not pixel for pixel).
TEST_F(DataViewPrint, APreviewPageIsTheScreensPictureScaled)
{
    constexpr int w = 300, h = 500, zoom = 2;
    setValues({7, 0, 42, 100, 3, 65});
    SetClientSize(view, w, h);
    QImage screen(w, h, QImage::Format_RGB32);
    {
        QPainter painter(&screen);
        static_cast<CViewWidget*>(view->GetWidget())->PaintContents(painter, QRect(0, 0, w, h));
    }
    CRecordingDC texts;
    view->OnDraw(&texts);
    const QFontMetrics metrics(view->GetWidget()->font());

    QImage page(w * zoom, h * zoom, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPrinter& printer = app.App().GetPrinter();
    ModalAnswerer::AnswerNext([&](QWidget* dialog) {
        auto* preview = dynamic_cast<CPrintPreview*>(dialog);
        ASSERT_NE(preview, nullptr);
        // The sheet drawn so that the printable area's corner is the image's and one
        // screen pixel is zoom image pixels.
        const QRectF paperDots = printer.paperRect(QPrinter::DevicePixel);
        const QRectF pageDots = printer.pageRect(QPrinter::DevicePixel);
        const double imagePerDot = zoom / (printer.resolution() / 96.0);
        const QRectF sheet(-(pageDots.topLeft() - paperDots.topLeft()) * imagePerDot, paperDots.size() * imagePerDot);
        QPainter painter(&page);
        preview->PaintPage(painter, sheet, 1);
        painter.end();
        preview->reject();
    });
    app.MainFrame()->ExecuteCommand(ID_FILE_PRINT_PREVIEW);

    const QImage scaled = screen.scaled(w * zoom, h * zoom, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    auto dark = [](const QImage& image, int x, int y) { return image.pixelColor(x, y).lightness() < 128; };
    // Where the texts are, in page pixels.
    QImage textMask(page.size(), QImage::Format_Mono);
    textMask.fill(0);
    std::vector<QRect> textBoxes;
    for (const auto& call : texts.CallsOf(CRecordingDC::Op::Text)) {
        const QRect box(call.points[0].x, call.points[0].y,
                        metrics.horizontalAdvance(QString::fromStdString(call.text)), metrics.height());
        textBoxes.push_back(QRect(box.topLeft() * zoom, box.size() * zoom));
        const QRect margin = textBoxes.back().adjusted(-zoom, -zoom, zoom, zoom) & page.rect();
        for (int y = margin.top(); y <= margin.bottom(); ++y)
            for (int x = margin.left(); x <= margin.right(); ++x)
                textMask.setPixel(x, y, 1);
    }
    int differing = 0, lineAndBoxPixels = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            if (textMask.pixelIndex(x, y) != 0)
                continue;
            lineAndBoxPixels += dark(scaled, x, y) ? 1 : 0;
            differing += dark(scaled, x, y) != dark(page, x, y) ? 1 : 0;
        }
    EXPECT_GT(lineAndBoxPixels, 2000);
    EXPECT_EQ(differing, 0);
    for (const QRect& box : textBoxes) {
        int onPage = 0, onScreen = 0;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x) {
                onPage += dark(page, x, y) ? 1 : 0;
                onScreen += dark(scaled, x, y) ? 1 : 0;
            }
        EXPECT_GT(onScreen, 0);
        EXPECT_GT(onPage, onScreen / 2) << "text at " << box.x() / zoom << ", " << box.y() / zoom;
        EXPECT_LT(onPage, onScreen * 2) << "text at " << box.x() / zoom << ", " << box.y() / zoom;
    }
}

// A page draws what lies on it: a page of a long list is no larger than one of a short list.
TEST_F(DataViewPrint, APageDrawsOnlyTheRowsOnIt)
{
    SetClientSize(view, 300, 500);
    auto printed = [this](int count) {
        setValues(std::vector<int>(std::size_t(count), 5));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        const std::string pdf = app.Path("rows" + std::to_string(count) + ".pdf");
        printer.setOutputFileName(QString::fromStdString(pdf));
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(2, 2);
        CPrintInfo info;
        info.m_pPrinter = &printer;
        EXPECT_EQ(CPrintJob(view).Print(info), CPrintJob::Outcome::Printed);
        return QFileInfo(QString::fromStdString(pdf)).size();
    };
    // A page holds about fifty rows.
    const qint64 page = printed(100);
    ASSERT_GT(page, 0);
    EXPECT_LT(printed(20000), page + page / 4);
}

namespace {

// The rows of a printout, read back from its words: X labels by the column they start
// in, each with the Y value on its line.
struct PrintedRow {
    int page;
    int x, y;
    bool operator==(const PrintedRow&) const = default;
};

std::vector<PrintedRow> printedRows(const std::vector<PdfPage>& pages, double xColumn, double yColumn)
{
    std::vector<PrintedRow> rows;
    for (std::size_t p = 0; p < pages.size(); ++p)
        for (const Word& x : pages[p].words) {
            bool number = false;
            const int value = x.text.toInt(&number);
            if (!number || std::abs(x.xMin - xColumn) > 1.5)
                continue;
            int y = -1;
            for (const Word& w : pages[p].words)
                if (std::abs(w.xMin - yColumn) < 1.5 && std::abs(w.yMin - x.yMin) < 0.5)
                    y = w.text.toInt();
            rows.push_back({int(p) + 1, value, y});
        }
    return rows;
}

} // namespace

// A list longer than the paper goes on from page to page: each page has the frame, the
// headers and the count as the window shows them, and rows from where the page before
// stopped, none cut and none twice, in either orientation.
TEST_F(DataViewPrint, EveryRowPrintsOnceOnAsManyPagesAsTheRowsNeed)
{
    struct Case {
        QPageLayout::Orientation orientation;
        int rows;
        std::size_t pages;
    };
    SetClientSize(view, 400, 300);
    QPrinter& printer = app.App().GetPrinter();
    for (const Case c : {Case{QPageLayout::Landscape, 40, 2}, Case{QPageLayout::Portrait, 40, 1},
                         Case{QPageLayout::Portrait, 100, 3}}) {
        const bool landscape = c.orientation == QPageLayout::Landscape;
        const std::string name = std::string(landscape ? "landscape" : "portrait") + std::to_string(c.rows);
        SCOPED_TRACE(name);
        std::vector<int> values;
        for (int i = 0; i < c.rows; ++i)
            values.push_back(1000 + i);
        setValues(values);
        printer.setPageOrientation(c.orientation);
        const std::vector<PdfPage> pages = readPdfPages(printToPdf(name + ".pdf"));
        ASSERT_FALSE(pages.empty()) << "pdftotext (poppler-utils) reads the printout";
        EXPECT_EQ(pages.size(), c.pages);
        // Where the first page's first row stands.
        const Word* one = pages[0].find("1");
        const Word* firstY = pages[0].find("1000");
        ASSERT_TRUE(one != nullptr && firstY != nullptr);
        const std::vector<PrintedRow> rows = printedRows(pages, one->xMin, firstY->xMin);
        ASSERT_EQ(rows.size(), std::size_t(c.rows));
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i].x, int(i) + 1);
            EXPECT_EQ(rows[i].y, 1000 + int(i));
        }
        const std::string count = "pairs:" + std::to_string(c.rows);
        for (std::size_t p = 0; p < pages.size(); ++p) {
            SCOPED_TRACE("page " + std::to_string(p + 1));
            const PdfPage& page = pages[p];
            for (const char* text : {"X", "Y", "Num", "of", count.c_str()})
                EXPECT_NE(page.find(text), nullptr) << text;
            // Every page starts its rows where the first does, the headers above them.
            const auto first = std::find_if(rows.begin(), rows.end(), [&](const PrintedRow& r) { return r.page == int(p) + 1; });
            ASSERT_NE(first, rows.end());
            const Word* x = page.find(QString::number(first->x));
            ASSERT_NE(x, nullptr);
            EXPECT_NEAR(x->yMin, one->yMin, 0.5);
            EXPECT_NEAR(page.find("X")->yMin, pages[0].find("X")->yMin, 0.5);
            EXPECT_NEAR(page.find("Num")->yMin, pages[0].find("Num")->yMin, 0.5);
            for (const Word& w : page.words) {
                EXPECT_GE(w.yMin, 0) << w.text.toStdString();
                EXPECT_LE(w.yMax, page.height) << w.text.toStdString();
                EXPECT_LE(w.xMax, page.width) << w.text.toStdString();
            }
        }
    }
    printer.setPageOrientation(QPageLayout::Portrait);
}

// The print dialog offers the pages the printout has; a range of them prints those
// pages only, and copies print them again, collated or not.
TEST_F(DataViewPrint, ThePrintDialogsPageRangeAndCopiesArePrinted)
{
    std::vector<int> values;
    for (int i = 0; i < 200; ++i)
        values.push_back(1000 + i);
    setValues(values);
    SetClientSize(view, 400, 300);
    QPrinter& printer = app.App().GetPrinter();
    printer.setOutputFormat(QPrinter::PdfFormat);
    struct Case {
        const char* name;
        int copies;
        bool collate;
        std::vector<int> pages;  // the first X of each printed page, by page of the whole
    };
    std::vector<int> firstRowOfPage;  // of the whole printout
    {
        const std::vector<PdfPage> all = readPdfPages(printToPdf("all.pdf"));
        ASSERT_GE(all.size(), 4u);
        const Word* one = all[0].find("1");
        const Word* firstY = all[0].find("1000");
        ASSERT_TRUE(one != nullptr && firstY != nullptr);
        std::vector<PrintedRow> rows = printedRows(all, one->xMin, firstY->xMin);
        ASSERT_EQ(rows.size(), 200u);
        for (const PrintedRow& r : rows)
            if (int(firstRowOfPage.size()) < r.page)
                firstRowOfPage.push_back(r.x);
    }
    const int pageCount = int(firstRowOfPage.size());
    for (const Case& c : {Case{"one copy", 1, true, {2, 3}}, Case{"collated", 2, true, {2, 3, 2, 3}},
                          Case{"not collated", 2, false, {2, 2, 3, 3}}}) {
        SCOPED_TRACE(c.name);
        const std::string pdf = app.Path(std::string("range-") + std::to_string(c.copies) + (c.collate ? "c" : "") + ".pdf");
        printer.setOutputFileName(QString::fromStdString(pdf));
        int offered = -1;
        ModalAnswerer::AnswerNext([&](QWidget* dialog) {
            auto* from = dialog->findChild<QSpinBox*>("from");
            auto* to = dialog->findChild<QSpinBox*>("to");
            auto* range = dialog->findChild<QRadioButton*>("printRange");
            auto* copies = dialog->findChild<QSpinBox*>("copies");
            auto* collate = dialog->findChild<QCheckBox*>("collate");
            ASSERT_TRUE(from && to && range && copies && collate);
            offered = to->maximum();
            range->setChecked(true);
            to->setValue(3);
            from->setValue(2);
            copies->setValue(c.copies);
            collate->setChecked(c.collate);
            ModalAnswerer::PressButton(dialog, "Print");
        });
        app.MainFrame()->ExecuteCommand(ID_FILE_PRINT);
        AppFixture::ProcessEvents();
        EXPECT_EQ(offered, pageCount);
        const std::vector<PdfPage> pages = readPdfPages(pdf);
        std::vector<int> printed;
        for (const PdfPage& page : pages) {
            // The smallest X label on the page is its first row.
            int first = INT_MAX;
            for (const Word& w : page.words)
                if (bool number = false; w.text.toInt(&number) < 1000 && number && w.text.toInt() > 0)
                    first = std::min(first, w.text.toInt());
            const auto at = std::find(firstRowOfPage.begin(), firstRowOfPage.end(), first);
            printed.push_back(at == firstRowOfPage.end() ? -1 : int(at - firstRowOfPage.begin()) + 1);
        }
        EXPECT_EQ(printed, c.pages);
    }
    // The next printout offers every page again.
    ModalAnswerer::AnswerNext([](QWidget* dialog) {
        auto* all = dialog->findChild<QRadioButton*>("printAll");
        EXPECT_TRUE(all != nullptr && all->isChecked());
        static_cast<QDialog*>(dialog)->reject();
    });
    app.MainFrame()->ExecuteCommand(ID_FILE_PRINT);
}

// Print Preview shows the page count and pages through the printout, drawing only the
// page it shows, however many there are.
TEST_F(DataViewPrint, PreviewShowsThePageCountAndDrawsOnlyThePageShown)
{
    setValues(std::vector<int>(200000, 7));
    SetClientSize(view, 400, 300);
    UINT count = 0, shownAfterEnd = 0, shownAfterNext = 0, shownAfterHome = 0;
    std::vector<UINT> shownAfterWheel;
    QString label;
    int drawn = -1;
    ModalAnswerer::AnswerNext([&](QWidget* dialog) {
        auto* preview = dynamic_cast<CPrintPreview*>(dialog);
        ASSERT_NE(preview, nullptr);
        count = preview->GetPageCount();
        preview->grab();
        ModalAnswerer::PressButton(preview, "Next Page");
        shownAfterNext = preview->GetCurrentPage();
        // The wheel turned towards the user shows the next page, away from the user the
        // one before, never past the first.
        QWidget* sheet = preview->childAt(preview->rect().center());
        for (int delta : {-120, 120, 120, 120}) {
            const QPointF at(sheet->width() / 2.0, sheet->height() / 2.0);
            QWheelEvent wheel(at, sheet->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(sheet, &wheel);
            shownAfterWheel.push_back(preview->GetCurrentPage());
        }
        QTest::keyClick(preview, Qt::Key_End);
        shownAfterEnd = preview->GetCurrentPage();
        preview->grab();
        label = dialog->findChild<QLabel*>() ? dialog->findChild<QLabel*>()->text() : QString();
        QTest::keyClick(preview, Qt::Key_Home);
        shownAfterHome = preview->GetCurrentPage();
        preview->grab();
        drawn = preview->GetPagesDrawn();
        preview->reject();
    });
    app.MainFrame()->ExecuteCommand(ID_FILE_PRINT_PREVIEW);
    // The same pages as a printout: rows 20 pixels apart from y = 100 to the page's foot.
    QPrinter& printer = app.App().GetPrinter();
    const double scale = CPrintJob::PageScale(printer, CSize(400, 300));
    const int rowsPerPage = (int(printer.height() / scale) - 100) / 20;
    EXPECT_EQ(count, UINT((200000 + rowsPerPage - 1) / rowsPerPage));
    EXPECT_EQ(shownAfterNext, 2u);
    EXPECT_EQ(shownAfterWheel, (std::vector<UINT>{3, 2, 1, 1}));
    EXPECT_EQ(shownAfterEnd, count);
    EXPECT_EQ(shownAfterHome, 1u);
    EXPECT_EQ(label.toStdString(), "Page " + std::to_string(count) + " of " + std::to_string(count));
    EXPECT_GE(drawn, 3);
    EXPECT_LE(drawn, 8);
}

namespace {

// Collects Qt's warnings while it lives.
class QtMessages {
public:
    QtMessages() { s_messages.clear(), m_previous = qInstallMessageHandler(&record); }
    ~QtMessages() { qInstallMessageHandler(m_previous); }
    const std::vector<std::string>& Texts() const { return s_messages; }

private:
    static void record(QtMsgType type, const QMessageLogContext&, const QString& text)
    {
        if (type != QtDebugMsg && type != QtInfoMsg)
            s_messages.push_back(text.toStdString());
    }
    static inline std::vector<std::string> s_messages;
    QtMessageHandler m_previous;
};

} // namespace

// Printing and previewing a page leave the painter as they found it: Qt warns of no
// unbalanced state.
TEST_F(DataViewPrint, PrintingAndPreviewWarnOfNothing)
{
    SetClientSize(view, 300, 500);
    QtMessages messages;
    printToPdf("quiet.pdf");
    ModalAnswerer::AnswerNext([](QWidget* dialog) { static_cast<QDialog*>(dialog)->reject(); });
    app.MainFrame()->ExecuteCommand(ID_FILE_PRINT_PREVIEW);
    for (const std::string& text : messages.Texts())
        EXPECT_EQ(text.find("QPainter"), std::string::npos) << text;
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(app.Path("quiet.pdf"))));
}

// A printout that cannot be written says so, naming the file, instead of ending as if
// it had printed.
TEST_F(DataViewPrint, APrintoutThatCannotBeWrittenSaysSo)
{
    QPrinter& printer = app.App().GetPrinter();
    printer.setOutputFormat(QPrinter::PdfFormat);
    const std::string pdf = app.Path("no-such-folder/page.pdf");
    printer.setOutputFileName(QString::fromStdString(pdf));
    MessageBoxRecorder messages;
    app.MainFrame()->ExecuteCommand(ID_FILE_PRINT_DIRECT);
    AppFixture::ProcessEvents();
    ASSERT_EQ(messages.Texts().size(), 1u);
    EXPECT_EQ(messages.Texts().front().toStdString(), "Cannot print to " + pdf + ": the file cannot be written.");
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(pdf)));
}


namespace {

// What a folder holds, by name.
QStringList namesIn(const std::string& folder)
{
    return QDir(QString::fromStdString(folder)).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

std::string fileText(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

} // namespace

// A long print job shows the printing box with the page it sends and the pages of the
// job, the status bar says it prints, and Cancel stops it: the file printed to is left
// as it was, nothing else stays in its folder, and a message says it was cancelled.
TEST_F(DataViewPrint, CancelInThePrintingBoxLeavesTheFileAsItWas)
{
    SetClientSize(view, 400, 300);
    setValues(std::vector<int>(200000, 7));
    const std::string folder = app.Path("cancelled");
    QDir().mkpath(QString::fromStdString(folder));
    const std::string pdf = folder + "/rows.pdf";
    {
        QFile old(QString::fromStdString(pdf));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("the printout before");
    }
    QPrinter& printer = app.App().GetPrinter();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pdf));
    QString shown, status, message;
    ModalAnswerer::AnswerInOrder({
        [&](QWidget* box) {
            shown = box->findChild<QLabel*>()->text();
            status = QString::fromStdString(app.MainFrame()->GetMessageText());
            ModalAnswerer::PressButton(box, "Cancel");
        },
        [&](QWidget* box) {
            message = ModalAnswerer::MessageText(box);
            ModalAnswerer::PressButton(box, "OK");
        },
    });
    app.MainFrame()->ExecuteCommand(ID_FILE_PRINT_DIRECT);
    AppFixture::ProcessEvents();
    const QRegularExpressionMatch page = QRegularExpression("^Printing page ([0-9]+) of ([0-9]+)$").match(shown);
    ASSERT_TRUE(page.hasMatch()) << shown.toStdString();
    EXPECT_GE(page.captured(1).toInt(), 1);
    EXPECT_LT(page.captured(1).toInt(), page.captured(2).toInt());
    EXPECT_GT(page.captured(2).toInt(), 1000);
    EXPECT_EQ(status.toStdString(), "Printing\u2026");
    EXPECT_EQ(message.toStdString(), "Printing was cancelled.");
    EXPECT_EQ(fileText(pdf), "the printout before");
    EXPECT_EQ(namesIn(folder), QStringList{"rows.pdf"});
    EXPECT_EQ(printer.outputFileName().toStdString(), pdf);
    EXPECT_EQ(app.MainFrame()->GetMessageText(), "Ready");
}

// A job that the box watched to its end is complete; one of a few pages shows no box.
TEST_F(DataViewPrint, TheBoxWatchesALongJobToItsEndAndAShortJobShowsNone)
{
    SetClientSize(view, 400, 300);
    const std::string folder = app.Path("watched");
    QDir().mkpath(QString::fromStdString(folder));
    for (const int rows : {100000, 40}) {
        SCOPED_TRACE(rows);
        setValues(std::vector<int>(std::size_t(rows), 7));
        const std::string pdf = folder + "/rows" + std::to_string(rows) + ".pdf";
        QPrinter& printer = app.App().GetPrinter();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(pdf));
        QString shown;
        ModalAnswerer::AnswerNext([&](QWidget* box) { shown = box->findChild<QLabel*>()->text(); });
        app.MainFrame()->ExecuteCommand(ID_FILE_PRINT_DIRECT);
        ModalAnswerer::CancelPending();
        AppFixture::ProcessEvents();
        QProcess pdfinfo;
        pdfinfo.start("pdfinfo", {QString::fromStdString(pdf)});
        pdfinfo.waitForFinished(30000);
        const QRegularExpressionMatch pages
            = QRegularExpression("Pages: *([0-9]+)").match(QString::fromUtf8(pdfinfo.readAllStandardOutput()));
        ASSERT_TRUE(pages.hasMatch()) << "pdfinfo (poppler-utils) reads the printout";
        if (rows > 1000) {
            EXPECT_TRUE(shown.endsWith(" of " + pages.captured(1))) << shown.toStdString();
        } else {
            EXPECT_EQ(shown, QString());
        }
    }
    EXPECT_EQ(namesIn(folder), (QStringList{"rows100000.pdf", "rows40.pdf"}));
}
