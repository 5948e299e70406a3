#pragma once
// The touch-screen dialog: the 1024 x 768 screen of the console, drawn at the
// scaling factor inside the editor's window. It shows the screen that the
// application's connection state asks for: the connection screens until the
// system runs, then the interface itself.
#include "KRX/KRXCommon/Application/ApplicationStates.h"
#include "KRX/KRXQtGUIComponents/TouchScreenType.h"

#include <QWidget>


class cUserInterfaceDialog : public QWidget
{
    Q_OBJECT
public:
    enum eScreen {
        eScreenStarting,
        eScreenCancelConnection,
        eScreenConnectingToMixRack,
        eScreenConnectionFailed,
        eScreenLostComms,
        eScreenRunning,
    };

    cUserInterfaceDialog(eTouchScreenType type, QWidget* parent);
    ~cUserInterfaceDialog() override;

    void InitialEnquiryComplete();
    void NewMixerConfiguration(bool fromShowRecall, bool changed);
    void NewInputConfiguration();
    void ShowCancelConnectionScreen();
    void ShowConnectingToMixRackScreen();
    void ShowConnectionFailedScreen(eTouchScreenConnectionFailedSubTypes subtype);
    void ShowLostCommsScreen(bool surfaceReportsLostComms, bool surfaceConnectionLost, bool mixRackConnectionLost);
    void DisableScreenTransition(bool disable);

    eTouchScreenType GetType() const { return mType; }
    eScreen GetScreen() const { return mScreen; }
    eTouchScreenConnectionFailedSubTypes GetConnectionFailedSubType() const { return mFailedSubType; }
    // Surface reports lost comms, surface connection lost, mix-rack connection lost.
    bool GetLostCommsFlag(int which) const { return which >= 0 && which < 3 && mLostComms[which]; }
    int GetMixerConfigurationChanges() const { return mMixerChanges; }
    int GetInputConfigurationChanges() const { return mInputChanges; }
    bool IsScreenTransitionDisabled() const { return mTransitionDisabled; }

signals:
    void TabPressed();
    void BacktabPressed();
    void TopLevelFocusRequested();
    void RemoteConnectionStateChanging();
    void ScreenChanged(int screen);

private:
    void SetScreen(eScreen screen);

    eTouchScreenType mType;
    eScreen mScreen = eScreenStarting;
    eTouchScreenConnectionFailedSubTypes mFailedSubType = TSCFST_INVALID_STATE;
    bool mLostComms[3] = {false, false, false};
    int mMixerChanges = 0;
    int mInputChanges = 0;
    bool mTransitionDisabled = false;
};
