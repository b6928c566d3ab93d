#include "uWindowPositions.h"

#include "uRegistryRoutines.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace
{
const QString MainSection = QStringLiteral("\\Window Positions\\Main");

bool reachable(const QRect& window, const QRect& screen)
{
    const QRect shown = window.intersected(screen);
    return !shown.isEmpty() && shown.width() >= std::min(MinVisibleWidth, window.width()) &&
           shown.height() >= std::min(MinVisibleHeight, window.height());
}
} // namespace

QRect PlaceOnScreens(const QRect& stored, const QList<QRect>& screens, const QRect& primary)
{
    for (const QRect& screen : screens)
        if (reachable(stored, screen))
            return stored;
    if (primary.isEmpty())
        return stored;
    const int width = std::min(stored.width(), primary.width());
    const int height = std::min(stored.height(), primary.height());
    const int left = std::clamp(stored.left(), primary.left(), primary.left() + primary.width() - width);
    const int top = std::clamp(stored.top(), primary.top(), primary.top() + primary.height() - height);
    return {left, top, width, height};
}

QList<QRect> CurrentScreenAreas()
{
    QList<QRect> areas;
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr)
        return areas;
    for (const QScreen* screen : QGuiApplication::screens())
        areas.append(screen->availableGeometry());
    return areas;
}

QRect PrimaryScreenArea()
{
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr)
        return {};
    const QScreen* primary = QGuiApplication::primaryScreen();
    return primary != nullptr ? primary->availableGeometry() : QRect();
}

TMainWindowPlace ReadMainWindowPlace(const QRect& workArea)
{
    TMainWindowPlace place;
    place.Top = RegistryRoutines.IntegerValue(MainSection, QStringLiteral("Top"), workArea.top(), RegistryRead, true);
    place.Left =
        RegistryRoutines.IntegerValue(MainSection, QStringLiteral("Left"), workArea.left(), RegistryRead, true);
    place.Width =
        RegistryRoutines.IntegerValue(MainSection, QStringLiteral("Width"), workArea.width(), RegistryRead, true);
    return place;
}

void WriteMainWindowPlace(const TMainWindowPlace& place)
{
    RegistryRoutines.IntegerValue(MainSection, QStringLiteral("Top"), place.Top, RegistryWrite, true);
    RegistryRoutines.IntegerValue(MainSection, QStringLiteral("Left"), place.Left, RegistryWrite, true);
    RegistryRoutines.IntegerValue(MainSection, QStringLiteral("Width"), place.Width, RegistryWrite, true);
}
