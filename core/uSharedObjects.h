#pragma once
// The global state object and the maths helper as the main window owns them: made when it is created, in
// this order, with the system information filled in between, and freed when it is destroyed, the global
// state first and the maths helper after it. Both program-wide pointers are set while they live.
#include <QString>

#include <functional>
#include <memory>

class TGlobalVariables;
class TMathsFunctions;

class TSharedObjects
{
public:
    /// Called with the name of each step as it happens (tests watch the order).
    using Trace = std::function<void(const QString& step)>;

    /// title: the application title (chooses the edition).
    explicit TSharedObjects(const QString& title, Trace trace = {});
    ~TSharedObjects();
    TSharedObjects(const TSharedObjects&) = delete;
    TSharedObjects& operator=(const TSharedObjects&) = delete;

    [[nodiscard]] TGlobalVariables& Globals() { return *m_globals; }
    [[nodiscard]] TMathsFunctions& Maths() { return *m_maths; }

private:
    Trace m_trace;
    std::unique_ptr<TGlobalVariables> m_globals;
    std::unique_ptr<TMathsFunctions> m_maths;
};
