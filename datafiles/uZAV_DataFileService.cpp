#include "uZAV_DataFileService.h"

#include "uZAV_File_Routines.h"

void TDataFileService::LoadPresetFile(const QString& path, int tag)
{
    m_routines.SetPresetFile(path);
    LoadWithDialog(tag);
    // A preset the load did not take must not surprise the next Load item.
    m_routines.FileInfo.PresetPending = false;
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
    case 3:
    case 4:
        m_lastLoaded = m_routines.LoadRun(tag, false);
        return;
    case 5:
        m_lastLoaded = m_routines.LoadRun(4, false);
        return;
    default:
        m_lastLoaded = false;
        return;
    }
}
