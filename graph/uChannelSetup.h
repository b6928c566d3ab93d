#pragma once
// The channel set-up dialog: two pages over the working copy of the slots and axes; Apply hands the copy to
// the controller, Cancel drops it.
#include "uChannelSetupEdit.h"

#include <QDialog>

class QTableWidget;
class QTabWidget;
class TGraphMenu;

class TChannelSetup : public QDialog
{
    Q_OBJECT
public:
    TChannelSetup(TGraphMenu& menu, QWidget* parent = nullptr);

    QTableWidget* ChannelGrid() const { return m_channels; }
    QTableWidget* AxisGrid() const { return m_axes; }
    QTabWidget* Pages() const { return m_pages; }
    /// The working copy as the pages show it now.
    TChannelSetupEdit Collect() const;
    /// Applies the pages and closes; refused axis ranges are reported first.
    void Apply();

    /// Columns of the channel page.
    enum ChannelColumn { CVisible, CName, CUnits, CSmoothing, CAxis, CFirstRun };
    /// Columns of the axis page.
    enum AxisColumn { AVisible, ATitle, AMin, AMax, AAutoScale, ASymmetric, APosition };

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillChannels();
    void fillAxes();
    void channelChanged(int row, int column);
    void axisChanged(int row, int column);
    void chooseColour(int row, int column);
    void quickSearch(QChar letter);

    TGraphMenu& m_menu;
    TChannelSetupEdit m_edit;
    QTabWidget* m_pages = nullptr;
    QTableWidget* m_channels = nullptr;
    QTableWidget* m_axes = nullptr;
    std::vector<int> m_runColumns; ///< the run shown in each colour column
    bool m_filling = false;
    int m_lastClickedRow = 0; ///< where the next letter search starts
};
