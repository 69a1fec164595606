// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QIconEngine>
#include <QString>

#include <memory>
#include <vector>

// An icon whose PNG files are read when it is first drawn or measured, not when it is
// made: a main window's icon is only read if the platform shows it. Once read, the icon
// is exactly the one the files make, each of them one of its pixmaps. Until then it counts
// as null only when none of its files exists.
class CPngIconEngine : public QIconEngine {
public:
    explicit CPngIconEngine(std::vector<QString> paths);

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    bool isNull() override;
    QString key() const override;
    QIconEngine* clone() const override;

    // Whether the files have been read, for tests.
    bool IsRead() const { return m_files->read; }

private:
    struct Files {
        std::vector<QString> paths;
        bool read = false;
        QIcon icon;
    };

    explicit CPngIconEngine(std::shared_ptr<Files> files) : m_files(std::move(files)) {}
    const QIcon& icon();

    // Shared by the copies of the icon, so the files are read once.
    std::shared_ptr<Files> m_files;
};
