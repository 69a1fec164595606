/*
 * Draws a document's view without showing a window, into a painter, an image or a picture file.
 * The constructor creates the view from its runtime class, sizes its widget to the requested
 * client area and attaches the document; the destructor deletes the widget. Paint is the common
 * path: RenderImage and each branch of SaveAs go through it, so the formats show the same drawing.
 */
#include "framework/ViewRenderer.h"

#include "framework/Document.h"
#include "framework/RuntimeClass.h"
#include "framework/SafeFileWriter.h"
#include "framework/View.h"
#include "framework/ViewWidget.h"

#include <QFileInfo>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

namespace {

// The surface resolution of the screen drawing: one drawing unit is one pixel, and
// fonts get the pixel size they have on the screen.
constexpr int kDotsPerInch = 96;

enum class Format { none, png, svg, pdf };

Format formatOf(const std::string& path)
{
    // Only the part after the last dot counts, in any case: "plot.v2.SVG" is svg.
    const QString suffix = QFileInfo(QString::fromStdString(path)).suffix().toLower();
    if (suffix == "png")
        return Format::png;
    if (suffix == "svg")
        return Format::svg;
    if (suffix == "pdf")
        return Format::pdf;
    return Format::none;
}

} // namespace

CViewRenderer::CViewRenderer(CDocument* pDoc, const CRuntimeClass* pViewClass, CSize client) : m_client(client)
{
    CObject* object = pViewClass != nullptr ? pViewClass->CreateObject() : nullptr;
    m_pView = dynamic_cast<CView*>(object);
    if (m_pView == nullptr) {
        // The class made something other than a view, so the object is deleted here; deleting null
        // is harmless. With no widget, Paint draws nothing and SaveAs reports an error.
        delete object;
        return;
    }
    m_pView->Create(nullptr);
    m_pWidget = static_cast<CViewWidget*>(m_pView->GetWidget());
    // A window without scroll bars whose client area is the requested size; the view
    // still keeps its scroll extent, and stays at its origin.
    m_pWidget->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pWidget->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Lets show() below run the usual layout and show events while nothing appears on the screen.
    m_pWidget->setAttribute(Qt::WA_DontShowOnScreen);
    m_pWidget->resize(client.cx, client.cy);
    m_pWidget->show();
    // The document is attached before the initial update, so the view can already reach it there.
    if (pDoc != nullptr)
        pDoc->AddView(m_pView);
    m_pView->OnInitialUpdate();
}

CViewRenderer::~CViewRenderer()
{
    // The widget owns the view; the view lets go of its document as it goes.
    delete m_pWidget;
}

void CViewRenderer::Paint(QPainter& painter) const
{
    if (m_pWidget == nullptr)
        return;
    painter.save();
    m_pWidget->PaintContents(painter, QRect(0, 0, m_client.cx, m_client.cy));
    painter.restore();
}

QImage CViewRenderer::RenderImage() const
{
    QImage image(m_client.cx, m_client.cy, QImage::Format_RGB32);
    // 96 / 0.0254 is 3779.53, and adding 0.5 before the cut to int rounds it to 3780 dots per
    // metre.
    const int dotsPerMeter = int(kDotsPerInch / 0.0254 + 0.5);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    QPainter painter(&image);
    Paint(painter);
    return image;
}

bool CViewRenderer::IsSupportedPath(const std::string& path) { return formatOf(path) != Format::none; }

BOOL CViewRenderer::SaveAs(const std::string& path, std::string& error) const
{
    const Format format = formatOf(path);
    if (format == Format::none) {
        error = "Cannot tell the format of " + path + ": name it .png, .svg or .pdf.";
        return FALSE;
    }
    if (m_pWidget == nullptr) {
        error = "There is no view to draw.";
        return FALSE;
    }
    // The picture replaces the target only once all of it is on disk.
    std::string reason;
    const bool written = AfxWriteFileSafely(path, [&](QIODevice& file) {
        bool ok = true;
        const QSize size(m_client.cx, m_client.cy);
        switch (format) {
        case Format::png:
            ok = RenderImage().save(&file, "PNG");
            break;
        case Format::svg: {
            QSvgGenerator generator;
            generator.setOutputDevice(&file);
            generator.setSize(size);
            // The view box equals the size, so one SVG unit is one drawing unit.
            generator.setViewBox(QRect(QPoint(0, 0), size));
            generator.setResolution(kDotsPerInch);
            generator.setTitle(QFileInfo(QString::fromStdString(path)).completeBaseName());
            QPainter painter;
            ok = painter.begin(&generator);
            if (ok) {
                Paint(painter);
                // Ending the painter completes the document, so it must happen before the lambda
                // returns and the file's size is checked; its result also decides success.
                ok = painter.end();
            }
            break;
        }
        case Format::pdf: {
            QPdfWriter writer(&file);
            writer.setResolution(kDotsPerInch);
            writer.setPageMargins(QMarginsF(0, 0, 0, 0));
            // Points are 1/72 inch: 960 units at 96 per inch become 720 points, which the writer's
            // resolution maps back to 960. ExactMatch keeps Qt from swapping in a standard paper
            // size close to it.
            writer.setPageSize(QPageSize(QSizeF(size.width() * 72.0 / kDotsPerInch, size.height() * 72.0 / kDotsPerInch),
                                         QPageSize::Point, QString(), QPageSize::ExactMatch));
            QPainter painter;
            ok = painter.begin(&writer);
            if (ok) {
                Paint(painter);
                ok = painter.end();
            }
            break;
        }
        // Already turned away above; listed so that the switch covers each format.
        case Format::none: break;
        }
        return ok;
    }, reason);
    if (!written) {
        error = "Cannot write " + path + ": " + reason + ".";
        return FALSE;
    }
    return TRUE;
}
