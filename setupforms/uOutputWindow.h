#pragma once
// What the output configuration windows share: the logger conversations they use, the toolbar with Test,
// Apply and Close (Apply enabled means edits not yet written), the set-up form hidden while the window shows,
// and the question before closing with edits pending.
#include "loggersetup/uOutputSequences.h"
#include "loggersetup/uProductionTestLogic.h"

#include <QPoint>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

class QAction;
class QLineEdit;
class QMenu;
class QToolBar;
class QVBoxLayout;
class TGlobalVariables;

/// What an output window works with.
struct TOutputWindowContext {
    TZAVO_Info& Info;
    TGlobalVariables& Globals;
    TSettingsTransfer& Transfer;
    TCommandLayer& Layer;
    TGPSCommands& GPS;
    OutputBlocks::TLevelUnits Units;
    /// The logger's settings reload (command 21); unset: none.
    std::function<bool()> ReloadSettings;
    /// Names of the four internal analogue channels (third generation's level sources).
    QStringList InternalADNames;
};

class TOutputWindow : public QWidget
{
    Q_OBJECT
public:
    TOutputWindow(TOutputWindowContext context, QWidget* opener, QWidget* parent = nullptr);
    ~TOutputWindow() override;

    [[nodiscard]] QAction* Test_Item() const { return m_test; }
    [[nodiscard]] QAction* Apply_Item() const { return m_apply; }
    [[nodiscard]] QAction* Close_Item() const { return m_close; }
    /// The toolbar's menu (the production test adds its item here).
    [[nodiscard]] QMenu& OPConfig_Menu() const { return *m_menu; }
    /// Puts the menu's items added after construction on the toolbar.
    void ShowMenuItems();
    /// The conversations (tests shorten their pauses).
    [[nodiscard]] TOutputSequences& Sequences() { return m_sequences; }
    /// Writes the edits; false (with the user told) when refused or a write failed.
    virtual bool ApplySettings() = 0;
    /// The opener read the outputs into the model again while this window was open: the edits show what
    /// was read, as when the window opens, with nothing pending.
    virtual void ShowOutputsRead() = 0;

    // ---- the production test drives the window through these ----
    [[nodiscard]] virtual TProductionOutputKind ProductionKind() const = 0;
    /// The standard test set-up put into the edits and written when it changed; the test window made
    /// (owned by owner). False when the write failed.
    virtual bool PrepareProduction(QWidget* owner) = 0;
    virtual void StartProductionTest() = 0;
    /// Forces a value (km/h, or degrees on the slip sensor's analogue outputs).
    virtual bool SetProductionValue(bool analogue, double value) = 0;
    /// Ends the test mode and frees the test window.
    virtual void EndProductionTest() = 0;
    /// The production test's view of this window (set by the opener; owned by the window).
    class IProductionOutputs* Production = nullptr;
    /// Sets an edit's text as typing would (only when it differs).
    static void TypeText(QLineEdit& edit, const QString& text);

    /// Marks an edit invalid (red) or valid.
    static void SetRed(QLineEdit& edit, bool red);
    [[nodiscard]] static bool IsRed(const QLineEdit& edit);

protected:
    [[nodiscard]] QVBoxLayout* Body() const { return m_body; }
    /// Shows a message box in the window's caption.
    void Tell(const QString& text, bool error = false);
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    virtual void TestClick() = 0;

    TOutputWindowContext m_context;
    TOutputSequences m_sequences;

private:
    void CloseClick();

    QPointer<QWidget> m_opener;
    /// Where the opener's inside was when this window took its place; nothing when it had no frame.
    std::optional<QPoint> m_openerPlace;
    QToolBar* m_toolbar = nullptr;
    QMenu* m_menu = nullptr;
    QAction* m_test = nullptr;
    QAction* m_apply = nullptr;
    QAction* m_close = nullptr;
    QVBoxLayout* m_body = nullptr;
    int m_menuShown = 0;
};

/// A window with a warning page, then a test page, and Continue / Close on its toolbar; its caption is empty.
class TOutputTestWindow : public QWidget
{
    Q_OBJECT
public:
    /// owner: the window that frees it (the configuration window when nullptr).
    TOutputTestWindow(const QStringList& warning, QWidget* configWindow, QWidget* owner = nullptr);

    [[nodiscard]] QAction* Apply_Item() const { return m_continue; }
    [[nodiscard]] QAction* TBItem1() const { return m_closeItem; }
    [[nodiscard]] bool OnTestPage() const;

protected:
    /// The test page's layout (filled by the derived window).
    [[nodiscard]] QVBoxLayout* TestLayout() const { return m_testLayout; }
    /// Switches to the test page: Continue becomes Apply.
    void ShowTestPage();
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    virtual void ContinueClick() = 0;
    /// Ends the test when the window closes.
    virtual void EndTest() = 0;

private:
    QPointer<QWidget> m_configWindow;
    /// Where the output window's inside was when this window took its place; nothing when it had no frame.
    std::optional<QPoint> m_configPlace;
    QWidget* m_warningPage = nullptr;
    QWidget* m_testPage = nullptr;
    QVBoxLayout* m_testLayout = nullptr;
    QAction* m_continue = nullptr;
    QAction* m_closeItem = nullptr;
    bool m_ended = false;
};
