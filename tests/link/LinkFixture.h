#pragma once
// Shared set-up of the link tests: the global state object with its maths helper, and bytes written out as
// hex text.
#include "core/uGlobal_Variables.h"
#include "core/uMathsFunctions.h"

#include <QByteArray>
#include <QString>
#include <gtest/gtest.h>

#include <memory>

/// Bytes from hex text such as "24 5A 41"; spaces are ignored.
inline QByteArray hex(const char* text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

class LinkTest : public ::testing::Test
{
protected:
    // Made in the constructor, so that members of a test class can take them.
    LinkTest()
        : m_globals(std::make_unique<TGlobalVariables>(QStringLiteral("ZAVO Tools"))),
          m_maths(std::make_unique<TMathsFunctions>(*m_globals))
    {
        GlobalVariables = m_globals.get();
        MathsFunctions = m_maths.get();
        m_globals->RealTimeMode = true;
    }
    ~LinkTest() override
    {
        MathsFunctions = nullptr;
        GlobalVariables = nullptr;
    }
    TGlobalVariables& globals() { return *m_globals; }
    TMathsFunctions& maths() { return *m_maths; }

private:
    std::unique_ptr<TGlobalVariables> m_globals;
    std::unique_ptr<TMathsFunctions> m_maths;
};
