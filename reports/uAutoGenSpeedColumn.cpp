/*
 * Shows the dialog that turns a start, an end and an increment into speed columns. The constructor
 * lays out a toolbar, a type list and three number edits; Apply() reads the edits, lets
 * TestSetup::AutoGenerate compute and keeps the result. Type() and Columns() are for the caller to
 * read once the dialog was accepted, since the columns are stored only on that path.
 */
#include "uAutoGenSpeedColumn.h"

#include "platform/Dialogs.h"
#include "platform/RegionalSettings.h"
#include "platform/Translations.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QToolBar>
#include <QVBoxLayout>

TRepGenAutoGenerateSpeedCol::TRepGenAutoGenerateSpeedCol(QWidget* parent)
    : QDialog(parent), m_decimalSeparator(RegionalSettings::DecimalSeparator())
{
    setObjectName(QStringLiteral("RepGenAutoGenerateSpeedCol"));
    setWindowTitle(Translations::tr("IDS_TS_AUTOGENERATE"));
    auto* layout = new QVBoxLayout(this);
    auto* toolbar = new QToolBar(this);
    toolbar->addAction(Translations::tr("IDS_APPLY"), this, [this] { (void)Apply(); })->setObjectName(QStringLiteral("Apply_Item"));
    toolbar->addAction(Translations::tr("IDS_CANCEL"), this, &QDialog::reject)->setObjectName(QStringLiteral("Cancel_Item"));
    layout->addWidget(toolbar);
    auto* form = new QFormLayout;
    m_type = new QComboBox(this);
    m_type->setObjectName(QStringLiteral("scType"));
    for (const char* key : {"IDS_TS_SC_SPEEDSPEED", "IDS_TS_SC_SPEEDDIST", "IDS_TS_SC_TRIGSPEED", "IDS_TS_SC_TRIGDIST",
                            "IDS_TS_SC_DISTDIST"})
        m_type->addItem(Translations::tr(key));
    form->addRow(Translations::tr("IDS_TS_AG_TYPE"), m_type);
    // No negatives: digits and one decimal separator.
    const QRegularExpression number(QStringLiteral("[0-9]*[") + QRegularExpression::escape(QString(m_decimalSeparator)) +
                                    QStringLiteral("]?[0-9]*"));
    const auto edit = [&](const char* name, const char* key) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        // An empty edit passes too, as each part of the pattern is optional. With a comma as
        // separator "12,5" and ",5" are accepted and "1,2,3" is not.
        e->setValidator(new QRegularExpressionValidator(number, e));
        form->addRow(Translations::tr(key), e);
        return e;
    };
    m_start = edit("scStart", "IDS_TS_AG_START");
    m_end = edit("scEnd", "IDS_TS_AG_END");
    m_increment = edit("scInc", "IDS_TS_AG_INC");
    layout->addLayout(form);
}

int TRepGenAutoGenerateSpeedCol::Type() const
{
    // currentIndex() is -1 when nothing is selected; that counts as the first type. The number is
    // the position in the constructor's key list, so reordering the keys there changes its
    // meaning.
    return std::max(0, m_type->currentIndex());
}

bool TRepGenAutoGenerateSpeedCol::Apply()
{
    const auto value = [this](const QLineEdit* e) { return TestSetup::Number(e->text()); };
    const auto columns = TestSetup::AutoGenerate(value(m_start), value(m_end), value(m_increment));
    if (!columns) {
        dialogs().message(this, MessageKind::Information, windowTitle(), Translations::tr("IDS_TS_AG_ZEROINC"), QMessageBox::Ok);
        m_increment->setFocus();
        return false;
    }
    // Stored before accept(), so that a handler of the accepted signal already finds the new
    // columns.
    m_columns = *columns;
    accept();
    return true;
}
