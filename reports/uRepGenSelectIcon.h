#pragma once
// "Select icon": a small fixed dialog with the pictures of the five built-in tests; clicking one closes it
// with that picture's number as its result (its Tag), -1 when closed without a choice.
#include <QDialog>

#include <array>

class QToolButton;

class TRepGenSelectIcon : public QDialog
{
    Q_OBJECT
public:
    /// \a largeButtons grows the dialog by a fifth.
    explicit TRepGenSelectIcon(bool largeButtons, QWidget* parent = nullptr);

    /// The picture chosen, -1 until one is.
    [[nodiscard]] int Tag() const { return m_tag; }
    /// The buttons left to right: pictures 31, 28, 30, 27 and 29.
    [[nodiscard]] QToolButton* Button(int i) const { return m_buttons[size_t(i)]; }
    static constexpr std::array<int, 5> Pictures{31, 28, 30, 27, 29};

private:
    int m_tag = -1;
    std::array<QToolButton*, 5> m_buttons{};
};
