#include "KRX/TouchScreen/Forms/Scenes/GlobalSceneSafesForm.h"

#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"

cGlobalSceneSafesForm::cGlobalSceneSafesForm(QWidget* parent) : cFormBase(parent)
{
    setObjectName("cGlobalSceneSafesForm");
    SetHelpTag("GlobalSceneSafes");
    resize(788, 550);
    mPanel = new cStyledPanel(this);
    mPanel->setObjectName("mBasePlatePanel");
    mPanel->SetStyle("GREY_BLUE_BACKGROUND_SILVER_BORDER");
    mPanel->setGeometry(10, 10, 768, 530);
    cScreenScaling::ScaleWidgetUIChildren(this);
    cScreenScaling::ScaleWidget(this);
}
