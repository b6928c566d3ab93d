#pragma once
// ZavoTools started for the first time as main() starts it: its single-instance server listening in a folder
// of the test's own (TMPDIR), which a later start of the built program shares, and the previous-instance
// service in before the main window first shows, so that a file handed over reaches it as a user's does.
#include "AssembledProgram.h"

#include "core/uCheckPrevInst.h"
#include "core/uSingleInstance.h"
#include "datafiles/uZAV_File_Routines.h"

#include <QTemporaryDir>

#include <memory>

class FirstStartProgram : public AssembledProgram
{
protected:
    void SetUp() override
    {
        AssembledProgram::SetUp();
        ASSERT_TRUE(folder.isValid());
        savedTemp = qgetenv("TMPDIR");
        qputenv("TMPDIR", folder.path().toLocal8Bit());
        temporaryFolderSet = true;
    }
    void TearDown() override
    {
        if (checkPrevInst && main)
            main->SetCheckPrevInst(nullptr);
        checkPrevInst.reset();
        instance.reset();
        AssembledProgram::TearDown();
        if (temporaryFolderSet)
            qputenv("TMPDIR", savedTemp);
    }

    /// Starts edition \a edition for the first time as main() does: the single-instance check with
    /// \a arguments, then the previous-instance service before the window first shows.
    void startWith(int edition, const QStringList& arguments)
    {
        const TZavoToolsStart start =
            ZavoToolsStart(QStringList{QStringLiteral("--edition"), QString::number(edition)} + arguments);
        options.Title = start.Title;
        options.Caption = start.Caption;
        options.StartedWithArguments = !start.Arguments.isEmpty();
        firstStart = true;
        instance = std::make_unique<TSingleInstance>(start.Caption);
        ASSERT_EQ(instance->Check(start.Arguments), TSingleInstance::Outcome::First);
        ASSERT_TRUE(instance->Listening());
        beforeFirstShow = [this, start] {
            subsystems.FileRoutines->ShowReportWindow = false;
            checkPrevInst = std::make_unique<TCheckPrevInst>(*main, start.Arguments, instance.get(), nullptr,
                                                             start.Title);
            main->SetCheckPrevInst(checkPrevInst.get());
        };
        AssembledProgram::start();
    }

    QTemporaryDir folder;
    std::unique_ptr<TSingleInstance> instance;
    std::unique_ptr<TCheckPrevInst> checkPrevInst;

private:
    QByteArray savedTemp;
    bool temporaryFolderSet = false;
};
