#pragma once
// "Auto Generate" of the speed columns: a start, an end and an increment give a run of columns of one type.
// An increment of 0 is refused with a message; the dialog then stays open.
#include "reports/uTestSetupRules.h"

#include <QDialog>

#include <vector>

class QComboBox;
class QLineEdit;

class TRepGenAutoGenerateSpeedCol : public QDialog
{
    Q_OBJECT
public:
    explicit TRepGenAutoGenerateSpeedCol(QWidget* parent = nullptr);

    /// "Apply": computes the columns and closes; false (dialog open) for an increment of 0.
    bool Apply();
    [[nodiscard]] int Type() const;
    [[nodiscard]] const std::vector<TestSetup::TGeneratedColumn>& Columns() const { return m_columns; }

    [[nodiscard]] QComboBox* TypeBox() const { return m_type; }
    [[nodiscard]] QLineEdit* StartEdit() const { return m_start; }
    [[nodiscard]] QLineEdit* EndEdit() const { return m_end; }
    [[nodiscard]] QLineEdit* IncrementEdit() const { return m_increment; }

private:
    QComboBox* m_type = nullptr;
    QLineEdit* m_start = nullptr;
    QLineEdit* m_end = nullptr;
    QLineEdit* m_increment = nullptr;
    QChar m_decimalSeparator;
    std::vector<TestSetup::TGeneratedColumn> m_columns;
};
