#include "KRX/StageBox/Core/Processing/Gate.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Storage/NonVolatileStorageManager.h"
#include "KRX/StageBox/Core/Processing/GateDriver.h"
#include "KRX/StageBox/Core/Processing/ProcessingMaths.h"
#include "KRX/StageBox/Core/Processing/StoreMethods.h"
#include "KTS-Standards/ValueEncodings.h"
#include "QZNet/Core/QZNetMethods.h"

cGate::cGate(const char* name, cGateDriver* driver, cNonVolatileStorageManager& storage)
    : cAudioObject(name, kNumberOfParameters, false), mDriver(driver), mRecallFilter(false)
{
    mHeadGuard = storage.Allocate<UWORD>();
    mThreshold = storage.Allocate<SWORD>();
    mDepth = storage.Allocate<SWORD>();
    mHold = storage.Allocate<UWORD>();
    mHoldCoefficient = storage.Allocate<ULONG>();
    mRelease = storage.Allocate<UWORD>();
    mReleaseCoefficient = storage.Allocate<ULONG>();
    mAttack = storage.Allocate<UWORD>();
    mAttackCoefficient = storage.Allocate<ULONG>();
    mEnable = static_cast<UBYTE*>(storage.AllocateBBSRAM(2));
    mTailGuard = storage.Allocate<UWORD>();

    const sStorageGuardPair& guards = StorageGuards::kGate;
    if (storage.AreSentinelsCorrect(mHeadGuard, mTailGuard, guards)) {
        UpdateGate();
    } else {
        LoadDefaults();
        cNonVolatileStorageManager::WriteSentinels(mHeadGuard, mTailGuard, guards);
    }
    mRecallFilter = false;
}

cGate::~cGate()
{
    Unregister();
}

ULONG cGate::ConvertHoldTimeToCoeff(UWORD timeCode)
{
    return ProcessingMaths::TimeCodeToHoldSamples(timeCode);
}

ULONG cGate::ConvertTimeToCoeff(UWORD timeCode)
{
    return ProcessingMaths::TimeCodeToExpCoeff(timeCode);
}

void cGate::EntrypointMessage(cQZNetMessage& message)
{
    const UWORD method = message.mMethod;
    switch (method) {
    case M_GATE_THRESHOLD:
    case M_GATE_ATTACK:
    case M_GATE_HOLD:
    case M_GATE_DEPTH:
    case M_GATE_RELEASE:
        if (!message.RequireLength(2, mObjectName))
            return;
        {
            const UWORD value = message.GetDataBufferUWORD(0);
            if (method == M_GATE_THRESHOLD)
                SetThreshold(UWORDToGain(value));
            else if (method == M_GATE_ATTACK)
                SetAttack(value);
            else if (method == M_GATE_HOLD)
                SetHold(value);
            else if (method == M_GATE_DEPTH)
                SetDepth(UWORDToGain(value));
            else
                SetRelease(value);
        }
        InformOtherObjects(message);
        break;
    case M_GATE_ENABLE:
        if (!message.RequireLength(1, mObjectName))
            return;
        SetEnable(message.GetDataBufferUBYTE(0) != 0);
        InformOtherObjects(message);
        break;
    default:
        if (!StoreMethods::Route(*this, message, mRecallFilter))
            cNetObject::EntrypointMessage(message);
        break;
    }
}

void cGate::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    switch (sourceMethod) {
    case M_GATE_THRESHOLD:
        ReplyUWORD(connectionId, handle, destinationMethod, GainToUWORD(*mThreshold));
        break;
    case M_GATE_ATTACK:
        ReplyUWORD(connectionId, handle, destinationMethod, *mAttack);
        break;
    case M_GATE_HOLD:
        ReplyUWORD(connectionId, handle, destinationMethod, *mHold);
        break;
    case M_GATE_DEPTH:
        ReplyUWORD(connectionId, handle, destinationMethod, GainToUWORD(*mDepth));
        break;
    case M_GATE_RELEASE:
        ReplyUWORD(connectionId, handle, destinationMethod, *mRelease);
        break;
    case M_GATE_ENABLE:
        ReplyUBYTE(connectionId, handle, destinationMethod, BoolToUBYTE(mEnable[0] != 0));
        break;
    default:
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        break;
    }
}

void cGate::SetThreshold(GAIN threshold)
{
    *mThreshold = threshold;
    if (mDriver)
        mDriver->ChangeThreshold(threshold);
}

void cGate::SetDepth(GAIN depth)
{
    *mDepth = depth;
    if (mDriver)
        mDriver->ChangeDepth(depth);
}

void cGate::SetHold(UWORD timeCode)
{
    *mHold = timeCode;
    *mHoldCoefficient = ConvertHoldTimeToCoeff(timeCode);
    if (mDriver)
        mDriver->ChangeHold(*mHoldCoefficient);
}

void cGate::SetAttack(UWORD timeCode)
{
    *mAttack = timeCode;
    *mAttackCoefficient = ConvertTimeToCoeff(timeCode);
    if (mDriver)
        mDriver->ChangeAttack(*mAttackCoefficient);
}

void cGate::SetRelease(UWORD timeCode)
{
    *mRelease = timeCode;
    *mReleaseCoefficient = ConvertTimeToCoeff(timeCode);
    if (mDriver)
        mDriver->ChangeRelease(*mReleaseCoefficient);
}

void cGate::SetEnable(bool gateIn)
{
    mEnable[0] = BoolToUBYTE(gateIn);
    if (mDriver)
        mDriver->ChangeBypass(gateIn);
}

void cGate::UpdateGate()
{
    if (!mDriver)
        return;
    mDriver->ChangeBypass(mEnable[0] != 0);
    mDriver->ChangeThreshold(*mThreshold);
    mDriver->ChangeDepth(*mDepth);
    mDriver->ChangeRelease(*mReleaseCoefficient);
    mDriver->ChangeAttack(*mAttackCoefficient);
    mDriver->ChangeHold(*mHoldCoefficient);
}

void cGate::InformObjectsOfNewSettings()
{
    InformParameterUBYTE(M_GATE_ENABLE, BoolToUBYTE(mEnable[0] != 0));
    InformParameterUWORD(M_GATE_THRESHOLD, GainToUWORD(*mThreshold));
    InformParameterUWORD(M_GATE_DEPTH, GainToUWORD(*mDepth));
    InformParameterUWORD(M_GATE_ATTACK, *mAttack);
    InformParameterUWORD(M_GATE_RELEASE, *mRelease);
    InformParameterUWORD(M_GATE_HOLD, *mHold);
}

void cGate::LoadDefaults()
{
    *mThreshold = kDefaultThreshold;
    *mDepth = kDefaultDepth;
    *mHold = kDefaultHold;
    *mHoldCoefficient = ConvertHoldTimeToCoeff(kDefaultHold);
    *mRelease = kDefaultRelease;
    *mReleaseCoefficient = ConvertTimeToCoeff(kDefaultRelease);
    *mAttack = kDefaultAttack;
    *mAttackCoefficient = ConvertTimeToCoeff(kDefaultAttack);
    mEnable[0] = 0;
    mEnable[1] = 0;
    InformObjectsOfNewSettings();
    UpdateGate();
}

void cGate::Reset()
{
    mRecallFilter = false;
    LoadDefaults();
}

void cGate::GetStatus(const cQZNetMessage& request)
{
    mSystemMessage.SetLength(kStatusLength);
    mSystemMessage.SetDataBufferUBYTE(kStatusVersion, 0);
    mSystemMessage.SetDataBufferSWORD(*mThreshold, 1);
    mSystemMessage.SetDataBufferSWORD(*mDepth, 3);
    mSystemMessage.SetDataBufferUWORD(*mHold, 5);
    mSystemMessage.SetDataBufferULONG(*mHoldCoefficient, 7);
    mSystemMessage.SetDataBufferUWORD(*mRelease, 11);
    mSystemMessage.SetDataBufferULONG(*mReleaseCoefficient, 13);
    mSystemMessage.SetDataBufferUWORD(*mAttack, 17);
    mSystemMessage.SetDataBufferULONG(*mAttackCoefficient, 19);
    mSystemMessage.SetDataBufferUBYTE(BoolToUBYTE(mEnable[0] != 0), 23);
    ReplyWithSystemMessage(request);
}

void cGate::SetStatus(const cQZNetMessage& message)
{
    if (!ProcessingMaths::AcceptStatusBlock(message, kStatusLength, kStatusVersion, kStatusVersion,
                                            "Mismatched version numbers", mObjectName))
        return;
    const GAIN threshold = message.GetDataBufferSWORD(1);
    if (threshold != *mThreshold) {
        SetThreshold(threshold);
        InformParameterUWORD(M_GATE_THRESHOLD, GainToUWORD(threshold));
    }
    const GAIN depth = message.GetDataBufferSWORD(3);
    if (depth != *mDepth) {
        SetDepth(depth);
        InformParameterUWORD(M_GATE_DEPTH, GainToUWORD(depth));
    }
    // The coefficient travels with its time code and is taken as it is.
    struct sTime {
        int mCodeOffset;
        UWORD* mCode;
        ULONG* mCoefficient;
        UWORD mMethod;
        void (cGateDriver::*mWrite)(ULONG);
    };
    const sTime times[3] = {
        {5, mHold, mHoldCoefficient, M_GATE_HOLD, &cGateDriver::ChangeHold},
        {11, mRelease, mReleaseCoefficient, M_GATE_RELEASE, &cGateDriver::ChangeRelease},
        {17, mAttack, mAttackCoefficient, M_GATE_ATTACK, &cGateDriver::ChangeAttack},
    };
    for (const sTime& time : times) {
        const UWORD code = message.GetDataBufferUWORD(time.mCodeOffset);
        *time.mCoefficient = message.GetDataBufferULONG(time.mCodeOffset + 2);
        if (code != *time.mCode) {
            *time.mCode = code;
            if (mDriver)
                (mDriver->*time.mWrite)(*time.mCoefficient);
            InformParameterUWORD(time.mMethod, code);
        }
    }
    const bool enable = message.GetDataBufferUBYTE(23) != 0;
    if (enable != (mEnable[0] != 0)) {
        SetEnable(enable);
        InformParameterUBYTE(M_GATE_ENABLE, BoolToUBYTE(enable));
    }
}
