/*
 * Creates, fills and closes one text file per test series. Open takes a free name and sends the
 * head lines through WriteLine, which also takes the later lines until Close ends or deletes the
 * file. m_headOnly decides on that deletion, and m_noFile whether ShownFileName gives a name.
 */
#include "uCoastdownLog.h"

#include "platform/Translations.h"

#include <QDir>
#include <QFileInfo>

void TCoastdownLog::SetFolder(const QString& folder)
{
    m_folder = folder;
    if (!m_folder.isEmpty() && !m_folder.endsWith(QLatin1Char('/')))
        m_folder += QLatin1Char('/');
}

// The stamp stops at minutes, so a second log at 14:07 on 5 March 2024 becomes
// 05-03-24_14-07_1.log; Open truncates, and a taken name would lose its contents.
QString TCoastdownLog::NameFor(const QDateTime& now) const
{
    const QString stamp = m_folder + now.toString(QStringLiteral("dd-MM-yy_hh-mm"));
    QString name = stamp + QStringLiteral(".log");
    for (int n = 1; QFileInfo::exists(name); ++n)
        name = stamp + QLatin1Char('_') + QString::number(n) + QStringLiteral(".log");
    return name;
}

QString TCoastdownLog::Open(const QString& sourceLine, const QString& rangesLine, const QString& unitLine,
                           const QDateTime& now)
{
    if (m_file.isOpen())
        m_file.close();
    m_file.setFileName(NameFor(now));
    m_noFile = !m_file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text);
    if (m_noFile)
        return Translations::tr("IDS_CANTCREATE") + QLatin1Char(' ') + m_file.fileName() + QStringLiteral(": ") +
               m_file.errorString();
    for (const QString& line : {QString(), sourceLine, QString(), rangesLine, unitLine, QString()})
        WriteLine(line);
    // Set only after the head, as each WriteLine clears it.
    m_headOnly = true;
    return QString();
}

void TCoastdownLog::WriteLine(const QString& line)
{
    if (!m_file.isOpen())
        return;
    m_file.write((line + QLatin1Char('\n')).toUtf8());
    m_file.flush();
    m_headOnly = false;
}

QString TCoastdownLog::Close(const QStringList& summary)
{
    if (!m_file.isOpen())
        return QString();
    // A Start and a Stop without a run in between leave nothing worth a file.
    if (m_headOnly && summary.isEmpty()) {
        m_file.close();
        // If removal fails, the file remains and its name is still shown.
        m_noFile = QFile::remove(m_file.fileName());
        return QString();
    }
    for (const QString& line : summary)
        WriteLine(line);
    WriteLine(QString());
    // Read before closing, which can reset the error.
    const bool ok = m_file.error() == QFileDevice::NoError;
    const QString error = m_file.errorString();
    m_file.close();
    return ok ? QString() : error;
}
