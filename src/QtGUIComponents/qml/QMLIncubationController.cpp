/*
 * Builds incubating QML objects in short slices from a timer that runs only while there are some.
 */
#include "QtGUIComponents/qml/QMLIncubationController.h"

cQMLIncubationController::cQMLIncubationController() : QObject(nullptr), mTimerId(0) {}

void cQMLIncubationController::incubatingObjectCountChanged(int incubatingObjectCount)
{
    if (incubatingObjectCount > 0 && mTimerId == 0) {
        // A zero interval fires on each pass of the event loop, between other events.
        mTimerId = startTimer(0, Qt::CoarseTimer);
    } else if (incubatingObjectCount <= 0 && mTimerId != 0) {
        killTimer(mTimerId);
        mTimerId = 0;
    }
}

void cQMLIncubationController::timerEvent(QTimerEvent*) { incubateFor(kSliceMilliseconds); }
