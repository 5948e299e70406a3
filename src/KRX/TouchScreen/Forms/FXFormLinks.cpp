// The FX page's links between its bottom controls and the engine objects the
// selected patch puts behind them, and their rebuilding when the patch, the
// configurations, the surface's PAFL number or the current mix change.
#include "KRX/TouchScreen/Forms/FXForm.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Configuration/InputConfigurationSettings.h"
#include "KRX/KRXCommon/Configuration/MixerConfigurationSettings.h"
#include "KRX/KRXCommon/MeteringDefines/MeterPoint.h"
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/AudioReceivePoint.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/FXUnit.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/GUIMeteringUtility.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscoveryObjectBase.h"
#include "KRX/TouchScreen/Forms/FXInsertControlForm.h"
#include "QZNet/Core/SystemBuilder.h"
#include "QtGUIComponents/QZNetDrivers/StereoReadyMeterDriverWrapper.h"
#include "QtGUIComponents/QZNetDrivers/SwitchControlDriverWrapper.h"
#include "QtGUIComponents/QZNetDrivers/SwitchWidgetDriver.h"

namespace FXFormLinksLocal {
// Parameter number used for a page driver's end of a link, both in Add and in the extra link of a
// stereo direct output.
constexpr UWORD kValue = 4096;
// Parameter number on a "Direct Output, Input Channel" object that the send fader is linked to.
constexpr UWORD kInsertSwitch = 0x1001;

// Without a discovered rack the prefix is empty and callers still build a name, just without a
// host in front.
QByteArray RackPrefix()
{
    if (cStageBoxDiscoveryObjectBase* rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject())
        return rack->GetHostPrefix();
    return QByteArray();
}
QByteArray SurfacePrefix()
{
    if (cSurfaceDiscovery* surface = cSurfaceDiscovery::Instance())
        if (cSurfaceDiscoveryObjectBase* object = surface->GetSurfaceDiscoveryObject())
            return object->GetHostPrefix();
    return QByteArray();
}
// A negative number means the format is taken as it stands; otherwise the number is printed into
// it. Numbers are printed unchanged, so callers holding zero-based indices add one first: Rack("FX
// Manager %02d", 3) ends in "FX Manager 03".
QByteArray Rack(const char* format, int number = -1)
{
    return RackPrefix() + (number < 0 ? QByteArray(format) : QString::asprintf(format, number).toLatin1());
}
// Returns a copy, so a builder works from one configuration throughout. With no rack it is a
// default-constructed one.
sMixerConfigurationSettings Mixer()
{
    if (cStageBoxDiscoveryObjectBase* rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject())
        return rack->GetMixerConfiguration();
    return sMixerConfigurationSettings();
}
// Takes a zero-based input; the halving sends both sides to the same pair, so inputs 4 and 5 both
// ask about pair 2.
bool InputPairStereo(int input)
{
    if (cStageBoxDiscoveryObjectBase* rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject())
        return rack->GetInputConfiguration().IsPairStereo(input / 2);
    return false;
}
// Takes a zero-based unit and names the driver from one: unit 0 with "FXSend %d Control" and "
// Fader" gives "FXSend 1 Control Fader". The role carries its own leading space.
QByteArray Driver(const char* format, int unit, const char* role)
{
    return QString::asprintf(format, unit + 1).toLatin1() + role;
}
// Only appends to the list; nothing reaches the system builder until MakeLinks runs. The parameter
// is computed as int and narrowed to 16 bits here, so an offset sum must stay below 0x10000.
void Add(QList<sParameterLinkingCommand>& links, const QByteArray& engine, int parameter, const QByteArray& driver)
{
    links << CreateLinkingCommand(engine.constData(), UWORD(parameter), driver.constData(), kValue, true, 0, 1);
}
// The three links of a strip against one mixer: level, PAFL and mute.
void AddStrip(QList<sParameterLinkingCommand>& links, const QByteArray& mixer, int level, int pafl, int mute,
              const char* prefix, int unit)
{
    Add(links, mixer, level, Driver(prefix, unit, " Fader"));
    Add(links, mixer, pafl, Driver(prefix, unit, " PAFL"));
    Add(links, mixer, mute, Driver(prefix, unit, " Mute"));
}
// Types 8 and 9 are the two input channel inserts and 21 to 27 the mix inserts, the same split
// CreateInsertInAssignments uses to name the intermediate.
bool IsInsertSend(int type) { return type == 8 || type == 9 || (type >= 21 && type <= 27); }
// Null for a null point, for a point whose parent is not a channel, and for a parent that fails
// the cast, so callers need just one test.
cChannel* OwningChannel(const cAudioSendPoint* point)
{
    return point && point->GetParentType() == PARENT_CHANNEL ? dynamic_cast<cChannel*>(point->GetParent()) : nullptr;
}
cChannel* OwningChannel(const cAudioReceivePoint* point)
{
    return point && point->GetParentType() == PARENT_CHANNEL ? dynamic_cast<cChannel*>(point->GetParent()) : nullptr;
}
// The mix insert intermediate of an insert send, or empty for a mix the
// configuration does not have.
QByteArray MixInsertIntermediate(const cAudioSendPoint* source, const sMixerConfigurationSettings& mixer)
{
    // Main strips are checked by number and other mixes by their whole key. The check has to come
    // before GetNumberOfMixChannel, whose result is built into the object name.
    const sChannelStripKey key = source->CurrentChannelStripKey();
    const bool valid = key.mType == eMainChannelStrip ? mixer.IsMainChannelStripNumberValid(key.mNumber)
                                                      : mixer.DoesMixChannelExist(key);
    if (!valid)
        return QByteArray();
    return Rack("Insert, Mix Channel %02d - Intermediate", int(mixer.GetNumberOfMixChannel(key)) + 1);
}
} // namespace FXFormLinksLocal

void cFXForm::CreateStaticAssignments()
{
    using namespace FXFormLinksLocal;
    // These links depend on the unit number and not on the patch. They are made directly on the
    // drivers and kept in none of the link lists, so RemoveLinks and the rebuilds leave them
    // alone.
    for (int u = 0; u < kUnits; ++u) {
        const QByteArray returnEQ = Rack("Parametric EQ, FX Return %02d - Intermediate", u + 1);
        mUnits[size_t(u)].mPEQInDriver->Link(returnEQ.constData(), 4099, 0, 1);
        mFXInsertControlForms[size_t(u)]->CreateStaticAssignments(Rack("FX Manager %02d", u + 1).constData(),
                                                                  returnEQ.constData(), 0);
    }
    // Source, follow fader and follow mute sit on consecutive parameters 4096, 4097 and 4098, in
    // the order of mDirectOutDrivers.
    const QByteArray directOutputs = Rack("Global Direct Outputs");
    for (int i = 0; i < 3; ++i)
        mDirectOutDrivers[size_t(i)]->Link(directOutputs.constData(), UWORD(4096 + i), 0, 1);
    // The fourth driver carries the surface's PAFL number, so its object takes the surface's host
    // prefix instead of the rack's.
    const QByteArray banks = SurfacePrefix() + "Bank Switcher Manager";
    mDirectOutDrivers[3]->Link(banks.constData(), 4117, 0, 1);
}

void cFXForm::RemoveLinks(QList<sParameterLinkingCommand>* links)
{
    // Queues each stored command again with its remove mark set, so the removal names the same two
    // ends as the link did. The list ends up empty even when there is no system builder, which is
    // what StartList expects of the next build.
    while (!links->isEmpty()) {
        sParameterLinkingCommand command = links->takeFirst();
        command.mRemove = 0xFF;
        if (gSystemBuilder)
            gSystemBuilder->AddLinkCommandToList(command, command.mBidirectional != 0);
    }
}

// Queues the commands but keeps them in the list, since RemoveLinks needs them later to undo the
// links. An empty list queues nothing.
void cFXForm::MakeLinks(QList<sParameterLinkingCommand>* links)
{
    if (!gSystemBuilder)
        return;
    for (const sParameterLinkingCommand& command : *links)
        gSystemBuilder->AddLinkCommandToList(command, command.mBidirectional != 0);
}

void cFXForm::StartList(QList<sParameterLinkingCommand>& links, const char* builder, UBYTE unit)
{
    // The normal case: callers remove or clear the old links before they build new ones.
    if (links.isEmpty())
        return;
    QZ_ERROR("%s called for FXUnit:%d but the QList was not empty", builder, int(unit));
    // The old links go now; queued again they would stay made twice.
    RemoveLinks(&links);
}

// Picks the engine object from the source patched to the unit's first input: a mix, an input's
// direct output or the unit's own FX send. Any other source, or none, leaves the list empty and
// the strip without links.
void cFXForm::CreateDynamicSendAssignments(cFXUnit* unit)
{
    using namespace FXFormLinksLocal;
    if (!unit)
        return;
    const UBYTE u = unit->GetFXUnitNumber();
    QList<sParameterLinkingCommand>& links = mSendLinks[u];
    StartList(links, "CreateDynamicSendAssignments", u);
    const cAudioSendPoint* source = unit->GetSendPointForFirstAudioReceivePoint();
    if (source) {
        const int type = int(source->GetAudioSource().meType);
        // The surface's PAFL number selects one parameter within each strip's block of ten, so
        // these links must be rebuilt when it changes.
        const int p = mSurfacePAFLNumber;
        const sMixerConfigurationSettings mixer = Mixer();
        if (type >= 12 && type <= 18) {
            const sChannelStripKey key = source->CurrentChannelStripKey();
            // A patch can name a mix the present configuration lacks; such a strip gets no links.
            if (mixer.DoesMixChannelExist(key)) {
                const int m = mixer.GetNumberOfMixChannel(key);
                // For mix 3 and PAFL number 1 the level is 0x2003, the PAFL 0xA280 + 30 + 1 =
                // 0xA29F and the mute 0x2043.
                AddStrip(links, Rack("Mix Mixer"), 0x2000 + m, 0xA280 + 10 * m + p, 0x2040 + m, "FXSend %d Control", u);
            }
        } else if (type == 7) {
            const int i = source->GetAudioSource().mNumber;
            const QByteArray direct = Rack("Direct Output, Input Channel %02d", i + 1);
            // A direct output gets a fader link alone; no PAFL or mute link is made for it.
            Add(links, direct, kInsertSwitch, Driver("FXSend %d Control", u, " Fader"));
            // In a stereo pair the fader also drives the next input's direct output. With i = 4
            // the first link names channel 05 and this one channel 06.
            if (InputPairStereo(i))
                links << CreateLinkingCommand(Driver("FXSend %d Control", u, " Fader").constData(), kValue,
                                              Rack("Direct Output, Input Channel %02d", i + 2).constData(), kInsertSwitch,
                                              false, 0, 0);
        } else if (type == 29) {
            // For unit index 2 and PAFL number 1: level 0x1002, PAFL 0x1020 + 20 + 1 = 0x1035,
            // mute 0x1012.
            AddStrip(links, Rack("FX Send Mixer"), 0x1000 + u, 0x1020 + 10 * u + p, 0x1010 + u, "FXSend %d Control", u);
        }
    }
    MakeLinks(&links);
}

// The counterpart for the return strip, chosen by where the unit's first output goes: a mix, an
// input channel or the unit's own FX return. Other targets get no links.
void cFXForm::CreateDynamicReturnAssignments(cFXUnit* unit)
{
    using namespace FXFormLinksLocal;
    if (!unit)
        return;
    const UBYTE u = unit->GetFXUnitNumber();
    QList<sParameterLinkingCommand>& links = mReturnLinks[u];
    StartList(links, "CreateDynamicReturnAssignments", u);
    const cAudioReceivePoint* target = unit->GetReceivePointForFirstAudioSendPoint();
    if (target) {
        const int type = int(target->GetAudioTarget().meType);
        const int p = mSurfacePAFLNumber;
        if (type == 22 || type == 23 || type == 25 || type == 26 || (type >= 28 && type <= 30)) {
            const sMixerConfigurationSettings mixer = Mixer();
            const sChannelStripKey key = target->CurrentChannelStripKey();
            if (mixer.DoesMixChannelExist(key)) {
                const int m = mixer.GetNumberOfMixChannel(key);
                AddStrip(links, Rack("Mix Mixer"), 0x2000 + m, 0xA280 + 10 * m + p, 0x2040 + m, "FXReturn %d Control",
                         u);
            }
        } else if (type == 8) {
            const int i = target->GetAudioTarget().mNumber;
            // The mask keeps the PAFL block index within 0 to 127, while level and mute use the
            // full input number. Input index 5 with PAFL number 0 gives level 0x3005, PAFL 0x3532
            // and mute 0x3185.
            AddStrip(links, Rack("Input Mixer"), 0x3000 + i, 0x3500 + 10 * (i & 0x7F) + p, 0x3180 + i,
                     "FXReturn %d Control", u);
        } else if (type == 11) {
            // Each unit takes two places in this mixer, so the steps are doubled: unit index 3
            // with PAFL number 1 gives level 0x1806, PAFL 0x1940 + 60 + 1 = 0x197D and mute
            // 0x1866.
            AddStrip(links, Rack("FX Return Mixer"), 0x1800 + 2 * u, 0x1940 + 20 * u + p, 0x1860 + 2 * u,
                     "FXReturn %d Control", u);
        }
    }
    MakeLinks(&links);
}

// Links the unit's current-mix rotary to the level at which its return target feeds the current
// mix. The parameter is a crosspoint: a row for the target plus a column for the mix.
void cFXForm::CreateCurrentMixSendAssignments(cFXUnit* unit)
{
    using namespace FXFormLinksLocal;
    if (!unit)
        return;
    const UBYTE u = unit->GetFXUnitNumber();
    QList<sParameterLinkingCommand>& links = mCurrentMixSendLinks[u];
    StartList(links, "CreateCurrentMixSendAssignments", u);
    const cAudioReceivePoint* target = unit->GetReceivePointForFirstAudioSendPoint();
    // This test also rejects a null current mix, which is dereferenced just below.
    if (target && IsCurrentMixChannelTypeRelivantForFXSendLevel()) {
        const sMixerConfigurationSettings mixer = Mixer();
        const sChannelStripKey mix = mCurrentMixChannel->GetChannelStripKey();
        const int b = mixer.GetBusNumberForMix(mix);
        const int type = int(target->GetAudioTarget().meType);
        const QByteArray driver = Driver("FXCurrent Mix %d Control", u, " Current Mix Send Level");
        if (type == 22 || type == 23) {
            const sChannelStripKey group = target->CurrentChannelStripKey();
            // Here the column is the mix's channel number, whereas the other two branches use its
            // bus number. Group 2 into mix 5 gives 0x4280 + 128 + 5 = 0x4305.
            if (mixer.DoesMixChannelExist(group))
                Add(links, Rack("Mix Mixer"),
                    0x4280 + 64 * mixer.GetNumberOfMixChannel(group) + mixer.GetNumberOfMixChannel(mix), driver);
        } else if (type == 8) {
            // Rows are 64 apart: input index 3 into bus 10 gives 0x9A00 + 192 + 10 = 0x9ACA.
            Add(links, Rack("Input Mixer"), 0x9A00 + 64 * target->GetAudioTarget().mNumber + b, driver);
        } else if (type == 11) {
            // Rows are 128 apart per unit, twice an input's step: unit index 1 into bus 4 gives
            // 0x3280 + 128 + 4 = 0x3304.
            Add(links, Rack("FX Return Mixer"), 0x3280 + 128 * u + b, driver);
        }
    }
    MakeLinks(&links);
}

// Links the insert form's controls to the insert intermediates behind the unit's first input and,
// for a dual mono insert, its second. The form builds the commands; they are kept in this page's
// list like the others.
void cFXForm::CreateInsertInAssignments(cFXUnit* unit)
{
    using namespace FXFormLinksLocal;
    if (!unit)
        return;
    const UBYTE u = unit->GetFXUnitNumber();
    QList<sParameterLinkingCommand>& links = mInsertInLinks[u];
    StartList(links, "CreateInsertInAssignments", u);
    cFXInsertControlForm* insert = mFXInsertControlForms[u];
    const sMixerConfigurationSettings mixer = Mixer();
    // The intermediate behind an insert send; the first input of a unit on
    // the right of a stereo input pair is the pair's, linked from the left.
    auto intermediate = [&](const cAudioSendPoint* source, bool checkPair) -> QByteArray {
        if (!source)
            return QByteArray();
        const int type = int(source->GetAudioSource().meType);
        const int i = source->GetAudioSource().mNumber;
        if (type >= 21 && type <= 27)
            return MixInsertIntermediate(source, mixer);
        // With a stereo pair and the check on, input index 5 yields no name, while index 4 yields
        // "Insert 1, Input Channel 05 - Intermediate" for type 8.
        if ((type == 8 || type == 9) && !(checkPair && (i & 1) && InputPairStereo(i)))
            return Rack(type == 8 ? "Insert 1, Input Channel %02d - Intermediate"
                                  : "Insert 2, Input Channel %02d - Intermediate",
                        i + 1);
        return QByteArray();
    };
    const cAudioReceivePoint* first = unit->GetAudioReceivePoint(0);
    const QByteArray firstName = intermediate(first ? first->GetSendPoint() : nullptr, true);
    if (!firstName.isEmpty())
        links << insert->CreateInsertLinkingCommand(firstName.constData());
    // In dual mono each input has its own insert, so the second is looked up without the pair
    // check; a right-hand input still gets its link.
    if (unit->IsFXDualMonoInsert()) {
        const cAudioReceivePoint* second = unit->GetAudioReceivePoint(1);
        const QByteArray secondName = intermediate(second ? second->GetSendPoint() : nullptr, false);
        if (!secondName.isEmpty())
            links << insert->CreateInsertSecondLinkingCommand(secondName.constData());
    }
    MakeLinks(&links);
}

// Points the input meters at whatever feeds the unit's first input. Insert sources are metered in
// the insert form, all others in the send strip.
void cFXForm::ResetSendPointMeters(cFXUnit* unit)
{
    using namespace FXFormLinksLocal;
    if (!unit)
        return;
    const UBYTE u = unit->GetFXUnitNumber();
    cAudioSendPoint* source = unit->GetSendPointForFirstAudioReceivePoint();
    const bool stereo = source && cFXUnit::TreatSourceAsStereo(source->GetAudioSource());
    // With no source the type becomes 20, which is not an insert type, so control goes on to the
    // strip's meter and leaves it mono and unlinked.
    const int type = source ? int(source->GetAudioSource().meType) : 20;
    if (IsInsertSend(type)) {
        mFXInsertControlForms[u]->ResetSendPointMeters(stereo);
        mFXInsertControlForms[u]->LinkSendPointMeters(unit, stereo);
        return;
    }
    cStereoReadyMeterDriverWrapper* meter = mUnits[u].mSend.mMeterDriver;
    meter->SetStereo(stereo);
    // The old links go before the early return below, so an unpatched unit does not keep metering
    // its former source.
    meter->UnlinkMeters();
    if (!source)
        return;
    // The unit's own meter point, with a different meter type for stereo and mono.
    const sMeterPoint unitPoint{eMeterType(stereo ? 26 : 28), u};
    // A source that belongs to an FX unit, or an input's direct output, is metered at this unit.
    // Any other source owned by a channel uses that channel's main meter point.
    if (source->GetParentType() == PARENT_FX_UNIT || (source->GetParentType() == PARENT_CHANNEL && type == 7))
        cGUIMeteringUtility::LinkToMeteringRepeater(meter, unitPoint);
    else if (cChannel* channel = OwningChannel(source))
        cGUIMeteringUtility::LinkToMeteringRepeater(meter, channel->GetMainMeterPoint());
}

void cFXForm::ResetReceivePointMeters(cFXUnit* unit)
{
    using namespace FXFormLinksLocal;
    if (!unit)
        return;
    const UBYTE u = unit->GetFXUnitNumber();
    cAudioReceivePoint* target = unit->GetReceivePointForFirstAudioSendPoint();
    const bool stereo = target && cFXUnit::TreatTargetAsStereo(target->GetAudioTarget());
    // With no target, -1 matches none of the insert types and the return strip's meter is reset
    // instead.
    const int type = target ? int(target->GetAudioTarget().meType) : -1;
    if (type == 9 || type == 10 || (type >= 12 && type <= 21)) {
        mFXInsertControlForms[u]->ResetReceivePointMeters(stereo);
        mFXInsertControlForms[u]->LinkReceivePointMeters(unit, stereo);
        return;
    }
    cStereoReadyMeterDriverWrapper* meter = mUnits[u].mReturn.mMeterDriver;
    meter->SetStereo(stereo);
    meter->UnlinkMeters();
    // A target with no owning channel leaves the meter unlinked.
    if (cChannel* channel = OwningChannel(target))
        cGUIMeteringUtility::LinkToMeteringRepeater(meter, channel->GetMainMeterPoint());
}

// True for a mono or stereo aux or FX send strip that is on the left-hand side. False with no
// current mix, so callers may use mCurrentMixChannel once this returns true.
bool cFXForm::IsCurrentMixChannelTypeRelivantForFXSendLevel() const
{
    if (!mCurrentMixChannel)
        return false;
    switch (mCurrentMixChannel->GetChannelStripKey().mType) {
    case eMonoAuxChannelStrip:
    case eStereoAuxChannelStrip:
    case eMonoFXSendChannelStrip:
    case eStereoFXSendChannelStrip: return mCurrentMixChannel->IsLeftHandSide();
    default: return false;
    }
}

// The unit's input patch decides its source, so this renews the send strip and insert links along
// with the source meters. Return and current-mix links depend on the output side and stay as they
// are.
void cFXForm::ReceivePointUpdated(cFXUnit* FXUnit)
{
    if (!FXUnit)
        return;
    const UBYTE u = FXUnit->GetFXUnitNumber();
    ResetSendPointMeters(FXUnit);
    // Removal has to precede the build: the builder appends to this list, and StartList logs an
    // error if it still holds commands.
    RemoveLinks(&mSendLinks[u]);
    CreateDynamicSendAssignments(FXUnit);
    RemoveLinks(&mInsertInLinks[u]);
    CreateInsertInAssignments(FXUnit);
    // Only the selected unit's bottom panels are on show, so a change to another unit needs no new
    // layout.
    if (u == mSelectedFXUnit)
        ResetBottomPanels();
}

// The output side's counterpart: the target decides the return strip, its meters and the
// current-mix level.
void cFXForm::SendPointUpdated(cFXUnit* FXUnit)
{
    if (!FXUnit)
        return;
    const UBYTE u = FXUnit->GetFXUnitNumber();
    ResetReceivePointMeters(FXUnit);
    RemoveLinks(&mReturnLinks[u]);
    CreateDynamicReturnAssignments(FXUnit);
    // Removed whether or not the current mix still qualifies, so no old crosspoint stays linked.
    RemoveLinks(&mCurrentMixSendLinks[u]);
    if (IsCurrentMixChannelTypeRelivantForFXSendLevel())
        CreateCurrentMixSendAssignments(FXUnit);
    if (u == mSelectedFXUnit)
        ResetBottomPanels();
}

void cFXForm::RebuildAfterConfigurationChange(bool mixer)
{
    for (int u = 0; u < kUnits; ++u) {
        cFXUnit* fx = Unit(u);
        if (!fx)
            continue;
        // Stereo treatment and channel meter points are looked up afresh, since either
        // configuration may have altered them.
        ResetSendPointMeters(fx);
        ResetReceivePointMeters(fx);
        RemoveLinks(&mSendLinks[size_t(u)]);
        CreateDynamicSendAssignments(fx);
        // An input configuration change skips the return and current-mix links; a mixer change
        // also renews these, as mix numbers go into their parameters.
        if (mixer) {
            RemoveLinks(&mReturnLinks[size_t(u)]);
            CreateDynamicReturnAssignments(fx);
            RemoveLinks(&mCurrentMixSendLinks[size_t(u)]);
            if (IsCurrentMixChannelTypeRelivantForFXSendLevel())
                CreateCurrentMixSendAssignments(fx);
        }
        // The old insert links are forgotten, not removed: the new
        // configuration may have taken their intermediate away (the right
        // side of a pair just made stereo has none), and a removal naming
        // it would be reported as not found.
        mInsertInLinks[size_t(u)].clear();
        // The list was just cleared, so StartList finds nothing to log or remove.
        CreateInsertInAssignments(fx);
    }
    // Done once after the loop, when the selected unit's links and meters are already renewed.
    ResetBottomPanels();
}

void cFXForm::MixerConfigurationChanged(bool ShowRecall)
{
    Q_UNUSED(ShowRecall);
    RebuildAfterConfigurationChange(true);
}

// Return and current-mix links are left in place here; send links are rebuilt because a direct
// output's second link depends on input pairing.
void cFXForm::InputConfigurationChanged() { RebuildAfterConfigurationChange(false); }

void cFXForm::SurfacePAFLChanged(UBYTE Value)
{
    if (Value == mSurfacePAFLNumber)
        return;
    // The PAFL number enters the parameters of the send and return strips alone, so the other two
    // sets of lists are untouched. All old links are queued for removal before any new one is
    // queued.
    for (int u = 0; u < kUnits; ++u) {
        RemoveLinks(&mSendLinks[size_t(u)]);
        RemoveLinks(&mReturnLinks[size_t(u)]);
    }
    mSurfacePAFLNumber = Value;
    // The builders read the member, so it must be set before this loop. They return at once for a
    // null unit.
    for (int u = 0; u < kUnits; ++u) {
        CreateDynamicSendAssignments(Unit(u));
        CreateDynamicReturnAssignments(Unit(u));
    }
}

// Moves the current-mix rotaries of all units to another mix. A null channel is accepted: the old
// links go, none are made, and the visibility is still updated.
void cFXForm::MixChannelChanged(cChannel* Channel)
{
    if (Channel == mCurrentMixChannel)
        return;
    // Otherwise the previous mix's name changes would go on reaching this page.
    disconnect(mCurrentMixNameConnection);
    for (auto& links : mCurrentMixSendLinks)
        RemoveLinks(&links);
    // Must be set before the test and the builders below, which read it.
    mCurrentMixChannel = Channel;
    if (IsCurrentMixChannelTypeRelivantForFXSendLevel()) {
        mCurrentMixNameConnection =
            connect(Channel, &cChannel::ChannelNameChanged, this, &cFXForm::CurrentMixChannelNameChanged);
        // The signal reports later changes only, so the present name is fetched by calling the
        // slot once.
        CurrentMixChannelNameChanged();
        for (int u = 0; u < kUnits; ++u)
            CreateCurrentMixSendAssignments(Unit(u));
    }
    // Runs for every change of mix, since one that does not qualify affects what is shown too.
    SetCurentMixComponentsVisible();
}
