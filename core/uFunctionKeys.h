#pragma once
// Which function-key presses the main window acts on, for the whole program.
#include <Qt>

/// The parameter a real key press carries: F2 keeps the report generator's replay speed (-1), F3 says the
/// user paused (1); other keys carry 0. Only the buttons that queue a key pass other values.
[[nodiscard]] constexpr long long KeyPressParameter(int qtKey)
{
    return qtKey == Qt::Key_F2 ? -1 : qtKey == Qt::Key_F3 ? 1 : 0;
}

/// False when a modifier or a mouse button is held, and for every key but F11 while a source switch runs.
[[nodiscard]] constexpr bool FunctionKeyAllowed(int qtKey, Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons,
                                                bool sourceSwitching)
{
    constexpr Qt::KeyboardModifiers held = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier |
                                           Qt::MetaModifier;
    if ((modifiers & held) != 0 || buttons != Qt::NoButton)
        return false;
    return !sourceSwitching || qtKey == Qt::Key_F11;
}
