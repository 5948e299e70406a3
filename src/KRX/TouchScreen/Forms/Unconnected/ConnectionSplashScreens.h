#pragma once
// The splashes of the touch screen's start-up: while the surface answers,
// while the surface connects to its mix rack (with a way to cancel that), and
// while the touch screen connects to the mix rack.
#include "KRX/TouchScreen/Forms/Unconnected/SplashScreenBase.h"

class cSwitchWidget;

class cConnectingToSurfaceForm : public cSplashScreenBase
{
    Q_OBJECT
public:
    explicit cConnectingToSurfaceForm(QWidget* parent);
};

class cCancelConnectionForm : public cSplashScreenBase
{
    Q_OBJECT
public:
    explicit cCancelConnectionForm(QWidget* parent);

    cSwitchWidget* GetCancelButton() const { return mCancelButton; }
    bool IsCancelRequested() const { return mCancelRequested; }

public slots:
    // Tells the surface once; later presses send nothing more.
    void CancelPressed();

private:
    cSwitchWidget* mCancelButton;
    bool mCancelRequested = false;
};

class cConnectingToMixRackForm : public cSplashScreenBase
{
    Q_OBJECT
public:
    explicit cConnectingToMixRackForm(QWidget* parent);
};
