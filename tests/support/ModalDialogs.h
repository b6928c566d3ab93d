#pragma once
// Acting on a modal dialog from a test: the dialog runs its own event loop, so the test's steps run from a
// timer that waits until a dialog of the wanted class is the active modal one and, when asked, ready.
#include <QApplication>
#include <QTimer>

#include <functional>

template <class Dialog>
void WhenModal(std::function<void(Dialog&)> act, std::function<bool(Dialog&)> ready = {})
{
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, act = std::move(act), ready = std::move(ready)] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible() || (ready && !ready(*dialog)))
            return;
        timer->stop();
        timer->deleteLater();
        act(*dialog);
    });
    timer->start();
}
