#include "KRX/TouchScreen/Forms/HomeRTA.h"

#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXQtGUIComponents/RTAWidget.h"

cHomeRTA::cHomeRTA(QWidget* parent) : cFormBase(parent)
{
    setFocusPolicy(Qt::ClickFocus);
    setObjectName("cHomeRTA");
    mRTA = new cRTAWidget(this);
    mRTA->Init("HomeScreen", kBands);
    // The corner stays where the unscaled form puts it; the size follows the
    // scaled home area less its margins, each side truncated.
    const double s = cScreenScaling::GetScalingFactor();
    mRTA->setGeometry(20, 20, int(790 * s - 20 * s - 40), int(560 * s - 20 * s - 40));
}
