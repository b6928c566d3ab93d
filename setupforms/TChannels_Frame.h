#pragma once
// The Channels page: the standard channels to log and to send over the serial output, then one tab per
// module kind, hidden until a module of that kind is found.
#include "loggersetup/uModuleTabs.h"

#include <QWidget>

#include <map>

class QTabWidget;
class TMaskChannelGrid;
class TZAVO_Info;

class TChannels_Frame : public QWidget
{
    Q_OBJECT
public:
    explicit TChannels_Frame(TZAVO_Info& info, QWidget* parent = nullptr);

    [[nodiscard]] TMaskChannelGrid* Standard_Grid() const { return m_grid; }
    [[nodiscard]] QTabWidget* Channels_PageControl() const { return m_tabs; }
    /// A kind's tab and, for kinds with one tab per module, its page control.
    [[nodiscard]] QWidget* KindTab(TModuleKindTab tab) const { return m_kindTabs.at(tab); }
    [[nodiscard]] QTabWidget* KindPageControl(TModuleKindTab tab) const;
    /// Shows or hides a kind's tab.
    void SetKindTabVisible(TModuleKindTab tab, bool visible);
    [[nodiscard]] bool KindTabVisible(TModuleKindTab tab) const;

private:
    TMaskChannelGrid* m_grid = nullptr;
    QTabWidget* m_tabs = nullptr;
    std::map<TModuleKindTab, QWidget*> m_kindTabs;
};
