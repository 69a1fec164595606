// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/drawing/TextMetrics.h"

#include <QFontMetrics>

// The metrics of a Qt font, as the screen measures its text (needs a GUI application).
class CFontTextMetrics : public CTextMetrics {
public:
    explicit CFontTextMetrics(const QFont& font) : m_metrics(font) {}
    int Ascent() const override { return m_metrics.ascent(); }
    int Height() const override { return m_metrics.height(); }
    int Advance(const std::string& text) const override
    {
        return m_metrics.horizontalAdvance(QString::fromStdString(text));
    }

private:
    QFontMetrics m_metrics;
};
