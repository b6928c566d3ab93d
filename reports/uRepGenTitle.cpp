// The report generator's title: the test loaded, whether it was changed since it was loaded or saved, and the
// batch entry running. The changed state is the window's own; the title is only ever made from it, in the
// language chosen now.
#include "uRepGen.h"

#include "uBuiltInTests.h"

#include "platform/Dialogs.h"
#include "platform/Translations.h"

namespace
{
const QString TitleNameSeparator = QStringLiteral(" - ");

QString modifiedSuffix()
{
    return QStringLiteral(" (") + Translations::tr("IDS_MODIFIED") + QLatin1Char(')');
}
} // namespace

QString TRepGen::TitleText() const
{
    QString title = Translations::tr("IDS_REPGEN");
    if (!m_testName.isEmpty())
        title += TitleNameSeparator + TestNameInLanguage(m_testName);
    if (m_testModified)
        title += modifiedSuffix();
    return title + m_batchEntry;
}

void TRepGen::SetTestTitle(const QString& name)
{
    m_testName = name;
    m_testModified = false;
    m_batchEntry.clear();
    setWindowTitle(TitleText());
}

void TRepGen::MarkTestModified()
{
    m_testModified = true;
    setWindowTitle(TitleText());
}

void TRepGen::SetBatchEntryTitle(int entry, int count)
{
    m_batchEntry = QStringLiteral(" - (%1/%2)").arg(entry).arg(count);
    setWindowTitle(TitleText());
}

bool TRepGen::AskSaveModifiedTest()
{
    if (!m_testModified || !m_hooks.SaveTestAs)
        return true;
    const auto answer = dialogs().message(this, MessageKind::Question, windowTitle(),
                                          Translations::tr("IDS_TESTMODIFIED") + QStringLiteral("\r\n") +
                                              Translations::tr("IDS_SAVE_TEST_QUERY"),
                                          QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (answer == QMessageBox::No)
        return true;
    // A save dialog cancelled, or a save that failed, leaves the changes nowhere but in this test.
    return answer == QMessageBox::Yes && !m_hooks.SaveTestAs().isEmpty();
}
