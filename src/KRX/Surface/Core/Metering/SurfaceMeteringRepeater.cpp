/*
 * Places the ballistics in stored memory, or in the object itself when there is no image, and
 * keeps the PAFL meter selection current. The selection depends on both the PAFL number and the
 * mixer configuration, so a change of either runs SelectPAFLPeakMeters again.
 */
#include "KRX/Surface/Core/Metering/SurfaceMeteringRepeater.h"

#include "KRX/KRXCommon/Storage/NonVolatileStorageManager.h"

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
    // Without an image the defaults are loaded at every construction. The sentinels are written
    // after the defaults, so they mark a filled block.
    if (!valid) {
        LoadDefaults();
        cNonVolatileStorageManager::WriteSentinels(&mStore->mHead, &mStore->mTail,
                                                   StorageGuards::kSurfaceMeteringRepeater);
    }
    SelectPAFLPeakMeters(mPAFLNumber, mMixer);
}

void cSurfaceMeteringRepeater::SetPAFLNumber(UBYTE number)
{
    mPAFLNumber = number;
    SelectPAFLPeakMeters(mPAFLNumber, mMixer);
}

void cSurfaceMeteringRepeater::NewMixerConfiguration(const sMixerConfigurationSettings& settings)
{
    mMixer = settings;
    SelectPAFLPeakMeters(mPAFLNumber, mMixer);
}

void cSurfaceMeteringRepeater::ChannelSelectSwitchPressed(cQZNetMessage& message)
{
    // All three bytes must be present, although byte 1 is not read.
    if (!message.RequireLength(3, GetObjectName()))
        return;
    SelectChannel(message.GetDataBufferUBYTE(0), message.GetDataBufferUBYTE(2), mMixer, mInputs);
}
