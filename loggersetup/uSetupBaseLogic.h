#pragma once
// What the set-up base form shows and decides, without the form: the Info page texts, the close request's
// checks of the channel selection, the health check's card geometry and report, the clock bytes.
#include "uLoggerSettings.h"

#include <QString>
#include <QStringList>

class TZAVOType;

/// The Info page's label texts.
struct TInfoPanelTexts {
    QString Version;
    QString Serial;
    QString Revision;
    QString Hardware;
    QString PowerSupply;
    QString GPSRevision;
    QString InternalBattery;
    bool ColdStartNeeded = false;
};

/// The Info page of a logger (texts in the loaded language).
[[nodiscard]] TInfoPanelTexts InfoPanelTexts(const TZAVOType& type, const TInfoTabInfo& info);

/// A supply voltage as the Info page and the report write it ("12.34").
[[nodiscard]] QString VoltsText(double volts);
