#pragma once
// The two frames the set-up forms' channels page places on the display tabs: the graph display's settings
// frame, and the button that opens the multi-function display's set-up window.
#include "modules/uGraphDisplay.h"

#include <QWidget>

#include <functional>
#include <memory>

class QComboBox;
class QPushButton;
class QRadioButton;
class TModuleExchange;

class TFileManager : public QWidget
{
    Q_OBJECT
public:
    explicit TFileManager(TModuleExchange& exchange, QWidget* parent = nullptr);
    ~TFileManager() override;

    /// Remembers the display's slot, unlocks it and shows its settings; false when an exchange failed (the
    /// controls keep what they showed, and the user is told why unless the abort flag was set). Apply is
    /// disabled afterwards.
    bool ReadSettings(int slot, const bool* abort = nullptr);
    /// Writes the shown settings and stores them; Apply is disabled when the store succeeded, and a failure
    /// is told with its reason.
    bool ApplySettings();
    /// The settings the controls show.
    [[nodiscard]] MFD::TGraphSettings Shown() const;

    QComboBox* TimeBase_ComboBox = nullptr;
    QComboBox* Velocity_ComboBox = nullptr;
    QComboBox* Mode_ComboBox = nullptr;
    QComboBox* Units_ComboBox = nullptr;
    QRadioButton* LeftHand = nullptr;
    QRadioButton* RightHand = nullptr;
    QPushButton* Apply_Btn = nullptr;

private:
    void show(const MFD::TGraphSettings& settings);
    /// The failure of a conversation with the display: the text of key, then the reason.
    void tellFailure(const char* key);

    std::unique_ptr<MFD::TModuleDisplayBus> m_bus;
    std::unique_ptr<MFD::TDisplayExchange> m_exchange;
    std::uint32_t m_seed = 0;
};

class TMFD_SetupBtn_Frame : public QWidget
{
    Q_OBJECT
public:
    explicit TMFD_SetupBtn_Frame(QWidget* parent = nullptr);
    QPushButton* SetupMFD_Btn = nullptr;
    /// What the button does.
    std::function<void()> SetupMFD;
};
