/*
 * Switches the monitor outputs for the monitor manager, which it creates and owns. A processor
 * point is reached by writing unit and point selects into the input or mix processor and then
 * opening a pair of listens in the FPGA mixer; an FX point is reached by writing one word into the
 * memory of the DSP for that unit. Switching a point on does not clear what was on before: the
 * manager calls the clear methods first.
 */
#include "KRX/StageBox/Core/Monitor/MonitorManagerDriver.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/StageBox/Core/DSPM5637x.h"
#include "KRX/StageBox/Core/DSPManager.h"
#include "KRX/StageBox/Core/FPGAInputProc.h"
#include "KRX/StageBox/Core/FPGAMixProc.h"
#include "KRX/StageBox/Core/FPGAMixer.h"
#include "KRX/StageBox/Core/Monitor/MonitorManager.h"

namespace MonitorManagerDriverTable {
// The point select of each processor point 0 to 11, for an input channel and
// for a mix; the insert return (7) has no listen output.
constexpr UWORD kNone = cMonitorManagerDriver::kNoPickOff;
const UWORD kInputPickOff[12] = {kNone, 0x90, 0xC0, 0, 0x10, 0x150, 0x1C0, kNone, 0x2A0, 0, 0x330, 0x390};
const UWORD kMixPickOff[12] = {kNone, 0, 0, 0, 0, 0, 0, kNone, 0xF0, 0x650, 0x6E0, 0x740};
} // namespace MonitorManagerDriverTable

cMonitorManagerDriver::cMonitorManagerDriver(cPAFLBussMuter* inputMixer, cPAFLBussMuter* fxReturnMixer,
                                             cPAFLBussMuter* mixMixer, cPAFLBussMuter* fxSendMixer,
                                             cFPGAInputProc* inputProcessor, cFPGAMixProc* mixProcessor,
                                             cFPGAMixer* fpgaMixer, cDSPManager* dspManager)
    : mMonitorManager(nullptr), mInputProcessor(inputProcessor), mMixProcessor(mixProcessor), mFPGAMixer(fpgaMixer),
      mDSPManager(dspManager)
{
    // The manager's constructor calls NewMonitorSettings on this object to turn both buses off, so
    // the hardware pointers must be set first, as the initialiser list does.
    mMonitorManager = new cMonitorManager(this, inputMixer, fxReturnMixer, mixMixer, fxSendMixer);
}

cMonitorManagerDriver::~cMonitorManagerDriver()
{
    delete mMonitorManager;
}

UWORD cMonitorManagerDriver::UnitSelect(UBYTE channel)
{
    // The low three bits of the channel go above the remaining five, and the whole is shifted up
    // by four: channel 13 splits into 5 and 1, giving 0xA1 and then 0xA10.
    return UWORD((((channel & 7) << 5) | (channel >> 3)) << 4);
}

UWORD cMonitorManagerDriver::InputPickOff(UBYTE point)
{
    return point < 12 ? MonitorManagerDriverTable::kInputPickOff[point] : kNoPickOff;
}

UWORD cMonitorManagerDriver::MixPickOff(UBYTE point)
{
    return point < 12 ? MonitorManagerDriverTable::kMixPickOff[point] : kNoPickOff;
}

void cMonitorManagerDriver::NewMonitorSettings(eAudioChannelType channelType, UBYTE left, UBYTE right, UBYTE fxUnit,
                                               eMonitorSourcePoint point, UBYTE paflNumber)
{
    if (paflNumber > 1) {
        QZ_ERROR("PAFL Number out of range for listen");
        return;
    }
    // Listening to a point without a listen output would be listening to
    // something else: nothing is switched.
    if (!MonitorSourcePoint::IsValid(point)) {
        QZ_ERROR("Unknown Monitor Select Type");
        return;
    }
    // Each bus uses two listens, left then right: bus 0 has 0 and 1, bus 1 has 2 and 3.
    const UBYTE first = UBYTE(2 * paflNumber);
    const UBYTE second = UBYTE(first + 1);
    // Off closes the FPGA listens only; an FX word is cleared through ClearFXMonitorSettings,
    // which needs the unit and the point.
    if (point == eMonitorOff) {
        ClearFPGAProcessorListenPoints(paflNumber);
        return;
    }
    if (MonitorSourcePoint::IsFXPoint(point)) {
        WriteFXListenWord(fxUnit, point, paflNumber, kFXListenOn);
        return;
    }

    cFPGAAudioProc* processor = nullptr;
    UWORD pointBase[2] = {0, 0};
    UWORD unitBase[2] = {0, 0};
    UWORD pickOff = 0;
    eListenSourceType source = eListenInputProcessor;
    if (channelType == eAudioChannelInput && mInputProcessor) {
        processor = mInputProcessor;
        for (int i = 0; i < 2; ++i) {
            pointBase[i] = mInputProcessor->GetListenPointSelectPtrBase(UBYTE(first + i));
            unitBase[i] = mInputProcessor->GetListenUnitSelectPtrBase(UBYTE(first + i));
        }
        pickOff = InputPickOff(point);
    } else if (channelType == eAudioChannelMix && mMixProcessor) {
        processor = mMixProcessor;
        for (int i = 0; i < 2; ++i) {
            pointBase[i] = mMixProcessor->GetListenPointSelectPtrBase(UBYTE(first + i));
            unitBase[i] = mMixProcessor->GetListenUnitSelectPtrBase(UBYTE(first + i));
        }
        pickOff = MixPickOff(point);
        source = eListenMixProcessor;
    }
    // Another channel type, or a processor that was not supplied, ends here with nothing written.
    if (!processor)
        return;
    processor->WriteConstantsMemory(unitBase[0], UnitSelect(left));
    processor->WriteConstantsMemory(unitBase[1], UnitSelect(right));
    processor->WriteConstantsMemory(pointBase[0], pickOff);
    processor->WriteConstantsMemory(pointBase[1], pickOff);
    // The listens are opened after the selects are written, so that they do not open on the
    // previous channel or point.
    if (mFPGAMixer) {
        mFPGAMixer->SetListenOn(first, source);
        mFPGAMixer->SetListenOn(second, source);
    }
}

void cMonitorManagerDriver::WriteFXListenWord(UBYTE fxUnit, UBYTE point, UBYTE paflNumber, ULONG value)
{
    if (!mDSPManager)
        return;
    cDSPM5637x* core = mDSPManager->GetFxDSP(UBYTE(fxUnit / 2));
    if (!core)
        return;
    // Two units share a DSP and the buses lie four words apart: unit 5 on bus 1 with point
    // eMonitorFXPoint1 + 2 goes to DSP 2, at the odd base plus 4 plus 2. The point must be an FX
    // point, which both callers check, or the offset would leave the words of that bus.
    const ULONG base = (fxUnit & 1) ? kFXListenBaseOdd : kFXListenBaseEven;
    core->WriteULONGYMem(base + 4 * paflNumber + (point - eMonitorFXPoint1), value);
}

void cMonitorManagerDriver::ClearFXMonitorSettings(UBYTE fxUnit, eMonitorSourcePoint point, UBYTE paflNumber)
{
    if (paflNumber > 1) {
        QZ_ERROR("PAFLNumber Out of Range");
        return;
    }
    if (!MonitorSourcePoint::IsFXPoint(point)) {
        QZ_ERROR("ClearFXMonitorSettings: Bad switch value: %d", int(point));
        return;
    }
    WriteFXListenWord(fxUnit, point, paflNumber, 0);
}

void cMonitorManagerDriver::ClearFPGAProcessorListenPoints(UBYTE paflNumber)
{
    if (paflNumber > 1) {
        QZ_ERROR("PAFLNumber Out of Range");
        return;
    }
    if (!mFPGAMixer)
        return;
    mFPGAMixer->SetListenOff(UBYTE(2 * paflNumber));
    mFPGAMixer->SetListenOff(UBYTE(2 * paflNumber + 1));
}
