/*
 * Holds the touch screen's copy of one remote controller's layers and keeps it in step with that
 * unit's manager over parameter links. SelectedSlotChanged only notes which unit is wanted;
 * ActionTick drops the old links, waits out a countdown and calls Relink, which sizes the layers
 * and links again. Local edits go through the setters, which store a copy and send it to this
 * object's own Out parameter, from where EntrypointMessage passes it to the linked unit. Settings
 * from the unit arrive at the In parameters and are only stored and signalled. mMutex guards the
 * layers and the mix key, and is released before signals and sends.
 */
#include "KRX/KRXCommon/TouchScreen/UIManagers/IPCtlrUIManager.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/FileLocations.h"
#include "KRX/KRXCommon/IPController/IPCtlrContinuousControllerSetting.h"
#include "KRX/KRXCommon/IPController/IPCtlrSoftSettingFactories.h"
#include "KRX/KRXCommon/SoftSettings/IPCtlrSoftSettings.h"
#include "KRX/KRXCommon/SoftSettings/SoftSetting.h"
#include "KRX/KRXCommon/SoftSettings/UnusedSoftSetting.h"
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/IPCtlrUILayerData.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscoveryObjectBase.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/QZNetMessage.h"
#include "QZNet/Core/Syscall.h"
#include "QZNet/Core/SystemBuilder.h"

#include <QDir>
#include <QFile>
#include <QTextStream>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace IPCtlrUIManagerLocal {
// Per layer, by model.
struct sModel {
    // Counts for a single layer; the parameter blocks hold them kMaxLayers times over.
    UWORD mSwitches, mLEDs, mControllers;
    // Start of the run of kLayerKeys keys that SetNumberOfLayers uses for switching layers.
    UWORD mFirstLayerKey;
    // Distance from a strip's upper key to its lower key; on Lumo6 also from its level controller
    // to its shift controller.
    UWORD mLowerKeyOffset;
    // First parameter number of each block on the unit's own manager, used by CreateAssignments.
    UWORD mRemoteSwitches, mRemoteLEDs, mRemoteControllers;
};
// Strips 0 to 5 have upper keys 0 to 5 and lower keys 6 to 11, and the layer keys are 12 to 17.
// The twelve controllers are six levels and six shift functions.
constexpr sModel kLumo6{19, 19, 12, 12, 6, 4145, 4259, 4403};
// Here the upper keys are 0 to 7, the lower keys 8 to 15 and the layer keys 16 to 21; the eight
// controllers are all levels.
constexpr sModel kLumo8{23, 23, 8, 16, 8, 4153, 4291, 4445};
constexpr int kLayerKeys = 6;
constexpr UBYTE kMaxPAFLNumber = 9;
constexpr eRGBLEDColours kLayerKeyColour = eRGBLEDGreen;

const sModel* ModelOf(eIPControllerManagerType type)
{
    // Null for an unknown model, which callers must check before using the figures.
    switch (type) {
    case eIPControllerLumo6: return &kLumo6;
    case eIPControllerLumo8: return &kLumo8;
    default: return nullptr;
    }
}

// The first line of a file (at most 63 bytes, its end included) as a
// decimal number; false when unreadable. One open and one read: a holder
// reads three of these at every start, where a file device's buffer and
// checks were most of the cost.
bool ReadNumber(const QString& path, long& value)
{
    const int file = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return false;
    char text[64];
    ssize_t length = 0;
    // A read interrupted by a signal is tried again; other errors end the loop with a negative
    // length.
    do
        length = ::read(file, text, sizeof(text) - 1);
    while (length < 0 && errno == EINTR);
    ::close(file);
    if (length < 0)
        return false;
    // In "12\n" the line is three bytes, which trim to "12". An empty file gives an empty line,
    // which fails the conversion and so counts as unreadable.
    const void* end = std::memchr(text, '\n', size_t(length));
    const int line = end ? int(static_cast<const char*>(end) - text) + 1 : int(length);
    bool ok = false;
    value = QString::fromUtf8(text, line).trimmed().toLong(&ok);
    return ok;
}

void WriteNumber(const QString& path, long value)
{
    // The data directory may not exist yet, and opening the file would not create it.
    QDir().mkpath(cFileLocations::DataDirectory());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Truncate)) {
        QZ_ERROR("Could not open file %s", qPrintable(path));
        return;
    }
    file.write(QByteArray::number(qlonglong(value)));
}

eSoftFunction CheckedKeyFunction(eSoftFunction function, eSoftFunction fallback)
{
    // Valid numbers run from 0 to eSoftFunctionMuteGroupOn; the sign is tested separately so that
    // a negative number is refused too.
    if (int(function) < 0 || function > eSoftFunctionMuteGroupOn) {
        QZ_ERROR("Unknown Soft Function Type");
        return fallback;
    }
    return function;
}

eIPControllerCCShiftFunction CheckedShiftFunction(eIPControllerCCShiftFunction function)
{
    // Tests the upper end only; the file reader deals with negative numbers before it calls this.
    if (function > eIPCtlrCCShiftPan) {
        QZ_ERROR("Unknown CC Shift Function Type");
        return eIPCtlrCCShiftPan;
    }
    return function;
}
// The key function of a file; false when the file is missing or its number
// out of range (the fallback then stands and the file is to be rewritten).
bool ReadKeyFunction(const QString& path, eSoftFunction fallback, std::atomic<eSoftFunction>& function)
{
    long value = 0;
    if (!ReadNumber(path, value))
        return false;
    // Comparing the checked result with the number read catches both a replaced function and a
    // number the enum could not hold. If the file can't be read, the function keeps the value it
    // had.
    const eSoftFunction checked = CheckedKeyFunction(eSoftFunction(value), fallback);
    function.store(checked);
    return long(checked) == value;
}
} // namespace IPCtlrUIManagerLocal

using namespace IPCtlrUIManagerLocal;

// Nothing is linked here: Init leaves the object empty, and the countdown of 1 makes the first
// tick with an idle system builder call Relink. The factory decodes incoming key and LED settings
// and is chosen once, for the stage box or the surface.
cIPCtlrUIManager::cIPCtlrUIManager(const char* Name, bool StageBox)
    : QObject(nullptr), cNetObject(Name, kNumberOfParameters, true, false), mStageBox(StageBox)
{
    RegisterHighlightMetaTypes();
    if (StageBox)
        mFactory = std::make_unique<cIPCtlrStageBoxSoftSettingFactory>();
    else
        mFactory = std::make_unique<cIPCtlrSurfaceSoftSettingFactory>();
    Init();
    mRelinkCountdown.store(1);
}

cIPCtlrUIManager::~cIPCtlrUIManager()
{
    // Leaves the network before the layers are deleted, because incoming settings are written into
    // them.
    Unregister();
    QMutexLocker lock(&mMutex);
    for (cIPCtlrUILayerData*& layer : mLayers) {
        delete layer;
        layer = nullptr;
    }
}

QString cIPCtlrUIManager::UpperKeyFunctionFile(bool StageBox)
{
    return cFileLocations::DataDirectory() + (StageBox ? "/IPControllerStageBoxUpperKeyFunction.dat"
                                                       : "/IPControllerSurfaceUpperKeyFunction.dat");
}

QString cIPCtlrUIManager::LowerKeyFunctionFile(bool StageBox)
{
    return cFileLocations::DataDirectory() + (StageBox ? "/IPControllerStageBoxLowerKeyFunction.dat"
                                                       : "/IPControllerSurfaceLowerKeyFunction.dat");
}

QString cIPCtlrUIManager::CCShiftFunctionFile()
{
    return cFileLocations::DataDirectory() + "/IPControllerDefaultCCShiftFunction.dat";
}

// Puts everything back to Lumo6, slot 0, with no layers. Zero counts make InBlock and the setters
// refuse every index, and null layers make the copy getters return null, until Relink has built
// the records. The default functions come from their files, which are written if missing or out of
// range.
void cIPCtlrUIManager::Init()
{
    mModel.store(eIPControllerLumo6);
    mSlot.store(0);
    mSelectedModel.store(eIPControllerLumo6);
    mSelectedSlot.store(0);
    for (std::atomic<UWORD>* field :
         {&mSwitchCount, &mLEDCount, &mControllerCount, &mSwitchIn, &mLEDIn, &mControllerIn, &mSwitchOut, &mLEDOut,
          &mControllerOut})
        field->store(0);
    {
        QMutexLocker lock(&mMutex);
        for (cIPCtlrUILayerData*& layer : mLayers) {
            delete layer;
            layer = nullptr;
        }
        mMixChannelKey = sChannelStripKey();
    }
    mNumberOfLayers.store(1);
    mUILayer.store(0);
    // Emitted after the lock is released, so a directly connected slot may call GetMixChannelKey.
    emit MixChannelChanged(sChannelStripKey());
    ReadDefaultUpperKeyFunctionFromFile(mStageBox);
    ReadDefaultLowerKeyFunctionFromFile(mStageBox);
    ReadDefaultCCShiftFunctionFromFile();
    // Only a surface manager reads its number here, and it stays 0 without a discovery object. A
    // stage box manager gets its number later through SetPAFLNumber.
    UBYTE pafl = 0;
    if (!mStageBox)
        if (cSurfaceDiscoveryObjectBase* surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject())
            pafl = surface->GetPAFLNumber();
    mPAFLNumber.store(pafl);
    mLinked.store(false);
}

void cIPCtlrUIManager::SelectedSlotChanged(eIPControllerManagerType Type, UWORD Slot)
{
    // Only notes the wish; the links and layers stay as they are until ActionTick compares it with
    // the current unit.
    mSelectedModel.store(Type);
    mSelectedSlot.store(UBYTE(Slot));
}

bool cIPCtlrUIManager::InitMemberData()
{
    const sModel* model = ModelOf(GetModel());
    if (!model) {
        QZ_ERROR("Unknown Manager Type");
        return false;
    }
    mSwitchCount.store(model->mSwitches);
    mLEDCount.store(model->mLEDs);
    mControllerCount.store(model->mControllers);
    return true;
}

// Lays six blocks end to end: switches in and out, LEDs in and out, controllers in and out. Each
// is the count per layer times kMaxLayers, so with 19 switches mSwitchOut lies 19 * kMaxLayers
// above mSwitchIn. Each start is computed from the one before, so the stores must keep this order.
bool cIPCtlrUIManager::SetupDynamicParameterPoints()
{
    const sModel* model = ModelOf(GetModel());
    if (!model) {
        QZ_ERROR("Unknown Manager Type");
        return false;
    }
    const UWORD switches = UWORD(model->mSwitches * kMaxLayers);
    const UWORD leds = UWORD(model->mLEDs * kMaxLayers);
    const UWORD controllers = UWORD(model->mControllers * kMaxLayers);
    mSwitchIn.store(kFirstBlockParameter);
    mSwitchOut.store(UWORD(kFirstBlockParameter + switches));
    mLEDIn.store(UWORD(mSwitchOut.load() + switches));
    mLEDOut.store(UWORD(mLEDIn.load() + leds));
    mControllerIn.store(UWORD(mLEDOut.load() + leds));
    mControllerOut.store(UWORD(mControllerIn.load() + controllers));
    return true;
}

cIPCtlrUIManager::sBlocks cIPCtlrUIManager::Blocks() const
{
    return {mSwitchIn.load(), mSwitchOut.load(), mLEDIn.load(), mLEDOut.load(), mControllerIn.load(),
            mControllerOut.load()};
}

// Makes the links when Remove is 0 and takes the same ones away when it is 1. The paths and
// numbers come from the current model, slot, counts and block starts, so a removal must run before
// any of these change.
void cIPCtlrUIManager::CreateAssignments(UBYTE Remove)
{
    const eIPControllerManagerType type = GetModel();
    const sModel* model = ModelOf(type);
    if (!model) {
        QZ_ERROR("Unknown Manager type");
        return;
    }
    // Stays empty while the rack or surface has no discovery object.
    const char* prefix = "";
    if (mStageBox) {
        if (cStageBoxDiscoveryObjectBase* rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject())
            prefix = rack->GetHostPrefix();
    } else if (cSurfaceDiscoveryObjectBase* surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject()) {
        prefix = surface->GetHostPrefix();
    }
    char name[sParameterLinkingCommand::kPathSize];
    // Slots count from 0 but names from 1: slot 0 of a Lumo8 on the stage box with an empty prefix
    // is "StageBox Lumo8 Manager 01".
    std::snprintf(name, sizeof(name), "%s%s Lumo%d Manager %02d", prefix, mStageBox ? "StageBox" : "Surface",
                  type == eIPControllerLumo6 ? 6 : 8, GetSlot() + 1);
    const char* self = GetObjectName();
    const sBlocks blocks = Blocks();
    const UWORD switches = UWORD(GetSwitchCount() * kMaxLayers);
    const UWORD leds = UWORD(GetLEDCount() * kMaxLayers);
    const UWORD controllers = UWORD(GetControllerCount() * kMaxLayers);
    // Outgoing links: from this object's Out blocks to the unit's parameters.
    for (UWORD i = 0; i < switches; ++i)
        CreateAssignmentsUtility(self, UWORD(blocks.mSwitchOut + i), name, UWORD(model->mRemoteSwitches + i), false,
                                 Remove, 0);
    for (UWORD i = 0; i < leds; ++i)
        CreateAssignmentsUtility(self, UWORD(blocks.mLEDOut + i), name, UWORD(model->mRemoteLEDs + i), false, Remove,
                                 0);
    for (UWORD i = 0; i < controllers; ++i)
        CreateAssignmentsUtility(self, UWORD(blocks.mControllerOut + i), name, UWORD(model->mRemoteControllers + i),
                                 false, Remove, 0);
    // Incoming links: from the unit to this object. The layer count and mix channel use one number
    // here for both directions, while the settings arrive in In blocks kept apart from the Out
    // blocks.
    CreateAssignmentsUtility(name, kRemoteNumberOfLayers, self, M_NUMBER_OF_LAYERS, true, Remove, 1);
    CreateAssignmentsUtility(name, kRemoteMixChannel, self, M_MIX_CHANNEL, true, Remove, 1);
    for (UWORD i = 0; i < switches; ++i)
        CreateAssignmentsUtility(name, UWORD(model->mRemoteSwitches + i), self, UWORD(blocks.mSwitchIn + i), false,
                                 Remove, 1);
    for (UWORD i = 0; i < leds; ++i)
        CreateAssignmentsUtility(name, UWORD(model->mRemoteLEDs + i), self, UWORD(blocks.mLEDIn + i), false, Remove,
                                 1);
    for (UWORD i = 0; i < controllers; ++i)
        CreateAssignmentsUtility(name, UWORD(model->mRemoteControllers + i), self, UWORD(blocks.mControllerIn + i),
                                 false, Remove, 1);
    mLinked.store(Remove == 0);
}

void cIPCtlrUIManager::Relink()
{
    // The order matters: the counts size both the parameter blocks and the layer records, and all
    // of it must stand before the links bring in values.
    InitMemberData();
    SetupDynamicParameterPoints();
    {
        QMutexLocker lock(&mMutex);
        for (cIPCtlrUILayerData*& layer : mLayers) {
            delete layer;
            // New records hold unused settings, so nothing of the previous unit shows while the
            // new unit's values are on their way.
            layer = new cIPCtlrUILayerData(GetSwitchCount(), GetLEDCount(), GetControllerCount());
        }
    }
    CreateAssignments(0);
    emit SelectedUnitChanged();
    // A newly linked unit is shown from its first layer.
    mUILayer.store(0);
    emit UILayerChanged(0);
}

// Runs the change from one unit to another in steps, one per tick. With a countdown running and
// the system builder idle, a tick only counts down, and the last one calls Relink; a new selection
// then waits for a later tick. While the builder is busy the countdown stands still, but a new
// selection is still taken up.
void cIPCtlrUIManager::ActionTick()
{
    const UWORD countdown = mRelinkCountdown.load();
    if (countdown != 0 && !(gSystemBuilder && gSystemBuilder->IsBusy())) {
        mRelinkCountdown.store(UWORD(countdown - 1));
        // A countdown of 1 links in this same tick, after 0 has been stored, so Relink runs once.
        if (countdown == 1)
            Relink();
        return;
    }
    const eIPControllerManagerType selectedModel = mSelectedModel.load();
    const UBYTE selectedSlot = mSelectedSlot.load();
    if (selectedModel == GetModel() && selectedSlot == GetSlot())
        return;
    // The old links go first, because CreateAssignments builds their paths from the model and slot
    // replaced just below.
    if (IsLinked())
        CreateAssignments(1);
    mModel.store(selectedModel);
    mSlot.store(selectedSlot);
    // Until Relink runs, the counts, block starts and layer records are still those of the
    // previous unit.
    mRelinkCountdown.store(kRelinkTicks);
}

// Sends to its own handle on connection 0, so the value comes back through EntrypointMessage,
// which hands it to the linked objects.
void cIPCtlrUIManager::SendToSelf(UWORD method, const UBYTE* bytes, UWORD length)
{
    cSyscallPollLocker lock;
    SendBytes(0, GetHandle(), method, bytes, length);
}

// The key is stored before it is sent, so when the message comes back EntrypointMessage finds no
// change and passes it on without a second signal.
void cIPCtlrUIManager::SetMixChannelKey(sChannelStripKey key)
{
    {
        QMutexLocker lock(&mMutex);
        mMixChannelKey = key;
    }
    emit MixChannelChanged(key);
    const UBYTE bytes[2] = {UBYTE(key.mType), key.mNumber};
    SendToSelf(M_MIX_CHANNEL, bytes, 2);
}

sChannelStripKey cIPCtlrUIManager::GetMixChannelKey() const
{
    QMutexLocker lock(&mMutex);
    return mMixChannelKey;
}

void cIPCtlrUIManager::UILayerChange(UBYTE LayerIndex)
{
    // Concerns only what this screen shows; nothing is sent to the unit.
    mUILayer.store(LayerIndex);
    emit UILayerChanged(LayerIndex);
}

// Stores and sends the new count, then rewrites the layer keys to suit it. A count that arrives by
// message doesn't pass through here and lays no keys.
void cIPCtlrUIManager::SetNumberOfLayers(UBYTE number)
{
    if (number == GetNumberOfLayers())
        return;
    // Stored before sending, so the returning message sees the same number and emits nothing more.
    mNumberOfLayers.store(number);
    SendToSelf(M_NUMBER_OF_LAYERS, &number, 1);
    emit NumberOfLayersUpdated(number);
    const sModel* model = ModelOf(GetModel());
    if (!model) {
        QZ_ERROR("Invalid Manager type");
        return;
    }
    // Before the first link there are no layer records to set keys in.
    if (GetSwitchCount() == 0)
        return;
    const UWORD first = model->mFirstLayerKey;
    const cUnusedSoftSetting unused(eRGBLEDOff);
    // Covers all kMaxLayers layers, not just those in use, so a layer that has been dropped keeps
    // no layer key. Keys with another function are left alone.
    for (UBYTE layer = 0; layer < kMaxLayers; ++layer)
        for (UWORD key = first; key < first + kLayerKeys; ++key)
            if (GetSoftSwitchSettingFunction(layer, key) == eSoftFunctionLayerChange) {
                SetSoftSwitchSetting(layer, key, &unused);
                SetSoftLEDSetting(layer, key, &unused);
            }
    // With a single layer there is nothing to switch to, so the cleared keys stay unused.
    if (number <= 1)
        return;
    // Key k carries layer k and is repeated on each layer in use, so the keys work from all of
    // them. With three layers on a Lumo6, keys 12, 13 and 14 get layers 0, 1 and 2 on layers 0 to
    // 2, overwriting what was there.
    for (UBYTE k = 0; k < number && k < kLayerKeys; ++k) {
        const cIPCtlrLayerSoftSetting layerKey(eSoftFunctionLayerChange, k, kLayerKeyColour);
        for (UBYTE layer = 0; layer < number && layer < kMaxLayers; ++layer) {
            SetSoftSwitchSetting(layer, UWORD(first + k), &layerKey);
            SetSoftLEDSetting(layer, UWORD(first + k), &layerKey);
        }
    }
}

// The caller owns the copy. It is made under the lock because a store deletes the old object, so a
// bare pointer could not be kept. Null means the layer is out of range or not built yet; an index
// out of range gives a copy of the fallback setting.
cSoftSetting* cIPCtlrUIManager::GetSoftSwitchSettingCopy(UBYTE Layer, UWORD Index) const
{
    QMutexLocker lock(&mMutex);
    if (Layer >= kMaxLayers || !mLayers[Layer])
        return nullptr;
    return mLayers[Layer]->GetSoftSwitchSetting(Index)->CreateNewCopy();
}

cSoftSetting* cIPCtlrUIManager::GetSoftLEDSettingCopy(UBYTE Layer, UWORD Index) const
{
    QMutexLocker lock(&mMutex);
    if (Layer >= kMaxLayers || !mLayers[Layer])
        return nullptr;
    return mLayers[Layer]->GetSoftLEDSetting(Index)->CreateNewCopy();
}

cIPCtlrContinuousControllerSetting* cIPCtlrUIManager::GetSoftContinuousControllerSettingCopy(UBYTE Layer,
                                                                                             UWORD Index) const
{
    QMutexLocker lock(&mMutex);
    if (Layer >= kMaxLayers || !mLayers[Layer])
        return nullptr;
    return mLayers[Layer]->GetContinuousCtlrSetting(Index)->CreateNewCopy();
}

// Reads the function without making a copy; a layer that isn't there counts as unused.
eSoftFunction cIPCtlrUIManager::GetSoftSwitchSettingFunction(UBYTE Layer, UWORD Index) const
{
    QMutexLocker lock(&mMutex);
    if (Layer >= kMaxLayers || !mLayers[Layer])
        return eSoftFunctionUnused;
    return mLayers[Layer]->GetSoftSwitchSetting(Index)->GetFunction();
}

void cIPCtlrUIManager::SetSoftSwitchSetting(UBYTE Layer, UWORD Index, const cSoftSetting* setting)
{
    if (Index >= GetSwitchCount()) {
        QZ_ERROR("Soft switch index %d greater than total number of soft switches %d", int(Index),
                 int(GetSwitchCount()));
        return;
    }
    // Noted under the lock and acted on after it, because the send function takes mMutex again
    // through the copy getter and the mutex is not recursive.
    bool changed = false;
    {
        QMutexLocker lock(&mMutex);
        // A null or equal setting is not stored, which also spares the network a message.
        if (Layer < kMaxLayers && mLayers[Layer] && setting && *mLayers[Layer]->GetSoftSwitchSetting(Index) != *setting) {
            mLayers[Layer]->NewSwitchSetting(setting, Index);
            changed = true;
        }
    }
    if (changed)
        SendSoftSwitchSettingMessage(Layer, Index);
    // Emitted even if nothing changed, unlike for LEDs, which have no signal here, and
    // controllers, which signal only on a change.
    emit SwitchSettingChanged(Layer, Index);
}

void cIPCtlrUIManager::SetSoftLEDSetting(UBYTE Layer, UWORD Index, const cSoftSetting* setting)
{
    if (Index >= GetLEDCount()) {
        QZ_ERROR("Soft LED index %d greater than total number of soft switches %d", int(Index), int(GetLEDCount()));
        return;
    }
    bool changed = false;
    {
        QMutexLocker lock(&mMutex);
        if (Layer < kMaxLayers && mLayers[Layer] && setting && *mLayers[Layer]->GetSoftLEDSetting(Index) != *setting) {
            mLayers[Layer]->NewLEDSetting(setting, Index);
            changed = true;
        }
    }
    if (changed)
        SendSoftLEDSettingMessage(Layer, Index);
}

void cIPCtlrUIManager::SetContinuousControllerSetting(UBYTE Layer, UWORD Index,
                                                      const cIPCtlrContinuousControllerSetting* setting)
{
    if (Index >= GetControllerCount()) {
        QZ_ERROR("ContinuousCtlr index %d greater than total number of ContinuousCtlrs %d", int(Index),
                 int(GetControllerCount()));
        return;
    }
    bool changed = false;
    {
        QMutexLocker lock(&mMutex);
        if (Layer < kMaxLayers && mLayers[Layer] && setting &&
            *mLayers[Layer]->GetContinuousCtlrSetting(Index) != *setting) {
            mLayers[Layer]->NewContinuousControllerSetting(setting, Index);
            changed = true;
        }
    }
    // The send function also emits CCSettingChanged, so an unchanged setting gives neither message
    // nor signal.
    if (changed)
        SendContinuousCtlrSettingMessage(Layer, Index);
}

void cIPCtlrUIManager::SwapSoftSwitchSettings(UBYTE Layer, UWORD A, UWORD B)
{
    // Both copies are taken before either is written, as the first store would otherwise destroy
    // the value that B needs.
    std::unique_ptr<cSoftSetting> a(GetSoftSwitchSettingCopy(Layer, A));
    std::unique_ptr<cSoftSetting> b(GetSoftSwitchSettingCopy(Layer, B));
    if (!a || !b)
        return;
    SetSoftSwitchSetting(Layer, A, b.get());
    SetSoftSwitchSetting(Layer, B, a.get());
}

void cIPCtlrUIManager::SwapSoftLEDSettings(UBYTE Layer, UWORD A, UWORD B)
{
    std::unique_ptr<cSoftSetting> a(GetSoftLEDSettingCopy(Layer, A));
    std::unique_ptr<cSoftSetting> b(GetSoftLEDSettingCopy(Layer, B));
    if (!a || !b)
        return;
    SetSoftLEDSetting(Layer, A, b.get());
    SetSoftLEDSetting(Layer, B, a.get());
}

void cIPCtlrUIManager::SwapCCSettings(UBYTE Layer, UWORD A, UWORD B)
{
    std::unique_ptr<cIPCtlrContinuousControllerSetting> a(GetSoftContinuousControllerSettingCopy(Layer, A));
    std::unique_ptr<cIPCtlrContinuousControllerSetting> b(GetSoftContinuousControllerSettingCopy(Layer, B));
    if (!a || !b)
        return;
    SetContinuousControllerSetting(Layer, A, b.get());
    SetContinuousControllerSetting(Layer, B, a.get());
}

void cIPCtlrUIManager::SendSettingMessage(UWORD method, const cSoftSetting* setting)
{
    // The message serves only as a buffer for packing; its bytes are then sent under the given
    // method.
    cQZNetMessage message(setting->GetSizeofData());
    setting->SetLengthAndPackMessage(message);
    SendToSelf(method, message.GetDataBuffer(), message.GetLength());
}

void cIPCtlrUIManager::SendSoftSwitchSettingMessage(UBYTE Layer, UWORD Index)
{
    std::unique_ptr<cSoftSetting> setting(GetSoftSwitchSettingCopy(Layer, Index));
    // The parameter is the block start plus layer times count plus index: on a Lumo6, layer 2, key
    // 5 is 2 * 19 + 5 = 43 above mSwitchOut. InBlock undoes this on arrival.
    if (setting)
        SendSettingMessage(UWORD(mSwitchOut.load() + Layer * GetSwitchCount() + Index), setting.get());
}

void cIPCtlrUIManager::SendSoftLEDSettingMessage(UBYTE Layer, UWORD Index)
{
    std::unique_ptr<cSoftSetting> setting(GetSoftLEDSettingCopy(Layer, Index));
    if (setting)
        SendSettingMessage(UWORD(mLEDOut.load() + Layer * GetLEDCount() + Index), setting.get());
}

void cIPCtlrUIManager::SendContinuousCtlrSettingMessage(UBYTE Layer, UWORD Index)
{
    std::unique_ptr<cIPCtlrContinuousControllerSetting> setting(GetSoftContinuousControllerSettingCopy(Layer, Index));
    if (!setting)
        return;
    cQZNetMessage message(setting->GetSizeofData());
    setting->SetLengthAndPackMessage(message);
    SendToSelf(UWORD(mControllerOut.load() + Layer * GetControllerCount() + Index), message.GetDataBuffer(),
               message.GetLength());
    emit CCSettingChanged(Layer, Index);
}

// Fills a whole strip from one channel and mix: its level controller, on Lumo6 its shift
// controller, and its upper and lower keys with their LEDs. Strip 2 of a Lumo6 uses controllers 2
// and 8 and keys 2 and 8; strip 2 of a Lumo8 uses controller 2 and keys 2 and 10.
void cIPCtlrUIManager::ChannelStripAssigned(UBYTE Layer, UWORD Strip, sChannelStripKey Channel, sChannelStripKey Mix)
{
    if (Layer >= kMaxLayers) {
        QZ_ERROR("LayerIndex %d out of range. mNumberOfLayers = %d", int(Layer), int(GetNumberOfLayers()));
        return;
    }
    const eIPControllerManagerType type = GetModel();
    const eIPCtlrContinuousControllerFunction main = cIPCtlrUIUtility::GetChannelLevelFunctionType(Channel, Mix);
    const cIPCtlrContinuousControllerSetting level(main, Channel, Mix, cIPCtlrContinuousControllerSetting::kLevelLowLimit,
                                                   cIPCtlrContinuousControllerSetting::kLevelHighLimit, true);
    SetContinuousControllerSetting(Layer, Strip, &level);
    if (type == eIPControllerLumo6) {
        // Starts as a default setting, which is still stored if the conditions below fail, so the
        // strip's previous shift function doesn't linger.
        cIPCtlrContinuousControllerSetting shift;
        // A default Mix key is tested as main strip 0, but the setting itself is built with the
        // key as given.
        const sChannelStripKey mix = Mix == sChannelStripKey() ? sChannelStripKey(eMainChannelStrip, 0) : Mix;
        const eIPControllerCCShiftFunction defaultShift = GetDefaultCCShiftFunction();
        if (cIPCtlrUIUtility::ChannelIsVisible(mix) && cIPCtlrUIUtility::IsStereoOrMain(mix) &&
            defaultShift != eIPCtlrCCShiftUnused) {
            const eIPCtlrContinuousControllerFunction function =
                cIPCtlrUIUtility::GetCCShiftFunctionType(Channel, main, defaultShift);
            // The limits must fit the function that results, which need not be the default asked
            // for: gain gets the gain range, anything else the pan range.
            const bool gain = function == eIPCtlrCCGain;
            shift = cIPCtlrContinuousControllerSetting(
                function, Channel, Mix,
                gain ? cIPCtlrContinuousControllerSetting::kGainLowLimit : cIPCtlrContinuousControllerSetting::kPanLowLimit,
                gain ? cIPCtlrContinuousControllerSetting::kGainHighLimit
                     : cIPCtlrContinuousControllerSetting::kPanHighLimit,
                false);
        }
        SetContinuousControllerSetting(Layer, UWORD(Strip + kLumo6.mLowerKeyOffset), &shift);
    }
    // One setting serves both the key and its LED, so the two agree. The setters make their own
    // copies, so it can be freed here.
    std::unique_ptr<cSoftSetting> upper(
        cIPCtlrUIUtility::CreateSoftSetting(GetDefaultUpperSoftKeyFunction(), Channel, Mix, GetPAFLNumber()));
    SetSoftSwitchSetting(Layer, Strip, upper.get());
    SetSoftLEDSetting(Layer, Strip, upper.get());
    const sModel* model = ModelOf(type);
    if (!model)
        return;
    std::unique_ptr<cSoftSetting> lower(
        cIPCtlrUIUtility::CreateSoftSetting(GetDefaultLowerSoftKeyFunction(), Channel, Mix, GetPAFLNumber()));
    SetSoftSwitchSetting(Layer, UWORD(Strip + model->mLowerKeyOffset), lower.get());
    SetSoftLEDSetting(Layer, UWORD(Strip + model->mLowerKeyOffset), lower.get());
}

// Exchanges the same positions that ChannelStripAssigned fills, so a position added there must be
// added here too. Each swap sends its own messages, and only for settings that differ.
void cIPCtlrUIManager::ChannelStripsSwapped(UBYTE Layer, UWORD A, UWORD B)
{
    if (Layer >= kMaxLayers) {
        QZ_ERROR("LayerIndex %d out of range. mNumberOfLayers = %d", int(Layer), int(GetNumberOfLayers()));
        return;
    }
    const eIPControllerManagerType type = GetModel();
    SwapCCSettings(Layer, A, B);
    if (type == eIPControllerLumo6)
        SwapCCSettings(Layer, UWORD(A + kLumo6.mLowerKeyOffset), UWORD(B + kLumo6.mLowerKeyOffset));
    SwapSoftSwitchSettings(Layer, A, B);
    SwapSoftLEDSettings(Layer, A, B);
    const sModel* model = ModelOf(type);
    if (!model)
        return;
    SwapSoftSwitchSettings(Layer, UWORD(A + model->mLowerKeyOffset), UWORD(B + model->mLowerKeyOffset));
    SwapSoftLEDSettings(Layer, UWORD(A + model->mLowerKeyOffset), UWORD(B + model->mLowerKeyOffset));
}

bool cIPCtlrUIManager::InBlock(UWORD method, UWORD base, UWORD count, UBYTE& layer, UWORD& index) const
{
    // A zero count, as before the first link, is refused first; this also guards the division
    // below.
    if (count == 0 || method < base || method >= base + count * kMaxLayers)
        return false;
    // With a count of 19, an offset of 43 gives layer 43 / 19 = 2 and index 43 % 19 = 5.
    layer = UBYTE((method - base) / count);
    index = UWORD((method - base) % count);
    return true;
}

// Sorts messages by parameter. In blocks carry the unit's settings and change the local copy; Out
// blocks carry this object's own sends, already stored, and are only passed on. The layer count
// and mix channel share one number for both directions, so they are stored and passed on.
void cIPCtlrUIManager::EntrypointMessage(cQZNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (method == M_NUMBER_OF_LAYERS) {
        if (!message.RequireLength(1, "cIPCtlrUIManager"))
            return;
        const UBYTE number = message.GetDataBufferUBYTE(0);
        // Exchanging compares and stores in one step, so a number set here before sending raises
        // no second signal.
        if (mNumberOfLayers.exchange(number) != number)
            emit NumberOfLayersUpdated(number);
        InformOtherObjects(message);
        return;
    }
    if (method == M_MIX_CHANNEL) {
        if (!message.RequireLength(2, "cIPCtlrUIManager"))
            return;
        const sChannelStripKey key(eChannelStripType(message.GetDataBufferUBYTE(0)), message.GetDataBufferUBYTE(1));
        // The comparison is made under the lock but the signal waits until it is released, so
        // slots can read the key.
        bool changed = false;
        {
            QMutexLocker lock(&mMutex);
            changed = mMixChannelKey != key;
            mMixChannelKey = key;
        }
        if (changed)
            emit MixChannelChanged(key);
        InformOtherObjects(message);
        return;
    }
    // Read once, so each test below works from the same block starts.
    const sBlocks blocks = Blocks();
    UBYTE layer = 0;
    UWORD index = 0;
    if (InBlock(method, blocks.mSwitchIn, GetSwitchCount(), layer, index))
        SwitchSettingFromMessage(layer, index, message);
    else if (InBlock(method, blocks.mSwitchOut, GetSwitchCount(), layer, index))
        InformOtherObjects(message);
    else if (InBlock(method, blocks.mLEDIn, GetLEDCount(), layer, index))
        LEDSettingFromMessage(layer, index, message);
    else if (InBlock(method, blocks.mLEDOut, GetLEDCount(), layer, index))
        InformOtherObjects(message);
    else if (InBlock(method, blocks.mControllerIn, GetControllerCount(), layer, index))
        ContinuousControllerSettingFromMessage(layer, index, message);
    else if (InBlock(method, blocks.mControllerOut, GetControllerCount(), layer, index))
        InformOtherObjects(message);
    else
        cNetObject::EntrypointMessage(message);
}

bool cIPCtlrUIManager::IncomingInBounds(UBYTE Layer, UWORD Index, UWORD count, const char* indexText) const
{
    if (Layer >= kMaxLayers) {
        QZ_ERROR("LayerIndex %d out of bounds", int(Layer));
        return false;
    }
    if (Index >= count) {
        // The caller's text is the format string, so it must hold exactly one %d for the index.
        QZ_ERROR(indexText, int(Index));
        return false;
    }
    return true;
}

// Stores what the unit sent without going through SetSoftSwitchSetting, which would send it
// straight back.
void cIPCtlrUIManager::SwitchSettingFromMessage(UBYTE Layer, UWORD Index, cQZNetMessage& message)
{
    if (!IncomingInBounds(Layer, Index, GetSwitchCount(), "SwitchSettingIndex %d out of bounds"))
        return;
    // Decoded before the lock is taken; without a result the old setting stays and no signal is
    // sent.
    std::unique_ptr<cSoftSetting> setting(mFactory->FromQZNetMessage(message));
    if (!setting)
        return;
    {
        QMutexLocker lock(&mMutex);
        if (mLayers[Layer])
            mLayers[Layer]->NewSwitchSetting(setting.get(), Index);
    }
    emit SwitchSettingChanged(Layer, Index);
}

void cIPCtlrUIManager::LEDSettingFromMessage(UBYTE Layer, UWORD Index, cQZNetMessage& message)
{
    if (!IncomingInBounds(Layer, Index, GetLEDCount(), "LEDSettingIndex %d out of bounds"))
        return;
    std::unique_ptr<cSoftSetting> setting(mFactory->FromQZNetMessage(message));
    if (!setting)
        return;
    // The lock can last to the end of the function because no signal follows.
    QMutexLocker lock(&mMutex);
    if (mLayers[Layer])
        mLayers[Layer]->NewLEDSetting(setting.get(), Index);
}

void cIPCtlrUIManager::ContinuousControllerSettingFromMessage(UBYTE Layer, UWORD Index, cQZNetMessage& message)
{
    if (!IncomingInBounds(Layer, Index, GetControllerCount(), "ContCtlrSettingIndex %d out of bounds"))
        return;
    UWORD position = 0;
    std::unique_ptr<cIPCtlrContinuousControllerSetting> setting(
        cIPCtlrCCSettingUtility::FromQZNetMessage(message, position));
    if (!setting)
        return;
    {
        QMutexLocker lock(&mMutex);
        // An equal setting keeps its object, but the signal below goes out either way.
        if (mLayers[Layer] && *mLayers[Layer]->GetContinuousCtlrSetting(Index) != *setting)
            mLayers[Layer]->NewContinuousControllerSetting(setting.get(), Index);
    }
    emit CCSettingChanged(Layer, Index);
}

void cIPCtlrUIManager::SetDefaultUpperSoftKeyFunction(eSoftFunction function, bool StageBox)
{
    // Stored first, because the write function checks and saves the member; an invalid function is
    // then replaced by the fallback in both places.
    mDefaultUpper.store(function);
    WriteDefaultUpperKeyFunctionToFile(StageBox);
}

void cIPCtlrUIManager::SetDefaultLowerSoftKeyFunction(eSoftFunction function, bool StageBox)
{
    mDefaultLower.store(function);
    WriteDefaultLowerKeyFunctionToFile(StageBox);
}

void cIPCtlrUIManager::SetDefaultCCShiftFunction(eIPControllerCCShiftFunction function)
{
    mDefaultShift.store(function);
    WriteDefaultCCShiftFunctionToFile();
}

void cIPCtlrUIManager::SetPAFLNumber(UBYTE number)
{
    // Ignored for a surface manager, whose number Init took from the surface's discovery object.
    if (!mStageBox)
        return;
    if (number > kMaxPAFLNumber) {
        QZ_ERROR("PAFLNumber %d out of range", int(number));
        return;
    }
    mPAFLNumber.store(number);
}

void cIPCtlrUIManager::WriteDefaultUpperKeyFunctionToFile(bool StageBox)
{
    // The corrected value goes back into the member, so memory and file agree.
    mDefaultUpper.store(CheckedKeyFunction(mDefaultUpper.load(), eSoftFunctionMute));
    WriteNumber(UpperKeyFunctionFile(StageBox), long(mDefaultUpper.load()));
}

void cIPCtlrUIManager::WriteDefaultLowerKeyFunctionToFile(bool StageBox)
{
    mDefaultLower.store(CheckedKeyFunction(mDefaultLower.load(), eSoftFunctionPAFL));
    WriteNumber(LowerKeyFunctionFile(StageBox), long(mDefaultLower.load()));
}

void cIPCtlrUIManager::WriteDefaultCCShiftFunctionToFile()
{
    mDefaultShift.store(CheckedShiftFunction(mDefaultShift.load()));
    WriteNumber(CCShiftFunctionFile(), long(mDefaultShift.load()));
}

void cIPCtlrUIManager::ReadDefaultUpperKeyFunctionFromFile(bool StageBox)
{
    // Writing on failure creates a missing file at the first start and corrects one whose number
    // was out of range.
    if (!ReadKeyFunction(UpperKeyFunctionFile(StageBox), eSoftFunctionMute, mDefaultUpper))
        WriteDefaultUpperKeyFunctionToFile(StageBox);
}

void cIPCtlrUIManager::ReadDefaultLowerKeyFunctionFromFile(bool StageBox)
{
    if (!ReadKeyFunction(LowerKeyFunctionFile(StageBox), eSoftFunctionPAFL, mDefaultLower))
        WriteDefaultLowerKeyFunctionToFile(StageBox);
}

void cIPCtlrUIManager::ReadDefaultCCShiftFunctionFromFile()
{
    long value = 0;
    if (!ReadNumber(CCShiftFunctionFile(), value)) {
        WriteDefaultCCShiftFunctionToFile();
        return;
    }
    // Negative numbers are replaced here because CheckedShiftFunction tests only the upper end.
    const eIPControllerCCShiftFunction checked =
        value < 0 ? eIPControllerCCShiftFunction(2) : eIPControllerCCShiftFunction(value);
    mDefaultShift.store(CheckedShiftFunction(checked));
    // A corrected number differs from the one read, so the file is rewritten: -1 in the file, for
    // example, doesn't survive this call.
    if (long(mDefaultShift.load()) != value)
        WriteDefaultCCShiftFunctionToFile();
}
