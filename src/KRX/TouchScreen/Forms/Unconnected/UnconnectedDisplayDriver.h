#pragma once
// The full-screen widget the touch screen shows while it is not connected: the
// background with exactly one not-connected screen on it (a connection splash,
// the connection-failed screen or the lost-communications screen), each built
// afresh for every showing.
#include "KRX/KRXCommon/Application/ApplicationStates.h"
#include "KRX/KRXQtGUIComponents/TouchScreenType.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"

class cFormBase;
class cFormHolder;
class cLayeredWidgetLayout;

class cUnconnectedDisplayDriver : public cImageWidget
{
    Q_OBJECT
public:
    // Which screen is up; the sub type only for a failed connection.
    enum eScreenKind : qint32 {
        SCREEN_NONE = 0,
        SCREEN_CANCEL_CONNECTION = 1,
        SCREEN_CONNECTING_TO_SURFACE = 2,
        SCREEN_CONNECTING_TO_MIX_RACK = 3,
        SCREEN_CONNECTION_FAILED = 4,
        SCREEN_LOST_COMMS = 5,
    };

    cUnconnectedDisplayDriver(eTouchScreenType screenType, cLayeredWidgetLayout* layout, QWidget* parent);
    ~cUnconnectedDisplayDriver() override;

    void ShowConnectingToSurfaceScreen();
    void ShowCancelConnectionScreen();
    void ShowConnectingToMixRackScreen();
    void ShowConnectionFailedScreen(eTouchScreenConnectionFailedSubTypes subType);
    void ShowLostCommsScreen(bool surfaceReportsLostComms, bool lostCommsToSurface, bool lostCommsToMixRack);
    void DeleteCurrentForm();

    cFormHolder* GetCurrentHolder() const { return mCurrentHolder; }
    cFormBase* GetCurrentForm() const { return mCurrentForm; }
    eScreenKind GetCurrentScreen() const { return mCurrentScreen; }
    qint32 GetCurrentSubType() const { return mCurrentSubType; }
    cLayeredWidgetLayout* GetLayout() const { return mLayout; }
    // The background file's picture as read, unscaled (it is stretched
    // when painted).
    QPixmap GetBackground() const { return GetPixmap(); }

private:
    void Show(cFormBase* form, const char* holderName, eScreenKind kind, qint32 subType);

    eTouchScreenType mScreenType;
    cLayeredWidgetLayout* mLayout;
    cFormHolder* mCurrentHolder = nullptr;
    cFormBase* mCurrentForm = nullptr;
    eScreenKind mCurrentScreen = SCREEN_NONE;
    qint32 mCurrentSubType = 0;
};
