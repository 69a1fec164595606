// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QProxyStyle>

// The application's style with its standard icons read when first drawn or measured,
// instead of when a widget is made. Qt reads those icons through the image reader's
// format probe, which loads every image format plugin; the menu bar, the toolbar's
// extension button and each MDI child's system menu ask for them at creation, though
// they show only when a menu overflows or opens. The icons are the base style's own.
class CLazyIconStyle : public QProxyStyle {
public:
    // Takes ownership of the base style (nullptr: the platform's default style).
    explicit CLazyIconStyle(QStyle* base);

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;

    // Makes the application's current style the base of a lazy one; does nothing if it
    // already is one or when there is no widget application.
    static void Install();
};
