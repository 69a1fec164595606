// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick of vistrel-render: a plain Qt program that draws the same column chart
// of a document file's values (the bare loop of the paint benchmark, the same labels)
// into an 800 x 600 PNG or SVG and writes it as a careful program would: to a temporary
// file beside the target, synced, renamed over it, the folder synced.
//   probe_bare_render FILE.cc OUT.png|OUT.svg

#include "bench/BareCharts.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;

bool readValues(const char* path, std::vector<std::int32_t>& values)
{
    std::FILE* file = std::fopen(path, "rb");
    if (file == nullptr)
        return false;
    std::int32_t count = 0;
    bool ok = std::fread(&count, sizeof count, 1, file) == 1 && count >= 0;
    if (ok) {
        values.resize(std::size_t(count));
        ok = std::fread(values.data(), sizeof(std::int32_t), values.size(), file) == values.size();
    }
    std::fclose(file);
    return ok;
}

bool writeSafely(const std::string& path, const QByteArray& bytes)
{
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash);
    std::string temporary = folder + "/.bare-render-XXXXXX";
    const int fd = mkstemp(temporary.data());
    if (fd < 0)
        return false;
    bool ok = write(fd, bytes.constData(), std::size_t(bytes.size())) == bytes.size() && fsync(fd) == 0;
    ok = close(fd) == 0 && ok && rename(temporary.c_str(), path.c_str()) == 0;
    if (!ok) {
        unlink(temporary.c_str());
        return false;
    }
    const int dir = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    ok = dir >= 0 && fsync(dir) == 0;
    if (dir >= 0)
        close(dir);
    return ok;
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    std::vector<std::int32_t> values;
    if (argc != 3 || !readValues(argv[1], values))
        return 2;
    const std::string out = argv[2];
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (out.size() > 4 && out.compare(out.size() - 4, 4, ".svg") == 0) {
        QSvgGenerator generator;
        generator.setOutputDevice(&buffer);
        generator.setSize(QSize(kWidth, kHeight));
        generator.setViewBox(QRect(0, 0, kWidth, kHeight));
        generator.setResolution(96);
        QPainter painter(&generator);
        BareColumnChart(painter, values, kWidth, kHeight);
    } else {
        QImage image(kWidth, kHeight, QImage::Format_RGB32);
        {
            QPainter painter(&image);
            BareColumnChart(painter, values, kWidth, kHeight);
        }
        if (!image.save(&buffer, "PNG"))
            return 1;
    }
    return writeSafely(out, bytes) ? 0 : 1;
}
