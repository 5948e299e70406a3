#pragma once
// Drives the shared engine's asynchronous object creation from the GUI
// thread's event loop: a zero-interval timer runs only while objects are
// incubating, and each pass incubates for at most 5 ms so other events keep
// flowing between slices.
#include <QObject>
#include <QQmlIncubationController>

class cQMLIncubationController : public QObject, public QQmlIncubationController
{
    Q_OBJECT
public:
    static constexpr int kSliceMilliseconds = 5;

    cQMLIncubationController();

    // The id of the running timer, 0 when none runs.
    int GetTimerId() const { return mTimerId; }

    void incubatingObjectCountChanged(int incubatingObjectCount) override;

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    int mTimerId;
};
