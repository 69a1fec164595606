// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/core/Size.h"
#include "framework/core/Types.h"

#include <string>

struct CRuntimeClass;
struct CSafeWriteInfo;
class CDocument;
class CView;
class QImage;
class QIODevice;
class QPainter;

// One view of a document, drawn without a display as its window shows it at a given
// client size, scrolled to its origin: the same OnDraw through the same CDC as the
// screen. The view is made from its class record, without a widget, and attached to the
// document like a window's view; the document closes with its last view, so pass one
// made with new. A QGuiApplication is all it needs.
class CViewRenderer {
public:
    CViewRenderer(CDocument* pDoc, const CRuntimeClass* pViewClass, CSize client);
    ~CViewRenderer();
    CViewRenderer(const CViewRenderer&) = delete;
    CViewRenderer& operator=(const CViewRenderer&) = delete;

    // Null when the class record does not make a view.
    CView* GetView() const { return m_pView; }

    // Paints the whole client area at the painter's origin.
    void Paint(QPainter& painter) const;
    QImage RenderImage() const;

    // The picture as an SVG document, drawn by our own SVG surface; empty when there is
    // no view, or no GUI application and no known font to measure text with.
    std::string RenderSvg(const std::string& title = {}) const;
    // Whether the picture that path names can be written without a GUI application: an
    // SVG picture, when the known font is there.
    static bool CanWriteWithoutGui(const std::string& path);

    // The file formats, chosen by the extension of the path: .png, .svg, .pdf.
    static bool IsSupportedPath(const std::string& path);
    // Writes the picture to path. The file appears only once it is complete; on
    // failure nothing is left at path (an existing file stays as it was), error says why
    // and info, when given, what became of the file (outOfMemory: the drawing had not
    // enough memory).
    BOOL SaveAs(const std::string& path, std::string& error, CSafeWriteInfo* info = nullptr) const;
    // Writes the picture in the format that the path's extension names to file; false
    // when it could not.
    bool Write(QIODevice& file, const std::string& path) const;

private:
    CView* m_pView = nullptr;
    CSize m_client;
};
