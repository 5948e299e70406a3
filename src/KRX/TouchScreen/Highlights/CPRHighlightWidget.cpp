/*
 * Decides when a copy/paste/reset overlay for one target may show on a channel, and reports clicks
 * on it with that target and the channel's key. Showing depends on two independent questions:
 * whether the current user holds the right that the target needs on that kind of channel, and
 * whether the channel has the processing at all. Both visibility setters combine those answers
 * with the widget's enabled state. Highlighting and mouse handling instead work from the touch
 * key, and do nothing with the target when no key is available.
 */
#include "KRX/TouchScreen/Highlights/CPRHighlightWidget.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/HighlightChannel.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIUserProfileManager.h"

#include <QMouseEvent>

namespace CPRHighlightLocal {
// Permission per channel kind (input, mix, FX return); -1 needs none.
struct sTargetPermissions {
    int mInput, mMix, mFXReturn;
};

// Returns false for a target without an entry and leaves the output untouched, so the caller must
// not use the permissions then. A new target needs a case here, or its overlay stays hidden.
bool PermissionsOfTarget(eCopyPasteResetTarget target, sTargetPermissions& permissions)
{
    switch (target) {
    case eCPRTargetChannel:
    case eCPRTargetMixAssignments: permissions = {-1, -1, -1}; return true;
    case eCPRTargetPreampAndTrim:
    case eCPRTargetPreamp: permissions = {eUP_InputPreamp, eUP_MixExtIp, -1}; return true;
    case eCPRTargetTrim:
    case eCPRTargetPreampModel: permissions = {eUP_InputTrim, -1, -1}; return true;
    case eCPRTargetStereoImage: permissions = {eUP_InputPreamp, -1, -1}; return true;
    case eCPRTargetFilter:
    case eCPRTargetHighPassFilter:
    case eCPRTargetLowPassFilter: permissions = {eUP_InputEQ, -1, -1}; return true;
    case eCPRTargetGate:
    case eCPRTargetGateSCF:
    case eCPRTargetCompressor: permissions = {eUP_InputDynamics, eUP_MixCompressor, -1}; return true;
    case eCPRTargetGEQ: permissions = {-1, eUP_MixGEQ, -1}; return true;
    case eCPRTargetPEQ:
    case eCPRTargetPEQLFGain:
    case eCPRTargetPEQLMGain:
    case eCPRTargetPEQHMGain:
    case eCPRTargetPEQHFGain:
    case eCPRTargetFXPEQ:
    case eCPRTargetFXPEQLFGain:
    case eCPRTargetFXPEQLMGain:
    case eCPRTargetFXPEQHMGain:
    case eCPRTargetFXPEQHFGain: permissions = {eUP_InputEQ, eUP_MixPEQ, eUP_FXParameters}; return true;
    default: return false;
    }
}
} // namespace CPRHighlightLocal

using namespace CPRHighlightLocal;

// Picks one of the three permissions by channel kind. With the gate's set, for example, a mix is
// checked against eUP_MixCompressor, while an FX return gets -1 and passes.
bool cHighlightWidget::UserHasPermission(const sHighlightChannel& channel, int input, int mix, int fxReturn)
{
    int permission = -1;
    switch (channel.mKind) {
    case sHighlightChannel::eInput: permission = input; break;
    case sHighlightChannel::eMix: permission = mix; break;
    case sHighlightChannel::eFXReturn: permission = fxReturn; break;
    default: break;
    }
    // Answered before the profile manager is looked up, so targets that need no right work even
    // when there is no manager. A kind outside the three cases also ends here, because the value
    // is still -1.
    if (permission < 0)
        return true;
    cUIUserProfileManager* profiles =
        cUIManagerHolder::HasInstance() ? cUIManagerHolder::Instance()->GetUIUserProfileManager() : nullptr;
    // Without a manager the right can't be confirmed, so it is refused.
    if (!profiles) {
        QZ_ERROR("UIUserProfileManager = NULL");
        return false;
    }
    return profiles->GetCurrentUserPermission(eUserPermissions(permission));
}

cCPRHighlightWidget::cCPRHighlightWidget(QWidget* parent, eCopyPasteResetTarget target, QString labelText,
                                         QString iconStyle, QColor baseColour)
    : cHighlightWidget(parent, labelText, iconStyle, baseColour, true, false), mTarget(target)
{
}

bool cCPRHighlightWidget::UserHasPermissionForTarget(const sHighlightChannel* channel, eCopyPasteResetTarget target)
{
    // Metering ballistics is not tied to a channel, so it must be accepted before the null check;
    // every other target fails without a channel.
    if (target == eCPRTargetMeteringBallistics)
        return true;
    if (!channel)
        return false;
    sTargetPermissions permissions{};
    if (!PermissionsOfTarget(target, permissions)) {
        QZ_ERROR("Unkown eCopyPasteResetTarget type");
        return false;
    }
    return UserHasPermission(*channel, permissions.mInput, permissions.mMix, permissions.mFXReturn);
}

bool cCPRHighlightWidget::TargetValidOnChannel(const sHighlightChannel* channel) const
{
    return TargetValidOnChannel(channel, mTarget);
}

bool cCPRHighlightWidget::TargetValidOnChannel(const sHighlightChannel* channel, eCopyPasteResetTarget target)
{
    if (target == eCPRTargetMeteringBallistics)
        return true;
    if (!channel)
        return false;
    switch (target) {
    case eCPRTargetPreamp: return channel->mHasPreamp;
    case eCPRTargetTrim: return channel->mKind == sHighlightChannel::eInput || channel->mKind == sHighlightChannel::eMix;
    case eCPRTargetStereoImage: return channel->mHasStereoImage;
    case eCPRTargetPreampModel: return channel->mHasPreampModel;
    case eCPRTargetHighPassFilter: return channel->mHasHPF;
    case eCPRTargetLowPassFilter: return channel->mHasLPF;
    case eCPRTargetGate:
    case eCPRTargetGateSCF: return channel->mHasGate;
    case eCPRTargetCompressor: return channel->mHasComp;
    case eCPRTargetPEQ: return channel->mHasPEQ;
    case eCPRTargetFXPEQ: return channel->mHasFXUnitPEQ;
    // Targets without a case of their own count as present on any non-null channel, leaving the
    // permission check to decide.
    default: return true;
    }
}

bool cCPRHighlightWidget::ChannelPassesChecks() const
{
    sHighlightChannel channel;
    // When no overlay channel is found, null goes to both checks, which then pass only for
    // metering ballistics.
    const sHighlightChannel* found = GetOverlayChannel(channel) ? &channel : nullptr;
    return UserHasPermissionForTarget(found, mTarget) && TargetValidOnChannel(found);
}

void cCPRHighlightWidget::SetVisible(bool Visible, eCopyPasteResetTask PendingTask)
{
    // While changes are ignored, requests to hide are dropped too, so the widget keeps its present
    // state.
    if (mIgnoreVisibilityChanges)
        return;
    // The exclusions cover copy and paste only; with mCopyDisabled set, a paste task can still
    // show the overlay.
    const bool excluded =
        (PendingTask == eCPRTaskCopy && mCopyDisabled) || (PendingTask == eCPRTaskPaste && mPasteDisabled);
    setVisible(Visible && !excluded && isEnabled() && ChannelPassesChecks());
}

// A different target hides the overlay, so one call across several overlays leaves just the
// matching ones showing. The copy and paste exclusions are not consulted here.
void cCPRHighlightWidget::SetVisibleIfMatchingTarget(eCopyPasteResetTarget Target)
{
    if (mIgnoreVisibilityChanges)
        return;
    setVisible(Target == mTarget && isEnabled() && ChannelPassesChecks());
}

void cCPRHighlightWidget::HighlightIfMatchingTargetAndChannel(eCopyPasteResetTarget Target, sChannelStripKey Channel)
{
    sChannelStripKey key;
    // Without a key the present highlight is left as it is, whereas a key or target that differs
    // clears it.
    if (!GetTouchKey(key))
        return;
    Highlight(Target == mTarget && Channel == key);
}

void cCPRHighlightWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !mMouseReportingEnabled)
        return;
    // mStateChangesOnMouseRelease selects whether MousePressed goes out on press or on release, so
    // a full click emits it once. In release mode the press goes straight to the base handler.
    if (!mStateChangesOnMouseRelease) {
        sChannelStripKey key;
        if (!GetTouchKey(key))
            return;
        emit MousePressed(mTarget, key);
    }
    cHighlightWidget::mousePressEvent(event);
}

void cCPRHighlightWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !mMouseReportingEnabled)
        return;
    sChannelStripKey key;
    // Unlike the press handler, a missing key here only suppresses the signal; the base handler
    // still gets the release.
    if (mStateChangesOnMouseRelease && GetTouchKey(key))
        emit MousePressed(mTarget, key);
    cHighlightWidget::mouseReleaseEvent(event);
}
