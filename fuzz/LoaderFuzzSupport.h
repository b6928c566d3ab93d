#pragma once
// The program state of a loader fuzz run: arbitrary bytes are loaded as a data file into run slots, and what
// a load promises is checked afterwards. A broken promise stops the run.
#include "core/uGlobal_Variables.h"
#include "core/uMathsFunctions.h"
#include "datafiles/uZAV_File_Routines.h"
#include "datafiles/uZAV_RunSlots.h"

#include <QBuffer>
#include "FuzzApplication.h"

#include <QCoreApplication>

#include <cstdint>
#include <cstdlib>
#include <optional>

namespace LoaderFuzz
{

inline void require(bool condition)
{
    if (!condition)
        std::abort();
}

struct Environment {
    QCoreApplication& app = fuzzApplication();
    TGlobalVariables globals{QStringLiteral("ZAVO Tools")};
    TMathsFunctions maths{globals};
    TZAV_File_Routines routines{globals, maths};

    Environment()
    {
        GlobalVariables = &globals;
        MathsFunctions = &maths;
        routines.ShowReportWindow = false;
        // A file without a rate is loaded at 10 Hz, so that its samples are read too.
        routines.Hooks.AskLogRate = [] { return std::optional<double>(10.0); };
        routines.Hooks.ProcessEvents = [] {};
        routines.Hooks.BufferOverflowWarning = [] {};
        routines.Hooks.ConfirmDifferentLogRate = [] { return true; };
    }

    TLoadOutcome load(const uint8_t* data, size_t size, const QString& path, int slot, bool alsoSlot0, bool append)
    {
        QBuffer buffer;
        buffer.setData(reinterpret_cast<const char*>(data), qsizetype(size));
        buffer.open(QIODevice::ReadOnly);
        TLoadRequest request;
        request.Slot = slot;
        request.AlsoSlot0 = alsoSlot0;
        request.Append = append;
        request.Path = path;
        request.Source = &buffer;
        return routines.Load(request);
    }

    // Readers use the sample count: every array that holds data must hold at least that many samples.
    void checkSlot(int slot)
    {
        const qint64 count = globals.FileData.GetSampleCount(slot);
        require(count >= 0);
        for (TChannelBase* channel : TChannelSet::Of(globals).All())
            require(!channel->HasData(slot) || channel->GetLength(slot) >= count);
    }

    // Loads \a path three ways: as the main run with slot 0, appended to it, and as compare run 2, where a
    // failed load must leave the slot as it was.
    void run(const uint8_t* data, size_t size, const QString& path)
    {
        const TLoadOutcome main = load(data, size, path, 1, true, false);
        checkSlot(1);
        checkSlot(0);
        if (main.Loaded()) {
            require(globals.FileData.GetSampleCount(0) == globals.FileData.GetSampleCount(1));
            (void)load(data, size, path, 1, true, true);
            checkSlot(1);
        }
        const QString nameBefore = globals.FileData.FileName[2];
        const int countBefore = globals.FileData.GetSampleCount(2);
        const TLoadOutcome compare = load(data, size, path, 2, false, false);
        checkSlot(2);
        if (!compare.Loaded()) {
            require(globals.FileData.FileName[2] == nameBefore);
            require(globals.FileData.GetSampleCount(2) == countBefore);
        }
    }
};

} // namespace LoaderFuzz
