#pragma once
// The memory-stores dialog: one tab per store M1..M10 with its name and value and the store's report
// settings (the report column it feeds and when). Apply takes all ten tabs or, when a value is not a number,
// none of them; the dialog frees itself when it closes.
#include "uMemoryStore.h"

#include <QDialog>
#include <QStringList>

#include <array>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QTabWidget;
class TMain;
struct TMainServices;

class TMemStore : public QDialog
{
    Q_OBJECT
public:
    /// Shows the stores with the report generator's column names in every column list.
    TMemStore(const QStringList& columnNames, QWidget* parent = nullptr);

    /// The tabs as they are now; store n at index n - 1.
    [[nodiscard]] std::array<TMemoryStoreEntry, MemoryStoreCount> Entries() const;

    /// Takes every tab into the stores and closes, or tells which value is not a number and changes nothing.
    void Apply_ItemClick();
    void Cancel_ItemClick() { close(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    struct Tab {
        QLineEdit* Name = nullptr;
        QLineEdit* Value = nullptr;
        QComboBox* Column = nullptr;
        QCheckBox* TestStart = nullptr;
        QCheckBox* TestEnd = nullptr;
        QCheckBox* TestLine = nullptr;
        QCheckBox* ColumnAverage = nullptr;
    };
    QWidget* buildTab(int n, const QStringList& columnNames);
    void ColAvg_CheckBoxClick(int n);

    QTabWidget* m_tabs = nullptr;
    std::array<Tab, MemoryStoreCount> m_tab;
    QChar m_decimalSeparator;
};

/// The open memory-stores dialog, nullptr while it is closed.
[[nodiscard]] TMemStore* MemStore();
/// The Memory Stores item: creates the dialog when none is open and shows it.
void OpenMemoryStores(TMain& main);
