#pragma once
// The "Internal AD " tab of the third-generation set-up form: the four internal analogue channels with
// their Log and Serial ticks, a button per channel opening its set-up dialog, "Check All" and
// "Un-Check All" per column, and "Calibrate" when the logger offers the two-point calibration.
#include "loggersetup/uInternalADChannels.h"

#include <QWidget>

#include <array>
#include <functional>
#include <optional>

class QCheckBox;
class QPushButton;
class QTableWidget;
class TCommandLayer;
class TLoggerCommands;

class TInternalAD_Frame : public QWidget
{
    Q_OBJECT
public:
    enum Column { NameColumn = 0, LogCheckAllColumn = 2, LogColumn = 3, SerialCheckAllColumn = 4, SerialColumn = 5 };

    TInternalAD_Frame(TZAVO_Info& info, TCommandLayer& layer, TLoggerCommands& commands, QWidget* parent = nullptr);

    /// Ticks the boxes from the masks (signals blocked) and counts the channels afresh.
    void BuildInternalADGrid();
    /// Reads the four names and whether the calibration is offered (then "Calibrate" appears).
    void ReadInternalADInfo();
    /// The two-point calibration.
    void CalibrateInternalAD();

    /// The names as last read (the log-conditions window lists them).
    [[nodiscard]] const std::array<QString, 4>& Names() const { return m_names; }
    /// A channel's new name from its set-up dialog.
    void SetName(int channel, const QString& name);

    [[nodiscard]] QTableWidget* Grid() const { return m_grid; }
    [[nodiscard]] QPushButton* ChannelButton(int channel) const;
    [[nodiscard]] QCheckBox* LogBox(int channel) const;
    [[nodiscard]] QCheckBox* SerialBox(int channel) const;
    /// "Check All" (true) or "Un-Check All" of a box column (LogColumn or SerialColumn).
    [[nodiscard]] QPushButton* CheckAllButton(Column boxColumn, bool check) const;
    /// nullptr until the logger offered the calibration.
    [[nodiscard]] QPushButton* Calibrate_Btn() const { return m_calibrate; }

    /// The channel button: the set-up dialog of channel 0-3.
    std::function<void(int channel)> OpenChannelSetup;
    /// The Log ticks changed the counts: the form refreshes its loading display.
    std::function<void()> LoadingChanged;
    /// The calibration holds "Close Set-Up" disabled while it runs.
    std::function<void(bool enabled)> SetCloseEnabled;

private:
    void buildGrid();
    void logClicked(int channel, bool ticked);
    void serialClicked(int channel, bool ticked);
    void checkAll(Column boxColumn, bool check);
    std::optional<double> askVoltage(const char* promptKey, const QString& proposal);
    std::optional<std::array<double, 4>> takeReading();
    bool confirmResults(const std::array<double, 4>& low, const std::array<double, 4>& high);
    void writeCalibration(double v5, double v12, const std::array<double, 4>& low, const std::array<double, 4>& high);

    TZAVO_Info& m_info;
    TCommandLayer& m_layer;
    TLoggerCommands& m_commands;
    std::array<QString, 4> m_names;
    QTableWidget* m_grid = nullptr;
    QPushButton* m_calibrate = nullptr;
};
