/*
 * Serves two sides at once: GUI calls read or set the state, while network messages arrive through
 * EntrypointMessage and change that same state. Small values are atomics read without a lock; the
 * layer records and the mix channel key are plain data kept beside a mutex. Selecting is separate
 * from linking: SelectedSlotChanged states which controller is wanted, and ActionTick carries that
 * out once the countdown has run. Signals then tell the screens which part of their display is out
 * of date.
 */
#pragma once
// The touch screen's mirror of the set-up of one selected network remote
// controller (the mix rack's or the surface's): its number of layers, its
// default mix channel, and per layer every soft key, soft LED and controller
// setting. Linked by parameter to the controller's manager: local changes go
// out as messages to itself that the dispatch thread forwards, the manager's
// values come in and are stored. A new selection is relinked ten idle ticks
// later; the layer records are then replaced whole.
#include "KRX/KRXCommon/Configuration/ChannelStripType.h"
#include "KRX/KRXCommon/SoftControls/IPControllerManagerType.h"
#include "KRX/KRXCommon/SoftSettings/SoftFunction.h"
#include "KRX/KRXCommon/TouchScreen/IPCtlrUIUtility.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/HighlightTypes.h"
#include "QZNet/Core/NetObject.h"

#include <QMutex>
#include <QObject>

#include <atomic>
#include <memory>

class cIPCtlrUILayerData;
class cSoftSetting;
class cSoftSettingFactoryBase;

// QObject has to stay the first base, because Qt's moc requires that order in multiple
// inheritance.
class cIPCtlrUIManager : public QObject, public cNetObject
{
    Q_OBJECT
public:
    static constexpr UWORD kNumberOfParameters = 650;
    static constexpr int kMaxLayers = 6;
    static constexpr UWORD M_NUMBER_OF_LAYERS = 0x1000;
    static constexpr UWORD M_MIX_CHANNEL = 0x1001;
    // Follows straight on from the two fixed ids 0x1000 and 0x1001, so another fixed parameter
    // would push this start up by one.
    static constexpr UWORD kFirstBlockParameter = 0x1002;
    // The manager numbers the same two values differently: 4104 is 0x1008 against 0x1000 here, and
    // 4105 is 0x1009 against 0x1001, so the two sets of ids can't be interchanged.
    static constexpr UWORD kRemoteNumberOfLayers = 4104;
    static constexpr UWORD kRemoteMixChannel = 4105;
    static constexpr UWORD kRelinkTicks = 10;
    static constexpr const char* kStageBoxName = "IPCtlr UI StageBox Manager";
    static constexpr const char* kSurfaceName = "IPCtlr UI Surface Manager";

    cIPCtlrUIManager(const char* Name, bool StageBox);
    // Defined out of line because mFactory is a unique_ptr to a type only declared here; deleting
    // it needs the complete class.
    ~cIPCtlrUIManager() override;

    void ActionTick() override;
    void EntrypointMessage(cQZNetMessage& message) override;

    UWORD GetNumOfParameters() const { return kNumberOfParameters; }
    // GUI thread: the tick relinks to the selection.
    void SelectedSlotChanged(eIPControllerManagerType Type, UWORD Slot);

    void SetDefaultUpperSoftKeyFunction(eSoftFunction function, bool StageBox);
    void SetDefaultLowerSoftKeyFunction(eSoftFunction function, bool StageBox);
    void SetDefaultCCShiftFunction(eIPControllerCCShiftFunction function);
    void SetPAFLNumber(UBYTE number);
    // Relaxed loads give one untorn value but no order between fields, so two getters called in a
    // row may straddle a change made by another thread.
    eSoftFunction GetDefaultUpperSoftKeyFunction() const { return mDefaultUpper.load(std::memory_order_relaxed); }
    eSoftFunction GetDefaultLowerSoftKeyFunction() const { return mDefaultLower.load(std::memory_order_relaxed); }
    eIPControllerCCShiftFunction GetDefaultCCShiftFunction() const
    {
        return mDefaultShift.load(std::memory_order_relaxed);
    }
    UBYTE GetPAFLNumber() const { return mPAFLNumber.load(std::memory_order_relaxed); }

    void SetMixChannelKey(sChannelStripKey key);
    sChannelStripKey GetMixChannelKey() const;
    void SetNumberOfLayers(UBYTE number);
    UBYTE GetNumberOfLayers() const { return mNumberOfLayers.load(std::memory_order_relaxed); }
    // Layer indexes count from 0 while the number of layers counts from 1: with six layers the
    // last index is 5.
    void UILayerChange(UBYTE LayerIndex);
    UBYTE GetUILayer() const { return mUILayer.load(std::memory_order_relaxed); }

    eIPControllerManagerType GetModel() const { return mModel.load(std::memory_order_relaxed); }
    UBYTE GetSlot() const { return mSlot.load(std::memory_order_relaxed); }
    bool IsLinked() const { return mLinked.load(std::memory_order_relaxed); }
    UWORD GetSwitchCount() const { return mSwitchCount.load(std::memory_order_relaxed); }
    UWORD GetLEDCount() const { return mLEDCount.load(std::memory_order_relaxed); }
    UWORD GetControllerCount() const { return mControllerCount.load(std::memory_order_relaxed); }

    // Copies the caller owns; null before the layer records exist.
    cSoftSetting* GetSoftSwitchSettingCopy(UBYTE Layer, UWORD Index) const;
    cSoftSetting* GetSoftLEDSettingCopy(UBYTE Layer, UWORD Index) const;
    cIPCtlrContinuousControllerSetting* GetSoftContinuousControllerSettingCopy(UBYTE Layer, UWORD Index) const;
    // Hands back a plain value, so unlike the copies above there is nothing to delete.
    eSoftFunction GetSoftSwitchSettingFunction(UBYTE Layer, UWORD Index) const;

    // The caller keeps the setting; only a change is sent.
    void SetSoftSwitchSetting(UBYTE Layer, UWORD Index, const cSoftSetting* setting);
    void SetSoftLEDSetting(UBYTE Layer, UWORD Index, const cSoftSetting* setting);
    void SetContinuousControllerSetting(UBYTE Layer, UWORD Index, const cIPCtlrContinuousControllerSetting* setting);
    // Both indexes belong to the one layer given; a swap can't reach across layers.
    void SwapSoftSwitchSettings(UBYTE Layer, UWORD A, UWORD B);
    void SwapSoftLEDSettings(UBYTE Layer, UWORD A, UWORD B);
    void SwapCCSettings(UBYTE Layer, UWORD A, UWORD B);

    void ChannelStripAssigned(UBYTE Layer, UWORD Strip, sChannelStripKey Channel, sChannelStripKey Mix);
    void ChannelStripsSwapped(UBYTE Layer, UWORD A, UWORD B);

    // The five files of the defaults, in the data folder.
    static QString UpperKeyFunctionFile(bool StageBox);
    static QString LowerKeyFunctionFile(bool StageBox);
    // Takes no StageBox flag, as both units share this default: two upper files, two lower files
    // and this one make the five.
    static QString CCShiftFunctionFile();

signals:
    // A connection that crosses threads is queued and copies its arguments, so the argument types
    // below must be known to Qt's meta-type system.
    void SelectedUnitChanged();
    void NumberOfLayersUpdated(UBYTE NumberOfLayers);
    void UILayerChanged(UBYTE LayerIndex);
    void MixChannelChanged(sChannelStripKey MixChannelStripKey);
    void SwitchSettingChanged(UBYTE LayerIndex, UWORD CCIndex);
    void CCSettingChanged(UBYTE LayerIndex, UWORD CCIndex);

private:
    // First parameter ids of the six blocks. All are UWORD, so a brace initialiser in the wrong
    // order still compiles; here In and Out alternate, while the atomics further down list the In
    // ids first.
    struct sBlocks {
        UWORD mSwitchIn, mSwitchOut, mLEDIn, mLEDOut, mControllerIn, mControllerOut;
    };

    void Init();
    bool InitMemberData();
    bool SetupDynamicParameterPoints();
    void CreateAssignments(UBYTE Remove);
    void Relink();
    // Returns the ids by value, so a caller keeps working with the same six numbers even if a
    // relink changes the members meanwhile.
    sBlocks Blocks() const;

    void SendToSelf(UWORD method, const UBYTE* bytes, UWORD length);
    void SendSoftSwitchSettingMessage(UBYTE Layer, UWORD Index);
    void SendSoftLEDSettingMessage(UBYTE Layer, UWORD Index);
    void SendContinuousCtlrSettingMessage(UBYTE Layer, UWORD Index);
    void SendSettingMessage(UWORD method, const cSoftSetting* setting);
    void SwitchSettingFromMessage(UBYTE Layer, UWORD Index, cQZNetMessage& message);
    void LEDSettingFromMessage(UBYTE Layer, UWORD Index, cQZNetMessage& message);
    void ContinuousControllerSettingFromMessage(UBYTE Layer, UWORD Index, cQZNetMessage& message);
    bool IncomingInBounds(UBYTE Layer, UWORD Index, UWORD count, const char* indexText) const;
    // Layer and index come back through the references, so use them only after a true result.
    bool InBlock(UWORD method, UWORD base, UWORD count, UBYTE& layer, UWORD& index) const;

    void ReadDefaultUpperKeyFunctionFromFile(bool StageBox);
    void ReadDefaultLowerKeyFunctionFromFile(bool StageBox);
    void ReadDefaultCCShiftFunctionFromFile();
    void WriteDefaultUpperKeyFunctionToFile(bool StageBox);
    void WriteDefaultLowerKeyFunctionToFile(bool StageBox);
    void WriteDefaultCCShiftFunctionToFile();

    const bool mStageBox;
    std::unique_ptr<cSoftSettingFactoryBase> mFactory;
    // Shared between the GUI, tick and dispatch threads.
    std::atomic<eIPControllerManagerType> mModel{eIPControllerLumo6};
    std::atomic<UBYTE> mSlot{0};
    // The wanted controller, held apart from mModel and mSlot so that a new choice can wait for
    // the countdown.
    std::atomic<eIPControllerManagerType> mSelectedModel{eIPControllerLumo6};
    std::atomic<UBYTE> mSelectedSlot{0};
    // Mutable so that the const getters can lock it too.
    mutable QMutex mMutex;
    // Raw pointers, null until the records are created; every reader has to allow for null.
    cIPCtlrUILayerData* mLayers[kMaxLayers] = {};
    sChannelStripKey mMixChannelKey;
    std::atomic<UBYTE> mNumberOfLayers{1};
    std::atomic<UBYTE> mUILayer{0};
    std::atomic<UWORD> mSwitchCount{0}, mLEDCount{0}, mControllerCount{0};
    std::atomic<UWORD> mSwitchIn{0}, mLEDIn{0}, mControllerIn{0};
    std::atomic<UWORD> mSwitchOut{0}, mLEDOut{0}, mControllerOut{0};
    // Needed as a flag of its own: the linked and the selected unit start out equal, model and
    // slot 0 alike, before any link exists.
    std::atomic<bool> mLinked{false};
    // These three starting values, mute, PAFL and pan, hold until a file or a setter replaces
    // them.
    std::atomic<eSoftFunction> mDefaultUpper{eSoftFunctionMute};
    std::atomic<eSoftFunction> mDefaultLower{eSoftFunctionPAFL};
    std::atomic<eIPControllerCCShiftFunction> mDefaultShift{eIPCtlrCCShiftPan};
    std::atomic<UBYTE> mPAFLNumber{0};
    // Starts at 1 instead of kRelinkTicks, so the first link doesn't wait out the full ten ticks.
    std::atomic<UWORD> mRelinkCountdown{1};
};
