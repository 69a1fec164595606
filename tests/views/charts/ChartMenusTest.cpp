// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/windows/MDIFrameWnd.h"
#include "framework/platform/MenuBuilder.h"
#include "resources/ResourceIds.h"
#include "tests/support/ModalAnswerer.h"
#include "tests/views/charts/ChartViewFixture.h"

#include <QColorDialog>
#include <QMenu>
#include <QMenuBar>

#include <limits>
#include <map>

namespace {

// Drives the chart menus through the main frame: a test runs a command with ExecuteCommand, then
// reads the view's fields and asks QueryCommand for the enabled and checked states. The BlockMenu
// and LineMenu fixtures open a fresh ChartWindow for each test, so a test starts from the default
// settings and can rely on them. A command that opens the colour dialog needs its answer set up
// beforehand, through chooseColour. The two id lists are in index order: an id's position is the
// value expected in m_colourIndex or m_patternIndex, so reordering them breaks the tests.
const std::vector<UINT> kColourIds{ID_BLOCK_RED, ID_BLOCK_GREEN, ID_BLOCK_BLUE, ID_BLOCK_CUSTOM};
// By position, ID_PATTERN_DOWNWARD stands for index 0, ID_PATTERN_UPWARD for 3 and
// ID_PATTERN_SOLID for 6.
const std::vector<UINT> kPatternIds{ID_PATTERN_DOWNWARD,   ID_PATTERN_CROSS,      ID_PATTERN_CROSSHATCH,
                                    ID_PATTERN_UPWARD,     ID_PATTERN_HORIZONTAL, ID_PATTERN_VERTICAL,
                                    ID_PATTERN_SOLID};

// The ids among these that show a check mark; every one must be enabled.
std::vector<UINT> checkedAmong(CMDIFrameWnd* main, const std::vector<UINT>& ids)
{
    // The result keeps the order of ids, so callers can compare it with a literal vector, and a
    // second check mark shows up as an extra element.
    std::vector<UINT> checked;
    for (UINT id : ids) {
        const CCmdUI ui = main->QueryCommand(id);
        // EXPECT rather than ASSERT, as a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(ui.m_bEnabled) << id;
        if (ui.m_nCheck != 0)
            checked.push_back(id);
    }
    return checked;
}

// Call this before the command that opens the dialog, since the answer is meant for the next modal
// one.
void chooseColour(QColor colour, bool ok)
{
    // The lambda runs after chooseColour has returned, so it captures colour and ok by value.
    ModalAnswerer::AnswerNext([colour, ok](QWidget* w) {
        auto* chooser = qobject_cast<QColorDialog*>(w);
        ASSERT_NE(chooser, nullptr);
        // The colour is set even when the dialog is then rejected, so a cancel test shows that a
        // changed choice is dropped.
        chooser->setCurrentColor(colour);
        if (ok)
            chooser->accept();
        else
            chooser->reject();
    });
}

// Runs each test for bars and for columns, whose views share the CBlockChartView base.
class BlockMenu : public ::testing::TestWithParam<ChartKind> {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests use main and
        // view without checking them again.
        window = std::make_unique<ChartWindow>(GetParam());
        ASSERT_TRUE(window->app.started);
        main = window->app.MainFrame();
        view = dynamic_cast<CBlockChartView*>(window->view);
        ASSERT_NE(view, nullptr);
    }
    std::unique_ptr<ChartWindow> window;
    // main and view are plain pointers obtained from window, to be used only while it lives.
    CMDIFrameWnd* main = nullptr;
    CBlockChartView* view = nullptr;
};

std::string kindName(const ::testing::TestParamInfo<ChartKind>& info) { return KindName(info.param); }

} // namespace

TEST_P(BlockMenu, ANewViewChecksCustomAndSolid)
{
    EXPECT_EQ(checkedAmong(main, kColourIds), std::vector<UINT>{ID_BLOCK_CUSTOM});
    EXPECT_EQ(checkedAmong(main, kPatternIds), std::vector<UINT>{ID_PATTERN_SOLID});
}

TEST_P(BlockMenu, EachItemSetsItsIndexAndMovesItsCheckMarkOnly)
{
    // Stops before index 3, ID_BLOCK_CUSTOM, because that command opens a colour dialog.
    for (std::size_t i = 0; i < 3; ++i) {
        ASSERT_TRUE(main->ExecuteCommand(kColourIds[i]));
        EXPECT_EQ(view->m_colourIndex, std::int32_t(i));
        EXPECT_EQ(checkedAmong(main, kColourIds), std::vector<UINT>{kColourIds[i]});
        EXPECT_EQ(checkedAmong(main, kPatternIds), std::vector<UINT>{ID_PATTERN_SOLID});
    }
    for (std::size_t i = 0; i < kPatternIds.size(); ++i) {
        ASSERT_TRUE(main->ExecuteCommand(kPatternIds[i]));
        EXPECT_EQ(view->m_patternIndex, std::int32_t(i));
        EXPECT_EQ(checkedAmong(main, kPatternIds), std::vector<UINT>{kPatternIds[i]});
        // Blue is still checked from the last pass of the loop above, so this shows that choosing
        // a pattern leaves the colour alone.
        EXPECT_EQ(checkedAmong(main, kColourIds), std::vector<UINT>{ID_BLOCK_BLUE});
    }
    // Colour and pattern are settings of the view, so changing them must not mark the document as
    // modified.
    EXPECT_FALSE(window->doc->IsModified());
}

TEST_P(BlockMenu, CustomTakesTheChosenColourOnOkAndNothingOnCancel)
{
    // Read from the view rather than written as a literal, because bars and columns start with
    // different colours.
    const COLORREF initial = view->m_customColour;
    // Moves the check mark off Custom, the default; otherwise a cancel that wrongly selected
    // Custom would go unnoticed.
    ASSERT_TRUE(main->ExecuteCommand(ID_BLOCK_RED));
    chooseColour(QColor(10, 20, 30), false);
    // The command counts as executed even though its dialog is cancelled, so the result alone does
    // not tell whether the colour changed.
    ASSERT_TRUE(main->ExecuteCommand(ID_BLOCK_CUSTOM));
    EXPECT_EQ(view->m_customColour, initial);
    EXPECT_EQ(checkedAmong(main, kColourIds), std::vector<UINT>{ID_BLOCK_RED});

    chooseColour(QColor(10, 20, 30), true);
    ASSERT_TRUE(main->ExecuteCommand(ID_BLOCK_CUSTOM));
    EXPECT_EQ(view->m_customColour, RGB(10, 20, 30));
    EXPECT_EQ(view->BlockColour(), RGB(10, 20, 30));
    EXPECT_EQ(checkedAmong(main, kColourIds), std::vector<UINT>{ID_BLOCK_CUSTOM});
    EXPECT_FALSE(window->doc->IsModified());
}

// A second window of the same kind on the same document keeps its own settings.
TEST_P(BlockMenu, SettingsBelongToTheActiveViewAlone)
{
    ASSERT_TRUE(main->ExecuteCommand(GetParam() == ChartKind::Bar ? ID_NEW_BARS_VIEW : ID_NEW_COLUMNS_VIEW));
    // Lets pending events run before the active view is asked for.
    AppFixture::ProcessEvents();
    auto* second = dynamic_cast<CBlockChartView*>(window->app.ActiveView());
    ASSERT_NE(second, nullptr);
    ASSERT_NE(second, view);
    // The new view starts with the default colour; the commands below then go to it, as the active
    // view.
    EXPECT_EQ(checkedAmong(main, kColourIds), std::vector<UINT>{ID_BLOCK_CUSTOM});
    ASSERT_TRUE(main->ExecuteCommand(ID_BLOCK_GREEN));
    ASSERT_TRUE(main->ExecuteCommand(ID_PATTERN_CROSS));
    EXPECT_EQ(second->m_colourIndex, CBlockChartView::Green);
    EXPECT_EQ(second->m_patternIndex, CBlockChartView::Cross);
    // The first view must still hold its defaults, Custom and Solid, after the second has moved to
    // Green and Cross.
    EXPECT_EQ(view->m_colourIndex, CBlockChartView::Custom);
    EXPECT_EQ(view->m_patternIndex, CBlockChartView::Solid);
    EXPECT_FALSE(window->doc->IsModified());
}

INSTANTIATE_TEST_SUITE_P(Kinds, BlockMenu, ::testing::Values(ChartKind::Bar, ChartKind::Column), kindName);

// What the user sees: the Block popup's items as they stand when it opens.
TEST(BlockMenuBar, ThePopupShowsTheViewsCheckMarks)
{
    ChartWindow window(ChartKind::Bar);
    ASSERT_TRUE(window.app.started);
    CMDIFrameWnd* main = window.app.MainFrame();
    // Moves the pattern off its default and leaves the colour on its own, so the popup must show
    // one changed and one unchanged group.
    ASSERT_TRUE(main->ExecuteCommand(ID_PATTERN_UPWARD));
    std::map<UINT, QAction*> actions;
    QStringList titles;
    for (QAction* top : main->GetMenuBar()->actions()) {
        titles << top->text();
        if (top->text() != "B&lock")
            continue;
        for (QAction* sub : top->menu()->actions()) {
            // Only the submenus' items are collected; entries directly in the Block popup are
            // passed over.
            if (sub->menu() == nullptr)
                continue;
            // Qt emits this signal just before a menu is shown. The menu is never opened here, so
            // the test emits it itself before reading the items' states.
            emit sub->menu()->aboutToShow();
            for (QAction* item : sub->menu()->actions())
                actions[CMenuBuilder::CommandId(item)] = item;
        }
    }
    EXPECT_EQ(titles, (QStringList{"&File", "&Edit", "&View", "B&lock", "&Window", "&Help"}));
    // Four colours and seven patterns make the eleven items.
    ASSERT_EQ(actions.size(), 12u);  // the eleven items and the separator
    for (UINT id : kColourIds)
        EXPECT_EQ(actions[id]->isChecked(), id == ID_BLOCK_CUSTOM) << id;
    for (UINT id : kPatternIds)
        EXPECT_EQ(actions[id]->isChecked(), id == ID_PATTERN_UPWARD) << id;
    for (UINT id : kPatternIds)
        EXPECT_TRUE(actions[id]->isEnabled());
}

namespace {

class LineMenu : public ::testing::Test {
protected:
    void SetUp() override
    {
        window = std::make_unique<ChartWindow>(ChartKind::Lines);
        ASSERT_TRUE(window->app.started);
        main = window->app.MainFrame();
        view = dynamic_cast<CLinesMarkersView*>(window->view);
        ASSERT_NE(view, nullptr);
    }
    // (enabled, checked) of the four style items.
    std::vector<std::pair<bool, bool>> styles() const
    {
        // Nothing is asserted about the enabled state here, unlike in checkedAmong, because
        // disabled styles are an expected result.
        std::vector<std::pair<bool, bool>> result;
        for (UINT id : {ID_LINE_SOLID, ID_LINE_DASH, ID_LINE_DOT, ID_LINE_DASHDOT}) {
            const CCmdUI ui = main->QueryCommand(id);
            result.emplace_back(ui.m_bEnabled, ui.m_nCheck != 0);
        }
        return result;
    }
    std::unique_ptr<ChartWindow> window;
    CMDIFrameWnd* main = nullptr;
    CLinesMarkersView* view = nullptr;
};

using States = std::vector<std::pair<bool, bool>>;

} // namespace

TEST_F(LineMenu, DashedStylesAreOfferedOnlyAtWidthOne)
{
    // These three act at once and hold no state, so they are enabled but carry no check mark.
    for (UINT id : {ID_LINE_COLOR, ID_LINE_THICKER, ID_LINE_THINNER}) {
        const CCmdUI ui = main->QueryCommand(id);
        EXPECT_TRUE(ui.m_bEnabled);
        EXPECT_EQ(ui.m_nCheck, 0);
    }
    EXPECT_EQ(styles(), (States{{true, true}, {true, false}, {true, false}, {true, false}}));
    ASSERT_TRUE(main->ExecuteCommand(ID_LINE_DASH));
    EXPECT_EQ(view->m_lineStyle, CLinesMarkersView::Dash);
    EXPECT_EQ(styles(), (States{{true, false}, {true, true}, {true, false}, {true, false}}));

    // Twice thicker: the dash keeps its check mark while the line draws solid.
    ASSERT_TRUE(main->ExecuteCommand(ID_LINE_THICKER));
    // The width goes from 1 to 2 to 3.
    ASSERT_TRUE(main->ExecuteCommand(ID_LINE_THICKER));
    EXPECT_EQ(view->m_lineWidth, 3);
    EXPECT_EQ(styles(), (States{{true, false}, {false, true}, {false, false}, {false, false}}));
    // A disabled command is not executed: the call returns false and the style stays Dash.
    EXPECT_FALSE(main->ExecuteCommand(ID_LINE_DOT));
    EXPECT_EQ(view->m_lineStyle, CLinesMarkersView::Dash);

    // Back from 3 to 1, where the dashed styles can be chosen again.
    ASSERT_TRUE(main->ExecuteCommand(ID_LINE_THINNER));
    ASSERT_TRUE(main->ExecuteCommand(ID_LINE_THINNER));
    EXPECT_EQ(view->m_lineWidth, 1);
    ASSERT_TRUE(main->ExecuteCommand(ID_LINE_DASHDOT));
    EXPECT_EQ(styles(), (States{{true, false}, {true, false}, {true, false}, {true, true}}));
    ASSERT_TRUE(main->ExecuteCommand(ID_LINE_SOLID));
    EXPECT_EQ(view->m_lineStyle, CLinesMarkersView::Solid);
    EXPECT_FALSE(window->doc->IsModified());
}

TEST_F(LineMenu, ThinnerAtWidthOneIsRefused)
{
    // Must exist before the command runs, so that the message box is recorded.
    MessageBoxRecorder boxes;
    // The item stays enabled at width 1, so the command runs and the refusal comes as a message.
    ASSERT_TRUE(main->ExecuteCommand(ID_LINE_THINNER));
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(boxes.Texts()[0].toStdString(), "Line cannot be of zero thickness!");
    EXPECT_EQ(boxes.Captions()[0].toStdString(), "Vistrel");
    EXPECT_EQ(view->m_lineWidth, 1);
}

// Thicker has no upper limit of its own, but the width never wraps round.
TEST_F(LineMenu, ThickerStopsAtTheLargestWidth)
{
    // Set directly, one below the limit: the first command reaches 2147483647 and the second must
    // leave it there.
    view->m_lineWidth = std::numeric_limits<std::int32_t>::max() - 1;
    ASSERT_TRUE(main->ExecuteCommand(ID_LINE_THICKER));
    ASSERT_TRUE(main->ExecuteCommand(ID_LINE_THICKER));
    EXPECT_EQ(view->m_lineWidth, std::numeric_limits<std::int32_t>::max());
    // Gives the view a chance to paint with this extreme width; nothing about the picture is
    // checked.
    window->view->UpdateWindow();
}

TEST_F(LineMenu, ColorSetsTheMarkersOnOkOnly)
{
    chooseColour(QColor(1, 200, 3), false);
    ASSERT_TRUE(main->ExecuteCommand(ID_LINE_COLOR));
    // This is the default marker colour, so the check covers both the starting value and the
    // cancel.
    EXPECT_EQ(view->m_markerColour, RGB(225, 0, 87));
    chooseColour(QColor(1, 200, 3), true);
    ASSERT_TRUE(main->ExecuteCommand(ID_LINE_COLOR));
    EXPECT_EQ(view->m_markerColour, RGB(1, 200, 3));
    EXPECT_FALSE(window->doc->IsModified());
}

// Print and Print Preview belong to the data list; a chart window has no Block menu of
// the other kind either.
TEST(ChartWindowCommands, ChartsAnswerNeitherPrintingNorTheOtherKindsMenu)
{
    ChartWindow bars(ChartKind::Bar);
    ASSERT_TRUE(bars.app.started);
    CMDIFrameWnd* main = bars.app.MainFrame();
    for (UINT id : {ID_FILE_PRINT, ID_FILE_PRINT_PREVIEW, ID_LINE_THICKER, ID_LINE_SOLID, ID_LINE_COLOR})
        EXPECT_FALSE(main->QueryCommand(id).m_bEnabled) << id;
    // A command that a bar window does support, to show that the refusals above are not the answer
    // to everything.
    EXPECT_TRUE(main->QueryCommand(ID_NEW_LINES_MARKERS_VIEW).m_bEnabled);
}
