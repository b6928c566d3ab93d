/*
 * Lays out one button per entry of Pictures in a single row. Each click handler stores its picture
 * number before it accepts the dialog, so Tag() is already set when exec() returns.
 */
#include "uRepGenSelectIcon.h"

#include "reports/uTestIcons.h"

#include "platform/Translations.h"

#include <QHBoxLayout>
#include <QToolButton>

namespace
{
constexpr int IconWidth = 260;
constexpr int IconHeight = 90;
constexpr int ButtonSide = 40;
constexpr double LargeFactor = 1.2;
} // namespace

TRepGenSelectIcon::TRepGenSelectIcon(bool largeButtons, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("RepGenSelectIcon"));
    setWindowTitle(Translations::tr("IDS_SI_CAPTION"));
    // A choice is made by a picture; the title bar offers no close.
    setWindowFlags((windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint) & ~Qt::WindowCloseButtonHint);
    const double factor = largeButtons ? LargeFactor : 1.0;
    // Only the dialog grows with the factor, to 312 by 108; the buttons keep their size.
    setFixedSize(int(IconWidth * factor), int(IconHeight * factor));
    auto* layout = new QHBoxLayout(this);
    for (size_t i = 0; i < Pictures.size(); ++i) {
        auto* button = new QToolButton(this);
        button->setObjectName(QStringLiteral("Icon%1_Button").arg(i + 1));
        button->setFixedSize(ButtonSide, ButtonSide);
        button->setIconSize(QSize(ButtonSide - 8, ButtonSide - 8));
        button->setIcon(TestIcons::Icon(Pictures[i]));
        // Copied into a local so that the handler captures this button's number by value, as the
        // loop counter is gone when a click arrives.
        const int picture = Pictures[i];
        connect(button, &QToolButton::clicked, this, [this, picture] {
            m_tag = picture;
            accept();
        });
        m_buttons[i] = button;
        layout->addWidget(button);
    }
}
