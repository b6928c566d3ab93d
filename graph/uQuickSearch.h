#pragma once
// Jumping to a row by its first letter, as the data grid and the channel set-up do when a letter is typed.
#include <QChar>
#include <QString>

#include <functional>

/// The row a typed letter jumps to in rows \a first..\a last: the first one after \a after (at least
/// \a first) whose label begins with \a letter, whatever its case, wrapping round to \a first; -1 when
/// none. \a label gives a row's label, empty for a row that may not be chosen.
int QuickSearchRow(QChar letter, int first, int last, int after,
                   const std::function<QString(int row)>& label);
