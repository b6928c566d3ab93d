// The test set-up dialog: its controls are built from tables that bind each to its field of the test, so
// that filling and applying walk the same tables.
#include "uRepGenTestSetupBindings.h"

#include "reports/uAutoGenSpeedColumn.h"
#include "reports/uResultsExport.h"
#include "reports/uResultsFormat.h"

#include "core/uUnitConversion.h"
#include "platform/Dialogs.h"
#include "platform/RegionalSettings.h"
#include "platform/Translations.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using C = TTestConditions;


namespace
{
// Indexed by the auto-save format, 0 to 4. The order must match the values of TResultsFileFormat,
// because chooseFormat casts one straight to this index.
const std::array<QString, 5> FormatExtensions{QStringLiteral(".txt"), QStringLiteral(".csv"), QStringLiteral(".xls"),
                                              QStringLiteral(".html"), QStringLiteral(".doc")};

// The name without its extension: only a real extension goes, whatever its length.
QString withoutExtension(const QString& path)
{
    const QFileInfo info(path);
    const QString suffix = info.suffix();
    // "run.v2" becomes "run" and "run.tar.gz" becomes "run.tar". A name that is nothing but a dot
    // and a suffix, such as ".zrf", is kept whole, since cutting it would leave no name.
    return suffix.isEmpty() || info.fileName() == QLatin1Char('.') + suffix ? path : path.left(path.size() - suffix.size() - 1);
}
} // namespace

TRepGenSetup::TRepGenSetup(TRepGenModel& model, TRepGenSetupHooks hooks, QWidget* parent)
    : QDialog(parent), m_model(model), m_hooks(std::move(hooks)), m_decimalSeparator(RegionalSettings::DecimalSeparator())
{
    setObjectName(QStringLiteral("RepGenSetup"));
    setWindowTitle(Translations::tr("IDS_TS_CAPTION"));
    // The controls must exist before ShowConditions fills them from the model.
    build();
    m_tabs->setCurrentIndex(0);
    ShowConditions();
}

TRepGenSetup::~TRepGenSetup() = default;

QCheckBox* TRepGenSetup::addCheck(const char* name, const char* key, QWidget* parent)
{
    auto* box = new QCheckBox(Translations::tr(key), parent);
    box->setObjectName(QString::fromLatin1(name));
    // setChecked emits toggled as well, so without the m_filling test showing the model's values
    // would count as a change by the user.
    connect(box, &QCheckBox::toggled, this, [this] {
        if (!m_filling)
            m_modified = true;
    });
    return box;
}

QLineEdit* TRepGenSetup::addEdit(const char* name, QWidget* parent, bool whole)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setMaximumWidth(90);
    // Whole numbers take digits only; other fields take digits with at most one decimal separator.
    // With a comma as separator "12,5" can be typed and "12.5" cannot. Neither pattern has a sign,
    // so negative values cannot be entered, and both accept an empty field.
    const QString pattern = whole ? QStringLiteral("[0-9]*")
                                  : QStringLiteral("[0-9]*[") + QRegularExpression::escape(QString(m_decimalSeparator)) +
                                        QStringLiteral("]?[0-9]*");
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), edit));
    // textEdited comes only from typing, not from setText, so code that sets the text must set
    // m_modified itself where that matters.
    connect(edit, &QLineEdit::textEdited, this, [this] {
        if (!m_filling)
            m_modified = true;
    });
    return edit;
}

void TRepGenSetup::build()
{
    auto* layout = new QVBoxLayout(this);
    auto* toolbar = new QToolBar(this);
    auto* menu = new QMenu(Translations::tr("IDS_TS_MENU"), this);
    menu->menuAction()->setObjectName(QStringLiteral("TestSetup_Menu"));
    QAction* title = menu->addAction(Translations::tr("IDS_TS_MENU"));
    // Disabled so that it serves as a heading inside the menu.
    title->setEnabled(false);
    QAction* load = menu->addAction(Translations::tr("IDS_TS_LOAD"), this, &TRepGenSetup::loadClick);
    load->setObjectName(QStringLiteral("Load_Item"));
    QAction* save = menu->addAction(Translations::tr("IDS_TS_SAVE"), this, &TRepGenSetup::saveClick);
    save->setObjectName(QStringLiteral("Save_Item"));
    toolbar->addAction(menu->menuAction());
    // The result is dropped because ApplyClick closes the dialog itself, and a refusal just leaves
    // it open.
    QAction* apply = toolbar->addAction(Translations::tr("IDS_APPLY"), this, [this] { (void)ApplyClick(); });
    apply->setObjectName(QStringLiteral("Close_Item"));
    layout->addWidget(toolbar);

    m_tabs = new QTabWidget(this);
    m_tabs->addTab(buildConditionTab(0), Translations::tr("IDS_TS_STARTTAB"));
    m_tabs->addTab(buildConditionTab(1), Translations::tr("IDS_TS_ENDTAB"));
    m_tabs->addTab(buildConditionTab(2), Translations::tr("IDS_TS_LINETAB"));
    m_tabs->addTab(buildOptionsTab(), Translations::tr("IDS_TS_OPTIONSTAB"));
    m_tabs->addTab(buildSpeedColumnTab(1), Translations::tr("IDS_TS_SC1TAB"));
    m_tabs->addTab(buildSpeedColumnTab(11), Translations::tr("IDS_TS_SC2TAB"));
    layout->addWidget(m_tabs);
}

// Copies the model into the controls, the counterpart of ApplyControls. It also runs after a load,
// so it has to set every control again and end with the dialog counted as unmodified.
void TRepGenSetup::ShowConditions()
{
    // Holds back the change handlers while the controls are filled.
    m_filling = true;
    TTestConditions& c = m_model.Conditions();
    // A check is bound either to a bool field of the test or, without one, to a single bit of
    // BeepFlags.
    for (const Check& check : m_checks)
        check.Box->setChecked(check.Field ? check.Field(c) : (c.BeepFlags & check.BeepBit) != 0);
    for (const Edit& edit : m_edits)
        edit.Box->setText(edit.Fixed ? RegionalSettings::ShownNumber(edit.Get(c), 2)
                                     : RegionalSettings::ShownGeneral(edit.Get(c), 15));
    for (const Radio& radio : m_radios) {
        // A stored value with no matching button leaves the group's choice as it was.
        if (QAbstractButton* button = radio.Group->button(radio.Get(c))) {
            button->setChecked(true);
            // setChecked does not emit idClicked, so it is sent by hand to let whatever is
            // connected to it follow the choice just shown.
            emit radio.Group->idClicked(radio.Get(c));
        }
    }
    m_repeat->setText(QString::number(std::max(1, c.RepeatCount)));
    m_comments->setValue(std::clamp(c.CommentRows, 0, 10));
    // The limit is shown one higher than it is stored: 49 reads "50". confirmGridReset compares
    // the text read back by TestSetup::RowLimit with the stored limit, so both directions must
    // agree, or an untouched field would count as a change.
    m_rowCount->setText(QString::number(m_model.Grid().RowLimit + 1));
    m_autoSaveBase = c.AutoSave.BaseFileName;
    m_autoSaveIndex = c.AutoSave.FileIndex;
    // The format indexes FormatExtensions, so a stored value above 4 falls back to 0.
    m_autoSaveFormat = c.AutoSave.Format <= 4 ? c.AutoSave.Format : 0;
    showAutoSaveName();
    for (int n = 1; n <= TTestConditions::SpeedColumnCount; ++n) {
        const TSpeedColumn& column = c.SpeedColumns[size_t(n - 1)];
        SpeedColumnControls& controls = m_columns[size_t(n - 1)];
        // A stored kind above 4 is shown as 4, and applying the dialog then stores that.
        controls.Type->setCurrentIndex(std::min<int>(column.Kind, 4));
        controls.Start->setText(RegionalSettings::ShownNumber(column.StartValue, 2));
        controls.End->setText(RegionalSettings::ShownNumber(column.EndValue, 2));
        controls.Name->setText(column.Name);
        controls.Use->setChecked(column.Use);
    }
    const QString notDefined = Translations::tr("IDS_NOTDEFINED");
    // The hooks are optional; without one the line is shown as not defined.
    const QString startFinish = m_hooks.StartFinishText ? m_hooks.StartFinishText() : notDefined;
    const QString finish = m_hooks.FinishText ? m_hooks.FinishText() : notDefined;
    for (const char* name : {"Startlinememo", "endstartlinememo"})
        Control<QLineEdit>(QString::fromLatin1(name))->setText(startFinish);
    for (const char* name : {"Finishlinememo", "StartonFinishlinememo"})
        Control<QLineEdit>(QString::fromLatin1(name))->setText(finish);
    // Released only after the last control is set. The two change flags are cleared last, which
    // leaves the dialog matching the model.
    m_filling = false;
    m_modified = false;
    m_unitsChanged = false;
}

// Writes the controls into the model without asking anything. ApplyClick calls confirmGridReset
// first, because that check compares the controls with the old values replaced here.
void TRepGenSetup::ApplyControls()
{
    TTestConditions& c = m_model.Conditions();
    // The loop only adds bits, so the flags start from zero: with the checks for bits 1 and 4
    // ticked they become 5, and a cleared check loses its bit.
    c.BeepFlags = 0;
    for (const Check& check : m_checks) {
        if (check.Field)
            check.Field(c) = check.Box->isChecked();
        else if (check.Box->isChecked())
            c.BeepFlags |= check.BeepBit;
    }
    for (const Edit& edit : m_edits)
        edit.Set(c, edit.Whole ? double(TestSetup::WholeNumber(edit.Box->text()))
                               : TestSetup::Number(edit.Box->text()));
    for (const Radio& radio : m_radios)
        if (radio.Group->checkedId() >= 0)
            radio.Set(c, radio.Group->checkedId());
    c.RepeatCount = TestSetup::RepeatCount(m_repeat->text());
    // Compared before the new count is stored, so the grid is cut back only when the number of
    // comment rows really changes. Three comment rows leave a grid of four rows, one more than the
    // comments.
    if (m_comments->value() != c.CommentRows) {
        TGridInfo& grid = m_model.Grid();
        c.CommentRows = m_comments->value();
        grid.Length = grid.RowCount = c.CommentRows + 1;
        if (m_hooks.ResetGrid)
            m_hooks.ResetGrid();
    }
    c.AutoSave.BaseFileName = m_autoSaveBase;
    c.AutoSave.FileIndex = m_autoSaveIndex;
    c.AutoSave.Format = m_autoSaveFormat;
    c.AutoSave.Extension = FormatExtensions[m_autoSaveFormat];
    m_model.Grid().RowLimit = TestSetup::RowLimit(m_rowCount->text());
    for (int n = 1; n <= TTestConditions::SpeedColumnCount; ++n) {
        TSpeedColumn& column = c.SpeedColumns[size_t(n - 1)];
        const SpeedColumnControls& controls = m_columns[size_t(n - 1)];
        // An empty selection is index -1, which the cast would turn into 255, so it is raised to 0
        // first.
        column.Kind = quint8(std::max(0, controls.Type->currentIndex()));
        column.StartValue = TestSetup::Number(controls.Start->text());
        column.EndValue = TestSetup::Number(controls.End->text());
        column.Use = controls.Use->isChecked();
        column.Name = controls.Name->text();
        // A used column needs a name, so column 3 left blank is stored as "Speed Column 3". An
        // unused column may keep an empty name.
        if (column.Use && column.Name.isEmpty())
            column.Name = QStringLiteral("Speed Column %1").arg(n);
    }
}

// Asks only when the layout would change and there are results to lose; otherwise it agrees
// silently.
bool TRepGenSetup::confirmGridReset()
{
    const TTestConditions& c = m_model.Conditions();
    const TGridInfo& grid = m_model.Grid();
    const bool layoutChanges = m_comments->value() != c.CommentRows || TestSetup::RowLimit(m_rowCount->text()) != grid.RowLimit;
    // Uses the stored comment count, since the present grid was laid out with it. With three
    // comment rows a length of 4 holds no results and 5 or more does.
    const bool holdsResults = grid.Length > c.CommentRows + 1;
    if (!layoutChanges || !holdsResults)
        return true;
    return dialogs().message(this, MessageKind::Question, windowTitle(), Translations::tr("IDS_TS_RESETQUERY"),
                             QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

bool TRepGenSetup::ApplyClick()
{
    // The results go with a new grid layout, so the user is asked before they are cleared.
    if (!confirmGridReset())
        return false;
    // The model is updated before accept(), so a caller that sees Accepted finds the new
    // conditions in place.
    ApplyControls();
    accept();
    return true;
}

void TRepGenSetup::repeatStep(int step)
{
    // Steps from the number now in the field and stops at 1, so stepping down from 1 stays at 1.
    m_repeat->setText(QString::number(std::max(1, TestSetup::RepeatCount(m_repeat->text()) + step)));
    m_modified = true;
}

// Runs after the box of column n, counted from 1, has changed. The new state is worked out on a
// copy of the ticks and then written back to all boxes.
void TRepGenSetup::speedUseClicked(int n, bool on)
{
    TestSetup::TUseTicks ticks{};
    for (int k = 1; k <= TTestConditions::SpeedColumnCount; ++k)
        ticks[size_t(k - 1)] = m_columns[size_t(k - 1)].Use->isChecked();
    if (on) {
        TestSetup::TickSpeedColumn(ticks, n);
    } else {
        // The click has already cleared the box, so its tick is put back in the copy to let
        // UntickSpeedColumn decide from the state before the click.
        ticks[size_t(n - 1)] = true;
        if (!TestSetup::UntickSpeedColumn(ticks, n))
            dialogs().message(this, MessageKind::Information, windowTitle(),
                              Translations::tr("IDS_SPEEDCOLUMNUNCHECKEDINFO"), QMessageBox::Ok);
    }
    // Written back even after a refusal, so that the boxes show the ticks as decided and not as
    // clicked.
    for (int k = 1; k <= TTestConditions::SpeedColumnCount; ++k)
        m_columns[size_t(k - 1)].Use->setChecked(ticks[size_t(k - 1)]);
}

void TRepGenSetup::setAllSpeedColumns(bool on)
{
    for (SpeedColumnControls& controls : m_columns)
        controls.Use->setChecked(on);
}

// Fills the columns from the first one on. Three generated columns leave 1 to 3 in use and the
// rest unticked, with their old numbers still in place; generated columns beyond the available
// controls are dropped.
void TRepGenSetup::ApplyGeneratedColumns(int type, const std::vector<TestSetup::TGeneratedColumn>& columns)
{
    for (SpeedColumnControls& controls : m_columns)
        controls.Use->setChecked(false);
    for (size_t i = 0; i < columns.size() && i < m_columns.size(); ++i) {
        SpeedColumnControls& controls = m_columns[i];
        const TestSetup::TGeneratedColumn& column = columns[i];
        controls.Type->setCurrentIndex(type);
        controls.Start->setText(RegionalSettings::ShownNumber(column.Start, 2));
        // Without an end value the column's end and name fields keep their present text.
        if (column.End) {
            controls.End->setText(RegionalSettings::ShownNumber(*column.End, 2));
            controls.Name->setText(column.Name);
        }
        controls.Use->setChecked(true);
    }
}

void TRepGenSetup::autoGenerateClick()
{
    TRepGenAutoGenerateSpeedCol dialog(this);
    if (dialog.exec() == QDialog::Accepted)
        ApplyGeneratedColumns(dialog.Type(), dialog.Columns());
}

// Shows the name without its folder: base "runs/brake", index 3 and format 1 give "brake-3.csv".
void TRepGenSetup::showAutoSaveName()
{
    const QString extension = FormatExtensions[m_autoSaveFormat];
    m_autoSaveName->setText(QFileInfo(m_autoSaveBase).fileName() + QLatin1Char('-') + QString::number(m_autoSaveIndex) + extension);
    m_autoSaveFormatText->setText(extension);
}

// Checks the folder of the full name and only reports when it is missing; the setting itself stays
// as chosen. A relative base is looked up from the current directory.
void TRepGenSetup::autoSaveClicked()
{
    const QString file = m_autoSaveBase + QLatin1Char('-') + QString::number(m_autoSaveIndex) + FormatExtensions[m_autoSaveFormat];
    if (!QFileInfo(file).absoluteDir().exists())
        dialogs().message(this, MessageKind::Error, windowTitle(), Translations::tr("IDS_AUTOSAVEDIR_ERR"), QMessageBox::Ok);
}

void TRepGenSetup::changeAutoSaveName()
{
    const QString filters = QStringLiteral("Test Setup File(*.zrf);;") + fileFilter(Translations::tr("IDS_TS_TEXTFILE"), {QStringLiteral("txt")});
    const SaveChoice choice = dialogs().saveFile(this, windowTitle(), m_autoSaveBase, filters, 1);
    // An empty path means the user cancelled.
    if (choice.path.isEmpty())
        return;
    // The index and the format's extension are added later, so an extension kept here would give
    // names like "brake.txt-3.csv".
    m_autoSaveBase = withoutExtension(choice.path);
    m_modified = true;
    showAutoSaveName();
}

void TRepGenSetup::chooseFormat()
{
    const std::optional<TResultsFileFormat> format = ResultsFormatFromChoice(TResultsFormat::Choose(this));
    if (!format)
        return;
    // The enum value becomes the index into FormatExtensions that showAutoSaveName uses next.
    m_autoSaveFormat = quint8(*format);
    m_modified = true;
    showAutoSaveName();
}

void TRepGenSetup::loadClick()
{
    if (!m_hooks.LoadSetUp)
        return;
    m_hooks.LoadSetUp();
    // Refills every control from the model, so entries not yet applied are replaced.
    ShowConditions();
}

void TRepGenSetup::saveClick()
{
    if (!m_hooks.SaveSetUp)
        return;
    // The save hook takes no arguments and gets nothing from the controls, so the entries go into
    // the model first.
    ApplyControls();
    (void)m_hooks.SaveSetUp();
}
