// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QAbstractScrollArea>

class CView;
class QPainter;

// The widget of a view: paints through the view's OnDraw and delivers mouse messages,
// keys and the coming and going of the keyboard focus.
class CViewWidget : public QAbstractScrollArea {
public:
    CViewWidget(CView* view, QWidget* parent);

    // Sets the scrollable extent in pixels.
    void SetTotalSize(QSize size);
    QPoint ScrollPosition() const;
    // The largest scroll position the extent allows in the window, bars counted.
    QPoint ScrollLimit() const;
    void ScrollTo(QPoint position);
    // Paints the part area of the client area as the screen shows it (CView::PaintClientArea).
    void PaintContents(QPainter& painter, const QRect& area);

protected:
    bool viewportEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    QSize sizeHint() const override;

private:
    void updateScrollBars();
    CView* m_pView;
    QSize m_total;
};
