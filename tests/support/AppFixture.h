// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "app/VistrelApp.h"
#include "framework/documents/DocTemplate.h"
#include "framework/documents/Document.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CMDIFrameWnd;
class CMDIChildWnd;
class CView;
class CVistrelDoc;

// A running Vistrel application: settings in a temporary folder (or in settingsFolder,
// so that a second application can find the first one's), the main window shown
// offscreen, and the given command line carried out (none: File New, answering the
// choice of kind with newKind).
class AppFixture {
public:
    explicit AppFixture(std::vector<std::string> arguments = {}, const std::string& newKind = "Data View",
                        const QString& settingsFolder = {});
    ~AppFixture();

    CVistrelApp& App() { return *m_app; }
    CMDIFrameWnd* MainFrame() const;
    CMDIChildWnd* ActiveChild() const;
    CView* ActiveView() const;
    CVistrelDoc* ActiveDocument() const;
    // Lets posted events, repaints and deferred deletions run.
    static void ProcessEvents();
    // Lets events run until done() holds or ms pass, as the program's loop would; whether
    // it held.
    static bool ProcessEventsUntil(const std::function<bool()>& done, int ms = 5000);
    // A temporary folder for the test's files.
    std::string Path(const std::string& name) const;
    QString SettingsFolder() const { return m_settingsFolder; }
    bool started = false;

private:
    static void ChooseNewKind(const std::string& kind, std::shared_ptr<bool> pending);
    Qt::MouseButtons m_buttonsAtStart;
    QTemporaryDir m_settings;
    QString m_settingsFolder;
    QTemporaryDir m_files;
    std::unique_ptr<CVistrelApp> m_app;
};

// Sizes a view so that its client area (the part that shows the drawing) is w x h.
void SetClientSize(CView* view, int w, int h);
