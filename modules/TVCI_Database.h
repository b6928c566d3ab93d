#pragma once
// The signal database browser of the vehicle CAN dialog: the signals of a ".vci" list or an imported ".dbc"
// database as a tree (file, messages, signals) and as the dialog's "Database" menu; choosing a signal fills
// the vehicle CAN dialog. A long import shows its progress and stops on Close, keeping what was read.
#include "uVCIDatabase.h"

#include <QDialog>

class QAction;
class QLabel;
class QProgressBar;
class QTreeWidget;
class QTreeWidgetItem;
class TVCISetup;

class TVCI_Database : public QDialog
{
    Q_OBJECT
public:
    explicit TVCI_Database(TVCISetup& setup);
    ~TVCI_Database() override;

    /// Shows the browser modally and reads the file's lines into it; caption is the file name.
    void Load(const QString& caption, const QList<QByteArray>& lines, bool dbc, int slot);
    /// Reads the lines into the tree and the menu (Load without showing).
    void Import(const QString& caption, const QList<QByteArray>& lines, bool dbc);
    /// Rebuilds the "Database" menu: "Load Database" and, when asked, the records.
    void BuildMenu(bool withRecords);
    /// Fills the vehicle CAN dialog from a record and closes; an index without a record does nothing more.
    void SelectSignal(int record);

    [[nodiscard]] const TDataBase& DataBase() const { return m_dataBase; }
    [[nodiscard]] bool SignalChosen() const { return m_chosen; }
    [[nodiscard]] QString StatusText(int panel) const;

    QTreeWidget* TreeView;
    QProgressBar* ProgressBar;
    QAction* Close_Btn;

private:
    void Close_BtnClick();
    void TreeViewDblClick(QTreeWidgetItem* item);
    void fillTree();
    void tellWarnings();

    TVCISetup& m_setup;
    TDataBase m_dataBase;
    QString m_caption;
    QList<QLabel*> m_panels;
    bool m_chosen = false;
    bool m_importing = false;
    bool m_stop = false;
};
