/*
 * Asks for a log rate and keeps two outcomes apart: cancelling gives no value, unreadable text
 * gives 0, which the caller must expect.
 */
#include "TLogRate_Dialog.h"

#include "platform/Translations.h"
#include "uZAV_Numbers.h"

#include <QInputDialog>

namespace TLogRate_Dialog {

std::optional<double> Ask(QWidget* parent)
{
    bool ok = false;
    const QString text = QInputDialog::getText(parent, Translations::tr("IDS_LOGRATE_ERROR2"),
                                               Translations::tr("IDS_ENTER_LOGRATE"), QLineEdit::Normal,
                                               QStringLiteral("0.00"), &ok);
    if (!ok)
        return std::nullopt;
    // Kept in a variable because the string_view below points into it.
    const QByteArray bytes = text.trimmed().toLatin1();
    double rate = 0.0;
    if (!ZavNumbers::ParseEitherSeparator(std::string_view(bytes.data(), size_t(bytes.size())), rate))
        rate = 0.0;
    return rate;
}

} // namespace TLogRate_Dialog
