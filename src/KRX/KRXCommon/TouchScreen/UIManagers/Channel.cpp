/*
 * Works out which mixer strip a channel of fixed type and number stands for under the rack's
 * current configuration, and answers for its name, colour, side and labels. SyncState is the
 * centre: it writes the strip type and number, stereo state and side that the getters read, and it
 * signals what changed. The constructor runs it once, and a later change of configuration reaches
 * those fields when it runs again. Names and colours live in the shared name and colour manager
 * under the strip's key, so the channel moves its registration there whenever the key changes.
 * Mute groups stay outside that manager and answer with fixed values.
 */
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Configuration/MixerConfigurationSettings.h"
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/AudioReceivePoint.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/FXRack.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/FXUnit.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Socket.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UINameColourManager.h"
#include "KRX/KRXQtGUIComponents/ProjectUIUtility.h"

#include <QCoreApplication>
#include <QMetaMethod>

#include <cstdio>
#include <cstring>

const QString cChannel::kPartLR = QStringLiteral("LR");
const QString cChannel::kPartL = QStringLiteral("L");
const QString cChannel::kPartR = QStringLiteral("R");
const QString cChannel::kPartM = QStringLiteral("M");
const QString cChannel::kPartMsum = QStringLiteral("Msum");
const QString cChannel::kPartC = QStringLiteral("C");
const QString cChannel::kPartLFE = QStringLiteral("LFE");
const QString cChannel::kPartsLR = QStringLiteral("sLR");
const QString cChannel::kPartsL = QStringLiteral("sL");
const QString cChannel::kPartsR = QStringLiteral("sR");

namespace ChannelLocal {

// Gives null when there is no rack, so callers test the result before they connect to the unit or
// read from it.
cFXUnit* FXUnit(UBYTE unit)
{
    cFXRack* rack = cUIManagerHolder::Instance()->GetFXRack();
    return rack ? rack->GetFXUnit(unit) : nullptr;
}

// Covers the strips whose type alone makes them stereo. Inputs and mains are absent because their
// stereo state depends on the configuration, which SyncState asks for separately.
bool IsStereoStripType(eChannelStripType type)
{
    switch (type) {
    case eStereoGroupChannelStrip:
    case eStereoAuxChannelStrip:
    case eStereoFXSendChannelStrip:
    case eStereoMatrixChannelStrip:
    case eFXReturnChannelStrip:
    case eStereoIEMChannelStrip: return true;
    default: return false;
    }
}

// The muted colour of the palette: what a mute group shows.
const QColor kMuteGroupColour(45, 45, 45);

} // namespace ChannelLocal

// An FX return's unit follows from its fixed channel number, so one connection made here lasts for
// the channel's life: returns 6 and 7 both follow unit 3. The short flag is read at once because
// the signal tells only of later changes. SyncState does not look for this unit again, so the rack
// has to exist before its return channels are made. Channels that are not mixes get 255 as their
// mix number.
cChannel::cChannel(eChannelType type, UBYTE number, cAudioSendReceivePointManager* manager)
    : QObject(nullptr), cAudioReceivePointParent(PARENT_CHANNEL), cAudioSendPointParent(PARENT_CHANNEL),
      mChannelType(type), mChannelNumber(number), mPointManager(manager), mMixNumber(type == eMix ? number : 255),
      mNames(cUIManagerHolder::Instance()->GetUINameColourManager())
{
    if (type == eFXReturn) {
        if (cFXUnit* unit = ChannelLocal::FXUnit(UBYTE(number / 2))) {
            connect(unit, &cFXUnit::FXReturnIsShort, this, &cChannel::IsShortFXReturnChangedSlot);
            mIsShortFXReturn = unit->IsFXReturnShort();
        }
    }
    SyncState(false);
}

// Leaves the name manager under the current key, so that it keeps no registration for a dead
// object. Mute groups never registered, hence the test.
cChannel::~cChannel()
{
    if (!IsMuteGroup()) {
        mNames->StopListeningToNameChanges(this, GetChannelStripKey());
        mNames->StopListeningToColourChanged(this, GetChannelStripKey());
    }
    FreeIntermediateNames();
    delete[] mMixerName;
}

// Returns a copy, and a default configuration while no rack is known, so callers need no null
// test.
sMixerConfigurationSettings cChannel::MixerConfiguration()
{
    cStageBoxDiscoveryObjectBase* rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
    return rack ? rack->GetMixerConfiguration() : sMixerConfigurationSettings();
}

const char* cChannel::Prefix()
{
    cStageBoxDiscoveryObjectBase* rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
    return rack ? rack->GetHostPrefix() : "";
}

// Runs at each change of strip and again on destruction. Setting each pointer to null keeps a
// second run from freeing a buffer twice, and delete[] on null does nothing. mMixerName is not in
// the list, so the destructor frees it itself.
void cChannel::FreeIntermediateNames()
{
    for (char** buffer : {&mHPFIntermediateName, &mLPFIntermediateName, &mGateIntermediateName,
                          &mCompIntermediateName, &mPEQIntermediateName, &mFXUnitPEQIntermediateName,
                          &mProcessingOrderingSelectName}) {
        delete[] *buffer;
        *buffer = nullptr;
    }
}

void cChannel::SyncState(bool)
{
    // Name and colour are read under the old key, before the strip changes, so that the
    // comparisons further down can tell whether the new strip really looks different.
    const QString oldName = GetName();
    const eLCDBacklightColours oldColour = GetColour();
    const sMixerConfigurationSettings mixer = MixerConfiguration();

    eChannelStripType type = eNoChannelStrip;
    UBYTE number = 0;
    UBYTE bus = 0;
    switch (mChannelType) {
    case eInput:
        type = eInputChannelStrip;
        number = mChannelNumber;
        mHasProcessing = true;
        break;
    case eMix:
        type = mixer.GetChannelStripTypeFromMixNumber(mChannelNumber);
        number = mixer.GetChannelStripTypeNumberFromMixNumber(mChannelNumber);
        // A mix number can map to a strip that this configuration does not have. Such a channel
        // falls back to no strip with number 0, so two syncs in a row without a strip compare as
        // equal and signal no change.
        if (!mixer.DoesMixChannelExist(type, number)) {
            type = eNoChannelStrip;
            number = 0;
        }
        mHasProcessing = type != eMonoFXSendChannelStrip && type != eStereoFXSendChannelStrip;
        // The range test relies on the enum order, with mono groups first and mains last. Types
        // outside that range keep bus 0.
        if (type >= eMonoGroupChannelStrip && type <= eMainChannelStrip)
            bus = mixer.GetBusNumberForMix(type, number);
        break;
    case eFXReturn:
        type = eFXReturnChannelStrip;
        // Returns come in left and right pairs that share one strip number: channels 6 and 7 are
        // both strip 3.
        number = UBYTE(mChannelNumber / 2);
        break;
    case eDCA:
    case eMuteGroup:
        // Mute groups borrow the DCA strip type, so each use of mNames is guarded by IsMuteGroup
        // to keep them from reading or changing names and colours through such a key.
        type = eDCAChannelStrip;
        number = mChannelNumber;
        break;
    case eMonitor:
        // Monitor channels 1 and 2 are the two sides of one stereo strip, so both keep number 0
        // and differ only in mLeftHandSide. A number above 2 gets no strip.
        if (mChannelNumber == 0)
            type = eMonoWedgeChannelStrip;
        else if (mChannelNumber <= 2)
            type = eStereoIEMChannelStrip;
        break;
    case eMIDI:
        type = eMIDIChannelStrip;
        number = mChannelNumber;
        break;
    default: QZ_ERROR("Unhandled Channel Type"); break;
    }

    bool numberChanged = false;
    if (type != mCST || number != mCSTN) {
        FreeIntermediateNames();
        // The old registration has to go before mCST and mCSTN change, while the key still names
        // the old strip; the new one is made after the change. In the other order the channel
        // would go on hearing about a strip it no longer represents.
        if (!IsMuteGroup()) {
            mNames->StopListeningToNameChanges(this, GetChannelStripKey());
            mNames->StopListeningToColourChanged(this, GetChannelStripKey());
        }
        // True when exactly one of the old and new types is no strip. A move from one real strip
        // to another changes the key but not the validity.
        const bool validityChanged = (mCST == eNoChannelStrip) != (type == eNoChannelStrip);
        numberChanged = number != mCSTN;
        mCST = type;
        mCSTN = number;
        emit ChannelStripKeyChanged();
        if (!IsMuteGroup()) {
            mNames->ListenToNameChanges(this, GetChannelStripKey());
            mNames->ListenToColourChanged(this, GetChannelStripKey());
        }
        // Receivers read IsValid; the argument is true both ways. Visibility
        // follows validity, and is told first: a connection each for
        // hundreds of channels made that order before.
        if (validityChanged) {
            emit IsVisibleChanged(true);
            emit IsValidChanged(true);
        }
        // The texts are formatted for a listener only: a model makes hundreds
        // of channels before any page binds to one.
        static const QMetaMethod shortSignal = QMetaMethod::fromSignal(&cChannel::ShortNameChanged);
        static const QMetaMethod reallyShortSignal = QMetaMethod::fromSignal(&cChannel::reallyShortNameChanged);
        if (isSignalConnected(shortSignal))
            emit ShortNameChanged(ShortName());
        if (isSignalConnected(reallyShortSignal))
            emit reallyShortNameChanged(reallyShortName());
    }
    CreateMixerName();
    mBusNumber = bus;

    bool stereo = ChannelLocal::IsStereoStripType(mCST);
    if (mCST == eInputChannelStrip) {
        cStageBoxDiscoveryObjectBase* rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
        // Neighbouring inputs share one stereo setting: inputs 4 and 5 both ask for pair 2.
        // Without a rack they count as mono.
        stereo = rack && rack->GetInputConfiguration().IsPairStereo(mChannelNumber / 2);
    } else if (mCST == eMainChannelStrip) {
        stereo = mixer.IsMixChannelStereo(mChannelNumber);
    }
    const bool stereoChanged = stereo != mStereo;
    if (stereoChanged) {
        mStereo = stereo;
        // A mono channel always counts as left. In a stereo pair the even channel is left, as with
        // inputs 4 and 5, except for the stereo monitor strip, whose pair starts at 1: there
        // channel 1 is left and channel 2 is right.
        const bool left = !stereo || (mCST == eStereoIEMChannelStrip ? (mChannelNumber & 1) : !(mChannelNumber & 1));
        const bool sideChanged = left != mLeftHandSide;
        mLeftHandSide = left;
        if (mCST != eNoChannelStrip && sideChanged)
            emit IsVisibleChanged(true);
    }
    ClaimAudioParentage();
    // Held back until the audio parentage has been claimed for the new state, so that receivers of
    // these signals do not find the old one.
    if (stereoChanged) {
        emit StereoChanged(mStereo);
        emit NameChanged(GetName());
        emit LeftHandSideChanged(mLeftHandSide);
    }
    const QString name = GetName();
    if (name != oldName) {
        emit ChannelNameChanged(name, this);
        emit NameChanged(name);
    }
    const eLCDBacklightColours colour = GetColour();
    if (colour != oldColour) {
        emit ChannelColourChanged(colour, cProjectUIUtility::GetQColour(colour), this);
        emit ColourChanged(cProjectUIUtility::GetQColour(colour));
    }
    // Formatted for a listener only, as the short names are.
    static const QMetaMethod numberSignal = QMetaMethod::fromSignal(&cChannel::ChannelNumberStringChanged);
    // The text can change while the strip number stays: input 4 reads "5" in mono and "5/6" once
    // its pair is stereo.
    if ((numberChanged || (mCST == eInputChannelStrip && stereoChanged)) && isSignalConnected(numberSignal))
        emit ChannelNumberStringChanged(GetChannelNumberString());

    // The IsFXSend test comes first because GetFXUnitNumber logs an error for a strip that has no
    // FX unit.
    cFXUnit* unit = IsFXSend() ? ChannelLocal::FXUnit(GetFXUnitNumber()) : nullptr;
    // The connection moves only when the unit differs. Keeping it for the same unit avoids a
    // second connection, which would call the slot twice, and dropping the old one stops a former
    // unit from changing this channel's flag.
    if (unit != mShortSendUnit) {
        if (mShortSendUnit)
            disconnect(mShortSendUnit, &cFXUnit::FXSendIsShort, this, &cChannel::IsShortFXSendChangedSlot);
        if (unit)
            connect(unit, &cFXUnit::FXSendIsShort, this, &cChannel::IsShortFXSendChangedSlot);
        mShortSendUnit = unit;
    }
    // Read directly, since moving to another unit makes that unit send no signal. Without a unit
    // the flag is false.
    mIsShortFXSend = unit && unit->IsFXSendShort();

    // Needs the new type, number, stereo state and side, so it comes after all of them are
    // settled. The signal that follows goes out on every sync, even when the text is the same.
    CreatePart();
    emit partChanged(mPart);
    SetCurrentPreampProperties();
}

// Outside the mains a stereo channel is labelled by its side and a mono one stays empty. For the
// mains the label depends on the main mix mode and on whether left and right are run as stereo
// pairs.
void cChannel::CreatePart()
{
    mPart.clear();
    if (mCST != eMainChannelStrip) {
        if (mStereo)
            mPart = mLeftHandSide ? kPartL : kPartR;
        return;
    }
    const sMixerConfigurationSettings mixer = MixerConfiguration();
    const bool pairs = mixer.mMainLRStereo;
    const QString& side = mLeftHandSide ? kPartL : kPartR;
    switch (mixer.mMainMixMode) {
    case eMainMixLR:
        if (pairs)
            mPart = side;
        else
            mPart = mCSTN == 0 ? kPartL : kPartR;
        break;
    case eMainMixLRMsum:
    case eMainMixLRM:
    case eMainMixLCR: {
        const QString& third = mixer.mMainMixMode == eMainMixLCR ? kPartC : kPartM;
        if (pairs) {
            // With pairs, the left and right mains are the stereo channels and the third main is
            // mono, so mStereo alone tells them apart. Without pairs the strip number decides: 0,
            // 1 and 2.
            mPart = mStereo ? side : third;
        } else if (mCSTN == 0) {
            mPart = kPartL;
        } else if (mCSTN == 1) {
            mPart = kPartR;
        } else if (mCSTN == 2) {
            mPart = third;
        }
        break;
    }
    case eMainMix51Surround:
        // Both channels of a pair carry the number of its first strip, so with pairs only 0, 2, 3
        // and 4 occur here: number 4 on the right-hand side gives "sR". Without pairs the six
        // numbers index the table directly, and a higher one leaves the label empty.
        if (pairs) {
            if (mCSTN == 0)
                mPart = side;
            else if (mCSTN == 2)
                mPart = kPartC;
            else if (mCSTN == 3)
                mPart = kPartLFE;
            else if (mCSTN == 4)
                mPart = mLeftHandSide ? kPartsL : kPartsR;
        } else {
            const QString* parts[] = {&kPartL, &kPartR, &kPartC, &kPartLFE, &kPartsL, &kPartsR};
            if (mCSTN < 6)
                mPart = *parts[mCSTN];
        }
        break;
    default: break;
    }
}

bool cChannel::IsFXSend() const { return mCST == eMonoFXSendChannelStrip || mCST == eStereoFXSendChannelStrip; }
bool cChannel::IsMatrix() const { return mCST == eMonoMatrixChannelStrip || mCST == eStereoMatrixChannelStrip; }
bool cChannel::IsPAFL() const { return mCST == eMonoWedgeChannelStrip || mCST == eStereoIEMChannelStrip; }
// Goes by the channel type, so a mix number that has no strip at present also counts.
// HasChannelTypeGotPreamp rules that case out with its own test.
bool cChannel::IsMixStripOtherThanFXSend() const { return mChannelType == eMix && !IsFXSend(); }
bool cChannel::HasInserts() const { return mChannelType == eInput || IsMixStripOtherThanFXSend(); }

bool cChannel::HasChannelTypeGotPreamp() const
{
    return mCST != eNoChannelStrip && (mChannelType == eInput || IsMixStripOtherThanFXSend());
}

bool cChannel::HasPreamp() const
{
    // The atomic pointer is loaded once into a local, so the null test and the call use the same
    // socket even if another one is stored in between. GetPreampName does the same.
    cSocket* socket = mPreampSocket.load();
    return socket && socket->HasPreamp();
}

// An FX send or return is hidden unless its unit reports it as short; other channels are never
// hidden.
bool cChannel::isHiddenFX() const
{
    return (IsFXSend() && !mIsShortFXSend) || (mChannelType == eFXReturn && !mIsShortFXReturn);
}

// Units are numbered with the mono FX sends first and the stereo ones after them: with two mono
// sends, stereo send 1 belongs to unit 3. Any other channel logs an error and gets 0, which is
// also a real unit number, so callers must check the kind of channel first.
UBYTE cChannel::GetFXUnitNumber() const
{
    if (mCST == eMonoFXSendChannelStrip)
        return mCSTN;
    if (mCST == eStereoFXSendChannelStrip)
        return UBYTE(mCSTN + MixerConfiguration().mNumberOfMonoFXSends);
    if (mChannelType == eFXReturn)
        return UBYTE(mChannelNumber / 2);
    QZ_ERROR("GetFXUnitNumber called on Invalid Channel Type, %d:%d", int(mCST), int(mCSTN));
    return 0;
}

const char* cChannel::GetPreampName() const
{
    cSocket* socket = mPreampSocket.load();
    return socket && socket->HasPreamp() ? socket->GetPreampName() : nullptr;
}

// Mute groups are numbered on from channel 24, so channel 24 reads "Mute Group 1".
QString cChannel::GetName() const
{
    if (IsMuteGroup())
        return QStringLiteral("Mute Group %1").arg(int(mChannelNumber) - 23);
    return mNames->GetName(GetChannelStripKey());
}

eLCDBacklightColours cChannel::GetColour() const
{
    if (IsMuteGroup())
        return eLCDBacklightOff;
    return mNames->GetLCDBacklightColour(GetChannelStripKey());
}

QColor cChannel::GetQColour() const
{
    if (IsMuteGroup())
        return ChannelLocal::kMuteGroupColour;
    return mNames->GetQColor(GetChannelStripKey());
}

// Stores the name under the strip's key and emits nothing itself; the signals to the interface are
// sent from NameChanged.
void cChannel::SetName(QString name)
{
    if (!IsMuteGroup())
        mNames->SetName(GetChannelStripKey(), name);
}

void cChannel::SetColour(eLCDBacklightColours colour)
{
    if (!IsMuteGroup())
        mNames->SetColour(GetChannelStripKey(), colour);
}

void cChannel::ResetName()
{
    if (!IsMuteGroup())
        mNames->ResetName(GetChannelStripKey());
}

// The overload with a key is the name manager's callback, and the one with a single argument is
// the signal, so the emit does not call back into this method.
void cChannel::NameChanged(sChannelStripKey, QString name)
{
    emit ChannelNameChanged(name, this);
    emit NameChanged(name);
}

void cChannel::ColourChanged(sChannelStripKey, eLCDBacklightColours colour)
{
    emit ChannelColourChanged(colour, cProjectUIUtility::GetQColour(colour), this);
    emit ColourChanged(cProjectUIUtility::GetQColour(colour));
}

// The strings are literals, so callers must not free them. Stereo types carry a space, which
// ShortName removes. An unknown type logs an error and gives null, while no strip gives an empty
// string.
const char* cChannel::GetChannelTypeShortName() const
{
    switch (mCST) {
    case eNoChannelStrip: return "";
    case eInputChannelStrip: return mStereo ? "St Ip" : "Ip";
    case eMonoGroupChannelStrip: return "Grp";
    case eStereoGroupChannelStrip: return "St Grp";
    case eMonoAuxChannelStrip: return "Aux";
    case eStereoAuxChannelStrip: return "St Aux";
    case eMonoFXSendChannelStrip: return "FX";
    case eStereoFXSendChannelStrip: return "St FX";
    case eMainChannelStrip: return "Main";
    case eMonoMatrixChannelStrip: return "Mtx";
    case eStereoMatrixChannelStrip: return "St Mtx";
    case eFXReturnChannelStrip: return "FXRet";
    case eDCAChannelStrip: return "DCA";
    case eMonoWedgeChannelStrip:
    case eStereoIEMChannelStrip: return "PAFL";
    case eMIDIChannelStrip: return "MIDI";
    default:
        QZ_ERROR("Unhandled Channel Type in GetChannelTypeName %d", int(mCST));
        return nullptr;
    }
}

// Keeps to four characters at most, which is why the stereo forms are shortened unevenly, as in
// "StGp" and "SMtx".
QString cChannel::GetReallyShortChannelTypeName() const
{
    switch (mCST) {
    case eNoChannelStrip: return QString();
    case eInputChannelStrip: return mStereo ? QStringLiteral("SIp") : QStringLiteral("Ip");
    case eMonoGroupChannelStrip: return QStringLiteral("Grp");
    case eStereoGroupChannelStrip: return QStringLiteral("StGp");
    case eMonoAuxChannelStrip: return QStringLiteral("Aux");
    case eStereoAuxChannelStrip: return QStringLiteral("SAux");
    case eMonoFXSendChannelStrip: return QStringLiteral("FX");
    case eStereoFXSendChannelStrip: return QStringLiteral("StFX");
    case eMainChannelStrip: return QStringLiteral("Main");
    case eMonoMatrixChannelStrip: return QStringLiteral("Mtx");
    case eStereoMatrixChannelStrip: return QStringLiteral("SMtx");
    case eFXReturnChannelStrip: return QStringLiteral("FXR");
    case eDCAChannelStrip: return QStringLiteral("DCA");
    case eMonoWedgeChannelStrip:
    case eStereoIEMChannelStrip: return QStringLiteral("PAFL");
    case eMIDIChannelStrip: return QStringLiteral("MIDI");
    default:
        QZ_ERROR("Unhandled Channel Type in GetReallyShortChannelTypeName %d", int(mCST));
        return QString();
    }
}

// Joins type and number without spaces: the stereo input pair 4 and 5 gives "StIp5/6" on both
// sides. Mains and the PAFL strips show the type alone.
QString cChannel::ShortName() const
{
    const QString type = QString::fromLatin1(GetChannelTypeShortName());
    if (mCST == eMainChannelStrip || IsPAFL())
        return type;
    QString compact = type;
    compact.remove(QLatin1Char(' '));
    return compact + GetChannelNumberString();
}

// Shows one number where ShortName shows both: either side of the stereo input pair 4 and 5 reads
// "SIp5", since the right-hand side takes its partner's number. A right-hand side that has no
// partner yet shows the type only.
QString cChannel::reallyShortName() const
{
    const QString type = GetReallyShortChannelTypeName();
    if (mCST == eMainChannelStrip || IsPAFL())
        return type;
    if (mLeftHandSide)
        return type + QString::number(mCSTN + 1);
    return mPairedChannel ? type + QString::number(mPairedChannel->mCSTN + 1) : type;
}

QString cChannel::GetChannelNumberString() const
{
    // A right-hand channel repeats its partner's text. The partner has to be a left-hand channel,
    // which answers for itself and so ends the recursion. Before pairing, the text is empty.
    if (!mLeftHandSide)
        return mPairedChannel ? mPairedChannel->GetChannelNumberString() : QString();
    if (IsPAFL())
        return QString();
    if ((mCST == eInputChannelStrip || mCST == eMainChannelStrip) && mStereo)
        return QCoreApplication::translate(
                   "cUIArgumentOrderTr", "%1/%2",
                   "Stereo channel separator - %1:Left channel number, %2:Right channel number")
            .arg(mCSTN + 1)
            .arg(mCSTN + 2);
    return QString::number(mCSTN + 1);
}

// Only a right-hand channel builds its texts from the partner, so only that side has to announce
// them again. The pointer is merely kept, so the partner must outlive its use here or be replaced
// first.
void cChannel::SetPairedChannel(cChannel* partner)
{
    mPairedChannel = partner;
    if (!mLeftHandSide) {
        emit ChannelNumberStringChanged(GetChannelNumberString());
        emit ShortNameChanged(ShortName());
        emit reallyShortNameChanged(reallyShortName());
    }
}

// Turns strip number and side into a position in a list that counts each side separately: stereo
// aux 3 gives 6 on the left and 7 on the right. A mono strip keeps its own number.
UBYTE cChannel::GetMixSourceNumber() const
{
    if (!mStereo)
        return mCSTN;
    if (mCST != eMainChannelStrip)
        return UBYTE(2 * mCSTN + (mLeftHandSide ? 0 : 1));
    // Paired mains already number their strips by single channel, so nothing is doubled: the pair
    // at 0 gives 0 and 1, and the other stereo pair, the surrounds at strip 4, gives 4 and 5.
    if (mCSTN == 0)
        return mLeftHandSide ? 0 : 1;
    return mLeftHandSide ? 4 : 5;
}

// Works on a copy, so the channel's own colour keeps its alpha. Alpha runs from 0, transparent, to
// 255, opaque.
QColor cChannel::getQColorWithAlpha(int Alpha) const
{
    QColor colour = GetQColour();
    colour.setAlpha(Alpha);
    return colour;
}

double cChannel::getContrastRatio(QColor LighterColour, QColor DarkerColour) const
{
    return cProjectUIUtility::GetContrastRatio(LighterColour, DarkerColour);
}

// A repeated value is dropped, so the interface hears only real changes. The flag is stored before
// the signals go out because isHiddenFX reads it. IsShortFXReturnChangedSlot follows the same
// order for returns.
void cChannel::IsShortFXSendChangedSlot(bool IsFXSendShort)
{
    if (IsFXSendShort == mIsShortFXSend)
        return;
    mIsShortFXSend = IsFXSendShort;
    emit IsShortFXSendChanged(IsFXSendShort);
    emit isHiddenFXChanged(isHiddenFX());
}

void cChannel::IsShortFXReturnChangedSlot(bool IsFXReturnShort)
{
    if (IsFXReturnShort == mIsShortFXReturn)
        return;
    mIsShortFXReturn = IsFXReturnShort;
    emit IsShortFXReturnChanged(IsFXReturnShort);
    emit isHiddenFXChanged(isHiddenFX());
}
