#include "bench/BareCharts.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPen>

#include <string>

namespace {

// Black text on white, placed by its top-left corner.
void text(QPainter& painter, const QFontMetrics& metrics, int x, int y, const QString& s)
{
    painter.fillRect(QRect(x, y, metrics.horizontalAdvance(s), metrics.height()), Qt::white);
    painter.drawText(x, y + metrics.ascent(), s);
}

QPen thinPen(const QColor& colour)
{
    QPen pen(colour);
    pen.setWidth(0);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

} // namespace

void BareDataView(QPainter& painter, const std::vector<std::int32_t>& values, int width, int height)
{
    painter.fillRect(0, 0, width, height, Qt::white);
    painter.setPen(thinPen(Qt::black));
    const int M = width / 2, B = height;
    const QPoint frame[] = {{M - 25, B}, {M - 25, 50}, {M + 75, 50}, {M + 75, B}};
    for (int i = 0; i < 3; ++i)
        painter.drawLine(frame[i], frame[i + 1]);
    painter.drawLine(M + 25, 50, M + 25, B);
    painter.drawLine(M - 25, 80, M + 75, 80);
    const QFontMetrics metrics = painter.fontMetrics();
    text(painter, metrics, M + 40, 60, "Y");
    text(painter, metrics, M, 60, "X");
    // The rows that the window shows.
    const std::int64_t n = std::int64_t(values.size());
    for (std::int64_t i = 0; i < n && 100 + 20 * i < height; ++i) {
        const int y = int(100 + 20 * i);
        painter.fillRect(M - 10, y, 30, 20, Qt::white);
        text(painter, metrics, M, y, QString::number(i + 1));
        text(painter, metrics, M + 40, y, QString::number(values[std::size_t(i)]));
    }
    text(painter, metrics, 10, B - 20, "Num of pairs:" + QString::number(n));
}
