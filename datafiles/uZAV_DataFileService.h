#pragma once
// The main window's Load items and command-line files, served by the file routines.
#include "core/uMainServices.h"

class TMain;
class TZAV_File_Routines;

/// Lends \a main to the file routines: the window locks around a load, the parent of their dialogs, the
/// report generator's notice, and the source labels, which show slot 0's file and run time after every load.
void ConnectFileRoutines(TZAV_File_Routines& routines, TMain& main);
/// Shows slot 0's file and run time in \a main's source labels (after a load, and after a save renames it).
void ShowCurrentFile(TMain& main);

class TDataFileService : public IDataFileService {
public:
    /// \a routines must outlive the service.
    explicit TDataFileService(TZAV_File_Routines& routines) : m_routines(routines) {}

    /// Loads \a path as the Load item with \a tag would, without a dialog.
    void LoadPresetFile(const QString& path, int tag) override;
    void WithPresetFile(const QString& path, const std::function<void()>& load) override;
    /// The Load item with \a tag: 0 appends to the main run, 1 loads the main run (with slot 0), 2..4 compare
    /// runs 1..3, 5 the circuit map (slot 4), 100 the report generator's slot 0 alone without resetting the
    /// gates.
    void LoadWithDialog(int tag) override;
    void FocusLoadReport() override;

    /// The result of the last load.
    bool LastLoaded() const { return m_lastLoaded; }

private:
    TZAV_File_Routines& m_routines;
    bool m_lastLoaded = false;
};
