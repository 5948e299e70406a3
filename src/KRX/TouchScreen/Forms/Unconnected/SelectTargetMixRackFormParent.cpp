/*
 * Builds the two holder forms for choosing a target surface or mix rack and handles the answer to
 * their confirmation. Each constructor makes its control form, stores it in mTargetForm, shows it
 * and calls Guard last. The shared ActionPopupResult then works through mTargetForm alone,
 * whichever holder it belongs to.
 */
#include "KRX/TouchScreen/Forms/Unconnected/SelectTargetMixRackFormParent.h"

#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXQtGUIComponents/BlockingWidget.h"
#include "KRX/TouchScreen/Forms/Unconnected/SelectTargetForm.h"

#include <cmath>

void cSelectTargetFormParentBase::ActionPopupResult(cPopupMessage* popup, eMessageResult result)
{
    // Anything but a positive answer is dropped, and so is an answer from another popup. The null
    // test comes before the popup is fetched through mTargetForm.
    if (result != MESSAGE_RESULT_POSITIVE_ACTION || !mTargetForm || popup != mTargetForm->GetConfirmationPopup())
        return;
    mTargetForm->hide();
    emit mTargetForm->CallSetHostName();
}

void cSelectTargetFormParentBase::Guard()
{
    // Changing the target is the configuration's business, on either holder.
    mBlocker = new cPermissionBlockingWidget(this, eUP_Configuration);
}

cSelectTargetMixRackFormParent::cSelectTargetMixRackFormParent(bool onSetupPage, QWidget* parent)
    : cSelectTargetFormParentBase(parent)
{
    setObjectName("cSelectTargetMixRackFormParent");
    SetHelpTag("SelectTargetMixRackFormParent");
    auto* form = new cSelectTargetMixRackForm(onSetupPage, this);
    mTargetForm = form;
    const double s = cScreenScaling::GetScalingFactor();
    // Rounded to the nearest pixel: at a scale of 1.25 the width 987.5 becomes 988.
    setFixedSize(int(std::lround(790 * s)), int(std::lround(520 * s)));
    cScreenScaling::ScaleWidgetUIChildren(this);
    if (!onSetupPage)
        form->move(0, 100);
    form->show();
    Guard();
}

cSelectTargetMixRackForm* cSelectTargetMixRackFormParent::GetForm() const
{
    // The cast needs no check, as the constructor stores exactly this type.
    return static_cast<cSelectTargetMixRackForm*>(mTargetForm);
}

cSelectTargetSurfaceFormParent::cSelectTargetSurfaceFormParent(QWidget* parent) : cSelectTargetFormParentBase(parent)
{
    setObjectName("cSelectTargetSurfaceFormParent");
    SetHelpTag("SelectTargetSurfaceFormParent");
    setFixedSize(350, 490);
    auto* form = new cSelectTargetSurfaceForm(this);
    mTargetForm = form;
    form->move(0, 100);
    form->show();
    Guard();
}

cSelectTargetSurfaceForm* cSelectTargetSurfaceFormParent::GetForm() const
{
    return static_cast<cSelectTargetSurfaceForm*>(mTargetForm);
}
