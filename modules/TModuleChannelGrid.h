#pragma once
// The channel grid of one module slot on a logger set-up form: a name button, a Log and a Serial box per
// channel, "Check All" and "UnCheck All" under both columns, and the module's own buttons (vehicle bit rate,
// cold start, output configuration) by kind. It shows the settings model and hands every click to the grid
// operations; the boxes are always refilled from the model with their signals blocked, so a refused or
// undone tick simply shows the model's state again and never runs the handler a second time.
#include "uModuleGridOps.h"

#include <QTableWidget>

class TZAVO_Info;
class QCheckBox;
class QPushButton;

class TModuleChannelGrid : public QTableWidget
{
    Q_OBJECT
public:
    enum GridColumn { NameColumn = 0, LogButtons = 2, LogBoxes = 3, SerialButtons = 4, SerialBoxes = 5 };

    /// internalInterface: the third-generation logger's own vehicle CAN interface (no bit-rate button).
    TModuleChannelGrid(TZAVO_Info& info, TModuleGridOps& ops, int slot, bool internalInterface = false,
                       QWidget* parent = nullptr);

    [[nodiscard]] int Slot() const { return m_slot; }
    [[nodiscard]] int ChannelRows() const { return m_channels; }
    /// The widget in a cell, for the form and the tests.
    [[nodiscard]] QPushButton* ButtonAt(int row, int column) const;
    [[nodiscard]] QCheckBox* BoxAt(int row, int column) const;
    /// Shows the model again: names, ticks and which boxes may change.
    void Refresh();

    /// A check box centred in a grid cell, as the set-up grids have them, and the box of such a cell.
    static QCheckBox* PutCentredBox(QTableWidget& grid, int row, int column);
    [[nodiscard]] static QCheckBox* CentredBoxAt(const QTableWidget& grid, int row, int column);

signals:
    /// The name button of a channel (index from 0) of a module found on the bus.
    void channelSetupRequested(int slot, int index);
    void vehicleBaudRateRequested(int slot);
    void outputConfigureRequested(int slot, int index);
    /// Ticks or counts changed: the form updates its loading display.
    void loadingChanged();

private:
    void build(bool internalInterface);
    void addModuleButtons(bool internalInterface);
    QPushButton* putButton(int row, int column, const QString& text);
    QCheckBox* putBox(int row, int column);
    void nameClicked(int row);
    void boxToggled(int row, int column, bool checked);
    void allClicked(int column, bool check);
    void coldStart();
    void tell(const TGridOutcome& outcome);

    TZAVO_Info& m_info;
    TModuleGridOps& m_ops;
    int m_slot;
    int m_channels;
};
