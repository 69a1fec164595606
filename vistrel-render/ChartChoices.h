// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/core/Types.h"

#include <QCommandLineOption>

#include <cstdint>
#include <optional>
#include <string>

class CView;
struct CRuntimeClass;
class QCommandLineParser;

// The Line menu's and the Block menu's choices as options: the line's width and style
// and the markers' colour of a lines view, the blocks' colour and fill pattern of a bar
// or column view. Names and limits are the menus' own; what is not given stays as a
// new window has it.
class CChartChoices {
public:
    CChartChoices();
    void AddTo(QCommandLineParser& parser) const;
    // Reads the options; returns the message of a refused one, empty when all are good.
    std::string Read(const QCommandLineParser& parser);
    // The message when a choice was given for a kind of view that has no such menu,
    // else empty.
    std::string CheckView(const CRuntimeClass* viewClass) const;
    // Sets the choices on a view made for drawing (one that has the menu).
    void ApplyTo(CView* view) const;

private:
    QCommandLineOption m_lineWidthOption, m_lineStyleOption, m_markerColourOption, m_blockColourOption,
        m_blockPatternOption;
    std::optional<std::int32_t> m_lineWidth, m_lineStyle, m_colourIndex, m_patternIndex;
    std::optional<COLORREF> m_markerColour, m_customColour;
};
