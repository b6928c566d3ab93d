// The gate width, split count and split names items of the graph's start/finish and split submenu. The
// values themselves belong to the program's split services, which the main window uses as well.
#include "uGraph.h"
#include "uGraphChart.h"

#include "core/uGlobal_Variables.h"
#include "core/uSplitFiles.h"
#include "core/uSplitNames.h"
#include "platform/Translations.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QWidgetAction>

namespace
{

// The edit is as wide as the item the users know.
constexpr int GateWidthEditWidth = 100;

// Returns null for a null item, for an action that is not a widget action and for one without an
// edit, so callers need a single test.
QLineEdit* gateWidthEdit(const QAction* item)
{
    const auto* action = qobject_cast<const QWidgetAction*>(item);
    return action && action->defaultWidget() ? action->defaultWidget()->findChild<QLineEdit*>() : nullptr;
}

QLabel* gateWidthLabel(const QAction* item)
{
    const auto* action = qobject_cast<const QWidgetAction*>(item);
    return action && action->defaultWidget() ? action->defaultWidget()->findChild<QLabel*>() : nullptr;
}

} // namespace

QAction* TGraphMenu::buildGateWidthItem()
{
    // The popup owns the item. The box is made without a parent because setDefaultWidget hands it
    // over to the action.
    auto* item = new QWidgetAction(m_popup.get());
    item->setObjectName(QStringLiteral("GateWidth_Item"));
    auto* box = new QWidget();
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(4, 2, 4, 2);
    auto* label = new QLabel(Translations::tr("IDS_GATEWIDTH"), box);
    auto* edit = new QLineEdit(box);
    edit->setObjectName(QStringLiteral("GateWidth_Edit"));
    edit->setFixedWidth(GateWidthEditWidth);
    layout->addWidget(label);
    layout->addWidget(edit);
    item->setDefaultWidget(box);
    // The width is applied when Return is pressed; merely leaving the edit sends nothing.
    connect(edit, &QLineEdit::returnPressed, this, [this, edit] { SetGateWidth(edit->text()); });
    item->setEnabled(m_hooks.SplitFiles != nullptr);
    return item;
}

// Takes captions and text from the service again, which also replaces whatever was typed into the
// edit. Items that are not found are skipped.
void TGraphMenu::RefreshSplitItems()
{
    TSplitFileService* service = m_hooks.SplitFiles;
    if (!service) return;
    QAction* widthItem = Item(QStringLiteral("GateWidth_Item"));
    if (QLabel* label = gateWidthLabel(widthItem)) label->setText(service->GateWidthCaption());
    if (QLineEdit* edit = gateWidthEdit(widthItem)) edit->setText(service->GateWidthText());
    if (QAction* maxItem = Item(QStringLiteral("SetMaxSplits_Item")))
        maxItem->setText(service->MaxSplitsCaption());
}

void TGraphMenu::SetGateWidth(const QString& text)
{
    TSplitFileService* service = m_hooks.SplitFiles;
    if (!service) return;
    // A new width changes which crossings the chart shows.
    if (service->SetGateWidth(text)) RedrawGateMarkers();
    RefreshSplitItems();
}

void TGraphMenu::AskMaxSplits()
{
    TSplitFileService* service = m_hooks.SplitFiles;
    if (!service) return;
    // The hook, when set, supplies the prompt; otherwise the service uses its own. The result can
    // be ignored because the caption is read from the service afterwards.
    if (m_hooks.AskText)
        (void)service->AskMaxSplits(
            [this](const QString& title, const QString& current) { return m_hooks.AskText(title, current); });
    else
        (void)service->AskMaxSplits();
    RefreshSplitItems();
}

void TGraphMenu::OpenSplitNames()
{
    TSetSplitNames dialog(m_globals.SplitInfo, m_globals.Constants.NumberOfSplits, m_chart.get());
    (void)execDialog(dialog);
}

// The hook stands in for the modal loop when one is set, and its return value is passed on as the
// dialog's result.
int TGraphMenu::execDialog(QDialog& dialog)
{
    return m_hooks.ExecDialog ? m_hooks.ExecDialog(dialog) : dialog.exec();
}
