// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick of start-up beside a window like the program's: a plain Qt program with
// the same main window (the data list's menus with their shortcuts, a toolbar of the same
// nine 16 x 16 buttons cut from the same strip, a status bar with its message and three
// lock-key panes, an MDI area) and one 400 x 400 child showing the data list of a
// document file's values (the bare loop of the paint benchmark). It exits once the
// child's list has painted, as the program's probe does.
//   probe_comparable_window FILE

#include "bench/BareCharts.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPainter>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

// The list scrolls over its rows: 400 pixels wide, 100 above the first row and 20 a
// row, as the program's list.
class DataList : public QAbstractScrollArea {
public:
    explicit DataList(std::vector<std::int32_t> values) : m_values(std::move(values)) {}

protected:
    void resizeEvent(QResizeEvent*) override
    {
        const int height = std::max(400, 100 + 20 * (int(m_values.size()) + 1));
        horizontalScrollBar()->setRange(0, std::max(0, 400 - viewport()->width()));
        horizontalScrollBar()->setPageStep(viewport()->width());
        verticalScrollBar()->setRange(0, std::max(0, height - viewport()->height()));
        verticalScrollBar()->setPageStep(viewport()->height());
    }

    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(viewport());
        BareDataView(painter, m_values, viewport()->width(), viewport()->height());
        if (!m_bPainted) {
            m_bPainted = true;
            QTimer::singleShot(0, qApp, &QApplication::quit);
        }
    }

private:
    std::vector<std::int32_t> m_values;
    bool m_bPainted = false;
};

std::vector<std::int32_t> readValues(const char* path)
{
    std::vector<std::int32_t> values;
    if (std::FILE* file = std::fopen(path, "rb")) {
        std::int32_t count = 0;
        if (std::fread(&count, sizeof count, 1, file) == 1 && count >= 0) {
            values.resize(std::size_t(count));
            values.resize(std::fread(values.data(), sizeof(std::int32_t), values.size(), file));
        }
        std::fclose(file);
    }
    return values;
}

void addMenus(QMenuBar* bar)
{
    QMenu* file = bar->addMenu("&File");
    file->addAction("&New", QKeySequence("Ctrl+N"));
    file->addAction("&Open...", QKeySequence("Ctrl+O"));
    file->addAction("&Close");
    file->addAction("&Save", QKeySequence("Ctrl+S"));
    file->addAction("Save &As...");
    file->addSeparator();
    file->addAction("&Print...", QKeySequence("Ctrl+P"));
    file->addAction("Print Pre&view");
    file->addAction("P&rint Setup...");
    file->addSeparator();
    file->addAction("Recent File")->setEnabled(false);
    file->addSeparator();
    file->addAction("E&xit");
    QMenu* edit = bar->addMenu("&Edit");
    edit->addAction("&Undo", QKeySequence("Ctrl+Z"));
    edit->addSeparator();
    edit->addAction("Cu&t", QKeySequence("Ctrl+X"));
    edit->addAction("&Copy", QKeySequence("Ctrl+C"));
    edit->addAction("&Paste", QKeySequence("Ctrl+V"));
    QMenu* view = bar->addMenu("&View");
    view->addAction("&Toolbar")->setCheckable(true);
    view->addAction("&Status Bar")->setCheckable(true);
    QMenu* window = bar->addMenu("&Window");
    window->addAction("&New Data View");
    window->addAction("New &Lines and Markers View");
    window->addAction("New Columns Vi&ew");
    window->addAction("New Ba&rs View");
    window->addSeparator();
    window->addAction("&Cascade");
    window->addAction("&Tile");
    window->addAction("&Arrange Icons");
    bar->addMenu("&Help")->addAction("&About Vistrel...");
}

void addToolBar(QMainWindow& window)
{
    QToolBar* bar = window.addToolBar("Toolbar");
    bar->setIconSize(QSize(16, 16));
    const QPixmap strip(":/resources/toolbar/toolbar.png");
    const char* tips[] = {"New", "Open", "Save", "Cut", "Copy", "Paste", "Print", "About", "Did you know"};
    for (int i = 0; i < 9; ++i) {
        if (i == 3 || i == 6)
            bar->addSeparator();
        bar->addAction(QIcon(strip.copy(i * 16, 0, 16, 16)), tips[i]);
    }
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    if (argc != 2)
        return 2;
    QMainWindow window;
    window.setWindowTitle("Vistrel - series.dv");
    addMenus(window.menuBar());
    addToolBar(window);
    window.statusBar()->showMessage("Ready");
    for (const char* key : {"CAP", "NUM", "SCRL"})
        window.statusBar()->addPermanentWidget(new QLabel(key));
    auto* area = new QMdiArea;
    window.setCentralWidget(area);
    QMdiSubWindow* child = area->addSubWindow(new DataList(readValues(argv[1])));
    child->setWindowTitle("series.dv");
    child->resize(400 + 2 * child->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth), 400 + 30);
    window.resize(800, 600);
    window.show();
    return application.exec();
}
