#pragma once
// Single settings of the running program, read and written by section and name with a default and an optional
// write-back of that default. All four programs use it, each under its own title, over the program's
// SettingsStore. Failures never reach the caller: the result is then the value passed in.
#include <QString>
#include <QtGlobal>
#include <functional>
#include <memory>

class SettingsStore;

/// Mode of the value operations: write Value.
constexpr quint8 RegistryWrite = 0;
/// Mode of the value operations: read, Value being the default.
constexpr quint8 RegistryRead = 1;

/// Root of a key given to KeyMissing.
enum class RegistryRoot { CurrentUser, LocalMachine };

class TRegistryRoutines
{
public:
    TRegistryRoutines();
    ~TRegistryRoutines();
    TRegistryRoutines(const TRegistryRoutines&) = delete;
    TRegistryRoutines& operator=(const TRegistryRoutines&) = delete;

    /// Text value. Mode RegistryWrite writes value; RegistryRead replaces value by the stored text. When the
    /// section is missing, or (reading) no value has exactly this name, value is written only with
    /// writeDefault. A value stored with another kind leaves value unchanged and is not touched. Other modes
    /// do nothing.
    void StringValue(const QString& section, const QString& name, QString& value, quint8 mode,
                     bool writeDefault);
    /// Boolean value; returns what was read, else value. A value stored with another kind is overwritten by
    /// value whatever writeDefault says. Otherwise as StringValue.
    bool BoolValue(const QString& section, const QString& name, bool value, quint8 mode, bool writeDefault);
    /// 32-bit integer value; as BoolValue.
    qint32 IntegerValue(const QString& section, const QString& name, qint32 value, quint8 mode,
                        bool writeDefault);
    /// Floating-point value, stored bit-exact; as BoolValue.
    double FloatValue(const QString& section, const QString& name, double value, quint8 mode,
                      bool writeDefault);

    /// Deletes the section and everything below it ("" = all settings of the program). The title used is only
    /// the text after its last backslash or colon. False when it did not exist or could not be deleted.
    [[nodiscard]] bool DeleteKey(const QString& section);
    /// Deletes one value of an existing section (name compared without regard to case), title as DeleteKey.
    /// False when the section or value does not exist or the deletion failed.
    [[nodiscard]] bool DeleteValue(const QString& section, const QString& name);
    /// True unless rootKey\key names an existing section of a program's settings: CurrentUser with
    /// "\Software\Corvantis\<title>[\section...]". Every other key, and every LocalMachine key, is missing
    /// here.
    [[nodiscard]] bool KeyMissing(RegistryRoot rootKey, const QString& key);

    /// While one lives, the value operations answer from one reading of the settings file instead of reading
    /// it at every call, and the values written (the defaults of a first start, the settings stored as the
    /// program closes) are saved together when it ends, in one new file instead of one each. For the many
    /// options read while a window is built or stored as it closes. The store it reads stays the current one
    /// until it ends.
    class OneReading
    {
    public:
        explicit OneReading(TRegistryRoutines& routines);
        ~OneReading();
        OneReading(const OneReading&) = delete;
        OneReading& operator=(const OneReading&) = delete;

    private:
        struct Held;
        TRegistryRoutines& m_routines;
        std::unique_ptr<Held> m_held;
    };

    /// Sets the program title the settings belong to; an empty title follows the application name again.
    void setTitle(const QString& title);
    /// The program title in use: the one set, else QCoreApplication::applicationName().
    [[nodiscard]] QString title() const;

private:
    struct Access;
    template <typename T> T access(const Access& request, T value);
    SettingsStore& store();
    /// Runs act on the store of title: the current one when it is that title's, else one of its own.
    bool onStoreOf(const QString& title, const std::function<bool(SettingsStore&)>& act);

    QString m_title;
    int m_readings = 0; // OneReading objects alive
    std::unique_ptr<SettingsStore>
        m_store; // the current title's store, kept so an unchanged file is not reparsed
};

/// The program's instance; every caller goes through it.
extern TRegistryRoutines RegistryRoutines;
