// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>

#include <csignal>
#include <cstdlib>

// GUI tests run offscreen in one process with one QApplication.
int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // The tests draw at a scale of 1, whatever the desktop asks, unless a test's second
    // process is given a scale of its own.
    if (const char* scale = std::getenv("VISTREL_TEST_SCALE_FACTOR"))
        setenv("QT_SCALE_FACTOR", scale, 1);
    else
        unsetenv("QT_SCALE_FACTOR");
    std::signal(SIGXFSZ, SIG_IGN);
    // The tests drive Qt's own file and colour dialogs, whatever the desktop offers.
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
