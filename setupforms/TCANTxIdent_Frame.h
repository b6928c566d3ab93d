#pragma once
// The seven CAN transmit identifiers with their number format (hexadecimal or decimal), the box beside each
// (the identifier's enable bit on some units, its extended flag on the others) and, where the form shows
// it, the CAN baud rate with the bit-timing calculator behind "Other".
#include "loggersetup/uCANBusSettings.h"
#include "loggersetup/uSetupFrameRules.h"

#include <QWidget>

#include <array>
#include <functional>

class QAction;
class QCheckBox;
class QLineEdit;
class QMenu;
class QToolBar;
class TSetupCAN;

class TCANTxIdent_Frame : public QWidget
{
    Q_OBJECT
public:
    static constexpr int IdentCount = 7;

    TCANTxIdent_Frame(TSetupCAN& can, TLoggerKind kind, QWidget* parent = nullptr);

    /// Whether the set-up form has been shown: only then does an extended-flag click re-check the limit.
    std::function<bool()> FormShown;
    /// "Other": the calculator run modally from the stored pair; returns its pair and the rate text.
    struct TCalculated {
        CANBusSettings::TBitTiming Registers;
        QString Rate;
    };
    std::function<TCalculated(int unitType, CANBusSettings::TBitTiming current)> RunBitTimingCalculator;
    /// The rate text of a pair without showing the calculator.
    std::function<QString(int unitType, CANBusSettings::TBitTiming current)> BitRateText;

    /// Shows the model without writing it.
    void LoadSettings();

    /// The edit-changed rule of identifier edit n (1..7).
    void CheckMaxValue(int n);
    /// The format switch (does nothing when format is already chosen).
    void SetFormat(SetupFrameRules::TIdentFormat format);
    [[nodiscard]] SetupFrameRules::TIdentFormat Format() const { return m_format; }
    /// A box clicked (index 0..6): enable bit or extended flag.
    void CANTxIdent_CheckBoxClick(int index, bool checked);
    /// A baud item chosen (0..3 fixed, 4 "Other").
    void BaudRate_ItemClick(int code);
    /// The "Baud Rate" submenu opened: the caption of "Other".
    void BaudRate_ItemPopup();

    [[nodiscard]] QLineEdit* CANTxIdent_Edit(int index) const { return m_edits.at(index); }
    [[nodiscard]] QCheckBox* CANTxIdent_CheckBox(int index) const { return m_boxes.at(index); }
    [[nodiscard]] QToolBar* Toolbar() const { return m_toolbar; }
    [[nodiscard]] QAction* Hexadecimal_Item() const { return m_hex; }
    [[nodiscard]] QAction* Decimal_Item() const { return m_decimal; }
    [[nodiscard]] QMenu* BaudRate_Menu() const { return m_baudMenu; }
    [[nodiscard]] QAction* BaudRate_Item() const;
    /// Baud item of code 0..4 ("1 MBit" .. "Other").
    [[nodiscard]] QAction* BaudItem(int code) const { return m_baudItems.at(code); }

signals:
    /// The format was switched (the third-generation form checks the vehicle separation after it).
    void formatChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildToolbar();
    void showOtherRate();

    TSetupCAN& m_can;
    TLoggerKind m_kind;
    SetupFrameRules::TIdentFormat m_format = SetupFrameRules::TIdentFormat::Hexadecimal;
    std::array<QLineEdit*, IdentCount> m_edits{};
    std::array<QCheckBox*, IdentCount> m_boxes{};
    QToolBar* m_toolbar = nullptr;
    QAction* m_hex = nullptr;
    QAction* m_decimal = nullptr;
    QMenu* m_baudMenu = nullptr;
    std::array<QAction*, 5> m_baudItems{};
};
