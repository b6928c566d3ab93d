/*
 * Checks the dialog service that dialogs() returns, in its scripted and its real form. A
 * ScriptedDialogs object takes over while it lives, answers from queued buttons and paths and
 * records each call, so those tests show no window. The tests of real windows schedule an action
 * first and then make the blocking call, whose own event loop runs the action that closes the
 * window.
 */
#include "platform/Dialogs.h"
#include "support/ScriptedDialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace
{
// Acts on the modal window of type T as soon as it is up; gives up after a while so a missing window
// fails the test instead of hanging it.
template <typename T> void whenModalShows(std::function<void(T*)> action, int triesLeft = 200)
{
    // One look every 10 ms, 201 at the default count, so it gives up after about two seconds. The
    // action is captured by value because this function has returned long before the timer fires.
    QTimer::singleShot(10, [action, triesLeft] {
        // A modal window of another type counts as missing, and the polling goes on.
        if (auto* window = qobject_cast<T*>(QApplication::activeModalWidget())) {
            action(window);
        } else if (triesLeft > 0) {
            whenModalShows<T>(action, triesLeft - 1);
        } else {
            ADD_FAILURE() << "no modal window appeared";
            // Closing whatever is open lets the blocking call in the test return; the failure
            // recorded above does not end the test by itself.
            QApplication::closeAllWindows();
        }
    });
}
} // namespace

TEST(Dialogs, BuiltInServiceShowsRealWindows)
{
    EXPECT_NE(dynamic_cast<WidgetDialogService*>(&dialogs()), nullptr);
}

TEST(Dialogs, ScriptedServiceReplacesTheBuiltInOneWhileItLives)
{
    {
        ScriptedDialogs scripted;
        EXPECT_EQ(&dialogs(), &scripted);
        {
            // Replacements nest: the end of the inner one brings back the outer one, and only the
            // end of the outer one brings back the built-in service.
            ScriptedDialogs inner;
            EXPECT_EQ(&dialogs(), &inner);
        }
        EXPECT_EQ(&dialogs(), &scripted);
    }
    EXPECT_NE(dynamic_cast<WidgetDialogService*>(&dialogs()), nullptr);
}

TEST(Dialogs, ScriptedMessagesAnswerAndAreRecorded)
{
    ScriptedDialogs scripted;
    // One answer for two messages. The first call uses it up, and the second falls back to its
    // only button, Ok.
    scripted.pushButton(QMessageBox::No);
    EXPECT_EQ(dialogs().message(nullptr, MessageKind::Question, "Save", "Save the file?",
                                QMessageBox::Yes | QMessageBox::No),
              QMessageBox::No);
    EXPECT_EQ(
        dialogs().message(nullptr, MessageKind::Error, "Error", "No response from ZAVO", QMessageBox::Ok),
        QMessageBox::Ok);
    ASSERT_EQ(scripted.calls().size(), 2);
    EXPECT_EQ(scripted.calls()[0].callKind, ScriptedDialogs::CallKind::Message);
    EXPECT_EQ(scripted.calls()[0].kind, MessageKind::Question);
    EXPECT_EQ(scripted.calls()[0].title, "Save");
    EXPECT_EQ(scripted.calls()[0].text, "Save the file?");
    EXPECT_EQ(scripted.calls()[0].buttons, QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(scripted.calls()[1].kind, MessageKind::Error);
    EXPECT_EQ(scripted.pendingButtons(), 0);
}

TEST(Dialogs, UnscriptedMessageTakesTheFirstButton)
{
    ScriptedDialogs scripted;
    // First means the lowest flag value, not the order written here: Yes is 0x4000, No 0x10000 and
    // Cancel 0x400000.
    EXPECT_EQ(dialogs().message(nullptr, MessageKind::Question, {}, {},
                                QMessageBox::Cancel | QMessageBox::No | QMessageBox::Yes),
              QMessageBox::Yes);
    EXPECT_EQ(dialogs().message(nullptr, MessageKind::Warning, {}, {}, QMessageBox::Ok | QMessageBox::Cancel),
              QMessageBox::Ok);
    // With no buttons offered there is none to fall back on, so the answer is NoButton.
    EXPECT_EQ(dialogs().message(nullptr, MessageKind::Information, {}, {}, QMessageBox::NoButton),
              QMessageBox::NoButton);
}

TEST(Dialogs, ScriptedFileDialogsAnswerAndAreRecorded)
{
    ScriptedDialogs scripted;
    // Open, save and folder dialogs draw from the same queue, so the paths have to be pushed in
    // the order of the calls below.
    scripted.pushPath("/data/run.zav");
    scripted.pushPath("/data/out.csv");
    scripted.pushPath("/data");
    const QString filter = fileFilter("ZAV Files", {"zav"});
    EXPECT_EQ(dialogs().openFileName(nullptr, "Load", "/data", filter), "/data/run.zav");
    EXPECT_EQ(dialogs().saveFileName(nullptr, "Save", "/home", "CSV (*.csv)"), "/data/out.csv");
    EXPECT_EQ(dialogs().existingFolder(nullptr, "Folder", "/"), "/data");
    EXPECT_TRUE(dialogs().openFileName(nullptr, "Load", "/data", filter).isEmpty()); // nothing queued: cancel
    // The cancelled call is recorded too, which makes four calls for three queued paths.
    ASSERT_EQ(scripted.calls().size(), 4);
    EXPECT_EQ(scripted.calls()[0].callKind, ScriptedDialogs::CallKind::OpenFile);
    EXPECT_EQ(scripted.calls()[0].title, "Load");
    // For file dialogs the text field holds the starting folder.
    EXPECT_EQ(scripted.calls()[0].text, "/data");
    EXPECT_EQ(scripted.calls()[0].filters, filter);
    EXPECT_EQ(scripted.calls()[1].callKind, ScriptedDialogs::CallKind::SaveFile);
    EXPECT_EQ(scripted.calls()[2].callKind, ScriptedDialogs::CallKind::Folder);
    scripted.clearCalls();
    EXPECT_TRUE(scripted.calls().isEmpty());
}

TEST(Dialogs, FilterOffersLowerAndUpperCaseExtensions)
{
    EXPECT_EQ(fileFilter("ZAV Files", {"zav"}), "ZAV Files (*.zav *.ZAV)");
    // A leading dot or "*." is stripped and the rest is put in both cases, so "*.KSN" gives *.ksn
    // before *.KSN.
    EXPECT_EQ(fileFilter("Data", {".zav", "*.KSN"}), "Data (*.zav *.ZAV *.ksn *.KSN)");
    // Blank entries are dropped, and "ZAV" adds nothing because "zav" already gave both forms.
    EXPECT_EQ(fileFilter("Data", {"zav", "ZAV", " ", ""}), "Data (*.zav *.ZAV)");
    EXPECT_EQ(fileFilter("All", {}), "All (*)");
    // Digits have no case, so both forms are equal and the pattern appears once.
    EXPECT_EQ(fileFilter("Digits", {"123"}), "Digits (*.123)");
}

TEST(Dialogs, BuiltInMessageBoxReturnsTheButtonPressed)
{
    // Has to come before the message call, which blocks until the box closes. The timer then fires
    // inside the box's own event loop.
    whenModalShows<QMessageBox>([](QMessageBox* box) {
        EXPECT_EQ(box->text(), "Overwrite?");
        EXPECT_EQ(box->icon(), QMessageBox::Question);
        box->button(QMessageBox::No)->click();
    });
    EXPECT_EQ(dialogs().message(nullptr, MessageKind::Question, "Title", "Overwrite?",
                                QMessageBox::Yes | QMessageBox::No),
              QMessageBox::No);
}

TEST(Dialogs, BuiltInFileDialogGivesNothingWhenCancelled)
{
    // Rejecting stands for the user's cancel, which must come back as an empty name.
    whenModalShows<QFileDialog>([](QFileDialog* dialog) { dialog->reject(); });
    EXPECT_TRUE(
        dialogs().openFileName(nullptr, "Load", QDir::tempPath(), fileFilter("ZAV", {"zav"})).isEmpty());
}

// A box with a short text and a long title is as wide as its title needs, so the title bar shows it whole.
TEST(Dialogs, AMessageBoxIsWideEnoughForItsTitle)
{
    const QString title = QStringLiteral("Save Configuration of the Report Generator Test Templates");
    // Stays 0 if no box appears, so the check at the end fails too. Capturing it by reference
    // works because the message call returns only after the box has closed.
    int width = 0;
    whenModalShows<QMessageBox>([&width](QMessageBox* box) {
        width = box->width();
        box->accept();
    });
    (void)WidgetDialogService().message(nullptr, MessageKind::Information, title, QStringLiteral("Saved."),
                                        QMessageBox::Ok);
    // Measured in the title bar's font, with 100 pixels required beyond the text itself.
    EXPECT_GE(width, QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(title) + 100);
}
