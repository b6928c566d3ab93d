#include "uCVCOMPort.h"

#include "uCOMPort.h"
#include "uPortMenuItems.h"

#include "core/uRegistryRoutines.h"
#include "platform/Dialogs.h"
#include "platform/SerialPort.h"
#include "platform/Waiting.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>

#include <array>

namespace
{
const QString CVPortOptionsSection = QStringLiteral("\\Options");
const QString LanguageValue = QStringLiteral("Language");
constexpr int ReopenDelayMs = 150;

// The component's own captions in its own language, whatever language the program's texts are in.
const std::array<const char*, 4> PortCaptions{"COMPort", "Port COM", "COM Anschlussbuchse Auswahl", "Porta COM"};
const std::array<const char*, 4> LanguageCaptions{"Language", "Langue", "Sprache", "Lingua"};
const std::array<const char*, 4> LanguageNames{"English", "Fran\u00e7ais", "Deutsch", "Italiano"};

int validLanguage(int language)
{
    return language >= 1 && language <= 4 ? language : 1;
}
} // namespace

TCVCOMPort::TCVCOMPort(const QString& name, QObject* parent) : QObject(parent)
{
    setObjectName(name);
}

TCVCOMPort::~TCVCOMPort()
{
    DestroyCOMMenu();
}

QString TCVCOMPort::PortMenuCaption(int language)
{
    return QString::fromUtf8(PortCaptions[std::size_t(validLanguage(language) - 1)]);
}

QString TCVCOMPort::LanguageMenuCaption(int language)
{
    return QString::fromUtf8(LanguageCaptions[std::size_t(validLanguage(language) - 1)]);
}

void TCVCOMPort::CreateCOMMenu()
{
    DestroyCOMMenu();
    TRegistryRoutines settings;
    Language = std::uint8_t(validLanguage(settings.IntegerValue(CVPortOptionsSection, LanguageValue, 1, RegistryRead, true)));
    if (COM_Menu && COMM1) {
        m_portMenu = COM_Menu->addMenu(PortMenuCaption(Language));
        connect(m_portMenu, &QMenu::aboutToShow, this, &TCVCOMPort::RefreshPortMenu);
        QString port;
        settings.StringValue(CVPortOptionsSection, objectName(), port, RegistryRead, true);
        COMM1->setPortName(port);
        if (!port.isEmpty() && AutoOpen && !COMM1->open().ok)
            COMM1->setPortName(QString()); // forgotten for this run; the stored choice stays
        RefreshPortMenu();
    }
    if (Language_Menu) {
        m_languageMenu = Language_Menu->addMenu(LanguageMenuCaption(Language));
        auto* group = new QActionGroup(m_languageMenu);
        for (int language = 1; language <= 4; ++language) {
            QAction* item = m_languageMenu->addAction(QString::fromUtf8(LanguageNames[std::size_t(language - 1)]));
            item->setCheckable(true);
            item->setData(language);
            group->addAction(item);
            connect(item, &QAction::triggered, this, [this, language] { SelectLanguage(language); });
        }
        markLanguage();
    }
}

void TCVCOMPort::DestroyCOMMenu()
{
    if (COMM1)
        COMM1->close();
    delete m_portMenu;
    delete m_languageMenu;
}

void TCVCOMPort::RefreshPortMenu()
{
    if (!m_portMenu || !COMM1)
        return;
    m_portMenu->clear();
    auto* group = new QActionGroup(m_portMenu);
    QStringList paths;
    for (const SerialPortDescription& port : SerialPort::availablePorts())
        paths << port.devicePath;
    // A chosen device the system does not list (a pseudo-terminal) is offered too.
    if (!COMM1->portName().isEmpty() && !paths.contains(COMM1->portName()))
        paths << COMM1->portName();
    m_portMenu->setToolTipsVisible(true);
    for (const QString& path : paths) {
        QAction* item = m_portMenu->addAction(path);
        item->setObjectName(path);
        const bool chosen = path == COMM1->portName();
        const bool open = chosen && COMM1->isOpen();
        ShowPortItemState(*item, {chosen, open, !open && serialPortInUse(path)});
        group->addAction(item);
        connect(item, &QAction::triggered, this, [this, path] { (void)SelectPort(path); });
    }
}

bool TCVCOMPort::SelectPort(const QString& devicePath)
{
    if (!COMM1)
        return false;
    const bool same = devicePath == COMM1->portName();
    COMM1->close();
    if (same)
        Waiting::delay(ReopenDelayMs); // lets the device settle before it is opened again
    COMM1->setPortName(devicePath);
    const SerialOpenResult opened = COMM1->open();
    if (!opened.ok) {
        dialogs().message(nullptr, MessageKind::Error, QCoreApplication::applicationName(), opened.message,
                          QMessageBox::Ok);
        return false;
    }
    QString path = devicePath;
    TRegistryRoutines().StringValue(CVPortOptionsSection, objectName(), path, RegistryWrite, true);
    RefreshPortMenu();
    return true;
}

void TCVCOMPort::SelectLanguage(int language)
{
    if (language == Language || language < 1 || language > 4)
        return;
    Language = std::uint8_t(language);
    markLanguage();
    TRegistryRoutines().IntegerValue(CVPortOptionsSection, LanguageValue, language, RegistryWrite, true);
    if (OnLanguageChanged)
        OnLanguageChanged();
}

void TCVCOMPort::markLanguage()
{
    if (!m_languageMenu)
        return;
    for (QAction* item : m_languageMenu->actions())
        item->setChecked(item->data().toInt() == Language);
}
