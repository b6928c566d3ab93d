/*
 * Builds two shared objects and publishes each through a program-wide pointer as soon as it
 * exists; teardown nulls each pointer right after freeing its object.
 */
#include "uSharedObjects.h"

#include "uGlobal_Variables.h"
#include "uMathsFunctions.h"
#include "uWindowsVersion.h"

namespace
{
void fillSystemInformation(TGlobalVariables& globals)
{
    globals.VersionInfo.WinVer.Text = TOSInfo::FillVersionInfo();
}
} // namespace

TSharedObjects::TSharedObjects(const QString& title, Trace trace) : m_trace(std::move(trace))
{
    m_globals = std::make_unique<TGlobalVariables>(title);
    GlobalVariables = m_globals.get();
    // The trace is optional, and calling an empty std::function throws, hence the test before each
    // call.
    if (m_trace)
        m_trace(QStringLiteral("global state created"));
    fillSystemInformation(*m_globals);
    if (m_trace)
        m_trace(QStringLiteral("system information filled"));
    // Takes a reference to the global state, so that must exist first.
    m_maths = std::make_unique<TMathsFunctions>(*m_globals);
    MathsFunctions = m_maths.get();
    if (m_trace)
        m_trace(QStringLiteral("maths helper created"));
}

TSharedObjects::~TSharedObjects()
{
    // The explicit resets set the order: members left to themselves are destroyed in reverse,
    // m_maths before m_globals.
    m_globals.reset();
    GlobalVariables = nullptr;
    if (m_trace)
        m_trace(QStringLiteral("global state freed"));
    m_maths.reset();
    MathsFunctions = nullptr;
    if (m_trace)
        m_trace(QStringLiteral("maths helper freed"));
}
