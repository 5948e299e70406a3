/*
 * Builds the content of the network tab and keeps it in step with the objects it is given. In the
 * one-unit form the constructor and later callers go through SetNetworkObjects, which swaps
 * between a settings page and the offline notice, so at most one of the two exists at a time. The
 * two-unit form creates its pages directly and places their keyboards itself. Popup results arrive
 * at the parent and are handed down to the pages.
 */
#include "KRX/TouchScreen/Forms/Setup/Config/NetworkFormParent.h"

#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXQtGUIComponents/BlockingWidget.h"
#include "KRX/KRXQtGUIComponents/ProjectFontManager.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "KRX/TouchScreen/Forms/Setup/Config/NetworkForm.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

namespace {

// Half the screen's width, less w: where the two-unit page's keyboards open.
int NetworkFormParentCentredX(int w) { return int(1024 * cScreenScaling::GetScalingFactor() / 2 - w); }

// Shared by the offline notice and the heading between two units, so a change here alters both.
const sFontStyle& NetworkFormParentHeadingStyle()
{
    return cTouchScreenFontManager::Instance()->mProjectFontManager->mStyleArial16_FFFFFF;
}

} // namespace

void Ui_cUnavailableNetworkForm::setupUi(QWidget* form)
{
    form->resize(790, 511);
    mNetworkPanel = new cStyledPanel(form);
    mNetworkPanel->setObjectName("mNetworkPanel");
    mNetworkPanel->setGeometry(7, 7, 756, 488);
    mUnavailableLabel = new cTextDisplay(mNetworkPanel);
    mUnavailableLabel->setObjectName("mUnavailableLabel");
    mUnavailableLabel->setGeometry(128, 180, 500, 128);
    mUnavailableLabel->setMinimumSize(0, 30);
}

cUnavailableNetworkForm::cUnavailableNetworkForm(QWidget* parent)
    : QWidget(parent), mUi(new Ui_cUnavailableNetworkForm)
{
    setObjectName("cUnavailableNetworkForm");
    mUi->setupUi(this);
    mUi->mNetworkPanel->SetStyle("GREY_BLUE_BACKGROUND_SILVER_BORDER", true);
    mUi->mUnavailableLabel->SetFontStyle(NetworkFormParentHeadingStyle());
    mUi->mUnavailableLabel->SetText(tr("Network settings unavailable when offline"));
    mUi->mUnavailableLabel->SetAlignment(Qt::AlignCenter);
}

cUnavailableNetworkForm::~cUnavailableNetworkForm() { delete mUi; }

// The page or notice is created first and the permission blocker after it, as a further child of
// this form.
cNetworkFormParent::cNetworkFormParent(cNetworkConnectionCounter* counter, cUINetworkSettingsManager* manager,
                                       bool showResetButton, QWidget* parent)
    : cFormBase(parent)
{
    SetHelpTag("Network");
    SetNetworkObjects(counter, manager, showResetButton);
    mPermissionBlocking = new cPermissionBlockingWidget(this, eUP_Configuration);
}

cNetworkFormParent::cNetworkFormParent(cNetworkConnectionCounter* counter1, cUINetworkSettingsManager* manager1,
                                       cNetworkConnectionCounter* counter2, cUINetworkSettingsManager* manager2,
                                       QString heading, bool showResetButton, QWidget* parent)
    : cFormBase(parent)
{
    SetHelpTag("Network");
    mNetworkForm = new cNetworkForm(this, counter1, manager1, showResetButton);
    mNetworkForm->move(0, 0);
    // With a scaling factor of 1 the name keyboard opens at x = 512 - 367 = 145 and the address
    // keyboard at 512 - 128 = 384. The second unit's keyboards sit 365 lower, the same offset as
    // its page: 65 + 365 = 430 and 108 + 365 = 473.
    mNetworkForm->SetUnitNameKeyboardLocation(QPoint(NetworkFormParentCentredX(367), 65));
    mNetworkForm->SetHostAddressKeyboardLocation(QPoint(NetworkFormParentCentredX(128), 108));
    mSecondNetworkForm = new cNetworkForm(this, counter2, manager2, showResetButton);
    mSecondNetworkForm->move(0, 365);
    mSecondNetworkForm->SetUnitNameKeyboardLocation(QPoint(NetworkFormParentCentredX(367), 430));
    mSecondNetworkForm->SetHostAddressKeyboardLocation(QPoint(NetworkFormParentCentredX(128), 473));
    mHeading = new cTextDisplay(heading, NetworkFormParentHeadingStyle(), this);
    mHeading->SetAlignment(Qt::AlignCenter);
    // Centred on the width the form has at this moment; it covers y 330 to 359, just above the
    // second page at 365.
    mHeading->setGeometry(width() / 2 - 200, 330, 400, 30);
}

// The old settings page is deleted even when the same objects come again, so a pointer from
// GetNetworkForm must not be kept across this call. If either object is null, the notice takes its
// place.
void cNetworkFormParent::SetNetworkObjects(cNetworkConnectionCounter* counter, cUINetworkSettingsManager* manager,
                                           bool showResetButton)
{
    delete mNetworkForm;
    mNetworkForm = nullptr;
    if (counter && manager) {
        mNetworkForm = new cNetworkForm(this, counter, manager, showResetButton);
        mNetworkForm->move(0, 0);
        cScreenScaling::ScaleWidget(mNetworkForm);
        cScreenScaling::ScaleWidgetUIChildren(mNetworkForm);
        delete mUnavailableNetworkForm;
        mUnavailableNetworkForm = nullptr;
        return;
    }
    // A notice already on the page is kept, so repeated calls with null objects do not build
    // another.
    if (mUnavailableNetworkForm)
        return;
    mUnavailableNetworkForm = new cUnavailableNetworkForm(this);
    mUnavailableNetworkForm->move(0, 0);
    mUnavailableNetworkForm->show();
    cScreenScaling::ScaleWidget(mUnavailableNetworkForm);
    cScreenScaling::ScaleWidgetUIChildren(mUnavailableNetworkForm);
}

// The result goes to both pages without working out here which one opened the popup. While the
// notice stands there is no page, and the result is dropped.
void cNetworkFormParent::ActionPopupResult(cPopupMessage* popup, eMessageResult result)
{
    if (mNetworkForm)
        mNetworkForm->ActionPopupResult(popup, result);
    if (mSecondNetworkForm)
        mSecondNetworkForm->ActionPopupResult(popup, result);
}
