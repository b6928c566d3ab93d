/*
 * Serves a fixed table of standard icons from the PNG files in Qt's resources and fades disabled
 * icons further than the base style does. While no icon theme is named, a request for a standard
 * icon looks up the table and gets an icon whose engine holds only file paths and sizes; the
 * engine picks, reads and scales a file once a pixmap is wanted. Icons outside the table, or with
 * a file missing, come from the base style. For modes other than normal the engine hands its
 * pixmap to the application's style.
 */
#include "IconStyle.h"

#include <QApplication>
#include <QFile>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QStyleOption>
#include <QWidget>

#include <initializer_list>
#include <vector>

namespace
{
struct BuiltIn {
    QStyle::StandardPixmap Pixmap;
    const char* Name;
    std::initializer_list<QSize> Sizes; ///< as declared; a file is named by its width
};

// The file names and sizes the common style gives these pixmaps.
const BuiltIn BuiltIns[] = {
    {QStyle::SP_DriveHDIcon, "harddrive", {{16, 16}}},
    {QStyle::SP_ComputerIcon, "computer", {{16, 16}}},
    {QStyle::SP_DesktopIcon, "desktop", {{16, 16}}},
    {QStyle::SP_DialogOpenButton, "standardbutton-open", {{16, 16}, {32, 32}, {128, 128}}},
    {QStyle::SP_DialogSaveButton, "standardbutton-save", {{16, 16}, {32, 32}, {128, 128}}},
    {QStyle::SP_DialogCloseButton, "standardbutton-close", {{16, 16}, {32, 32}, {128, 128}}},
    {QStyle::SP_DialogYesButton, "standardbutton-yes", {{16, 16}, {32, 32}, {128, 128}}},
    {QStyle::SP_DialogNoButton, "standardbutton-no", {{16, 16}, {32, 32}, {128, 128}}},
    {QStyle::SP_FileDialogContentsView, "filecontents", {{16, 16}, {32, 32}, {128, 128}}},
    {QStyle::SP_FileDialogDetailedView, "viewdetailed", {{16, 16}, {32, 32}, {128, 128}}},
    {QStyle::SP_FileDialogListView, "viewlist", {{16, 16}, {32, 32}, {128, 128}}},
    {QStyle::SP_TitleBarMaxButton, "titlebar-max", {{16, 16}, {32, 32}, {48, 48}}},
    {QStyle::SP_ToolBarHorizontalExtensionButton, "toolbar-ext-h", {{8, 5}, {16, 10}, {32, 20}}},
    {QStyle::SP_ToolBarVerticalExtensionButton, "toolbar-ext-v", {{5, 8}, {10, 16}, {20, 32}}},
};

QString pathOf(const QString& name, int size)
{
    // The size is the width alone: "toolbar-ext-h" declared as 8 by 5 ends in
    // "toolbar-ext-h-8.png".
    return QStringLiteral(":/qt-project.org/styles/commonstyle/images/%1-%2.png").arg(name).arg(size);
}

/// PNG files of known square sizes, each read when a pixmap of about its size is first asked for; the
/// choice of file and the scaling follow Qt's own file icons.
class BuiltInIconEngine : public QIconEngine
{
public:
    struct File {
        // Files are chosen by this size, which needs no reading; pixmap() scales by the size of
        // the pixmap actually read.
        QSize Declared;
        QString Path;
        QPixmap Pixmap; ///< read on first use
    };

    explicit BuiltInIconEngine(std::vector<File> files)
        : m_files(std::move(files))
    {
    }

    // The copy shares the pixmaps already read, as QPixmap is implicitly shared, and reads the
    // others for itself.
    QIconEngine* clone() const override { return new BuiltInIconEngine(*this); }
    QString key() const override { return QStringLiteral("BuiltInIconEngine"); }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (const File& file : m_files)
            sizes << file.Declared;
        return sizes;
    }

    // As Qt's file icons: the size the file was declared with, shrunk to fit; the pixmap is the file's own.
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const File* file = choose(size);
        return file == nullptr ? QSize() : fitted(file->Declared, size);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override
    {
        // This points into m_files, so the pixmap that read() stores there serves later calls as
        // well.
        File* file = choose(size);
        if (file == nullptr || !read(*file))
            return {};
        QPixmap pixmap = file->Pixmap;
        // Asked for 24 by 24, a 32 by 32 file is shrunk to 24 by 24; asked for 200 by 200, a 128
        // by 128 file stays at 128.
        const QSize actual = fitted(pixmap.size(), size);
        if (actual != pixmap.size())
            pixmap = pixmap.scaled(actual, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // Scaling and mode changes work on the local pixmap, so the stored one keeps the file's
        // own picture for the next size or mode.
        if (mode != QIcon::Normal) {
            QStyleOption option(0);
            option.palette = QGuiApplication::palette();
            pixmap = QApplication::style()->generatedIconPixmap(mode, pixmap, &option);
        }
        return pixmap;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device() != nullptr ? painter->device()->devicePixelRatio() : 1.0;
        // The rectangle is in logical units: 16 by 16 at a ratio of 2 asks for 32 by 32 pixels,
        // which keeps the icon sharp.
        QPixmap px = pixmap(rect.size() * ratio, mode, state);
        px.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect, px);
    }

private:
    static bool read(File& file)
    {
        // A failed read leaves the pixmap null, so the next request tries the file again.
        if (file.Pixmap.isNull()) {
            QImageReader reader(file.Path, "png");
            reader.setAutoDetectImageFormat(false);
            file.Pixmap = QPixmap::fromImage(reader.read());
        }
        return !file.Pixmap.isNull();
    }

    static QSize fitted(QSize actual, const QSize& asked)
    {
        // Only shrinks, keeping the proportions: 32 by 20 asked to fit 16 by 16 becomes 16 by 10.
        if (actual.width() > asked.width() || actual.height() > asked.height())
            actual.scale(asked, Qt::KeepAspectRatio);
        return actual;
    }

    // By area, as Qt's file icons choose: the smallest file covering the size asked for, else the largest.
    File* choose(const QSize& size)
    {
        // The product is taken in 64 bits, so that large sizes don't overflow an int.
        const auto area = [](const QSize& s) { return qint64(s.width()) * s.height(); };
        const qint64 asked = area(size);
        File* best = nullptr;
        // With files of 16, 32 and 128 square, 24 by 24 asks for an area of 576: 256 is too small,
        // and 1024 wins over 16384.
        for (File& file : m_files)
            if (area(file.Declared) >= asked && (best == nullptr || area(file.Declared) < area(best->Declared)))
                best = &file;
        if (best == nullptr)
            for (File& file : m_files)
                if (best == nullptr || area(file.Declared) > area(best->Declared))
                    best = &file;
        // Null only when there are no files at all.
        return best;
    }

    std::vector<File> m_files;
};

bool rightToLeft(const QStyleOption* option, const QWidget* widget)
{
    // The option's direction wins over the widget's, and the application's counts only when both
    // are missing.
    if (option != nullptr)
        return option->direction == Qt::RightToLeft;
    if (widget != nullptr)
        return widget->layoutDirection() == Qt::RightToLeft;
    return QApplication::layoutDirection() == Qt::RightToLeft;
}
} // namespace

IconStyle::IconStyle()
    : QProxyStyle(nullptr)
{
}

QIcon IconStyle::BuiltInIcon(StandardPixmap standardIcon, bool rightToLeft)
{
    for (const BuiltIn& builtIn : BuiltIns) {
        if (builtIn.Pixmap != standardIcon)
            continue;
        QString name = QString::fromLatin1(builtIn.Name);
        // The direction is fixed in the file names here, so a change of layout direction needs a
        // new icon.
        if (rightToLeft && standardIcon == SP_ToolBarHorizontalExtensionButton)
            name += QStringLiteral("-rtl");
        std::vector<BuiltInIconEngine::File> files;
        for (const QSize& size : builtIn.Sizes)
            files.push_back({size, pathOf(name, size.width()), {}});
        // Only whether the files exist is checked here; they are read when first drawn.
        for (const BuiltInIconEngine::File& file : files)
            if (!QFile::exists(file.Path))
                return {};
        // QIcon takes ownership of the engine.
        return QIcon(new BuiltInIconEngine(std::move(files)));
    }
    return {};
}

QPixmap IconStyle::generatedIconPixmap(QIcon::Mode mode, const QPixmap& pixmap,
                                       const QStyleOption* option) const
{
    QPixmap generated = QProxyStyle::generatedIconPixmap(mode, pixmap, option);
    if (mode != QIcon::Disabled || generated.isNull())
        return generated;
    constexpr qreal DisabledOpacity = 0.35;
    QPixmap faded(generated.size());
    // Without the same ratio, a generated pixmap of 32 pixels at ratio 2 would be drawn 16 wide
    // and cover only a quarter of the new one.
    faded.setDevicePixelRatio(generated.devicePixelRatio());
    // A new pixmap's contents are undefined until filled, and transparent keeps the icon's
    // background clear.
    faded.fill(Qt::transparent);
    QPainter painter(&faded);
    // Opacity multiplies the alpha the base style left: 200 becomes 70.
    painter.setOpacity(DisabledOpacity);
    painter.drawPixmap(0, 0, generated);
    return faded;
}

QIcon IconStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option, const QWidget* widget) const
{
    // A desktop icon theme gives its own pictures; the base style asks it.
    if (QIcon::themeName().isEmpty()) {
        // The theme name and direction are looked at on every call, so a theme set later applies
        // to icons requested from then on.
        const QIcon icon = BuiltInIcon(standardIcon, rightToLeft(option, widget));
        if (!icon.isNull())
            return icon;
    }
    return QProxyStyle::standardIcon(standardIcon, option, widget);
}
