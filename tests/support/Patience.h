#pragma once
// How long a window test waits for what it expects to happen: long enough for a machine busy with
// other work (the suite may run beside a build or a second test run on two cores). A test that
// passes goes on as soon as the condition holds; only a failing one waits this long.

#include <QApplication>
#include <QWidget>
#include <QtTest>

inline constexpr int kPatientMs = 120000;

#define TRY_VERIFY(expr) QTRY_VERIFY_WITH_TIMEOUT(expr, kPatientMs)
#define TRY_COMPARE(actual, expected) QTRY_COMPARE_WITH_TIMEOUT(actual, expected, kPatientMs)

// Waits until `widget`'s window is active for the window system and for the widgets as well: after
// a menu or a dialog has closed, the widgets learn of it a little later than the window system, and
// a key sent before then goes to the closed menu.
inline bool waitUntilActive(QWidget* widget)
{
    return QTest::qWaitForWindowActive(widget, kPatientMs) &&
           QTest::qWaitFor([widget] { return QApplication::activeWindow() == widget->window(); }, kPatientMs);
}
