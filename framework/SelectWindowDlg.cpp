/*
 * A modal chooser that lists captions in the order given, so the row returned is an index into the
 * caller's vector.
 */
#include "framework/SelectWindowDlg.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

CSelectWindowDlg::CSelectWindowDlg(const std::vector<std::string>& captions, int current, QWidget* parent)
    : QDialog(parent), m_pList(new QListWidget(this))
{
    setWindowTitle("Select Window");
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel("&Select Window:", this);
    label->setBuddy(m_pList);
    layout->addWidget(label);
    for (const std::string& caption : captions)
        m_pList->addItem(QString::fromStdString(caption));
    // Preselects the caller's row, so OK without a move returns that same index.
    m_pList->setCurrentRow(current);
    layout->addWidget(m_pList);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_pList, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
}

// Cancel does not reset the row, so read it as a choice only when the dialog was accepted.
int CSelectWindowDlg::Selection() const { return m_pList->currentRow(); }
