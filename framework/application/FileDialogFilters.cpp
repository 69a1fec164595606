// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/application/FileDialogFilters.h"

#include "framework/files/NativePath.h"

#include <QComboBox>
#include <QFileDialog>
#include <QRegularExpression>

// Translates between the program's filter wording and what Qt's file dialog needs. Patterns splits
// a filter's parentheses into single patterns, on which matching, the extension lookup and the Qt
// form all rest. Apply fills the dialog, so it comes before Select and before Selected is asked. A
// filter's index in m_filters identifies it throughout.
CFileDialogFilters::CFileDialogFilters(std::vector<std::string> filters) : m_filters(std::move(filters)) {}

std::vector<std::string> CFileDialogFilters::Patterns(std::size_t i) const
{
    const std::string& f = m_filters.at(i);
    // Searching from the end takes the last pair of parentheses, so "Data (old) (*.csv)" yields
    // "*.csv". A filter without a pair has no patterns, and an index out of range throws.
    const std::size_t open = f.rfind('(');
    const std::size_t close = f.rfind(')');
    std::vector<std::string> patterns;
    if (open == std::string::npos || close == std::string::npos || close < open)
        return patterns;
    std::string current;
    // The loop includes the closing parenthesis, which ends the last pattern as a separator would;
    // empty pieces, as from "; ", are skipped.
    for (std::size_t k = open + 1; k <= close; ++k) {
        const char c = f[k];
        if (c == ';' || c == ' ' || c == ')') {
            if (!current.empty())
                patterns.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    return patterns;
}

bool CFileDialogFilters::Matches(std::size_t i, const std::string& path) const
{
    const QString name = AfxPathToQString(AfxFileNameOf(path));
    for (const std::string& p : Patterns(i)) {
        // The converted wildcard is anchored, so "*.csv" matches "A.CSV" but not "a.csv.bak".
        const QRegularExpression re(QRegularExpression::wildcardToRegularExpression(QString::fromStdString(p)),
                                    QRegularExpression::CaseInsensitiveOption);
        if (re.match(name).hasMatch())
            return true;
    }
    return false;
}

std::string CFileDialogFilters::FirstExtension(std::size_t i) const
{
    // Skips patterns with a further wildcard, such as "*.*"; "*.tar.gz" gives ".tar.gz".
    for (const std::string& p : Patterns(i))
        if (p.size() > 2 && p.compare(0, 2, "*.") == 0 && p.find_first_of("*?[", 2) == std::string::npos)
            return p.substr(1);
    return {};
}

std::string CFileDialogFilters::qtForm(std::size_t i) const
{
    const std::string& f = m_filters[i];
    const std::size_t open = f.rfind('(');
    if (open == std::string::npos)
        return f;
    std::string joined;
    for (const std::string& p : Patterns(i))
        joined += (joined.empty() ? "" : " ") + p;
    return f.substr(0, open + 1) + joined + ")";
}

void CFileDialogFilters::Apply(QFileDialog& dialog) const
{
    QStringList forms;
    for (std::size_t i = 0; i < m_filters.size(); ++i)
        forms << QString::fromStdString(qtForm(i));
    dialog.setNameFilters(forms);
    // The list shows the filters as worded; the dialog keeps its own forms for filtering.
    if (auto* combo = dialog.findChild<QComboBox*>("fileTypeCombo"))
        for (int i = 0; i < combo->count() && i < int(m_filters.size()); ++i)
            combo->setItemText(i, QString::fromStdString(m_filters[std::size_t(i)]));
    if (dialog.acceptMode() == QFileDialog::AcceptSave) {
        // The handler runs while the dialog lives, perhaps after this object has gone, so it holds
        // its own copy.
        const CFileDialogFilters copy = *this;
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [copy, &dialog](const QString&) {
            const std::string ext = copy.FirstExtension(copy.Selected(dialog));
            if (!ext.empty())
                dialog.setDefaultSuffix(QString::fromStdString(ext.substr(1)));
        });
    }
}

void CFileDialogFilters::Select(QFileDialog& dialog, std::size_t i) const
{
    // Qt's dialog looks the filter up among the texts it shows.
    dialog.selectNameFilter(QString::fromStdString(m_filters.at(i)));
    // The suffix is set here directly, without its dot: ".csv" becomes "csv".
    const std::string ext = FirstExtension(i);
    if (dialog.acceptMode() == QFileDialog::AcceptSave && !ext.empty())
        dialog.setDefaultSuffix(QString::fromStdString(ext.substr(1)));
}

std::size_t CFileDialogFilters::Selected(const QFileDialog& dialog) const
{
    const QString chosen = dialog.selectedNameFilter();
    // Either spelling may come back, the shown wording or the Qt form; of equal filters the first
    // wins.
    for (std::size_t i = 0; i < m_filters.size(); ++i)
        if (chosen == QString::fromStdString(m_filters[i]) || chosen == QString::fromStdString(qtForm(i)))
            return i;
    return 0;
}
