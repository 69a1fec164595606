// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/prompts/ProgressBox.h"

#include "framework/prompts/PromptDefaults.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Reports on long work that runs in the GUI thread. The worker stores texts and counts, which mark
// the box as changed, and calls Pump often. Pump opens the box once kDelay has passed, refreshes
// it, lets Qt handle events, and returns false after a cancel. The dialog only sets a flag, so the
// worker itself must stop.
int g_active = 0;

// The box refuses to close but by Cancel: without Cancel, Escape and the window's close
// button do nothing.
class CProgressDialog : public QDialog {
public:
    CProgressDialog(QWidget* owner, const bool& cancellable, bool& cancelled)
        : QDialog(owner), m_cancellable(cancellable), m_cancelled(cancelled)
    {
    }
    void reject() override
    {
        // The base class is not called, since it would hide the dialog: the box stays up until its
        // CProgressBox is destroyed.
        if (m_cancellable)
            m_cancelled = true;
    }
    void closeEvent(QCloseEvent* event) override
    {
        reject();
        event->ignore();
    }

private:
    // Both references point into the owning CProgressBox, so a later SetCancellable also governs a
    // box already open.
    const bool& m_cancellable;
    bool& m_cancelled;
};

} // namespace

CProgressBox::CProgressBox(const std::string& text, bool cancellable)
    : m_cancellable(cancellable), m_text(text), m_start(std::chrono::steady_clock::now()), m_lastTurn(m_start)
{
    // A count, not a flag: with nested boxes Active() stays true until the last one is gone.
    ++g_active;
    QApplication::setOverrideCursor(Qt::BusyCursor);
}

CProgressBox::~CProgressBox()
{
    m_box.reset();
    QApplication::restoreOverrideCursor();
    --g_active;
}

bool CProgressBox::Active() { return g_active > 0; }

bool CProgressBox::Shown() const { return m_box != nullptr && m_box->isVisible(); }

void CProgressBox::SetText(const std::string& text)
{
    if (text != m_text) {
        m_text = text;
        m_changed = true;
    }
}

void CProgressBox::SetProgress(std::int64_t done, std::int64_t total)
{
    if (done != m_done || total != m_total) {
        m_done = done;
        m_total = total;
        m_changed = true;
    }
}

void CProgressBox::SetCancellable(bool cancellable)
{
    m_cancellable = cancellable;
    // The buttons do not exist before show(), which reads m_cancellable itself.
    if (m_buttons != nullptr && m_buttons->isVisible() != cancellable)
        m_buttons->setVisible(cancellable);
}

bool CProgressBox::Pump()
{
    const auto now = std::chrono::steady_clock::now();
    // Makes frequent calls cheap; a cancel from an earlier turn is still reported.
    if (now - m_lastTurn < kTurn)
        return !m_cancelled;
    if (!m_box && now - m_start >= kDelay)
        show();
    if (m_box)
        update();
    // Before the box holds the program, input must not start other work under this one.
    QApplication::processEvents(m_box ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
    // Read again because handling events takes time: measured from now, a slow turn would be
    // followed at once by another.
    m_lastTurn = std::chrono::steady_clock::now();
    return !m_cancelled;
}

void CProgressBox::show()
{
    QWidget* owner = QApplication::activeModalWidget();
    if (owner == nullptr)
        owner = AfxPromptOwner();
    m_box = std::make_unique<CProgressDialog>(owner, m_cancellable, m_cancelled);
    m_box->setWindowTitle(QString::fromStdString(AfxPromptCaption()));
    m_box->setWindowModality(Qt::ApplicationModal);
    // A title and the close button (which cancels where Cancel is offered), nothing else.
    m_box->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* layout = new QVBoxLayout(m_box.get());
    m_label = new QLabel(m_box.get());
    m_label->setTextFormat(Qt::PlainText);
    m_label->setMinimumWidth(m_label->fontMetrics().averageCharWidth() * 48);
    layout->addWidget(m_label);
    m_bar = new QProgressBar(m_box.get());
    m_bar->setTextVisible(false);
    layout->addWidget(m_bar);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, m_box.get());
    QObject::connect(buttons, &QDialogButtonBox::rejected, m_box.get(), &QDialog::reject);
    layout->addWidget(buttons);
    buttons->button(QDialogButtonBox::Cancel)->setFocus();
    buttons->setVisible(m_cancellable);
    m_buttons = buttons;
    // The new label and bar are still empty, and update() does nothing unless a change is marked.
    m_changed = true;
    update();
    m_box->show();
}

void CProgressBox::update()
{
    if (!m_changed)
        return;
    m_changed = false;
    m_label->setText(QString::fromStdString(m_text));
    if (m_total > 0) {
        // The bar counts in thousandths, so that no total overflows it.
        m_bar->setRange(0, 1000);
        // 3 of 8 gives 3000 / 8 = 375. The clamp keeps the bar full when done exceeds total.
        m_bar->setValue(int(std::clamp<std::int64_t>(m_done * 1000 / m_total, 0, 1000)));
    } else {
        // An empty range makes Qt show a busy bar, for work whose total is unknown.
        m_bar->setRange(0, 0);
    }
}
