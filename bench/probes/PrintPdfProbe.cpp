// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the data list of N sample values (an 800 x 600 window) to a PDF file as File >
// Print does, all its pages or a range, for bench/compare to set the bytes a page beside
// LibreOffice Calc's.
//   probe_print_pdf N OUT.pdf [FIRST LAST]    prints "pages BYTES" when done

#include "bench/BenchFiles.h"
#include "document/VistrelDoc.h"
#include "framework/application/ViewRenderer.h"
#include "framework/core/RuntimeClass.h"
#include "framework/drawing/PrintInfo.h"
#include "framework/drawing/RecordingDC.h"
#include "framework/windows/PrintJob.h"
#include "framework/windows/View.h"
#include "views/data/VistrelView.h"

#include <QApplication>
#include <QFileInfo>
#include <QPrinter>

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 3 && argc != 5) {
        std::fprintf(stderr, "usage: probe_print_pdf N OUT.pdf [FIRST LAST]\n");
        return 2;
    }
    const std::int64_t n = std::atoll(argv[1]);
    const CViewRenderer renderer(NewSampleDocument(n), RuntimeClassOf<CVistrelView>(), CSize(800, 600));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromLocal8Bit(argv[2]));
    CPrintInfo info;
    info.m_bDirect = TRUE;
    info.m_pPrinter = &printer;
    const CPrintJob job(renderer.GetView());
    job.LayOut(info);
    CRecordingDC nothing;
    renderer.GetView()->OnBeginPrinting(&nothing, &info);
    int pages = int(info.GetMaxPage());
    if (argc == 5) {
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(std::atoi(argv[3]), std::atoi(argv[4]));
        pages = std::atoi(argv[4]) - std::atoi(argv[3]) + 1;
    }
    job.Print(info);
    std::printf("%d %lld\n", pages, static_cast<long long>(QFileInfo(QString::fromLocal8Bit(argv[2])).size()));
    return 0;
}
