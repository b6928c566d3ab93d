/*
 * Builds a dialog of five radio buttons whose button ids double as the dialog's result codes, so
 * one click ends the modal loop with the kind itself. Choose passes that number on and turns any
 * other result into 0.
 */
#include "reports/uResultsFormat.h"

#include "platform/Translations.h"

#include <QButtonGroup>
#include <QGuiApplication>
#include <QGroupBox>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

TResultsFormat::TResultsFormat(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("ResultsFormat"));
    setWindowTitle(Translations::tr("IDS_RGRID_RESULTSFORMAT"));
    auto* layout = new QVBoxLayout(this);
    auto* box = new QGroupBox(Translations::tr("IDS_RGRID_OUTPUTFORMAT"), this);
    auto* boxLayout = new QVBoxLayout(box);
    m_group = new QButtonGroup(this);
    const char* keys[] = {"IDS_RGRID_FORMAT_TXT", "IDS_RGRID_FORMAT_CSV", "IDS_RGRID_FORMAT_XLS",
                          "IDS_RGRID_FORMAT_HTML", "IDS_RGRID_FORMAT_DOC"};
    for (int n = 0; n < 5; ++n) {
        auto* item = new QRadioButton(Translations::tr(keys[n]), box);
        item->setObjectName(QStringLiteral("ResultsFormatItem%1").arg(n + 1));
        // Ids start at 1 because 0 is also QDialog::Rejected: with id 0 the first kind would read
        // as a dialog closed without a choice.
        m_group->addButton(item, n + 1);
        boxLayout->addWidget(item);
    }
    layout->addWidget(box);
    // idClicked follows a click, not setChecked, so ticking a button from code leaves the dialog
    // open.
    connect(m_group, &QButtonGroup::idClicked, this, [this](int id) { done(id); });
    adjustSize();
    if (const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

QRadioButton* TResultsFormat::Item(int kind) const
{
    return qobject_cast<QRadioButton*>(m_group->button(kind));
}

int TResultsFormat::Choose(QWidget* parent)
{
    TResultsFormat dialog(parent);
    const int result = dialog.exec();
    return result >= 1 && result <= 5 ? result : 0;
}
