#pragma once
// The PC's and the logger's date and time, shown side by side; the set-up form fills the values.
#include <QGroupBox>

class QLabel;

class TTimeDate_Frame : public QGroupBox
{
    Q_OBJECT
public:
    explicit TTimeDate_Frame(QWidget* parent = nullptr);

    [[nodiscard]] QLabel* PCCaption_Label() const { return m_pcCaption; }
    [[nodiscard]] QLabel* ZAVOCaption_Label() const { return m_loggerCaption; }
    [[nodiscard]] QLabel* PC_Label() const { return m_pc; }
    [[nodiscard]] QLabel* ZAVO_Label() const { return m_logger; }

private:
    QLabel* m_pcCaption = nullptr;
    QLabel* m_loggerCaption = nullptr;
    QLabel* m_pc = nullptr;
    QLabel* m_logger = nullptr;
};
