#pragma once
// The "Maths Channel" dialog: five formula tabs over the run's channels, the function and trigonometry
// inserts, the memory stores, the user's formula library, and either "Generate Channel" (opened by the
// graph: formula 1 becomes a new module channel of the main run) or "Apply" (opened by the report
// generator: the five maths channels are stored). A formula that cannot be used is said in a message and
// the dialog stays open with the formula, so the user can correct it.
#include "platform/Dialogs.h"
#include "uMathsChannel.h"
#include "uPostProcessingService.h"

#include <QWidget>

#include <array>

class QAction;
class QCheckBox;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QPushButton;
class QRadioButton;
class QTabWidget;

class TMathsChannel_Form : public QWidget
{
    Q_OBJECT
public:
    static constexpr int FormulaCount = 5;

    TMathsChannel_Form(TGlobalVariables& globals, TCalcExpress& express, TPostProcessingService& service,
                       TMathsOwner owner, QWidget* parent = nullptr);
    ~TMathsChannel_Form() override;

    /// "Generate Channel": formula 1 into a new module channel; closes only when a channel was made or the
    /// user cancelled.
    void Calc_ItemClick();
    /// "Apply": stores the five maths channels; closes unless a formula was refused.
    void Apply_ItemClick();
    /// "Save Formula": appends each visible, non-empty formula to the library under a name the user gives.
    void Save_ItemClick();
    /// "Clear Expression" on the active tab.
    void Clear_ItemClick();
    /// "Rate of Change" of formula \a n.
    void ROC_ButtonClick(int n);
    /// Inserts \a text into the current formula's box at the caret.
    void InsertText(const QString& text);

    /// A menu item by object name ("Calc_Item", "Apply_Item", "Save_Item", "Clear_Item", "Close_Item").
    QAction* Item(const QString& name) const;
    QLineEdit* ExpressionEdit(int n) const { return m_boxes[size_t(n - 1)].Expression; }
    QCheckBox* AccumulativeCheckBox(int n) const { return m_boxes[size_t(n - 1)].Accumulative; }
    QLineEdit* SmoothEdit(int n) const { return m_boxes[size_t(n - 1)].Smooth; }
    QListWidget* ChannelList(int n) const { return m_boxes[size_t(n - 1)].Channels; }
    QMenu* UserDefinedMenu() const { return m_userDefined; }
    QTabWidget* Pages() const { return m_pages; }
    int CurrentFormula() const { return m_current; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    struct FormulaBox {
        QWidget* Page = nullptr;
        QLineEdit* Expression = nullptr;
        QCheckBox* Accumulative = nullptr;
        QPushButton* Roc = nullptr;
        QLineEdit* Smooth = nullptr;
        QListWidget* Channels = nullptr;
    };

    /// "Generate Channel" (opened by the graph on a file) rather than "Apply".
    bool generates() const { return m_owner == TMathsOwner::Graph && !m_realTime; }
    void buildWindow();
    QWidget* buildToolbar();
    QWidget* buildTrigPanel();
    void buildFormula(int n);
    void fillFromMaths();
    void enterFormula(int n);
    void addUserFormula(const QString& caption);
    void userFormulaClick(const QString& caption);
    void channelClick(QListWidgetItem* item);
    void rebuildMemoryMenu();
    void setFormulaEnabled(int n, bool enabled);
    void disableWhenRoc();
    void showMessage(MessageKind kind, const QString& text);
    std::optional<QString> askText(const QString& title, const QString& prompt, const QString& value);
    bool generate();

    TGlobalVariables& m_globals;
    TCalcExpress& m_express;
    TPostProcessingService& m_service;
    TMathsOwner m_owner;
    bool m_realTime; ///< the logger is the source: live channels, nothing generated
    TMathsChannelEngine m_engine;
    std::array<FormulaBox, FormulaCount> m_boxes;
    QTabWidget* m_pages = nullptr;
    QWidget* m_trigPanel = nullptr;
    QRadioButton* m_radians = nullptr;
    QRadioButton* m_degrees = nullptr;
    QMenu* m_userDefined = nullptr;
    QMenu* m_memory = nullptr;
    int m_current = 1;
};
