// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick of start-up: a bare Qt main window that paints one frame of text and
// lines, then exits.

#include <QApplication>
#include <QMainWindow>
#include <QPainter>
#include <QTimer>
#include <QWidget>

namespace {

class Frame : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        painter.drawLine(10, 10, 200, 10);
        painter.drawText(20, 40, "Num of pairs:20");
        if (!m_bPainted) {
            m_bPainted = true;
            QTimer::singleShot(0, qApp, &QApplication::quit);
        }
    }

private:
    bool m_bPainted = false;
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle("Bare");
    window.setCentralWidget(new Frame);
    window.resize(640, 480);
    window.show();
    return application.exec();
}
