// SPDX-License-Identifier: GPL-3.0-or-later
// The data list's first printed page (File > Print to a PDF file, the page that Print
// Preview also draws) beside a bare QPainter page of the same picture: the same scale and font,
// the frame, the headers and the rows that fall on the paper, written straight onto the
// same kind of printer. Each benchmark also reports how far the process's peak memory
// rose above the open document while it ran.

#include "bench/BenchFiles.h"
#include "bench/Ratios.h"
#include "document/VistrelDoc.h"
#include "framework/drawing/PrintInfo.h"
#include "framework/drawing/RecordingDC.h"
#include "framework/windows/PrintJob.h"
#include "framework/core/RuntimeClass.h"
#include "framework/windows/View.h"
#include "framework/application/ViewRenderer.h"
#include "views/data/VistrelView.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;

QTemporaryDir& folder()
{
    static QTemporaryDir dir;
    return dir;
}

QString pdfPath(const std::string& name) { return folder().filePath(QString::fromStdString(name) + ".pdf"); }

void toPdf(QPrinter& printer, const QString& path)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
}

// The kilobytes of a field of /proc/self/status.
long statusKb(const char* field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field, 0) == 0)
            return std::stol(line.substr(std::string(field).size()));
    return 0;
}

// Starts counting the peak memory from now: the peak is set back to what is in use.
void resetPeak()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

double peakMbAboveNow(long startKb) { return double(statusKb("VmHWM:") - startKb) / 1024.0; }

void PrintPage(benchmark::State& state)
{
    const std::int64_t n = state.range(0);
    const CViewRenderer renderer(NewSampleDocument(n), RuntimeClassOf<CVistrelView>(), CSize(kWidth, kHeight));
    QPrinter printer(QPrinter::HighResolution);
    toPdf(printer, pdfPath("view-" + std::to_string(n)));
    // The first page, which the bare page draws too.
    printer.setPrintRange(QPrinter::PageRange);
    printer.setFromTo(1, 1);
    CPrintInfo info;
    info.m_bDirect = TRUE;
    info.m_pPrinter = &printer;
    const long startKb = statusKb("VmRSS:");
    resetPeak();
    for (auto _ : state)
        CPrintJob(renderer.GetView()).Print(info);
    state.counters["peak_MB_above_document"] = peakMbAboveNow(startKb);
}

// A range of ten pages from the middle of the printout (File > Print with pages chosen),
// to a PDF file; the printout of 10^7 values has about 200,000 pages.
void PrintTenPages(benchmark::State& state)
{
    const std::int64_t n = state.range(0);
    const CViewRenderer renderer(NewSampleDocument(n), RuntimeClassOf<CVistrelView>(), CSize(kWidth, kHeight));
    QPrinter printer(QPrinter::HighResolution);
    toPdf(printer, pdfPath("ten-" + std::to_string(n)));
    CPrintInfo info;
    info.m_pPrinter = &printer;
    const CPrintJob job(renderer.GetView());
    job.LayOut(info);
    CRecordingDC nothing;
    renderer.GetView()->OnBeginPrinting(&nothing, &info);
    const int middle = int(info.GetMaxPage() / 2);
    printer.setPrintRange(QPrinter::PageRange);
    printer.setFromTo(middle, middle + 9);
    const long startKb = statusKb("VmRSS:");
    resetPeak();
    for (auto _ : state)
        job.Print(info);
    state.counters["pages_in_printout"] = double(info.GetMaxPage());
    state.counters["peak_MB_above_document"] = peakMbAboveNow(startKb);
}

// Black text on opaque white, placed by its top-left corner.
void text(QPainter& painter, const QFontMetrics& metrics, int x, int y, const QString& s)
{
    painter.fillRect(QRect(x, y, metrics.horizontalAdvance(s), metrics.height()), Qt::white);
    painter.drawText(x, y + metrics.ascent(), s);
}

// A one-pixel line of the screen from a up to b, drawn on the scaled page through the
// centres of the same pixels.
void line(QPainter& painter, QPointF a, QPointF b)
{
    const QLineF l(a, b);
    const QPointF back = (b - a) * (0.5 / l.length());
    const QPointF centre(0.5, 0.5);
    painter.drawLine(QLineF(a + centre - back, b + centre - back));
}

// The page as a careful programmer would draw it with QPainter alone: the window's
// picture scaled to the printer, with the whole rows of its first page.
void barePage(QPrinter& printer, const std::vector<std::int32_t>& values, const QFont& screenFont)
{
    QPainter painter(&printer);
    const double scale = std::min({printer.logicalDpiX() / 96.0, double(printer.width()) / kWidth,
                                   double(printer.height()) / kHeight});
    painter.scale(scale, scale);
    painter.setClipRect(QRectF(0, 0, printer.width() / scale, printer.height() / scale));
    QFont font = screenFont;
    font.setPixelSize(QFontInfo(screenFont).pixelSize());
    painter.setFont(font);
    painter.setBackgroundMode(Qt::OpaqueMode);
    painter.setBackground(Qt::white);
    QPen pen(Qt::black);
    pen.setWidthF(1);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    const double pageBottom = printer.height() / scale;
    // The first page holds the whole rows that fit on it.
    const std::int64_t n = std::min<std::int64_t>(std::int64_t(values.size()),
                                                  std::max<std::int64_t>(1, (std::int64_t(pageBottom) - 100) / 20));
    const int M = kWidth / 2;
    // The frame runs to the page's last row or the window's bottom.
    const double B = double(std::max<std::int64_t>(kHeight, 100 + 20 * n));
    line(painter, {M - 25.0, B}, {M - 25.0, 50});
    line(painter, {M - 25.0, 50}, {M + 75.0, 50});
    line(painter, {M + 75.0, 50}, {M + 75.0, B});
    line(painter, {M + 25.0, 50}, {M + 25.0, B});
    line(painter, {M - 25.0, 80}, {M + 75.0, 80});
    const QFontMetrics metrics = painter.fontMetrics();
    text(painter, metrics, M + 40, 60, "Y");
    text(painter, metrics, M, 60, "X");
    for (std::int64_t i = 0; i < n; ++i) {
        const int y = int(100 + 20 * i);
        painter.fillRect(M - 10, y, 30, 20, Qt::white);
        text(painter, metrics, M, y, QString::number(i + 1));
        text(painter, metrics, M + 40, y, QString::number(values[std::size_t(i)]));
    }
    text(painter, metrics, 10, kHeight - 20, "Num of pairs:" + QString::number(values.size()));
}

void BareQPainterPage(benchmark::State& state)
{
    const std::vector<std::int32_t> values = SampleValues(state.range(0));
    QPrinter printer(QPrinter::HighResolution);
    toPdf(printer, pdfPath("bare-" + std::to_string(state.range(0))));
    const QFont font = QApplication::font();
    const long startKb = statusKb("VmRSS:");
    resetPeak();
    for (auto _ : state)
        barePage(printer, values, font);
    state.counters["peak_MB_above_document"] = peakMbAboveNow(startKb);
}

// The page of a PDF as an image, through poppler's pdftoppm.
QImage rasterise(const QString& pdf)
{
    const QString prefix = pdf + "-page";
    QProcess::execute("pdftoppm", {"-r", "150", "-singlefile", "-png", pdf, prefix});
    return QImage(prefix + ".png");
}

// Says, after the run, whether the two printouts of each count look the same.
void checkSamePages(const std::vector<std::int64_t>& counts)
{
    for (std::int64_t n : counts) {
        const QString view = pdfPath("view-" + std::to_string(n)), bare = pdfPath("bare-" + std::to_string(n));
        if (!QFile::exists(view) || !QFile::exists(bare))
            continue;
        const QImage a = rasterise(view), b = rasterise(bare);
        int differing = a.size() == b.size() ? 0 : -1;
        QRect where;
        for (int y = 0; differing >= 0 && y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                if (a.pixel(x, y) != b.pixel(x, y))
                    ++differing, where |= QRect(x, y, 1, 1);
        if (differing == 0)
            std::printf("check: at %lld values the view's page and the bare page are the same pixels\n", (long long)n);
        else
            std::printf("note: at %lld values the pages differ in %d pixels (-1: in size), within (%d, %d) to (%d, %d) at 150 dpi\n",
                        (long long)n, differing, where.left(), where.top(), where.right(), where.bottom());
    }
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::int64_t> counts = {20, 100000, 1000000, 10000000};
    using Function = void (*)(benchmark::State&);
    const std::pair<const char*, Function> families[] = {{"PrintPage_data", PrintPage},
                                                         {"BareQPainterPage_data", BareQPainterPage}};
    // The page of each count, then the bare page of the same count.
    for (std::int64_t n : counts)
        for (const auto& [name, function] : families)
            benchmark::RegisterBenchmark(name, function)->Arg(n)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark("PrintTenPages_data", PrintTenPages)->Arg(10000000)->Unit(benchmark::kMillisecond)->UseRealTime();
    AddRatio("PrintPage_data", "BareQPainterPage_data", 1.3);
    const int rc = RunBenchmarks(argc, argv, true);
    checkSamePages(counts);
    return rc;
}
