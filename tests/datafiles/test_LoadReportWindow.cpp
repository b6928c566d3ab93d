// The load report's window in the languages whose labels are longest.
#include "datafiles/TLoadReport_Form.h"
#include "platform/Translations.h"

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <gtest/gtest.h>

// Label widths differ by language, so each language is loaded before its label is made. A scroll
// range of zero means the longest line fits the window. English is put back at the end because the
// loaded language is shared by all tests.
TEST(LoadReportWindow, EveryValueIsInViewInEachLanguage)
{
    for (const int language : {Translations::English, Translations::French, Translations::German,
                               Translations::Italian}) {
        (void)Translations::load(language);
        const QString label = Translations::tr("IDS_SAMPLERATE") + QStringLiteral(" (Hz) :                             ");
        TLoadReport_Form window;
        window.ShowReport({Translations::tr("IDS_FILEINFO"), label + QStringLiteral("   10.00")});
        // Lets the window finish its layout, on which the scroll range depends.
        QCoreApplication::processEvents();
        auto* text = window.findChild<QPlainTextEdit*>();
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->horizontalScrollBar()->maximum(), 0) << Translations::languageCode(language).toStdString();
    }
    (void)Translations::load(Translations::English);
}
