/*
 * Offers export rates and closes as accepted once the owner's handler succeeds.
 */
#include "TAutoRoute.h"

#include "platform/Translations.h"
#include "uExportAutoRoute.h"

#include <QComboBox>
#include <QVBoxLayout>

TAutoRoute::TAutoRoute(double logRate, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TAutoRoute"));
    setWindowTitle(Translations::tr("IDS_TOMAPPINGSOFTWARE"));
    auto* layout = new QVBoxLayout(this);
    m_rates = new QComboBox(this);
    m_rates->setObjectName(QStringLiteral("ExportRate_ComboBox"));
    m_rates->setPlaceholderText(Translations::tr("IDS_SELECTEXPORTRATE"));
    m_rates->addItems(AutoRoute::EntryTexts(logRate));
    // With no current entry, choosing even the first one counts as a change.
    m_rates->setCurrentIndex(-1);
    layout->addWidget(m_rates);
    // Connected after filling, so the set-up cannot start an export. Without a handler nothing
    // happens.
    connect(m_rates, &QComboBox::currentIndexChanged, this, [this](int entry) {
        if (entry >= 0 && ExportRate_ComboBoxChange && ExportRate_ComboBoxChange(entry))
            accept();
    });
}
