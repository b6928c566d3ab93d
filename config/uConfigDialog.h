#pragma once
// The "Save Configuration" dialog: six section boxes and the Save menu (save mode) or the Load File / Apply
// menu (load mode). It only ticks boxes and calls the configuration service.
#include "config/uConfigFile.h"

#include <QDialog>

#include <array>
#include <optional>

class QAction;
class QCheckBox;
class QToolBar;
class TConfig;

class TConfigDialog : public QDialog
{
    Q_OBJECT
public:
    /// \a mode 0 load, 1 save. \a service outlives the dialog.
    TConfigDialog(TConfig& service, int mode, QWidget* parent = nullptr);

    [[nodiscard]] QCheckBox* Box(ConfigFile::Section section) const { return m_boxes[size_t(section)]; }
    [[nodiscard]] QAction* SaveItem() const { return m_save; }
    [[nodiscard]] QAction* LoadItem() const { return m_load; }
    [[nodiscard]] QAction* ApplyItem() const { return m_apply; }
    [[nodiscard]] int Mode() const { return m_mode; }

    /// "Save": asks for a file and writes the ticked sections; the dialog closes when saved.
    void Save_ItemClick();
    /// "Load File": asks for a file and enables and ticks the sections it lists.
    void Load_ItemClick();
    /// Reads \a path as "Load File" reads the file chosen (load mode only).
    void LoadFile(const QString& path);
    /// "Apply": applies the ticked sections of the file loaded; the dialog closes.
    void Apply_ItemClick();

private:
    void FormShow();
    void boxClicked();
    [[nodiscard]] std::array<bool, ConfigFile::SectionCount> ticked() const;

    TConfig& m_service;
    int m_mode = 0;
    std::array<QCheckBox*, ConfigFile::SectionCount> m_boxes{};
    QToolBar* m_toolbar = nullptr;
    QAction* m_save = nullptr;
    QAction* m_load = nullptr;
    QAction* m_apply = nullptr;
    std::optional<ConfigFile::TConfigText> m_file;
    QString m_fileName;
};
