#include "PatchTestSupport.h"

#include "../Strips/StripTestSurface.h"
#include "support/MixerConfigurations.h"
#include "support/QZTestFixture.h"

#include "QZNet/Core/ParameterLinkingCommand.h"

namespace ChannelMapperDiscoveryTestFile {

struct sHook {
    bool mAfter;
    int mEvent;
    int mIndex;
    int mStripType;
    sAudioSource mEntry; // the table entry as the hook saw it
};

class cRecordingDiscovery : public cChannelMapperDiscovery
{
public:
    using cChannelMapperDiscovery::cChannelMapperDiscovery;
    void AboutToChangeSource(ePatchEvent event, sAudioSource* table, UWORD index, eChannelStripType type) override
    {
        mHooks.push_back({false, int(event), index, int(type), table[index]});
    }
    void HaveChangedSource(ePatchEvent event, sAudioSource* table, UWORD index, eChannelStripType type) override
    {
        mHooks.push_back({true, int(event), index, int(type), table[index]});
    }
    std::vector<sHook> mHooks;
};

} // namespace ChannelMapperDiscoveryTestFile

using ChannelMapperDiscoveryTestFile::cRecordingDiscovery;
using ChannelMapperDiscoveryTestFile::sHook;

class ChannelMapperDiscoveryTest : public cQZNetTest
{
protected:
    void SetUp() override
    {
        cQZNetTest::SetUp();
        mRack.mMixer = WorkedExampleMixerConfiguration();
        mRackMapper = MakeRackChannelMapper();
        mDiscovery = std::make_unique<cRecordingDiscovery>("Channel Mapper Discovery", &mRack, &mSurfaceExpanders,
                                                           &mRackExpanders);
        // Another object linked to the mirror's input-source and GVek tables.
        mWatch = std::make_unique<cProbeNetObject>("Patch Watch", 0x20);
        CreateAssignmentsUtility("Channel Mapper Discovery", 0x1000, "Patch Watch", 0x1000, false, 0, 0);
        CreateAssignmentsUtility("Channel Mapper Discovery", 0x1007, "Patch Watch", 0x1007, false, 0, 0);
        LinkAll();
        mRackMapper->ClearReceived();
        mWatch->ClearReceived();
    }
    void DestroyObjects() override
    {
        mWatch.reset();
        mDiscovery.reset();
        mRackMapper.reset();
    }
    void FromRack(UWORD parameter, const std::vector<UBYTE>& table)
    {
        mRackMapper->SetParameter(parameter, table, true);
        Pump();
    }

    cStripTestRack mRack;
    cPatchTestExpanders mSurfaceExpanders;
    cPatchTestExpanders mRackExpanders;
    std::unique_ptr<cProbeNetObject> mRackMapper;
    std::unique_ptr<cRecordingDiscovery> mDiscovery;
    std::unique_ptr<cProbeNetObject> mWatch;
};

TEST_F(ChannelMapperDiscoveryTest, LinksTwoWayToTheRackWithTheMixFamiliesCrossed)
{
    // Synchronising links delivered every rack table; all were unpatched.
    EXPECT_TRUE(mDiscovery->mHooks.empty());
    for (const auto& p : kRackPatchParameters) {
        EXPECT_EQ(1, mRackMapper->GetNumberOfInformListItems(p.mParameter)) << std::hex << p.mParameter;
    }
    for (UWORD io = 0x1004; io <= 0x1006; ++io)
        EXPECT_EQ(0, mRackMapper->GetNumberOfInformListItems(io));

    // The rack's 0x100B (mono group external inputs) fills the mirror's 0x1012
    // table, the one the external-input accessor reads.
    FromRack(0x100B, PatchTable(64, {{1, {eAudioSourceLocalSocket, 7}}}));
    ASSERT_EQ(2u, mDiscovery->mHooks.size());
    EXPECT_EQ(cChannelMapperDiscovery::eMixExternalInputEvent, mDiscovery->mHooks[0].mEvent);
    EXPECT_EQ(eMonoGroupChannelStrip, mDiscovery->mHooks[0].mStripType);
    EXPECT_EQ(sAudioSource(eAudioSourceLocalSocket, 7), mDiscovery->GetExternalAudioSourceFromMixNumber(1));
    // The rack's 0x1012 (mono group insert returns) fills the mirror's 0x100B table.
    mDiscovery->mHooks.clear();
    FromRack(0x1012, PatchTable(64, {{0, {eAudioSourceNetworkPort, 2}}}));
    ASSERT_EQ(2u, mDiscovery->mHooks.size());
    EXPECT_EQ(cChannelMapperDiscovery::eMixInsertReturnEvent, mDiscovery->mHooks[0].mEvent);
    EXPECT_EQ(sAudioSource(eAudioSourceNetworkPort, 2),
              mDiscovery->GetEntry(cChannelMapperDiscovery::eMixInsertReturnTables, 0));
}

TEST_F(ChannelMapperDiscoveryTest, OnePairOfHooksPerChangedEntryInIndexOrder)
{
    FromRack(0x1000, PatchTable(128, {{3, {eAudioSourceLocalSocket, 1}}, {90, {eAudioSourceNetworkPort, 20}}}));
    const std::vector<sHook>& hooks = mDiscovery->mHooks;
    ASSERT_EQ(4u, hooks.size());
    const int indexes[4] = {3, 3, 90, 90};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(i % 2 == 1, hooks[i].mAfter);
        EXPECT_EQ(indexes[i], hooks[i].mIndex);
        EXPECT_EQ(cChannelMapperDiscovery::eInputChannelSourceEvent, hooks[i].mEvent);
    }
    // The first hook still sees the old source, the second the new one.
    EXPECT_EQ(sAudioSource(), hooks[0].mEntry);
    EXPECT_EQ(sAudioSource(eAudioSourceLocalSocket, 1), hooks[1].mEntry);
    EXPECT_EQ(sAudioSource(eAudioSourceNetworkPort, 20), mDiscovery->GetInputChannelSource(90));
    ASSERT_EQ(1u, mWatch->DataReceivedWithMethod(0x1000).size());

    // The same table again: no hooks, still passed on to the other linked objects.
    mDiscovery->mHooks.clear();
    FromRack(0x1000, PatchTable(128, {{3, {eAudioSourceLocalSocket, 1}}, {90, {eAudioSourceNetworkPort, 20}}}));
    EXPECT_TRUE(hooks.empty());
    EXPECT_EQ(2u, mWatch->DataReceivedWithMethod(0x1000).size());
    EXPECT_TRUE(mRackMapper->DataReceivedWithMethod(0x1000).empty()) << "never back to its sender";

    // One entry in the middle of the 512-entry gigabit network table.
    FromRack(0x1007, PatchTable(512, {{300, {eAudioSourceMonoAux, 2}}}));
    ASSERT_EQ(2u, hooks.size());
    for (const sHook& hook : hooks) {
        EXPECT_EQ(cChannelMapperDiscovery::eGVekOutputEvent, hook.mEvent);
        EXPECT_EQ(300, hook.mIndex);
        EXPECT_EQ(0, hook.mStripType);
    }
}

TEST_F(ChannelMapperDiscoveryTest, TablesOfEveryFamilyRaiseTheirEventAndStripType)
{
    struct sCase {
        UWORD mRackParameter;
        int mEntries;
        int mEvent;
        int mStripType;
        cChannelMapperDiscovery::ePatchTable mTable;
    };
    using D = cChannelMapperDiscovery;
    const sCase cases[] = {
        {0x1001, 32, 3, 0, D::eLocalOutputTable},
        {0x1002, 128, 1, 0, D::eInsertReturn1Table},
        {0x1003, 128, 2, 0, D::eInsertReturn2Table},
        {0x1008, 32, 7, 0, D::eCorvex1OutputTable},
        {0x1009, 32, 8, 0, D::eCorvex2OutputTable},
        {0x100A, 40, 9, 0, D::eXqOutputTable},
        {0x1015, 32, 4, eStereoAuxChannelStrip, D::ePatchTable(D::eMixInsertReturnTables + 3)},
        {0x100F, 6, 5, eMainChannelStrip, D::ePatchTable(D::eMixExternalInputTables + 4)},
        {0x1011, 32, 5, eStereoMatrixChannelStrip, D::ePatchTable(D::eMixExternalInputTables + 6)},
    };
    for (const sCase& c : cases) {
        mDiscovery->mHooks.clear();
        // Every entry changes: one pair each, the last entry included.
        std::map<int, sAudioSource> all;
        for (int i = 0; i < c.mEntries; ++i)
            all[i] = sAudioSource(eAudioSourceLocalSocket, UWORD(i + 1));
        FromRack(c.mRackParameter, PatchTable(c.mEntries, all));
        ASSERT_EQ(size_t(2 * c.mEntries), mDiscovery->mHooks.size()) << std::hex << c.mRackParameter;
        EXPECT_EQ(c.mEvent, mDiscovery->mHooks.back().mEvent);
        EXPECT_EQ(c.mStripType, mDiscovery->mHooks.back().mStripType);
        EXPECT_EQ(sAudioSource(eAudioSourceLocalSocket, UWORD(c.mEntries)), mDiscovery->GetEntry(c.mTable, c.mEntries - 1));
    }
}

TEST_F(ChannelMapperDiscoveryTest, ShortTableIsRefusedUnreadAndNotPassedOn)
{
    FromRack(0x1000, PatchTable(128, {{0, {eAudioSourceLocalSocket, 4}}}));
    mDiscovery->mHooks.clear();
    mWatch->ClearReceived();
    ExpectError("shorter than its table");
    std::vector<UBYTE> shortTable = PatchTable(128, {{0, {eAudioSourceLocalSocket, 9}}});
    shortTable.resize(383);
    FromRack(0x1000, shortTable);
    VerifyAndClearErrors();
    EXPECT_TRUE(mDiscovery->mHooks.empty());
    EXPECT_EQ(sAudioSource(eAudioSourceLocalSocket, 4), mDiscovery->GetInputChannelSource(0));
    EXPECT_TRUE(mWatch->DataReceivedWithMethod(0x1000).empty());

    // A longer message is read as the table; what follows it is ignored.
    std::vector<UBYTE> longTable = PatchTable(128, {{0, {eAudioSourceLocalSocket, 9}}});
    longTable.push_back(0xEE);
    FromRack(0x1000, longTable);
    EXPECT_EQ(sAudioSource(eAudioSourceLocalSocket, 9), mDiscovery->GetInputChannelSource(0));
}

TEST_F(ChannelMapperDiscoveryTest, MicPreAndTrimRules)
{
    mSurfaceExpanders.mAnalogue[0][1] = true;
    mRackExpanders.mConnected[1] = true;
    mRackExpanders.mAnalogue[1][3] = true;
    mRackExpanders.mAnalogue[0][0] = true; // device 0 not connected
    struct sCase {
        eAudioSourceType mType;
        UWORD mNumber;
        bool mSurfaceExpanderConnected;
        bool mMicPre;
    };
    const sCase cases[] = {
        {eAudioSourceLocalSocket, 0, false, true},   {eAudioSourceLocalSocket, 63, false, true},
        {eAudioSourceLocalSocket, 64, false, false}, {eAudioSourceNetworkPort, 0, false, true},
        {eAudioSourceNetworkPort, 7, false, true},   {eAudioSourceNetworkPort, 8, true, false},
        {eAudioSourceNetworkPort, 11, true, false},  {eAudioSourceNetworkPort, 12, true, false}, // card 0 digital
        {eAudioSourceNetworkPort, 20, true, true},   {eAudioSourceNetworkPort, 20, false, false},
        {eAudioSourceNetworkPort, 27, true, true},   {eAudioSourceNetworkPort, 28, true, false},
        {eAudioSourceNetworkPort, 44, true, false},  {eAudioSourceExpander1, 0, false, false},
        {eAudioSourceExpander2, 24, false, true},    {eAudioSourceExpander2, 31, false, true},
        {eAudioSourceExpander2, 32, false, false},   {eAudioSourceExpander2, 23, false, false},
        {eAudioSourceNone, 0, true, false},          {eAudioSourceMonoAux, 0, true, false},
    };
    for (const sCase& c : cases) {
        mSurfaceExpanders.mConnected[0] = c.mSurfaceExpanderConnected;
        const sAudioSource source(c.mType, c.mNumber);
        EXPECT_EQ(c.mMicPre, mDiscovery->HasAudioSourceGotMicPre(source)) << c.mType << " " << c.mNumber;
        EXPECT_EQ(c.mType != eAudioSourceNone, cChannelMapperDiscovery::HasAudioSourceGotTrim(source));
    }

    // By channel: input 2 from surface socket 9 (digital), input 3 from
    // socket 20; the stereo aux (mixes 10 and 11) from rack socket 5.
    mSurfaceExpanders.mConnected[0] = true;
    FromRack(0x1000, PatchTable(128, {{2, {eAudioSourceNetworkPort, 9}}, {3, {eAudioSourceNetworkPort, 20}}}));
    FromRack(0x100E, PatchTable(32, {{0, {eAudioSourceLocalSocket, 5}}}));
    EXPECT_FALSE(mDiscovery->HasChannelGotMicPre(eAudioChannelInput, 2));
    EXPECT_TRUE(mDiscovery->HasChannelGotTrim(eAudioChannelInput, 2));
    EXPECT_TRUE(mDiscovery->HasChannelGotMicPre(eAudioChannelInput, 3));
    mSurfaceExpanders.mConnected[0] = false;
    EXPECT_FALSE(mDiscovery->HasChannelGotMicPre(eAudioChannelInput, 3));
    EXPECT_FALSE(mDiscovery->HasChannelGotTrim(eAudioChannelInput, 4)); // unpatched
    EXPECT_FALSE(mDiscovery->HasChannelGotMicPre(eAudioChannelInput, 200));
    EXPECT_TRUE(mDiscovery->HasChannelGotMicPre(eAudioChannelMix, 11));
    EXPECT_TRUE(mDiscovery->HasChannelGotTrim(eAudioChannelMix, 11));
    EXPECT_TRUE(mDiscovery->HasChannelGotTrim(eAudioChannelMix, 10));
    EXPECT_FALSE(mDiscovery->HasChannelGotTrim(eAudioChannelMix, 9));
    EXPECT_FALSE(mDiscovery->HasChannelGotTrim(eAudioChannelMix, 40)); // beyond the configured mixes
    EXPECT_FALSE(mDiscovery->HasChannelGotTrim(eAudioChannelFXReturn, 3));
    EXPECT_FALSE(mDiscovery->HasChannelGotMicPre(eAudioChannelMonitor, 3));
}

TEST_F(ChannelMapperDiscoveryTest, SetInputChannelSourceSendsTheWholeTableWithoutEvents)
{
    mDiscovery->SetInputChannelSource(127, sAudioSource(eAudioSourceExpander1, 0x0102));
    Pump();
    EXPECT_TRUE(mDiscovery->mHooks.empty());
    const auto sent = mRackMapper->DataReceivedWithMethod(0x1000);
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ(PatchTable(128, {{127, {eAudioSourceExpander1, 0x0102}}}), sent[0]);
    EXPECT_EQ(1u, mWatch->DataReceivedWithMethod(0x1000).size());

    ExpectError("out of range");
    mDiscovery->SetInputChannelSource(128, sAudioSource(eAudioSourceLocalSocket, 1));
    Pump();
    VerifyAndClearErrors();
    EXPECT_EQ(1u, mRackMapper->DataReceivedWithMethod(0x1000).size());
}
