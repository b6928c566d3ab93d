// The column set-up, memory-store, icon, batch test and pick-test dialogs driven through their controls.
#include "MemoryStoresSaved.h"
#include "support/ScriptedDialogs.h"

#include "core/uMemoryStore.h"
#include "reports/uBatchTestFile.h"
#include "reports/uColumnSetup.h"
#include "reports/uRepGenBatchTest.h"
#include "reports/uRepGenMemStore.h"
#include "reports/uRepGenPickTest.h"
#include "reports/uRepGenSelectIcon.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace
{
// Marks speed columns 1, 4 and 7 as used. The gaps make a column's place in the list differ from
// its number, so a test can tell which of the two is stored.
TColumnListSources listSources()
{
    TColumnListSources s;
    s.DistanceLetter = QStringLiteral("f");
    s.SpeedUnit = QStringLiteral("km/h");
    for (int n : {1, 4, 7}) {
        s.SpeedColumnUsed[size_t(n - 1)] = true;
        s.SpeedColumnNames[size_t(n - 1)] = QStringLiteral("Speed Column %1").arg(n);
    }
    return s;
}

// The file is closed when the QFile goes out of scope, so the bytes are written before a dialog
// reads them. A failed ASSERT leaves just this helper, and the calling test goes on.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

const QByteArray TestFile = "Corvantis Config File Version 5\r\n[Sections Saved]\r\nReport Generator Settings\r\n\r\n[Report Generator]\r\n";

using StoresKept = MemoryStoresSaved;
} // namespace

TEST(ColumnSetupDialog, ChoosingAParameterSetsTheLabelAndOkStoresTheKind)
{
    TColumnData column;
    TColumnSetupForm form(listSources(), column);
    QComboBox* list = form.ParameterListBox();
    list->setCurrentIndex(2);
    // setCurrentIndex does not emit activated, which QComboBox sends for a choice by the user, so
    // the test emits it to make the form react.
    emit list->activated(2);
    EXPECT_EQ(form.ColumnLabel()->toPlainText(), QStringLiteral("Dist(f)"));
    list->setCurrentIndex(0);
    emit list->activated(0);
    EXPECT_TRUE(form.ColumnLabel()->toPlainText().isEmpty());
    // The third listed speed column of 1, 4 and 7.
    const int item = 43 + 2;
    list->setCurrentIndex(item);
    emit list->activated(item);
    EXPECT_EQ(form.MultiplierEdit()->text(), QStringLiteral("1.0"));
    form.OKButton()->click();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    // Entry 45 is the third used column, number 7. The stored kind, 207, carries that number and
    // not the list place 3.
    EXPECT_EQ(column.Kind, 207);
    EXPECT_EQ(column.Label, QStringLiteral("Speed Column 7"));
    EXPECT_TRUE(form.Modified());
}

// The average and the maximum exclude each other. Choosing one adds its tag to the label and
// unticking takes the tag off again, so the plain text Speed(km/h) comes back.
TEST(ColumnSetupDialog, StatisticsExcludeEachOtherAndTagTheLabel)
{
    TColumnData column;
    column.SetKind(ColumnKind::Speed);
    column.Label = QStringLiteral("Speed(km/h)");
    TColumnSetupForm form(listSources(), column);
    form.OptionBox(ColumnSetup::AvgFromStart)->click();
    EXPECT_EQ(form.ColumnLabel()->toPlainText(), QStringLiteral("Speed(km/h)(Avg-s)"));
    EXPECT_FALSE(form.OptionBox(ColumnSetup::Max)->isEnabled());
    form.OptionBox(ColumnSetup::AvgFromStart)->click();
    EXPECT_EQ(form.ColumnLabel()->toPlainText(), QStringLiteral("Speed(km/h)"));
    EXPECT_TRUE(form.OptionBox(ColumnSetup::Max)->isEnabled());
    form.OptionBox(ColumnSetup::AvgFromStart)->click();
    // Maximum replaces the average: only it, the deviation and the column average stay on offer.
    form.OptionBox(ColumnSetup::Max)->setEnabled(true);
    // A click() has no effect on a disabled box, and the average had disabled this one, so it is
    // enabled by hand to test the switch.
    form.OptionBox(ColumnSetup::Max)->click();
    EXPECT_EQ(form.ColumnLabel()->toPlainText(), QStringLiteral("Speed(km/h)(Max)"));
    EXPECT_FALSE(form.OptionBox(ColumnSetup::AvgFromStart)->isChecked());
    for (int o = 0; o < ColumnSetup::OptionCount; ++o) {
        const bool stays = o == ColumnSetup::Max || o == ColumnSetup::StdDev || o == ColumnSetup::ShowColumnAverage;
        EXPECT_EQ(form.OptionBox(ColumnSetup::Option(o))->isEnabled(), stays) << o;
    }
    EXPECT_TRUE(form.MultiplierEdit()->isEnabled());
}

TEST(ColumnSetupDialog, TypedBracesAndBadFactorsAreRefused)
{
    ScriptedDialogs dialogs;
    TColumnData column;
    column.SetKind(ColumnKind::Speed);
    TColumnSetupForm form(listSources(), column);
    form.show();
    form.ColumnLabel()->clear();
    QTest::keyClicks(form.ColumnLabel(), "a{b}");
    EXPECT_EQ(form.ColumnLabel()->toPlainText(), QStringLiteral("ab"));
    // setText goes past the filter on typed keys, so the faulty text reaches the check behind OK,
    // which names it in a message and does not accept the form.
    form.MultiplierEdit()->setText(QStringLiteral("1.2.3"));
    form.OKButton()->click();
    EXPECT_NE(form.result(), QDialog::Accepted);
    ASSERT_EQ(dialogs.calls().size(), 1);
    EXPECT_TRUE(dialogs.calls()[0].text.contains(QStringLiteral("1.2.3")));
    EXPECT_EQ(column.Multiplier, 1.0);
    form.MultiplierEdit()->clear();
    // Typed in turn, the minus and the second point are dropped and the digits stay: 2.-5.5
    // becomes 2.55.
    QTest::keyClicks(form.MultiplierEdit(), "2.-5.5");
    EXPECT_EQ(form.MultiplierEdit()->text(), QStringLiteral("2.55"));
}

TEST(ColumnSetupDialog, TextKindsShowTheAutoInsertBoxes)
{
    TColumnData column;
    column.SetKind(ColumnKind::UserText);
    // Set after the kind, because SetKind can clear AutoText, as the RepGenModel test of names and
    // spans shows.
    column.AutoText = AutoTextBit::AtLine | AutoTextBit::AutoSaveName;
    TColumnSetupForm form(listSources(), column);
    // isVisible is false for the children of a window not yet shown, so the panels can be told
    // apart only from here on.
    form.show();
    EXPECT_TRUE(form.GenerateLinePanel()->isVisible());
    EXPECT_FALSE(form.OptionsPanel()->isVisible());
    EXPECT_TRUE(form.AutoInsertBox(1)->isChecked());
    EXPECT_TRUE(form.AutoInsertBox(3)->isVisible());
    form.AutoInsertBox(0)->click();
    form.OKButton()->click();
    EXPECT_EQ(column.AutoText, AutoTextBit::AtStart | AutoTextBit::AtLine | AutoTextBit::AutoSaveName);
}

// Stores 2 and 6 both end up bound to column 5; opening the dialog for that column again selects
// 6, the higher one. The bindings live in MemoryStores, so they outlast the dialogs, which the
// inner blocks destroy.
TEST_F(StoresKept, ColumnModeBindsTheStoreAndReopensOnTheHighestBound)
{
    TColumnData column;
    column.SetKind(ColumnKind::Speed);
    {
        TRepGenMemStore dialog(5, column, QStringLiteral("Top [km/h]"));
        dialog.Prepare();
        EXPECT_EQ(dialog.NameEdit()->text(), QStringLiteral("Top [km/h]"));
        dialog.StoreBox()->setCurrentIndex(2);
        dialog.TestEndBox()->setChecked(true);
        dialog.Apply();
    }
    EXPECT_EQ(MemoryStores[2].Column, 5);
    EXPECT_EQ(MemoryStores[2].Flags, 2);
    EXPECT_EQ(MemoryStores[2].Name, QStringLiteral("Top (km/h)"));
    {
        TRepGenMemStore dialog(5, column, QStringLiteral("Avg"));
        dialog.Prepare();
        dialog.StoreBox()->setCurrentIndex(6);
        // The column average excludes the other moments: it disables the start box, unticks the
        // end box and stores flag 8 alone. Apply also turns on the average of the column itself.
        dialog.ColumnAverageBox()->click();
        EXPECT_FALSE(dialog.TestStartBox()->isEnabled());
        EXPECT_FALSE(dialog.TestEndBox()->isChecked());
        dialog.Apply();
    }
    EXPECT_EQ(MemoryStores[6].Flags, 8);
    EXPECT_TRUE(column.ShowColumnAverage);
    TRepGenMemStore again(5, column, QStringLiteral("x"));
    again.Prepare();
    EXPECT_EQ(again.StoreBox()->currentIndex(), 6);
    EXPECT_TRUE(again.ColumnAverageBox()->isChecked());
}

TEST_F(StoresKept, TypedBracketsBecomeRoundAndDescriptionsHaveNoAverage)
{
    TColumnData column;
    column.SetKind(ColumnKind::Description);
    TRepGenMemStore dialog(1, column, QString());
    dialog.Prepare();
    dialog.show();
    EXPECT_FALSE(dialog.ColumnAverageBox()->isEnabled());
    QTest::keyClicks(dialog.NameEdit(), "a[b]");
    EXPECT_EQ(dialog.NameEdit()->text(), QStringLiteral("a(b)"));
    dialog.TestLineBox()->setChecked(true);
    // With all lines unticked, the number box picks one line. The two 4s checked below are
    // unrelated: Flags 4 marks a test line, LineNumber 4 is the line typed here.
    dialog.AllLinesBox()->setChecked(false);
    dialog.LineNumberEdit()->setText(QStringLiteral("4"));
    dialog.Apply();
    EXPECT_EQ(MemoryStores[0].Flags, 4);
    EXPECT_EQ(MemoryStores[0].LineNumber, 4);
}

// Made from a cell's text, the dialog stores the number itself and binds the store to no column,
// which Column -1 marks.
TEST_F(StoresKept, ValueModeStoresTheCellsValue)
{
    MemoryStores[3].Name = QStringLiteral("Kept");
    TRepGenMemStore dialog(QStringLiteral("42.5"));
    dialog.Prepare();
    // isVisibleTo asks whether the group would show along with its dialog; isVisible would be
    // false here in any case, as the dialog is not shown.
    EXPECT_FALSE(dialog.SettingsGroup()->isVisibleTo(&dialog));
    dialog.StoreBox()->setCurrentIndex(3);
    EXPECT_EQ(dialog.NameEdit()->text(), QStringLiteral("Kept"));
    dialog.Apply();
    EXPECT_EQ(MemoryStores[3].Value, 42.5);
    EXPECT_EQ(MemoryStores[3].Column, -1);
}

// The tag of the chosen picture is the result and is not the button's index: button 2 gives 30.
// The large form is 1.2 times the small one, 260 by 90 becoming 312 by 108.
TEST(SelectIconDialog, AButtonClosesWithItsPicture)
{
    TRepGenSelectIcon dialog(false);
    EXPECT_EQ(dialog.size(), QSize(260, 90));
    dialog.Button(2)->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Tag(), 30);
    TRepGenSelectIcon large(true);
    EXPECT_EQ(large.size(), QSize(312, 108));
}

TEST(BatchTestDialog, AddMoveSaveAndLoad)
{
    ScriptedDialogs dialogs;
    QTemporaryDir dir;
    const QString a = dir.filePath("A Test.cvf"), b = dir.filePath("B Test.cvf"), other = dir.filePath("notes.cvf");
    writeFile(a, TestFile);
    writeFile(b, TestFile);
    writeFile(other, "just text\r\n");
    TBatchTest batch;
    TRepGenBatchTestSetup dialog(batch, {});
    dialogs.pushPath(a);
    dialog.AddClick();
    dialogs.pushPath(b);
    dialog.AddClick();
    dialogs.pushPath(other);
    dialog.AddClick();
    ASSERT_EQ(dialog.List()->count(), 2);
    EXPECT_EQ(dialogs.calls().back().text, QStringLiteral("File does not contain report generator settings ") + other);
    EXPECT_TRUE(dialog.Modified());

    // The name has no extension; saving adds .btf, puts the list into batch and clears the
    // modified mark.
    const QString list = dir.filePath("mine");
    dialogs.pushPath(list);
    dialog.SaveClick();
    EXPECT_FALSE(dialog.Modified());
    EXPECT_EQ(batch.BatchFileName, QStringLiteral("mine.btf"));
    EXPECT_EQ(batch.Entries, QStringList({a, b}));
    // Moving the first up changes nothing, not even the modified mark.
    dialog.List()->setCurrentRow(0);
    dialog.MoveClick(-1);
    EXPECT_FALSE(dialog.Modified());
    // Moving down swaps the two and the selection follows the entry. BatchName turns empty, as the
    // list no longer matches the saved file.
    dialog.MoveClick(1);
    EXPECT_EQ(dialog.List()->item(1)->text(), a);
    EXPECT_EQ(dialog.List()->currentRow(), 1);
    EXPECT_TRUE(dialog.BatchName().isEmpty());

    TBatchTest other2;
    TRepGenBatchTestSetup second(other2, {});
    dialogs.pushPath(dir.filePath("mine.btf"));
    second.LoadClick();
    EXPECT_EQ(other2.Entries, QStringList({a, b}));
    EXPECT_EQ(second.BatchName(), QStringLiteral("mine.btf"));
    dialogs.pushPath(a);
    second.LoadClick();
    EXPECT_EQ(other2.Entries, QStringList({a, b}));
}

TEST(BatchTestDialog, ClosingWithChangesAsks)
{
    ScriptedDialogs dialogs;
    QTemporaryDir dir;
    const QString a = dir.filePath("A.cvf");
    writeFile(a, TestFile);
    TBatchTest batch;
    TRepGenBatchTestSetup dialog(batch, {});
    dialog.show();
    dialogs.pushPath(a);
    dialog.AddClick();
    // No keeps the dialog open, so close returns false; Yes closes it and drops the added file,
    // which had not reached batch.
    dialogs.pushButton(QMessageBox::No);
    EXPECT_FALSE(dialog.close());
    dialogs.pushButton(QMessageBox::Yes);
    EXPECT_TRUE(dialog.close());
    EXPECT_TRUE(batch.Entries.isEmpty());
}

TEST(PickTestDialog, ListsConfigFilesInAnyCaseAndLoadsTheChosen)
{
    QTemporaryDir dir;
    writeFile(dir.filePath("a brake.cvf"), TestFile);
    writeFile(dir.filePath("B ACCEL.CVF"), TestFile);
    writeFile(dir.filePath("notes.txt"), "x");
    ScriptedDialogs dialogs;
    QStringList loaded;
    int closed = 0;
    QString picked;
    TPickTestHooks hooks;
    hooks.LoadLayoutFile = [&](const QString& p) { loaded << "layout " + QFileInfo(p).fileName(); return true; };
    hooks.LoadReportSettings = [&](const QString& p) { loaded << "test " + QFileInfo(p).fileName(); return true; };
    hooks.Picked = [&](const QString& p, int) { picked = p; };
    hooks.Closed = [&] { ++closed; };
    // Allocated with new because the dialog deletes itself after loading, which a local object
    // must not do.
    auto* dialog = new TRepGenPickTest(hooks, 0);
    dialogs.pushPath(dir.path());
    dialog->SelectDirectoryClick();
    // The text file is left out and the capital CVF is let in. Row 1 is B ACCEL, so case is
    // ignored in sorting too: by character code B would come before a.
    ASSERT_EQ(dialog->TestList()->count(), 2);
    EXPECT_EQ(dialog->TestList()->currentRow(), 0);
    dialog->TestList()->setCurrentRow(1);
    QPointer<TRepGenPickTest> alive(dialog);
    dialog->show();
    dialog->LoadClick();
    EXPECT_EQ(loaded, QStringList({"layout B ACCEL.CVF", "test B ACCEL.CVF"}));
    EXPECT_EQ(picked, dir.filePath("B ACCEL.CVF"));
    QApplication::processEvents();
    // processEvents does not carry out deferred deletes here, so they are sent explicitly before
    // the pointer is checked.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alive.isNull());
    EXPECT_EQ(closed, 1);

    // The folder is kept; a vanished file does nothing.
    auto* again = new TRepGenPickTest(hooks, 2);
    EXPECT_EQ(again->Folder(), dir.path());
    QFile::remove(dir.filePath("a brake.cvf"));
    again->TestList()->setCurrentRow(0);
    again->LoadClick();
    EXPECT_EQ(loaded.size(), 2);
    // Nothing was loaded, so the dialog has not deleted itself and the test must; Closed is called
    // for this way out as well.
    delete again;
    EXPECT_EQ(closed, 2);
}
