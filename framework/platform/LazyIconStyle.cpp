// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/platform/LazyIconStyle.h"

#include <QApplication>
#include <QIconEngine>
#include <QPointer>
#include <QStyleFactory>
#include <QStyleOption>

#include <memory>

namespace {

// An icon that asks the style for the real one on its first use. The request keeps
// what the style's answer may depend on: the pixmap, a copy of the option's state
// and palette, and the widget while it lives.
class LazyIconEngine : public QIconEngine {
public:
    struct Request {
        // The base style, or after it is gone the application's.
        QPointer<QStyle> style;
        QStyle::StandardPixmap pixmap;
        std::unique_ptr<QStyleOption> option;
        QPointer<const QWidget> widget;
        bool loaded = false;
        QIcon icon;

        const QIcon& Icon()
        {
            if (!loaded) {
                loaded = true;
                const QStyle* from = style ? style.data() : QApplication::style();
                if (from != nullptr)
                    icon = from->standardIcon(pixmap, option.get(), widget.data());
            }
            return icon;
        }
    };

    explicit LazyIconEngine(std::shared_ptr<Request> request) : m_request(std::move(request)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        m_request->Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return m_request->Icon().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return m_request->Icon().pixmap(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return m_request->Icon().availableSizes(mode, state);
    }
    QString iconName() override { return m_request->Icon().name(); }
    bool isNull() override { return m_request->Icon().isNull(); }
    QString key() const override { return QStringLiteral("CLazyIconStyle"); }
    QIconEngine* clone() const override { return new LazyIconEngine(m_request); }

private:
    std::shared_ptr<Request> m_request;
};

} // namespace

CLazyIconStyle::CLazyIconStyle(QStyle* base) : QProxyStyle(base) {}

QIcon CLazyIconStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                                   const QWidget* widget) const
{
    auto request = std::make_shared<LazyIconEngine::Request>();
    request->style = baseStyle();
    request->pixmap = standardIcon;
    if (option != nullptr) {
        request->option = std::make_unique<QStyleOption>(option->version, option->type);
        *request->option = *option;
    }
    request->widget = widget;
    return QIcon(new LazyIconEngine(std::move(request)));
}

void CLazyIconStyle::Install()
{
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr)
        return;
    QStyle* current = QApplication::style();
    if (dynamic_cast<CLazyIconStyle*>(current) != nullptr)
        return;
    // A fresh instance of the same style: the application deletes the one it replaces.
    QApplication::setStyle(new CLazyIconStyle(QStyleFactory::create(current->name())));
}
