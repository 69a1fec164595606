#include "document/VistrelDoc.h"
#include "framework/core/FrameworkIds.h"
#include "framework/windows/MDIFrameWnd.h"
#include "framework/drawing/PrintInfo.h"
#include "framework/drawing/RecordingDC.h"
#include "framework/windows/ViewWidget.h"
#include "tests/support/AppFixture.h"
#include "tests/support/ModalAnswerer.h"
#include "views/data/VistrelView.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QWidget>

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

PdfPage readPdf(const std::string& path)
{
    QProcess pdftotext;
    pdftotext.start("pdftotext", {"-bbox", QString::fromStdString(path), "-"});
    pdftotext.waitForFinished(30000);
    const QString html = QString::fromUtf8(pdftotext.readAllStandardOutput());
    PdfPage page;
    static const QRegularExpression pageForm(R"re(<page width="([0-9.]+)" height="([0-9.]+)">)re");
    if (const auto m = pageForm.match(html); m.hasMatch()) {
        page.width = m.captured(1).toDouble();
        page.height = m.captured(2).toDouble();
    }
    static const QRegularExpression wordForm(
        R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re");
    for (auto it = wordForm.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        page.words.push_back({m.captured(5), m.captured(1).toDouble(), m.captured(2).toDouble(),
                              m.captured(3).toDouble(), m.captured(4).toDouble()});
    }
    return page;
}

struct DataViewPrint : ::testing::Test {
    AppFixture app;
    CVistrelView* view = nullptr;
    CVistrelDoc* doc = nullptr;

    void SetUp() override
    {
        ASSERT_TRUE(app.started);
        view = dynamic_cast<CVistrelView*>(app.ActiveView());
        ASSERT_NE(view, nullptr);
        doc = app.ActiveDocument();
    }
    void setValues(const std::vector<int>& values)
    {
        doc->m_series.RemoveAll();
        for (int v : values)
            doc->m_series.Add(v);
        doc->UpdateAllViews(nullptr);
    }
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
    view->Entries().Place({});

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const std::string pdf = app.Path("page.pdf");
    printer.setOutputFileName(QString::fromStdString(pdf));
    CPrintInfo info;
    info.m_bDirect = TRUE;
    info.m_pPrinter = &printer;
    view->PrintPage(printer, info);

    EXPECT_GT(QFileInfo(QString::fromStdString(pdf)).size(), 0);
    // The page rewrites the boxes with those of the screen, whatever the paper.
    EXPECT_EQ(view->Entries().AllRects()[0], CRect(140, 100, 170, 120));
    EXPECT_EQ(view->Entries().AllRects()[19], CRect(140, 480, 170, 500));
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

// The preview's page, drawn from its scene at twice the screen's size, is the screen's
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
        auto* graphics = dialog->findChild<QPrintPreviewWidget*>()->findChild<QGraphicsView*>();
        QGraphicsScene* scene = graphics->scene();
        ASSERT_FALSE(scene->items().isEmpty());
        // The scene is in printer dots; the drawing starts at the printable area's corner.
        const QPointF origin = scene->items().back()->pos() + printer.pageRect(QPrinter::DevicePixel).topLeft()
                             - printer.paperRect(QPrinter::DevicePixel).topLeft();
        const double dotsPerPixel = printer.resolution() / 96.0;
        QPainter painter(&page);
        scene->render(&painter, QRectF(page.rect()), QRectF(origin, QSizeF(w, h) * dotsPerPixel));
        painter.end();
        static_cast<QDialog*>(dialog)->reject();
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

// A page draws what lies on it: a long list prints no more than a short one.
TEST_F(DataViewPrint, APageDrawsOnlyTheRowsOnIt)
{
    SetClientSize(view, 300, 500);
    auto printed = [this](int count) {
        setValues(std::vector<int>(std::size_t(count), 5));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        const std::string pdf = app.Path("rows" + std::to_string(count) + ".pdf");
        printer.setOutputFileName(QString::fromStdString(pdf));
        CPrintInfo info;
        info.m_pPrinter = &printer;
        view->PrintPage(printer, info);
        return QFileInfo(QString::fromStdString(pdf)).size();
    };
    // A page holds about fifty rows.
    const qint64 page = printed(100);
    ASSERT_GT(page, 0);
    EXPECT_LT(printed(20000), page + page / 4);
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
