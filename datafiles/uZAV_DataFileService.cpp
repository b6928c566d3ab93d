/*
 * Ties the Load items and the source labels of the main window to the file routines.
 * ConnectFileRoutines hands the routines hooks that lock the windows and, after a load, renew the
 * labels through ShowCurrentFile. TDataFileService turns a tag into a call of LoadFile or LoadRun
 * and keeps the result in m_lastLoaded; a path given in advance is first left with the routines as
 * a preset.
 */
#include "uZAV_DataFileService.h"

#include "TLoadReport_Form.h"
#include "uZAV_File_Routines.h"

#include "core/uGlobal_Variables.h"
#include "core/uMain.h"
#include "platform/RegionalSettings.h"
#include "platform/Translations.h"

void ConnectFileRoutines(TZAV_File_Routines& routines, TMain& main)
{
    TFileRoutinesHooks& hooks = routines.Hooks;
    hooks.MainWindow = &main;
    hooks.DialogParent = &main;
    // The window is captured by reference here and in LoadFinished, so it must live as long as the
    // routines can call these hooks.
    hooks.LockWindows = [&main](bool locked) {
        main.LockGraph(locked);
        main.LockReportGenerator(locked);
        main.LockLiveWindows(locked);
    };
    hooks.LoadFinished = [&main](int, bool) { ShowCurrentFile(main); };
}

void ShowCurrentFile(TMain& main)
{
    if (GlobalVariables == nullptr)
        return;
    const TGlobalVariables& globals = *GlobalVariables;
    const QString& name = globals.FileData.FileName[0];
    const qint64 count = globals.FileData.GetSampleCount(0);
    QString runTime = Translations::tr("IDS_RUNTIME") + QLatin1Char(' ');
    // Without a file name the label stands alone; a named file without samples shows a time of 0.
    if (!name.isEmpty()) {
        const double last = count > 0 ? globals.StandardChannel.ElapsedTime.GetValue(0, count - 1) : 0.0;
        runTime += RegionalSettings::ShownNumber(last, 2);
    }
    main.SetSourceLabels(Translations::tr("IDS_CURRENTFILE") + QLatin1Char(' ') + name, runTime, QColor());
}

void TDataFileService::LoadPresetFile(const QString& path, int tag)
{
    WithPresetFile(path, [this, tag] { LoadWithDialog(tag); });
}

void TDataFileService::WithPresetFile(const QString& path, const std::function<void()>& load)
{
    m_routines.SetPresetFile(path);
    load();
    // A preset the load did not take must not surprise the next Load item.
    m_routines.FileInfo.PresetPending = false;
}

void TDataFileService::FocusLoadReport()
{
    QWidget* report = m_routines.ReportWindow();
    if (report == nullptr || !report->isVisible())
        return;
    report->raise();
    report->activateWindow();
}

void TDataFileService::LoadWithDialog(int tag)
{
    switch (tag) {
    case 100:
        m_lastLoaded = m_routines.LoadFile(0, true, false, false, false);
        return;
    case 0:
        m_lastLoaded = m_routines.LoadFile(1, true, true, false, true);
        return;
    case 1:
        m_lastLoaded = m_routines.LoadRun(1, true);
        return;
    case 2:
    // For these three tags the slot has the tag's own number.
    case 3:
    case 4:
        m_lastLoaded = m_routines.LoadRun(tag, false);
        return;
    // Makes the same call as tag 4, so the two share a slot and replace each other.
    case 5:
        m_lastLoaded = m_routines.LoadRun(4, false);
        return;
    // An unknown tag loads nothing and still clears the last result.
    default:
        m_lastLoaded = false;
        return;
    }
}
