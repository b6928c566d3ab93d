/*
 * Keeps each default-test button's file, caption and icon in a settings section of its own, with a
 * constant table supplying what isn't stored. Read combines the two, the assign functions write
 * single values, and ReturnToDefault deletes the section and reads again. Nothing is cached, so
 * each call goes to the settings.
 */
#include "uDefaultTestButtons.h"

#include "core/uRegistryRoutines.h"
#include "platform/Translations.h"

#include <QFileInfo>

#include <array>

namespace
{
const QString FileValue = QStringLiteral("Filename");
const QString CaptionValue = QStringLiteral("Caption");
const QString IconValue = QStringLiteral("Icon");

struct TButtonDefaults {
    int Icon;
    const char* CaptionKey;
    const char* FileName;
};

// Row n - 1 belongs to button n, so the order is tied to the numbers in the stored sections.
constexpr std::array<TButtonDefaults, DefaultTestButtons::Count> Defaults{{
    {31, "IDS_BRAKETEST", "Brake Test.cvf"},
    {28, "IDS_BRAKETRIGGERTEST", "Brake Trigger Test.cvf"},
    {30, "IDS_CIRCUITTEST", "Circuit Test.cvf"},
    {27, "IDS_ACCELTEST", "Accel Test.cvf"},
    {29, "IDS_ZEROZEROTEST", "Zero To Zero Test.cvf"},
}};

bool valid(int n)
{
    // Must be asked before n - 1 is used as an index.
    return n >= 1 && n <= DefaultTestButtons::Count;
}
} // namespace

namespace DefaultTestButtons
{
QString Section(int n)
{
    return QStringLiteral("\\Report Generator\\Default Tests\\%1").arg(n);
}

int DefaultIcon(int n)
{
    return valid(n) ? Defaults[size_t(n - 1)].Icon : 0;
}

const char* CaptionKey(int n)
{
    return valid(n) ? Defaults[size_t(n - 1)].CaptionKey : nullptr;
}

QString BuiltInFileName(int n)
{
    return valid(n) ? QString::fromLatin1(Defaults[size_t(n - 1)].FileName) : QString();
}

QString FileName(int n)
{
    QString file;
    if (valid(n))
        RegistryRoutines.StringValue(Section(n), FileValue, file, RegistryRead, false);
    return file;
}

TDefaultTestButton Read(int n)
{
    TDefaultTestButton button;
    if (!valid(n))
        return button;
    button.FileName = FileName(n);
    // This check comes before the caption and icon are read, so a button whose file has gone shows
    // its defaults at once, not the old caption.
    if (!button.FileName.isEmpty() && !QFileInfo::exists(button.FileName)) {
        (void)RegistryRoutines.DeleteKey(Section(n));
        button.FileName.clear();
    }
    button.Caption = Translations::tr(CaptionKey(n));
    RegistryRoutines.StringValue(Section(n), CaptionValue, button.Caption, RegistryRead, false);
    button.Icon = RegistryRoutines.IntegerValue(Section(n), IconValue, DefaultIcon(n), RegistryRead, true);
    return button;
}

QString Assign(int n, const QString& path)
{
    if (!valid(n))
        return {};
    QString file = path;
    // "Wet Road.cvf" becomes "Wet Road". The qMin keeps a name shorter than four characters from
    // being cut by more than its length; it gives an empty caption.
    QString caption = QFileInfo(path).fileName().chopped(qMin(4, int(QFileInfo(path).fileName().size())));
    RegistryRoutines.StringValue(Section(n), FileValue, file, RegistryWrite, true);
    RegistryRoutines.StringValue(Section(n), CaptionValue, caption, RegistryWrite, true);
    return caption;
}

void AssignIcon(int n, int icon)
{
    if (valid(n))
        (void)RegistryRoutines.IntegerValue(Section(n), IconValue, icon, RegistryWrite, true);
}

TDefaultTestButton ReturnToDefault(int n)
{
    if (valid(n))
        (void)RegistryRoutines.DeleteKey(Section(n));
    // Reading again returns the defaults now in force; a bad number gives an empty button.
    return Read(n);
}
} // namespace DefaultTestButtons
