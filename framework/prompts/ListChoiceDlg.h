// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDialog>

#include <string>
#include <vector>

class QListWidget;

// A choice from a list: the kind of a new document on File New, a window on "More
// Windows...". OK or a double click picks the current entry.
class CListChoiceDlg : public QDialog {
public:
    CListChoiceDlg(const std::string& title, const std::string& label, const std::vector<std::string>& entries,
                   int current, QWidget* parent);
    // The chosen entry, -1 for none.
    int Selection() const;

private:
    QListWidget* m_pList;
};
