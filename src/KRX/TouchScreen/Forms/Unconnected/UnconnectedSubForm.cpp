/*
 * Builds the whole page in the constructor, laid out for 1024 by 768 and scaled to the screen.
 * After that the page is just shown and hidden: "Back" ends in hideEvent, which tells the form
 * base.
 */
#include "KRX/TouchScreen/Forms/Unconnected/UnconnectedSubForm.h"

#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXQtGUIComponents/ProjectFontManager.h"
#include "KRX/KRXQtGUIComponents/SwitchStyleByName.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

cUnconnectedSubForm::cUnconnectedSubForm(cFormBase* content, QString title, QWidget* parent)
    : cFormBase(parent), mBackButton(nullptr), mContent(content), mTitle(nullptr)
{
    setObjectName("cUnconnectedSubForm " + title);
    AddChildForm(content);
    const double s = cScreenScaling::GetScalingFactor();
    auto* panel = new cStyledPanel(this);
    panel->setGeometry(cScreenScaling::GetScaledGeometry(0, 0, 1024, 768));
    panel->SetStyle("GREY_BLUE_BACKGROUND_SILVER_BORDER");
    const int W = panel->width();
    const int H = panel->height();
    // Qt hides a widget when its parent changes, so the show() below has to come after this.
    content->setParent(panel);
    // Centred across, keeping its own width: a form 800 wide on a panel 1024 wide lands at x 112.
    content->move((W - content->width()) / 2, int(60 * s));
    content->show();

    mTitle = new cTextDisplay(title, cTouchScreenFontManager::Instance()->mProjectFontManager->mStyleArial16_FFFFFF, this);
    mTitle->SetAlignment(Qt::AlignCenter);
    mTitle->setGeometry(W / 2 - int(200 * s), int(30 * s), int(400 * s), int(30 * s));

    mBackButton = new cSwitchWidget(this);
    mBackButton->setGeometry(W - int(130 * s), H - int(90 * s), int(75 * s), int(30 * s));
    ApplySwitchStyleByName(mBackButton, "MOMENTARY_DEFAULT");
    mBackButton->SetLabelText(tr("Back", "Button label"));
    connect(mBackButton, &cSwitchWidget::Released, this, &QWidget::hide);
}

// Qt also sends this when a parent is hidden, so the base hears of that as well as of "Back".
void cUnconnectedSubForm::hideEvent(QHideEvent* event)
{
    Q_UNUSED(event);
    AboutToHideForm();
}
