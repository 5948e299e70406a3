/*
 * Ties one numbered PAFL output to its send point and, for the lowest numbers, an external input.
 * The constructor claims the points through the manager, then derives name, side and validity.
 * Later point updates come in through the overridden methods, which re-emit them as signals with
 * the freshly computed assignment state.
 */
#include "KRX/KRXCommon/TouchScreen/UIManagers/PAFLObject.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/AudioReceivePoint.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/AudioSendPoint.h"

cPAFLObject::cPAFLObject(QObject* parent, UBYTE number, cAudioSendReceivePointManager* manager)
    : QObject(parent), cAudioReceivePointParent(PARENT_PAFL), cAudioSendPointParent(PARENT_PAFL), mNumber(number),
      mManager(manager)
{
    if (number <= 3) {
        ClaimChildTarget(TARGET_PAFL_EXTERNAL_INPUT, number, manager, true);
        manager->PerformInitialReceivePointValidation(this);
    }
    ClaimChildSource(SOURCE_PAFL, number, manager, true);
    manager->PerformInitialSendPointValidation(this);
    // Integer division pairs the sides: numbers 4 and 5 both give "3" and "PAFL 3", with 4 on the
    // left and 5 on the right.
    mShortName = QString::number(number / 2 + 1);
    mName = QStringLiteral("PAFL ") + mShortName;
    mLeftHandSide = number % 2 == 0;
    // The red of the channel colours.
    mColour = QColor(255, 0, 0);
    AssignIsValid();
}

void cPAFLObject::AssignIsValid()
{
    int buses = 0;
    // With no rack the count stays 0 and every object is invalid; with 2 buses, numbers 0 to 3 are
    // valid.
    if (cStageBoxDiscoveryObjectBase* rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject())
        buses = rack->GetMixerConfiguration().mNumberOfPAFLs;
    mIsValid = mNumber < 2 * buses;
    emit IsValidChanged(mIsValid);
}

void cPAFLObject::ValidateReceivePointChanges() { mManager->PerformTasks(PAFLInputValidation()); }

void cPAFLObject::ValidateSendPointChanges() { mManager->PerformTasks(PAFLOutputValidation()); }

void cPAFLObject::ReceivePointUpdated()
{
    // The argument selects the signal of the same name; without it this method would call itself.
    emit ReceivePointUpdated(this);
    emit HasExtInputAssignedChanged(HasExtInputAssigned());
}

void cPAFLObject::SendPointUpdated()
{
    emit SendPointUpdated(this);
    emit IsAssignedToOutputChanged(IsAssignedToOutput());
}

// Falls back to the muted send point when no external input point is held, which
// HasExtInputAssigned reads as not assigned.
cAudioSendPoint* cPAFLObject::GetExtInputSendPoint() const
{
    for (cAudioReceivePoint* point : cAudioReceivePointParent::mReceivePoints)
        if (point->GetAudioTarget().meType == TARGET_PAFL_EXTERNAL_INPUT)
            return point->GetSendPoint();
    QZ_ERROR("no input source found");
    return mManager->GetMutedChannelSendPoint();
}

bool cPAFLObject::HasExtInputAssigned() const { return GetExtInputSendPoint() != mManager->GetMutedChannelSendPoint(); }

QList<cAudioReceivePoint*> cPAFLObject::GetOutputReceivePoints() const
{
    QList<cAudioReceivePoint*> points;
    for (cAudioSendPoint* point : cAudioSendPointParent::mSendPoints)
        if (point->GetAudioSource().meType == SOURCE_PAFL)
            points.append(point->GetReceivePoints());
    return points;
}

bool cPAFLObject::IsAssignedToOutput() const
{
    const QList<cAudioReceivePoint*> points = GetOutputReceivePoints();
    // Only the first receive point is compared with the invalid target; an empty list counts as
    // unassigned too.
    return !points.isEmpty() && points.first() != mManager->GetInvalidTargetReceivePoint();
}
