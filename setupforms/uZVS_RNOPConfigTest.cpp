/*
 * Lets the user type four test values and sends them to the sensor's two frequency and two
 * analogue outputs. Continue drives it: on the opening page it starts the test and shows the test
 * page, and from then on each click checks, converts and sends the values. Logger mode goes
 * through the link sequences, which need a start before and an end after; module mode only writes
 * to the module's memory. The configuration window must outlive this one, since its source boxes
 * are read again at every send.
 */
#include "uZVS_RNOPConfigTest.h"

#include "uZVS_RNOPConfig.h"

#include "core/uUnitConversion.h"
#include "link/uLinkMessages.h"
#include "loggersetup/uOutputConfig.h"
#include "modules/uSlipModuleMemory.h"
#include "platform/Dialogs.h"
#include "platform/Translations.h"

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QStatusBar>
#include <QToolBar>

namespace
{

constexpr int FirstPanelWidth = 200;
constexpr int SecondPanelWidth = 50;

QStringList warning()
{
    return {Translations::tr("IDS_RNTEST_WARN1"), Translations::tr("IDS_RNTEST_WARN2"), QString(),
            Translations::tr("IDS_RNTEST_WARN3"), Translations::tr("IDS_RNTEST_WARN4"), QString(),
            Translations::tr("IDS_OPTEST_WARN6")};
}

/// A test value's place: frequency outputs come first in the edits, analogue ones first in the cells.
constexpr std::array<int, 4> CellOfEdit = {2, 3, 0, 1};

} // namespace

TZVS_RNOPConfigTest::TZVS_RNOPConfigTest(TZVS_RNOPConfig& config, QWidget* owner)
    : TOutputTestWindow(warning(), &config, owner), m_config(config)
{
    setObjectName(QStringLiteral("TZVS_RNOPConfigTest"));
    auto* form = new QFormLayout;
    // The pattern also matches an empty edit and a lone minus, so passing the validator does not
    // mean there is a number; values() checks again before sending.
    static const QRegularExpression integer(QStringLiteral("-?[0-9]*"));
    // Frequency outputs first, then analogue. The texts are taken once, here, and ValChange
    // compares them, so two outputs match only when both source and unit read the same.
    const std::array<QString, 4> captions = {
        config.SourceFreq[0]->currentText() + QStringLiteral(" (") + config.FreqUnits[0]->text() + QLatin1Char(')'),
        config.SourceFreq[1]->currentText() + QStringLiteral(" (") + config.FreqUnits[1]->text() + QLatin1Char(')'),
        config.SourceAnalogue[0]->currentText() + QStringLiteral(" (") + config._5VUnits[0]->text() + QLatin1Char(')'),
        config.SourceAnalogue[1]->currentText() + QStringLiteral(" (") + config._5VUnits[1]->text() + QLatin1Char(')')};
    for (int tag = 1; tag <= 4; ++tag) {
        const std::size_t i = static_cast<std::size_t>(tag - 1);
        Val[i] = new QLineEdit(this);
        Val[i]->setObjectName(QStringLiteral("Val%1").arg(tag));
        Val[i]->setValidator(new QRegularExpressionValidator(integer, Val[i]));
        Channel[i] = new QLabel(captions[i], this);
        Channel[i]->setObjectName(QStringLiteral("Channel%1").arg(tag));
        form->addRow(Channel[i], Val[i]);
        connect(Val[i], &QLineEdit::textChanged, this, [this, tag] { ValChange(tag); });
        connect(Val[i], &QLineEdit::returnPressed, Continue_Item(), &QAction::trigger);
    }
    TestLayout()->addLayout(form);
    auto* bar = new QStatusBar(this);
    bar->setObjectName(QStringLiteral("StatusBar1"));
    for (std::size_t p = 0; p < StatusPanels.size(); ++p) {
        StatusPanels[p] = new QLabel(bar);
        StatusPanels[p]->setFixedWidth(p == 0 ? FirstPanelWidth : SecondPanelWidth);
        bar->addWidget(StatusPanels[p]);
    }
    layout()->addWidget(bar);
    setWindowTitle(QString());
}

void TZVS_RNOPConfigTest::status(const QString& first, const QString& second)
{
    StatusPanels[0]->setText(first);
    StatusPanels[1]->setText(second);
}

void TZVS_RNOPConfigTest::ValChange(int tag)
{
    // Done before the guard, so any change, typed or copied, allows a new send after
    // SendTestValues has disabled Continue.
    Continue_Item()->setEnabled(true);
    if (m_copying)
        return;
    // Outputs that show the same source take the same value.
    m_copying = true;
    // With Channel1 and Channel3 showing the same text, typing 50 in Val1 puts 50 in Val3. That
    // setText raises textChanged again, and m_copying stops the nested call from starting a copy
    // round of its own.
    const std::size_t from = static_cast<std::size_t>(tag - 1);
    for (std::size_t i = 0; i < Val.size(); ++i)
        if (i != from && Channel[i]->text() == Channel[from]->text())
            Val[i]->setText(Val[from]->text());
    m_copying = false;
}

bool TZVS_RNOPConfigTest::StartTest()
{
    if (m_config.ModuleMode())
        return true;
    status(Translations::tr("IDS_PLEASEWAIT"), Translations::tr("IDS_RNTEST_ENABLINGGPS"));
    // No tool bar button can be clicked while the start sequence runs. The bars come back on
    // success and failure alike, before any message is shown.
    for (QToolBar* bar : findChildren<QToolBar*>())
        bar->setEnabled(false);
    const TLinkStatus started = m_config.Sequences().StartSlipTest();
    for (QToolBar* bar : findChildren<QToolBar*>())
        bar->setEnabled(true);
    status({}, {});
    if (!started.ok())
        ShowLinkMessages(started, this);
    return started.ok();
}

void TZVS_RNOPConfigTest::ContinueClick()
{
    if (OnTestPage()) {
        (void)SendTestValues();
        return;
    }
    // A failed start leaves the opening page up, so the user can try Continue again.
    if (!m_config.ModuleMode() && !StartTest())
        return;
    ShowTestPage();
    Continue_Item()->setEnabled(false);
    Val[0]->setFocus();
}

std::optional<std::array<float, 4>> TZVS_RNOPConfigTest::values() const
{
    // Edits 0 and 1 go to cells 2 and 3, edits 2 and 3 to cells 0 and 1: typed 10, 20, 30, 40 with
    // no Speed source gives 30, 40, 10, 20. One edit without a number rejects the whole set, so a
    // partial set is never sent.
    std::array<float, 4> cells{};
    for (std::size_t i = 0; i < Val.size(); ++i) {
        const std::optional<double> typed = OutputConfig::EditNumber(Val[i]->text());
        if (!typed)
            return std::nullopt;
        const int source = i < 2 ? m_config.SourceFreq[i]->currentIndex() : m_config.SourceAnalogue[i - 2]->currentIndex();
        // Speed is typed in the user's display unit but sent in km/h; other sources go as typed.
        cells[static_cast<std::size_t>(CellOfEdit[i])] =
            static_cast<float>(m_config.IsSpeedSource(source) ? SpeedToKmh(*typed) : *typed);
    }
    return cells;
}

bool TZVS_RNOPConfigTest::SendTestValues()
{
    const std::optional<std::array<float, 4>> cells = values();
    // Disabled even when the values turn out invalid or the send fails: an edit has to change
    // before Continue works again.
    Continue_Item()->setEnabled(false);
    if (!cells) {
        ShowLinkMessages({LinkVerdict::Failed, {TLinkMessage::error("IDS_ZVLTEST_NOTVALID")}}, this);
        return false;
    }
    if (!m_config.ModuleMode()) {
        const TLinkStatus sent = m_config.Sequences().SendSlipTestValues(*cells);
        ShowLinkMessages(sent, this);
        return sent.ok();
    }
    TSlipModuleMemory& memory = *m_config.ModuleMemory();
    TSlipModuleMemory::TWrite all;
    for (int n = 1; n <= 2; ++n) {
        // Output 1 uses cells 0 (analogue) and 2 (frequency), output 2 uses cells 1 and 3.
        const auto at = static_cast<std::size_t>(n - 1);
        const TSlipModuleMemory::TWrite analogue = memory.Write(
            SlipOutputs::ModuleAnalogueTestAddress(n), OutputBlocks::SingleBe((*cells)[at]), false);
        const TSlipModuleMemory::TWrite frequency = memory.Write(
            SlipOutputs::ModuleFrequencyTestAddress(n), OutputBlocks::SingleBe((*cells)[at + 2]), false);
        // A failed write does not stop the others; the failures are collected so that one message
        // covers them all.
        all.Failed << analogue.Failed << frequency.Failed;
    }
    if (!all.Failed.isEmpty())
        (void)dialogs().message(this, MessageKind::Error, windowTitle(), memory.WriteFailureText(all, false),
                                QMessageBox::Ok);
    return all.ok();
}

void TZVS_RNOPConfigTest::StopTest()
{
    // The override cursor applies to the whole application and is stacked, so each branch must
    // restore it exactly once, and does so before showing a message.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (m_config.ModuleMode()) {
        TSlipModuleMemory& memory = *m_config.ModuleMemory();
        TSlipModuleMemory::TWrite all;
        // The module has no end sequence here: stopping overwrites the same four test addresses
        // that SendTestValues fills with zero bytes.
        const QByteArray zeros(4, '\0');
        for (int n = 1; n <= 2; ++n) {
            all.Failed << memory.Write(SlipOutputs::ModuleAnalogueTestAddress(n), zeros, false).Failed;
            all.Failed << memory.Write(SlipOutputs::ModuleFrequencyTestAddress(n), zeros, false).Failed;
        }
        QApplication::restoreOverrideCursor();
        if (!all.Failed.isEmpty())
            (void)dialogs().message(this, MessageKind::Error, windowTitle(), memory.WriteFailureText(all, false),
                                    QMessageBox::Ok);
        return;
    }
    status(Translations::tr("IDS_PLEASEWAIT"), Translations::tr("IDS_RNTEST_DISABLINGGPS"));
    const TLinkStatus ended = m_config.Sequences().EndSlipTest();
    status({}, {});
    QApplication::restoreOverrideCursor();
    ShowLinkMessages(ended, this);
}

void TZVS_RNOPConfigTest::EndTest()
{
    StopTest();
}
