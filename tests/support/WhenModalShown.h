#pragma once
// For window tests: answer a dialog or a menu that a command opens and waits on. Each helper looks
// for its condition every few milliseconds and acts once it holds, however long the machine takes
// to get there; none waits a fixed time.

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

// Runs `act` once `condition` holds, from the event loop that is running then (a dialog's or a
// menu's own loop).
inline void whenTrue(std::function<bool()> condition, std::function<void()> act)
{
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, timer, [timer, condition, act] {
        if (!condition())
            return;
        timer->stop();
        timer->deleteLater();
        act();
    });
    timer->start(20);
}

// Runs `act` on the modal dialog of type T as soon as it is shown.
template <typename T>
void whenShown(std::function<void(T*)> act)
{
    whenTrue([] { return dynamic_cast<T*>(QApplication::activeModalWidget()) != nullptr; },
             [act] { act(dynamic_cast<T*>(QApplication::activeModalWidget())); });
}

// Runs `act` once `widget` (a dialog, a menu) is shown.
inline void whenVisible(QWidget* widget, std::function<void()> act)
{
    whenTrue([widget] { return widget->isVisible(); }, std::move(act));
}
