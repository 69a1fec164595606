#pragma once
#include <QDialog>

#include <string>
#include <vector>

class QListWidget;

// "More Windows...": every open window by its caption; OK or a double click picks one.
class CSelectWindowDlg : public QDialog {
public:
    CSelectWindowDlg(const std::vector<std::string>& captions, int current, QWidget* parent);
    // The chosen entry, -1 for none.
    int Selection() const;

private:
    QListWidget* m_pList;
};
