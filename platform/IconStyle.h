#pragma once
// The application style with the built-in standard icons read as PNG without format probing. Qt's own
// reader asks every image-format plugin whether it reads PNG, which loads them all (a dozen libraries)
// the first time any toolbar shows an icon; these icons are known to be PNG, so the probe buys nothing.
// Icons from a desktop icon theme are left to the base style.
#include <QProxyStyle>

class IconStyle : public QProxyStyle
{
public:
    /// Wraps the application's current style; install with QApplication::setStyle.
    IconStyle();

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
    /// The base style's look, a disabled icon faded besides: the base style leaves black outline pictures
    /// nearly black, so a button that cannot act would look as if it could.
    QPixmap generatedIconPixmap(QIcon::Mode mode, const QPixmap& pixmap,
                                const QStyleOption* option) const override;

    /// The icon of the built-in PNG files for a standard pixmap; null when the pixmap has none here or a
    /// file is missing (another Qt build), so that the caller falls back to the base style.
    [[nodiscard]] static QIcon BuiltInIcon(StandardPixmap standardIcon, bool rightToLeft);
};
