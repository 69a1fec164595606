#include "framework/PrintInfo.h"
#include "tests/support/AppFixture.h"
#include "views/data/VistrelView.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QPrinter>

TEST(DataViewPrintTest, APageIsLaidOutFromTheWindowsClientSize)
{
    AppFixture app;
    ASSERT_TRUE(app.started);
    auto* view = dynamic_cast<CVistrelView*>(app.ActiveView());
    ASSERT_NE(view, nullptr);
    SetClientSize(view, 300, 500);
    view->m_entryRects.SetSize(0);
    view->m_entryRects.SetSize(view->m_values.GetSize());

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const std::string pdf = app.Path("page.pdf");
    printer.setOutputFileName(QString::fromStdString(pdf));
    CPrintInfo info;
    info.m_bDirect = TRUE;
    info.m_pPrinter = &printer;
    view->PrintPage(printer, info);

    EXPECT_GT(QFileInfo(QString::fromStdString(pdf)).size(), 0);
    // The page rewrites the boxes with those of the screen, whatever the paper.
    EXPECT_EQ(view->m_entryRects[0], CRect(140, 100, 170, 120));
    EXPECT_EQ(view->m_entryRects[19], CRect(140, 480, 170, 500));
}
