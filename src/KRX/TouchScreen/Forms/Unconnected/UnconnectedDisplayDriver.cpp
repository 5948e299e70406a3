/*
 * Shows one not-connected screen at a time on top of a stretched background. Each public Show
 * method first deletes the screen that is up, then builds its form and hands it to the private
 * Show, which wraps it in a holder and records holder, form, kind and sub type. These four are set
 * together and cleared together, so the getters describe the same screen.
 */
#include "KRX/TouchScreen/Forms/Unconnected/UnconnectedDisplayDriver.h"

#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXQtGUIComponents/BackgroundScreens.h"
#include "KRX/KRXQtGUIComponents/FormHolder.h"
#include "KRX/TouchScreen/Forms/Unconnected/ConnectionSplashScreens.h"
#include "KRX/TouchScreen/Forms/Unconnected/LostCommsForm.h"
#include "KRX/TouchScreen/Forms/Unconnected/UnconnectedRootForm.h"

#include <QImage>
#include <QPixmap>

#include <cmath>

cUnconnectedDisplayDriver::cUnconnectedDisplayDriver(eTouchScreenType screenType, cLayeredWidgetLayout* layout,
                                                     QWidget* parent)
    : cImageWidget(parent), mScreenType(screenType), mLayout(layout)
{
    setObjectName("cUnconnectedDisplayDriver");
    const double s = cScreenScaling::GetScalingFactor();
    setFixedSize(int(1024 * s), int(768 * s));
    // Read past the toolkit's pixmap cache: the driver goes once the
    // interface is up, and the cache would keep its 3 MB background for
    // the rest of the program's life.
    SetPixmap(QPixmap::fromImage(QImage(BACKGROUND_MAIN)), STRETCHED);
    // Tells Qt not to clear the area before painting, which holds only while the background covers
    // the whole widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

cUnconnectedDisplayDriver::~cUnconnectedDisplayDriver() { DeleteCurrentForm(); }

void cUnconnectedDisplayDriver::DeleteCurrentForm()
{
    // With no screen up this does nothing, so the destructor and the first showing can call it
    // too.
    if (!mCurrentHolder)
        return;
    mCurrentHolder->hide();
    delete mCurrentHolder;
    mCurrentHolder = nullptr;
    // Cleared along with the holder, so that GetCurrentForm returns null between screens.
    mCurrentForm = nullptr;
    mCurrentScreen = SCREEN_NONE;
    mCurrentSubType = 0;
}

// Overwrites mCurrentHolder without looking at the old one, so callers must run DeleteCurrentForm
// first.
void cUnconnectedDisplayDriver::Show(cFormBase* form, const char* holderName, eScreenKind kind, qint32 subType)
{
    const double s = cScreenScaling::GetScalingFactor();
    auto* holder = new cFormHolder(mScreenType, form, QSize(int(std::lround(1024 * s)), int(std::lround(768 * s))));
    holder->setObjectName(holderName);
    holder->setParent(this);
    holder->AboutToShowForm();
    holder->show();
    mCurrentHolder = holder;
    mCurrentForm = form;
    mCurrentScreen = kind;
    mCurrentSubType = subType;
}

void cUnconnectedDisplayDriver::ShowConnectingToSurfaceScreen()
{
    DeleteCurrentForm();
    Show(new cConnectingToSurfaceForm(this), "mConnectingToSurfaceFormHolder", SCREEN_CONNECTING_TO_SURFACE, 0);
}

void cUnconnectedDisplayDriver::ShowCancelConnectionScreen()
{
    DeleteCurrentForm();
    Show(new cCancelConnectionForm(this), "mCancelConnectionFormHolder", SCREEN_CANCEL_CONNECTION, 0);
}

void cUnconnectedDisplayDriver::ShowConnectingToMixRackScreen()
{
    DeleteCurrentForm();
    Show(new cConnectingToMixRackForm(this), "mConnectingToMixRackFormHolder", SCREEN_CONNECTING_TO_MIX_RACK, 0);
}

void cUnconnectedDisplayDriver::ShowConnectionFailedScreen(eTouchScreenConnectionFailedSubTypes subType)
{
    DeleteCurrentForm();
    // The sub type goes to the form, which picks its texts by it, and to the driver, because the
    // kind alone cannot tell two failures apart.
    Show(new cUnconnectedRootForm(subType, this), "mUnconnectedRootForm", SCREEN_CONNECTION_FAILED, subType);
}

void cUnconnectedDisplayDriver::ShowLostCommsScreen(bool surfaceReportsLostComms, bool lostCommsToSurface,
                                                    bool lostCommsToMixRack)
{
    DeleteCurrentForm();
    Show(new cLostCommsForm(surfaceReportsLostComms, lostCommsToSurface, lostCommsToMixRack, this),
         "mLostCommsFormHolder", SCREEN_LOST_COMMS, 0);
}
