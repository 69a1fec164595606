// Qt Print Support comes with the printing module when a printer is first asked for,
// never at start; the module is found where the sound player is (beside the executable
// or in the installed library folder), and without it there is no printer.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <string>

namespace {

struct PrintModuleCase {
    const char* name;
    const char* program;  // where the probe is copied, in the temporary folder
    const char* module;   // where a copy of the module goes, or nullptr for none
    bool loaded;          // whether that copy and Qt Print Support are loaded
};

void PrintTo(const PrintModuleCase& c, std::ostream* out) { *out << c.name; }

class PrintModuleLocation : public ::testing::TestWithParam<PrintModuleCase> {};

bool copyTo(const QString& from, const QString& to)
{
    QDir().mkpath(QFileInfo(to).path());
    return QFile::copy(from, to) && QFile::setPermissions(to, QFile::permissions(from));
}

} // namespace

TEST_P(PrintModuleLocation, LoadsPrintSupportWithTheFirstPrinterOnly)
{
    const PrintModuleCase c = GetParam();
    ASSERT_TRUE(QFileInfo(AFX_PRINT_MODULE).isFile()) << "the built module is where the build left it";
    QTemporaryDir dir;
    const QString program = dir.filePath(c.program);
    ASSERT_TRUE(copyTo(PRINT_MODULE_PROBE, program));
    QString module;
    if (c.module != nullptr) {
        module = dir.filePath(QString(c.module)
                                  .replace("INSTALLED", AFX_INSTALL_LIBDIR "/vistrel")
                                  .replace("MODULE", QFileInfo(AFX_PRINT_MODULE).fileName()));
        ASSERT_TRUE(copyTo(AFX_PRINT_MODULE, module));
    }
    QProcess process;
    process.start(program, {});
    ASSERT_TRUE(process.waitForFinished(30000)) << process.errorString().toStdString();
    ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    const QStringList words = QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed().split(' ');
    ASSERT_EQ(words.size(), 3) << words.join(' ').toStdString();
    EXPECT_EQ(words[0], "no");
    EXPECT_EQ(words[1], c.loaded ? "yes" : "no");
    EXPECT_EQ(c.loaded ? QFileInfo(words[2]).canonicalFilePath() : words[2],
              c.loaded ? QFileInfo(module).canonicalFilePath() : QString("none"));
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, PrintModuleLocation,
    ::testing::Values(PrintModuleCase{"BesideTheExecutable", "app/probe", "app/MODULE", true},
                      PrintModuleCase{"InTheInstalledLibraryFolder", "usr/bin/probe", "usr/INSTALLED/MODULE", true},
                      // The copy has no module of its own; the built one stays unloaded.
                      PrintModuleCase{"WithoutTheModuleThereIsNoPrinter", "elsewhere/probe", nullptr, false}),
    [](const auto& info) { return std::string(info.param.name); });
