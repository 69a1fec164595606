// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/AppFixture.h"

#include "document/VistrelDoc.h"
#include "framework/windows/MDIChildWnd.h"
#include "framework/windows/MDIFrameWnd.h"
#include "framework/windows/View.h"
#include "tests/support/ModalAnswerer.h"

#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QListWidget>
#include <QSettings>
#include <QTimer>
#include <QMdiSubWindow>
#include <QWidget>

#include <cstdlib>
#include <unistd.h>

AppFixture::AppFixture(std::vector<std::string> arguments, const std::string& newKind, const QString& settingsFolder)
    : m_buttonsAtStart(QGuiApplication::mouseButtons()), m_settingsFolder(settingsFolder.isEmpty() ? m_settings.path() : settingsFolder)
{
    setenv("XDG_CONFIG_HOME", m_settingsFolder.toLocal8Bit().constData(), 1);
    // QSettings reads XDG_CONFIG_HOME once per process; later fixtures point it anew.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settingsFolder);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settingsFolder);
    m_app = std::make_unique<CVistrelApp>();
    m_app->SetArguments(std::move(arguments));
    // File New asks for the kind when there are several; only that dialog is answered.
    auto pending = std::make_shared<bool>(true);
    ChooseNewKind(newKind, pending);
    started = m_app->InitInstance() != FALSE;
    *pending = false;
    ProcessEvents();
}

bool AppFixture::ProcessEventsUntil(const std::function<bool()>& done, int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > ms)
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 10);
        usleep(2000);
    }
    return true;
}

void AppFixture::ChooseNewKind(const std::string& kind, std::shared_ptr<bool> pending)
{
    QTimer::singleShot(5, [kind, pending] {
        if (!*pending)
            return;
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        auto* list = dialog ? dialog->findChild<QListWidget*>() : nullptr;
        if (list == nullptr) {
            ChooseNewKind(kind, pending);
            return;
        }
        const auto items = list->findItems(QString::fromStdString(kind), Qt::MatchExactly);
        if (items.isEmpty()) {
            dialog->reject();
        } else {
            list->setCurrentItem(items.front());
            dialog->accept();
        }
    });
}

AppFixture::~AppFixture()
{
    // An answer whose dialog never came belongs to this test alone.
    ModalAnswerer::CancelPending();
    // A button the test library still takes as held turns every later pointer move into
    // a drag: no window gets Enter or Leave again, and later tests depend on this one.
    EXPECT_EQ(QGuiApplication::mouseButtons() & ~m_buttonsAtStart, Qt::NoButton) << "the test left a mouse button held down";
    // Modified documents are dropped without a prompt.
    for (const auto& t : m_app->GetDocTemplates())
        for (CDocument* doc : t->GetDocuments())
            doc->SetModifiedFlag(FALSE);
    m_app.reset();
    ProcessEvents();
}

CMDIFrameWnd* AppFixture::MainFrame() const { return dynamic_cast<CMDIFrameWnd*>(m_app->m_pMainWnd); }

CMDIChildWnd* AppFixture::ActiveChild() const { return MainFrame() ? MainFrame()->MDIGetActive() : nullptr; }

CView* AppFixture::ActiveView() const { return ActiveChild() ? ActiveChild()->GetActiveView() : nullptr; }

CVistrelDoc* AppFixture::ActiveDocument() const
{
    return ActiveView() ? dynamic_cast<CVistrelDoc*>(ActiveView()->GetDocument()) : nullptr;
}

void AppFixture::ProcessEvents()
{
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

std::string AppFixture::Path(const std::string& name) const
{
    return (m_files.path() + "/" + QString::fromStdString(name)).toStdString();
}

void SetClientSize(CView* view, int w, int h)
{
    QWidget* widget = view->GetWidget();
    auto* area = qobject_cast<QAbstractScrollArea*>(widget);
    QWidget* surface = area ? area->viewport() : widget;
    // Inside a child frame, the frame's size decides the view's.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(widget->parentWidget()))
        widget = frame;
    // A scroll bar appears or goes with the size, so adjust until the drawing area fits.
    for (int i = 0; i < 4; ++i) {
        const QSize now = surface->size();
        if (now == QSize(w, h))
            return;
        widget->resize(widget->width() + (w - now.width()), widget->height() + (h - now.height()));
        QApplication::processEvents();
    }
}
