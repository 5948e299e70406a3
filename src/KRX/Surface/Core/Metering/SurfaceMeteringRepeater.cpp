#include "KRX/Surface/Core/Metering/SurfaceMeteringRepeater.h"

#include "KRX/KRXCommon/Storage/NonVolatileStorageManager.h"

namespace SurfaceMeteringRepeaterFile {
constexpr UBYTE kMonitorPAFLStride = 16;
constexpr UBYTE kSelectReply[3] = {0x00, 0x00, 0x01};
} // namespace SurfaceMeteringRepeaterFile

cSurfaceMeteringRepeater::cSurfaceMeteringRepeater(const char* name, cNonVolatileStorageManager* image)
    : cMeteringRepeaterBase(name, false, kNumberOfParameters), mUnstored{}
{
    mStore = image ? static_cast<sStore*>(image->AllocateBBSRAM(sizeof(sStore))) : &mUnstored;
    mRise = &mStore->mRise;
    mFall = &mStore->mFall;
    mHold = &mStore->mHold;
    const bool valid = image ? image->AreSentinelsCorrect(&mStore->mHead, &mStore->mTail,
                                                          StorageGuards::kSurfaceMeteringRepeater)
                             : false;
    if (!valid) {
        LoadDefaults();
        cNonVolatileStorageManager::WriteSentinels(&mStore->mHead, &mStore->mTail,
                                                   StorageGuards::kSurfaceMeteringRepeater);
    }
    ComputePAFLPeakIndexes();
}

void cSurfaceMeteringRepeater::SetPAFLNumber(UBYTE number)
{
    mPAFLNumber = number;
    ComputePAFLPeakIndexes();
}

void cSurfaceMeteringRepeater::NewMixerConfiguration(const sMixerConfigurationSettings& settings)
{
    mMixer = settings;
    ComputePAFLPeakIndexes();
}

void cSurfaceMeteringRepeater::ComputePAFLPeakIndexes()
{
    using namespace SurfaceMeteringRepeaterFile;
    if (mPAFLNumber <= 1) {
        mPAFLMeterInMixTable = false;
        mPAFLMeter[0] = UBYTE(kMonitorPAFLStride * mPAFLNumber);
        mPAFLMeter[1] = UBYTE(kMonitorPAFLStride * mPAFLNumber + 1);
        return;
    }
    // The PAFL bus's meters are the post-fader points after every mix
    // channel. Indexes past the mix table mark no meter, rather than the low
    // byte of a parameter number, which would land on another mix's meter.
    mPAFLMeterInMixTable = true;
    const int mixes = mMixer.mNumberOfMonoGroups + mMixer.mNumberOfMonoFXSends + mMixer.mNumberOfMonoAuxes +
                      2 * (mMixer.mNumberOfStereoGroups + mMixer.mNumberOfStereoFXSends + mMixer.mNumberOfStereoAuxes) +
                      mMixer.GetNumberOfMainMixChannels();
    for (int side = 0; side < 2; ++side) {
        const int index = mixes + 2 * mPAFLNumber + side;
        mPAFLMeter[side] = index < kMixes ? UBYTE(index) : kNoMeter;
    }
}

void cSurfaceMeteringRepeater::ChannelSelectSwitchPressed(cQZNetMessage& message)
{
    if (!message.RequireLength(3, GetObjectName()))
        return;
    const int type = message.GetDataBufferUBYTE(0);
    const UBYTE number = message.GetDataBufferUBYTE(2);
    mMixSelected = false;
    mInputSelected = false;
    mFxUnitSelected = false;
    mSelectedStereo = false;
    mSelectedNumber = number;
    switch (type) {
    case eMonoGroupChannelStrip:
    case eStereoGroupChannelStrip:
    case eMonoAuxChannelStrip:
    case eStereoAuxChannelStrip:
    case eMainChannelStrip:
    case eMonoMatrixChannelStrip:
    case eStereoMatrixChannelStrip:
    case eMonoWedgeChannelStrip:
    case eStereoIEMChannelStrip:
        mMixSelected = true;
        mSelectedStereo = mMixer.IsMixChannelStereo(number);
        break;
    case eInputChannelStrip:
        mInputSelected = true;
        mSelectedStereo = mInputs.IsPairStereo(number / 2);
        break;
    case eFXReturnChannelStrip:
        mFxUnitSelected = true;
        mSelectedStereo = true;
        break;
    default: break;
    }
    InformBytes(M_SEL_GATE_GR, SurfaceMeteringRepeaterFile::kSelectReply, 3);
    InformBytes(M_SEL_COMP_GR, SurfaceMeteringRepeaterFile::kSelectReply, 3);
}
