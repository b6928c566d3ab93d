/*
 * Picks a row by the first letter of its label, trying the rows below the current one before
 * wrapping to the top.
 */
#include "uQuickSearch.h"

#include <algorithm>

int QuickSearchRow(QChar letter, int first, int last, int after, const std::function<QString(int row)>& label)
{
    const QChar wanted = letter.toUpper();
    const int start = std::max(after, first);
    const auto matches = [&](int row) {
        const QString text = label(row);
        return !text.isEmpty() && text.at(0).toUpper() == wanted;
    };
    for (int row = start + 1; row <= last; ++row)
        if (matches(row)) return row;
    // Rows 1..5 after 3 are tried as 4, 5, 1, 2, 3.
    for (int row = first; row <= std::min(start, last); ++row)
        if (matches(row)) return row;
    return -1;
}
