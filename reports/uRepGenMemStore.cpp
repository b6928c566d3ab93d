/*
 * Fills one of the shared memory stores, either with a fixed value or with a link to a grid
 * column. The constructor used decides the mode, and both build the same controls. The dialog must
 * be run through ShowFor(), because that fills the store list and loads the current settings; a
 * plain exec() would show an empty list. Choosing a store only reloads the controls, and the
 * stores change only when Apply succeeds.
 */
#include "uRepGenMemStore.h"

#include "reports/uMemStoreBinding.h"
#include "reports/uRepGenModel.h"

#include "platform/Dialogs.h"
#include "platform/RegionalSettings.h"
#include "platform/Translations.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QToolBar>
#include <QVBoxLayout>

namespace
{
// Column mode needs the extra height for the settings group, which value mode hides.
constexpr int ColumnModeHeight = 394;
constexpr int ValueModeHeight = 200;
} // namespace

TRepGenMemStore::TRepGenMemStore(const QString& value, QWidget* parent) : QDialog(parent)
{
    build();
    m_value->setText(value);
}

// The column data is kept by pointer and passed on by Apply, so it must outlive the dialog.
TRepGenMemStore::TRepGenMemStore(int column, TColumnData& columnData, const QString& header, QWidget* parent)
    : QDialog(parent), m_columnMode(true), m_column(column), m_columnData(&columnData)
{
    build();
    // The column header is the suggested name. storeChanged leaves the name alone in column mode,
    // so it stays when another store is chosen.
    m_name->setText(header);
}

// Creates the controls for both modes; Prepare hides those the mode does not use.
void TRepGenMemStore::build()
{
    setObjectName(QStringLiteral("RepGenMemStore"));
    setWindowTitle(Translations::tr("IDS_MS_CAPTION"));
    auto* layout = new QVBoxLayout(this);
    auto* toolbar = new QToolBar(this);
    QAction* apply = toolbar->addAction(Translations::tr("IDS_APPLY"), this, &TRepGenMemStore::Apply);
    apply->setObjectName(QStringLiteral("Apply_Item"));
    QAction* cancel = toolbar->addAction(Translations::tr("IDS_CANCEL"), this, &QDialog::reject);
    cancel->setObjectName(QStringLiteral("Cancel_Item"));
    layout->addWidget(toolbar);

    auto* form = new QFormLayout;
    m_store = new QComboBox(this);
    m_store->setObjectName(QStringLiteral("ComboBox1"));
    form->addRow(Translations::tr("IDS_MS_ASSIGNTO"), m_store);
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("Name_Edit"));
    form->addRow(Translations::tr("IDS_MS_NAME"), m_name);
    m_value = new QLineEdit(this);
    m_value->setObjectName(QStringLiteral("Value_Edit"));
    m_value->setReadOnly(true);
    m_valueLabel = new QLabel(Translations::tr("IDS_MS_VALUE"), this);
    form->addRow(m_valueLabel, m_value);
    layout->addLayout(form);
    // textEdited reports only the user's typing, so the setText call here does not come back into
    // this handler. It does move the cursor to the end, which is why the position is put back.
    connect(m_name, &QLineEdit::textEdited, this, [this](const QString& text) {
        const QString mapped = MemoryStoreRules::MapName(text);
        if (mapped != text) {
            const int at = m_name->cursorPosition();
            m_name->setText(mapped);
            m_name->setCursorPosition(at);
        }
    });

    m_settings = new QGroupBox(Translations::tr("IDS_MS_SETTINGS"), this);
    m_settings->setObjectName(QStringLiteral("Settings_GroupBox"));
    auto* settings = new QVBoxLayout(m_settings);
    m_testStart = new QCheckBox(Translations::tr("IDS_CS_TESTSTART"), m_settings);
    m_testStart->setObjectName(QStringLiteral("TestStart_CheckBox"));
    m_testEnd = new QCheckBox(Translations::tr("IDS_MS_TESTEND"), m_settings);
    m_testEnd->setObjectName(QStringLiteral("TestEnd_CheckBox"));
    m_testLineGroup = new QGroupBox(m_settings);
    m_testLineGroup->setObjectName(QStringLiteral("TestLine_GroupBox"));
    auto* line = new QFormLayout(m_testLineGroup);
    m_testLine = new QCheckBox(Translations::tr("IDS_CS_TESTLINE"), m_testLineGroup);
    m_testLine->setObjectName(QStringLiteral("TestLine_CheckBox"));
    m_allLines = new QCheckBox(Translations::tr("IDS_MS_ALLLINES"), m_testLineGroup);
    m_allLines->setObjectName(QStringLiteral("AllLines_CheckBox"));
    m_lineNumber = new QLineEdit(m_testLineGroup);
    m_lineNumber->setObjectName(QStringLiteral("LineNumber_Edit"));
    // The field owns the validator. A line number of 0 goes with "all lines".
    m_lineNumber->setValidator(new QIntValidator(0, 1000000, m_lineNumber));
    line->addRow(m_testLine);
    line->addRow(m_allLines);
    line->addRow(Translations::tr("IDS_MS_LINENUMBER"), m_lineNumber);
    m_columnAverage = new QCheckBox(Translations::tr("IDS_CS_COLAVG"), m_settings);
    m_columnAverage->setObjectName(QStringLiteral("ColAvg_CheckBox"));
    for (QWidget* w : {static_cast<QWidget*>(m_testStart), static_cast<QWidget*>(m_testEnd),
                       static_cast<QWidget*>(m_testLineGroup), static_cast<QWidget*>(m_columnAverage)})
        settings->addWidget(w);
    layout->addWidget(m_settings);

    connect(m_store, &QComboBox::currentIndexChanged, this, &TRepGenMemStore::storeChanged);
    connect(m_columnAverage, &QCheckBox::toggled, this, &TRepGenMemStore::columnAverageClicked);
    // "All lines" and a single line number exclude each other. Ticking the box locks the field at
    // 0; unticking only unlocks it.
    connect(m_allLines, &QCheckBox::toggled, this, [this](bool on) {
        m_lineNumber->setEnabled(!on);
        if (on)
            m_lineNumber->setText(QStringLiteral("0"));
    });
}

// Brings the controls in line with the mode and the stores. It clears the store list before
// filling it, so the entries are not doubled if it runs again.
void TRepGenMemStore::Prepare()
{
    {
        // Adding the first item to an empty combo box selects it and would signal a change. The
        // signals stay blocked so that the controls are loaded once, at the end.
        const QSignalBlocker block(m_store);
        m_store->clear();
        for (int n = 1; n <= MemoryStoreCount; ++n)
            m_store->addItem(QString::number(n));
        m_store->setCurrentIndex(0);
    }
    if (m_columnMode) {
        resize(width(), ColumnModeHeight);
        m_value->hide();
        m_valueLabel->hide();
        // Disabling the box also tells storeChanged to leave it unticked, whatever the store's
        // flags say.
        if (m_columnData != nullptr && !MemStoreBinding::ColumnAverageAllowed(m_columnData->Kind)) {
            m_columnAverage->setChecked(false);
            m_columnAverage->setEnabled(false);
        }
        // All lines is the starting point; a line number other than 0 in the column's view
        // replaces it below.
        m_allLines->setChecked(true);
        const MemStoreBinding::TColumnView view = MemStoreBinding::ColumnView(MemoryStores, m_column);
        {
            const QSignalBlocker block(m_store);
            m_store->setCurrentIndex(view.Store);
        }
        if (view.LineNumber != 0) {
            // Unticked before the number is written: this unlocks the field, while ticking the box
            // afterwards would set it back to 0.
            m_allLines->setChecked(false);
            m_lineNumber->setText(QString::number(view.LineNumber));
        }
    } else {
        resize(width(), ValueModeHeight);
        m_settings->hide();
    }
    // Called directly because the selection was made with signals blocked.
    storeChanged(m_store->currentIndex());
}

int TRepGenMemStore::ShowFor()
{
    Prepare();
    return exec();
}

// Loads the controls from the chosen store. An empty combo box reports -1, which the range check
// catches. Value mode needs only the name.
void TRepGenMemStore::storeChanged(int index)
{
    if (index < 0 || index >= MemoryStoreCount)
        return;
    const TMemoryStores& store = MemoryStores[size_t(index)];
    if (!m_columnMode) {
        m_name->setText(store.Name);
        return;
    }
    // Each flag bit stands for one box: 1 start, 2 end, 4 line, 8 average. Flags of 5 tick start
    // and line. The average comes last because ticking it clears and locks the other three, while
    // unticking it unlocks them and keeps the ticks just set.
    m_testStart->setChecked((store.Flags & 1) != 0);
    m_testEnd->setChecked((store.Flags & 2) != 0);
    m_testLine->setChecked((store.Flags & 4) != 0);
    if (m_columnAverage->isEnabled())
        m_columnAverage->setChecked((store.Flags & 8) != 0);
}

// Runs on clicks and on changes made by storeChanged alike. Unticking the average unlocks the
// other boxes but does not bring back their earlier ticks.
void TRepGenMemStore::columnAverageClicked(bool on)
{
    // The average is a value of its own: it never mixes with start, end or line values.
    for (QCheckBox* box : {m_testStart, m_testEnd, m_testLine}) {
        if (on)
            box->setChecked(false);
        box->setEnabled(!on);
    }
    // Locks the whole group, so the line number and "all lines" go with it.
    m_testLineGroup->setEnabled(!on);
}

// Only a value can be refused: text that is not a number gives a message, and the dialog stays
// open with nothing written out. The text is read with the decimal separator of the regional
// settings.
void TRepGenMemStore::Apply()
{
    const int index = m_store->currentIndex();
    if (index < 0 || index >= MemoryStoreCount)
        return;
    TMemoryStores& store = MemoryStores[size_t(index)];
    if (m_columnMode && m_columnData != nullptr) {
        MemStoreBinding::TColumnChoice choice;
        choice.TestStart = m_testStart->isChecked();
        choice.TestEnd = m_testEnd->isChecked();
        choice.TestLine = m_testLine->isChecked();
        choice.AllLines = m_allLines->isChecked();
        choice.LineNumberText = m_lineNumber->text();
        choice.ColumnAverage = m_columnAverage->isChecked();
        MemStoreBinding::BindColumn(store, m_name->text(), m_column, choice, *m_columnData);
    } else if (!MemStoreBinding::BindValue(store, m_name->text(), m_value->text(), RegionalSettings::DecimalSeparator())) {
        dialogs().message(this, MessageKind::Error, windowTitle(), Translations::tr("IDS_CS_NOTANUMBER"), QMessageBox::Ok);
        return;
    }
    // The stores are written out before the dialog closes, so a caller that sees it accepted finds
    // them saved.
    WriteMemoryStores();
    accept();
}
