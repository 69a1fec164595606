// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/windows/PrintPreview.h"

#include "framework/drawing/PrintInfo.h"
#include "framework/windows/PrintJob.h"
#include "framework/windows/View.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <climits>

// Shows a printout one page at a time, drawn from the view whenever the sheet repaints. Buttons,
// scroll bar, wheel and keys lead to ShowPage, which limits the number to the printout and has
// refresh bring the controls in line and schedule a repaint. The sheet's paint event arrives
// through eventFilter, which places the paper with PaperRect and lets PaintPage draw it by way of
// CPrintJob::DrawPage. The CPrintInfo is held by reference, so it must outlive the preview and
// have its printer and page range set beforehand.
CPrintPreview::CPrintPreview(CView* pView, CPrintInfo& info, QWidget* pParent)
    : QDialog(pParent), m_pView(pView), m_info(info), m_nPage(info.GetMinPage())
{
    setWindowTitle(QCoreApplication::translate("CPrintPreview", "Print Preview"));
    auto* print = new QPushButton(QCoreApplication::translate("CPrintPreview", "&Print..."), this);
    m_pNext = new QPushButton(QCoreApplication::translate("CPrintPreview", "&Next Page"), this);
    m_pPrev = new QPushButton(QCoreApplication::translate("CPrintPreview", "Pre&v Page"), this);
    auto* close = new QPushButton(QCoreApplication::translate("CPrintPreview", "&Close"), this);
    m_pPageLabel = new QLabel(this);
    for (QPushButton* button : {print, m_pNext, m_pPrev, close}) {
        // Enter does not press a button by default, and a click leaves the focus where it was, so
        // the paging keys keep reaching the dialog.
        button->setAutoDefault(false);
        button->setFocusPolicy(Qt::TabFocus);
    }
    // Only closes the dialog with kPrint as its result; the printing is up to whoever called exec.
    connect(print, &QPushButton::clicked, this, [this] { done(kPrint); });
    connect(m_pNext, &QPushButton::clicked, this, [this] { ShowPage(m_nPage + 1); });
    connect(m_pPrev, &QPushButton::clicked, this, [this] { ShowPage(m_nPage - 1); });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{print, m_pNext, m_pPrev, close, m_pPageLabel})
        buttons->addWidget(w);
    buttons->addStretch(1);

    // The sheet: the page area, painted here; a scroll bar pages through the printout.
    m_pSheet = new QWidget(this);
    // Qt need not clear the background first, because the paint branch of eventFilter fills the
    // whole sheet.
    m_pSheet->setAttribute(Qt::WA_OpaquePaintEvent);
    m_pSheet->installEventFilter(this);
    m_pScrollBar = new QScrollBar(Qt::Vertical, this);
    // Page numbers are UINT but the bar counts in int, so the upper end stops at INT_MAX.
    m_pScrollBar->setRange(int(m_info.GetMinPage()), int(std::min<UINT>(GetPageCount(), INT_MAX)));
    m_pScrollBar->setPageStep(1);
    m_pScrollBar->setVisible(GetPageCount() > m_info.GetMinPage());
    connect(m_pScrollBar, &QScrollBar::valueChanged, this, [this](int page) { ShowPage(UINT(page)); });
    auto* sheetRow = new QHBoxLayout;
    sheetRow->setSpacing(0);
    sheetRow->addWidget(m_pSheet, 1);
    sheetRow->addWidget(m_pScrollBar);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addLayout(sheetRow, 1);
    setFocusPolicy(Qt::StrongFocus);

    QSize size(720, 860);
    // No larger than the parent, except that a small parent counts as at least 480 by 560: one of
    // 600 by 500 gives 600 by 560.
    if (pParent != nullptr)
        size = size.boundedTo(pParent->size().expandedTo(QSize(480, 560)));
    resize(size);
    // Called directly because ShowPage would return early, m_nPage being the first page already.
    refresh();
}

UINT CPrintPreview::GetPageCount() const { return m_info.GetMaxPage(); }

void CPrintPreview::ShowPage(UINT nPage)
{
    // Callers pass the neighbouring page without checking for the ends. The clamp needs a first
    // page that is not above the last.
    nPage = std::clamp(nPage, m_info.GetMinPage(), GetPageCount());
    if (nPage == m_nPage)
        return;
    m_nPage = nPage;
    refresh();
}

void CPrintPreview::refresh()
{
    m_pPageLabel->setText(
        QCoreApplication::translate("CPrintPreview", "Page %1 of %2").arg(m_nPage).arg(GetPageCount()));
    m_pNext->setEnabled(m_nPage < GetPageCount());
    m_pPrev->setEnabled(m_nPage > m_info.GetMinPage());
    {
        // Without the blocker the bar would call ShowPage again, and a page above INT_MAX would be
        // pulled back to the bar's limit.
        const QSignalBlocker quiet(m_pScrollBar);
        m_pScrollBar->setValue(int(std::min<UINT>(m_nPage, INT_MAX)));
    }
    m_pSheet->update();
}

QRectF CPrintPreview::PaperRect() const
{
    const QRectF paper = m_info.m_pPrinter->paperRect(QPrinter::DevicePixel);
    // The right and bottom margins are 4 pixels wider, the distance by which the paint branch
    // offsets the shadow.
    const QRectF room = QRectF(m_pSheet->rect()).adjusted(12, 12, -16, -16);
    if (paper.isEmpty() || room.isEmpty())
        return {};
    // The tighter direction decides: paper of 5000 by 7000 dots in a room of 600 by 700 gets
    // min(0.12, 0.1), so it shows as 500 by 700, centred.
    const double zoom = std::min(room.width() / paper.width(), room.height() / paper.height());
    const QSizeF size = paper.size() * zoom;
    return {room.center() - QPointF(size.width() / 2, size.height() / 2), size};
}

void CPrintPreview::PaintPage(QPainter& painter, const QRectF& paper, UINT nPage)
{
    const QPrinter& printer = *m_info.m_pPrinter;
    const QRectF paperDots = printer.paperRect(QPrinter::DevicePixel);
    const QRectF pageDots = printer.pageRect(QPrinter::DevicePixel);
    if (paperDots.isEmpty())
        return;
    painter.save();
    painter.fillRect(paper, Qt::white);
    // Taken from the width alone, so paper must have the proportions of the real sheet, as
    // PaperRect's result does.
    const double zoom = paper.width() / paperDots.width();
    // The drawing starts at the printable area's corner, in printer dots.
    painter.translate(paper.topLeft() + (pageDots.topLeft() - paperDots.topLeft()) * zoom);
    painter.scale(zoom, zoom);
    painter.setClipRect(QRectF(QPointF(0, 0), pageDots.size()), Qt::IntersectClip);
    // DrawPage takes no page number; the view learns it from the shared info, which keeps this
    // value afterwards.
    m_info.m_nCurPage = nPage;
    CPrintJob(m_pView).DrawPage(painter, m_info);
    ++m_nPagesDrawn;
    painter.restore();
}

bool CPrintPreview::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_pSheet)
        return QDialog::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Paint: {
        QPainter painter(m_pSheet);
        painter.fillRect(m_pSheet->rect(), palette().color(QPalette::Dark));
        const QRectF paper = PaperRect();
        if (!paper.isEmpty()) {
            painter.fillRect(paper.translated(4, 4), palette().color(QPalette::Shadow));
            PaintPage(painter, paper, m_nPage);
        }
        // True stops the event here, so the sheet's own handler does not run after the drawing.
        return true;
    }
    case QEvent::Wheel: {
        // Only the sign counts: each wheel event turns one page however far it moved, and a purely
        // sideways one turns none.
        const int steps = static_cast<QWheelEvent*>(event)->angleDelta().y();
        if (steps < 0)
            ShowPage(m_nPage + 1);
        else if (steps > 0)
            ShowPage(m_nPage - 1);
        return true;
    }
    default:
        return false;
    }
}

void CPrintPreview::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_PageDown:
    case Qt::Key_Down:
    case Qt::Key_Right:
        ShowPage(m_nPage + 1);
        break;
    case Qt::Key_PageUp:
    case Qt::Key_Up:
    case Qt::Key_Left:
        ShowPage(m_nPage - 1);
        break;
    case Qt::Key_Home:
        ShowPage(m_info.GetMinPage());
        break;
    case Qt::Key_End:
        ShowPage(GetPageCount());
        break;
    default:
        // Other keys go to QDialog, which closes the preview on Escape.
        QDialog::keyPressEvent(event);
        break;
    }
}
