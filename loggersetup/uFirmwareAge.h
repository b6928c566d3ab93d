#pragma once
// Whether a logger's firmware is older than a set-up form expects. A version text such as "ZAVO KA 2.0e" is
// read from its last blank-separated word, lower-cased: from its first digit up to, not including, its last
// character is the version number (always with '.', whatever the locale); the last character is the letter.
#include <QString>

#include <optional>

struct TFirmwareAge {
    double Number = 0.0;
    char Letter = 0; ///< 0 when the text gave none
    bool operator==(const TFirmwareAge&) const = default;
};

/// The version of a firmware text. A text without a blank before its last word gives 0 with
/// noBlankLetter; a number that cannot be read gives 0 with letter code 0.
[[nodiscard]] TFirmwareAge ParseFirmwareAge(const QString& text, char noBlankLetter = 0);
/// Out of date: the minimum number is greater, or equal with a smaller letter.
[[nodiscard]] bool FirmwareOutOfDate(const TFirmwareAge& version, const TFirmwareAge& minimum);
/// The speed-sensor loggers' minimum: model 6 (the 100 Hz one) needs 2.0e; nothing for model 5 (never
/// out of date) and any other model.
[[nodiscard]] std::optional<TFirmwareAge> SpeedSensorMinimumFirmware(int model);
