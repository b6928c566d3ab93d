#pragma once
// Output configuration of the slip-angle sensor: two pulse outputs and two -5..+5 V analogue outputs, each
// with a source. In logger mode the connected unit is the sensor (blocks in its settings memory); in module
// mode the sensor sits on the logger's module bus (its 80-byte image, one module exchange per byte). The
// arithmetic lives in uSlipOutputs; this window keeps the working copies and the edits in step.
#include "uOutputWindow.h"

#include "loggersetup/uSlipOutputs.h"

#include <array>
#include <memory>
#include <vector>

class QComboBox;
class QLabel;
class TModuleExchange;
class TSlipModuleMemory;

/// The sensor on the module bus (Exchange unset: logger mode).
struct TSlipModuleMode {
    TModuleExchange* Exchange = nullptr;
    int Slot = 0;
};

class TZVS_RNOPConfig : public TOutputWindow
{
    Q_OBJECT
public:
    TZVS_RNOPConfig(TOutputWindowContext context, QWidget* opener, QWidget* parent = nullptr,
                    TSlipModuleMode module = {});
    ~TZVS_RNOPConfig() override;

    /// Caption, version and source lists (run by the opener before showing).
    void LoadSettings();
    /// The unit's outputs into the working copies and the edits; reread: logger mode reads the blocks first
    /// (module mode always reads the module).
    void LoadFromModel(bool reread);
    bool ApplySettings() override;
    /// Logger mode: the blocks read again as when the window first shows. Module mode keeps its edits: the
    /// opener's read is of the logger, not of the module.
    void ShowOutputsRead() override;
    /// Logger mode: the four blocks written, then read back into the model.
    bool WriteOutputs();
    /// Module mode: the image written to the module; false (the user told slot and address) on a failure.
    bool WriteModuleOutputs();
    /// Module mode: the image read from the module; blocks whose bytes did not all come keep their values.
    bool ReadModuleOutputs();

    [[nodiscard]] bool ModuleMode() const { return m_module.Exchange != nullptr; }
    [[nodiscard]] int Tag() const { return m_module.Slot; }
    [[nodiscard]] const std::vector<SlipOutputs::TSlipSource>& Sources() const { return m_sources; }
    [[nodiscard]] const QString& VersionText() const { return m_version; }
    [[nodiscard]] const SlipOutputs::TSlipOutputsWork& Working() const { return m_work; }
    /// The module's memory (module mode), for the test window.
    [[nodiscard]] TSlipModuleMemory* ModuleMemory() const { return m_memory.get(); }
    /// Whether list entry index of a source box is Speed.
    [[nodiscard]] bool IsSpeedSource(int index) const;

    /// The test window while one is open.
    [[nodiscard]] class TZVS_RNOPConfigTest* TestWindow() const;
    /// Apply first when edits are pending; makes the test window when there is none (owned by owner, this
    /// window when nullptr).
    class TZVS_RNOPConfigTest* MakeTestWindow(QWidget* owner = nullptr);

    std::array<QComboBox*, 2> SourceFreq{};
    std::array<QLineEdit*, 2> PPM{};
    std::array<QLineEdit*, 2> MaxVel{};
    std::array<QLineEdit*, 2> MaxFreq{};
    std::array<QLineEdit*, 2> MinVel{};
    std::array<QLabel*, 2> MaxVel_Label{};
    std::array<QLabel*, 2> PPM_Label{};
    std::array<QLabel*, 2> FreqUnits{};
    std::array<QLabel*, 2> MinUnits{};
    std::array<QComboBox*, 2> SourceAnalogue{};
    std::array<QLineEdit*, 2> _5VA{};
    std::array<QLineEdit*, 2> _0VA{};
    std::array<QLabel*, 2> NegLabel{};
    std::array<QLabel*, 2> _5VUnits{};
    std::array<QLabel*, 2> _0VUnits{};

    [[nodiscard]] TProductionOutputKind ProductionKind() const override { return TProductionOutputKind::SlipSensor; }
    bool PrepareProduction(QWidget* owner) override;
    void StartProductionTest() override;
    bool SetProductionValue(bool analogue, double value) override;
    void EndProductionTest() override;

protected:
    void TestClick() override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildFrequency(int n);
    void buildAnalogue(int n);
    void fillSources();
    void SourceFreqChange(int n);
    void SourceAnalogueChange(int n);
    void PPMChange(int n);
    void MaxVelChange(int n);
    void MaxFreqChange(int n);
    void UpdateFrequencyPair(int n);
    void applyCheck();
    [[nodiscard]] bool frequencyRed() const;
    [[nodiscard]] QString unitText(int index) const;
    /// The edits' values into the working copies; nothing when an edit holds no number.
    [[nodiscard]] std::optional<OutputBlocks::TSlipImage> imageFromEdits();
    void showFrequency(int n);
    void showAnalogue(int n);
    void copyToModel();

    TSlipModuleMode m_module;
    std::unique_ptr<TSlipModuleMemory> m_memory;
    QString m_version;
    std::vector<SlipOutputs::TSlipSource> m_sources;
    SlipOutputs::TSlipOutputsWork m_work;
    std::array<int, 2> m_previousAnalogue{};
    bool m_loaded = false;
    QPointer<class TZVS_RNOPConfigTest> m_testWindow;
};
