/*
 * Owns the setting objects of one controller layer in three vectors whose sizes are fixed at
 * construction. Each position holds an object from the start, so the getters don't return null; a
 * bad index is logged and gets a shared fallback instead. Storing deletes the old object and puts
 * a copy in its place, so pointers from the getters last only until the next store at that index.
 * There is no lock here; the caller must serialise access.
 */
#include "KRX/KRXCommon/TouchScreen/UIManagers/IPCtlrUILayerData.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/IPController/IPCtlrContinuousControllerSetting.h"
#include "KRX/KRXCommon/SoftSettings/UnusedSoftSetting.h"

cIPCtlrUILayerData::cIPCtlrUILayerData(UWORD Switches, UWORD LEDs, UWORD ContinuousControllers)
    : mFallbackSetting(new cUnusedSoftSetting(eRGBLEDOff)),
      mFallbackController(new cIPCtlrContinuousControllerSetting())
{
    // A separate object per position, because each one is deleted and replaced on its own.
    for (UWORD i = 0; i < Switches; ++i)
        mSwitches.push_back(new cUnusedSoftSetting(eRGBLEDOff));
    for (UWORD i = 0; i < LEDs; ++i)
        mLEDs.push_back(new cUnusedSoftSetting(eRGBLEDOff));
    for (UWORD i = 0; i < ContinuousControllers; ++i)
        mControllers.push_back(new cIPCtlrContinuousControllerSetting());
}

cIPCtlrUILayerData::~cIPCtlrUILayerData()
{
    for (cSoftSetting* setting : mSwitches)
        delete setting;
    for (cSoftSetting* setting : mLEDs)
        delete setting;
    for (cIPCtlrContinuousControllerSetting* setting : mControllers)
        delete setting;
    // The fallbacks are never placed in the vectors, so nothing is deleted twice.
    delete mFallbackSetting;
    delete mFallbackController;
}

cSoftSetting* cIPCtlrUILayerData::GetSoftSwitchSetting(UWORD index) const
{
    if (index >= mSwitches.size()) {
        QZ_ERROR("Switch Index %d out of range", int(index));
        return mFallbackSetting;
    }
    return mSwitches[index];
}

cSoftSetting* cIPCtlrUILayerData::GetSoftLEDSetting(UWORD index) const
{
    if (index >= mLEDs.size()) {
        QZ_ERROR("Switch Index %d out of range", int(index));
        return mFallbackSetting;
    }
    return mLEDs[index];
}

cIPCtlrContinuousControllerSetting* cIPCtlrUILayerData::GetContinuousCtlrSetting(UWORD index) const
{
    if (index >= mControllers.size()) {
        QZ_ERROR("ContinuousCtlr Index %d out of range", int(index));
        return mFallbackController;
    }
    return mControllers[index];
}

void cIPCtlrUILayerData::NewSwitchSetting(const cSoftSetting* setting, UWORD index)
{
    if (index >= mSwitches.size()) {
        QZ_ERROR("Switch Index %d out of range", int(index));
        return;
    }
    // The old object goes before the copy is made, so the given setting must not be the stored one
    // itself.
    delete mSwitches[index];
    mSwitches[index] = setting->CreateNewCopy();
}

void cIPCtlrUILayerData::NewLEDSetting(const cSoftSetting* setting, UWORD index)
{
    if (index >= mLEDs.size()) {
        QZ_ERROR("Switch Index %d out of range", int(index));
        return;
    }
    delete mLEDs[index];
    mLEDs[index] = setting->CreateNewCopy();
}

void cIPCtlrUILayerData::NewContinuousControllerSetting(const cIPCtlrContinuousControllerSetting* setting,
                                                        UWORD index)
{
    if (index >= mControllers.size()) {
        QZ_ERROR("ContinuousCtlr Index %d out of range", int(index));
        return;
    }
    // As with the keys, the argument must be a separate object from the one stored here.
    delete mControllers[index];
    mControllers[index] = setting->CreateNewCopy();
}
