/*
 * Builds a tabbed dialog over the global MemoryStores and writes the edited tabs back in one step.
 * buildTab fills the boxes from the stores and keeps their pointers in m_tab; the key filter and
 * the name handler restrict what is typed, and Entries gathers the boxes for
 * MemoryStoreRules::Apply, which is where the stores change. Until then edits live only in the
 * boxes, so Cancel has nothing to undo. OpenMemoryStores reuses a dialog that is still there
 * through a guarded pointer.
 */
#include "uMemoryStoreForm.h"

#include "uMain.h"
#include "platform/Dialogs.h"
#include "platform/RegionalSettings.h"
#include "platform/Translations.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace
{
// Turns null by itself when the dialog is deleted, whether after closing or together with its
// parent window, so no code here has to reset it.
QPointer<TMemStore> OpenMemStore;

QString numbered(const char* name, int n)
{
    return QString::fromLatin1(name) + QString::number(n);
}
} // namespace

TMemStore* MemStore()
{
    return OpenMemStore.data();
}

TMemStore::TMemStore(const QStringList& columnNames, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("MemStore"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(Translations::tr("IDS_MEMORYSTORES"));
    // The key filter and Apply both use this separator, so a text is read by the same rule it was
    // typed under.
    m_decimalSeparator = QLocale().decimalPoint().at(0);
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("PageControl1"));
    for (int n = 1; n <= MemoryStoreCount; ++n)
        m_tabs->addTab(buildTab(n, columnNames), MemoryStores[size_t(n - 1)].Name);
    auto* apply = new QPushButton(Translations::tr("IDS_APPLY"), this);
    apply->setObjectName(QStringLiteral("Apply_Item"));
    apply->setDefault(true);
    auto* cancel = new QPushButton(Translations::tr("IDS_CANCEL"), this);
    cancel->setObjectName(QStringLiteral("Cancel_Item"));
    connect(apply, &QPushButton::clicked, this, &TMemStore::Apply_ItemClick);
    connect(cancel, &QPushButton::clicked, this, &TMemStore::Cancel_ItemClick);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(apply);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addLayout(buttons);
}

QWidget* TMemStore::buildTab(int n, const QStringList& columnNames)
{
    const TMemoryStores& store = MemoryStores[size_t(n - 1)];
    Tab& tab = m_tab[size_t(n - 1)];
    auto* page = new QWidget(m_tabs);
    page->setObjectName(numbered("TabSheet", n));
    tab.Name = new QLineEdit(store.Name, page);
    tab.Name->setObjectName(numbered("NameEdit", n));
    // setText moves the cursor to the end, so its position is saved and put back; it still fits
    // because each bracket is replaced by exactly one character. textEdited comes only from the
    // user's edits, so the setText here does not call this handler again.
    connect(tab.Name, &QLineEdit::textEdited, tab.Name, [edit = tab.Name](const QString& text) {
        const QString mapped = MemoryStoreRules::MapName(text);
        if (mapped != text) {
            const int cursor = edit->cursorPosition();
            edit->setText(mapped);
            edit->setCursorPosition(cursor);
        }
    });
    tab.Value = new QLineEdit(RegionalSettings::ShownNumber(store.Value, 3), page);
    tab.Value->setObjectName(numbered("ValueEdit", n));
    // Only the value boxes are filtered; a name may hold any text apart from the mapped brackets.
    tab.Value->installEventFilter(this);

    auto* group = new QGroupBox(Translations::tr("IDS_REPORTGENERATORSETTINGS"), page);
    group->setObjectName(numbered("ReportGroup", n));
    tab.Column = new QComboBox(group);
    tab.Column->setObjectName(numbered("ComboBox", n));
    tab.Column->addItems(columnNames);
    // A stored column past the end of the list, for instance when the list is empty, shows as no
    // selection.
    tab.Column->setCurrentIndex(store.Column < columnNames.size() ? store.Column : -1);
    // Entry i of boxes, keys and bits describes the same tick box, so the three arrays must stay
    // in the same order. Flags 5, for example, ticks start (1) and line (4).
    const std::pair<QCheckBox* Tab::*, const char*> boxes[] = {{&Tab::TestStart, "TestStart_CheckBox"},
                                                               {&Tab::TestEnd, "TestEnd_CheckBox"},
                                                               {&Tab::TestLine, "TestLine_CheckBox"},
                                                               {&Tab::ColumnAverage, "ColAvg_CheckBox"}};
    const char* keys[] = {"IDS_STARTOFTEST", "IDS_ENDOFTEST", "IDS_TESTLINE", "IDS_COLUMNAVERAGE"};
    const quint8 bits[] = {1, 2, 4, 8};
    auto* groupLayout = new QFormLayout(group);
    groupLayout->addRow(Translations::tr("IDS_COLUMN"), tab.Column);
    for (size_t i = 0; i < 4; ++i) {
        auto* box = new QCheckBox(Translations::tr(keys[i]), group);
        box->setObjectName(numbered(boxes[i].second, n));
        box->setChecked((store.Flags & bits[i]) != 0);
        tab.*boxes[i].first = box;
        groupLayout->addRow(box);
    }
    // clicked comes from the user and not from setChecked, so a store that opens with flag 8 needs
    // the direct call below to disable the other three boxes.
    connect(tab.ColumnAverage, &QCheckBox::clicked, this, [this, n] { ColAvg_CheckBoxClick(n); });
    if (tab.ColumnAverage->isChecked())
        ColAvg_CheckBoxClick(n);

    auto* form = new QFormLayout;
    form->addRow(Translations::tr("IDS_NAME_LABEL"), tab.Name);
    form->addRow(Translations::tr("IDS_VALUE"), tab.Value);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(form);
    layout->addWidget(group);
    return page;
}

void TMemStore::showEvent(QShowEvent* event)
{
    // Titles come from the stores and not from the name boxes, so a name still being edited does
    // not show on its tab.
    for (int n = 1; n <= MemoryStoreCount; ++n)
        m_tabs->setTabText(n - 1, MemoryStores[size_t(n - 1)].Name);
    QDialog::showEvent(event);
}

void TMemStore::ColAvg_CheckBoxClick(int n)
{
    Tab& tab = m_tab[size_t(n - 1)];
    const bool average = tab.ColumnAverage->isChecked();
    // Unticking before disabling keeps a greyed box from still counting as set. Turning the
    // average off enables the boxes again but does not bring back their earlier ticks.
    for (QCheckBox* box : {tab.TestStart, tab.TestEnd, tab.TestLine}) {
        if (average)
            box->setChecked(false);
        box->setEnabled(!average);
    }
}

bool TMemStore::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* edit = qobject_cast<QLineEdit*>(watched);
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        // Only printable keys are filtered; moving, deleting and shortcuts pass.
        if (edit != nullptr && text.size() == 1 && text.at(0).isPrint()) {
            // The key is judged against the text that remains once the selection is replaced: in
            // "1.5" with ".5" selected, rest is "1", so a new separator is accepted.
            const int start = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
            QString rest = edit->text();
            if (edit->hasSelectedText())
                rest.remove(edit->selectionStart(), edit->selectedText().size());
            // Returning true swallows the key before the edit box sees it. A paste does not come
            // through here as a printable key; its text is judged on Apply.
            if (!MemoryStoreRules::AcceptsKey(rest, start, text.at(0), m_decimalSeparator))
                return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

std::array<TMemoryStoreEntry, MemoryStoreCount> TMemStore::Entries() const
{
    std::array<TMemoryStoreEntry, MemoryStoreCount> entries;
    for (size_t i = 0; i < entries.size(); ++i) {
        const Tab& tab = m_tab[i];
        // The values stand in the member order of TMemoryStoreEntry, so a member added or moved
        // there must be followed here.
        entries[i] = {tab.Name->text(),           tab.Value->text(),         tab.Column->currentIndex(),
                      tab.TestStart->isChecked(), tab.TestEnd->isChecked(),  tab.TestLine->isChecked(),
                      tab.ColumnAverage->isChecked()};
    }
    return entries;
}

void TMemStore::Apply_ItemClick()
{
    const int bad = MemoryStoreRules::Apply(Entries(), m_decimalSeparator, MemoryStores);
    if (bad != 0) {
        // bad counts from 1 while the tabs and m_tab count from 0, so 3 opens tab index 2. The tab
        // is switched first so that the value is in view behind the message and its box can take
        // the focus afterwards.
        m_tabs->setCurrentIndex(bad - 1);
        dialogs().message(this, MessageKind::Warning, windowTitle(),
                          Translations::tr("IDS_VALUEERROR") + QString::number(bad), QMessageBox::Ok);
        m_tab[size_t(bad - 1)].Value->setFocus();
        return;
    }
    close();
}

void OpenMemoryStores(TMain& main)
{
    // A dialog that is already open is just shown and raised, with its unsaved edits kept; the
    // column names are asked for only on creation.
    if (OpenMemStore.isNull()) {
        IReportGeneratorService* generator = main.Services().ReportGenerator;
        OpenMemStore = new TMemStore(generator != nullptr ? generator->ColumnNames() : QStringList(), &main);
        OpenMemStore->setWindowFlag(Qt::Window);
    }
    OpenMemStore->show();
    OpenMemStore->raise();
}
