/*
 * Delivers the program's own window messages through Qt's event system, either at once with a
 * result or queued without one. Both ways refuse a null receiver or a foreign type before an event
 * is made.
 */
#include "AppMessages.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QObject>

Q_LOGGING_CATEGORY(lcAppMessages, "zavo.platform.messages", QtInfoMsg)

AppMessageEvent::AppMessageEvent(QEvent::Type type, qintptr wParam, qintptr lParam)
    : QEvent(type), m_wParam(wParam), m_lParam(lParam)
{
}

bool AppMessageEvent::isAppMessageType(QEvent::Type type)
{
    const int value = static_cast<int>(type);
    return value > WM_APP && value <= WM_APP + AppMessageLastOffset;
}

AppMessageEvent* AppMessageEvent::cast(QEvent* event)
{
    if (event == nullptr || !isAppMessageType(event->type())) return nullptr;
    // The type number alone does not prove the class, so an event of another class numbered in
    // this range gives nullptr.
    return dynamic_cast<AppMessageEvent*>(event);
}

AppMessageReply sendAppMessage(QObject* receiver, QEvent::Type type, qintptr wParam, qintptr lParam)
{
    AppMessageReply reply;
    if (receiver == nullptr || !AppMessageEvent::isAppMessageType(type)) {
        qCDebug(lcAppMessages) << "send of message" << type << "refused";
        return reply;
    }
    AppMessageEvent event(type, wParam, lParam);
    // The event lives on this stack frame, so a receiver must not keep a pointer to it.
    reply.handled = QCoreApplication::sendEvent(receiver, &event);
    reply.result = event.result();
    return reply;
}

bool postAppMessage(QObject* receiver, QEvent::Type type, qintptr wParam, qintptr lParam)
{
    if (receiver == nullptr || !AppMessageEvent::isAppMessageType(type)) {
        qCDebug(lcAppMessages) << "post of message" << type << "refused";
        return false;
    }
    // Must come from new: Qt's queue takes ownership of a posted event and deletes it after
    // delivery.
    QCoreApplication::postEvent(receiver, new AppMessageEvent(type, wParam, lParam));
    return true;
}
