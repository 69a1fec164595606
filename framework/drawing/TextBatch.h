// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QGlyphRun>
#include <QPointF>
#include <QRawFont>
#include <QRect>
#include <QString>

#include <vector>

class QPainter;

// White boxes and the black texts on them, held back so that a PDF gets them in a few
// strokes: boxes in one graphics state, texts in one text object (Qt's PDF engine otherwise
// writes the colour, the graphics state and the scale again around each box and each
// text). What overlaps keeps its order: a box that covers a text that waits goes into
// the next layer, above that text, and a text above every box beneath it. A layer's
// boxes go first, then its texts; white over white and black over clear come out the
// same in any order. A box that covers nothing drawn (only the white paper and other
// boxes) changes no pixel and is left out.
class CTextBatch {
public:
    explicit CTextBatch(QPainter* painter) : m_painter(painter) {}

    bool IsEmpty() const { return m_boxes.empty() && m_texts.empty(); }
    // A white box, drawn without an outline.
    void AddBox(const QRect& box);
    // A black text in the painter's font, its baseline's left end at origin; box is
    // where it stands.
    void AddText(QPointF origin, const QString& text, const QRect& box);
    // Something other than a box or a text was drawn within bounds, with its smoothed
    // edges: boxes that wait or come later and touch it are drawn.
    void Inked(const QRect& bounds);
    // Draws what waits, layer by layer. The painter keeps a black pen and a white brush.
    void Write();

private:
    struct Box {
        QRect box;
        int layer;
    };
    struct Text {
        QPointF origin;
        QString text;
        QRect box;
        int layer;
    };
    void writeBoxes(int layer);
    bool onInk(const QRect& box) const;
    void writeTexts(int layer);
    // The glyphs of text in the painter's font with their positions from its origin, as
    // QPainter::drawText lays them out; false when a glyph comes from another font than
    // the run's.
    bool shape(const QString& text, std::vector<quint32>& glyphs, std::vector<QPointF>& positions);

    QPainter* m_painter;
    std::vector<Box> m_boxes;
    std::vector<Text> m_texts;
    int m_layers = 0;
    std::vector<QRect> m_inked;  // where something was drawn, in a few rectangles
    QRawFont m_font;  // the font of the run, from the first text laid out
    QList<quint32> m_glyphs;
    QList<QPointF> m_positions;
};
