// The report generator's small dialogs: the column set-up, the memory stores and the button icons.
#include "uRepGen.h"

#include "reports/uColumnSetup.h"
#include "reports/uRepGenMemStore.h"
#include "reports/uRepGenSelectIcon.h"
#include "reports/uResultsExport.h"

#include "core/uGlobal_Variables.h"
#include "core/uMemoryStore.h"
#include "core/uUnitConversion.h"
#include "link/uComms.h"
#include "platform/Translations.h"

#include <QDir>
#include <QFileInfo>

namespace
{
constexpr int UseBoxWidth = 24;
constexpr int ThirdGenerationModel = 1;
// Caps both channel lists, the live one and the one from recorded data.
constexpr int MaxListedChannels = 32;
} // namespace

// Collects the names and units that the column set-up offers. In real-time mode the channels are
// those the link reports; otherwise they are the CAN channels that hold data.
TColumnListSources TRepGen::ColumnListSources() const
{
    TColumnListSources sources;
    sources.DistanceLetter = DistanceUnitName().left(1);
    sources.SpeedUnit = SpeedUnitName();
    const TTestConditions& conditions = m_model->Conditions();
    sources.AccelerationUnit = conditions.AccelerationUnit;
    sources.RealTime = m_globals.RealTimeMode;
    sources.ThirdGeneration = m_globals.ZAVOType.Model == ThirdGenerationModel;
    if (sources.RealTime) {
        for (int n = 0; n < std::min<int>(int(m_comms.AvailableChannels.size()), MaxListedChannels); ++n) {
            const TAvailableCAN& channel = m_comms.AvailableChannels[n];
            // Channel numbers start at 1, so the first available channel is listed as 1.
            sources.Channels.push_back({n + 1, channel.Name + QStringLiteral(" (") + channel.Units + QLatin1Char(')')});
        }
    } else {
        for (int n = 1; n <= MaxListedChannels; ++n) {
            // Channels without data are skipped but the others keep their numbers: if only 3 and 7
            // have data, the list shows C3 and C7.
            const TCANChannelData* channel = m_globals.CANChannel(n);
            if (channel == nullptr || !channel->HasData(0))
                continue;
            sources.Channels.push_back({n, QStringLiteral("C%1 ").arg(n) + channel->Name + QStringLiteral(" (") +
                                               channel->Units + QLatin1Char(')')});
        }
    }
    // Speed columns are numbered from 1 while the arrays start at 0.
    for (int n = 1; n <= TTestConditions::SpeedColumnCount; ++n) {
        sources.SpeedColumnUsed[size_t(n - 1)] = conditions.SpeedColumns[size_t(n - 1)].Use;
        sources.SpeedColumnNames[size_t(n - 1)] = m_model->SpeedColumnName(n);
    }
    for (int n = 0; n < MemoryStoreCount; ++n)
        sources.MemoryStoreNames[size_t(n)] = MemoryStores[size_t(n)].Name;
    return sources;
}

// The form works on the column's own data, so everything after it reads the new settings from
// there. Cancelling returns before any of the dependent updates.
void TRepGen::ColumnSetupClick(int column)
{
    if (m_run.Running || column < 0 || column >= TGridInfo::ColumnCount)
        return;
    TGridInfo& grid = m_model->Grid();
    grid.CurrentColumn = column;
    TColumnData& data = grid.Columns[size_t(column)];
    TColumnSetupForm form(ColumnListSources(), data, this);
    if (form.exec() != QDialog::Accepted)
        return;
    TTestConditions& conditions = m_model->Conditions();
    // A text column can give the auto-save file its name. The folder stays and only the last part
    // changes: "data/run1" with the label "Wet" becomes "data/Wet".
    if (ColumnKind::IsTextKind(data.Kind) && (data.AutoText & AutoTextBit::AutoSaveName) != 0) {
        const QString base = conditions.AutoSave.BaseFileName.isEmpty() ? autoSaveBase() : conditions.AutoSave.BaseFileName;
        conditions.AutoSave.BaseFileName = QFileInfo(base).dir().filePath(SafeFileNameComponent(data.Label));
    }
    if (data.Kind == ColumnKind::UseBox) {
        data.Label = Translations::tr("IDS_USE");
        // Rows already in the grid get their box too, ticked at first. Row 0 is left out, and only
        // end rows carry a box.
        for (int row = 1; row < grid.Length && row < TGridInfo::MaxRows; ++row) {
            if (!grid.Rows[size_t(row)].IsEndRow)
                continue;
            TCell& cell = grid.cell(column, row);
            cell.Icon = CellIcon::UseBox;
            cell.Checked = true;
        }
    }
    m_grid->SetColumnWidthFromHeader(column, data.ShowColumnAverage || data.ShowStdDev,
                                     data.Kind == ColumnKind::UseBox ? UseBoxWidth : 0);
    m_grid->Refresh();
    // A length of 1 means that only row 0 is there, so there is nothing to average.
    if (grid.Length != 1 && (data.ShowColumnAverage || data.ShowStdDev))
        m_grid->ComputeColumnStatistics(true);
    if (form.Modified())
        MarkTestModified();
}

// The value selects the mode. A non-empty one is offered for storing and the column is ignored; an
// empty one binds a store to the column, which must then be a valid index.
void TRepGen::MemoryStoreClick(int column, const QString& value)
{
    if (m_run.Running)
        return;
    if (value.isEmpty()) {
        if (column < 0 || column >= TGridInfo::ColumnCount)
            return;
        TColumnData& data = m_model->Grid().Columns[size_t(column)];
        TRepGenMemStore dialog(column, data, data.Label, this);
        // Applying can change the column's data, so the grid is redrawn; in value mode the grid is
        // not involved.
        if (dialog.ShowFor() == QDialog::Accepted)
            m_grid->Refresh();
        return;
    }
    TRepGenMemStore dialog(value, this);
    (void)dialog.ShowFor();
}

void TRepGen::AssignIconClick(int n)
{
    TRepGenSelectIcon dialog(m_globals.Options.LargeButtons, this);
    // A negative tag means no icon was chosen, and the button keeps its present one.
    if (dialog.exec() == QDialog::Accepted && dialog.Tag() >= 0)
        AssignIcon(n, dialog.Tag());
}
