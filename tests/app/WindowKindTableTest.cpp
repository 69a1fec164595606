// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/VistrelDoc.h"
#include "framework/core/ResourceSet.h"
#include "framework/core/RuntimeClass.h"
#include "framework/windows/MDIFrameWnd.h"
#include "framework/windows/View.h"
#include "resources/ResourceIds.h"
#include "resources/VistrelResources.h"
#include "tests/support/AppFixture.h"
#include "views/WindowKindTable.h"

#include <QFile>

#include <gtest/gtest.h>

#include <set>
#include <string>

// The icon files a kind names are compiled in (the top CMakeLists.txt lists them).
TEST(WindowKindTableTest, EveryKindsIconIsCompiledIn)
{
    for (const WindowKind& kind : WindowKinds())
        for (int size : {16, 32, 48}) {
            const QString path = QString(":/resources/icons/%1-%2.png").arg(kind.icon).arg(size);
            EXPECT_TRUE(QFile::exists(path)) << kind.viewName << ": " << path.toStdString();
        }
}

// Each kind has its own name and ids, and none of its ids is one the resources use already.
TEST(WindowKindTableTest, AKindsNameAndIdsAreItsOwn)
{
    const CResourceSet others = BuildVistrelResources({});
    std::set<std::string> names;
    std::set<UINT> ids;
    for (const WindowKind& kind : WindowKinds()) {
        EXPECT_TRUE(names.insert(kind.viewName).second) << kind.viewName;
        EXPECT_TRUE(ids.insert(kind.templateId).second) << kind.viewName;
        EXPECT_TRUE(ids.insert(kind.windowCommand).second) << kind.viewName;
        for (UINT id : {kind.templateId, kind.windowCommand}) {
            EXPECT_EQ(others.strings.count(id), 0u) << kind.viewName << ": " << id;
            EXPECT_EQ(others.menus.count(id), 0u) << kind.viewName << ": " << id;
        }
        EXPECT_EQ(FindWindowKind(kind.viewName), &kind);
        EXPECT_EQ(WindowKindOfCommand(kind.windowCommand), &kind);
    }
    EXPECT_EQ(FindWindowKind("pie"), nullptr);
    EXPECT_EQ(WindowKindOfCommand(ID_WINDOW_CASCADE), nullptr);
}

// Each kind's Window command opens the active document in a window of the kind's view.
TEST(WindowKindTableTest, EveryKindsWindowCommandOpensItsView)
{
    AppFixture app;
    ASSERT_TRUE(app.started);
    CVistrelDoc* doc = app.ActiveDocument();
    for (const WindowKind& kind : WindowKinds()) {
        ASSERT_TRUE(app.MainFrame()->ExecuteCommand(kind.windowCommand)) << kind.viewName;
        AppFixture::ProcessEvents();
        ASSERT_NE(app.ActiveView(), nullptr);
        EXPECT_TRUE(app.ActiveView()->IsKindOf(kind.viewClass())) << kind.viewName;
        EXPECT_EQ(app.ActiveView()->GetDocument(), doc) << kind.viewName;
    }
}
