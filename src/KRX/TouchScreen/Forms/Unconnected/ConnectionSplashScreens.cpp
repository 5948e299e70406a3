/*
 * Builds three splash screens, each of which names itself and sets two lines of text through the
 * shared splash base. The middle one also has a button placed on the base's background. A press
 * runs its slot directly, and the slot asks the current surface discovery object, if there is one,
 * to cancel the connection.
 */
#include "KRX/TouchScreen/Forms/Unconnected/ConnectionSplashScreens.h"

#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscoveryObjectBase.h"
#include "KRX/KRXQtGUIComponents/SwitchStyleByName.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"

cConnectingToSurfaceForm::cConnectingToSurfaceForm(QWidget* parent) : cSplashScreenBase(parent)
{
    setObjectName("cConnectingToSurfaceForm");
    SetLine1Text(tr("Connected to Surface"));
    SetLine2Text(tr("Please wait ..."));
}

cCancelConnectionForm::cCancelConnectionForm(QWidget* parent)
    : cSplashScreenBase(parent), mCancelButton(new cSwitchWidget(GetBackground()))
{
    setObjectName("cCancelConnectionForm");
    SetLine1Text(tr("Connecting to MixRack"));
    SetLine2Text(tr("Please wait..."));
    const double s = cScreenScaling::GetScalingFactor();
    // The width is scaled before it is halved, so the button stays centred at any scale: at 1.0 on
    // a background 1024 wide it starts at 512 - 100 = 412.
    const int w = int(200 * s);
    mCancelButton->setGeometry(GetBackground()->width() / 2 - w / 2, int(590 * s), w, int(30 * s));
    ApplySwitchStyleByName(mCancelButton, "MOMENTARY_DEFAULT");
    mCancelButton->SetLabelText(tr("Cancel Connection", "Button label"));
    connect(mCancelButton, &cSwitchWidget::Pressed, this, &cCancelConnectionForm::CancelPressed,
            Qt::DirectConnection);
}

void cCancelConnectionForm::CancelPressed()
{
    if (mCancelRequested)
        return;
    // Set before the call out, so a press that arrives while the request is being made already
    // returns at the test above.
    mCancelRequested = true;
    if (cSurfaceDiscoveryObjectBase* surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject())
        surface->RequestCanceledConnection();
}

cConnectingToMixRackForm::cConnectingToMixRackForm(QWidget* parent) : cSplashScreenBase(parent)
{
    setObjectName("cConnectingToMixRackForm");
    SetLine1Text(tr("Connected to MixRack"));
    SetLine2Text(tr("Please wait ..."));
}
