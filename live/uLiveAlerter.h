#pragma once
// The sounds and choices a live window asks of the desktop: the alert beep, the caption flash and the
// colour dialog. One instance is in use; tests install their own to count beeps and answer colours.
#include <QColor>

#include <optional>

class QWidget;

class ILiveAlerter
{
public:
    virtual ~ILiveAlerter() = default;
    /// The system beep of a level alert.
    virtual void Beep() = 0;
    /// Flashes window's caption once.
    virtual void Flash(QWidget& window) = 0;
    /// The colour dialog opened on current; nothing when cancelled.
    virtual std::optional<QColor> ChooseColour(QWidget* parent, const QColor& current) = 0;
};

/// The alerter in use: the installed one, otherwise the desktop's.
ILiveAlerter& LiveAlerter();
/// Installs alerter (nullptr: the desktop's again); the caller keeps it alive while installed.
void SetLiveAlerter(ILiveAlerter* alerter);
