#pragma once
// The level-alert dialog: a live window's display range, its high and low levels with their colours, its
// normal colour and its beep conditions, edited on the window's record. OK writes all of it or, when a box
// holds no number, nothing (the dialog stays open); Cancel writes nothing.
#include "uLiveWindowModel.h"

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

class TLiveSetup : public QDialog
{
    Q_OBJECT
public:
    explicit TLiveSetup(QWidget* parent = nullptr);

    /// Fills the controls from record; hideRange hides the range and the colour buttons and shortens the
    /// dialog.
    void Fill(const TZAVOLiveData& record, bool hideRange);
    /// Writes the controls into record; false (record untouched) when a box holds no number.
    [[nodiscard]] bool WriteTo(TZAVOLiveData& record) const;
    /// Fills, shows modally and on OK writes record; true after OK.
    bool Run(TZAVOLiveData& record, bool hideRange);
    /// Texts in the current language.
    void Retranslate();
    /// The distance the controls move up when the range is hidden.
    static constexpr int RangeGroupHeight = 88;

    /// Accepts a typed character into an edit: digits, '-' at the start once, one decimal separator.
    [[nodiscard]] static bool AcceptsKey(const QString& text, int caret, QChar key, QChar decimalSeparator);

    QLineEdit* MaxValue;
    QLineEdit* MinValue;
    QCheckBox* BeepBetween;
    QCheckBox* HighEnabled;
    QCheckBox* BeepAbove;
    QLineEdit* HighValue;
    QPushButton* HighColour;
    QCheckBox* LowEnabled;
    QCheckBox* BeepBelow;
    QLineEdit* LowValue;
    QPushButton* LowColour;
    QPushButton* DefaultColour;
    QPushButton* OkButton;
    QPushButton* CancelButton;
    QGroupBox* RangeGroup;
    QGroupBox* AlertsGroup;
    QGroupBox* HighGroup;
    QGroupBox* LowGroup;

    [[nodiscard]] QRgb KeptColour(int tag) const { return m_colours[std::clamp(tag, 0, 2)]; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void applyEnabling();
    void chooseColour(int tag);
    void tryAccept();

    QRgb m_colours[3] = {0, 0, 0}; ///< high, low, default
    TZAVOLiveData* m_record = nullptr;
};
