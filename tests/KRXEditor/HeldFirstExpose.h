#pragma once
// A window shown and exposed by the window system whose first expose its
// merger still holds: what the program's start has when the window was
// exposed before main.qml loaded, the merged expose queued ahead of the load.
#include "KRX/KRXEditor/ExposeMerger.h"

#include <QCoreApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>

// Shows the window (320 x 200) with a merger holding its deliveries once
// (the caller releases that hold); returns the merger, owned by the window's
// native window, or null when the window was not exposed or the expose
// reached it all the same.
inline cExposeMerger* ShowWithFirstExposeHeld(QWidget& window)
{
    window.winId();
    auto* merger = new cExposeMerger(window.windowHandle());
    merger->HoldDeliveries();
    window.resize(320, 200);
    window.show();
    if (!QTest::qWaitFor([&] { return window.windowHandle()->isExposed(); }, 5000))
        return nullptr;
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    return window.testAttribute(Qt::WA_Mapped) ? nullptr : merger;
}
