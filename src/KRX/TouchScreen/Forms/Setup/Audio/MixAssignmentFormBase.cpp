/*
 * Fills the page with a grid of assign strips and relays the question asked before a main channel
 * is assigned. The container raises MainsChannelSelectedSignal, the page shows its popup, the
 * popup's result comes back through ActionPopupResult, and MainsChannelSelectConfirmSignal hands
 * it to the container as 1 or 0. The page is scaled before the grid is made, because the grid's
 * rectangle is worked out from the page's current size.
 */
#include "KRX/TouchScreen/Forms/Setup/Audio/MixAssignmentFormBase.h"

#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXQtGUIComponents/BlockingWidget.h"
#include "KRX/KRXQtGUIComponents/ButtonDetail.h"
#include "KRX/KRXQtGUIComponents/PopupMessage.h"
#include "KRX/TouchScreen/AssignGrid/ChannelStripAssignContainerWidget.h"
#include "KRX/TouchScreen/Forms/Setup/Audio/AudioSetupPageUtility.h"

#include <cmath>

QList<eChannelStripType> cMixAssignmentFormBase::AssignableTypes()
{
    return {eMonoAuxChannelStrip,   eStereoAuxChannelStrip,   eMonoMatrixChannelStrip, eStereoMatrixChannelStrip,
            eMonoGroupChannelStrip, eStereoGroupChannelStrip, eMainChannelStrip};
}

cMixAssignmentFormBase::cMixAssignmentFormBase(QWidget* parent, bool local, const QByteArray& switchNameBase,
                                               UWORD firstParameter, const QString& mainsTitle,
                                               const QString& mainsText)
    : cFormBase(parent), mLocal(local)
{
    resize(kWidth, kHeight);
    setStyleSheet(QString());
    cScreenScaling::ScaleWidget(this);
    cScreenScaling::ScaleWidgetUIChildren(this);

    const double s = cScreenScaling::GetScalingFactor();
    // The margins are multiplied by the scaling factor because width() and height() are read after
    // the page was scaled. At factor 1 the grid starts at 7, 7 and measures 756 by 488.
    const QRect area(int(std::trunc(7 * s)), int(std::trunc(7 * s)), int(std::trunc(width() - 14 * s)),
                     int(std::trunc(height() - 12 * s)));
    const QByteArray mapper = cAudioSetupPageUtility::RackName("Channel Mapper");
    mContainer = new cChannelStripAssignContainerWidget(area, switchNameBase.constData(), mapper.constData(),
                                                        firstParameter, this, AssignableTypes(), 8, 89, 56,
                                                        Qt::Horizontal);
    connect(mContainer, &cChannelStripAssignContainerWidget::MainsChannelSelectedSignal, this,
            &cMixAssignmentFormBase::MainsChannelSelectedSlot);
    connect(this, &cMixAssignmentFormBase::MainsChannelSelectConfirmSignal, mContainer,
            &cChannelStripAssignContainerWidget::MainsChannelSelectConfirmSignal);
    mBlock = new cPermissionBlockingWidget(this, eUP_AudioSettings);

    mMainsPopup = new cPopupMessage(this, mainsTitle, mainsText, POPUP_BUTTONS_YES_NO, MESSAGE_ICON_WARNING, local,
                                    true);
}

void cMixAssignmentFormBase::MainsChannelSelectedSlot()
{
    // The QPointer turns null if the popup is destroyed first.
    if (mMainsPopup)
        mMainsPopup->Display();
}

void cMixAssignmentFormBase::ActionPopupResult(cPopupMessage* popup, eMessageResult result)
{
    // Results of other popups reporting to this form must not answer the waiting strip.
    if (!popup || popup != mMainsPopup)
        return;
    emit MainsChannelSelectConfirmSignal(result == MESSAGE_RESULT_POSITIVE_ACTION ? 1 : 0);
}
