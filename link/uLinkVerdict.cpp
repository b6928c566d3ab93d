/*
 * Builds messages for the user from translation keys, translating only when the text is asked for.
 */
#include "uLinkVerdict.h"

#include "platform/Translations.h"

QString TLinkMessage::text() const
{
    // Without a first key the text starts with the detail as it stands.
    QString result = Key != nullptr ? Translations::tr(Key) : QString();
    result += Detail;
    if (SecondKey != nullptr)
        result += QStringLiteral("\r\n") + Translations::tr(SecondKey);
    return result;
}

TLinkMessage TLinkMessage::information(const char* key, const QString& detail)
{
    return {Kind::Information, key, detail, nullptr};
}

TLinkMessage TLinkMessage::error(const char* key, const QString& detail, const char* secondKey)
{
    return {Kind::Error, key, detail, secondKey};
}
