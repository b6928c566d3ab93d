// The graph controller's gate commands at the chart cursor and the map's measuring and alignment modes.
#include "uGraph.h"

#include "uChannelSetup.h"
#include "uGraphChart.h"
#include "uGraphCircuit.h"
#include "uGraphColours.h"
#include "uGraphGates.h"
#include "uGraphGrid.h"
#include "uGraphSettings.h"
#include "uGraphView.h"
#include "uPositionCursorStyle.h"

#include "core/uSectorTable.h"
#include "core/uUnitConversion.h"
#include "platform/Dialogs.h"
#include "platform/Translations.h"

#include <QAction>
#include <QInputDialog>

// Turns the chart cursor into a gate on run 1 for the commands below. It returns nothing without a
// chart, without run 1, or when GateAtSample finds no track origin or too few samples; the
// commands then stop without a message.
std::optional<TSplitRecord> TGraphMenu::gateAtCursor() const
{
    if (!m_chart || !m_model.RunExists(1)) return std::nullopt;
    const std::optional<TSampleAt> at = m_model.SampleIndexAt(1, m_chart->CursorX());
    // A cursor without a matching sample counts as index 0, which GateAtSample raises to 10, so
    // the gate then lies at sample 10 with its direction point at sample 0.
    return GateAtSample(m_globals, at ? at->Index : 0);
}

void TGraphMenu::inform(const QString& text)
{
    dialogs().message(m_chart.get(), MessageKind::Information, Translations::tr("IDS_GRAPHCHARTCAPTION"),
                      text, QMessageBox::Ok);
}

// The hook, when set, answers instead of the dialog. Nothing means the user cancelled; an empty
// text confirmed with OK is still an answer, and the callers have to sort it out.
std::optional<QString> TGraphMenu::askText(const QString& caption, const QString& prompt)
{
    if (m_hooks.AskText) return m_hooks.AskText(caption, prompt);
    bool ok = false;
    const QString answer =
        QInputDialog::getText(m_chart.get(), caption, prompt, QLineEdit::Normal, QString(), &ok);
    return ok ? std::optional<QString>(answer) : std::nullopt;
}

void TGraphMenu::SetStartAtCursor()
{
    if (const std::optional<TSplitRecord> gate = gateAtCursor()) {
        m_globals.SplitInfo.StartFinish = *gate;
        RedrawGateMarkers();
        inform(Translations::tr("IDS_STARTSET"));
    }
}

void TGraphMenu::SetFinishAtCursor()
{
    if (const std::optional<TSplitRecord> gate = gateAtCursor()) {
        m_globals.SplitInfo.Finish = *gate;
        RedrawGateMarkers();
        inform(Translations::tr("IDS_FINISHSET"));
    }
}

// Fills the lowest free split, so with 1 and 3 set the gate becomes split 2. The gate is worked
// out first: without one, the user isn't told about missing splits either.
void TGraphMenu::SetNextSplitAtCursor()
{
    const std::optional<TSplitRecord> gate = gateAtCursor();
    if (!gate) return;
    const std::optional<int> split = NextFreeSplit(m_globals.SplitInfo);
    if (!split) {
        inform(Translations::tr("IDS_NOSPLITSLEFT"));
        return;
    }
    // Split numbers index the array directly; element 0 is never handed out by NextFreeSplit.
    m_globals.SplitInfo.Splits[size_t(*split)] = *gate;
    RedrawGateMarkers();
    inform(QStringLiteral("%1 %2 %3")
               .arg(Translations::tr("IDS_SPLIT"))
               .arg(*split)
               .arg(Translations::tr("IDS_SET")));
}

// The gate is taken before the question, so it belongs to the cursor position at the moment of the
// command. The chosen split need not be set yet; its record is simply overwritten.
void TGraphMenu::MoveSplitToCursor()
{
    const std::optional<TSplitRecord> gate = gateAtCursor();
    if (!gate) return;
    const int splits = SplitCount(m_globals.SplitInfo);
    const std::optional<QString> answer =
        askText(Translations::tr("IDS_MOVESPLIT"), Translations::tr("IDS_SELECTSPLIT") +
                                                       QStringLiteral("\n\n1-%1 - ").arg(splits) +
                                                       Translations::tr("IDS_NUM4SPLIT"));
    // Stays false when the question is cancelled, because toInt is then not called. Cancel and
    // text that is no number both end quietly, while a number out of range gets a message.
    bool ok = false;
    const int n = answer ? answer->trimmed().toInt(&ok) : 0;
    if (!ok) return;
    if (n < 1 || n > splits) {
        inform(Translations::tr("IDS_INVALIDSPLITNUMBER"));
        return;
    }
    m_globals.SplitInfo.Splits[size_t(n)] = *gate;
    RedrawGateMarkers();
    inform(QStringLiteral("%1 %2 %3")
               .arg(Translations::tr("IDS_SPLIT"))
               .arg(n)
               .arg(Translations::tr("IDS_SET")));
}

// Clears one gate chosen by text: a split number, "s" for start/finish or "f" for finish, in
// either case. Any other text and numbers out of range change nothing.
void TGraphMenu::DeleteGate()
{
    // The gate itself isn't used here; the call only checks that a chart, run 1 and a track origin
    // are present.
    if (!gateAtCursor()) return;
    TSplitInfo& info = m_globals.SplitInfo;
    const int splits = SplitCount(info);
    const std::optional<QString> answer =
        askText(Translations::tr("IDS_DELETESPLIT"),
                Translations::tr("IDS_SELECTSPLITDELETE") + QStringLiteral("\n\n") +
                    Translations::tr("IDS_NUMSF") + QLatin1Char('\n') + Translations::tr("IDS_NUMF") +
                    QStringLiteral("\n1-%1 - ").arg(splits) + Translations::tr("IDS_NUM4SPLIT"));
    if (!answer) return;
    const QString text = answer->trimmed();
    bool ok = false;
    const int n = text.toInt(&ok);
    if (ok) {
        if (n < 1 || n > splits) return;
        // Clearing zeroes the coordinates but keeps the name and the place in the array, so the
        // other splits keep their numbers. With splits 1 to 3 set, clearing 2 leaves 3 as it is
        // and makes 2 the next free one.
        info.Splits[size_t(n)] = TSplitRecord{0, 0, 0, 0, info.Splits[size_t(n)].Name};
        RedrawGateMarkers();
        inform(QStringLiteral("%1 %2 %3")
                   .arg(Translations::tr("IDS_SPLIT"))
                   .arg(n)
                   .arg(Translations::tr("IDS_CLEARED")));
    } else if (text.compare(QLatin1String("s"), Qt::CaseInsensitive) == 0) {
        info.StartFinish = TSplitRecord{0, 0, 0, 0, info.StartFinish.Name};
        RedrawGateMarkers();
        inform(Translations::tr("IDS_STARTFINISHCLEARED"));
    } else if (text.compare(QLatin1String("f"), Qt::CaseInsensitive) == 0) {
        info.Finish = TSplitRecord{0, 0, 0, 0, info.Finish.Name};
        RedrawGateMarkers();
        inform(Translations::tr("IDS_FINISHCLEARED"));
    }
}

// Clears the splits only; the start/finish and finish gates stay. Anything but Yes leaves the
// splits untouched.
void TGraphMenu::ConfirmClearSplits()
{
    if (!m_globals.SplitInfo.OriginSet || !m_model.RunExists(1)) return;
    if (dialogs().message(m_chart.get(), MessageKind::Question, Translations::tr("IDS_GRAPHCHARTCAPTION"),
                          Translations::tr("IDS_CLEARSPLITS"),
                          QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    TSplitInfo& info = m_globals.SplitInfo;
    for (int n = 1; n <= SplitCount(info); ++n)
        info.Splits[size_t(n)] = TSplitRecord{0, 0, 0, 0, info.Splits[size_t(n)].Name};
    RedrawGateMarkers();
    inform(Translations::tr("IDS_SPLITCLEARED"));
}

// To be called after each change of a gate in SplitInfo, since the map markers and the chart lines
// are both drawn from it. The commands call it before their message, so the change is already
// drawn when the user reads it.
void TGraphMenu::RedrawGateMarkers()
{
    if (m_map) m_map->DrawGateMarkers();
    redrawGateLines();
}

void TGraphMenu::redrawGateLines()
{
    if (!m_chart) return;
    const TRunData* main = m_model.Run(1);
    std::vector<TGateCrossing> crossings;
    // Without run 1 or a track origin the list stays empty, and the chart is still given that
    // empty list.
    if (main && m_globals.SplitInfo.OriginSet) crossings = FindGateCrossings(m_globals, main->SampleCount);
    m_chart->SetGateLines(crossings, !m_drawLater);
}

// Keeps the menu check, the stored setting and the chart in step. The setting is stored even when
// there is no chart.
void TGraphMenu::SetSplitInfoOnChart(bool on)
{
    Item(QStringLiteral("SplitInfoOnChart_Item"))->setChecked(on);
    m_globals.GraphModuleData.ShowSplitInfo = on;
    if (m_chart) m_chart->ShowGateLines(on);
}

void TGraphMenu::ToggleStraightLineMeasure()
{
    QAction* item = Item(QStringLiteral("StraightLineMeasure_Item"));
    if (!m_map) return;
    m_map->SetStraightLineMode(item->isChecked());
    if (item->isChecked()) inform(Translations::tr("IDS_SETSTART"));
}

// Works as a switch: called while the map is aligning, it ends the mode. Otherwise it settles
// which track to move, one of the runs from 2 up or the circuit overlay, and hands the arrow keys
// to the map. Run 1 is not offered.
void TGraphMenu::AlignCircuitTracks()
{
    QAction* item = Item(QStringLiteral("AlignCircuits_Item"));
    if (!m_map) return;
    if (m_map->Aligning() || !item->isVisible()) {
        item->setChecked(false);
        m_map->EndAlign();
        return;
    }
    item->setChecked(true);
    QStringList choices;
    QString text;
    for (int r = 2; r <= RunCount; ++r) {
        if (m_model.RunExists(r)) {
            choices << QString::number(r);
            text += QString::number(r) + QStringLiteral(" or ");
        }
    }
    const bool overlay = !m_map->Track(OverlayRun).empty();
    if (overlay) {
        const QString name = Translations::tr("IDS_CIRCUITOVERLAY");
        // Both cases are listed because the contains test below is case-sensitive.
        choices << QStringLiteral("C") << QStringLiteral("c");
        text += QStringLiteral(" (") + name.left(1) + QLatin1Char(')') + name.mid(1) + QStringLiteral(" or ");
    }
    // Runs 2 and 3 give "2 or 3 or ", which is cut to "2 or 3 ".
    text.chop(3); // the last "or "
    int run = 0;
    // A single run is taken without asking. With an overlay the question comes even if the overlay
    // is the only choice, as it adds two entries.
    if (choices.size() == 1 && !overlay) {
        run = choices.front().toInt();
    } else {
        // Asked again until the answer is one of the choices; Cancel ends the mode.
        while (run == 0) {
            const std::optional<QString> answer =
                askText(Translations::tr("IDS_SELECTRUNTOALIGN"),
                        Translations::tr("IDS_ENTER") + QLatin1Char(' ') + text);
            if (!answer) {
                // Takes back the check mark set above, since the mode never began.
                item->setChecked(false);
                return;
            }
            const QString a = answer->trimmed();
            if (choices.contains(a))
                run = a.compare(QLatin1String("c"), Qt::CaseInsensitive) == 0 ? OverlayRun : a.toInt();
        }
    }
    m_map->BeginAlign(run);
    inform(Translations::tr("IDS_USEARROWKEYS") + QLatin1Char('\n') + Translations::tr("IDS_ENTERTOFINISH"));
    // Comes after the message, so that the keyboard focus ends up on the map and the arrow keys
    // reach it.
    m_map->setFocus();
}

// Copies the run's alignment offsets from the model to the file data. For a run that isn't loaded
// the stored offsets stay as they are.
void TGraphMenu::StoreRunAlignment(int run)
{
    if (const TRunData* data = m_model.Run(run)) {
        m_globals.FileData.SetTrackOffsetX(run, data->TrackOffsetX);
        m_globals.FileData.SetTrackOffsetY(run, data->TrackOffsetY);
    }
}

void TGraphMenu::RedrawSectorMarkers()
{
    if (m_map) m_map->DrawSectorMarkers();
}

void TGraphMenu::StoreBeforeSave(int run)
{
    StoreGraphSettings(m_model, m_globals, Item(QStringLiteral("ShowSelected_Item"))->isChecked());
    StoreRunAlignment(run);
}

// Uses the same cursor gate as the splits, but stores it as a sector's start or end line: first
// the point at the cursor, then the one ten samples earlier. Only the map is redrawn, because the
// chart's gate lines come from SplitInfo.
void TGraphMenu::SetSectorGateAtCursor(int sector, bool isEnd)
{
    const quint8 edition = m_globals.Constants.Edition;
    TSectorRecord* record = SectorTable.Sector(sector);
    // Other editions and unknown sector numbers are left without a message.
    if ((edition != 1 && edition != 2) || !record) return;
    const std::optional<TSplitRecord> gate = gateAtCursor();
    if (!gate) return;
    (isEnd ? record->EndLine : record->StartLine) = {gate->Longitude1, gate->Latitude1, gate->Longitude2,
                                                     gate->Latitude2};
    if (m_map) m_map->DrawSectorMarkers();
    inform(QStringLiteral("%1 %2 %3 %4")
               .arg(Translations::tr("IDS_SECTOR"))
               .arg(sector)
               .arg(Translations::tr(isEnd ? "IDS_SECTOR_FINISH" : "IDS_SECTOR_START"))
               .arg(Translations::tr("IDS_SET")));
}
