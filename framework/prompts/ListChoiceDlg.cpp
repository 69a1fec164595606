// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/prompts/ListChoiceDlg.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

// Lays out a caption, a list and the OK and Cancel buttons. Rows are added in the order of
// entries, so the row number that Selection returns is an index into that vector.
CListChoiceDlg::CListChoiceDlg(const std::string& title, const std::string& label,
                               const std::vector<std::string>& entries, int current, QWidget* parent)
    : QDialog(parent), m_pList(new QListWidget(this))
{
    setWindowTitle(QString::fromStdString(title));
    auto* layout = new QVBoxLayout(this);
    auto* caption = new QLabel(QString::fromStdString(label), this);
    caption->setBuddy(m_pList);
    layout->addWidget(caption);
    for (const std::string& entry : entries)
        m_pList->addItem(QString::fromStdString(entry));
    m_pList->setCurrentRow(current);
    layout->addWidget(m_pList);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The first click of the pair has already made the entry current, so accepting is enough.
    connect(m_pList, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
}

// Cancel leaves the current row as it is, so check the result of exec() before using this.
int CListChoiceDlg::Selection() const { return m_pList->currentRow(); }
