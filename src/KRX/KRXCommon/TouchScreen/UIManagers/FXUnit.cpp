#include "KRX/KRXCommon/TouchScreen/UIManagers/FXUnit.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/AudioReceivePoint.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/AudioSendPoint.h"

cFXUnit::cFXUnit(UBYTE unit, cAudioSendReceivePointManager* manager)
    : QObject(nullptr), cAudioReceivePointParent(PARENT_FX_UNIT), cAudioSendPointParent(PARENT_FX_UNIT),
      mFXUnitNumber(unit), mManager(manager),
      mFXReturnLeftReceivePoint(manager->GetReceivePoint(TARGET_FX_RETURN_INPUT, UWORD(2 * unit))),
      mFXReturnRightReceivePoint(manager->GetReceivePoint(TARGET_FX_RETURN_INPUT, UWORD(2 * unit + 1)))
{
    ClaimChildTarget(TARGET_FX_UNIT_INPUT, UWORD(2 * unit), manager, true);
    ClaimChildTarget(TARGET_FX_UNIT_INPUT, UWORD(2 * unit + 1), manager, true);
    ClaimChildSource(SOURCE_FX_UNIT_OUTPUT, UWORD(2 * unit), manager, true);
    ClaimChildSource(SOURCE_FX_UNIT_OUTPUT, UWORD(2 * unit + 1), manager, true);
    manager->PerformInitialSendPointValidation(this);
    mFXSendIsShort = CheckIfFXSendIsShort();
    mFXReturnIsShort = CheckIfFXReturnIsShort();
}

cAudioReceivePoint* cFXUnit::GetAudioReceivePoint(UBYTE i) const
{
    if (i > 1 || int(i) >= cAudioReceivePointParent::mReceivePoints.size()) {
        QZ_ERROR("GetAudioReceivePoint(FXInputNumber:%d) out of range", int(i));
        return nullptr;
    }
    return cAudioReceivePointParent::mReceivePoints[i];
}

cAudioSendPoint* cFXUnit::GetAudioSendPoint(UBYTE i) const
{
    if (i > 1 || int(i) >= cAudioSendPointParent::mSendPoints.size()) {
        QZ_ERROR("GecAudioSendPoint(FXOutputNumber:%d) out of range", int(i));
        return nullptr;
    }
    return cAudioSendPointParent::mSendPoints[i];
}

bool cFXUnit::IsInsertReturn(int targetType)
{
    return targetType == TARGET_INPUT_INSERT_RETURN_A || targetType == TARGET_INPUT_INSERT_RETURN_B ||
           (targetType >= 12 && targetType <= 21);
}

bool cFXUnit::CheckIfFXSendIsShort() const
{
    return GetAudioReceivePoint(0)->GetSendPoint()->GetAudioSource().meType == SOURCE_FX_SEND;
}

bool cFXUnit::CheckIfFXReturnIsShort() const
{
    bool feedsReturn = false;
    for (cAudioReceivePoint* point : GetAudioSendPoint(0)->GetReceivePoints()) {
        const int type = point->GetAudioTarget().meType;
        if (type == TARGET_FX_RETURN_INPUT)
            feedsReturn = true;
        else if (!(type >= 1 && type <= 7) && type != TARGET_MIXRACK_XQ_OUTPUT)
            return false;
    }
    return feedsReturn;
}

QList<cAudioSendReceivePointManager::sASRPMTask> cFXUnit::CreateUnassignInsertReturnTasks() const
{
    QList<cAudioSendReceivePointManager::sASRPMTask> tasks;
    for (UBYTE output = 0; output < 2; ++output)
        for (cAudioReceivePoint* point : GetAudioSendPoint(output)->GetReceivePoints())
            if (IsInsertReturn(point->GetAudioTarget().meType)) {
                cAudioSendReceivePointManager::sASRPMTask task;
                task.mTaskType = cAudioSendReceivePointManager::TASK_UNASSIGN_RECEIVE_POINT;
                task.mReceivePoint = point;
                tasks.append(task);
            }
    return tasks;
}

QList<cAudioSendReceivePointManager::sASRPMTask> cFXUnit::FXShortReturnValidation() const
{
    using tTask = cAudioSendReceivePointManager::sASRPMTask;
    cAudioSendPoint* left = GetAudioSendPoint(0);
    cAudioSendPoint* right = GetAudioSendPoint(1);
    bool onlyOutputs = true;
    for (cAudioSendPoint* output : {left, right})
        for (cAudioReceivePoint* point : output->GetReceivePoints()) {
            const int type = point->GetAudioTarget().meType;
            if (!(type <= 7 || type == TARGET_FX_RETURN_INPUT || type == TARGET_MIXRACK_XQ_OUTPUT))
                onlyOutputs = false;
        }
    QList<tTask> tasks;
    const std::pair<cAudioReceivePoint*, cAudioSendPoint*> sides[] = {{mFXReturnLeftReceivePoint, left},
                                                                       {mFXReturnRightReceivePoint, right}};
    for (const auto& side : sides) {
        const bool fedByOutput = side.first->GetSendPoint() == side.second;
        tTask task;
        task.mReceivePoint = side.first;
        if (onlyOutputs && !fedByOutput) {
            task.mTaskType = cAudioSendReceivePointManager::TASK_SET_TARGET_TO_HAVE_SOURCE;
            task.mSendPoint = side.second;
            tasks.append(task);
        } else if (!onlyOutputs && fedByOutput) {
            task.mTaskType = cAudioSendReceivePointManager::TASK_UNASSIGN_RECEIVE_POINT;
            tasks.append(task);
        }
    }
    return tasks;
}

void cFXUnit::ValidateAllChanges() { mManager->PerformTasks(FXShortReturnValidation()); }

void cFXUnit::ReceivePointUpdated()
{
    const bool sendShort = CheckIfFXSendIsShort();
    if (sendShort != mFXSendIsShort) {
        mFXSendIsShort = sendShort;
        emit FXSendIsShort(sendShort);
    }
    emit ReceivePointUpdated(this);
}

void cFXUnit::SendPointUpdated()
{
    const bool returnShort = CheckIfFXReturnIsShort();
    if (returnShort != mFXReturnIsShort) {
        mFXReturnIsShort = returnShort;
        emit FXReturnIsShort(returnShort);
    }
    emit SendPointUpdated(this);
}

void cFXUnit::SetFXUnitType(SLONG type)
{
    if (mFXUnitType.exchange(type, std::memory_order_acq_rel) == type)
        return;
    emit IFXDSPProgTypeChanged(this);
    emit EFXUnitTypeChanged(this);
}
