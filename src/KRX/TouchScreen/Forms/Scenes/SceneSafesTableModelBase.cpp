/*
 * Turns the selected safe type into a Qt table: the type picks the row count, the column map and
 * the reader and writer that data() and setData() pass a cell to. Rows are translated on each call
 * into channel or mix numbers from the current configuration, and the values go to and from
 * storage supplied by a derived class. Preamp cells take a longer path, through the channel's
 * input source to the physical socket, and exist only while that socket can be reached. An edit
 * first passes the same test that decides whether the cell is shown, then writes inside a model
 * reset and emits the signal of its type. Configuration and device signals end in an empty reset,
 * which makes views read everything again.
 */
#include "KRX/TouchScreen/Forms/Scenes/SceneSafesTableModelBase.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/ChannelMapper/AudioSource.h"
#include "KRX/KRXCommon/Configuration/InputConfigurationSettings.h"
#include "KRX/KRXCommon/Configuration/MixerConfigurationSettings.h"
#include "KRX/KRXCommon/Expanders/CorvexStatusManager.h"
#include "KRX/KRXCommon/Expanders/CorvexStatusSignals.h"
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/IPCtlrStatusManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"

using tSafes = cSceneSafesTypes;

// A column number is the index into this array, and mItem is cast to the item enum passed to
// storage. The length has to agree with InputColumnCount(), which is the only bound checked before
// indexing. Item 0 must stay the preamp and item 2 the stereo image, because InputData() tests for
// those numbers.
const cSceneSafesTableModelBase::sColumn cSceneSafesTableModelBase::INPUT_SAFE_MAP[16] = {
    {0, "Preamp"}, {1, "Trim"},    {2, "Stereo Image"}, {3, "Preamp Model"}, {4, "Filter"},      {5, "Ins Attr"},
    {6, "PEQ"},    {7, "Dynamics"}, {8, "Level"},       {9, "Mute"},         {10, "Pan"},        {11, "Routing"},
    {12, "Delay"}, {13, "Direct Out"}, {14, "DCA/Mute Grp"}, {15, "Name&Colour"}};
// Item numbers are separate from those of the inputs: pan is 8 here but 10 in the input map.
// MixData() compares against 0 for the preamp and 8 for the pan, so moving either entry means
// changing its constant as well.
const cSceneSafesTableModelBase::sColumn cSceneSafesTableModelBase::MIX_SAFE_MAP[13] = {
    {0, "Preamp"}, {1, "Trim"},     {2, "Ins Attr"}, {3, "PEQ"},          {4, "Dynamics"}, {5, "GEQ"},         {6, "Level"},
    {7, "Mute"},   {8, "Pan"},      {9, "Routing"},  {10, "DCA/Mute Grp"}, {11, "Delay"},   {12, "Name&Colour"}};
const cSceneSafesTableModelBase::sColumn cSceneSafesTableModelBase::FX_SAFE_MAP[2] = {{0, "Unit"}, {1, "FX PEQ"}};
const cSceneSafesTableModelBase::sColumn cSceneSafesTableModelBase::FX_SEND_SAFE_MAP[5] = {
    {0, "Level"}, {1, "Mute"}, {2, "Routing"}, {3, "DCA/Mute Grp"}, {4, "Name&Colour"}};
const cSceneSafesTableModelBase::sColumn cSceneSafesTableModelBase::FX_RETURN_SAFE_MAP[6] = {
    {0, "Level"}, {1, "Mute"}, {2, "Pan"}, {3, "Routing"}, {4, "DCA/Mute Grp"}, {5, "Name&Colour"}};
const cSceneSafesTableModelBase::sColumn cSceneSafesTableModelBase::DCA_SAFE_MAP[4] = {
    {0, "Assigns"}, {1, "Level"}, {2, "Mute"}, {3, "Name&Colour"}};
const cSceneSafesTableModelBase::sColumn cSceneSafesTableModelBase::MUTE_GROUP_SAFE_MAP[2] = {{0, "Assigns"},
                                                                                               {1, "Mute"}};
const cSceneSafesTableModelBase::sColumn cSceneSafesTableModelBase::MIDISTRIP_SAFE_MAP[2] = {{0, "MIDI"},
                                                                                             {1, "Name&Colour"}};
// The order carries meaning. IPControllerData() takes items below 2 as the mix rack's and odd
// items as the second model, so item 3 reads as surface plus second model.
const cSceneSafesTableModelBase::sColumn cSceneSafesTableModelBase::IP_CONTROLLER_SAFE_MAP[4] = {
    {0, "MixRack Lumo6"}, {1, "MixRack Lumo8"}, {2, "Surface Lumo6"}, {3, "Surface Lumo8"}};

namespace SceneSafesModelLocal {
constexpr int kFXSends = 16;
constexpr int kFXReturnRows = 16;
constexpr int kFXReturnChannels = 32;
constexpr int kDCAs = 24;
constexpr int kMIDIStrips = 32;
constexpr int kFXUnits = 16;
constexpr int kMuteGroups = 8;
// Upper limit for a mix number that may reach storage; MixData() shows an empty cell for 64 and
// above.
constexpr int kMixNumbers = 64;
constexpr int kStageBoxPreamps = 64;
constexpr int kSurfacePreamps = 8;
// Network port numbers of the surface expander begin here: port 12 is expander input 0 and port 43
// is input 31. Ports 0 to 7 are the surface's own preamps, and 8 to 11 lead to no preamp.
constexpr int kSurfaceExpanderFirstSocket = 12;
constexpr int kExpanderInputs = 32;
// Divides an expander input into its card slot: inputs 0 to 7 are slot 0, and input 17 is slot 2.
constexpr int kInputsPerCard = 8;

// Accepts analogue and digital cards alike; a null manager counts as no card, so callers need no
// check of their own.
bool IsInputCard(const cCorvexStatusManager* manager, UBYTE device, UBYTE slot)
{
    return manager && (manager->IsAnalogueInputCard(device, slot) || manager->IsDigitalInputCard(device, slot));
}

bool IsConnected(const cCorvexStatusManager* manager, UBYTE device)
{
    return manager && manager->IsDeviceConnected(device);
}

// Separate from IsInputCard() because only digital cards have their inputs written in pairs.
bool IsDigitalCard(const cCorvexStatusManager* manager, UBYTE device, UBYTE slot)
{
    return manager && manager->IsDigitalInputCard(device, slot);
}

// Yields null when the holder, its channel manager or the channel is absent. HasInstance() is
// asked before Instance(), and both preamp methods treat null as a channel without a preamp.
cChannel* ChannelOf(sChannelStripKey key)
{
    cUIManagerHolder* holder = cUIManagerHolder::HasInstance() ? cUIManagerHolder::Instance() : nullptr;
    cChannelManager* channels = holder ? holder->GetChannelManager() : nullptr;
    return channels ? channels->GetChannel(key) : nullptr;
}

// The digital card's pair partner of an expander input: inputs pair as 0/1, 2/3 ...
int DigitalPartner(int input) { return (input % 2) ? input - 1 : input + 1; }
} // namespace SceneSafesModelLocal

using namespace SceneSafesModelLocal;

// The holder's connections are made here and nowhere later in this code, so the holder has to
// exist before the model does for configuration and controller changes to arrive.
cSceneSafesTableModelBase::cSceneSafesTableModelBase(QObject* parent) : QAbstractTableModel(parent)
{
    if (cUIManagerHolder::HasInstance()) {
        cUIManagerHolder* holder = cUIManagerHolder::Instance();
        connect(holder, &cUIManagerHolder::InputConfigurationChanged, this,
                &cSceneSafesTableModelBase::InputConfigurationChanged);
        connect(holder, &cUIManagerHolder::MixerConfigurationChanged, this,
                &cSceneSafesTableModelBase::MixerConfigurationChanged);
        // One manager serves the mix rack (true) and one the surface (false); a missing one is
        // skipped and the other still gets connected.
        for (bool stageBox : {true, false})
            if (cIPCtlrStatusManager* status = holder->GetIPCtlrStatusManager(stageBox))
                connect(status, &cIPCtlrStatusManager::IPCtlrStatusChanged, this,
                        &cSceneSafesTableModelBase::IPCtlrStatusChangedSlot);
    }
    connect(cCorvexStatusSignals::Instance(), &cCorvexStatusSignals::CorvexDeviceStatusChangedSignal, this,
            &cSceneSafesTableModelBase::CorvexDeviceStatusChangedSlot);
}

cSceneSafesTableModelBase::~cSceneSafesTableModelBase() = default;

const sMixerConfigurationSettings& cSceneSafesTableModelBase::MixerConfiguration() const
{
    // Static so that the returned reference outlives the call. With no discovery object or no
    // rack, callers read default settings instead of having to test for null.
    static const sMixerConfigurationSettings none;
    cDiscovery* discovery = cDiscovery::Instance();
    cStageBoxDiscoveryObjectBase* rack = discovery ? discovery->GetStageBoxDiscoveryObject() : nullptr;
    return rack ? rack->GetMixerConfiguration() : none;
}

const sInputConfigurationSettings& cSceneSafesTableModelBase::InputConfiguration() const
{
    // Same fallback as for the mixer: without a rack, the stereo pairing comes from default
    // settings.
    static const sInputConfigurationSettings none;
    cDiscovery* discovery = cDiscovery::Instance();
    cStageBoxDiscoveryObjectBase* rack = discovery ? discovery->GetStageBoxDiscoveryObject() : nullptr;
    return rack ? rack->GetInputConfiguration() : none;
}

sChannelStripKey cSceneSafesTableModelBase::MixStripKey(UBYTE mixNumber) const
{
    return MixerConfiguration().GetChannelStripKeyFromMixNumber(mixNumber);
}

// Row count, column count and the meaning of each cell all change with the type, so the assignment
// sits between the two reset calls. Indexes held by views from the earlier table become invalid.
// The reset happens even when the type is the same as before.
void cSceneSafesTableModelBase::SetSafeType(eSafeType type)
{
    beginResetModel();
    mSafeType = type;
    endResetModel();
}

// ---- layout ---------------------------------------------------------------

int cSceneSafesTableModelBase::rowCount(const QModelIndex&) const
{
    // The two "other" types have no rows or columns here and fall to the default, which gives an
    // empty table.
    switch (mSafeType) {
    case ST_INPUT: return InputRowCount();
    case ST_FX_SEND: return FXSendRowCount();
    // One row stands for a pair of return channels, so 32 channels make 16 rows.
    case ST_FX_RETURN: return kFXReturnRows;
    case ST_MIX: return MixRowCount();
    case ST_DCA: return kDCAs;
    case ST_SOFTKEY: return mNumberOfSoftkeys;
    case ST_MIDI_STRIP: return kMIDIStrips;
    case ST_FX: return kFXUnits;
    case ST_MUTE_GROUP: return kMuteGroups;
    case ST_IP_CONTROLLER: return mNumberOfIPControllerSlots;
    default: return 0;
    }
}

// Has to handle the same types as rowCount() and data(); the count returned here also protects the
// column maps from being indexed past their end.
int cSceneSafesTableModelBase::columnCount(const QModelIndex&) const
{
    switch (mSafeType) {
    case ST_INPUT: return InputColumnCount();
    case ST_FX_SEND: return FXSendColumnCount();
    case ST_FX_RETURN: return FXReturnColumnCount();
    case ST_MIX: return MixColumnCount();
    case ST_DCA: return DCAColumnCount();
    case ST_SOFTKEY: return SoftkeyColumnCount();
    case ST_MIDI_STRIP: return MIDIStripColumnCount();
    case ST_FX: return FXColumnCount();
    case ST_MUTE_GROUP: return MuteGroupColumnCount();
    case ST_IP_CONTROLLER: return IPControllerColumnCount();
    default: return 0;
    }
}

// Stereo is a property of a pair, so both members give the same answer: channels 6 and 7 both ask
// about pair 3.
bool cSceneSafesTableModelBase::GetInputChannelIsStereo(int channel) const
{
    return InputConfiguration().IsPairStereo(channel / 2);
}

// A stereo pair takes one row and a mono channel takes one each. With only pair 0 stereo the loop
// visits 0, 2, 3 and so on up to 127, which makes 127 rows.
int cSceneSafesTableModelBase::InputRowCount(const QModelIndex&) const
{
    int rows = 0;
    for (int channel = 0; channel < kInputChannels; channel += GetInputChannelIsStereo(channel) ? 2 : 1)
        ++rows;
    return rows;
}

// Walks the same steps as InputRowCount() to find the channel a row starts at, the left one for a
// stereo pair. With only pair 0 stereo, row 3 goes 0, 2, 3, 4 and gives channel 4. A row past the
// end stops at 128, which callers must reject as no channel.
int cSceneSafesTableModelBase::GetInputChannelFromRow(int row) const
{
    int channel = 0;
    for (int step = 0; step < row && channel < kInputChannels; ++step)
        channel += GetInputChannelIsStereo(channel) ? 2 : 1;
    return channel;
}

int cSceneSafesTableModelBase::FXSendRowCount(const QModelIndex&) const
{
    const sMixerConfigurationSettings& mixer = MixerConfiguration();
    return mixer.mNumberOfMonoFXSends + mixer.mNumberOfStereoFXSends;
}

// The position in this list is the row offset within the mains, while the value is the strip
// number; the two differ when a strip is invalid. If strips 0 and 2 are the valid ones, offset 1
// means strip 2.
QList<UBYTE> cSceneSafesTableModelBase::ValidMainStrips() const
{
    const sMixerConfigurationSettings& mixer = MixerConfiguration();
    QList<UBYTE> strips;
    for (UBYTE strip = 0; strip < mixer.GetNumberOfActiveMainMixChannels(); ++strip)
        if (mixer.IsMainChannelStripNumberValid(strip))
            strips << strip;
    return strips;
}

// Adds up the same seven ranges that ConvertRowToMixOutputNumber() walks. A range added to one has
// to be added to the other, or rows would appear without a mix or mixes without a row.
int cSceneSafesTableModelBase::MixRowCount(const QModelIndex&) const
{
    const sMixerConfigurationSettings& mixer = MixerConfiguration();
    return mixer.mNumberOfMonoGroups + mixer.mNumberOfStereoGroups + mixer.mNumberOfMonoAuxes +
           mixer.mNumberOfStereoAuxes + ValidMainStrips().size() + mixer.mNumberOfMonoMatrices +
           mixer.mNumberOfStereoMatrices;
}

// Finds the range a row falls in by subtracting the size of each range before it; what is left is
// the strip number within that range. With 4 mono and 2 stereo groups, row 5 leaves 1 after the
// mono groups and so means stereo group 1. Returns -1 for a negative row or one past the last
// range.
int cSceneSafesTableModelBase::ConvertRowToMixOutputNumber(int row, bool& panAvailable) const
{
    const sMixerConfigurationSettings& mixer = MixerConfiguration();
    panAvailable = true;
    if (row < 0)
        return -1;
    const QList<UBYTE> mains = ValidMainStrips();
    struct sRange
    {
        eChannelStripType mType;
        int mCount;
        bool mPan;
    };
    // This order is the order of the table's rows, and ConvertMixOutputNumberToRowNumber() repeats
    // it in its sums, so both must change together. Mono auxes and mono matrices are the ranges
    // without a pan cell.
    const sRange ranges[] = {
        {eMonoGroupChannelStrip, mixer.mNumberOfMonoGroups, true},
        {eStereoGroupChannelStrip, mixer.mNumberOfStereoGroups, true},
        {eMonoAuxChannelStrip, mixer.mNumberOfMonoAuxes, false},
        {eStereoAuxChannelStrip, mixer.mNumberOfStereoAuxes, true},
        {eMainChannelStrip, mains.size(), true},
        {eMonoMatrixChannelStrip, mixer.mNumberOfMonoMatrices, false},
        {eStereoMatrixChannelStrip, mixer.mNumberOfStereoMatrices, true},
    };
    for (const sRange& range : ranges) {
        // A range with a count of 0 is also passed over here, since any remaining row is at least
        // 0.
        if (row >= range.mCount) {
            row -= range.mCount;
            continue;
        }
        // Mains need their own branch: the offset must go through the list of valid strips, and
        // whether pan exists depends on the individual mix being stereo, not on the range.
        if (range.mType == eMainChannelStrip) {
            const UBYTE mix = mixer.GetNumberOfMixChannel(eMainChannelStrip, mains[row]);
            panAvailable = mixer.IsMixChannelStereo(mix);
            return mix;
        }
        panAvailable = range.mPan;
        return mixer.GetNumberOfMixChannel(range.mType, UBYTE(row));
    }
    return -1;
}

// For callers that need only the mix number, such as SetMixData(), where setData() has already
// turned away a missing pan cell.
int cSceneSafesTableModelBase::ConvertRowToMixOutputNumber(int row) const
{
    bool pan = true;
    return ConvertRowToMixOutputNumber(row, pan);
}

// The reverse of the row lookup: the sizes of the ranges before the strip's own, plus its number
// in that range. With 4 mono and 2 stereo groups, mono aux 3 lands on row 9.
int cSceneSafesTableModelBase::ConvertMixOutputNumberToRowNumber(UBYTE mixNumber) const
{
    const sMixerConfigurationSettings& mixer = MixerConfiguration();
    const sChannelStripKey key = mixer.GetChannelStripKeyFromMixNumber(mixNumber);
    const QList<UBYTE> mains = ValidMainStrips();
    const int groups = mixer.mNumberOfMonoGroups + mixer.mNumberOfStereoGroups;
    const int auxes = mixer.mNumberOfMonoAuxes + mixer.mNumberOfStereoAuxes;
    switch (key.mType) {
    case eMonoGroupChannelStrip: return key.mNumber;
    case eStereoGroupChannelStrip: return mixer.mNumberOfMonoGroups + key.mNumber;
    case eMonoAuxChannelStrip: return groups + key.mNumber;
    case eStereoAuxChannelStrip: return groups + mixer.mNumberOfMonoAuxes + key.mNumber;
    case eMainChannelStrip: {
        // Mains are counted by position among the valid strips, not by strip number; a strip that
        // is not valid has no row.
        const int main = mains.indexOf(key.mNumber);
        return main < 0 ? -1 : groups + auxes + main;
    }
    case eMonoMatrixChannelStrip: return groups + auxes + mains.size() + key.mNumber;
    case eStereoMatrixChannelStrip: return groups + auxes + mains.size() + mixer.mNumberOfMonoMatrices + key.mNumber;
    // FX sends are mixes too, but their rows are in the table of their own type.
    case eMonoFXSendChannelStrip:
    case eStereoFXSendChannelStrip: return -1;
    default: break;
    }
    if (mixNumber >= mixer.GetNumberOfMixes()) {
        QZ_ERROR("Unhandled MixOutputNumber %d", mixNumber);
        return mixNumber;
    }
    // The PAFL buses have no row.
    return -1;
}

// ---- preamps --------------------------------------------------------------

const cCorvexStatusManager* cSceneSafesTableModelBase::SurfaceExpanderStatus() const
{
    // Null without a holder. The card and connection helpers turn null into false, so preamps
    // behind the surface expander then count as unreachable.
    return cUIManagerHolder::HasInstance() ? cUIManagerHolder::Instance()->GetSurfaceCorvexStatusManager() : nullptr;
}

const cCorvexStatusManager* cSceneSafesTableModelBase::StageBoxExpanderStatus() const
{
    return cUIManagerHolder::HasInstance() ? cUIManagerHolder::Instance()->GetStageBoxCorvexStatusManager() : nullptr;
}

// Follows the patch from channel to input source to socket and reads the safe of that socket. The
// flag separates a preamp that is not safe from no reachable preamp at all; both return false, but
// only the first draws a cell.
bool cSceneSafesTableModelBase::GetMicPreData(sChannelStripKey key, bool& valid) const
{
    // Cleared before anything else, so each early return below reports that there is no preamp.
    valid = false;
    cChannel* channel = ChannelOf(key);
    if (!channel || !channel->HasChannelTypeGotPreamp() || !channel->GetInputSource())
        return false;
    const sAudioSource source = channel->GetInputSource()->GetAudioSource();
    const int number = source.mNumber;
    switch (source.meType) {
    case eAudioSourceLocalSocket:
        if (number >= kStageBoxPreamps)
            return false;
        valid = true;
        return GetStageBoxMicPreData(UBYTE(number));
    case eAudioSourceNetworkPort: {
        if (number < kSurfacePreamps) {
            valid = true;
            return GetSurfaceMicPreData(UBYTE(number));
        }
        // Makes the port number relative to the expander: port 20 becomes input 8, which is in
        // slot 1. Ports 8 to 11 come out negative and are refused below, before the value is
        // narrowed to a byte.
        const int input = number - kSurfaceExpanderFirstSocket;
        const cCorvexStatusManager* surface = SurfaceExpanderStatus();
        if (input < 0 || input >= kExpanderInputs || !IsConnected(surface, 0) ||
            !IsInputCard(surface, 0, UBYTE(input / kInputsPerCard)))
            return false;
        valid = true;
        return GetSurfaceCorvexMicPreData(UBYTE(input));
    }
    case eAudioSourceExpander1:
    case eAudioSourceExpander2: {
        const UBYTE device = source.meType == eAudioSourceExpander1 ? 0 : 1;
        const cCorvexStatusManager* rack = StageBoxExpanderStatus();
        // The socket number counts within one expander, so the limit and the card slot are worked
        // out before the device offset is added.
        if (number >= kExpanderInputs || !IsConnected(rack, device) ||
            !IsInputCard(rack, device, UBYTE(number / kInputsPerCard)))
            return false;
        valid = true;
        // Storage numbers both expanders in one run of 64: input 5 of the second expander is
        // stored as 37.
        return GetStageBoxCorvexMicPreData(UBYTE(number + device * kExpanderInputs));
    }
    default: return false;
    }
}

// For callers that only want to know whether the safe is set; an unreachable preamp reads as not
// set.
bool cSceneSafesTableModelBase::GetMicPreData(sChannelStripKey key) const
{
    bool valid = false;
    const bool value = GetMicPreData(key, valid);
    return valid && value;
}

// Writes the safe of the socket patched to the channel, and of a neighbouring socket where the two
// belong together. Returns false with nothing written when the channel has no preamp or its socket
// is out of range or not connected. It does no model reset itself: the cell setters wrap the call
// in theirs.
bool cSceneSafesTableModelBase::SetMicPreData(sChannelStripKey key, bool value)
{
    cChannel* channel = ChannelOf(key);
    if (!channel || !channel->HasChannelTypeGotPreamp() || !channel->GetInputSource())
        return false;
    const sAudioSource source = channel->GetInputSource()->GetAudioSource();
    const int number = source.mNumber;
    // The right side of a stereo channel is taken to be on the next socket, so a write through the
    // left side covers both. A write through the right side touches only its own socket.
    const bool stereoLeft = channel->IsStereo() && channel->IsLeftHandSide();
    switch (source.meType) {
    case eAudioSourceLocalSocket:
        if (number >= kStageBoxPreamps)
            return false;
        SetStageBoxMicPreData(UBYTE(number), value);
        // The bound matters at the last preamp: 63 has no next socket, so only 63 is written.
        if (stereoLeft && number + 1 < kStageBoxPreamps)
            SetStageBoxMicPreData(UBYTE(number + 1), value);
        break;
    case eAudioSourceNetworkPort:
        if (number < kSurfacePreamps) {
            SetSurfaceMicPreData(UBYTE(number), value);
            if (stereoLeft && number + 1 < kSurfacePreamps)
                SetSurfaceMicPreData(UBYTE(number + 1), value);
        } else {
            const cCorvexStatusManager* surface = SurfaceExpanderStatus();
            const int input = number - kSurfaceExpanderFirstSocket;
            if (!IsConnected(surface, 0) || input < 0 || input >= kExpanderInputs)
                return false;
            SetSurfaceCorvexMicPreData(UBYTE(input), value);
            // A stereo channel writes the next input, and only from its left side. A mono channel
            // on a digital card also writes the other input of the card's pair, so input 4 takes 5
            // along and input 5 takes 4. On an analogue card a mono channel changes its own input
            // alone.
            if (channel->IsStereo()) {
                if (channel->IsLeftHandSide() && input + 1 < kExpanderInputs)
                    SetSurfaceCorvexMicPreData(UBYTE(input + 1), value);
            } else if (IsDigitalCard(surface, 0, UBYTE(input / kInputsPerCard))) {
                SetSurfaceCorvexMicPreData(UBYTE(DigitalPartner(input)), value);
            }
        }
        break;
    case eAudioSourceExpander1:
    case eAudioSourceExpander2: {
        const UBYTE device = source.meType == eAudioSourceExpander1 ? 0 : 1;
        const cCorvexStatusManager* rack = StageBoxExpanderStatus();
        if (!IsConnected(rack, device) || number >= kExpanderInputs)
            return false;
        // The offset input goes to storage, while the card and bound tests keep using the number
        // within the device.
        const int input = number + device * kExpanderInputs;
        SetStageBoxCorvexMicPreData(UBYTE(input), value);
        if (channel->IsStereo()) {
            // Tests the number within the expander, not the offset one; otherwise input 31 of the
            // first expander would run on into 32, the first input of the second.
            if (channel->IsLeftHandSide() && number + 1 < kExpanderInputs)
                SetStageBoxCorvexMicPreData(UBYTE(input + 1), value);
        } else if (IsDigitalCard(rack, device, UBYTE(number / kInputsPerCard))) {
            // The partner is found within the expander before the offset is added: input 6 of the
            // second expander has partner 7, stored as 39.
            SetStageBoxCorvexMicPreData(UBYTE(device * kExpanderInputs + DigitalPartner(number)), value);
        }
        break;
    }
    default: return false;
    }
    const int rows = channel->GetChannelType() == cChannel::eInput ? InputRowCount()
                     : channel->GetChannelType() == cChannel::eMix ? MixRowCount()
                                                                   : 0;
    // Column 0 is the preamp in both the input and the mix map. Every row is announced because
    // several channels can be patched to the same preamp. The test keeps an empty table from
    // producing a row of -1.
    if (rows > 0)
        emit dataChanged(createIndex(0, 0), createIndex(rows - 1, 0), {});
    // Both signals go out whatever the channel's type, since an input and a mix can show the safe
    // of the same socket.
    emit InputSafeChanged();
    emit MixSafeChanged();
    return true;
}

// ---- cells ----------------------------------------------------------------

QVariant cSceneSafesTableModelBase::data(const QModelIndex& index, int role) const
{
    // Bounds are checked against the current type before the dispatch, because most cell readers
    // index their column map without a check of their own.
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount() || index.column() < 0 ||
        index.column() >= columnCount())
        return QVariant();
    switch (mSafeType) {
    case ST_INPUT: return InputData(index, role);
    case ST_FX_SEND: return FXSendData(index, role);
    case ST_FX_RETURN: return FXReturnData(index, role);
    case ST_MIX: return MixData(index, role);
    case ST_DCA: return DCAData(index, role);
    case ST_SOFTKEY: return SoftkeyData(index, role);
    case ST_MIDI_STRIP: return MIDIStripData(index, role);
    case ST_FX: return FXData(index, role);
    case ST_MUTE_GROUP: return MuteGroupData(index, role);
    case ST_IP_CONTROLLER: return IPControllerData(index, role);
    default: return QVariant();
    }
}

QVariant cSceneSafesTableModelBase::InputData(const QModelIndex& index, int) const
{
    const auto item = tSafes::eInputSafeType(INPUT_SAFE_MAP[index.column()].mItem);
    // An invalid QVariant is how this model says a cell does not exist, which is different from
    // false. CellExists() relies on it to refuse edits.
    if (!InputSafeTypeEnabled(item))
        return QVariant();
    const int channel = GetInputChannelFromRow(index.row());
    if (channel >= kInputChannels)
        return QVariant();
    // Only a stereo pair has an image, so a mono row leaves this column empty.
    if (item == kInputStereoImageItem && !GetInputChannelIsStereo(channel))
        return QVariant();
    if (item == kPreampItem) {
        bool valid = false;
        const bool value = GetMicPreData(sChannelStripKey(eInputChannelStrip, UBYTE(channel)), valid);
        return valid ? QVariant(value) : QVariant();
    }
    // For a stereo row this reads the left channel only, which is enough for edits made here
    // because SetInputData() writes both sides.
    return QVariant(GetInputData(item, UBYTE(channel)));
}

QVariant cSceneSafesTableModelBase::FXSendData(const QModelIndex& index, int) const
{
    const auto item = tSafes::eFXSendSafeType(FX_SEND_SAFE_MAP[index.column()].mItem);
    if (!FXSendSafeTypeEnabled(item))
        return QVariant();
    return QVariant(GetFXSendData(item, UBYTE(index.row())));
}

QVariant cSceneSafesTableModelBase::FXReturnData(const QModelIndex& index, int) const
{
    const auto item = tSafes::eFXReturnSafeType(FX_RETURN_SAFE_MAP[index.column()].mItem);
    if (!FXReturnSafeTypeEnabled(item))
        return QVariant();
    // Row 3 reads channel 6, the first of its pair; the setter writes 6 and 7 together.
    return QVariant(GetFXReturnData(item, UBYTE(2 * index.row())));
}

QVariant cSceneSafesTableModelBase::MixData(const QModelIndex& index, int role) const
{
    return MixData(index.row(), index.column(), role);
}

// Also public and callable without an index, so it checks the column itself. A bad row is caught
// by the conversion, which returns -1.
QVariant cSceneSafesTableModelBase::MixData(int row, int column, int) const
{
    if (column < 0 || column >= MixColumnCount())
        return QVariant();
    const auto item = tSafes::eMixSafeType(MIX_SAFE_MAP[column].mItem);
    if (!MixSafeTypeEnabled(item))
        return QVariant();
    bool panAvailable = true;
    const int mix = ConvertRowToMixOutputNumber(row, panAvailable);
    if (mix < 0 || mix >= kMixNumbers)
        return QVariant();
    if (item == kPreampItem) {
        bool valid = false;
        const bool value = GetMicPreData(MixStripKey(UBYTE(mix)), valid);
        return valid ? QVariant(value) : QVariant();
    }
    // The pan item is left empty for mono auxes, mono matrices and mains that are not stereo.
    if (item == kMixPanItem && !panAvailable)
        return QVariant();
    return QVariant(GetMixData(item, UBYTE(mix)));
}

QVariant cSceneSafesTableModelBase::DCAData(const QModelIndex& index, int) const
{
    const auto item = tSafes::eDCASafeType(DCA_SAFE_MAP[index.column()].mItem);
    return DCASafeTypeEnabled(item) ? QVariant(GetDCAData(item, UBYTE(index.row()))) : QVariant();
}

QVariant cSceneSafesTableModelBase::MuteGroupData(const QModelIndex& index, int) const
{
    const auto item = tSafes::eMuteGroupSafeType(MUTE_GROUP_SAFE_MAP[index.column()].mItem);
    return MuteGroupSafeTypeEnabled(item) ? QVariant(GetMuteGroupData(item, UBYTE(index.row()))) : QVariant();
}

QVariant cSceneSafesTableModelBase::MIDIStripData(const QModelIndex& index, int) const
{
    const auto item = tSafes::eMIDIStripSafeType(MIDISTRIP_SAFE_MAP[index.column()].mItem);
    return MIDISafeTypeEnabled(item) ? QVariant(GetMIDIStripData(item, UBYTE(index.row()))) : QVariant();
}

QVariant cSceneSafesTableModelBase::SoftkeyData(const QModelIndex& index, int) const
{
    // This table has a single column, so the row alone names the softkey.
    return QVariant(GetSoftkeyData(UBYTE(index.row())));
}

QVariant cSceneSafesTableModelBase::FXData(const QModelIndex& index, int) const
{
    return QVariant(GetFXData(tSafes::eFXSafeType(FX_SAFE_MAP[index.column()].mItem), UBYTE(index.row())));
}

QVariant cSceneSafesTableModelBase::IPControllerData(const QModelIndex& index, int role) const
{
    const int item = IP_CONTROLLER_SAFE_MAP[index.column()].mItem;
    if (!IPControllerSafeTypeEnabled(tSafes::eIPControllerSafeType(item)))
        return QVariant();
    if (role == kStatusTextRole) {
        // Items 0 and 1 are the mix rack's controllers, 2 and 3 the surface's.
        cIPCtlrStatusManager* status =
            cUIManagerHolder::HasInstance() ? cUIManagerHolder::Instance()->GetIPCtlrStatusManager(item < 2) : nullptr;
        // Gives an empty string, not an invalid value, when there is no status manager; the cell
        // still exists and the delegate falls back to its standard label.
        if (!status)
            return QVariant(QString());
        const auto model = (item % 2) ? eIPControllerLumo8 : eIPControllerLumo6;
        return QVariant(status->GetIPStatus(model, UWORD(index.row())).mUnitName);
    }
    return QVariant(GetIPControllerData(tSafes::eIPControllerSafeType(item), UBYTE(index.row())));
}

// Existence is judged by the same code that fills the cell, so display and editing cannot disagree
// about which cells are there.
bool cSceneSafesTableModelBase::CellExists(const QModelIndex& index) const
{
    return data(index, Qt::DisplayRole).isValid();
}

bool cSceneSafesTableModelBase::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // A cell that is not there (a mono input's stereo image, a mono aux's
    // pan, a preamp nobody can reach, a switched-off item) takes no edit.
    if (!CellExists(index))
        return false;
    // The writers take their columns and rows from the index unchecked; the test above has already
    // proved them within the current table.
    bool done = false;
    switch (mSafeType) {
    case ST_INPUT: done = SetInputData(index, value, role); break;
    case ST_FX_SEND: done = SetFXSendData(index, value, role); break;
    case ST_FX_RETURN: done = SetFXReturnData(index, value, role); break;
    case ST_MIX: done = SetMixData(index, value, role); break;
    case ST_DCA: done = SetDCAData(index, value, role); break;
    case ST_SOFTKEY: done = SetSoftkeyData(index, value, role); break;
    case ST_MIDI_STRIP: done = SetMIDIStripData(index, value, role); break;
    case ST_FX: done = SetFXData(index, value, role); break;
    case ST_MUTE_GROUP: done = SetMuteGroupData(index, value, role); break;
    case ST_IP_CONTROLLER: done = SetIPControllerData(index, value, role); break;
    default: return false;
    }
    // Sent after the writer has finished its reset, so listeners to this signal read the new
    // value. A failed write announces nothing here.
    if (done)
        emit dataChanged(index, index, {});
    return done;
}

// The channel is looked up before the reset starts. Ordinary items are written to both sides of a
// stereo pair, so with pair 0 stereo an edit of row 0 writes channels 0 and 1.
bool cSceneSafesTableModelBase::SetInputData(const QModelIndex& index, const QVariant& value, int)
{
    const auto item = tSafes::eInputSafeType(INPUT_SAFE_MAP[index.column()].mItem);
    const int channel = GetInputChannelFromRow(index.row());
    beginResetModel();
    bool done = true;
    // The preamp path finds its own stereo partner and emits its own signals, so neither is
    // repeated in this branch; its result tells setData() whether anything was written.
    if (item == kPreampItem) {
        done = SetMicPreData(sChannelStripKey(eInputChannelStrip, UBYTE(channel)), value.toBool());
    } else {
        SetInputData(item, UBYTE(channel), value.toBool());
        if (GetInputChannelIsStereo(channel) && channel + 1 < kInputChannels)
            SetInputData(item, UBYTE(channel + 1), value.toBool());
        emit InputSafeChanged();
    }
    endResetModel();
    return done;
}

bool cSceneSafesTableModelBase::SetFXSendData(const QModelIndex& index, const QVariant& value, int)
{
    // The pattern shared by the plain setters: write, emit the type's signal, then end the reset.
    // Listeners already find the new value in storage, and views read it again once the reset
    // ends.
    beginResetModel();
    SetFXSendData(tSafes::eFXSendSafeType(FX_SEND_SAFE_MAP[index.column()].mItem), UBYTE(index.row()), value.toBool());
    emit FXSendSafeChanged();
    endResetModel();
    return true;
}

bool cSceneSafesTableModelBase::SetFXReturnData(const QModelIndex& index, const QVariant& value, int)
{
    const auto item = tSafes::eFXReturnSafeType(FX_RETURN_SAFE_MAP[index.column()].mItem);
    beginResetModel();
    // Both channels of the pair get the value, because the reader looks only at the first one.
    SetFXReturnData(item, UBYTE(2 * index.row()), value.toBool());
    SetFXReturnData(item, UBYTE(2 * index.row() + 1), value.toBool());
    emit FXReturnSafeChanged();
    endResetModel();
    return true;
}

bool cSceneSafesTableModelBase::SetMixData(const QModelIndex& index, const QVariant& value, int)
{
    const auto item = tSafes::eMixSafeType(MIX_SAFE_MAP[index.column()].mItem);
    // A result of -1 would turn into 255 when narrowed to a byte; setData() prevents this, as such
    // a row has no cell.
    const int mix = ConvertRowToMixOutputNumber(index.row());
    beginResetModel();
    bool done = true;
    if (item == kPreampItem) {
        // The mix number is turned into a strip key because preamp safes are found by channel
        // patch, not stored under the mix.
        done = SetMicPreData(MixStripKey(UBYTE(mix)), value.toBool());
    } else {
        SetMixData(item, UBYTE(mix), value.toBool());
        emit MixSafeChanged();
    }
    endResetModel();
    return done;
}

bool cSceneSafesTableModelBase::SetDCAData(const QModelIndex& index, const QVariant& value, int)
{
    beginResetModel();
    SetDCAData(tSafes::eDCASafeType(DCA_SAFE_MAP[index.column()].mItem), UBYTE(index.row()), value.toBool());
    emit DCASafeChanged();
    endResetModel();
    return true;
}

bool cSceneSafesTableModelBase::SetMuteGroupData(const QModelIndex& index, const QVariant& value, int)
{
    beginResetModel();
    SetMuteGroupData(tSafes::eMuteGroupSafeType(MUTE_GROUP_SAFE_MAP[index.column()].mItem), UBYTE(index.row()),
                     value.toBool());
    emit MuteGroupSafeChanged();
    endResetModel();
    return true;
}

bool cSceneSafesTableModelBase::SetMIDIStripData(const QModelIndex& index, const QVariant& value, int)
{
    beginResetModel();
    SetMIDIStripData(tSafes::eMIDIStripSafeType(MIDISTRIP_SAFE_MAP[index.column()].mItem), UBYTE(index.row()),
                     value.toBool());
    emit MIDIStripSafeChanged();
    endResetModel();
    return true;
}

bool cSceneSafesTableModelBase::SetSoftkeyData(const QModelIndex& index, const QVariant& value, int)
{
    beginResetModel();
    // No item is passed on, as softkeys have one safe each.
    SetSoftkeyData(UBYTE(index.row()), value.toBool());
    emit SoftkeySafeChanged();
    endResetModel();
    return true;
}

bool cSceneSafesTableModelBase::SetFXData(const QModelIndex& index, const QVariant& value, int)
{
    beginResetModel();
    SetFXData(tSafes::eFXSafeType(FX_SAFE_MAP[index.column()].mItem), UBYTE(index.row()), value.toBool());
    emit FXSafeChanged();
    endResetModel();
    return true;
}

bool cSceneSafesTableModelBase::SetIPControllerData(const QModelIndex& index, const QVariant& value, int)
{
    beginResetModel();
    SetIPControllerData(tSafes::eIPControllerSafeType(IP_CONTROLLER_SAFE_MAP[index.column()].mItem),
                        UBYTE(index.row()), value.toBool());
    emit IPControllerSafeChanged();
    endResetModel();
    return true;
}

// ---- configuration and devices ----------------------------------------------

void cSceneSafesTableModelBase::InputConfigurationChanged()
{
    // Changing the stereo pairing changes the number of input rows, so a displayed input table is
    // reset as a whole. The signal below is sent whichever table is displayed.
    if (mSafeType == ST_INPUT) {
        beginResetModel();
        endResetModel();
    }
    emit InputSafeChanged();
}

void cSceneSafesTableModelBase::MixerConfigurationChanged()
{
    // The rows of these two tables come from the mixer's strip counts; a change in them shifts
    // which mix each row means.
    if (mSafeType == ST_FX_SEND || mSafeType == ST_MIX) {
        beginResetModel();
        endResetModel();
    }
}

void cSceneSafesTableModelBase::CorvexDeviceStatusChangedSlot(cCorvexStatusManager*, UBYTE)
{
    // The preamp cells of inputs and mixes follow the expanders.
    if (mSafeType == ST_INPUT || mSafeType == ST_MIX) {
        beginResetModel();
        endResetModel();
    }
}

void cSceneSafesTableModelBase::IPCtlrStatusChangedSlot(eIPControllerManagerType, UWORD)
{
    // The status text in the cells comes straight from the status manager, so the reset makes
    // views ask for it again; no other table uses it.
    if (mSafeType == ST_IP_CONTROLLER) {
        beginResetModel();
        endResetModel();
    }
}
