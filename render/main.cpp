// vistrel-render: draws one view of a Vistrel document file to PNG, SVG or PDF, as the
// program's window shows it at the given client size, without a display.

#include "document/VistrelDoc.h"
#include "framework/RuntimeClass.h"
#include "framework/ViewRenderer.h"
#include "framework/ResourceSet.h"
#include "resources/VistrelResources.h"
#include "views/charts/BarChartView.h"
#include "views/charts/ColumnChartView.h"
#include "views/charts/LinesMarkersView.h"
#include "views/data/VistrelView.h"

#include <QGuiApplication>
#include <QCommandLineParser>
#include <QRegularExpression>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr int kMaxSide = 10000;

struct ViewKind {
    const char* name;
    const CRuntimeClass* (*viewClass)();
};

const ViewKind kViews[] = {
    {"data", [] { return RuntimeClassOf<CVistrelView>(); }},
    {"lines", [] { return RuntimeClassOf<CLinesMarkersView>(); }},
    {"columns", [] { return RuntimeClassOf<CColumnChartView>(); }},
    {"bars", [] { return RuntimeClassOf<CBarChartView>(); }},
};

std::string viewNames()
{
    std::string names;
    for (const ViewKind& v : kViews)
        names += (names.empty() ? "" : ", ") + std::string(v.name);
    return names;
}

const CRuntimeClass* viewClassOf(const QString& name)
{
    for (const ViewKind& v : kViews)
        if (name == QLatin1String(v.name))
            return v.viewClass();
    return nullptr;
}

bool parseSize(const QString& text, CSize& size)
{
    static const QRegularExpression form("^([0-9]{1,5})x([0-9]{1,5})$");
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch())
        return false;
    size = CSize(m.captured(1).toInt(), m.captured(2).toInt());
    return size.cx >= 1 && size.cy >= 1 && size.cx <= kMaxSide && size.cy <= kMaxSide;
}

int fail(const std::string& message, int code)
{
    std::fprintf(stderr, "vistrel-render: %s\n", message.c_str());
    return code;
}

} // namespace

int main(int argc, char* argv[])
{
    // No display is needed or used: the drawing is the screen's, made offscreen, and
    // without widgets, so the application is a plain GUI one.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    std::signal(SIGXFSZ, SIG_IGN);
    QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName("vistrel-render");
    AfxSetResourceSet(&VistrelResources());

    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Draws one view of a Vistrel document to a PNG, SVG or PDF file, exactly as the\n"
        "program's window shows it at the given client size. The format follows the\n"
        "extension of OUT.");
    parser.addHelpOption();
    parser.addPositionalArgument("FILE", "The document file (.dv, .lm, .cc, .bc: one format).");
    const QCommandLineOption viewOption("view", "The view to draw: " + QString::fromStdString(viewNames()) + ".",
                                        "VIEW", "data");
    const QCommandLineOption sizeOption("size", "The client size in pixels, WIDTHxHEIGHT (default 600x400).",
                                        "WxH", "600x400");
    const QCommandLineOption outOption(QStringList{"o", "output"}, "The file to write: OUT.png, OUT.svg or OUT.pdf.",
                                       "OUT");
    parser.addOption(viewOption);
    parser.addOption(sizeOption);
    parser.addOption(outOption);
    // Each byte of an argument becomes one character and back, so a file name that is not
    // UTF-8 keeps its bytes.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLatin1(argv[i]);
    auto bytes = [](const QString& text) { return text.toLatin1().toStdString(); };
    if (!parser.parse(arguments))
        return fail(bytes(parser.errorText()) + " (see --help)", 2);
    if (parser.isSet("help")) {
        std::fputs(parser.helpText().toLocal8Bit().constData(), stdout);
        return 0;
    }

    const QStringList files = parser.positionalArguments();
    if (files.size() != 1)
        return fail(files.isEmpty() ? "no document file given (see --help)" : "give one document file only", 2);
    const CRuntimeClass* viewClass = viewClassOf(parser.value(viewOption));
    if (viewClass == nullptr)
        return fail("unknown view \"" + bytes(parser.value(viewOption)) + "\": choose " + viewNames() + ".", 2);
    CSize size;
    if (!parseSize(parser.value(sizeOption), size))
        return fail("bad size \"" + bytes(parser.value(sizeOption)) + "\": give WIDTHxHEIGHT, each from 1 to "
                        + std::to_string(kMaxSide) + ", for example 600x400.",
                    2);
    if (!parser.isSet(outOption))
        return fail("no output file given: -o OUT.png, OUT.svg or OUT.pdf", 2);
    const std::string out = bytes(parser.value(outOption));
    if (!CViewRenderer::IsSupportedPath(out))
        return fail("cannot tell the format of " + out + ": name it .png, .svg or .pdf.", 2);

    // The document loads as File Open loads it, with the same messages.
    auto* doc = new CVistrelDoc;
    std::string error;
    if (!doc->ReadFromFile(bytes(files.front()), error)) {
        delete doc;
        return fail(error, 1);
    }
    // The renderer's view now holds the document, which goes with it.
    const CViewRenderer renderer(doc, viewClass, size);
    if (!renderer.SaveAs(out, error))
        return fail(error, 1);
    return 0;
}
