// The control side of the remote controller manager: the live key, LED and
// encoder controls of the current layer, layer switches, the brightness and
// LCD view keys, status blocks for shows and scenes, and configuration
// changes. Nothing is rebuilt on the spot: controls are marked dirty and
// rebuilt on the next tick on which the system builder is idle.
#include "KRX/KRXCommon/IPController/IPCtlrManagerBase.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Configuration/InputConfigurationSettings.h"
#include "KRX/KRXCommon/Configuration/MixerConfigurationSettings.h"
#include "KRX/KRXCommon/IPController/IPCtlrContinuousControllerSetting.h"
#include "KRX/KRXCommon/IPController/IPCtlrLCDScreenManager.h"
#include "KRX/KRXCommon/IPController/IPCtlrLayerData.h"
#include "KRX/KRXCommon/IPController/IPCtlrSoftContinuousController.h"
#include "KRX/KRXCommon/IPController/LCDView.h"
#include "KRX/KRXCommon/SoftControls/SoftControl.h"
#include "KRX/KRXCommon/SoftControls/SoftControlAssignmentHelpers.h"
#include "KRX/KRXCommon/SoftControls/SoftControlFactoryBase.h"
#include "KRX/KRXCommon/SoftSettings/IPCtlrSoftSettings.h"
#include "KRX/KRXCommon/SoftSettings/SoftSettingFactoryBase.h"
#include "KRX/KRXCommon/SoftSettings/UnusedSoftSetting.h"
#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/Syscall.h"
#include "QZNet/Core/SystemBuilder.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace IPCtlrManagerBaseControlsLocal {
// The settings of one layer read from a status block before any is applied.
struct sLayerSettings {
    // The vectors own what was read, so a block refused halfway frees its settings when the
    // structure goes. Entries are in index order: entry 3 of mKeys belongs to key 3, which is how
    // SetStatus pairs them with the layer's present settings.
    std::vector<std::unique_ptr<cSoftSetting>> mKeys;
    std::vector<std::unique_ptr<cSoftSetting>> mLEDs;
    std::vector<std::unique_ptr<cIPCtlrContinuousControllerSetting>> mEncoders;
};
} // namespace IPCtlrManagerBaseControlsLocal

// ---------------------------------------------------------------- construction by the derived manager

void cIPCtlrManagerBase::SetupLayers()
{
    // Builds the storage of all layers, up to kMaxLayers, not just those in use, so raising the
    // layer count later needs no new objects. A second call replaces the old layers. For that
    // reason the pointers in mLayers must be null or owned by this manager before the first call.
    // Layers come before controls: the Init methods below find nothing to work from until the
    // current layer exists.
    UWORD lcdViewKey = GetLCDViewKeyIndex();
    if (!GetModelCounts(mModel).mParameters) {
        QZ_ERROR("Invalid Manager type");
        // With a model that has no parameters the key index can't be relied on, so 0 is handed to
        // the layers instead. They are still created, so that later lookups find objects.
        lcdViewKey = 0;
    }
    for (cIPCtlrLayerData*& layer : mLayers) {
        delete layer;
        layer = new cIPCtlrLayerData(mNumberOfKeys, mNumberOfLEDs, mNumberOfEncoders, mStorage,
                                     mAssignmentHelpers.get(), mSoftSettingFactory.get(), lcdViewKey);
    }
}

// Runs the same path as a later rebuild for each key and LED, so the first build also fills the
// validity flags and tells the screens. It needs SetupLayers first, since RebuildSoftControl
// returns early when there is no current layer.
void cIPCtlrManagerBase::InitSoftControls()
{
    for (UWORD key = 0; key < mNumberOfKeys; ++key)
        UpdateSoftSwitchToSetting(key);
    for (UWORD led = 0; led < mNumberOfLEDs; ++led)
        UpdateSoftLEDToSetting(led);
}

void cIPCtlrManagerBase::InitSoftContinuousControllers()
{
    cIPCtlrLayerData* layer = GetLayer(mCurrentLayer);
    // Before the layers or the controller array exist there is nothing to build from, and
    // GetEffectiveContinuousControllerSetting below would dereference a null layer.
    if (!layer || !mContinuousControllers)
        return;
    for (UWORD encoder = 0; encoder < mNumberOfEncoders; ++encoder) {
        // Unlike UpdateContinuousControllerToSetting, which hands a new setting to an existing
        // object, this throws the old controller away and builds a new one. The entry is nulled at
        // once so that a lookup during construction can't return the deleted object.
        delete mContinuousControllers[encoder];
        mContinuousControllers[encoder] = nullptr;
        // The flag has to be stored before the next line, because
        // GetEffectiveContinuousControllerSetting chooses between the layer's setting and the
        // invalid one by this flag.
        mContinuousControllerValid[encoder] = layer->IsContinuousControllerSettingValid(static_cast<UBYTE>(encoder));
        cIPCtlrContinuousControllerSetting setting(GetEffectiveContinuousControllerSetting(encoder));
        // The controller is given the number of its value parameter, mEncoderValueBase plus its
        // index. HandleControlMessage subtracts the same base to get from an incoming value back
        // to the encoder.
        mContinuousControllers[encoder] = new cIPCtlrSoftContinuousController(
            setting, mObjectName, static_cast<UWORD>(mEncoderValueBase + encoder), mNamePrefix, this, mModel,
            static_cast<UBYTE>(mIndex), static_cast<UBYTE>(encoder), mAssignmentHelpers.get());
        TellScreenOfEncoder(encoder);
    }
}

// ---------------------------------------------------------------- roles of keys and encoders

bool cIPCtlrManagerBase::IsShiftEncoder(UWORD encoder) const
{
    // On this model the encoders beyond the first row, one to a screen, count as shift encoders.
    // With 6 screens, encoders 0 to 5 are plain and 6 to 11 are shift encoders of the same
    // screens, since TellScreenOfEncoder takes the index modulo the screen count.
    return mModel == eIPControllerLumo6 && encoder >= mNumberOfLCDScreens;
}

// Gives null both for a layer number out of range and for a layer not yet set up, so one null test
// in the callers covers the two cases.
cIPCtlrLayerData* cIPCtlrManagerBase::GetLayer(UBYTE layer) const { return layer < kMaxLayers ? mLayers[layer] : nullptr; }

cSoftControl* cIPCtlrManagerBase::GetSoftSwitchControl(UWORD key) const
{
    // A null result has several causes: the array is not there, the key is out of range, or the
    // factory built no control for it. The loops over keys rely on this and skip such entries. The
    // LED, encoder and screen lookups below follow the same pattern.
    return mSoftSwitchControls && key < mNumberOfKeys ? mSoftSwitchControls[key] : nullptr;
}

cSoftControl* cIPCtlrManagerBase::GetSoftLEDControl(UWORD led) const
{
    return mSoftLEDControls && led < mNumberOfLEDs ? mSoftLEDControls[led] : nullptr;
}

cIPCtlrSoftContinuousController* cIPCtlrManagerBase::GetContinuousController(UWORD encoder) const
{
    return mContinuousControllers && encoder < mNumberOfEncoders ? mContinuousControllers[encoder] : nullptr;
}

UWORD cIPCtlrManagerBase::GetContinuousControllerValue(UWORD encoder) const
{
    // An unknown encoder reads as 0, which a caller can't tell from a real value of 0.
    return mContinuousControllerValues && encoder < mNumberOfEncoders ? mContinuousControllerValues[encoder] : 0;
}

UBYTE cIPCtlrManagerBase::GetSoftSwitchValidity(UWORD key) const
{
    // An index out of range counts as not valid, so GetEffectiveSoftSwitchSetting falls back to
    // the invalid setting for it and does not ask the layer.
    return mSoftSwitchValid && key < mNumberOfKeys ? mSoftSwitchValid[key] : 0;
}

UBYTE cIPCtlrManagerBase::GetSoftLEDValidity(UWORD led) const
{
    return mSoftLEDValid && led < mNumberOfLEDs ? mSoftLEDValid[led] : 0;
}

UBYTE cIPCtlrManagerBase::GetContinuousControllerValidity(UWORD encoder) const
{
    return mContinuousControllerValid && encoder < mNumberOfEncoders ? mContinuousControllerValid[encoder] : 0;
}

cIPCtlrLCDScreenManager* cIPCtlrManagerBase::GetLCDScreenManager(UWORD screen) const
{
    return mLCDScreenManagers && screen < mNumberOfLCDScreens ? mLCDScreenManagers[screen] : nullptr;
}

const cSoftSetting& cIPCtlrManagerBase::GetEffectiveSoftSwitchSetting(UWORD key) const
{
    // The current layer must exist here, as it is dereferenced untested; callers test
    // GetLayer(mCurrentLayer) beforehand. The choice rests on the stored flag and not on a fresh
    // question to the layer, so the answer matches what the live control was last built from.
    // CheckControlsValidity notices when the flag has gone out of date.
    cIPCtlrLayerData& layer = *GetLayer(mCurrentLayer);
    return GetSoftSwitchValidity(key) ? *layer.GetSoftSwitchSetting(key) : *layer.GetInvalidSoftSwitchSetting();
}

const cSoftSetting& cIPCtlrManagerBase::GetEffectiveSoftLEDSetting(UWORD led) const
{
    cIPCtlrLayerData& layer = *GetLayer(mCurrentLayer);
    return GetSoftLEDValidity(led) ? *layer.GetSoftLEDSetting(led) : *layer.GetInvalidSoftLEDSetting();
}

const cIPCtlrContinuousControllerSetting& cIPCtlrManagerBase::GetEffectiveContinuousControllerSetting(UWORD encoder) const
{
    cIPCtlrLayerData& layer = *GetLayer(mCurrentLayer);
    // Same rule as for keys and LEDs: the layer keeps the assigned setting even while it is
    // invalid, and the invalid setting merely takes its place until the flag changes.
    return GetContinuousControllerValidity(encoder)
               ? *layer.GetContinuousControllerSetting(static_cast<UBYTE>(encoder))
               : *layer.GetInvalidContinuousControllerSetting();
}

void cIPCtlrManagerBase::TellScreenOfKeyControl(UWORD key)
{
    // Told even when the factory refused the key (no control): the screen
    // must not keep the control that was just deleted.
    cSoftControl* control = GetSoftSwitchControl(key);
    const UWORD screens = mNumberOfLCDScreens;
    if (!mLCDScreenManagers)
        return;
    // Keys are numbered in rows as wide as the number of screens. With 4 screens and 13 keys, keys
    // 0 to 3 are the upper switches, 4 to 7 the lower ones and 8 to 11 the layer switches, so key
    // 9 goes to screen 1. The last key, 12, is excluded by the key + 1 test and belongs to no
    // screen.
    if (key < screens)
        mLCDScreenManagers[key]->UpperSwitchSoftControlFunctionChanged(control);
    else if (key < 2 * screens)
        mLCDScreenManagers[key - screens]->LowerSwitchSoftControlFunctionChanged(control);
    else if (key + 1 < mNumberOfKeys && key - 2 * screens < screens)
        mLCDScreenManagers[key - 2 * screens]->LayerSwitchSoftControlFunctionChanged(
            control, static_cast<UBYTE>(key - 2 * screens));
}

void cIPCtlrManagerBase::TellScreenOfEncoder(UWORD encoder)
{
    // With 6 screens, encoder 8 belongs to screen 2. The test for zero screens avoids a division
    // by zero; screen 0 is then looked up, which gives null, and nothing is told.
    cIPCtlrLCDScreenManager* screen = GetLCDScreenManager(mNumberOfLCDScreens ? encoder % mNumberOfLCDScreens : 0);
    if (screen)
        screen->ContinuousControllerFunctionChanged(GetContinuousController(encoder), IsShiftEncoder(encoder));
}

// ---------------------------------------------------------------- rebuilding

void cIPCtlrManagerBase::RebuildSoftControl(UWORD index, bool led)
{
    // Keys and LEDs share this routine; the flag picks the arrays, the count and the layer's
    // question. It deletes the live control, so a pointer to it taken earlier is dead afterwards.
    // UpdateDirtyControls looks the control up again for that reason.
    cIPCtlrLayerData* layer = GetLayer(mCurrentLayer);
    cSoftControl** controls = led ? mSoftLEDControls : mSoftSwitchControls;
    UBYTE* valid = led ? mSoftLEDValid : mSoftSwitchValid;
    if (index >= (led ? mNumberOfLEDs : mNumberOfKeys) || !layer || !controls)
        return;
    delete controls[index];
    // Nulled before the factory test below: if that test returns early, the entry must read as no
    // control and not as the deleted one.
    controls[index] = nullptr;
    // Validity is asked afresh at each rebuild and stored as 1 or 0, the form
    // CheckControlsValidity compares with. It has to precede the GetEffective call below, which
    // reads this flag.
    valid[index] = (led ? layer->IsSoftLEDSettingValid(index) : layer->IsSoftSwitchSettingValid(index)) ? 1 : 0;
    if (!mSoftControlFactory) {
        QZ_ERROR("%s: no soft control factory", mObjectName);
        return;
    }
    const cSoftSetting& setting = led ? GetEffectiveSoftLEDSetting(index) : GetEffectiveSoftSwitchSetting(index);
    // The result may be null when the factory refuses the setting. The entry then stays empty
    // until another direct update, since the dirty marks are set on existing controls.
    controls[index] = mSoftControlFactory->FromSoftSetting(&setting, index, led, this, mNamePrefix,
                                                           mAssignmentHelpers.get());
}

void cIPCtlrManagerBase::UpdateSoftSwitchToSetting(UWORD key)
{
    // The order matters: the screen is given whatever control the array holds after the rebuild.
    // Told first, it would keep a pointer to the control about to be deleted.
    RebuildSoftControl(key, false);
    TellScreenOfKeyControl(key);
}

void cIPCtlrManagerBase::UpdateSoftLEDToSetting(UWORD led) { RebuildSoftControl(led, true); }

void cIPCtlrManagerBase::UpdateContinuousControllerToSetting(UWORD encoder)
{
    cIPCtlrLayerData* layer = GetLayer(mCurrentLayer);
    if (encoder >= mNumberOfEncoders || !layer || !mContinuousControllers)
        return;
    // Refreshed before the effective setting is taken, so an assignment that has turned invalid is
    // replaced by the invalid setting in the same update.
    mContinuousControllerValid[encoder] = layer->IsContinuousControllerSettingValid(static_cast<UBYTE>(encoder));
    cIPCtlrContinuousControllerSetting setting(GetEffectiveContinuousControllerSetting(encoder));
    // An existing controller is kept and given the new setting, so pointers to it, such as the one
    // its screen was given, stay good across the update. A new one is built just where the entry
    // is empty.
    if (!mContinuousControllers[encoder])
        mContinuousControllers[encoder] = new cIPCtlrSoftContinuousController(
            setting, mObjectName, static_cast<UWORD>(mEncoderValueBase + encoder), mNamePrefix, this, mModel,
            static_cast<UBYTE>(mIndex), static_cast<UBYTE>(encoder), mAssignmentHelpers.get());
    else
        mContinuousControllers[encoder]->NewSetting(setting);
    // Told in both cases. Even where the pointer is the same as before, the function behind it may
    // have changed.
    TellScreenOfEncoder(encoder);
}

void cIPCtlrManagerBase::UpdateDirtyControls()
{
    // Every control is made dirty here, which raises the flag: with none
    // dirty since the last look the controls are not walked. A control an
    // update leaves dirty keeps the flag up for the next tick.
    if (!mControlsMayBeDirty)
        return;
    // Lowered before the walk, not after it. An update that leaves its control dirty raises the
    // flag again, and clearing it at the end would lose that, leaving the control dirty with no
    // tick to look at it.
    mControlsMayBeDirty = false;
    for (UWORD key = 0; key < mNumberOfKeys; ++key)
        if (cSoftControl* control = GetSoftSwitchControl(key); control && control->GetDirty()) {
            UpdateSoftSwitchToSetting(key);
            // Looked up again: the update may have rebuilt the control.
            if (cSoftControl* after = GetSoftSwitchControl(key); after && after->GetDirty())
                ControlsMayBeDirty();
        }
    for (UWORD led = 0; led < mNumberOfLEDs; ++led)
        if (cSoftControl* control = GetSoftLEDControl(led); control && control->GetDirty()) {
            UpdateSoftLEDToSetting(led);
            if (cSoftControl* after = GetSoftLEDControl(led); after && after->GetDirty())
                ControlsMayBeDirty();
        }
    for (UWORD encoder = 0; encoder < mNumberOfEncoders; ++encoder)
        if (cIPCtlrSoftContinuousController* controller = GetContinuousController(encoder);
            controller && controller->GetDirty()) {
            // The controller normally survives this update, unlike a key or LED control. It is
            // still looked up again below, so that all three loops follow the same rule.
            UpdateContinuousControllerToSetting(encoder);
            if (cIPCtlrSoftContinuousController* after = GetContinuousController(encoder); after && after->GetDirty())
                ControlsMayBeDirty();
        }
}

void cIPCtlrManagerBase::SetControlDirty(cSoftControl* control)
{
    // The mark on the control and the flag of the manager belong together: a control made dirty
    // without ControlsMayBeDirty would be passed over by UpdateDirtyControls. Null is accepted, so
    // callers can pass a lookup result straight in.
    if (control) {
        control->SetDirty(1);
        ControlsMayBeDirty();
    }
}

void cIPCtlrManagerBase::SetAllControlsDirty()
{
    for (UWORD key = 0; key < mNumberOfKeys; ++key)
        SetControlDirty(GetSoftSwitchControl(key));
    for (UWORD led = 0; led < mNumberOfLEDs; ++led)
        SetControlDirty(GetSoftLEDControl(led));
    // Encoders are marked by hand, as SetControlDirty takes a cSoftControl and is used for keys
    // and LEDs. The two steps are the same.
    for (UWORD encoder = 0; encoder < mNumberOfEncoders; ++encoder)
        if (cIPCtlrSoftContinuousController* controller = GetContinuousController(encoder)) {
            controller->SetDirty(1);
            ControlsMayBeDirty();
        }
}

void cIPCtlrManagerBase::CheckControlsValidity()
{
    // Compares the validity stored at the last build with what the layer answers now, and marks
    // the controls where the two differ. It catches settings that stayed the same while the
    // configuration around them changed, which a comparison of settings would not show.
    cIPCtlrLayerData* layer = GetLayer(mCurrentLayer);
    if (!layer)
        return;
    for (UWORD key = 0; key < mNumberOfKeys; ++key) {
        cSoftControl* control = GetSoftSwitchControl(key);
        // The stored flag is 1 or 0, so the layer's answer is brought to the same form before
        // comparing. Controls already dirty are skipped, because their rebuild asks for validity
        // anyway.
        if (control && !control->GetDirty() && mSoftSwitchValid[key] != (layer->IsSoftSwitchSettingValid(key) ? 1 : 0)) {
            control->SetDirty(1);
            ControlsMayBeDirty();
        }
    }
    for (UWORD led = 0; led < mNumberOfLEDs; ++led) {
        cSoftControl* control = GetSoftLEDControl(led);
        if (control && !control->GetDirty() && mSoftLEDValid[led] != (layer->IsSoftLEDSettingValid(led) ? 1 : 0)) {
            control->SetDirty(1);
            ControlsMayBeDirty();
        }
    }
    for (UWORD encoder = 0; encoder < mNumberOfEncoders; ++encoder) {
        cIPCtlrSoftContinuousController* controller = GetContinuousController(encoder);
        const UBYTE valid = layer->IsContinuousControllerSettingValid(static_cast<UBYTE>(encoder)) ? 1 : 0;
        if (controller && !controller->GetDirty() && mContinuousControllerValid[encoder] != valid) {
            controller->SetDirty(1);
            ControlsMayBeDirty();
        }
    }
}

void cIPCtlrManagerBase::ControlStep()
{
    // Nothing is cleared on this path. A pending layer and the dirty marks stay as they are, and a
    // later call made while the builder is idle picks them up.
    if (gSystemBuilder && gSystemBuilder->IsBusy())
        return;
    // LayerChanged sets just the pending layer; the switch itself happens here. Several requests
    // between two idle ticks therefore collapse into one: from layer 0, asking for 1 and then 2
    // compares layer 0 with layer 2 and never builds layer 1.
    if (mPendingLayer != mCurrentLayer) {
        cIPCtlrLayerData* current = GetLayer(mCurrentLayer);
        cIPCtlrLayerData* pending = GetLayer(mPendingLayer);
        if (current && pending) {
            // Only the controls whose setting differs between the two layers are rebuilt.
            for (UWORD key = 0; key < mNumberOfKeys; ++key) {
                // The pointers compared here are settings of the two layers, not the live
                // controls. A key with the same setting on both keeps its control and so is not
                // rebuilt by the switch.
                cSoftControl* control = GetSoftSwitchControl(key);
                if (control && !control->GetDirty() &&
                    *current->GetSoftSwitchSetting(key) != *pending->GetSoftSwitchSetting(key)) {
                    control->SetDirty(1);
                    ControlsMayBeDirty();
                }
            }
            for (UWORD led = 0; led < mNumberOfLEDs; ++led) {
                cSoftControl* control = GetSoftLEDControl(led);
                if (control && !control->GetDirty() &&
                    *current->GetSoftLEDSetting(led) != *pending->GetSoftLEDSetting(led)) {
                    control->SetDirty(1);
                    ControlsMayBeDirty();
                }
            }
            for (UWORD encoder = 0; encoder < mNumberOfEncoders; ++encoder) {
                cIPCtlrSoftContinuousController* controller = GetContinuousController(encoder);
                const auto e = static_cast<UBYTE>(encoder);
                if (controller && !controller->GetDirty() &&
                    *current->GetContinuousControllerSetting(e) != *pending->GetContinuousControllerSetting(e)) {
                    controller->SetDirty(1);
                    ControlsMayBeDirty();
                }
            }
        }
        // Must come after the comparison and before UpdateDirtyControls. The rebuild reads its
        // settings through mCurrentLayer, so with the old number still in place the marked
        // controls would be built from the layer being left.
        mCurrentLayer = mPendingLayer;
    }
    UpdateDirtyControls();
}

// ---------------------------------------------------------------- LEDs, ranges, layers, brightness

void cIPCtlrManagerBase::SetLEDState(UWORD led, eRGBLEDColours colour)
{
    if (led >= mNumberOfLEDs) {
        QZ_ERROR("LEDIndex %d out of bounds", led);
        return;
    }
    // Goes out for any LED in range, whether or not a screen shows it. The screens below are an
    // addition for the LEDs that sit beside them.
    InformUBYTE(static_cast<UWORD>(mLEDStateBase + led), static_cast<UBYTE>(colour));
    if (!mLCDScreenManagers)
        return;
    // LEDs follow the first two rows of the key numbering. With 6 screens, LED 7 is the lower LED
    // of screen 1; from LED 12 on there is no screen to tell.
    if (led < mNumberOfLCDScreens)
        mLCDScreenManagers[led]->UpperLEDStateChanged(colour);
    else if (led < 2 * mNumberOfLCDScreens)
        mLCDScreenManagers[led - mNumberOfLCDScreens]->LowerLEDStateChanged(colour);
}

void cIPCtlrManagerBase::SetContinuousControllerRange(UWORD encoder, UWORD lowLimit, UWORD highLimit, bool levelType)
{
    if (encoder >= mNumberOfEncoders) {
        QZ_ERROR("%s: encoder %d out of range", mObjectName, encoder);
        return;
    }
    // Both limits are split high byte first, followed by the level flag. A range of 0 to 1023 for
    // a level goes out as 0x00 0x00 0x03 0xFF 0x01. UpdateNewControlObject sends the same three
    // fields in the same order to a newly connected object.
    const UBYTE range[5] = {static_cast<UBYTE>(lowLimit >> 8), static_cast<UBYTE>(lowLimit & 0xFF),
                            static_cast<UBYTE>(highLimit >> 8), static_cast<UBYTE>(highLimit & 0xFF),
                            static_cast<UBYTE>(levelType ? 1 : 0)};
    InformBytes(static_cast<UWORD>(mEncoderRangeBase + encoder), range, sizeof range);
}

// Without a stored value one layer counts as in use, so that loops over the layers still cover
// layer 0 and LayerChanged still accepts it.
UBYTE cIPCtlrManagerBase::GetNumberOfLayers() const { return mNVNumberOfLayers ? *mNVNumberOfLayers : 1; }
UBYTE cIPCtlrManagerBase::GetDefaultMixChannelType() const
{
    return mNVDefaultMixChannelType ? *mNVDefaultMixChannelType : 0;
}
UBYTE cIPCtlrManagerBase::GetDefaultMixChannelNumber() const
{
    return mNVDefaultMixChannelNumber ? *mNVDefaultMixChannelNumber : 0;
}

UWORD cIPCtlrManagerBase::GetBrightnessValue() const
{
    // The index is checked on reading, so an index outside the table yields the default step and
    // never reads past the end of the table.
    return mBrightnessTable[mBrightnessIndex < kNumberOfBrightnessSteps ? mBrightnessIndex : kDefaultBrightnessIndex];
}

void cIPCtlrManagerBase::SetNumberOfLayers(UBYTE layers)
{
    // The limit is the size of mLayers. A refused count leaves the stored one in place, and
    // callers that announce the count therefore send GetNumberOfLayers() and not the value they
    // asked for.
    if (layers > kMaxLayers) {
        QZ_ERROR("NumberOfLayers is more than the maximum possible value");
        return;
    }
    if (layers == 0) {
        QZ_ERROR("NumberOfLayers is less than the minimum possible value");
        return;
    }
    // A repeat of the present count writes nothing to the stored value and leaves the controls
    // alone.
    if (layers == GetNumberOfLayers())
        return;
    *mNVNumberOfLayers = layers;
    // Both numbers have to fit. With 4 layers, layer 1 showing and layer 3 pending, a cut to 2
    // would otherwise let the next ControlStep switch to a layer no longer in use.
    if (mCurrentLayer < layers && mPendingLayer < layers)
        return;
    // The current layer is set directly here, without the comparison in ControlStep. With both
    // numbers equal that comparison won't run, so all controls have to be marked dirty below to be
    // rebuilt from layer 0.
    mCurrentLayer = 0;
    mPendingLayer = 0;
    InformUBYTE(kCurrentLayerParameter, 0);
    SetAllControlsDirty();
}

void cIPCtlrManagerBase::SetAndInformNumberOfLayers(UBYTE layers)
{
    SetNumberOfLayers(layers);
    // Sends the count in force after the call. If 0 was asked for while 3 layers are in use, the
    // others are told 3.
    InformUBYTE(kNumberOfLayersParameter, GetNumberOfLayers());
}

// Reports the layer the controls are built from. During a switch still waiting for an idle tick,
// this is the old layer, whereas LayerChanged answers with the pending one.
void cIPCtlrManagerBase::InformCurrentLayer() { InformUBYTE(kCurrentLayerParameter, mCurrentLayer); }

void cIPCtlrManagerBase::SetDefaultMixChannel(UBYTE stripType, UBYTE number)
{
    *mNVDefaultMixChannelType = stripType;
    *mNVDefaultMixChannelNumber = number;
}

void cIPCtlrManagerBase::SetAndInformDefaultMixChannel(UBYTE stripType, UBYTE number)
{
    SetDefaultMixChannel(stripType, number);
    const UBYTE bytes[2] = {stripType, number};
    InformBytes(kDefaultMixChannelParameter, bytes, 2);
}

void cIPCtlrManagerBase::InformOtherObjectsOfBrightnessValue()
{
    // What goes out is the table value, not the step index. The status block stores the index
    // instead, so the two are not interchangeable.
    InformUWORD(kBrightnessValueParameter, GetBrightnessValue());
}

void cIPCtlrManagerBase::BrightnessKeyPressed(bool pressed)
{
    // A key sends both its press and its release; acting on the press alone gives one step per
    // stroke.
    if (!pressed)
        return;
    // Steps upwards and wraps from the last step to 0, so one key reaches the whole table.
    mBrightnessIndex = static_cast<UWORD>((mBrightnessIndex + 1) % kNumberOfBrightnessSteps);
    InformOtherObjectsOfBrightnessValue();
}

void cIPCtlrManagerBase::LCDViewChanged(UBYTE view)
{
    // Reduced to 0 or 1 before the cast below, so a message byte such as 7 can't become a view the
    // screens do not know.
    mLCDView = view ? 1 : 0;
    for (UWORD screen = 0; screen < mNumberOfLCDScreens; ++screen)
        if (cIPCtlrLCDScreenManager* manager = GetLCDScreenManager(screen))
            manager->CurrentViewChanged(static_cast<eLCDViewType>(mLCDView));
}

void cIPCtlrManagerBase::LayerChanged(cQZNetMessage& message, bool& forward)
{
    // Refused until proven good: a message that is too short or names an unused layer is not
    // passed on. With 3 layers in use, 0 to 2 are accepted.
    forward = false;
    if (!message.RequireLength(1, mObjectName))
        return;
    const UBYTE layer = message.GetDataBufferUBYTE(0);
    if (layer < GetNumberOfLayers()) {
        mPendingLayer = layer;
        // The pending layer has no effect by itself. The tick asked for here is what brings
        // ControlStep to compare and switch.
        MarkForTick();
        forward = true;
        return;
    }
    // A layer not in use: the asker is told which layer stays.
    InformUBYTE(kCurrentLayerParameter, mPendingLayer);
}

void cIPCtlrManagerBase::ContinuousControllerValueChanged(UWORD encoder, UWORD value, bool fromController)
{
    // Stored first and without a range check. HandleControlMessage calls this with numbers between
    // mEncoderValueBase and mEncoderRangeBase, which keeps the index within the encoders.
    mContinuousControllerValues[encoder] = value;
    const UWORD screens = mNumberOfLCDScreens;
    if (cIPCtlrLCDScreenManager* screen = GetLCDScreenManager(encoder % screens))
        screen->ContinuousControllerValueChanged(value, fromController, IsShiftEncoder(encoder));
    // A value that came from elsewhere ends here. Only a turn on the controller itself is copied
    // to the other encoders; a value from the system is expected to reach each encoder under its
    // own parameter.
    if (!fromController || !GetLayer(mCurrentLayer))
        return;
    const cIPCtlrContinuousControllerSetting& setting = GetEffectiveContinuousControllerSetting(encoder);
    // Unused encoders carry equal settings too. Without this exit, turning one would move all the
    // other unused ones.
    if (setting.GetFunction() == eIPCtlrCCUnused)
        return;
    // Encoders on the same assignment move together on the controller.
    for (UWORD other = 0; other < mNumberOfEncoders; ++other) {
        // Settings are compared by value and after the fallback for validity. If encoders 1 and 4
        // hold the same assignment, a turn of encoder 1 to 500 stores 500 for encoder 4, shows it
        // on that encoder's screen and sends it out under encoder 4's value parameter.
        if (other == encoder || !(GetEffectiveContinuousControllerSetting(other) == setting))
            continue;
        // Passed as not coming from the controller, since this encoder was not the one turned.
        if (cIPCtlrLCDScreenManager* screen = GetLCDScreenManager(other % screens))
            screen->ContinuousControllerValueChanged(value, false, IsShiftEncoder(other));
        mContinuousControllerValues[other] = value;
        InformUWORD(static_cast<UWORD>(mEncoderValueBase + other), value);
    }
}

// ---------------------------------------------------------------- settings of a layer

void cIPCtlrManagerBase::InformSettingParameter(UWORD parameter, const cSoftSetting& setting)
{
    // The message serves merely as a packing buffer: the setting sizes and fills it, and its bytes
    // then go out under the given parameter. Nothing is sent through this message object itself.
    cQZNetMessage message;
    setting.SetLengthAndPackMessage(message);
    InformBytes(parameter, message.GetDataBuffer(), message.GetLength());
}

void cIPCtlrManagerBase::InformCCSettingParameter(UWORD parameter, const cIPCtlrContinuousControllerSetting& setting)
{
    cQZNetMessage message;
    setting.SetLengthAndPackMessage(message);
    InformBytes(parameter, message.GetDataBuffer(), message.GetLength());
}

void cIPCtlrManagerBase::InformOtherObjectsOfNewSwitchSetting(UBYTE layer, UWORD key)
{
    // Setting parameters are numbered layer by layer. With 13 keys, key 5 of layer 2 is
    // mKeySettingBase + 2 * 13 + 5, that is base + 31. HandleControlMessage and
    // UpdateNewControlObject undo this by division and remainder, so the three must change
    // together.
    if (cIPCtlrLayerData* data = GetLayer(layer); data && key < mNumberOfKeys)
        InformSettingParameter(static_cast<UWORD>(mKeySettingBase + layer * mNumberOfKeys + key),
                               *data->GetSoftSwitchSetting(key));
}

void cIPCtlrManagerBase::InformOtherObjectsOfNewLEDSetting(UBYTE layer, UWORD led)
{
    if (cIPCtlrLayerData* data = GetLayer(layer); data && led < mNumberOfLEDs)
        InformSettingParameter(static_cast<UWORD>(mLEDSettingBase + layer * mNumberOfLEDs + led),
                               *data->GetSoftLEDSetting(led));
}

void cIPCtlrManagerBase::InformOtherObjectsOfNewCCSetting(UBYTE layer, UWORD encoder)
{
    if (cIPCtlrLayerData* data = GetLayer(layer); data && encoder < mNumberOfEncoders)
        InformCCSettingParameter(static_cast<UWORD>(mEncoderSettingBase + layer * mNumberOfEncoders + encoder),
                                 *data->GetContinuousControllerSetting(static_cast<UBYTE>(encoder)));
}

void cIPCtlrManagerBase::NewSoftSwitchSetting(const cSoftSetting* setting, UBYTE layer, UWORD key)
{
    cIPCtlrLayerData* data = GetLayer(layer);
    if (!data || !setting || key >= mNumberOfKeys)
        return;
    // The caller keeps ownership of the setting: SetStatus and HandleControlMessage free theirs
    // soon after the call, so the layer data must not hold on to the pointer.
    data->NewSoftSwitchSetting(setting, key);
    // A change to another layer needs no dirty mark, as the live controls do not come from it. If
    // that layer is pending, ControlStep compares the new setting when it switches.
    if (layer == mCurrentLayer)
        SetControlDirty(GetSoftSwitchControl(key));
}

void cIPCtlrManagerBase::NewSoftLEDSetting(const cSoftSetting* setting, UBYTE layer, UWORD led)
{
    cIPCtlrLayerData* data = GetLayer(layer);
    if (!data || !setting || led >= mNumberOfLEDs)
        return;
    data->NewSoftLEDSetting(setting, led);
    if (layer == mCurrentLayer)
        SetControlDirty(GetSoftLEDControl(led));
}

void cIPCtlrManagerBase::NewContinuousControllerSetting(cIPCtlrContinuousControllerSetting* setting, UBYTE layer,
                                                        UWORD encoder)
{
    cIPCtlrLayerData* data = GetLayer(layer);
    if (!data || !setting || encoder >= mNumberOfEncoders)
        return;
    // The layer data is updated before the mark is set, because the later update reads the setting
    // back from the layer and not from this argument.
    data->NewSoftContinuousControllerSetting(setting, encoder);
    if (layer == mCurrentLayer)
        if (cIPCtlrSoftContinuousController* controller = GetContinuousController(encoder)) {
            controller->SetDirty(1);
            ControlsMayBeDirty();
        }
}

// ---------------------------------------------------------------- status blocks

void cIPCtlrManagerBase::PackStatus(cQZNetMessage& message) const
{
    // Packs just the layers in use, and they must be set up, as the pointers are used untested.
    // The order within a layer is keys, LEDs, encoders, the order in which SetStatus reads them; a
    // change to one needs the same change to the other and a new kStatusVersion.
    const UBYTE layers = GetNumberOfLayers();
    // The first pass adds up the sizes because the buffer must have its full length before
    // anything is packed. Settings differ in size, so the total can't be worked out from the
    // counts alone.
    ULONG length = kStatusHeaderSize;
    for (UBYTE l = 0; l < layers; ++l) {
        cIPCtlrLayerData* layer = GetLayer(l);
        for (UWORD key = 0; key < mNumberOfKeys; ++key)
            length += layer->GetSoftSwitchSetting(key)->GetSizeofData();
        for (UWORD led = 0; led < mNumberOfLEDs; ++led)
            length += layer->GetSoftLEDSetting(led)->GetSizeofData();
        for (UWORD encoder = 0; encoder < mNumberOfEncoders; ++encoder)
            length += layer->GetContinuousControllerSetting(static_cast<UBYTE>(encoder))->GetSizeofData();
    }
    message.SetLength(static_cast<UWORD>(length));
    // Header layout: version in byte 0, number of layers in 1, type and number of the default mix
    // channel in 2 and 3, brightness index in 4 and 5. The settings start at kStatusHeaderSize.
    message.SetDataBufferUBYTE(kStatusVersion, 0);
    message.SetDataBufferUBYTE(layers, 1);
    message.SetDataBufferUBYTE(GetDefaultMixChannelType(), 2);
    message.SetDataBufferUBYTE(GetDefaultMixChannelNumber(), 3);
    message.SetDataBufferUWORD(mBrightnessIndex, 4);
    // The packing calls share this position and move it on, so each setting starts where the one
    // before it ended. There are no markers between them.
    UWORD position = kStatusHeaderSize;
    for (UBYTE l = 0; l < layers; ++l) {
        cIPCtlrLayerData* layer = GetLayer(l);
        for (UWORD key = 0; key < mNumberOfKeys; ++key)
            layer->GetSoftSwitchSetting(key)->PackMessage(message, position);
        for (UWORD led = 0; led < mNumberOfLEDs; ++led)
            layer->GetSoftLEDSetting(led)->PackMessage(message, position);
        for (UWORD encoder = 0; encoder < mNumberOfEncoders; ++encoder)
            layer->GetContinuousControllerSetting(static_cast<UBYTE>(encoder))->PackMessage(message, position);
    }
}

void cIPCtlrManagerBase::GetStatus(cQZNetMessage& request)
{
    cQZNetMessage status;
    PackStatus(status);
    SendReply(request, status.GetDataBuffer(), status.GetLength());
}

void cIPCtlrManagerBase::SetStatus(cQZNetMessage& message)
{
    using IPCtlrManagerBaseControlsLocal::sLayerSettings;
    if (!message.RequireLength(kStatusHeaderSize, mObjectName))
        return;
    const UBYTE version = message.GetDataBufferUBYTE(0);
    if (version != kStatusVersion) {
        QZ_ERROR("Version number mismatch, Version  = %d", version);
        return;
    }
    if (!mSoftSettingFactory) {
        QZ_ERROR("%s: no soft setting factory, status block ignored", mObjectName);
        return;
    }
    // The settings are read for the number of layers the block leaves in use,
    // and all of them before any is applied: a block that ends early or holds
    // a setting that cannot be read is refused whole, since reading on after
    // it would misplace every setting that follows.
    const UBYTE requested = message.GetDataBufferUBYTE(1);
    // A count outside 1 to kMaxLayers is one that SetNumberOfLayers will refuse further down, so
    // the present count is used for reading as well. A block asking for 0 while 3 layers are in
    // use is read as 3 layers, and 3 stay in use.
    const UBYTE layers = requested >= 1 && requested <= kMaxLayers ? requested : GetNumberOfLayers();
    std::vector<sLayerSettings> read(layers);
    UWORD position = kStatusHeaderSize;
    for (sLayerSettings& layer : read) {
        // The && stops at the first failure, so the LEDs are not read from a position left
        // somewhere inside the keys.
        bool ok = mSoftSettingFactory->FromQZNetMessageBlock(message, position, mNumberOfKeys, layer.mKeys) &&
                  mSoftSettingFactory->FromQZNetMessageBlock(message, position, mNumberOfLEDs, layer.mLEDs);
        for (UWORD encoder = 0; ok && encoder < mNumberOfEncoders; ++encoder) {
            // The vector takes ownership of the raw pointer. A null for an unreadable setting is
            // stored as well, then found by the next line, which ends the loop and refuses the
            // block.
            layer.mEncoders.emplace_back(cIPCtlrCCSettingUtility::FromQZNetMessage(message, position));
            ok = layer.mEncoders.back() != nullptr;
        }
        if (!ok) {
            QZ_ERROR("%s: status block of %d bytes cannot be read whole, ignored", mObjectName, message.GetLength());
            return;
        }
    }

    // From here on the block is applied, and nothing below backs out. The layer count comes first
    // because it may move the current layer to 0, and the New...Setting calls use the current
    // layer to decide which controls to mark.
    SetNumberOfLayers(requested);
    InformUBYTE(kNumberOfLayersParameter, GetNumberOfLayers());

    const sChannelStripKey mix(static_cast<eChannelStripType>(message.GetDataBufferUBYTE(2)),
                               message.GetDataBufferUBYTE(3));
    // A stored show may name a mix channel that the present configuration lacks. The default then
    // becomes 0, 0, and the same happens when there are no assignment helpers to ask.
    if (mAssignmentHelpers && mAssignmentHelpers->GetMixerConfiguration().DoesMixChannelExist(mix))
        SetAndInformDefaultMixChannel(static_cast<UBYTE>(mix.mType), mix.mNumber);
    else
        SetAndInformDefaultMixChannel(0, 0);

    const UWORD brightness = message.GetDataBufferUWORD(4);
    // An index from the block that is out of range becomes the default step, so the stored index
    // stays usable for the next press of the brightness key.
    mBrightnessIndex = brightness < kNumberOfBrightnessSteps ? brightness : kDefaultBrightnessIndex;
    InformOtherObjectsOfBrightnessValue();

    for (UBYTE l = 0; l < layers; ++l) {
        cIPCtlrLayerData* layer = GetLayer(l);
        sLayerSettings& settings = read[l];
        for (UWORD key = 0; key < mNumberOfKeys; ++key) {
            // Equal settings are left alone: they cause neither a message nor a rebuild. Recalling
            // a scene that changes one key marks one control. Layers beyond the number read keep
            // what they have.
            if (*settings.mKeys[key] != *layer->GetSoftSwitchSetting(key)) {
                NewSoftSwitchSetting(settings.mKeys[key].get(), l, key);
                InformOtherObjectsOfNewSwitchSetting(l, key);
            }
        }
        for (UWORD led = 0; led < mNumberOfLEDs; ++led) {
            if (*settings.mLEDs[led] != *layer->GetSoftLEDSetting(led)) {
                NewSoftLEDSetting(settings.mLEDs[led].get(), l, led);
                InformOtherObjectsOfNewLEDSetting(l, led);
            }
        }
        for (UWORD encoder = 0; encoder < mNumberOfEncoders; ++encoder) {
            if (*settings.mEncoders[encoder] != *layer->GetContinuousControllerSetting(static_cast<UBYTE>(encoder))) {
                NewContinuousControllerSetting(settings.mEncoders[encoder].get(), l, encoder);
                InformOtherObjectsOfNewCCSetting(l, encoder);
            }
        }
    }
}

void cIPCtlrManagerBase::Reset()
{
    SetTargetHostName("");
    // Puts the same defaults into all layers and marks the live controls dirty, so the move to
    // layer 0 below needs no further marks.
    ResetSoftSettings();
    mCurrentLayer = 0;
    mPendingLayer = 0;
    InformCurrentLayer();
    // Called after both layer numbers are 0. SetNumberOfLayers then finds them within range and
    // does not announce the current layer a second time.
    SetNumberOfLayers(1);
    InformUBYTE(kNumberOfLayersParameter, GetNumberOfLayers());
}

void cIPCtlrManagerBase::ResetSoftSettings()
{
    if (!GetModelCounts(mModel).mParameters) {
        QZ_ERROR("Invalid Manager type");
        return;
    }
    // The same index serves the keys and the LEDs: the LED numbered like the LCD view key gets the
    // LCD view setting in white, so the key's light matches its function. The others become unused
    // and off.
    const UWORD lcdViewKey = GetLCDViewKeyIndex();
    auto defaultSetting = [lcdViewKey](UWORD index) -> cSoftSetting* {
        if (index == lcdViewKey)
            return new cIPCtlrLCDViewSoftSetting(eSoftFunctionLCDView, eRGBLEDWhite);
        return new cUnusedSoftSetting(eRGBLEDOff);
    };
    // Covers all layers, also those not in use, so raising the count after a reset does not bring
    // back old assignments.
    for (UBYTE l = 0; l < kMaxLayers; ++l) {
        cIPCtlrLayerData* layer = GetLayer(l);
        if (!layer)
            continue;
        for (UWORD key = 0; key < mNumberOfKeys; ++key) {
            const std::unique_ptr<cSoftSetting> setting(defaultSetting(key));
            layer->NewSoftSwitchSetting(setting.get(), key);
            InformOtherObjectsOfNewSwitchSetting(l, key);
            // Marked whichever layer the loop is on. The live controls belong to the current
            // layer, but the defaults are equal on all layers, so the later rebuild comes out the
            // same.
            SetControlDirty(GetSoftSwitchControl(key));
        }
        for (UWORD led = 0; led < mNumberOfLEDs; ++led) {
            const std::unique_ptr<cSoftSetting> setting(defaultSetting(led));
            layer->NewSoftLEDSetting(setting.get(), led);
            InformOtherObjectsOfNewLEDSetting(l, led);
            SetControlDirty(GetSoftLEDControl(led));
        }
        for (UWORD encoder = 0; encoder < mNumberOfEncoders; ++encoder) {
            // Lives on the stack for one pass of the loop, so here too the layer data must not
            // keep the address it is given.
            cIPCtlrContinuousControllerSetting unused;
            layer->NewSoftContinuousControllerSetting(&unused, encoder);
            InformOtherObjectsOfNewCCSetting(l, encoder);
            if (cIPCtlrSoftContinuousController* controller = GetContinuousController(encoder)) {
                controller->SetDirty(1);
                ControlsMayBeDirty();
            }
        }
    }
}

// ---------------------------------------------------------------- configuration changes

void cIPCtlrManagerBase::CheckDefaultMixChannel(const sMixerConfigurationSettings& mixerConfiguration)
{
    const sChannelStripKey mix(static_cast<eChannelStripType>(GetDefaultMixChannelType()),
                               GetDefaultMixChannelNumber());
    // No strip with number 0 means that no default is chosen. Testing it against the configuration
    // would only set and announce the same 0, 0 again.
    if (mix.mType == eNoChannelStrip && mix.mNumber == 0)
        return;
    if (!mixerConfiguration.DoesMixChannelExist(mix))
        SetAndInformDefaultMixChannel(0, 0);
}

void cIPCtlrManagerBase::UpdateToMixerConfig(const sMixerConfigurationSettings& mixerConfiguration, bool deferred)
{
    // A deferred change does nothing but raise this flag; the work is then done by
    // UpdateToInputConfigAndOptionalyMixerConfig. A direct change clears the flag, as it covers
    // what was waiting.
    mMixerConfigurationChangePending = deferred;
    if (deferred)
        return;
    // Remembers which controllers had their links removed, so that the same ones are configured
    // again below, whatever they answer about dependence after the change.
    std::vector<cIPCtlrSoftContinuousController*> dependent;
    for (UWORD encoder = 0; encoder < mNumberOfEncoders; ++encoder) {
        cIPCtlrSoftContinuousController* controller = GetContinuousController(encoder);
        if (controller && controller->MixerConfigurationDependent()) {
            // Links go before the helpers take on the new configuration, while the old one is
            // still there to undo them against. ConfigureFromSetting(0) sets them up again once
            // the helpers are up to date.
            controller->ConfigureFromSetting(kRemoveAllLinks);
            dependent.push_back(controller);
        }
    }
    if (mAssignmentHelpers)
        mAssignmentHelpers->MixerConfigurationChanged(mixerConfiguration);
    auto refresh = [this](cSoftControl* control) {
        if (!control)
            return;
        // Dependent controls are rebuilt on a later idle tick. The others keep their object and
        // are told at once, so a configuration change doesn't rebuild all keys and LEDs.
        if (control->MixerConfigurationDependent()) {
            control->SetDirty(1);
            ControlsMayBeDirty();
        } else {
            control->MixerConfigurationChanged();
        }
    };
    for (UWORD key = 0; key < mNumberOfKeys; ++key)
        refresh(GetSoftSwitchControl(key));
    for (UWORD led = 0; led < mNumberOfLEDs; ++led)
        refresh(GetSoftLEDControl(led));
    for (UWORD encoder = 0; encoder < mNumberOfEncoders; ++encoder) {
        cIPCtlrSoftContinuousController* controller = GetContinuousController(encoder);
        if (!controller || std::find(dependent.begin(), dependent.end(), controller) == dependent.end())
            continue;
        controller->ConfigureFromSetting(0);
        TellScreenOfEncoder(encoder);
    }
    // These two checks come last because they judge against the new configuration: first the
    // default mix channel, then the settings whose validity the change may have turned.
    CheckDefaultMixChannel(mixerConfiguration);
    CheckControlsValidity();
}

void cIPCtlrManagerBase::UpdateToInputConfigAndOptionalyMixerConfig(
    const sInputConfigurationSettings& inputConfiguration, const sMixerConfigurationSettings& mixerConfiguration)
{
    // Copied at the start so that all the steps below agree on whether the mixer change is
    // included, and the flag itself can be cleared at the end.
    const bool mixerDeferred = mMixerConfigurationChangePending;
    std::vector<bool> affected(mNumberOfEncoders, false);
    for (UWORD encoder = 0; encoder < mNumberOfEncoders; ++encoder) {
        cIPCtlrSoftContinuousController* controller = GetContinuousController(encoder);
        // Takes the input and a waiting mixer change in one go, so a controller depending on both
        // loses and regains its links once.
        if (controller && (controller->InputConfigurationDependent() ||
                           (mixerDeferred && controller->MixerConfigurationDependent()))) {
            affected[encoder] = true;
            controller->ConfigureFromSetting(kRemoveAllLinks);
        }
    }
    if (mAssignmentHelpers) {
        // The input configuration is handed over first, then the deferred mixer configuration.
        // Both must be in place before controls are refreshed or links set up again.
        mAssignmentHelpers->InputConfigurationChanged(inputConfiguration);
        if (mixerDeferred)
            mAssignmentHelpers->MixerConfigurationChanged(mixerConfiguration);
    }
    auto refresh = [this, mixerDeferred](cSoftControl* control) {
        if (!control)
            return;
        if (control->InputConfigurationDependent() || (mixerDeferred && control->MixerConfigurationDependent())) {
            control->SetDirty(1);
            ControlsMayBeDirty();
            return;
        }
        // A control that depends on neither change is told of them directly, in the same order as
        // the helpers.
        if (mixerDeferred)
            control->MixerConfigurationChanged();
        control->InputConfigurationChanged();
    };
    for (UWORD key = 0; key < mNumberOfKeys; ++key)
        refresh(GetSoftSwitchControl(key));
    for (UWORD led = 0; led < mNumberOfLEDs; ++led)
        refresh(GetSoftLEDControl(led));
    for (UWORD encoder = 0; encoder < mNumberOfEncoders; ++encoder) {
        if (!affected[encoder])
            continue;
        // Not tested for null: affected is set just for encoders that have a controller, and
        // nothing in between deletes one, since this method marks key and LED controls and
        // rebuilds nothing.
        GetContinuousController(encoder)->ConfigureFromSetting(0);
        TellScreenOfEncoder(encoder);
    }
    if (mixerDeferred)
        CheckDefaultMixChannel(mixerConfiguration);
    mMixerConfigurationChangePending = false;
    CheckControlsValidity();
}

// The send and return changes have no data to pass on. The check marks the controls whose settings
// have become valid or invalid and leaves the rest alone.
void cIPCtlrManagerBase::ShortFXSendChanged() { CheckControlsValidity(); }
void cIPCtlrManagerBase::ShortFXReturnChanged() { CheckControlsValidity(); }

// ---------------------------------------------------------------- messages

bool cIPCtlrManagerBase::HandleControlMessage(cQZNetMessage& message, bool& forward)
{
    // Returns true when the message is dealt with here and false to leave it to the caller. The
    // forward flag is separate: it says whether the message goes on to others, and a branch that
    // doesn't touch it leaves the caller's choice in force.
    const UWORD method = message.mMethod;
    // A message too short for its value is logged, neither used nor passed on.
    auto tooShort = [&message, &forward, this](UWORD needed) {
        if (message.RequireLength(needed, mObjectName))
            return false;
        forward = false;
        return true;
    };
    // Packing and applying a status use the layer pointers untested. SetupLayers fills them in
    // rising order, so the presence of the last layer shows that all are there.
    if ((method == M_ALL_GET_CURRENT_STORE || method == M_ALL_SET_CURRENT_STORE ||
         method == M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED) &&
        !GetLayer(kMaxLayers - 1)) {
        QZ_ERROR("%s: status asked for before the layers were set up", mObjectName);
        forward = false;
        return true;
    }
    switch (method) {
    case M_ALL_GET_CURRENT_STORE:
        forward = false;
        GetStatus(message);
        return true;
    case M_ALL_SET_CURRENT_STORE:
        forward = false;
        SetStatus(message);
        return true;
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        forward = false;
        // A safe manager leaves its settings alone but still reports the message as handled, so
        // that it is not treated as unknown.
        if (!mSceneSafe)
            SetStatus(message);
        return true;
    case kLCDViewParameter:
        if (tooShort(1))
            return true;
        LCDViewChanged(message.GetDataBufferUBYTE(0));
        return true;
    case kBrightnessKeyParameter:
        // The key press stays here. The others learn the outcome from the brightness value that
        // BrightnessKeyPressed sends.
        forward = false;
        if (message.RequireLength(1, mObjectName))
            BrightnessKeyPressed(message.GetDataBufferUBYTE(0) != 0);
        return true;
    case kNumberOfLayersParameter:
        if (tooShort(1))
            return true;
        SetNumberOfLayers(message.GetDataBufferUBYTE(0));
        return true;
    case kDefaultMixChannelParameter:
        if (tooShort(2))
            return true;
        SetDefaultMixChannel(message.GetDataBufferUBYTE(0), message.GetDataBufferUBYTE(1));
        return true;
    case kCurrentLayerParameter: LayerChanged(message, forward); return true;
    default: break;
    }
    // The tests below walk the parameter blocks in rising order of their bases: key states, LED
    // states, key settings, LED settings, rotary switches, encoder values, ranges, encoder
    // settings. Each test relies on the ones before it having caught the lower numbers, so they
    // can't be reordered.
    if (method < kFirstDynamicParameter || !GetModelCounts(mModel).mParameters)
        return false;

    if (method < mLEDStateBase) {
        const UWORD key = static_cast<UWORD>(method - mKeyStateBase);
        if (tooShort(1))
            return true;
        if (cSoftControl* control = GetSoftSwitchControl(key))
            control->SwitchStateChanged(message.GetDataBufferUBYTE(0) != 0);
        return true;
    }
    if (method < mKeySettingBase)
        return false; // LED colours only go out to the controller
    if (method < mLEDSettingBase || method < mRotarySwitchBase) {
        const bool keys = method < mLEDSettingBase;
        const UWORD count = keys ? mNumberOfKeys : mNumberOfLEDs;
        // Turns the parameter number back into layer and index. With 12 keys, offset 30 gives
        // layer 30 / 12 = 2 and key 30 % 12 = 6.
        const UWORD offset = static_cast<UWORD>(method - (keys ? mKeySettingBase : mLEDSettingBase));
        const auto layer = static_cast<UBYTE>(offset / count);
        const auto index = static_cast<UWORD>(offset % count);
        // Stays false until the setting has been read, so a setting that can't be understood here
        // is not spread to others.
        forward = false;
        if (!mSoftSettingFactory)
            return true;
        // The pointer frees the setting at the end of the branch, after the layer data has taken
        // what it needs from it.
        std::unique_ptr<cSoftSetting> setting(mSoftSettingFactory->FromQZNetMessage(message));
        if (!setting)
            return true;
        if (keys)
            NewSoftSwitchSetting(setting.get(), layer, index);
        else
            NewSoftLEDSetting(setting.get(), layer, index);
        forward = true;
        return true;
    }
    if (method < mEncoderValueBase) {
        // The push of an encoder concerns its screen alone and is not passed on.
        forward = false;
        if (message.RequireLength(1, mObjectName))
            if (cIPCtlrLCDScreenManager* screen = GetLCDScreenManager(static_cast<UWORD>(method - mRotarySwitchBase)))
                screen->RotarySwitchStateChanged(message.GetDataBufferUBYTE(0) != 0);
        return true;
    }
    if (method < mEncoderRangeBase) {
        if (tooShort(2))
            return true;
        // 0xFFFF stands for no controller connected. Without the first test, a message that
        // carries this same number would pass for a turn on the controller.
        const bool fromController =
            mControllerConnectionId != 0xFFFF && message.mConnectionId == mControllerConnectionId;
        ContinuousControllerValueChanged(static_cast<UWORD>(method - mEncoderValueBase),
                                         message.GetDataBufferUWORD(0), fromController);
        return true;
    }
    if (method < mEncoderSettingBase) {
        forward = false;
        QZ_ERROR("Mgr is master of ranges - should not get this message");
        return true;
    }
    if (method < mEncoderSettingBase + kMaxLayers * mNumberOfEncoders) {
        const UWORD offset = static_cast<UWORD>(method - mEncoderSettingBase);
        forward = false;
        // The message holds a single setting, so reading starts at 0. In a status block the same
        // call continues from a running position.
        UWORD position = 0;
        std::unique_ptr<cIPCtlrContinuousControllerSetting> setting(
            cIPCtlrCCSettingUtility::FromQZNetMessage(message, position));
        if (!setting)
            return true;
        NewContinuousControllerSetting(setting.get(), static_cast<UBYTE>(offset / mNumberOfEncoders),
                                       static_cast<UWORD>(offset % mNumberOfEncoders));
        forward = true;
        return true;
    }
    return false;
}

bool cIPCtlrManagerBase::UpdateNewControlObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                                UWORD sourceMethod)
{
    // Gives a newly connected object the present value of the parameter it asks for. False means
    // nothing was sent and leaves the answer to the caller. The current layer is tested here
    // because the range branch below dereferences it.
    if (sourceMethod < kFirstDynamicParameter || !GetModelCounts(mModel).mParameters || !GetLayer(mCurrentLayer))
        return false;
    cQZNetMessage message;
    if (sourceMethod < mLEDStateBase)
        return false; // key states: the net object's default
    if (sourceMethod < mKeySettingBase) {
        const cSoftControl* control = GetSoftLEDControl(static_cast<UWORD>(sourceMethod - mLEDStateBase));
        // An LED that is off, or has no control, is sent as 0. Otherwise the byte is the control's
        // colour, the same form SetLEDState sends.
        const UBYTE colour = control && control->GetLEDState() ? static_cast<UBYTE>(control->GetLEDColour()) : 0;
        SendBytes(connectionId, handle, destinationMethod, &colour, 1);
        return true;
    }
    if (sourceMethod < mRotarySwitchBase) {
        const bool keys = sourceMethod < mLEDSettingBase;
        const UWORD count = keys ? mNumberOfKeys : mNumberOfLEDs;
        const UWORD offset = static_cast<UWORD>(sourceMethod - (keys ? mKeySettingBase : mLEDSettingBase));
        // Settings are sent from the layer named by the parameter, in use or not, and as assigned:
        // the fallback for invalid settings applies to live controls and ranges, not here.
        cIPCtlrLayerData* layer = GetLayer(static_cast<UBYTE>(offset / count));
        const UWORD index = static_cast<UWORD>(offset % count);
        (keys ? layer->GetSoftSwitchSetting(index) : layer->GetSoftLEDSetting(index))->SetLengthAndPackMessage(message);
    } else if (sourceMethod < mEncoderValueBase) {
        return false; // rotary push switches: the net object's default
    } else if (sourceMethod < mEncoderRangeBase) {
        message.SetLength(2);
        message.SetDataBufferUWORD(GetContinuousControllerValue(static_cast<UWORD>(sourceMethod - mEncoderValueBase)),
                                   0);
    } else if (sourceMethod < mEncoderSettingBase) {
        // The range is taken from the effective setting, so an encoder whose assignment is invalid
        // reports the limits of the invalid setting, the one its controller works with.
        const cIPCtlrContinuousControllerSetting& setting =
            GetEffectiveContinuousControllerSetting(static_cast<UWORD>(sourceMethod - mEncoderRangeBase));
        message.SetLength(5);
        message.SetDataBufferUWORD(setting.GetLowLimit(), 0);
        message.SetDataBufferUWORD(setting.GetHighLimit(), 2);
        message.SetDataBufferUBYTE(setting.GetLevelType() ? 1 : 0, 4);
    } else if (sourceMethod < mEncoderSettingBase + kMaxLayers * mNumberOfEncoders) {
        // Split in the same way as on receipt: with 12 encoders, offset 27 is layer 2, encoder 3.
        // The branch condition limits the offset to kMaxLayers layers, so the layer number stays
        // within mLayers.
        const UWORD offset = static_cast<UWORD>(sourceMethod - mEncoderSettingBase);
        GetLayer(static_cast<UBYTE>(offset / mNumberOfEncoders))
            ->GetContinuousControllerSetting(static_cast<UBYTE>(offset % mNumberOfEncoders))
            ->SetLengthAndPackMessage(message);
    } else {
        return false;
    }
    // Shared by the branches that packed a message. The LED branch has already sent its single
    // byte, and the branches that return false never get here.
    SendBytes(connectionId, handle, destinationMethod, message.GetDataBuffer(), message.GetLength());
    return true;
}
