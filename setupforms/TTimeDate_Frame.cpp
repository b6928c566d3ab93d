/*
 * Lays out two captioned lines in a group box, one for the PC's time and date and one for the
 * logger's. Both value labels start empty, and no clock is read here.
 */
#include "TTimeDate_Frame.h"

#include "platform/Translations.h"

#include <QGridLayout>
#include <QLabel>

TTimeDate_Frame::TTimeDate_Frame(QWidget* parent) : QGroupBox(Translations::tr("IDS_TIMEDATE_GROUP"), parent)
{
    setObjectName(QStringLiteral("TimeDate_Frame1"));
    auto* layout = new QGridLayout(this);
    m_pcCaption = new QLabel(Translations::tr("IDS_PCTIMEDATE"), this);
    m_pc = new QLabel(this);
    m_pc->setObjectName(QStringLiteral("PC_Label"));
    m_loggerCaption = new QLabel(Translations::tr("IDS_ZAVOTIMEDATE"), this);
    m_loggerCaption->setObjectName(QStringLiteral("ZAVOCaption_Label"));
    m_logger = new QLabel(this);
    m_logger->setObjectName(QStringLiteral("ZAVO_Label"));
    layout->addWidget(m_pcCaption, 0, 0);
    layout->addWidget(m_pc, 0, 1);
    layout->addWidget(m_loggerCaption, 1, 0);
    layout->addWidget(m_logger, 1, 1);
    // Gives spare width to the values, so the captions stay narrow.
    layout->setColumnStretch(1, 1);
}
