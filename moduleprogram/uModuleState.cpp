/*
 * Holds what the program knows of the current unit and tells listeners by signals.
 * BuildUnitGrids() turns the image in Unit into a settings model, or into a bare identity when the
 * type has no definition; ShownUnit() and ServiceSheetShown() answer from that result. Unit is a
 * plain public member, so changing it emits nothing until a caller follows with BuildUnitGrids()
 * or ShowUnitStatus().
 */
#include "uModuleState.h"

#include "uModuleDefinitions.h"

namespace Ostrelle
{

TModuleState::TModuleState(QObject* parent) : QObject(parent) {}

TModuleState::~TModuleState() = default;

void TModuleState::SetCalibrationMode(bool on)
{
    if (m_calibrationMode == on)
        return;
    m_calibrationMode = on;
    emit calibrationModeChanged(on);
    // ServiceSheetShown() depends on the mode, so sheets already shown must be looked at again.
    if (m_model)
        emit gridsChanged();
}

void TModuleState::SetStatus(const QString& text)
{
    m_status = text;
    emit statusChanged(text);
}

void TModuleState::ShowUnitStatus()
{
    SetStatus(Unit.UnitName + QStringLiteral(" - ") + Unit.Serial);
}

void TModuleState::SetProgress(int position)
{
    // std::clamp needs a maximum of at least 0; SetProgressMax() keeps it at 1 or more.
    m_progress = std::clamp(position, 0, m_progressMax);
    emit progressChanged(m_progress, m_progressMax);
}

void TModuleState::SetProgressMax(int maximum)
{
    m_progressMax = std::max(maximum, 1);
    m_progress = std::min(m_progress, m_progressMax);
    emit progressChanged(m_progress, m_progressMax);
}

void TModuleState::StepProgress()
{
    SetProgress(m_progress + 1);
}

QStringList TModuleState::BuildUnitGrids()
{
    // Clearing both first means at most one is set afterwards; type 0 without a definition leaves
    // both empty.
    m_model.reset();
    m_withoutSheets.reset();
    std::optional<TUnitData> definition = BuildDefinition(Unit.UnitType);
    if (definition)
        m_model = std::make_unique<TUnitModel>(std::move(*definition), Unit.Image, Unit.UnitType, Unit.UnitName,
                                               Unit.Serial);
    else if (Unit.UnitType != 0)
        m_withoutSheets = TUnitIdentity{Unit.UnitName, Unit.Serial, Unit.UnitType};
    emit gridsChanged();
    return m_model ? m_model->BuildMessages() : QStringList();
}

void TModuleState::ClearUnitGrids()
{
    if (!m_model && !m_withoutSheets) return;
    m_model.reset();
    m_withoutSheets.reset();
    emit gridsChanged();
}

std::optional<TUnitIdentity> TModuleState::ShownUnit() const
{
    if (m_model) return TUnitIdentity{m_model->TitleUnitName(), m_model->TitleSerial(), m_model->UnitType()};
    return m_withoutSheets;
}

bool TModuleState::ServiceSheetShown() const
{
    if (!m_model)
        return false;
    // Types 23 and 25 show the service sheet only in calibration mode and only if their definition
    // has one; other types show it regardless.
    const bool hideable = m_model->UnitType() == 23 || m_model->UnitType() == 25;
    return !hideable || (m_calibrationMode && m_model->Definition().ServiceSheet);
}

} // namespace Ostrelle
