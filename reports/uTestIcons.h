#pragma once
// The pictures of the report generator's navigator images that a default-test button can carry. A button
// stores the number of its picture; 27 to 31 are the pictures of the five built-in tests (Accel, Trigger,
// 0 - 0, Circuit, Brake). Drawn with QPainter so that they scale with the toolbar and need no files.
#include <QIcon>

namespace TestIcons
{
/// The numbers of the built-in tests' pictures.
inline constexpr int Accel = 27;
inline constexpr int Trigger = 28;
inline constexpr int ZeroToZero = 29;
inline constexpr int Circuit = 30;
inline constexpr int Brake = 31;

/// The picture number \a icon at \a side pixels square. Numbers without a picture of their own get a
/// stopwatch whose colour follows the number, so two such buttons still differ.
[[nodiscard]] QPixmap Picture(int icon, int side = 32);
/// The same as an icon.
[[nodiscard]] QIcon Icon(int icon);
} // namespace TestIcons
