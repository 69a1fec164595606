// SPDX-License-Identifier: GPL-3.0-or-later
#include "vistrel-render/ChartChoices.h"

#include "framework/core/Translate.h"
#include "framework/core/RuntimeClass.h"
#include "views/charts/BarChartView.h"
#include "views/charts/BlockChartView.h"
#include "views/charts/ColumnChartView.h"
#include "views/charts/LinesMarkersView.h"

#include <QCommandLineParser>
#include <QRegularExpression>

#include <cstdlib>
#include <limits>

namespace {

// Carries chart settings from the command line to a view. The constructor describes the options,
// AddTo registers them with the parser, and Read turns the parsed text into optional members.
// CheckView then refuses settings that the chosen view class has no use for, and ApplyTo copies
// the rest into the view. The calls have to come in that order on one object, and an option not
// given leaves its member empty, which keeps the view's own setting. The name tables here serve
// the help texts, the lookups and the error messages alike.
struct Name {
    const char* text;
    std::int32_t index;
};

// The menus' items, by their names without the mnemonic.
const Name kLineStyles[] = {{"solid", CLinesMarkersView::Solid},
                            {"dash", CLinesMarkersView::Dash},
                            {"dot", CLinesMarkersView::Dot},
                            {"dash-dot", CLinesMarkersView::DashDot}};
// Custom has no name here: Read chooses it when the text is a colour value instead of a name.
const Name kBlockColours[] = {
    {"red", CBlockChartView::Red}, {"green", CBlockChartView::Green}, {"blue", CBlockChartView::Blue}};
const Name kPatterns[] = {{"downward", CBlockChartView::Downward},     {"cross", CBlockChartView::Cross},
                          {"crosshatch", CBlockChartView::Crosshatch}, {"upward", CBlockChartView::Upward},
                          {"horizontal", CBlockChartView::Horizontal}, {"vertical", CBlockChartView::Vertical},
                          {"solid", CBlockChartView::Solid}};

// Joins the names for help and messages: the three block colours give "red, green or blue" when "
// or " is untranslated. The first name gets no separator, even in a table of one.
template <std::size_t N>
std::string namesOf(const Name (&names)[N])
{
    std::string text;
    for (std::size_t i = 0; i < N; ++i)
        text += (i == 0 ? std::string() : i + 1 == N ? AfxTranslate("vistrel-render", " or ") : std::string(", "))
            + names[i].text;
    return text;
}

template <std::size_t N>
QString namesText(const Name (&names)[N])
{
    return QString::fromStdString(namesOf(names));
}

// Compares the whole text without regard to case, so "Dash-Dot" finds dash-dot but "das" finds
// nothing. An empty result means an unknown name, which Read reports.
template <std::size_t N>
std::optional<std::int32_t> indexOf(const Name (&names)[N], const QString& text)
{
    for (const Name& n : names)
        if (text.compare(QLatin1String(n.text), Qt::CaseInsensitive) == 0)
            return n.index;
    return std::nullopt;
}

// A colour as #RRGGBB or as R,G,B with each from 0 to 255, as the colour dialog gives one.
std::optional<COLORREF> colourOf(const QString& text)
{
    // Both patterns are anchored at their ends, so a colour with other text around it is refused.
    // Being static, they are built once, at the first call.
    static const QRegularExpression hex("^#([0-9A-Fa-f]{6})$");
    static const QRegularExpression triple("^ *([0-9]{1,3}) *, *([0-9]{1,3}) *, *([0-9]{1,3}) *$");
    if (const QRegularExpressionMatch m = hex.match(text); m.hasMatch()) {
        const unsigned v = m.captured(1).toUInt(nullptr, 16);
        // The digits run red, green, blue from the high end, while RGB takes them as separate
        // arguments: #E10057 gives 225, 0, 87.
        return RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
    }
    if (const QRegularExpressionMatch m = triple.match(text); m.hasMatch()) {
        const int r = m.captured(1).toInt(), g = m.captured(2).toInt(), b = m.captured(3).toInt();
        // The pattern admits up to three digits, hence numbers up to 999; 300,0,0 matches it but
        // is turned down here and falls through to the empty result.
        if (r <= 255 && g <= 255 && b <= 255)
            return RGB(r, g, b);
    }
    return std::nullopt;
}

std::string bytes(const QString& text) { return text.toLatin1().toStdString(); }

} // namespace

// The %1 in a help text is filled after translation, from the same table that Read searches, so a
// name added to a table is both offered and accepted. The two spellings of a colour option belong
// to one option, and isSet and value answer for either. The last argument names the value, which
// makes the option expect one.
CChartChoices::CChartChoices()
    : m_lineWidthOption("line-width",
                        QCoreApplication::translate("vistrel-render",
                                                    "Lines view: the line's width in pixels, from 1 (Line > Width; "
                                                    "default 1). Dashed, dotted and dash-dot lines exist only 1 pixel "
                                                    "wide: wider, the line is solid."),
                        "PIXELS"),
      m_lineStyleOption("line-style",
                        QCoreApplication::translate("vistrel-render",
                                                    "Lines view: the line's style, %1 (Line > Style; default solid).")
                            .arg(namesText(kLineStyles)),
                        "STYLE"),
      m_markerColourOption(QStringList{"marker-colour", "marker-color"},
                           QCoreApplication::translate("vistrel-render",
                                                       "Lines view: the markers' colour, #RRGGBB or R,G,B (Line > "
                                                       "Color; default 225,0,87)."),
                           "COLOUR"),
      m_blockColourOption(QStringList{"block-colour", "block-color"},
                          QCoreApplication::translate("vistrel-render",
                                                      "Bars and columns: the blocks' colour, %1, or a custom colour as "
                                                      "#RRGGBB or R,G,B (Block > Colour; default the view's custom "
                                                      "colour).")
                              .arg(namesText(kBlockColours)),
                          "COLOUR"),
      m_blockPatternOption("block-pattern",
                           QCoreApplication::translate("vistrel-render",
                                                       "Bars and columns: the blocks' fill, %1 (Block > Pattern; "
                                                       "default solid).")
                               .arg(namesText(kPatterns)),
                           "PATTERN")
{
}

// Has to run before the parser processes the arguments, or it would treat these options as
// unknown.
void CChartChoices::AddTo(QCommandLineParser& parser) const
{
    for (const QCommandLineOption* option :
         {&m_lineWidthOption, &m_lineStyleOption, &m_markerColourOption, &m_blockColourOption, &m_blockPatternOption})
        parser.addOption(*option);
}

// Returns an empty string on success, otherwise the message for the first bad option. Options read
// before the bad one have already set their members, so a caller should go on to ApplyTo only
// after an empty result.
std::string CChartChoices::Read(const QCommandLineParser& parser)
{
    if (parser.isSet(m_lineWidthOption)) {
        // Thinner stops at 1 with the menu's own message; Thicker has no limit but the
        // width's 32 bits.
        const QString text = parser.value(m_lineWidthOption).trimmed();
        // A sign is let through so that "-3" reaches the message about thickness below, while
        // "abc" and "2.5" get the one asking for a whole number.
        static const QRegularExpression digits("^[+-]?[0-9]+$");
        if (!digits.match(text).hasMatch())
            return AfxFormatText(
                AfxTranslate("vistrel-render", "bad line width \"%1\": give a whole number of pixels from 1."),
                bytes(text));
        bool ok = false;
        const qlonglong width = text.toLongLong(&ok);
        // ok is tested first because toLongLong returns 0 when the number overflows; without it, a
        // huge width would be reported as too thin.
        if (ok && width < 1)
            return AfxFormatText(AfxTranslate("vistrel-render", "bad line width \"%1\": %2"), bytes(text),
                                 AfxTranslateText("CLinesMarkersView", CLinesMarkersView::kZeroThickness));
        // Catches both numbers beyond 64 bits, where ok is false, and those such as 3000000000
        // that parse but exceed 32 bits. The cast below therefore keeps the value.
        if (!ok || width > std::numeric_limits<std::int32_t>::max())
            return AfxFormatText(AfxTranslate("vistrel-render",
                                              "bad line width \"%1\": give a whole number of pixels from 1 to "
                                              "2147483647."),
                                 bytes(text));
        m_lineWidth = std::int32_t(width);
    }
    if (parser.isSet(m_lineStyleOption)) {
        // An unknown name leaves the member empty, which is what the test below looks for.
        m_lineStyle = indexOf(kLineStyles, parser.value(m_lineStyleOption));
        if (!m_lineStyle)
            return AfxFormatText(AfxTranslate("vistrel-render", "unknown line style \"%1\": choose %2."),
                                 bytes(parser.value(m_lineStyleOption)), namesOf(kLineStyles));
    }
    if (parser.isSet(m_markerColourOption)) {
        m_markerColour = colourOf(parser.value(m_markerColourOption));
        if (!m_markerColour)
            return AfxFormatText(AfxTranslate("vistrel-render",
                                              "bad marker colour \"%1\": give #RRGGBB or R,G,B, each from 0 to 255."),
                                 bytes(parser.value(m_markerColourOption)));
    }
    if (parser.isSet(m_blockColourOption)) {
        const QString text = parser.value(m_blockColourOption);
        // Names are tried before colour values. "blue" sets the index alone and leaves
        // m_customColour empty, so the view keeps its own custom colour; "0,0,255" sets the colour
        // and then the index Custom, which selects it.
        m_colourIndex = indexOf(kBlockColours, text);
        if (!m_colourIndex) {
            m_customColour = colourOf(text);
            if (!m_customColour)
                return AfxFormatText(
                    AfxTranslate("vistrel-render",
                                 "bad block colour \"%1\": choose %2, or give #RRGGBB or R,G,B, each from 0 to 255."),
                    bytes(text), namesOf(kBlockColours));
            m_colourIndex = CBlockChartView::Custom;
        }
    }
    if (parser.isSet(m_blockPatternOption)) {
        m_patternIndex = indexOf(kPatterns, parser.value(m_blockPatternOption));
        if (!m_patternIndex)
            return AfxFormatText(AfxTranslate("vistrel-render", "unknown block pattern \"%1\": choose %2."),
                                 bytes(parser.value(m_blockPatternOption)), namesOf(kPatterns));
    }
    return {};
}

// Call it after Read, as it looks only at which members are set. The class must be exactly the one
// named, since the pointers are compared; an empty string means that the settings suit the view.
std::string CChartChoices::CheckView(const CRuntimeClass* viewClass) const
{
    if ((m_lineWidth || m_lineStyle || m_markerColour) && viewClass != RuntimeClassOf<CLinesMarkersView>())
        return AfxTranslate("vistrel-render",
                            "--line-width, --line-style and --marker-colour are for the lines view (--view lines).");
    // m_customColour needs no test of its own, because Read sets m_colourIndex whenever it accepts
    // a custom colour.
    if ((m_colourIndex || m_patternIndex) && viewClass != RuntimeClassOf<CBarChartView>()
        && viewClass != RuntimeClassOf<CColumnChartView>())
        return AfxTranslate("vistrel-render", "--block-colour and --block-pattern are for the bars and columns views "
                                              "(--view bars or columns).");
    return {};
}

// The casts pick the fields to set, so a null pointer or a view of another kind is left as it is.
// Only fields are assigned; nothing here asks for a repaint.
void CChartChoices::ApplyTo(CView* view) const
{
    if (auto* lines = dynamic_cast<CLinesMarkersView*>(view)) {
        // value_or falls back to the field's present value, so an option that was not given
        // changes nothing.
        lines->m_lineWidth = m_lineWidth.value_or(lines->m_lineWidth);
        lines->m_lineStyle = m_lineStyle.value_or(lines->m_lineStyle);
        lines->m_markerColour = m_markerColour.value_or(lines->m_markerColour);
    }
    if (auto* blocks = dynamic_cast<CBlockChartView*>(view)) {
        blocks->m_colourIndex = m_colourIndex.value_or(blocks->m_colourIndex);
        // Set separately from the index: a named colour changes the index and leaves the view's
        // custom colour in place.
        blocks->m_customColour = m_customColour.value_or(blocks->m_customColour);
        blocks->m_patternIndex = m_patternIndex.value_or(blocks->m_patternIndex);
    }
}
