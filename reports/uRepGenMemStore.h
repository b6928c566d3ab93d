#pragma once
// The report generator's "Memory store" dialog: binds one of the ten memory stores to the value of a result
// cell (value mode) or to a results column the engine then follows (column mode). Modal, one run each.
#include "core/uMemoryStore.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
struct TColumnData;

class TRepGenMemStore : public QDialog
{
    Q_OBJECT
public:
    /// Value mode: \a value is the cell's text.
    TRepGenMemStore(const QString& value, QWidget* parent = nullptr);
    /// Column mode over \a column (its record \a columnData, header \a header).
    TRepGenMemStore(int column, TColumnData& columnData, const QString& header, QWidget* parent = nullptr);

    /// Fills the store list and the boxes, then shows the dialog modally.
    int ShowFor();
    /// Prepares the controls as ShowFor does, without the modal run (tests show the dialog themselves).
    void Prepare();
    /// "Apply": binds the chosen store and closes.
    void Apply();

    [[nodiscard]] QComboBox* StoreBox() const { return m_store; }
    [[nodiscard]] QLineEdit* NameEdit() const { return m_name; }
    [[nodiscard]] QLineEdit* ValueEdit() const { return m_value; }
    [[nodiscard]] QCheckBox* TestStartBox() const { return m_testStart; }
    [[nodiscard]] QCheckBox* TestEndBox() const { return m_testEnd; }
    [[nodiscard]] QCheckBox* TestLineBox() const { return m_testLine; }
    [[nodiscard]] QCheckBox* AllLinesBox() const { return m_allLines; }
    [[nodiscard]] QLineEdit* LineNumberEdit() const { return m_lineNumber; }
    [[nodiscard]] QCheckBox* ColumnAverageBox() const { return m_columnAverage; }
    [[nodiscard]] QGroupBox* SettingsGroup() const { return m_settings; }

private:
    void build();
    void storeChanged(int index);
    void columnAverageClicked(bool on);

    bool m_columnMode = false;
    int m_column = -1;
    TColumnData* m_columnData = nullptr;
    QComboBox* m_store = nullptr;
    QLineEdit* m_name = nullptr;
    QLabel* m_valueLabel = nullptr;
    QLineEdit* m_value = nullptr;
    QGroupBox* m_settings = nullptr;
    QCheckBox* m_testStart = nullptr;
    QCheckBox* m_testEnd = nullptr;
    QGroupBox* m_testLineGroup = nullptr;
    QCheckBox* m_testLine = nullptr;
    QCheckBox* m_allLines = nullptr;
    QLineEdit* m_lineNumber = nullptr;
    QCheckBox* m_columnAverage = nullptr;
};
