// The connection side of the remote controller manager: construction, the
// non-volatile block, finding the controller, the handshake with its identity
// object, the firmware update and the connection parameters. The control side
// is in IPCtlrManagerBaseControls.cpp.
#include "KRX/KRXCommon/IPController/IPCtlrManagerBase.h"

#include "Common/Qt/DebugTrace.h"
#include "Common/Qt/EventLogger.h"
#include "KRX/KRXCommon/Configuration/ChannelStripType.h"
#include "KRX/KRXCommon/Diagnostics/TestDottedIPAddress.h"
#include "KRX/KRXCommon/FileLocations.h"
#include "KRX/KRXCommon/IPController/IPCtlrLCDScreenManager.h"
#include "KRX/KRXCommon/IPController/IPCtlrLayerData.h"
#include "KRX/KRXCommon/IPController/IPCtlrSoftContinuousController.h"
#include "KRX/KRXCommon/SoftControls/SoftControl.h"
#include "KRX/KRXCommon/SoftControls/SoftControlAssignmentHelpers.h"
#include "KRX/KRXCommon/SoftControls/SoftControlFactoryBase.h"
#include "KRX/KRXCommon/SoftSettings/SoftSettingFactoryBase.h"
#include "KRX/KRXCommon/Storage/NonVolatileStorageManager.h"
#include "KRX/KRXCommon/Storage/StorageGuards.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/QZNetMethods.h"

#include <QFile>
#include <QHostAddress>

#include <cstdio>
#include <cstring>

namespace IPCtlrManagerBaseLocal {
// Paths are built to the size a link command can carry, so the cut check in FormatPath works
// against the same limit.
constexpr int kPathSize = sParameterLinkingCommand::kPathSize;

// Copies at most `maxCharacters` characters of `text` (up to its NUL) into
// `destination`, which holds maxCharacters + 1 bytes, and terminates it.
void CopyBounded(char* destination, const char* text, size_t maxCharacters)
{
    // A null text counts as empty, and strnlen looks at no more than maxCharacters bytes, so the
    // source needs no NUL within that range.
    const size_t length = text ? strnlen(text, maxCharacters) : 0;
    // The copy is skipped at length 0 because text may then be null, and memcpy must not be given
    // a null pointer even for zero bytes.
    if (length)
        std::memcpy(destination, text, length);
    // The index is at most maxCharacters, which is why the destination needs one byte more than
    // that.
    destination[length] = '\0';
}

// "<host>/<object>"; the host holds 16 characters at most and the objects'
// names are short, so a path never reaches the limit of a link command.
void FormatPath(char* path, const char* host, const char* objectFormat, int number)
{
    char object[64];
    if (std::snprintf(object, sizeof object, objectFormat, number) >= int(sizeof object) ||
        std::snprintf(path, kPathSize, "%s/%s", host, object) >= kPathSize)
        QZ_ERROR("Path of %s cut: %s", objectFormat, path);
}

// The strip types a controller's default mix can have: the mixes a
// configuration can hold (groups, auxes, FX sends, mains, matrices).
bool IsMixStripType(int type)
{
    return IsProcessedMixChannelStrip(type) || type == eMonoFXSendChannelStrip || type == eStereoFXSendChannelStrip;
}

// Deletes every object of an owned array and the array itself.
template <class tObject>
void DeleteOwnedArray(tObject**& array, UWORD count)
{
    // A null array means nothing was allocated or it has already been deleted; either way the call
    // does nothing.
    if (!array)
        return;
    // The count must be the one the array was allocated with. Slots that were never filled are
    // null, and deleting a null pointer has no effect.
    for (UWORD i = 0; i < count; ++i)
        delete array[i];
    delete[] array;
    // The array is passed by reference, so this clears the caller's own member and a second call
    // finds nothing to delete.
    array = nullptr;
}

// Each model takes two unit types, and StoreUnitType raises the error state for the others. A
// Lumo6 manager that is answered with type 2 gets false here and the handshake stops. StoreVersion
// later splits the same four numbers another way: 1 and 2 connect with any firmware, 3 and 4 have
// their version compared.
bool AcceptsUnitType(eIPControllerManagerType model, ULONG unitType)
{
    switch (model) {
    case eIPControllerLumo6: return unitType == 1 || unitType == 3;
    case eIPControllerLumo8: return unitType == 2 || unitType == 4;
    default: return false;
    }
}
} // namespace IPCtlrManagerBaseLocal

// One row per state and two entries per row, first for a good reply, then for a failed one.
// ProcessEvent reads entry state x 2 + event: a failed reply to the unit type query is 1 x 2 + 1 =
// 3, which keeps the state and does nothing. The rows must stay in the numeric order of the
// states, and a new state needs both entries.
const cIPCtlrManagerBase::sFSMEntry cIPCtlrManagerBase::FSM[kNumberOfHandshakeStates * kNumberOfHandshakeEvents] = {
    // 0: waiting for the identity object's handle
    {eWaitingForUnitType, ACTION_STORE_HANDLE_AND_QUERY_UNIT_TYPE},
    {eWaitingForHandle, ACTION_FIND_FAILED},
    // 1: waiting for the unit type
    {eWaitingForFirmwareVersion, ACTION_STORE_UNIT_TYPE},
    {eWaitingForUnitType, ACTION_NONE_5},
    // 2: waiting for the firmware version
    {eWaitingForUnitName, ACTION_STORE_VERSION},
    {eWaitingForFirmwareVersion, ACTION_NONE_7},
    // 3: waiting for the unit name
    {eWaitingForNetworkSettings, ACTION_STORE_UNIT_NAME},
    {eWaitingForUnitName, ACTION_NONE_9},
    // 4: waiting for the network settings
    {eHandshakeFinished, ACTION_STORE_NETWORK_SETTINGS},
    {eWaitingForNetworkSettings, ACTION_NONE_11},
    // 5: finished or failed
    {eHandshakeFinished, ACTION_ERROR},
    {eHandshakeFinished, ACTION_ERROR},
    // 6: sending firmware
    {eSendingFirmware, ACTION_SEND_FIRMWARE_DATA},
    {eHandshakeFinished, ACTION_ERROR},
};

// The one place where the models differ in size. An unknown model gets zeros throughout; callers
// test mParameters for 0 to recognise it, and with zero counts the loops over keys, LEDs, encoders
// and screens do not run. The parameter total has to cover the blocks that
// SetupDynamicParameterPoints lays out from the other counts.
cIPCtlrManagerBase::sModelCounts cIPCtlrManagerBase::GetModelCounts(eIPControllerManagerType model)
{
    switch (model) {
    case eIPControllerLumo6: return {379, 12, 6, 19, 19, 6, "Lumo6 -"};
    case eIPControllerLumo8: return {397, 8, 8, 23, 23, 0, "Lumo8 -"};
    default: return {0, 0, 0, 0, 0, 0, ""};
    }
}

// Evaluated in the constructor's initialiser list to size the base object, before mModel is set,
// so the model comes in as an argument. An unknown model is logged and yields 0 parameters.
UWORD cIPCtlrManagerBase::GetNumOfParameters(eIPControllerManagerType model)
{
    const UWORD parameters = GetModelCounts(model).mParameters;
    if (!parameters)
        QZ_ERROR("Unknown Manager Type");
    return parameters;
}

// Reads text out of a message that may lack its NUL. The copy ends at the first NUL, at the end of
// the message or at maxCharacters, whichever comes first. Five bytes without a NUL, offset 0 and a
// maximum of 16 give a limit of 5, and the NUL is added at destination[5]. The destination needs
// maxCharacters + 1 bytes.
void cIPCtlrManagerBase::CopyBoundedText(char* destination, const cQZNetMessage& message, UWORD offset,
                                         size_t maxCharacters)
{
    // The comparison comes before the subtraction because a negative difference would turn into a
    // huge size_t. An offset at or past the end gives 0 and so an empty string.
    const size_t available = message.GetLength() > offset ? message.GetLength() - offset : 0;
    const size_t limit = available < maxCharacters ? available : maxCharacters;
    const char* text = reinterpret_cast<const char*>(message.GetDataBuffer()) + offset;
    // With a limit of 0 the pointer may already stand past the message's data, so it is not read
    // at all.
    const size_t length = limit ? strnlen(text, limit) : 0;
    if (length)
        std::memcpy(destination, text, length);
    destination[length] = '\0';
}

// Decides how the target host is reached: AttemptToConnectToUnit runs a TCP test first for an
// address, while a name goes straight to the registry. SetUnitName and SetNetworkSettings use the
// same answer to decide whether the target host has to follow the change.
bool cIPCtlrManagerBase::IsStringADottedIPAddress(const char* text)
{
    if (!text)
        return false;
    // A length equal to the buffer size means that no NUL was found within it, so the text is too
    // long for a dotted address.
    const size_t length = strnlen(text, cTestDottedIPAddress::kAddressSize);
    if (length >= size_t(cTestDottedIPAddress::kAddressSize))
        return false;
    // Exactly three dots are required before the parser is asked, so a bare number or a shortened
    // form with one dot is treated as a host name.
    int dots = 0;
    for (size_t i = 0; i < length; ++i)
        dots += text[i] == '.';
    if (dots != 3)
        return false;
    // The protocol is checked as well because an IPv6 text can end in a dotted IPv4 part, which
    // has three dots and parses without error.
    QHostAddress address;
    return address.setAddress(QString::fromLatin1(text, static_cast<int>(length))) &&
           address.protocol() == QAbstractSocket::IPv4Protocol;
}

// The order of the steps matters. The counts come first because they size every array below, and
// the name prefix has to be ready before the screen managers are named. The soft control and
// encoder arrays start with null entries; only the screen managers are created here.
cIPCtlrManagerBase::cIPCtlrManagerBase(const char* name, const char* side, eIPControllerManagerType model,
                                       UWORD index, cNonVolatileStorageManager& storage)
    : cNetObject(name, GetNumOfParameters(model), true, false), mModel(model), mIndex(index), mNamePrefix{},
      mStorage(storage)
{
    InitMemberData();
    LoadFromNonVolatileStorage(storage);
    BuildNamePrefix(side);

    // The trailing parentheses set all entries to null, which DeleteOwnedArray relies on for slots
    // that are never filled.
    mLCDScreenManagers = new cIPCtlrLCDScreenManager*[mNumberOfLCDScreens]();
    for (UWORD screen = 0; screen < mNumberOfLCDScreens; ++screen) {
        char screenName[kMaxNameLength + 1];
        if (std::snprintf(screenName, sizeof screenName, kLCDScreenManagerName, mNamePrefix, screen + 1) >=
            int(sizeof screenName))
            QZ_ERROR("LCD screen manager name cut: %s", screenName);
        // The screen manager receives this object while its constructor is still running, at a
        // point where the soft control arrays and the parameter bases are not yet set up.
        mLCDScreenManagers[screen] = new cIPCtlrLCDScreenManager(screenName, this);
    }
    mSoftSwitchControls = new cSoftControl*[mNumberOfKeys]();
    mSoftSwitchValid = new UBYTE[mNumberOfKeys]();
    mSoftLEDControls = new cSoftControl*[mNumberOfLEDs]();
    mSoftLEDValid = new UBYTE[mNumberOfLEDs]();
    mContinuousControllers = new cIPCtlrSoftContinuousController*[mNumberOfEncoders]();
    mContinuousControllerValues = new UWORD[mNumberOfEncoders]();
    mContinuousControllerValid = new UBYTE[mNumberOfEncoders]();
    SetupDynamicParameterPoints();
    // Ticked when a control, a layer, the connection's state, the linking or
    // the target host asks (and on every tick while an attempt or an update
    // counts); marked here for the first tick.
    TickOnlyWhenMarked();
}

cIPCtlrManagerBase::~cIPCtlrManagerBase()
{
    // The controls go first, while the rest of the object is still intact, because deleting them
    // can call back into it.
    DeleteControls();
    CloseFirmwareFile();
    DisposeOfTester();
    Unregister();
}

void cIPCtlrManagerBase::DeleteControls()
{
    // Keys and LEDs first: a lit LED darkens itself through SetLEDState, which
    // tells the screen managers.
    IPCtlrManagerBaseLocal::DeleteOwnedArray(mSoftSwitchControls, mNumberOfKeys);
    // The LEDs have to go before the screen managers below, which they may still reach while being
    // deleted.
    IPCtlrManagerBaseLocal::DeleteOwnedArray(mSoftLEDControls, mNumberOfLEDs);
    IPCtlrManagerBaseLocal::DeleteOwnedArray(mContinuousControllers, mNumberOfEncoders);
    IPCtlrManagerBaseLocal::DeleteOwnedArray(mLCDScreenManagers, mNumberOfLCDScreens);
    // The loop variable is a reference to the pointer, so the entry in mLayers itself is cleared
    // and not a copy of it.
    for (cIPCtlrLayerData*& layer : mLayers) {
        delete layer;
        layer = nullptr;
    }
    delete[] mSoftSwitchValid;
    mSoftSwitchValid = nullptr;
    delete[] mSoftLEDValid;
    mSoftLEDValid = nullptr;
    delete[] mContinuousControllerValues;
    mContinuousControllerValues = nullptr;
    delete[] mContinuousControllerValid;
    mContinuousControllerValid = nullptr;
}

// These counts size the arrays in the constructor and are used again in DeleteControls to free
// them, so they must not change during the object's life.
void cIPCtlrManagerBase::InitMemberData()
{
    const sModelCounts counts = GetModelCounts(mModel);
    mNumberOfEncoders = counts.mEncoders;
    mNumberOfLCDScreens = counts.mLCDScreens;
    mNumberOfKeys = counts.mKeys;
    mNumberOfLEDs = counts.mLEDs;
    mNumberOfRotarySwitches = counts.mRotarySwitches;
}

void cIPCtlrManagerBase::BuildNamePrefix(const char* side)
{
    const sModelCounts counts = GetModelCounts(mModel);
    if (!counts.mParameters) {
        QZ_ERROR("Unknown IP Type");
        mNamePrefix[0] = '\0';
        return;
    }
    // With side "A", a Lumo6 and index 0 the prefix is "A Lumo6 - 1": the dash comes from the
    // model word and the number counts from 1. A null side leaves an empty first part, so the
    // prefix then begins with a space. A longer text is cut to the buffer and still terminated.
    std::snprintf(mNamePrefix, sizeof mNamePrefix, "%s %s %d", side ? side : "", counts.mModelWord, mIndex + 1);
}

void cIPCtlrManagerBase::LoadFromNonVolatileStorage(cNonVolatileStorageManager& storage)
{
    // The order and sizes of these requests define the stored block: head guard, layer count, mix
    // type, mix number, host name with its NUL, tail guard. Changing one of them makes images that
    // are already stored read differently. The pointers lead into the image itself, so writing
    // through them changes the stored values directly.
    mNVStartSentinel = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mNVNumberOfLayers = static_cast<UBYTE*>(storage.AllocateBBSRAM(1));
    mNVDefaultMixChannelType = static_cast<UBYTE*>(storage.AllocateBBSRAM(1));
    mNVDefaultMixChannelNumber = static_cast<UBYTE*>(storage.AllocateBBSRAM(1));
    mNVTargetHostName = static_cast<char*>(storage.AllocateBBSRAM(kNameLength + 1));
    mNVEndSentinel = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    // Guards that do not match mean the block holds nothing usable. Guards and defaults are
    // written together: one layer, no default mix and no host, which also keeps ConnectionStep
    // from making attempts.
    if (!AreSentinelsCorrect()) {
        cNonVolatileStorageManager::WriteSentinels(mNVStartSentinel, mNVEndSentinel, StorageGuards::kIPCtlrManagerBase);
        *mNVNumberOfLayers = 1;
        *mNVDefaultMixChannelType = 0;
        *mNVDefaultMixChannelNumber = 0;
        // The whole field is cleared, including its last byte, so the name is terminated without
        // the repair below.
        std::memset(mNVTargetHostName, 0, kNameLength + 1);
        return;
    }
    // A block with good sentinels can still hold a stray byte; a host name
    // without its end or a layer count outside 1..6 would be read past its
    // bounds later, so they are mended here.
    if (mNVTargetHostName[kNameLength] != '\0') {
        QZ_ERROR("%s: stored target host name not terminated, cut to %d characters", mObjectName, kNameLength);
        // Only the last byte is tested and set. An earlier NUL ends the name sooner, and whatever
        // follows it is never read as part of the name.
        mNVTargetHostName[kNameLength] = '\0';
    }
    if (*mNVNumberOfLayers < 1 || *mNVNumberOfLayers > kMaxLayers) {
        QZ_ERROR("%s: stored number of layers %d out of range, set to 1", mObjectName, *mNVNumberOfLayers);
        *mNVNumberOfLayers = 1;
    }
    // A default mix of no mix type would be handed to the controller and into
    // shows as it is, and refused with an error at the next configuration
    // change; it is none from the start.
    const bool none = *mNVDefaultMixChannelType == eNoChannelStrip && *mNVDefaultMixChannelNumber == 0;
    // A stored "none" passes without a log entry. A type of none with a number other than 0 does
    // not count as "none" here and goes through the strip type test like any other pair.
    if (!none && !IPCtlrManagerBaseLocal::IsMixStripType(*mNVDefaultMixChannelType)) {
        QZ_ERROR("%s: stored default mix %d %d is no mix, set to none", mObjectName, *mNVDefaultMixChannelType,
                 *mNVDefaultMixChannelNumber);
        *mNVDefaultMixChannelType = eNoChannelStrip;
        *mNVDefaultMixChannelNumber = 0;
    }
}

bool cIPCtlrManagerBase::AreSentinelsCorrect() const
{
    return mStorage.AreSentinelsCorrect(mNVStartSentinel, mNVEndSentinel, StorageGuards::kIPCtlrManagerBase);
}

// Lays the numbered parameters out one block after another from kFirstDynamicParameter. For a
// Lumo6 with 19 keys, 19 LEDs, 6 rotary switches and 12 encoders the offsets are: LED states 19,
// key settings 38, LED settings 38 + 6 x 19 = 152, rotary switches 266, encoder values 272,
// encoder ranges 284, encoder settings 296. Changing a block's size or place moves all blocks
// after it.
void cIPCtlrManagerBase::SetupDynamicParameterPoints()
{
    if (!GetModelCounts(mModel).mParameters)
        return;
    mKeyStateBase = kFirstDynamicParameter;
    mLEDStateBase = static_cast<UWORD>(mKeyStateBase + mNumberOfKeys);
    mKeySettingBase = static_cast<UWORD>(mLEDStateBase + mNumberOfLEDs);
    // Room is kept for kMaxLayers layers and not for the number in use, so parameter numbers stay
    // the same when the layer count changes.
    mLEDSettingBase = static_cast<UWORD>(mKeySettingBase + kMaxLayers * mNumberOfKeys);
    mRotarySwitchBase = static_cast<UWORD>(mLEDSettingBase + kMaxLayers * mNumberOfLEDs);
    mEncoderValueBase = static_cast<UWORD>(mRotarySwitchBase + mNumberOfRotarySwitches);
    mEncoderRangeBase = static_cast<UWORD>(mEncoderValueBase + mNumberOfEncoders);
    mEncoderSettingBase = static_cast<UWORD>(mEncoderRangeBase + mNumberOfEncoders);
}

const char* cIPCtlrManagerBase::GetTargetHostName() const { return mNVTargetHostName; }

// The caller keeps the tester and gives it up through DisposeOfTester.
cTestDottedIPAddress* cIPCtlrManagerBase::CreateDottedIPAddressTester(const char* address)
{
    return new cTestDottedIPAddress(address);
}

// ---------------------------------------------------------------- the tick

void cIPCtlrManagerBase::ActionTick()
{
    // The counter rises only while an update is running, because the first two conditions are
    // tested before it. SendFirmwareHeader and SendFirmwareData set it back to 0, so it measures
    // the time since the last step and not the length of the whole update.
    if (mConnectionState == eIPUpdatingFirmware && mFirmwareFile && ++mFirmwareWaitTicks > kFirmwareReplyTimeoutTicks) {
        // The controller went quiet in the middle of an update: start again
        // with the next attempt rather than wait for ever.
        QZ_ERROR("%s: no answer to the firmware update for %d ticks; update abandoned", mObjectName,
                 kFirmwareReplyTimeoutTicks);
        CloseFirmwareFile();
        InitialiseValues();
    }
    // ConnectionStep claims the tick while it is looking for a controller, and ControlStep is then
    // left out. Without linking, without a host name or once connected, the tick goes to the
    // controls.
    bool tickEnds = false;
    ConnectionStep(tickEnds);
    if (!tickEnds)
        ControlStep();
    // Ticks arrive only when asked for, so each one has to request its successor; otherwise the
    // retry countdown and the firmware timeout would stand still.
    if (NeedsNextTick())
        MarkForTick();
}

bool cIPCtlrManagerBase::NeedsNextTick() const
{
    if (mConnectionState == eIPUpdatingFirmware && mFirmwareFile)
        return true;
    // The same condition as the one at the top of ConnectionStep, turned round. The two have to be
    // changed together, or the countdown gets no ticks to run on. The error flag is not part of
    // it, so ticks continue while attempts are held back.
    if (mLocalDeviceLinking && (mConnectionState == eIPNotConnected || mConnectionState == eIPConnecting) &&
        mNVTargetHostName && mNVTargetHostName[0] != '\0')
        return true;
    return mControlsMayBeDirty || mPendingLayer != mCurrentLayer;
}

void cIPCtlrManagerBase::ConnectionStep(bool& tickEnds)
{
    if (!mLocalDeviceLinking || (mConnectionState != eIPNotConnected && mConnectionState != eIPConnecting) ||
        !mNVTargetHostName || mNVTargetHostName[0] == '\0')
        return;
    // Set before the countdown and the error test, so the controls are skipped for the whole
    // search and not just on ticks that make an attempt.
    tickEnds = true;
    // With a countdown of 3, three ticks lower it to 0 and the fourth makes the attempt.
    if (mRetryCountdown) {
        --mRetryCountdown;
        return;
    }
    // No attempts are made while the error flag stands. InitialiseValues clears it, for instance
    // after a new host name or when linking is switched on.
    if (mErrorState)
        return;
    // A failed find sets the state back to not connected, so the next attempt announces connecting
    // again. Attempts that simply went unanswered leave the state as it is.
    if (mConnectionState != eIPConnecting)
        SetAndInformIPConnectionState(eIPConnecting);
    AttemptToConnectToUnit();
    mRetryCountdown = kRetryTicks;
}

void cIPCtlrManagerBase::AttemptToConnectToUnit()
{
    // For a dotted address the work is spread over several attempts: the first starts the test and
    // returns, and a later one collects the result and sends the find request only if the address
    // answered. After a failed test nothing is sent and the following attempt begins a new one. A
    // host name needs no test.
    if (IsStringADottedIPAddress(mNVTargetHostName)) {
        if (!mDottedIPAddressTester) {
            mDottedIPAddressTester = CreateDottedIPAddressTester(mNVTargetHostName);
            mTesterAttempts = 0;
            return;
        }
        if (!mDottedIPAddressTester->Finished()) {
            // The test gives up by itself after 4 s; one that has still not
            // finished an attempt later (its thread busy or gone) is dropped
            // and started again rather than waited for without end.
            if (++mTesterAttempts >= kMaxTesterAttempts) {
                QZ_ERROR("%s: TCP test of %s did not finish; started again", mObjectName, mNVTargetHostName);
                DisposeOfTester();
            }
            return;
        }
        // The result has to be read before the tester is given up.
        const bool connected = mDottedIPAddressTester->Connected();
        DisposeOfTester();
        if (connected)
            SendFindRequest();
        return;
    }
    SendFindRequest();
}

void cIPCtlrManagerBase::SendFindRequest()
{
    // Each attempt starts a fresh handshake: a controller that stopped
    // answering half way must not leave the next find reply read as a unit
    // type or a name.
    mHandshakeState = eWaitingForHandle;
    char path[IPCtlrManagerBaseLocal::kPathSize];
    std::snprintf(path, sizeof path, "%s/%s", mNVTargetHostName, kIdentityObjectName);
    // The question goes to the registry on the local connection. With this object's handle as the
    // source, the answer comes back to EntrypointMessage and, the state being eWaitingForHandle,
    // is read as the result of the find.
    mSystemMessage.mConnectionId = LOCAL_CONNECTION;
    mSystemMessage.mDestination = REGISTRY_HANDLE;
    mSystemMessage.mSource = mHandle;
    mSystemMessage.mMethod = M_REG_FIND_OBJECT;
    // The length includes the NUL, so the path arrives terminated.
    mSystemMessage.SetLength(static_cast<UWORD>(std::strlen(path) + 1));
    mSystemMessage.SetDataBufferString(path, 0);
    SendSystemMessage();
}

void cIPCtlrManagerBase::DisposeOfTester()
{
    if (!mDottedIPAddressTester)
        return;
    // The tester lives on the GUI thread; it goes there too.
    mDottedIPAddressTester->deleteLater();
    // Cleared at once although the object lives until its thread's event loop deletes it, so the
    // next attempt can start a new test straight away.
    mDottedIPAddressTester = nullptr;
}

void cIPCtlrManagerBase::SendToController(UWORD method, const void* bytes, UWORD length)
{
    // 0xFFFF marks an unknown connection or handle. Before the identity object is found, and again
    // after InitialiseValues, messages are dropped without a log entry, so callers need not check
    // for a controller.
    if (mControllerConnectionId == 0xFFFF || mIdentityHandle == 0xFFFF)
        return;
    SendBytes(mControllerConnectionId, mIdentityHandle, method, bytes, length);
}

// ---------------------------------------------------------------- handshake

void cIPCtlrManagerBase::ProcessEvent(UBYTE event, cQZNetMessage& message)
{
    // Both indexes are checked because together they select an entry of the table.
    if (mHandshakeState >= kNumberOfHandshakeStates || event >= kNumberOfHandshakeEvents)
        return;
    // Once the identity object is known only its connection answers the
    // handshake: a stray reply from elsewhere must not pass for a unit type,
    // a version or a name.
    if (mHandshakeState != eWaitingForHandle && message.mConnectionId != mControllerConnectionId) {
        QZ_ERROR("%s: reply from connection %d ignored, the controller is on %d", mObjectName, message.mConnectionId,
                 mControllerConnectionId);
        return;
    }
    const sFSMEntry& entry = FSM[mHandshakeState * kNumberOfHandshakeEvents + event];
    // The next state is stored before the action runs, so an action may replace it.
    // RequireReplyLength goes back to the start that way, and StoreVersion switches to sending
    // firmware or ends the handshake. The other way round, the table would overwrite their choice.
    mHandshakeState = entry.mNextState;
    RunAction(entry.mAction, message);
}

// A reply that is too short ends the current handshake and puts it back to waiting for a handle,
// overriding the state ProcessEvent has just set. On false the caller has to return without
// reading the reply.
bool cIPCtlrManagerBase::RequireReplyLength(const cQZNetMessage& reply, UWORD needed)
{
    if (reply.RequireLength(needed, mObjectName))
        return true;
    mHandshakeState = eWaitingForHandle;
    return false;
}

void cIPCtlrManagerBase::RunAction(UBYTE action, cQZNetMessage& message)
{
    switch (action) {
    case ACTION_NONE:
    case ACTION_NONE_2:
    case ACTION_NONE_5:
    case ACTION_NONE_7:
    case ACTION_NONE_9:
    case ACTION_NONE_11: break;
    // Replies that arrive after the handshake has finished are passed to the base class by
    // EntrypointMessage, so from there this is reached by a failed reply during a firmware
    // transfer. The open file shows that an update was under way and has to be closed down.
    case ACTION_ERROR:
        QZ_ERROR("ACTION_ERROR");
        if (mFirmwareFile)
            FirmwareUpdateFailed("the controller refused the firmware");
        break;
    case ACTION_STORE_HANDLE_AND_QUERY_UNIT_TYPE:
        if (!RequireReplyLength(message, 2))
            break;
        // Connection and handle must both be stored before the query, since SendToController
        // addresses the controller by them and ProcessEvent accepts further replies from this
        // connection only.
        mControllerConnectionId = message.mConnectionId;
        mIdentityHandle = message.GetDataBufferUWORD(0);
        SendToController(kIdentityUnitTypeQuery, nullptr, 0);
        break;
    // The state is still eWaitingForHandle and the countdown keeps running, so ConnectionStep
    // simply tries again later.
    case ACTION_FIND_FAILED:
        if (mConnectionState != eIPNotConnected)
            SetAndInformIPConnectionState(eIPNotConnected);
        break;
    case ACTION_STORE_UNIT_TYPE: StoreUnitType(message); break;
    case ACTION_STORE_VERSION: StoreVersion(message); break;
    case ACTION_STORE_UNIT_NAME: StoreUnitName(message); break;
    case ACTION_STORE_NETWORK_SETTINGS: StoreNetworkSettings(message); break;
    case ACTION_SEND_FIRMWARE_DATA: SendFirmwareData(); break;
    default: QZ_ERROR("Unhandled eActionType - , %d", action); break;
    }
}

void cIPCtlrManagerBase::StoreUnitType(cQZNetMessage& message)
{
    if (!RequireReplyLength(message, 1))
        return;
    mUnitType = message.GetDataBufferUBYTE(0);
    // The error is announced once; with the flag already set the manager only logs the event
    // below.
    if (!IPCtlrManagerBaseLocal::AcceptsUnitType(mModel, mUnitType) && !mErrorState)
        SetAndInformErrorState(true);
    // Returning without the version query ends the exchange here, and the error flag also keeps
    // ConnectionStep from starting another.
    if (mErrorState) {
        if (cEventLogger* logger = cEventLogger::Instance())
            logger->EventLoggerReportErrorEvent("Invalid IP Controller");
        return;
    }
    SendToController(kIdentityFirmwareVersionQuery, nullptr, 0);
}

void cIPCtlrManagerBase::StoreVersion(cQZNetMessage& message)
{
    // Kept for the comparison below. A version longer than kFirmwareVersionLength is cut first, so
    // the expected text must not be longer than that.
    CopyBoundedText(mFirmwareVersion, message, 0, kFirmwareVersionLength);
    // The table has already moved the state to eWaitingForUnitName, so sending the name query is
    // all that is needed to go on.
    if (mUnitType == 1 || mUnitType == 2) {
        // These controllers take no firmware from us; once they have answered
        // they count as connected like a controller with the right version.
        SetAndInformIPConnectionState(eIPConnected);
        SendToController(kIdentityUnitNameQuery, nullptr, 0);
        return;
    }
    if (mUnitType != 3 && mUnitType != 4) {
        QZ_ERROR("Invalid unit type for checking firmware version");
        return;
    }
    const QString versionPath = FirmwareVersionPath();
    QFile versionFile(versionPath);
    if (!versionFile.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QZ_ERROR("Could not open Firmware Version file %s. Connection will not be completed.",
                 qPrintable(versionPath));
        SetAndInformErrorState(true);
        // Replaces the eWaitingForUnitName set by the table. No name query was sent, so later
        // replies go to the base class and are not taken for a name.
        mHandshakeState = eHandshakeFinished;
        return;
    }
    // The read is limited to kMaxVersionFileSize and anything from the first NUL on is dropped.
    // The comparison is exact, so the file has to hold the version text alone: a line end after it
    // counts as a different version and leads to an update.
    QByteArray expected = versionFile.read(kMaxVersionFileSize);
    const int end = expected.indexOf('\0');
    if (end >= 0)
        expected.truncate(end);
    if (expected == QByteArray(mFirmwareVersion)) {
        SetAndInformIPConnectionState(eIPConnected);
        SendToController(kIdentityUnitNameQuery, nullptr, 0);
        return;
    }
    if (!OpenFirmwareBinaryFile()) {
        QZ_ERROR("Could not open Firmware Binary file. Connection will not be completed.");
        // Without a file the next attempt would fail the same way: the error
        // flag stops the attempts and shows the fault until re-initialisation.
        SetAndInformErrorState(true);
        mHandshakeState = eHandshakeFinished;
        return;
    }
    SetAndInformIPConnectionState(eIPUpdatingFirmware);
    SendFirmwareHeader();
    // SendFirmwareHeader closes the file when it fails and has then already set the handshake to
    // finished. The test keeps that state from being overwritten.
    if (mFirmwareFile)
        mHandshakeState = eSendingFirmware;
}

void cIPCtlrManagerBase::StoreUnitName(cQZNetMessage& message)
{
    char name[kNameLength + 1];
    // The name is shortened to kNameLength and announced before the network settings are asked
    // for, which is the last query of the handshake.
    CopyBoundedText(name, message, 0, kNameLength);
    SetAndInformUnitName(name);
    SendToController(kIdentityNetworkSettingsQuery, nullptr, 0);
}

void cIPCtlrManagerBase::StoreNetworkSettings(cQZNetMessage& message)
{
    if (!RequireReplyLength(message, kNetworkSettingsSize))
        return;
    bool dhcp;
    ULONG ip, mask, gateway;
    UnpackNetworkSettings(message.GetDataBuffer(), dhcp, ip, mask, gateway);
    SetAndInformNetworkSettings(dhcp, ip, mask, gateway);
    // Reached only when the last reply was long enough; the links between the controller's objects
    // and this one are made at this point.
    CreateAssignments(0);
}

// ---------------------------------------------------------------- firmware

QString cIPCtlrManagerBase::FirmwareVersionPath() const
{
    // Any type other than 3 gets the Lumo8 file, which holds because StoreVersion comes here with
    // types 3 and 4 only. FirmwareBinaryPath chooses in the same way.
    return mUnitType == 3 ? cFileLocations::Lumo6FirmwareVersionPath() : cFileLocations::Lumo8FirmwareVersionPath();
}

QString cIPCtlrManagerBase::FirmwareBinaryPath() const
{
    return mUnitType == 3 ? cFileLocations::Lumo6FirmwarePath() : cFileLocations::Lumo8FirmwarePath();
}

bool cIPCtlrManagerBase::OpenFirmwareBinaryFile()
{
    // Closes a file left from an earlier update, so that its pointer is not overwritten and lost.
    CloseFirmwareFile();
    auto* file = new QFile(FirmwareBinaryPath());
    if (!file->open(QIODevice::ReadOnly)) {
        delete file;
        return false;
    }
    // The file stays open between messages, since the controller's replies ask for one piece after
    // another. This object owns it until CloseFirmwareFile.
    mFirmwareFile = file;
    mFirmwareFileLength = static_cast<ULONG>(file->size());
    return true;
}

// A non-null mFirmwareFile also serves as the sign that an update is running: ActionTick,
// NeedsNextTick, RunAction and StoreVersion all test it. Deleting the file and clearing the
// pointer therefore belong together.
void cIPCtlrManagerBase::CloseFirmwareFile()
{
    if (!mFirmwareFile)
        return;
    mFirmwareFile->close();
    delete mFirmwareFile;
    mFirmwareFile = nullptr;
    mFirmwareFileLength = 0;
}

void cIPCtlrManagerBase::FirmwareUpdateFailed(const char* reason)
{
    QZ_ERROR("%s: firmware update stopped: %s", mObjectName, reason);
    CloseFirmwareFile();
    // A state of not connected alone would let ConnectionStep try the same update again and again;
    // the error flag set next holds the attempts back.
    SetAndInformIPConnectionState(eIPNotConnected);
    SetAndInformErrorState(true);
    mHandshakeState = eHandshakeFinished;
}

void cIPCtlrManagerBase::SendFirmwareHeader()
{
    // Reads the whole file once to form a plain sum of its bytes. The bytes 0x01, 0xFF and 0x10
    // give 1 + 255 + 16 = 272. An overflow wraps round, as the sum is unsigned.
    ULONG sum = 0;
    char chunk[4096];
    qint64 total = 0;
    for (;;) {
        const qint64 read = mFirmwareFile->read(chunk, sizeof chunk);
        if (read < 0) {
            FirmwareUpdateFailed("the firmware file cannot be read");
            return;
        }
        if (read == 0)
            break;
        // The cast matters because char may be signed: 0xFF would otherwise count as -1 and not as
        // 255.
        for (qint64 i = 0; i < read; ++i)
            sum += static_cast<UBYTE>(chunk[i]);
        total += read;
    }
    // The total must match the size noted at opening, which catches a file that changed or was cut
    // short. The position goes back to the start because SendFirmwareData continues from wherever
    // the file stands.
    if (static_cast<ULONG>(total) != mFirmwareFileLength || !mFirmwareFile->seek(0)) {
        FirmwareUpdateFailed("the firmware file cannot be read");
        return;
    }
    UBYTE header[8];
    // A message is used to lay out the two numbers, so they get the byte order of all other
    // messages: the sum in bytes 0 to 3, the length in bytes 4 to 7.
    cQZNetMessage bytes(8);
    bytes.SetDataBufferULONG(sum, 0);
    bytes.SetDataBufferULONG(mFirmwareFileLength, 4);
    std::memcpy(header, bytes.GetDataBuffer(), sizeof header);
    mFirmwareWaitTicks = 0;
    SendToController(kIdentityFirmwareHeader, header, sizeof header);
}

void cIPCtlrManagerBase::SendFirmwareData()
{
    if (!mFirmwareFile) {
        QZ_ERROR("%s: firmware reply with no update running", mObjectName);
        mHandshakeState = eHandshakeFinished;
        return;
    }
    mFirmwareWaitTicks = 0;
    // The file position is the only record of progress. Each good reply sends the next piece: a
    // file of two and a half chunks takes two full chunks and a half one, and the fourth good
    // reply finds nothing left and ends the update.
    const qint64 position = mFirmwareFile->pos();
    const qint64 remaining = static_cast<qint64>(mFirmwareFileLength) - position;
    if (remaining <= 0) {
        // The last piece has been acknowledged. The state is still updating, so RestartUnit sends
        // nothing; Disconnect resets the values, and the next handshake reads the version afresh.
        CloseFirmwareFile();
        Disconnect();
        return;
    }
    const qint64 size = remaining < kFirmwareChunkSize ? remaining : kFirmwareChunkSize;
    char chunk[kFirmwareChunkSize];
    // The size never goes past the noted end of the file, so a shorter read means an error and not
    // the normal end.
    if (mFirmwareFile->read(chunk, size) != size) {
        FirmwareUpdateFailed("the firmware file cannot be read");
        return;
    }
    SendToController(kIdentityFirmwareData, chunk, static_cast<UWORD>(size));
}

// ---------------------------------------------------------------- links

void cIPCtlrManagerBase::CreateAssignments(UBYTE remove)
{
    using IPCtlrManagerBaseLocal::FormatPath;
    const char* host = mNVTargetHostName;
    const char* self = mObjectName;
    char path[IPCtlrManagerBaseLocal::kPathSize];
    // The controller's objects are numbered from 1 and the parameters from 0: key 0 joins object 1
    // to mKeyStateBase + 0. The source of a link is named first, so key states run from the
    // controller to this object and LED states the other way.
    for (UWORD key = 0; key < mNumberOfKeys; ++key) {
        FormatPath(path, host, kSoftSwitchObjectName, key + 1);
        CreateAssignmentsUtility(path, 0x1000, self, static_cast<UWORD>(mKeyStateBase + key), false, remove, 1);
    }
    for (UWORD led = 0; led < mNumberOfLEDs; ++led) {
        FormatPath(path, host, kSoftLEDObjectName, led + 1);
        CreateAssignmentsUtility(self, static_cast<UWORD>(mLEDStateBase + led), path, 0x1000, false, remove, 1);
    }
    // The number of rotary switches is 0 for a model without them, and this loop then makes no
    // links.
    for (UWORD rotary = 0; rotary < mNumberOfRotarySwitches; ++rotary) {
        FormatPath(path, host, kMultiCCSwitchObjectName, rotary + 1);
        CreateAssignmentsUtility(path, 0x1000, self, static_cast<UWORD>(mRotarySwitchBase + rotary), false, remove,
                                 1);
    }
    // Each encoder takes two links, both towards the controller: its value and its range, held in
    // separate parameter blocks.
    for (UWORD encoder = 0; encoder < mNumberOfEncoders; ++encoder) {
        FormatPath(path, host, kContinuousCtlrObjectName, encoder + 1);
        CreateAssignmentsUtility(self, static_cast<UWORD>(mEncoderValueBase + encoder), path, 0x1000, true, remove,
                                 1);
        CreateAssignmentsUtility(self, static_cast<UWORD>(mEncoderRangeBase + encoder), path, 0x1002, false, remove,
                                 1);
    }
    for (UWORD screen = 0; screen < mNumberOfLCDScreens; ++screen) {
        FormatPath(path, host, kLCDScreenObjectName, screen + 1);
        if (mLCDScreenManagers && mLCDScreenManagers[screen])
            mLCDScreenManagers[screen]->LinkToLCDScreen(path, remove);
    }
    // Brightness takes one link each way: the value goes out to the controller, the brightness
    // switch comes in from it.
    std::snprintf(path, sizeof path, "%s/%s", host, kBrightnessObjectName);
    CreateAssignmentsUtility(self, kBrightnessValueParameter, path, 0x1000, false, remove, 1);
    std::snprintf(path, sizeof path, "%s/%s", host, kBrightnessSwitchObjectName);
    CreateAssignmentsUtility(path, 0x1000, self, kBrightnessKeyParameter, false, remove, 0);
    SetAllControlsDirty();
}

// ---------------------------------------------------------------- connection values

void cIPCtlrManagerBase::InitialiseValues()
{
    // Brings everything learned from a controller back to the unconnected state and announces the
    // changes. The target host name is kept, as the next attempt needs it.
    if (mConnectionState != eIPNotConnected)
        SetAndInformIPConnectionState(eIPNotConnected);
    // A full countdown is set, so the next attempt follows after a pause and not on the very next
    // tick.
    mRetryCountdown = kRetryTicks;
    // From here on SendToController drops its messages, so anything meant for the old controller
    // must be sent before this method is called.
    mControllerConnectionId = 0xFFFF;
    mIdentityHandle = 0xFFFF;
    mHandshakeState = eWaitingForHandle;
    // An update cut short leaves nothing open; a test of an old address is dropped.
    CloseFirmwareFile();
    DisposeOfTester();
    mUnitName[0] = '\0';
    StatusChanged();
    InformString(kUnitNameParameter, mUnitName);
    mFirmwareVersion[0] = '\0';
    // Clearing the flag is what lets ConnectionStep make attempts again after a fault.
    if (mErrorState)
        SetAndInformErrorState(false);
    mDHCP = false;
    mIPAddress = mSubnetMask = mGateway = 0;
    UBYTE settings[kNetworkSettingsSize];
    PackNetworkSettings(settings);
    InformBytes(kNetworkSettingsParameter, settings, kNetworkSettingsSize);
    mUnitType = 0;
}

void cIPCtlrManagerBase::ConnectionTerminated(UWORD connectionId)
{
    cNetObject::ConnectionTerminated(connectionId);
    // 0xFFFF is also the value for "no controller", so without the first test a termination with
    // that number would match and reset the values needlessly.
    if (connectionId != 0xFFFF && connectionId == mControllerConnectionId)
        InitialiseValues();
}

void cIPCtlrManagerBase::RestartUnit()
{
    // A controller in the middle of a handshake or an update is not restarted.
    if (mConnectionState == eIPConnected)
        SendToController(kIdentityRestart, nullptr, 0);
}

void cIPCtlrManagerBase::RestartIfConnectedAndReinitialise()
{
    // The restart has to go out first, because InitialiseValues clears the connected state and the
    // addresses it is sent with.
    RestartUnit();
    InitialiseValues();
}

void cIPCtlrManagerBase::Disconnect()
{
    if (mLocalDeviceLinking)
        RestartIfConnectedAndReinitialise();
}

void cIPCtlrManagerBase::StoreTargetHostName(const char* text)
{
    // Writes straight into the non-volatile block, cutting the name to kNameLength. Neither a
    // reconnection nor an announcement follows from here; both are left to the callers.
    IPCtlrManagerBaseLocal::CopyBounded(mNVTargetHostName, text, kNameLength);
    // NeedsNextTick depends on the host name, so a name set while no ticks are running has to
    // start them.
    MarkForTick();
    StatusChanged();
}

void cIPCtlrManagerBase::SetTargetHostName(const char* text)
{
    // The name is stored first so that the new search uses it. The restart still reaches the old
    // controller, which is addressed by connection and handle and not by host name.
    StoreTargetHostName(text);
    if (mLocalDeviceLinking)
        RestartIfConnectedAndReinitialise();
    InformString(kTargetHostNameParameter, mNVTargetHostName);
}

void cIPCtlrManagerBase::SetUnitName(const char* name)
{
    SetAndInformUnitName(name);
    // Sent before the target host is changed below, since that resets the connection and with it
    // the controller's address.
    if (mLocalDeviceLinking)
        SendToController(kIdentitySetUnitName, mUnitName, static_cast<UWORD>(std::strlen(mUnitName) + 1));
    // A target given by name has to follow the unit's new name to be found again. A target given
    // by address stays as it is, and only the connection is made anew.
    if (!IsStringADottedIPAddress(mNVTargetHostName)) {
        // A copy is passed because the reset inside SetTargetHostName empties mUnitName.
        char newHost[kNameLength + 1];
        IPCtlrManagerBaseLocal::CopyBounded(newHost, mUnitName, kNameLength);
        SetTargetHostName(newHost);
    } else if (mLocalDeviceLinking) {
        RestartIfConnectedAndReinitialise();
    }
}

void cIPCtlrManagerBase::SetNetworkSettings(bool dhcp, ULONG ipAddress, ULONG subnetMask, ULONG gateway)
{
    SetAndInformNetworkSettings(dhcp, ipAddress, subnetMask, gateway);
    // As with the unit name, the controller gets the new settings while its connection is still
    // known; the steps below drop it.
    if (mLocalDeviceLinking) {
        UBYTE settings[kNetworkSettingsSize];
        PackNetworkSettings(settings);
        SendToController(kIdentitySetNetworkSettings, settings, kNetworkSettingsSize);
    }
    // A target given by address moves to the new address, written from the highest byte of the
    // number to the lowest. A target given by name stays valid, so only the connection is renewed.
    if (IsStringADottedIPAddress(mNVTargetHostName)) {
        char dotted[cTestDottedIPAddress::kAddressSize];
        std::snprintf(dotted, sizeof dotted, "%u.%u.%u.%u", unsigned((ipAddress >> 24) & 0xFF),
                      unsigned((ipAddress >> 16) & 0xFF), unsigned((ipAddress >> 8) & 0xFF),
                      unsigned(ipAddress & 0xFF));
        SetTargetHostName(dotted);
    } else if (mLocalDeviceLinking) {
        RestartIfConnectedAndReinitialise();
    }
}

void cIPCtlrManagerBase::SetLocalDeviceLinking(bool on)
{
    // Repeating the present value must not restart a connected controller or clear its data.
    if (on == mLocalDeviceLinking)
        return;
    MarkForTick();
    if (on) {
        // Linking begins from empty values, which replace whatever was mirrored from messages
        // while it was off.
        InitialiseValues();
        mLocalDeviceLinking = true;
        return;
    }
    // A connected controller is restarted and its data cleared before the flag drops.
    RestartIfConnectedAndReinitialise();
    mLocalDeviceLinking = false;
}

void cIPCtlrManagerBase::SetAndInformUnitName(const char* name)
{
    IPCtlrManagerBaseLocal::CopyBounded(mUnitName, name, kNameLength);
    StatusChanged();
    InformString(kUnitNameParameter, mUnitName);
}

void cIPCtlrManagerBase::SetAndInformNetworkSettings(bool dhcp, ULONG ipAddress, ULONG subnetMask, ULONG gateway)
{
    mDHCP = dhcp;
    mIPAddress = ipAddress;
    mSubnetMask = subnetMask;
    mGateway = gateway;
    UBYTE settings[kNetworkSettingsSize];
    PackNetworkSettings(settings);
    InformBytes(kNetworkSettingsParameter, settings, kNetworkSettingsSize);
}

void cIPCtlrManagerBase::SetAndInformIPConnectionState(eIPConnectionState state)
{
    if (state == mConnectionState)
        return;
    // The new state is stored before it is announced, so an object that asks in response reads the
    // new value. The tick is marked because NeedsNextTick depends on the state.
    mConnectionState = state;
    MarkForTick();
    StatusChanged();
    InformUBYTE(kConnectionStateParameter, static_cast<UBYTE>(state));
}

void cIPCtlrManagerBase::SetAndInformErrorState(bool error)
{
    // An unchanged flag is not announced again, so callers may set it without checking.
    if (error == mErrorState)
        return;
    mErrorState = error;
    StatusChanged();
    InformUBYTE(kErrorStateParameter, error ? 1 : 0);
}

void cIPCtlrManagerBase::PackNetworkSettings(UBYTE* bytes) const
{
    // The layout is 1 byte for DHCP, then three 4-byte numbers at 1, 5 and 9: address, subnet mask
    // and gateway, 13 bytes in all. UnpackNetworkSettings reads the same offsets, so both change
    // together. The caller provides kNetworkSettingsSize bytes.
    cQZNetMessage message(kNetworkSettingsSize);
    message.SetDataBufferUBYTE(mDHCP ? 1 : 0, 0);
    message.SetDataBufferULONG(mIPAddress, 1);
    message.SetDataBufferULONG(mSubnetMask, 5);
    message.SetDataBufferULONG(mGateway, 9);
    std::memcpy(bytes, message.GetDataBuffer(), kNetworkSettingsSize);
}

void cIPCtlrManagerBase::UnpackNetworkSettings(const UBYTE* bytes, bool& dhcp, ULONG& ip, ULONG& mask,
                                               ULONG& gateway) const
{
    cQZNetMessage message(kNetworkSettingsSize);
    // A full kNetworkSettingsSize bytes are read, so callers check the length of the message
    // beforehand. Any DHCP byte other than 0 counts as on.
    message.SetData(bytes, kNetworkSettingsSize);
    dhcp = message.GetDataBufferUBYTE(0) != 0;
    ip = message.GetDataBufferULONG(1);
    mask = message.GetDataBufferULONG(5);
    gateway = message.GetDataBufferULONG(9);
}

void cIPCtlrManagerBase::InformUBYTE(UWORD parameter, UBYTE value) { InformBytes(parameter, &value, 1); }

void cIPCtlrManagerBase::InformUWORD(UWORD parameter, UWORD value)
{
    // The high byte goes first whatever the machine's own order: 0x1234 is sent as 0x12, 0x34.
    const UBYTE bytes[2] = {static_cast<UBYTE>(value >> 8), static_cast<UBYTE>(value & 0xFF)};
    InformBytes(parameter, bytes, 2);
}

void cIPCtlrManagerBase::InformString(UWORD parameter, const char* text)
{
    // The NUL is sent along, so an empty text still makes a message of one byte.
    InformBytes(parameter, text, static_cast<UWORD>(std::strlen(text) + 1));
}

void cIPCtlrManagerBase::SendReply(const cQZNetMessage& request, const void* bytes, UWORD length)
{
    SendBytes(request.mConnectionId, request.mSource, M_REPLY_OK, bytes, length);
}

// ---------------------------------------------------------------- messages

void cIPCtlrManagerBase::EntrypointMessage(cQZNetMessage& message)
{
    // Replies carry no hint of the question they answer, so the handshake state decides: until it
    // has finished every reply goes to the state machine, and afterwards to the base class.
    if (message.mMethod == M_REPLY_OK || message.mMethod == M_REPLY_FAIL) {
        if (mHandshakeState == eHandshakeFinished) {
            cNetObject::EntrypointMessage(message);
            return;
        }
        ProcessEvent(message.mMethod == M_REPLY_OK ? eEventReplyOK : eEventReplyFail, message);
        return;
    }
    // A handler clears this when the message was refused, or when it has already announced the
    // result itself, so that the other objects do not get it as it came in.
    bool forward = true;
    if (!HandleConnectionMessage(message, forward) && !HandleControlMessage(message, forward)) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (forward)
        InformOtherObjects(message);
}

bool cIPCtlrManagerBase::HandleConnectionMessage(cQZNetMessage& message, bool& forward)
{
    switch (message.mMethod) {
    case kTargetHostNameParameter: {
        char host[kNameLength + 1];
        CopyBoundedText(host, message, 0, kNameLength);
        // The same name again does not break a running connection, but the message is still passed
        // on to the other objects.
        if (std::strcmp(host, mNVTargetHostName) != 0) {
            StoreTargetHostName(host);
            if (mLocalDeviceLinking)
                RestartIfConnectedAndReinitialise();
        }
        return true;
    }
    case kConnectionStateParameter:
        // With local linking this object determines the state itself and ignores what others
        // report. Without it the object mirrors the reported value, and the message is forwarded
        // only after it has been checked and stored.
        forward = false;
        if (mLocalDeviceLinking || !message.RequireLength(1, mObjectName))
            return true;
        // The range is checked before the cast, so no value above the last accepted state gets
        // into mConnectionState.
        if (message.GetDataBufferUBYTE(0) > eIPConnected) {
            QZ_ERROR("%s: connection state %d out of range", mObjectName, message.GetDataBufferUBYTE(0));
            return true;
        }
        mConnectionState = static_cast<eIPConnectionState>(message.GetDataBufferUBYTE(0));
        StatusChanged();
        forward = true;
        return true;
    case kErrorStateParameter:
        forward = false;
        if (mLocalDeviceLinking || !message.RequireLength(1, mObjectName))
            return true;
        mErrorState = message.GetDataBufferUBYTE(0) != 0;
        StatusChanged();
        forward = true;
        return true;
    case kUnitNameParameter: {
        char name[kNameLength + 1];
        CopyBoundedText(name, message, 0, kNameLength);
        if (mLocalDeviceLinking) {
            // SetUnitName announces the name itself, so forwarding the message as well would
            // deliver it twice.
            forward = false;
            SetUnitName(name);
        } else {
            IPCtlrManagerBaseLocal::CopyBounded(mUnitName, name, kNameLength);
            StatusChanged();
        }
        return true;
    }
    case kNetworkSettingsParameter: {
        forward = false;
        if (!message.RequireLength(kNetworkSettingsSize, mObjectName))
            return true;
        bool dhcp;
        ULONG ip, mask, gateway;
        UnpackNetworkSettings(message.GetDataBuffer(), dhcp, ip, mask, gateway);
        // SetNetworkSettings sends the settings to the controller and announces them, so forward
        // stays false. Without linking the values are only stored and the message is passed on.
        if (mLocalDeviceLinking) {
            SetNetworkSettings(dhcp, ip, mask, gateway);
            return true;
        }
        mDHCP = dhcp;
        mIPAddress = ip;
        mSubnetMask = mask;
        mGateway = gateway;
        forward = true;
        return true;
    }
    default: return false;
    }
}

void cIPCtlrManagerBase::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                         UWORD sourceMethod)
{
    // Gives a newly linked object the present value, in the same byte format as the change
    // announcements. The buffer has the size of the largest packed value, the network settings;
    // texts are sent from their own members.
    UBYTE bytes[kNetworkSettingsSize];
    switch (sourceMethod) {
    case kBrightnessValueParameter: {
        const UWORD value = GetBrightnessValue();
        bytes[0] = static_cast<UBYTE>(value >> 8);
        bytes[1] = static_cast<UBYTE>(value & 0xFF);
        SendBytes(connectionId, handle, destinationMethod, bytes, 2);
        return;
    }
    case kTargetHostNameParameter:
        SendBytes(connectionId, handle, destinationMethod, mNVTargetHostName,
                  static_cast<UWORD>(std::strlen(mNVTargetHostName) + 1));
        return;
    case kConnectionStateParameter:
        bytes[0] = static_cast<UBYTE>(mConnectionState);
        SendBytes(connectionId, handle, destinationMethod, bytes, 1);
        return;
    case kErrorStateParameter:
        bytes[0] = mErrorState ? 1 : 0;
        SendBytes(connectionId, handle, destinationMethod, bytes, 1);
        return;
    case kUnitNameParameter:
        SendBytes(connectionId, handle, destinationMethod, mUnitName, static_cast<UWORD>(std::strlen(mUnitName) + 1));
        return;
    case kNetworkSettingsParameter:
        PackNetworkSettings(bytes);
        SendBytes(connectionId, handle, destinationMethod, bytes, kNetworkSettingsSize);
        return;
    case kNumberOfLayersParameter:
        bytes[0] = GetNumberOfLayers();
        SendBytes(connectionId, handle, destinationMethod, bytes, 1);
        return;
    case kDefaultMixChannelParameter:
        bytes[0] = GetDefaultMixChannelType();
        bytes[1] = GetDefaultMixChannelNumber();
        SendBytes(connectionId, handle, destinationMethod, bytes, 2);
        return;
    case kCurrentLayerParameter:
        bytes[0] = mCurrentLayer;
        SendBytes(connectionId, handle, destinationMethod, bytes, 1);
        return;
    default: break;
    }
    // Parameters not handled above are offered to the control side first, and the base class gets
    // what that side does not know either.
    if (!UpdateNewControlObject(connectionId, handle, destinationMethod, sourceMethod))
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
}
