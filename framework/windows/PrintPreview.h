// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/core/Types.h"

#include <QDialog>

class CView;
struct CPrintInfo;
class QLabel;
class QPainter;
class QPushButton;
class QScrollBar;

// The print preview: one page of the printout at a time, drawn when it is shown, so that
// a printout of many pages costs no more to open than one of a few. Print... prints
// (exec returns kPrint), Next Page and Prev Page, the scroll bar, the wheel and Page Up,
// Page Down, Home and End page through it, Close and Escape close it.
class CPrintPreview : public QDialog {
public:
    static constexpr int kPrint = 2;

    CPrintPreview(CView* pView, CPrintInfo& info, QWidget* pParent);

    UINT GetPageCount() const;
    UINT GetCurrentPage() const { return m_nPage; }
    void ShowPage(UINT nPage);
    // The times a page was drawn since the preview opened.
    int GetPagesDrawn() const { return m_nPagesDrawn; }
    // Draws the sheet of paper of page nPage filling paper (in the painter's units).
    void PaintPage(QPainter& painter, const QRectF& paper, UINT nPage);
    // Where the sheet shows in the preview's page area.
    QRectF PaperRect() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void refresh();

    CView* m_pView;
    CPrintInfo& m_info;
    UINT m_nPage = 1;
    int m_nPagesDrawn = 0;
    QWidget* m_pSheet = nullptr;
    QScrollBar* m_pScrollBar = nullptr;
    QLabel* m_pPageLabel = nullptr;
    QPushButton* m_pNext = nullptr;
    QPushButton* m_pPrev = nullptr;
};
