/*
 * Stores 120 gain codes, a left and a right one for each pair of main channel and PAFL bus,
 * directly in the storage image. A parameter message is turned into a pointer by GainOf, written
 * there and passed on to linked objects. The status messages carry the whole table at once, in a
 * different order from the parameter numbers.
 */
#include "KRX/StageBox/Core/Mixers/MainPAFLGains.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Storage/NonVolatileStorageManager.h"
#include "QZNet/Core/QZNetMethods.h"

cMainPAFLGains::cMainPAFLGains(cNonVolatileStorageManager& storage)
    : cAudioObject("Main PAFL Gains", kNumberOfParameters, false)
{
    mHeadGuard = storage.Allocate<UWORD>();
    // The order and sizes of these allocations are the stored layout; changing them moves gains
    // that an existing image already holds.
    for (int m = 0; m < kMains; ++m) {
        mLeft[m] = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD) * kPAFLBuses));
        mRight[m] = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD) * kPAFLBuses));
    }
    mTailGuard = storage.Allocate<UWORD>();
    // Without matching guards the image holds no usable gains, so the codes are zeroed first and
    // the guards written last.
    if (!storage.AreSentinelsCorrect(mHeadGuard, mTailGuard, StorageGuards::kMainPAFLGains)) {
        for (int m = 0; m < kMains; ++m)
            for (int p = 0; p < kPAFLBuses; ++p)
                mLeft[m][p] = mRight[m][p] = 0;
        cNonVolatileStorageManager::WriteSentinels(mHeadGuard, mTailGuard, StorageGuards::kMainPAFLGains);
    }
}

cMainPAFLGains::~cMainPAFLGains()
{
    Unregister();
}

UWORD* cMainPAFLGains::GainOf(UWORD method) const
{
    // Numbers run main by main, ten PAFL buses each. Method 0x1053 is 0x103C + 23, so it names
    // mRight[2][3].
    if (method >= M_LEFT_GAIN && method < M_RIGHT_GAIN) {
        const int x = method - M_LEFT_GAIN;
        return &mLeft[x / kPAFLBuses][x % kPAFLBuses];
    }
    if (method >= M_RIGHT_GAIN && method < M_LEFT_GAIN + kNumberOfParameters) {
        const int x = method - M_RIGHT_GAIN;
        return &mRight[x / kPAFLBuses][x % kPAFLBuses];
    }
    return nullptr;
}

void cMainPAFLGains::EntrypointMessage(cQZNetMessage& message)
{
    if (UWORD* gain = GainOf(message.mMethod)) {
        if (!message.RequireLength(2, mObjectName))
            return;
        *gain = message.GetDataBufferUWORD(0);
        InformOtherObjects(message);
        return;
    }
    switch (message.mMethod) {
    case M_ALL_SET_CURRENT_STORE:
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        SetStatus(message);
        break;
    case M_ALL_GET_CURRENT_STORE:
        GetStatus(message);
        break;
    default:
        cNetObject::EntrypointMessage(message);
        break;
    }
}

void cMainPAFLGains::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (const UWORD* gain = GainOf(sourceMethod))
        ReplyUWORD(connectionId, handle, destinationMethod, *gain);
    else
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
}

void cMainPAFLGains::SetMainPAFLLeftGain(const cQZNetMessage& message)
{
    if (message.mMethod >= M_LEFT_GAIN && message.mMethod < M_RIGHT_GAIN && message.RequireLength(2, mObjectName))
        *GainOf(message.mMethod) = message.GetDataBufferUWORD(0);
}

void cMainPAFLGains::SetMainPAFLRightGain(const cQZNetMessage& message)
{
    if (message.mMethod >= M_RIGHT_GAIN && message.mMethod < M_LEFT_GAIN + kNumberOfParameters &&
        message.RequireLength(2, mObjectName))
        *GainOf(message.mMethod) = message.GetDataBufferUWORD(0);
}

// The body is one version byte, then four bytes per pair, bus by bus: 1 + 10 * 6 * 4 = 241. Main 2
// on PAFL bus 3 starts at 1 + 4 * (3 * 6 + 2) = 81. SetStatus must read in the same order.
void cMainPAFLGains::GetStatus(const cQZNetMessage& request)
{
    mSystemMessage.SetLength(kStatusLength);
    mSystemMessage.SetDataBufferUBYTE(kStatusVersion, 0);
    int at = 1;
    for (int p = 0; p < kPAFLBuses; ++p)
        for (int m = 0; m < kMains; ++m) {
            mSystemMessage.SetDataBufferUWORD(mLeft[m][p], at);
            mSystemMessage.SetDataBufferUWORD(mRight[m][p], at + 2);
            at += 4;
        }
    ReplyWithSystemMessage(request);
}

void cMainPAFLGains::SetStatus(const cQZNetMessage& message)
{
    if (!message.RequireLength(1, mObjectName))
        return;
    // Checked before the full length, so that a body of another version is reported as a version
    // mismatch, whatever its size. No gain has been changed by then.
    if (message.GetDataBufferUBYTE(0) != kStatusVersion) {
        QZ_ERROR("Version number mismatch");
        return;
    }
    if (!message.RequireLength(kStatusLength, mObjectName))
        return;
    int at = 1;
    for (int p = 0; p < kPAFLBuses; ++p)
        for (int m = 0; m < kMains; ++m) {
            mLeft[m][p] = message.GetDataBufferUWORD(at);
            mRight[m][p] = message.GetDataBufferUWORD(at + 2);
            at += 4;
        }
    InformObjectsOfNewSettings();
}

void cMainPAFLGains::InformObjectsOfNewSettings()
{
    for (int p = 0; p < kPAFLBuses; ++p)
        for (int m = 0; m < kMains; ++m) {
            InformParameterUWORD(UWORD(M_LEFT_GAIN + 10 * m + p), mLeft[m][p]);
            InformParameterUWORD(UWORD(M_RIGHT_GAIN + 10 * m + p), mRight[m][p]);
        }
}
