#pragma once
// For benchmarks that run the logger link: a throw-away home for the settings and data folders (set before the
// application object exists) and the program's globals the link reads.
#include "core/uGlobal_Variables.h"
#include "core/uMathsFunctions.h"

#include <QByteArray>
#include <QTemporaryDir>

struct BenchHome {
    QTemporaryDir home;
    BenchHome()
    {
        qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toLocal8Bit());
        qputenv("CORVANTIS_HOME", (home.path() + QStringLiteral("/data")).toLocal8Bit());
    }
};

struct BenchGlobals {
    TGlobalVariables globals{QStringLiteral("ZAVO Tools")};
    TMathsFunctions maths{globals};
    BenchGlobals()
    {
        GlobalVariables = &globals;
        MathsFunctions = &maths;
    }
};
