/*
 * Keeps one delay time and a lock flag in guarded storage and passes a new time on in three ways:
 * a tick mark for its followers, a period for the DSP core and a message to linked objects. Times
 * that arrive singly, by message or as a tempo, are ranged and dropped if nothing changes, while a
 * status block replaces both values as received. Followers are held as plain pointers, so they
 * have to be added and removed in step with their lifetime.
 */
#include "KRX/StageBox/Core/FX/FXGlobalTapTempo.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/FX/FXTapUtility.h"
#include "KRX/KRXCommon/Storage/NonVolatileStorageManager.h"
#include "KRX/StageBox/Core/DSPM5637x.h"
#include "KRX/StageBox/Core/FX/FXManager.h"
#include "KTS-Standards/ValueEncodings.h"
#include "QZNet/Core/QZNetMethods.h"

#include <algorithm>

cFXGlobalTapTempo::cFXGlobalTapTempo(cDSPM5637x* monitorCore, cNonVolatileStorageManager& storage)
    : cAudioObject("FX Global Tap Tempo", kNumberOfParameters, false), mCore(monitorCore), mRecallFilter(false)
{
    // The head guard is allocated first and the tail guard last, so the pair brackets the time and
    // the lock it vouches for.
    mHeadGuard = storage.Allocate<UWORD>();
    mGlobalMs = storage.Allocate<UWORD>();
    mLock = storage.Allocate<UBYTE>();
    mTailGuard = storage.Allocate<UWORD>();
    const sStorageGuardPair& guards = StorageGuards::kFXGlobalTapTempo;
    if (!storage.AreSentinelsCorrect(mHeadGuard, mTailGuard, guards)) {
        *mGlobalMs = kDefaultMs;
        *mLock = 0;
        // Written after the defaults: if the start is cut short between the two, the guards still
        // fail and the defaults are loaded again.
        cNonVolatileStorageManager::WriteSentinels(mHeadGuard, mTailGuard, guards);
    }
    SetMeterCoeff();
}

cFXGlobalTapTempo::~cFXGlobalTapTempo()
{
    // Followers keep a pointer back to this object and use it in their own destructors, so they
    // must drop it before it goes.
    for (cFXManagerNetObject* follower : mFollowers)
        follower->ForgetTapTempo();
    Unregister();
}

void cFXGlobalTapTempo::AddFollower(cFXManagerNetObject* follower)
{
    // A null or repeated follower is ignored, so one change marks a unit once.
    if (follower && std::find(mFollowers.begin(), mFollowers.end(), follower) == mFollowers.end())
        mFollowers.push_back(follower);
}

void cFXGlobalTapTempo::RemoveFollower(cFXManagerNetObject* follower)
{
    mFollowers.erase(std::remove(mFollowers.begin(), mFollowers.end(), follower), mFollowers.end());
}

// The units read the time on their next tick.
void cFXGlobalTapTempo::MarkFollowers()
{
    for (cFXManagerNetObject* follower : mFollowers)
        follower->MarkForTick();
}

void cFXGlobalTapTempo::EntrypointMessage(cQZNetMessage& message)
{
    switch (message.mMethod) {
    case M_ALL_SET_CURRENT_STORE:
        SetStatus(&message);
        break;
    case M_ALL_GET_CURRENT_STORE:
        GetStatus(message);
        break;
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        // The filter holds back only this method; a plain set of the current store is taken
        // regardless.
        if (!mRecallFilter)
            SetStatus(&message);
        break;
    case M_TAP_GLOBAL_MS:
        SetGlobalMs(message);
        break;
    case M_TAP_LOCK:
        if (!message.RequireLength(1, mObjectName))
            return;
        *mLock = BoolToUBYTE(UBYTEToBool(message.GetDataBufferUBYTE(0)));
        InformOtherObjects(message);
        break;
    default:
        cNetObject::EntrypointMessage(message);
        break;
    }
}

void cFXGlobalTapTempo::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                        UWORD sourceMethod)
{
    if (sourceMethod == M_TAP_GLOBAL_MS)
        ReplyUWORD(connectionId, handle, destinationMethod, *mGlobalMs);
    else if (sourceMethod == M_TAP_LOCK)
        ReplyUBYTE(connectionId, handle, destinationMethod, *mLock);
    else
        QZ_ERROR("Method undefined at this level");
}

void cFXGlobalTapTempo::SetGlobalMs(cQZNetMessage& message)
{
    if (!message.RequireLength(2, mObjectName))
        return;
    const UWORD received = message.GetDataBufferUWORD(0);
    const UWORD ms = cFXProgramDefine::RangeLimitValue(received, cFXTapUtility::GetGlobalMsMin(),
                                                       cFXTapUtility::GetGlobalMsMax());
    // Compared after ranging, so a value beyond a limit that is already stored causes no tick, DSP
    // write or message.
    if (ms == *mGlobalMs)
        return;
    *mGlobalMs = ms;
    MarkFollowers();
    SetMeterCoeff();
    // The received message can be passed on only if it carries the stored time; after ranging, a
    // new one is built.
    if (ms == received)
        InformOtherObjects(message);
    else
        InformParameterUWORD(M_TAP_GLOBAL_MS, ms);
}

void cFXGlobalTapTempo::SetStatus(cQZNetMessage* message)
{
    // Three bytes: the time in bytes 0 and 1, the lock in byte 2.
    if (!message->RequireLength(kStatusLength, mObjectName))
        return;
    // A stored or recalled time is taken as it is, like every other status value.
    *mGlobalMs = message->GetDataBufferUWORD(0);
    *mLock = BoolToUBYTE(UBYTEToBool(message->GetDataBufferUBYTE(2)));
    MarkFollowers();
    InformParameterUWORD(M_TAP_GLOBAL_MS, *mGlobalMs);
    InformParameterUBYTE(M_TAP_LOCK, *mLock);
    SetMeterCoeff();
}

void cFXGlobalTapTempo::GetStatus(const cQZNetMessage& request)
{
    mSystemMessage.SetLength(kStatusLength);
    mSystemMessage.SetDataBufferUWORD(*mGlobalMs, 0);
    mSystemMessage.SetDataBufferUBYTE(*mLock, 2);
    ReplyWithSystemMessage(request);
}

void cFXGlobalTapTempo::SetGlobalMsFromBPM(UWORD bpm)
{
    bpm = cFXProgramDefine::RangeLimitValue(bpm, cFXTapUtility::GetGlobalBPMMin(), cFXTapUtility::GetGlobalBPMMax());
    // At 120 BPM a quarter note lasts 500 ms, which equals the default time.
    const UWORD ms = UWORD(cFXTapUtility::BPMToMs(bpm, cFXTapUtility::eQuarter));
    if (ms == *mGlobalMs)
        return;
    StoreAndAnnounce(ms);
}

void cFXGlobalTapTempo::SetGlobalBPMFromMIDI(UWORD)
{
}

void cFXGlobalTapTempo::StoreAndAnnounce(UWORD ms)
{
    *mGlobalMs = ms;
    MarkFollowers();
    SetMeterCoeff();
    InformParameterUWORD(M_TAP_GLOBAL_MS, ms);
}

void cFXGlobalTapTempo::SetMeterCoeff()
{
    if (!mCore)
        return;
    // The period is twice the delay: at 48000 samples per second, 500 ms is 24000 samples and
    // 48000 goes to both words.
    const ULONG period = 2 * ULONG(cFXTapUtility::MsToSamples(*mGlobalMs));
    mCore->WriteULONGYMem(kPeriodWord, period);
    mCore->WriteULONGYMem(kPeriodWord2, period);
}
