/*
 * Translates a selector's source point into a pick-off index and passes it to the input mixer
 * driver under this bus's number. The selector is created here and calls back into SetSource
 * whenever it applies a point, unless it is inactive. The translation goes one way: the selector
 * keeps and reports the point it was given, even where another pick-off is used.
 */
#include "KRX/StageBox/Core/Mixers/SendSourceSelectDriver.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/StageBox/Core/Mixers/InputMixerDriver.h"

cSendSourceSelectDriver::cSendSourceSelectDriver(const char* name, UBYTE mixNumber,
                                                 cNonVolatileStorageManager& storage,
                                                 cInputMixerDriver* inputMixerDriver, bool inactive)
    : mMixNumber(mixNumber), mInputMixerDriver(inputMixerDriver)
{
    // A bus the input mixer does not have gets a selector that keeps its point
    // and never reaches the input mixer.
    if (mixNumber >= cInputMixerDriver::kBuses) {
        QZ_ERROR("MixNumber out of range: %d", mixNumber);
        inactive = true;
    }
    // The selector's constructor already calls SetSource on this object when it is active, so the
    // mix number and the input mixer driver must be set before this line.
    mAudioObject = new cSendSourceSelect(name, this, storage, inactive);
}

cSendSourceSelectDriver::~cSendSourceSelectDriver()
{
    DestroyAudioObject();
}

void cSendSourceSelectDriver::Reset()
{
    if (cSendSourceSelect* selector = GetSendSourceSelect())
        selector->Reset();
}

void cSendSourceSelectDriver::SetSource(eInputChannelSourcePoint point)
{
    eInputMixSendSourceIndex index = eInputSendPostDelay;
    switch (point) {
    case eInputSourcePostPreamp:
        index = eInputSendPostPreamp;
        break;
    case eInputSourcePostInsertAReturn:
        index = eInputSendPostInsertAReturn;
        break;
    case eInputSourcePostPEQ:
        index = eInputSendPostPEQ;
        break;
    case eInputSourcePostDelay:
        index = eInputSendPostDelay;
        break;
    // With eInputSourcePostGate the input mixer gets eInputSendPostPreamp, while the selector
    // still answers eInputSourcePostGate to a status request.
    case eInputSourcePostLPF:
    case eInputSourcePostGate:
        QZ_ERROR("Invalid Mix Send Source - Source: %d. Setting to PostPreamp", int(point));
        index = eInputSendPostPreamp;
        break;
    case eInputSourcePostCompressor:
    case eInputSourcePostInsertBReturn:
        QZ_ERROR("Invalid Mix Send Source - Source: %d. Setting to PostPEQ", int(point));
        index = eInputSendPostPEQ;
        break;
    default:
        QZ_ERROR("Unhandled Mix Send Source - Source: %d", int(point));
        index = eInputSendPostDelay;
        break;
    }
    if (mInputMixerDriver)
        mInputMixerDriver->SetSendSourcePoint(mMixNumber, index);
}
