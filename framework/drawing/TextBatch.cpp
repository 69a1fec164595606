// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/drawing/TextBatch.h"

#include <QFont>
#include <QList>
#include <QPaintDevice>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <array>
#include <map>
#include <utility>

namespace {

// A text laid out as QPainter::drawText lays it out: one line, the glyphs' positions
// from the line's left end on its baseline.
struct Laid {
    QList<QGlyphRun> runs;
    qreal ascent = 0;
    qreal advance = 0;
};

Laid layOut(const QString& text, const QFont& font, QPaintDevice* device)
{
    QTextLayout layout(text, font, device);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    Laid laid;
    if (line.isValid()) {
        laid.runs = layout.glyphRuns();
        laid.ascent = line.ascent();
        laid.advance = line.horizontalAdvance();
    }
    return laid;
}

// The numbers' characters, whose glyphs and advances are laid out once for each font:
// a row's labels are numbers, and a text of them is its glyphs placed side by side
// when no pair of them is kerned.
constexpr char kDigits[] = "0123456789-";
constexpr int kDigitCount = sizeof kDigits - 1;

struct Digits {
    bool sideBySide = false;
    QRawFont font;
    std::array<quint32, kDigitCount> glyphs{};
    std::array<qreal, kDigitCount> advances{};
};

int digitIndex(QChar c)
{
    for (int i = 0; i < kDigitCount; ++i)
        if (c == QLatin1Char(kDigits[i]))
            return i;
    return -1;
}

const Digits& digitsOf(const QFont& font, QPaintDevice* device)
{
    static std::map<std::pair<QString, int>, Digits> known;
    const std::pair<QString, int> key(font.key(), device != nullptr ? device->logicalDpiY() : 0);
    if (const auto found = known.find(key); found != known.end())
        return found->second;
    Digits digits;
    digits.sideBySide = true;
    for (int i = 0; i < kDigitCount && digits.sideBySide; ++i) {
        const Laid one = layOut(QString(QLatin1Char(kDigits[i])), font, device);
        if (one.runs.size() != 1 || one.runs[0].glyphIndexes().size() != 1) {
            digits.sideBySide = false;
            break;
        }
        if (i == 0)
            digits.font = one.runs[0].rawFont();
        else if (one.runs[0].rawFont() != digits.font)
            digits.sideBySide = false;
        digits.glyphs[std::size_t(i)] = one.runs[0].glyphIndexes()[0];
        digits.advances[std::size_t(i)] = one.advance;
    }
    // Every pair: the second glyph stands where the first one's advance ends.
    for (int a = 0; a < kDigitCount && digits.sideBySide; ++a)
        for (int b = 0; b < kDigitCount && digits.sideBySide; ++b) {
            const Laid pair = layOut(QString(QLatin1Char(kDigits[a])) + QLatin1Char(kDigits[b]), font, device);
            digits.sideBySide = pair.runs.size() == 1 && pair.runs[0].positions().size() == 2
                && pair.runs[0].glyphIndexes()[1] == digits.glyphs[std::size_t(b)]
                && pair.runs[0].positions()[1].x() - pair.runs[0].positions()[0].x() == digits.advances[std::size_t(a)];
        }
    return known.emplace(key, std::move(digits)).first->second;
}

} // namespace

void CTextBatch::AddBox(const QRect& box)
{
    if (box.isEmpty())
        return;
    int layer = 0;
    for (const Text& text : m_texts)
        if (text.layer >= layer && text.box.intersects(box))
            layer = text.layer + 1;
    m_boxes.push_back({box, layer});
    m_layers = std::max(m_layers, layer + 1);
}

void CTextBatch::AddText(QPointF origin, const QString& text, const QRect& box)
{
    if (text.isEmpty())
        return;
    int layer = 0;
    for (const Box& beneath : m_boxes)
        if (beneath.layer > layer && beneath.box.intersects(box))
            layer = beneath.layer;
    m_texts.push_back({origin, text, box, layer});
    m_layers = std::max(m_layers, layer + 1);
}

bool CTextBatch::shape(const QString& text, std::vector<quint32>& glyphs, std::vector<QPointF>& positions)
{
    glyphs.clear();
    positions.clear();
    const QFont font = m_painter->font();
    QPaintDevice* device = m_painter->device();
    const Digits& digits = digitsOf(font, device);
    bool plain = digits.sideBySide && (!m_font.isValid() || m_font == digits.font);
    for (qsizetype i = 0; plain && i < text.size(); ++i)
        plain = digitIndex(text[i]) >= 0;
    if (plain) {
        m_font = digits.font;
        qreal x = 0;
        for (const QChar c : text) {
            const auto i = std::size_t(digitIndex(c));
            glyphs.push_back(digits.glyphs[i]);
            positions.emplace_back(x, 0);
            x += digits.advances[i];
        }
        return true;
    }
    const Laid laid = layOut(text, font, device);
    for (const QGlyphRun& run : laid.runs) {
        if (!m_font.isValid())
            m_font = run.rawFont();
        if (run.rawFont() != m_font)
            return false;
        const QList<quint32> indexes = run.glyphIndexes();
        const QList<QPointF> at = run.positions();
        for (qsizetype i = 0; i < indexes.size() && i < at.size(); ++i) {
            glyphs.push_back(indexes[i]);
            positions.emplace_back(at[i].x(), at[i].y() - laid.ascent);
        }
    }
    return true;
}

void CTextBatch::Inked(const QRect& bounds)
{
    // Many shapes (a chart's line, its markers) are kept as the one rectangle around
    // them all, which can only keep more boxes than need be.
    constexpr std::size_t kMost = 32;
    if (m_inked.size() >= kMost) {
        QRect all = bounds;
        for (const QRect& r : m_inked)
            all |= r;
        m_inked.assign(1, all);
        return;
    }
    m_inked.push_back(bounds);
}

bool CTextBatch::onInk(const QRect& box) const
{
    // Two pixels beyond the box, for the smoothing of its edges and the ink's.
    const QRect near = box.adjusted(-2, -2, 2, 2);
    return std::any_of(m_inked.begin(), m_inked.end(), [&](const QRect& r) { return r.intersects(near); });
}

void CTextBatch::writeBoxes(int layer)
{
    bool penSet = false;
    for (const Box& box : m_boxes) {
        // A box of the first layer covers no text that waits, only what was drawn before.
        if (box.layer != layer || (layer == 0 && !onInk(box.box)))
            continue;
        if (!penSet) {
            m_painter->setPen(Qt::NoPen);
            m_painter->setBrush(Qt::white);
            penSet = true;
        }
        // One rectangle a fill: a viewer places the edges of a lone rectangle on whole
        // pixels, and smooths those of a path of many.
        m_painter->drawRect(box.box);
    }
}

void CTextBatch::writeTexts(int layer)
{
    m_painter->setBrush(Qt::white);
    m_painter->setPen(Qt::black);
    m_glyphs.clear();
    m_positions.clear();
    std::vector<const Text*> others;
    std::vector<quint32> glyphs;
    std::vector<QPointF> positions;
    for (const Text& text : m_texts) {
        if (text.layer != layer)
            continue;
        if (!shape(text.text, glyphs, positions)) {
            others.push_back(&text);
            continue;
        }
        for (std::size_t i = 0; i < glyphs.size(); ++i) {
            m_glyphs.push_back(glyphs[i]);
            m_positions.push_back(text.origin + positions[i]);
        }
    }
    if (!m_glyphs.isEmpty()) {
        QGlyphRun run;
        run.setRawFont(m_font);
        run.setGlyphIndexes(m_glyphs);
        run.setPositions(m_positions);
        m_painter->drawGlyphRun(QPointF(0, 0), run);
    }
    // A text with a glyph of another font (a fallback) is drawn as it is.
    for (const Text* text : others)
        m_painter->drawText(text->origin, text->text);
    for (const Text& text : m_texts)
        if (text.layer == layer)
            Inked(text.box.adjusted(-1, -1, 1, 1));
}

void CTextBatch::Write()
{
    for (int layer = 0; layer < m_layers; ++layer) {
        writeBoxes(layer);
        writeTexts(layer);
    }
    m_painter->setBrush(Qt::white);
    m_painter->setPen(Qt::black);
    m_boxes.clear();
    m_texts.clear();
    m_layers = 0;
}
