/*
 * Asks the user to pick one of two receivers in a modal dialog and returns the choice as 1 or 2.
 */
#include "uGPSEngineSelect.h"

#include "platform/Translations.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TGPSEngineSelect::TGPSEngineSelect(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("GPSEngineSelect"));
    setWindowTitle(Translations::tr("IDS_GPSENGINE_SELECT"));
    auto* group = new QGroupBox(Translations::tr("IDS_GPSENGINE_GROUP"), this);
    group->setObjectName(QStringLiteral("RadioGroup1"));
    auto* first = new QRadioButton(Translations::tr("IDS_GPSENGINE_1"), group);
    first->setObjectName(QStringLiteral("RadioGroup10"));
    // One button is checked from the start, and the shared parent keeps the two exclusive, so
    // there is exactly one choice.
    first->setChecked(true);
    m_second = new QRadioButton(Translations::tr("IDS_GPSENGINE_2"), group);
    m_second->setObjectName(QStringLiteral("RadioGroup11"));
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->addWidget(first);
    groupLayout->addWidget(m_second);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(Translations::tr("IDS_OKBUTTON"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("OK_Btn"));
    ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(buttons);
    // Comes after the layout is filled so that the hint covers the contents; a hint 180 wide
    // becomes 220, its height unchanged.
    setFixedSize(sizeHint().expandedTo(QSize(220, 0)));
}

int TGPSEngineSelect::Receiver() const
{
    return m_second->isChecked() ? 2 : 1;
}

int AskGPSEngine(QWidget* parent)
{
    TGPSEngineSelect dialog(parent);
    (void)dialog.exec();
    // Read whichever way the dialog closed: Esc also yields the button checked at that moment, 1
    // if untouched.
    return dialog.Receiver();
}
