// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/application/ViewRenderer.h"

#include "framework/core/Translate.h"
#include "framework/documents/Document.h"
#include "framework/core/RuntimeClass.h"
#include "framework/drawing/FontTextMetrics.h"
#include "framework/drawing/PdfCompactor.h"
#include "framework/drawing/SvgDC.h"
#include "framework/drawing/TrueTypeMetrics.h"
#include "framework/files/SafeFileWriter.h"
#include "framework/windows/View.h"

#include <QBuffer>
#include <QFileInfo>
#include <QFontInfo>
#include <QGuiApplication>
#include <QList>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <memory>
#include <iterator>

namespace {

// The surface resolution of the screen drawing: one drawing unit is one pixel, and
// fonts get the pixel size they have on the screen.
constexpr int kDotsPerInch = 96;

enum class Format { none, png, svg, pdf };

Format formatOf(const std::string& path)
{
    const QString suffix = QFileInfo(QString::fromStdString(path)).suffix().toLower();
    if (suffix == "png")
        return Format::png;
    if (suffix == "svg")
        return Format::svg;
    if (suffix == "pdf")
        return Format::pdf;
    return Format::none;
}

// The picture with a palette of its own colours when it has at most 256 of them (a
// chart's few colours and the grey steps of its text): the same pixels in a quarter
// of the bytes, which the PNG encoder compresses several times faster than 32-bit
// pixels. A picture of more colours is returned as it is.
QImage withExactPalette(const QImage& picture)
{
    constexpr int kSlots = 1024;  // open addressing, never more than a quarter full
    QRgb keys[kSlots];
    int indices[kSlots];
    std::fill(std::begin(indices), std::end(indices), -1);
    QList<QRgb> table;
    QImage indexed(picture.size(), QImage::Format_Indexed8);
    for (int y = 0; y < picture.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        uchar* out = indexed.scanLine(y);
        QRgb last = 0;
        int lastIndex = -1;
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb colour = in[x] | 0xFF000000u;
            if (colour != last || lastIndex < 0) {
                unsigned slot = (colour * 2654435761u) >> 22;
                while (indices[slot] >= 0 && keys[slot] != colour)
                    slot = (slot + 1) % kSlots;
                if (indices[slot] < 0) {
                    if (table.size() == 256)
                        return picture;
                    keys[slot] = colour;
                    indices[slot] = int(table.size());
                    table.push_back(colour);
                }
                last = colour;
                lastIndex = indices[slot];
            }
            out[x] = uchar(lastIndex);
        }
    }
    indexed.setColorTable(table);
    indexed.setDotsPerMeterX(picture.dotsPerMeterX());
    indexed.setDotsPerMeterY(picture.dotsPerMeterY());
    return indexed;
}

// The font of a GUI-less run: what a GUI application's default font is with vistrel's
// font configuration, DejaVu Sans of 9 points at 96 dots per inch.
constexpr const char* kFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kFontFamily = "DejaVu Sans";
constexpr int kFontPixels = 12;

const CTrueTypeMetrics* knownFontMetrics()
{
    static const CTrueTypeMetrics* metrics = [] {
        static CTrueTypeMetrics font;
        return font.Load(kFontFile, kFontPixels) ? &font : nullptr;
    }();
    return metrics;
}

bool hasGui() { return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr; }

} // namespace

CViewRenderer::CViewRenderer(CDocument* pDoc, const CRuntimeClass* pViewClass, CSize client) : m_client(client)
{
    CObject* object = pViewClass != nullptr ? pViewClass->CreateObject() : nullptr;
    m_pView = dynamic_cast<CView*>(object);
    if (m_pView == nullptr) {
        delete object;
        return;
    }
    // No widget: the view draws for a client area of the requested size, keeps its
    // scroll extent and stays at its origin, so no widget application is needed.
    m_pView->SetOffscreenClientSize(client);
    if (pDoc != nullptr)
        pDoc->AddView(m_pView);
    m_pView->OnInitialUpdate();
}

CViewRenderer::~CViewRenderer()
{
    // The view lets go of its document as it goes.
    delete m_pView;
}

void CViewRenderer::Paint(QPainter& painter) const
{
    if (m_pView == nullptr)
        return;
    painter.save();
    m_pView->PaintClientArea(painter, CRect(0, 0, m_client.cx, m_client.cy));
    painter.restore();
}

QImage CViewRenderer::RenderImage() const
{
    QImage image(m_client.cx, m_client.cy, QImage::Format_RGB32);
    const int dotsPerMeter = int(kDotsPerInch / 0.0254 + 0.5);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    QPainter painter(&image);
    Paint(painter);
    return image;
}

bool CViewRenderer::CanWriteWithoutGui(const std::string& path)
{
    return formatOf(path) == Format::svg && knownFontMetrics() != nullptr;
}

std::string CViewRenderer::RenderSvg(const std::string& title) const
{
    // With a GUI application the text is measured as the screen measures it; without
    // one, in the font file that the screen would use.
    std::unique_ptr<CFontTextMetrics> guiMetrics;
    const CTextMetrics* metrics = knownFontMetrics();
    std::string family = kFontFamily;
    int pixels = kFontPixels;
    if (hasGui()) {
        const QFont font = QGuiApplication::font();
        guiMetrics = std::make_unique<CFontTextMetrics>(font);
        metrics = guiMetrics.get();
        family = QFontInfo(font).family().toStdString();
        pixels = QFontInfo(font).pixelSize();
    }
    if (metrics == nullptr || m_pView == nullptr)
        return {};
    CSvgDC dc(m_client, *metrics, family, pixels);
    m_pView->DrawClientArea(dc, CRect(0, 0, m_client.cx, m_client.cy));
    return dc.Document(title);
}

bool CViewRenderer::IsSupportedPath(const std::string& path) { return formatOf(path) != Format::none; }

bool CViewRenderer::Write(QIODevice& file, const std::string& path) const
{
    const Format format = formatOf(path);
    if (m_pView == nullptr)
        return false;
    bool ok = true;
    const QSize size(m_client.cx, m_client.cy);
    switch (format) {
    case Format::png:
        ok = withExactPalette(RenderImage()).save(&file, "PNG");
        break;
    case Format::svg: {
        const std::string svg = RenderSvg(QFileInfo(QString::fromStdString(path)).completeBaseName().toStdString());
        ok = !svg.empty() && file.write(svg.data(), qint64(svg.size())) == qint64(svg.size());
        break;
    }
    case Format::pdf: {
        // Written whole into memory first, to be made smaller (CPdfCompactor).
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setResolution(kDotsPerInch);
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setPageSize(QPageSize(QSizeF(size.width() * 72.0 / kDotsPerInch, size.height() * 72.0 / kDotsPerInch),
                                     QPageSize::Point, QString(), QPageSize::ExactMatch));
        QPainter painter;
        ok = painter.begin(&writer);
        if (ok) {
            Paint(painter);
            ok = painter.end();
        }
        if (ok) {
            QBuffer smaller;
            smaller.open(QIODevice::WriteOnly);
            const QByteArray& pdf = CPdfCompactor::Compact(buffer.data(), smaller) ? smaller.data() : buffer.data();
            ok = file.write(pdf) == pdf.size();
        }
        break;
    }
    case Format::none: ok = false; break;
    }
    return ok;
}

BOOL CViewRenderer::SaveAs(const std::string& path, std::string& error, CSafeWriteInfo* pInfo) const
{
    const Format format = formatOf(path);
    if (format == Format::none) {
        error = AfxFormatText(
            AfxTranslate("CViewRenderer", "Cannot tell the format of %1: name it .png, .svg or .pdf."), path);
        return FALSE;
    }
    if (m_pView == nullptr) {
        error = AfxTranslate("CViewRenderer", "There is no view to draw.");
        return FALSE;
    }
    // The picture replaces the target only once all of it is on disk.
    std::string reason;
    CSafeWriteInfo local;
    CSafeWriteInfo& info = pInfo != nullptr ? *pInfo : local;
    const bool written = AfxWriteFileSafely(path, [&](QIODevice& file) { return Write(file, path); }, reason, &info);
    if (!written) {
        error = AfxSafeWriteFailureMessage("write", path, reason, info);
        return FALSE;
    }
    return TRUE;
}
