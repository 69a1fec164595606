/*
 * A modal chooser that lists names in the order given and reports the picked one by its index. OK
 * and a double click both accept the dialog.
 */
#include "framework/NewTypeDlg.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

CNewTypeDlg::CNewTypeDlg(const std::vector<std::string>& names, QWidget* parent)
    : QDialog(parent), m_pList(new QListWidget(this))
{
    setWindowTitle("New");
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel("&New", this);
    label->setBuddy(m_pList);
    layout->addWidget(label);
    for (const std::string& name : names)
        m_pList->addItem(QString::fromStdString(name));
    // The first row starts selected, so OK pressed at once picks entry 0; an empty list stays at
    // -1.
    m_pList->setCurrentRow(0);
    layout->addWidget(m_pList);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_pList, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
}

// Cancel leaves the row current too, so the index counts as a choice only after acceptance.
int CNewTypeDlg::Selection() const { return m_pList->currentRow(); }
