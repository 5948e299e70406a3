#include "KRX/TouchScreen/Core/UserInterfaceDialog.h"

cUserInterfaceDialog::cUserInterfaceDialog(eTouchScreenType type, QWidget* parent) : QWidget(parent), mType(type)
{
    setObjectName("UserInterfaceDialog");
}

cUserInterfaceDialog::~cUserInterfaceDialog() = default;

void cUserInterfaceDialog::SetScreen(eScreen screen)
{
    mScreen = screen;
    emit ScreenChanged(screen);
}

void cUserInterfaceDialog::InitialEnquiryComplete() { SetScreen(eScreenRunning); }

void cUserInterfaceDialog::NewMixerConfiguration(bool, bool) { ++mMixerChanges; }

void cUserInterfaceDialog::NewInputConfiguration() { ++mInputChanges; }

void cUserInterfaceDialog::ShowCancelConnectionScreen() { SetScreen(eScreenCancelConnection); }

void cUserInterfaceDialog::ShowConnectingToMixRackScreen() { SetScreen(eScreenConnectingToMixRack); }

void cUserInterfaceDialog::ShowConnectionFailedScreen(eTouchScreenConnectionFailedSubTypes subtype)
{
    mFailedSubType = subtype;
    SetScreen(eScreenConnectionFailed);
}

void cUserInterfaceDialog::ShowLostCommsScreen(bool surfaceReportsLostComms, bool surfaceConnectionLost,
                                               bool mixRackConnectionLost)
{
    mLostComms[0] = surfaceReportsLostComms;
    mLostComms[1] = surfaceConnectionLost;
    mLostComms[2] = mixRackConnectionLost;
    SetScreen(eScreenLostComms);
}

void cUserInterfaceDialog::DisableScreenTransition(bool disable) { mTransitionDisabled = disable; }
