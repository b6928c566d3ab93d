#pragma once
// A grid of the logger's own channels, each row one bit of the log and serial masks: the name, a Log and a
// Serial box, and "Check All" / "UnCheck All" under both columns. The standard channels and the internal
// yaw sensor use it. The boxes always show the model (refilled with their signals blocked) and every click
// goes through the mask rules, so a box the user may not change simply shows the model again.
#include "loggersetup/uSetupInitialisers.h"

#include <QTableWidget>

class QCheckBox;
class QPushButton;
class TZAVO_Info;

class TMaskChannelGrid : public QTableWidget
{
    Q_OBJECT
public:
    enum GridColumn { NameColumn = 0, LogButtons = 2, LogBoxes = 3, SerialButtons = 4, SerialBoxes = 5 };

    TMaskChannelGrid(TZAVO_Info& info, TMaskGridRules rules, QWidget* parent = nullptr);

    /// Builds the rows afresh and shows the masks.
    void SetRows(std::vector<TStandardRow> rows);
    [[nodiscard]] const std::vector<TStandardRow>& Rows() const { return m_rows; }
    /// Shows the masks again.
    void Refresh();

    /// Grid rows: 0 the header, channel i (from 0) at i + 1, then the Check All and UnCheck All rows.
    [[nodiscard]] QCheckBox* BoxAt(int row, int column) const;
    [[nodiscard]] QPushButton* ButtonAt(int row, int column) const;
    [[nodiscard]] int CheckAllRow() const { return static_cast<int>(m_rows.size()) + 1; }
    [[nodiscard]] int UnCheckAllRow() const { return static_cast<int>(m_rows.size()) + 2; }

    /// Every row and column: the form opens showing the whole grid.
    [[nodiscard]] QSize sizeHint() const override;

signals:
    /// A Log tick changed the channel count.
    void loadingChanged();

private:
    QCheckBox* putBox(int row, int column);
    QPushButton* putButton(int row, int column, const QString& text);
    void boxToggled(int index, TMaskColumn column, bool checked);
    void allClicked(TMaskColumn column, bool check);

    TZAVO_Info& m_info;
    TMaskGridRules m_rules;
    std::vector<TStandardRow> m_rows;
};
