/*
 * Supplies a test surface: a container of plain channel strips, probes standing for the panel and
 * engine objects, and a fixture that builds a bank switcher manager on top of them. BuildSurface
 * sets the unit type, creates the probes, opens storage, builds the manager and links everything,
 * in that order. Links are made by object name, so the probe names must match exactly. Tests then
 * send messages through SendTo and read what the probes received. DestroySurface drops the manager
 * but keeps the probes, so a second surface can be built in the same test.
 */
#include "StripTestSurface.h"

#include "support/MixerConfigurations.h"

#include "Common/Qt/DebugTrace.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/SystemBuilder.h"

#include <cstdio>

namespace StripTestSurfaceFile {
// Channel numbers of a type run from 0 to mCount - 1.
struct sChannelRange {
    eChannelStripType mType;
    int mCount;
};
// The channels the test container holds.
const sChannelRange kChannels[] = {
    {eInputChannelStrip, 128},      {eMonoGroupChannelStrip, 2},   {eStereoGroupChannelStrip, 1},
    {eMonoAuxChannelStrip, 6},      {eStereoAuxChannelStrip, 3},   {eMonoFXSendChannelStrip, 4},
    {eStereoFXSendChannelStrip, 1}, {eMainChannelStrip, 6},        {eMonoMatrixChannelStrip, 2},
    {eStereoMatrixChannelStrip, 1}, {eFXReturnChannelStrip, 16},   {eDCAChannelStrip, 4},
    {eMonoWedgeChannelStrip, 1},    {eStereoIEMChannelStrip, 1},   {eMIDIChannelStrip, 1},
};

// Fills one or two numbers into the format; b is ignored by a format with a single place. Text
// beyond 127 characters is cut.
std::string Format(const char* format, int a, int b = 0)
{
    char text[128];
    std::snprintf(text, sizeof(text), format, a, b);
    return text;
}
} // namespace StripTestSurfaceFile

// --- container -------------------------------------------------------------

void cStripTestChannels::Build()
{
    ++mBuilds;
    // Destroys the strips of an earlier build, so pointers taken from GetChannel before it are no
    // longer valid.
    mStrips.clear();
    sStripConfig unused;
    // Kept under key {0, 0} as the strip for "no channel", where GetChannel looks whatever number
    // it is given for that type.
    mStrips[{0, 0}].reset(new cChannelStripControl("Test Strip Unused", cChannelStripControl::kNumberOfParameters,
                                                   false, unused, mManager, mRack));
    for (const auto& range : StripTestSurfaceFile::kChannels) {
        for (int n = 0; n < range.mCount; ++n) {
            sStripConfig config;
            config.mType = range.mType;
            config.mNumber = UBYTE(n);
            // An FX return takes two DSP channels, so return 5 sits at 10. For the other types the
            // DSP channel equals the number.
            config.mDSPChannel = UBYTE(range.mType == eFXReturnChannelStrip ? 2 * n : n);
            const std::string name = StripTestSurfaceFile::Format("Test Strip %02d %03d", range.mType, n);
            mStrips[{range.mType, n}].reset(new cChannelStripControl(
                name.c_str(), cChannelStripControl::kNumberOfParameters, false, config, mManager, mRack));
        }
    }
}

// Returns a strip that the container still owns, or null. An unknown type is logged. A known type
// with a number beyond its count, such as DCA 4 where 0 to 3 exist, gives null without a log.
cChannelStripControl* cStripTestChannels::GetChannel(eChannelStripType type, UBYTE number)
{
    if (type == eNoChannelStrip)
        number = 0;
    // Type 9 lies within the range of the enum but is refused like one above it.
    if (type > eMIDIChannelStrip || type == 9) {
        QZ_ERROR("Unknown eChannelStripType 0x%X", unsigned(type));
        return nullptr;
    }
    auto found = mStrips.find({int(type), int(number)});
    return found == mStrips.end() ? nullptr : found->second.get();
}

void cStripTestChannels::SelectMixChannel(eChannelStripType type, UBYTE number, UBYTE dsp)
{
    // Counts the call once, however many strips it is passed on to, so a test can check how often
    // the manager made it. The calls below count themselves the same way.
    ++mCalls["SelectMixChannel"];
    ForEach([&](cChannelStripControl* strip) { strip->SelectMixChannel(type, number, dsp); });
}

void cStripTestChannels::ViewChanged()
{
    ++mCalls["ViewChanged"];
    ForEach([](cChannelStripControl* strip) { strip->ViewChanged(); });
}

void cStripTestChannels::SceneSafeAssignChanged()
{
    ++mCalls["SceneSafeAssignChanged"];
    ForEach([](cChannelStripControl* strip) { strip->SceneSafeAssignChanged(); });
}

void cStripTestChannels::TalkbackAssignChanged()
{
    ++mCalls["TalkbackAssignChanged"];
    ForEach([](cChannelStripControl* strip) { strip->TalkbackAssignChanged(); });
}

void cStripTestChannels::FreezeAssignOff()
{
    ++mCalls["FreezeAssignOff"];
    ForEach([](cChannelStripControl* strip) { strip->FreezeAssignOff(); });
}

// --- fixture ---------------------------------------------------------------

void cStripSurfaceTest::SetUp()
{
    cQZNetTest::SetUp();
    // The manager takes an array of pointers, so each one is aimed at the fixture's own display.
    for (int i = 0; i < 9; ++i)
        mDisplayPointers[i] = &mDisplays[i];
    // 2 MG, 1 SG, 4 MFx, 1 SFx, 6 MA, 3 SA, LR mains, 2 PAFL, 2 MM, 1 SM.
    mRack.mMixer = MakeMixerConfiguration(2, 1, 4, 1, 6, 3, eMainMixLR, 2, 2, 1);
    mSender = std::make_unique<cProbeNetObject>("Strip Test Sender");
}

// Takes things down from user to used: the manager goes before the factory and storage it was
// given, and the storage goes last. Each pointer may already be empty, so this is fine after
// DestroySurface.
void cStripSurfaceTest::DestroyObjects()
{
    mParameterWatches.clear();
    mManager.reset();
    mFactory.reset();
    mProbes.clear();
    mSender.reset();
    mStorage.reset();
}

void cStripSurfaceTest::DestroySurface()
{
    mManager.reset();
    mFactory.reset();
    mStorage.reset();
    // Delivers what the teardown left waiting, before another surface is built.
    Pump();
}

// Leaves a linked surface whose probes are empty, so tests see only traffic of their own making.
void cStripSurfaceTest::BuildSurface(eUnitType model, bool clearStorage)
{
    mModel = model;
    // Has to come before the probes are made, since their number depends on the banks and strips
    // of this model.
    mHardware.SetUnitType(model);
    // Probes outlive DestroySurface, so a rebuild finds the existing ones and pointers to them
    // stay valid.
    if (mProbes.empty())
        CreatePanelProbes();
    // Each build uses the same file. With clearStorage false, the manager therefore starts from
    // what the last surface left there.
    mStorage = std::make_unique<cNonVolatileStorageManager>(TempPath() + "/SurfaceSRAM.dat",
                                                            cNonVolatileStorageManager::kSurfaceSRAMSize,
                                                            clearStorage, true);
    mFactory = std::make_unique<cStripTestFactory>(&mRack);
    // An override set by a derived fixture wins over the standard test factory, which is created
    // either way.
    mManager = std::make_unique<cBankSwitcherManager>(&mRack, &mHardware, &mLEDs, mDisplayPointers,
                                                      mFactoryOverride ? mFactoryOverride : mFactory.get(),
                                                      &mPermissions, *mStorage);
    mManager->InitialEnquiryComplete(nullptr);
    LinkAll(200);
    ClearProbes();
}

// Creates the named objects that the surface links to. Some get starting values here, before
// linking takes place.
void cStripSurfaceTest::CreatePanelProbes()
{
    using StripTestSurfaceFile::Format;
    // mProbes owns the probe, and the returned pointer is for setting it up. Using a name twice
    // would destroy the first probe.
    auto add = [&](const std::string& name, UWORD parameters = 8) {
        mProbes[name] = std::make_unique<cProbeNetObject>(name.c_str(), parameters);
        return mProbes[name].get();
    };
    for (int b = 0; b < cSurfaceHardwareDiscoveryBase::kNumberOfBanks; ++b) {
        // A bank without strips on this model gets no objects.
        if (mHardware.GetNumberOfStripsForBank(eBank(b)) == 0)
            continue;
        // Banks count from 0 in the code and from 1 in object names: bank 0 is "Fader Bank 01".
        cProbeNetObject* radio = add(Format("Control Surface Fader Bank %02d Radio Switch Manager", b + 1));
        radio->SetParameter(0x1000, {0}, false);
        radio->SetParameter(0x1002, {0}, false);
        for (int l = 0; l < 6; ++l)
            add(Format("Control Surface Fader Bank %02d Layer %02d Peak LED", b + 1, l + 1));
    }
    static const char* const kStripObjects[] = {
        "Control Surface Motor Fader %02d",         "Control Surface Channel %02d Mute Switch",
        "Control Surface Channel %02d DCA Mute LED", "Control Surface Channel Meter %02d",
        "Control Surface Channel %02d Gate Active", "Control Surface GR Meter %02d",
        "Control Surface Channel %02d PAFL Switch", "Control Surface Channel %02d Select Switch",
        "Control Surface Channel %02d Mix Switch",  "Control Surface Channel %02d Rotary LED",
    };
    // Each strip gets ten objects from the list and seven rotary children, 17 in all.
    for (int s = 0; s < mHardware.GetTotalNumberOfStrips(); ++s) {
        for (const char* format : kStripObjects)
            add(Format(format, s + 1));
        for (int c = 0; c < 7; ++c)
            add(Format("Control Surface Channel Rotary %02d - Child %02d", s + 1, c + 1));
    }
    for (const char* name : {"Control Surface Left Assign Switch", "Control Surface Left Pre Post Switch",
                             "Control Surface Middle Assign Switch", "Control Surface Middle Pre Post Switch",
                             "Control Surface Talk Assign-Level Switch"})
        add(name)->SetParameter(0x1000, {0}, false);
    cProbeNetObject* switches = add("Surface Switch Manager");
    for (UWORD p = 0x1002; p <= 0x1006; ++p)
        switches->SetParameter(p, {0}, false);
    // Parameters count from 0x1000, so reaching 0x10BF takes far more than the default of eight.
    // The DCA object below is larger for the same reason.
    cProbeNetObject* mapper = add("Channel Mapper", 0x100);
    for (UWORD r = 0; r < 16; ++r) {
        mapper->SetParameter(UWORD(0x10A0 + r), {1}, false);
        mapper->SetParameter(UWORD(0x10B0 + r), {1}, false);
    }
    add("Metering Repeater", 0x950);
    add("Control Surface Channel Selector Lite", 0x80);
    for (const char* name : {"Control Surface GEQ Fader Flip Switch", "Control Surface Home Switch",
                             "Control Surface View Switch Manager", "Control Surface Encoder Function Switch Manager",
                             "MIDI Manager", "Control Surface PAFL LED", "Control Surface Main Meter Left",
                             "Control Surface Main Meter Right"})
        add(name);
    add("Control Surface Channel Selector 01", 0x80);
    cProbeNetObject* dca = add("DCA Levels and Mutes", 0x200);
    for (UWORD b = 0; b < 10; ++b)
        dca->SetParameter(UWORD(0x118A + b), {0}, false);
}

// Gives null for an unknown name, which includes strips that this model does not have.
cProbeNetObject* cStripSurfaceTest::Probe(const std::string& name) const
{
    auto found = mProbes.find(name);
    return found == mProbes.end() ? nullptr : found->second.get();
}

// Takes a strip counted from 0 and a format with one number: strip 0 finds "... 01".
cProbeNetObject* cStripSurfaceTest::StripProbe(const char* format, int surfaceStrip) const
{
    return Probe(StripTestSurfaceFile::Format(format, surfaceStrip + 1));
}

// Sends from the common sender and pumps, so the effects, and any reply to mSender, are there on
// return.
void cStripSurfaceTest::SendTo(cNetObject* to, UWORD method, const std::vector<UBYTE>& data)
{
    mSender->Send(0, to->GetHandle(), method, data);
    Pump();
}

// Covers the panel probes and the sender. Probes from WatchParameter are not included and need
// their own ClearReceived.
void cStripSurfaceTest::ClearProbes()
{
    for (auto& probe : mProbes)
        probe.second->ClearReceived();
    mSender->ClearReceived();
}

// Links one parameter of an object to parameter 0x1000 of a new probe. The probe belongs to
// mParameterWatches and lives until that list is cleared.
cProbeNetObject* cStripSurfaceTest::WatchParameter(cNetObject* object, UWORD parameter)
{
    const std::string name =
        std::string("Parameter Watch ") + object->GetObjectName() + " " + std::to_string(parameter);
    // Has to exist before LinkAll below, because the link finds it by its name.
    mParameterWatches.push_back(std::make_unique<cProbeNetObject>(name.c_str(), 1));
    CreateAssignmentsUtility(object->GetObjectName(), parameter, name.c_str(), 0x1000, false, 0, 0);
    LinkAll();
    return mParameterWatches.back().get();
}

void cStripSurfaceTest::AssignLeftLayer0(const std::vector<sChannelStripKey>& keys)
{
    cBankSwitcher* left = Bank(eBankLeft);
    // The message replaces the whole table: two bytes, type and number, for each strip of six
    // layers. With 12 strips that is 144 bytes. Entries not filled below stay 0.
    std::vector<UBYTE> table(2 * 6 * left->GetNumberOfStrips(), 0);
    // Layer 0 comes first, so strip s is at 2 * s. Pass no more keys than the bank has strips, as
    // further ones would fall into the next layer.
    for (size_t s = 0; s < keys.size(); ++s) {
        table[2 * s] = UBYTE(keys[s].mType);
        table[2 * s + 1] = keys[s].mNumber;
    }
    SendTo(left, cBankSwitcher::M_ASSIGNMENTS, table);
}
