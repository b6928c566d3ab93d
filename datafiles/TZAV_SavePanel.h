#pragma once
// The save panel: one check box per column group of a logged-data file, on the pages Measured,
// Pre-Kalman Filter, Calculated, CAN and Video, the comment lines to write, and the Save and Close items.
// The window only shows and collects the choice; the export service ticks it and writes the file.
#include "uZAV_Writer.h"

#include <QDialog>
#include <QStringList>

#include <array>
#include <map>
#include <string>

class QAction;
class QCheckBox;
class QPlainTextEdit;
class QTabWidget;

/// What the panel shows besides the ticks.
struct TSavePanelLayout {
    std::array<QString, CANChannelCount> ModuleNames; ///< captions of the module boxes
    int ModuleCount = 0;          ///< boxes 1..ModuleCount shown
    bool RelativeHeightShown = false;
    bool XYInFeet = false;        ///< the x/y box names feet
};

class TZAV_SavePanel : public QDialog {
    Q_OBJECT
public:
    explicit TZAV_SavePanel(QWidget* parent = nullptr);

    /// Ticks the boxes and lays out what is shown, for saving \a slot.
    void Prepare(int slot, const TSaveChannels& ticks, const TSavePanelLayout& layout);
    /// The ticked boxes.
    TSaveChannels Channels() const;
    /// Ticks boxes (TrackVision's set) without touching the others.
    void Tick(const TSaveChannels& extra);

    QStringList Comments() const;
    void SetComments(const QStringList& lines);

    /// The box of that component name ("Vel_CheckBox", "CAN3_CheckBox", "VideoData_CheckBox").
    QCheckBox* Box(const QString& name) const;
    QAction* SaveItem() const { return m_save; }
    QAction* CloseItem() const { return m_close; }
    /// The slot the Save item writes.
    int Slot() const { return m_slot; }

signals:
    /// The Save item: write Slot() with the ticked boxes.
    void saveRequested(int slot);

private:
    QWidget* page(const QString& titleKey, const std::vector<std::pair<const char*, const char*>>& boxes);

    QTabWidget* m_pages = nullptr;
    QPlainTextEdit* m_comments = nullptr;
    QAction* m_save = nullptr;
    QAction* m_close = nullptr;
    std::map<std::string, QCheckBox*> m_boxes;
    std::array<QCheckBox*, CANChannelCount> m_modules{};
    int m_slot = 1;
};
