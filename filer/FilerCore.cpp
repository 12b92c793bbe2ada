#include "filer/FilerCore.h"

#include <algorithm>

namespace oq {

QString FilerCore::Cell(int row, int column) const
{
    if (row < 0 || row >= int(m_rows.size()) || column < 0 || column >= FilerColumns)
        return QString();
    return m_rows[size_t(row)].Cells[size_t(column)];
}

void FilerCore::ClearRows()
{
    m_rows.clear();
    m_files.clear();
}

void FilerCore::AppendRow(const FilerRow &row, const QString &file)
{
    m_rows.push_back(row);
    m_files.push_back(file);
    for (int c = 0; c < FilerColumns; ++c)
        m_columnChars[size_t(c)] = std::max(m_columnChars[size_t(c)], int(row.Cells[size_t(c)].size()));
}

void FilerCore::SetRow(int row, const FilerRow &cells, bool marks)
{
    if (row < 0 || row >= int(m_rows.size()))
        return;
    m_rows[size_t(row)] = cells;
    if (marks)
        FilerChanged = true;
}

void FilerCore::SetNotes(int row, const QString &notes)
{
    if (row < 0 || row >= int(m_rows.size()))
        return;
    QString line = notes;
    line.replace(QLatin1String("\r\n"), QLatin1String(" "));
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    line.replace(QLatin1Char('\r'), QLatin1Char(' '));
    m_rows[size_t(row)].Cells[3] = line;
    FilerChanged = true;
}

} // namespace oq
