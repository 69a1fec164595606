#pragma once
#include <QDialog>

#include <string>
#include <vector>

class QListWidget;

// File New with several kinds of document: the user picks one by its file-new name.
class CNewTypeDlg : public QDialog {
public:
    CNewTypeDlg(const std::vector<std::string>& names, QWidget* parent);
    // The chosen entry, -1 for none.
    int Selection() const;

private:
    QListWidget* m_pList;
};
