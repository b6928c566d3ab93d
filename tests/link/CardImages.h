#pragma once
// A memory card that is an image file in a temporary folder: the system describes it as the partition of
// a USB card reader, and the real mkfs.fat formats the file. A test may answer chosen commands itself
// (a busy umount, a refused size) and sees every command run. No real disk is ever touched.
#include "link/uCardFormat.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QTemporaryDir>

#include <functional>
#include <optional>

class ImageCardSystem : public TCardSystem
{
public:
    /// A card image of \a sizeBytes (sparse), described with \a mountPoints.
    explicit ImageCardSystem(quint64 sizeBytes, QStringList mountPoints = {})
        : SizeBytes(sizeBytes), MountPoints(std::move(mountPoints))
    {
        ImagePath = m_folder.filePath(QStringLiteral("card.img"));
        QFile image(ImagePath);
        if (image.open(QIODevice::WriteOnly))
            (void)image.resize(qint64(sizeBytes));
        // udisks would reach for the real device; umount is what tests answer.
        Programs.insert(QStringLiteral("udisksctl"), QString());
    }

    /// The listing the formatter gets, as lsblk would print it for this card.
    QByteArray describe() const
    {
        QJsonArray points;
        for (const QString& point : MountPoints)
            points.append(point);
        if (points.isEmpty())
            points.append(QJsonValue());
        const QJsonObject partition{{"kname", "sdz1"},  {"path", ImagePath},  {"maj:min", MajMin},
                                    {"type", "part"},   {"rm", true},         {"hotplug", true},
                                    {"tran", QJsonValue()}, {"size", double(SizeBytes)}, {"log-sec", SectorSize},
                                    {"mountpoints", points}, {"fstype", "vfat"}, {"model", QJsonValue()},
                                    {"pkname", "sdz"}};
        const QJsonObject disk{{"kname", "sdz"},   {"path", "/dev/sdz"}, {"maj:min", "8:240"},
                               {"type", "disk"},   {"rm", true},         {"hotplug", true},
                               {"tran", "usb"},    {"size", double(SizeBytes + 1048576)}, {"log-sec", SectorSize},
                               {"mountpoints", QJsonArray{QJsonValue()}}, {"fstype", QJsonValue()},
                               {"model", Model},   {"pkname", QJsonValue()}, {"children", QJsonArray{partition}}};
        return QJsonDocument(QJsonObject{{"blockdevices", QJsonArray{disk}}}).toJson();
    }

    QByteArray ListDevices() override
    {
        ++Listings;
        return Listing ? Listing(Listings) : describe();
    }

    std::optional<QList<TBlockDevice>> CurrentDevices(const QString&) override
    {
        return ParseBlockDevices(ListDevices());
    }

    Shell::CommandResult Run(const QString& program, const QStringList& arguments) override
    {
        Calls.append(QStringList{program} + arguments);
        if (Answer)
            if (std::optional<Shell::CommandResult> answer = Answer(program, arguments))
                return *answer;
        // The stand-in for pkexec grants the rights and runs the command as it is.
        if (program == FakePkexec)
            return TCardSystem::Run(arguments.first(), arguments.mid(1));
        return TCardSystem::Run(program, arguments);
    }

    QString FindProgram(const QString& name) override
    {
        return Programs.contains(name) ? Programs.value(name) : TCardSystem::FindProgram(name);
    }

    bool CanWrite(const QString& path) override { return Writable && TCardSystem::CanWrite(path); }

    /// The commands run whose program ends with \a name.
    QList<QStringList> callsOf(const QString& name) const
    {
        QList<QStringList> found;
        for (const QStringList& call : Calls)
            if (call.first().endsWith(name) || (call.first() == FakePkexec && call.value(1).endsWith(name)))
                found.append(call);
        return found;
    }

    /// The first bytes of the image.
    QByteArray head(qint64 bytes = 512) const
    {
        QFile image(ImagePath);
        return image.open(QIODevice::ReadOnly) ? image.read(bytes) : QByteArray();
    }

    /// A command's answer: exit status and output.
    static Shell::CommandResult answer(int exitCode, const QByteArray& output = {})
    {
        Shell::CommandResult result;
        result.started = true;
        result.finished = true;
        result.exitCode = exitCode;
        result.output = output;
        return result;
    }

    static inline const QString FakePkexec = QStringLiteral("/test/pkexec");

    QString ImagePath;
    quint64 SizeBytes = 0;
    QStringList MountPoints;
    QString MajMin = QStringLiteral("8:241");
    QString Model = QStringLiteral("CF Card Reader");
    int SectorSize = 512;
    bool Writable = true;
    QMap<QString, QString> Programs; ///< FindProgram answers that replace the system's
    /// Answers a command instead of running it; nullopt runs it.
    std::function<std::optional<Shell::CommandResult>(const QString&, const QStringList&)> Answer;
    /// Replaces the listing; its argument counts the listings from 1.
    std::function<QByteArray(int)> Listing;
    int Listings = 0;
    QList<QStringList> Calls;

private:
    QTemporaryDir m_folder;
};

/// The card as the format window lists it.
inline TCardEntry listedCard(ImageCardSystem& system)
{
    const std::optional<QList<TBlockDevice>> devices = ParseBlockDevices(system.describe());
    const QList<TCardEntry> cards = devices ? ListCards(*devices, QString()) : QList<TCardEntry>();
    return cards.isEmpty() ? TCardEntry() : cards.first();
}
