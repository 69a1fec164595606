// Files that memory cannot hold, opened in the program under a limit on its address space
// (prlimit --as, a real process): one that memory cannot hold is refused with a message
// naming it, and the document that was open before stays open and unchanged.
#include "document/VistrelDoc.h"
#include "tests/support/AppFixture.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/ModalAnswerer.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdlib>
#include <iostream>

namespace {

std::size_t documentCount(AppFixture& app)
{
    std::size_t n = 0;
    for (const auto& t : app.App().GetDocTemplates())
        n += t->GetDocuments().size();
    return n;
}

// Run by the test below in a process of its own under the limit: opens the file named
// in VISTREL_KEPT_FILE, then each of VISTREL_LARGE_FILES, and reports what it saw.
TEST(MemoryLimitInstance, DISABLED_OpensAFileThenTheLargeOnes)
{
    AppFixture app({std::getenv("VISTREL_KEPT_FILE")});
    CVistrelDoc* kept = app.ActiveDocument();
    ASSERT_NE(kept, nullptr);
    const QStringList large = QString::fromLocal8Bit(std::getenv("VISTREL_LARGE_FILES")).split(':');
    for (const QString& path : large) {
        MessageBoxRecorder boxes;
        CDocument* opened = app.App().OpenDocumentFile(path.toStdString());
        std::cout << "opened: " << (opened != nullptr) << "\n";
        for (const QString& text : boxes.Texts())
            std::cout << "message: " << text.toStdString() << "\n";
    }
    std::cout << "documents: " << documentCount(app) << "\nkept:";
    for (std::int32_t v : kept->m_series)
        std::cout << " " << v;
    std::cout << "\nmodified: " << kept->IsModified() << std::endl;
}

TEST(MemoryLimit, AFileThatMemoryCannotHoldIsRefusedAndTheOpenDocumentStays)
{
    if (UnderAddressSanitizer()) {
        GTEST_SKIP() << "the sanitizer's shadow memory does not fit under a limit on the address space";
    }
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString();
    WriteBytes(folder + "/kept.dv", DocumentBytes({3, 0, 7}));
    // Both hold every value they count, as holes: 8 GiB and 400 MB of zeros.
    ASSERT_TRUE(WriteSparseDocument(folder + "/huge.dv", 2147483647));
    ASSERT_TRUE(WriteSparseDocument(folder + "/e8.bc", 100000000));

    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("VISTREL_KEPT_FILE", QString::fromStdString(folder + "/kept.dv"));
    env.insert("VISTREL_LARGE_FILES", QString::fromStdString(folder + "/huge.dv:" + folder + "/e8.bc"));
    child.setProcessEnvironment(env);
    child.start("prlimit", {"--as=1500000000", QCoreApplication::applicationFilePath(), "--gtest_also_run_disabled_tests",
                            "--gtest_filter=MemoryLimitInstance.DISABLED_OpensAFileThenTheLargeOnes"});
    ASSERT_TRUE(child.waitForFinished(60000));
    const std::string output = child.readAllStandardOutput().toStdString();
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), 0) << output << child.readAllStandardError().toStdString();
    EXPECT_NE(output.find("opened: 0\nmessage: huge.dv: not enough memory to open a file of 2,147,483,647 values.\n"),
              std::string::npos)
        << output;
    // 10^8 values fit, with their window.
    EXPECT_NE(output.find("opened: 1\ndocuments: 2\nkept: 3 0 7\nmodified: 0\n"), std::string::npos) << output;
}

} // namespace
