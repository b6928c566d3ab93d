#pragma once
// The advanced log conditions of a third-generation logger: eight rows of Used, channel, comparison and
// value. Closing checks every row first and stores all eight only when each is good; a refused close keeps
// the window open with the user's texts.
#include "loggersetup/uLogConditions.h"

#include <QDialog>

#include <array>

class QAction;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QTableWidget;
class TGlobalVariables;

class TZVLLogOptions : public QDialog
{
    Q_OBJECT
public:
    /// Builds the channel list once from the model and fills the rows from its eight conditions.
    TZVLLogOptions(TZAVO_Info& info, const std::array<QString, 4>& internalADNames,
                   const LogConditions::TUnits& units, QWidget* parent = nullptr);
    /// The display units of the program's state.
    [[nodiscard]] static LogConditions::TUnits DisplayUnits(const TGlobalVariables& globals);

    [[nodiscard]] QTableWidget* Grid() const { return m_grid; }
    [[nodiscard]] QAction* Close_Item() const { return m_closeItem; }
    [[nodiscard]] QCheckBox* UsedBox(int row) const;
    [[nodiscard]] QComboBox* ChannelBox(int row) const;
    [[nodiscard]] QComboBox* ConditionBox(int row) const;
    [[nodiscard]] QLineEdit* ValueEdit(int row) const;

    /// The close check: true (and the conditions stored) when every row is good.
    bool CloseQuery();

public slots:
    void reject() override;

private:
    void buildGrid();
    void fillRow(int row, const LogConditions::TRow& values);
    void usedClicked(int row, bool used);

    TZAVO_Info& m_info;
    LogConditions::TUnits m_units;
    QStringList m_channels;
    std::array<LogConditions::TRow, LogConditions::Rows> m_rows{};
    QTableWidget* m_grid = nullptr;
    QAction* m_closeItem = nullptr;
};
