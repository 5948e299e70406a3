// The surface picture over the interface's own managers: the holder made as
// the program makes it, with stand-ins for the surface and the mix rack; the
// strip tables, layers, selections and the no-sends flag reported to the
// managers as the surface reports them, and read back from the picture.
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Scene/SceneNumbers.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "KRX/KRXCommon/TouchScreen/RemoteSurfaceHardwareDiscovery.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIBankSwitcherManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIChannelSelectListener.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXEditor/QmlAssignmentsUtility.h"
#include "KRX/KRXEditor/SurfaceQmlBackEnd.h"
#include "KRX/KRXEditor/SurfaceQmlBank.h"
#include "KRX/KRXEditor/SurfaceQmlStrip.h"
#include "KRX/KRXEditor/UIManagerSurfaceQmlModel.h"
#include "KRX/Surface/Core/Settings/QuickNameManager.h"
#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/Syscall.h"
#include "QZNet/Core/SystemBuilder.h"
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotSwitchDriver.h"
#include "QtGUIComponents/qml/QQuickWidgetWithOwnContext.h"
#include "UIManagers/HolderPeersStandIn.h"
#include "support/MixerConfigurations.h"
#include "support/ProbeNetObject.h"
#include "EditorQmlFixture.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QQmlContext>

#include <memory>
#include <vector>

namespace {

constexpr int kStrips = 12;

using cBanks = cUIBankSwitcherManager;

class UIManagerSurfaceQmlModelTest : public cEditorQmlTest
{
protected:
    void SetUp() override
    {
        cEditorQmlTest::SetUp();
        // A mix rack with auxes and a main, and a surface, as discovered
        // before the holder's managers are made.
        cDiscovery::Instance()->Connect("", nullptr, false);
        const sMixerConfigurationSettings mixer = MixerConfiguration();
        cQZNetMessage message = MixerConfigurationMessage(mixer);
        ASSERT_TRUE(cDiscovery::Instance()->GetStageBoxDiscoveryObject()->StoreMixerConfiguration(&message));
        // Inputs 21 and 22 are a stereo pair.
        cQZNetMessage pairs(64);
        FillInputPairsMessage(pairs, {10});
        ASSERT_TRUE(cDiscovery::Instance()->GetStageBoxDiscoveryObject()->StoreInputStereoConfiguration(&pairs));
        cSurfaceDiscovery::Instance()->Connect("", nullptr);
        cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject()->GetRemoteSurfaceHardwareDiscovery()->SetSurfaceUnitType(
            eUnitTypeMavrelSurface);
        mQuickNames = std::make_unique<cQuickNameManager>();
        mPeers = std::make_unique<sHolderPeersStandIn>(std::vector<int>{kStrips, kStrips, kStrips},
                                                       cTouchScreenPeersStandIn::kRealQuickNameManager);
        mHolder = cUIManagerHolder::Instance();
        mHolder->InitialEnquiryComplete();
        LinkAll();
        Pump();
        mChannels = mHolder->GetChannelManager();
        ASSERT_NE(mChannels, nullptr);
        MakePicture();
        mSurfaceSide = std::make_unique<cProbeNetObject>("Surface Side Of The Test");
        // The surface the managers found: its left bank in the picture.
        ASSERT_EQ(mModel->GetSurfaceHardware()->GetNumberOfStripsForBank(eBankLeft), kStrips);
        ASSERT_EQ(mBackEnd->GetBankList()->count(), 3);
    }
    void DestroyObjects() override
    {
        mView.reset();
        mBackEnd.reset();
        ReleasePictureLinks();
        mModel.reset();
        mSurfaceSide.reset();
        cUIManagerHolder::DeleteInstance();
        mPeers.reset();
        mQuickNames.reset();
        cSurfaceDiscovery::DeleteInstance();
        cDiscovery::DeleteInstance();
    }

    void TearDown() override
    {
        cEditorQmlTest::TearDown();
        const QStringList messages = cQmlMessageCatcher::Take();
        EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
    }

    virtual sMixerConfigurationSettings MixerConfiguration() const { return WorkedExampleMixerConfiguration(); }

    // The picture's model and back end, as the program makes them once the
    // holder is complete.
    void MakePicture()
    {
        mModel = std::make_unique<cUIManagerSurfaceQmlModel>(mHolder);
        cSurfaceQmlModel::SetCurrent(mModel.get());
        SyscallMessagesPollLock();
        mBackEnd = std::make_unique<cSurfaceQmlBackEnd>();
        SyscallMessagesPollUnLock();
    }
    // The picture taken down and made anew over the same managers.
    // With `mix` the selected mix, the left bank's first strip on the current
    // layer holds `key` in both of the surface's tables.
    void ShowOnTheFirstStrip(cChannel* mix, const sChannelStripKey& key)
    {
        mHolder->SetCurrentMixChannel(mix);
        ReportLeftTable(cBanks::M_STRIP_SETTINGS, {{key}});
        ReportLeftTable(cBanks::M_STRIP_SETTINGS_WITH_FREEZE, {{key}});
        Report(UWORD(cBanks::M_CURRENT_LAYER + eBankLeft), {0});
    }
    void RemakePicture()
    {
        mView.reset();
        mBackEnd.reset();
        ReleasePictureLinks();
        mModel.reset();
        MakePicture();
    }
    // The left bank's first strip drawn large, as the enlarged bank shows it.
    QImage GrabLeftStrip()
    {
        mStripApplication.mBackEnd = mBackEnd.get();
        mView = std::make_unique<cQQuickWidgetWithOwnContext>();
        mView->GetOwnContext()->setContextProperty("_application", &mStripApplication);
        mView->setResizeMode(QQuickWidget::SizeRootObjectToView);
        mView->resize(147, 1337);
        const QString path = TempPath() + QString("/strip%1.qml").arg(++mLoads);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("import QtQuick 2.3\nimport \"qrc:/qml\"\n"
                   "SurfaceStrip { smallView: false;"
                   " channel: _application.surfaceQmlBackEnd.bankList.get(0).channelStripList.get(0) }\n");
        file.close();
        EXPECT_TRUE(mView->setSource(QUrl::fromLocalFile(path)));
        mView->show();
        for (int pass = 0; pass < 10; ++pass)
            QCoreApplication::processEvents();
        return mView->grabFramebuffer().convertToFormat(QImage::Format_RGB32);
    }

    // What the surface reports to the bank switcher manager.
    void Report(UWORD method, const std::vector<UBYTE>& data)
    {
        mSurfaceSide->Send(LOCAL_CONNECTION, mHolder->GetUIBankSwitcherManager()->GetHandle(), method, data);
        Pump();
    }
    // The left bank's whole table: the given keys from strip 1 of each listed
    // layer, every other strip empty.
    void ReportLeftTable(UWORD method, const std::vector<std::vector<sChannelStripKey>>& layers)
    {
        std::vector<UBYTE> table(size_t(kStrips * cBanks::kBytesPerStrip), 0);
        for (size_t layer = 0; layer < layers.size(); ++layer) {
            for (size_t strip = 0; strip < layers[layer].size(); ++strip) {
                const size_t offset = (layer * kStrips + strip) * 2;
                table[offset] = UBYTE(layers[layer][strip].mType);
                table[offset + 1] = layers[layer][strip].mNumber;
            }
        }
        Report(method, table);
    }
    cChannel* Channel(eChannelStripType type, UBYTE number) const { return mChannels->GetChannel(type, number); }
    // The left bank's first strip has no channel and no highlights, and is drawn
    // as the empty strip, also by a picture made afresh.
    void ExpectLooksAsTheEmptyStrip(const QImage& empty)
    {
        EXPECT_EQ(LeftStrip(0)->GetChannel(), nullptr);
        EXPECT_FALSE(LeftStrip(0)->GetHighlightLevel());
        EXPECT_FALSE(LeftStrip(0)->GetHighlightPrePostOn());
        EXPECT_TRUE(GrabLeftStrip() == empty) << "the empty strip is drawn with sends on its fader";
        RemakePicture();
        EXPECT_EQ(LeftStrip(0)->GetChannel(), nullptr);
        EXPECT_TRUE(GrabLeftStrip() == empty) << "a fresh picture draws the empty strip with sends";
    }
    cSurfaceQmlStrip* LeftStrip(int strip) const { return mBackEnd->GetBankList()->at(0)->GetChannelStripList()->at(strip); }

    std::unique_ptr<cQuickNameManager> mQuickNames;
    std::unique_ptr<sHolderPeersStandIn> mPeers;
    cUIManagerHolder* mHolder = nullptr;
    cChannelManager* mChannels = nullptr;
    std::unique_ptr<cUIManagerSurfaceQmlModel> mModel;
    std::unique_ptr<cSurfaceQmlBackEnd> mBackEnd;
    std::unique_ptr<cProbeNetObject> mSurfaceSide;
    cViewApplication mStripApplication;
    std::unique_ptr<cQQuickWidgetWithOwnContext> mView;
    int mLoads = 0;
};

TEST_F(UIManagerSurfaceQmlModelTest, StripsShowTheAssignedChannelsOfTheReportedLayerWithTheirSendHighlights)
{
    const sChannelStripKey input(eInputChannelStrip, 2), otherInput(eInputChannelStrip, 5);
    cChannel* aux = Channel(eMonoAuxChannelStrip, 0);
    cChannel* main = Channel(eMainChannelStrip, 0);
    cChannel* group = Channel(eMonoGroupChannelStrip, 1);
    ASSERT_NE(group, nullptr);
    ASSERT_NE(Channel(input.mType, input.mNumber), nullptr);
    ASSERT_NE(aux, nullptr);
    ASSERT_NE(main, nullptr);
    ReportLeftTable(cBanks::M_STRIP_SETTINGS, {{input}, {otherInput}});
    // No strip shows a channel before its bank's first layer report.
    EXPECT_EQ(LeftStrip(0)->GetChannel(), nullptr);

    struct sStep {
        UBYTE layer;
        cChannel* mix;
        bool noSendsOnFaders;
        sChannelStripKey shown;
        bool level;
        bool prePostOn;
    };
    const sStep steps[] = {
        {0, nullptr, false, input, false, false},
        {0, aux, false, input, true, true},
        {1, aux, false, otherInput, true, true},
        // Sends to the main are not shown; nor the level with no sends on faders.
        {1, main, false, otherInput, false, false},
        {0, aux, true, input, false, true},
        // An input's route to a group has its key and no send level.
        {0, group, false, input, false, true},
    };
    for (const sStep& step : steps) {
        SCOPED_TRACE(int(&step - steps));
        Report(UWORD(cBanks::M_CURRENT_LAYER + eBankLeft), {step.layer});
        Report(cBanks::M_NO_SENDS_ON_FADERS, {UBYTE(step.noSendsOnFaders)});
        mHolder->SetCurrentMixChannel(step.mix);
        cChannel* shown = Channel(step.shown.mType, step.shown.mNumber);
        ASSERT_EQ(LeftStrip(0)->GetChannel(), shown);
        EXPECT_EQ(LeftStrip(1)->GetChannel(), nullptr);
        EXPECT_EQ(LeftStrip(0)->GetMixChannel(), step.mix);
        EXPECT_EQ(LeftStrip(0)->GetHighlightLevel(), step.level);
        EXPECT_EQ(LeftStrip(0)->GetHighlightPrePostOn(), step.prePostOn);
    }

    // The name the strip's channel shows is the channel model's.
    Channel(input.mType, input.mNumber)->SetName("Kick");
    EXPECT_EQ(LeftStrip(0)->GetChannel()->property("name").toString(), "Kick");
}

// The surface reports a bank's layer when the manager links to it and then
// only on a change, and the program makes the picture once the holder is
// complete, which can be after those reports: a picture made then shows the
// reported layer's channels with their sends to the selected aux, drawn as a
// picture that took the report itself.
TEST_F(UIManagerSurfaceQmlModelTest, APictureMadeAfterTheLayerReportDrawsItsChannelsSendHighlights)
{
    const sChannelStripKey input(eInputChannelStrip, 2);
    cChannel* aux = Channel(eMonoAuxChannelStrip, 0);
    ASSERT_NE(aux, nullptr);
    ReportLeftTable(cBanks::M_STRIP_SETTINGS, {{input}});
    Report(UWORD(cBanks::M_CURRENT_LAYER + eBankLeft), {0});
    const QImage plain = GrabLeftStrip();
    mHolder->SetCurrentMixChannel(aux);
    Pump();
    ASSERT_TRUE(LeftStrip(0)->GetHighlightLevel());
    ASSERT_TRUE(LeftStrip(0)->GetHighlightPrePostOn());
    const QImage seen = GrabLeftStrip();
    // The highlights are on the screen.
    ASSERT_TRUE(seen != plain) << "the send highlights draw nothing";

    RemakePicture();
    EXPECT_EQ(LeftStrip(0)->GetChannel(), Channel(input.mType, input.mNumber));
    EXPECT_EQ(LeftStrip(0)->GetMixChannel(), aux);
    EXPECT_TRUE(LeftStrip(0)->GetHighlightLevel());
    EXPECT_TRUE(LeftStrip(0)->GetHighlightPrePostOn());
    EXPECT_TRUE(GrabLeftStrip() == seen) << "the picture made after the report draws the strip otherwise";
}

// With sends on faders, a strip given another channel without a layer change
// (a tile dragged onto it in the strip assignments, then the surface's table
// of what its strips show) takes the look of its new channel, drawn as a
// picture made afresh; and while the bank's faders are GEQ bands every strip
// looks as an empty strip does, whatever its layer holds.
TEST_F(UIManagerSurfaceQmlModelTest, AStripGivenAnotherChannelOrAGEQBandLooksAsAFreshPictureShowingIt)
{
    const sChannelStripKey input(eInputChannelStrip, 2), otherAux(eMonoAuxChannelStrip, 1);
    cChannel* aux = Channel(eMonoAuxChannelStrip, 0);
    ASSERT_NE(aux, nullptr);
    ASSERT_NE(Channel(otherAux.mType, otherAux.mNumber), nullptr);
    ReportLeftTable(cBanks::M_STRIP_SETTINGS, {{otherAux}});
    ReportLeftTable(cBanks::M_STRIP_SETTINGS_WITH_FREEZE, {{otherAux}});
    Report(UWORD(cBanks::M_CURRENT_LAYER + eBankLeft), {0});
    mHolder->SetCurrentMixChannel(aux);
    Pump();
    // An aux has no send to another aux: the strip is drawn plain.
    ASSERT_FALSE(LeftStrip(0)->GetHighlightLevel());
    ASSERT_FALSE(LeftStrip(0)->GetHighlightPrePostOn());
    const QImage plain = GrabLeftStrip();

    struct sStep {
        const char* mWhat;
        sChannelStripKey mKey;
        bool mSends;
    };
    const sStep steps[] = {
        {"an input where an aux was", input, true},
        {"an aux where an input was", otherAux, false},
    };
    for (const sStep& step : steps) {
        SCOPED_TRACE(step.mWhat);
        mHolder->GetUIBankSwitcherManager()->PerformStripAssignTask({eBankLeft, 0, 0, step.mKey}, nullptr);
        ReportLeftTable(cBanks::M_STRIP_SETTINGS_WITH_FREEZE, {{step.mKey}});
        EXPECT_EQ(LeftStrip(0)->GetChannel(), Channel(step.mKey.mType, step.mKey.mNumber));
        EXPECT_EQ(LeftStrip(0)->GetHighlightLevel(), step.mSends);
        EXPECT_EQ(LeftStrip(0)->GetHighlightPrePostOn(), step.mSends);
        const QImage seen = GrabLeftStrip();
        EXPECT_EQ(seen == plain, !step.mSends);
        RemakePicture();
        ASSERT_EQ(LeftStrip(0)->GetChannel(), Channel(step.mKey.mType, step.mKey.mNumber));
        EXPECT_TRUE(GrabLeftStrip() == seen) << "the strip is drawn otherwise than a fresh picture of its channel";
    }

    // The input's sends shown; then the left bank switcher turns its faders
    // into GEQ bands and back. Of the surface only that flag is linked.
    mHolder->GetUIBankSwitcherManager()->PerformStripAssignTask({eBankLeft, 0, 0, input}, nullptr);
    ReportLeftTable(cBanks::M_STRIP_SETTINGS_WITH_FREEZE, {{input}});
    RemakePicture();
    ASSERT_TRUE(LeftStrip(0)->GetHighlightLevel());
    const QImage sends = GrabLeftStrip();
    const std::vector<sParameterLinkingCommand> held = cQmlAssignmentsUtility::GetDelayedAssignments();
    cQmlAssignmentsUtility::ProcessDelayedAssignments();
    gSystemBuilder->AbortAllLinksAndExitbusy();
    cQmlAssignmentsUtility::ResetDelayedAssignments();
    Pump();
    for (const sParameterLinkingCommand& command : held) {
        const bool geqFlag = command.mSourceParameter == 0x1005;
        if (geqFlag && QString::fromLatin1(command.mSourcePath) == "Channel Left Bank Switcher")
            gSystemBuilder->AddLinkCommandToList(command, command.mBidirectional != 0);
    }
    LinkAll();
    cProbeNetObject* switcher = mPeers->mSurface.Switcher(0);
    for (const bool geq : {true, false}) {
        SCOPED_TRACE(geq ? "GEQ on faders" : "GEQ off again");
        switcher->SetParameter(0x1005, {UBYTE(geq)}, true);
        Tick(2);
        Pump();
        EXPECT_EQ(LeftStrip(0)->GetChannel(), geq ? nullptr : Channel(input.mType, input.mNumber));
        EXPECT_EQ(LeftStrip(0)->GetHighlightLevel(), !geq);
        EXPECT_EQ(LeftStrip(0)->GetHighlightPrePostOn(), !geq);
        EXPECT_TRUE(GrabLeftStrip() == (geq ? plain : sends));
    }
}

// The same rack with its main's left and right on one fader (LR combined).
class UIManagerSurfaceQmlModelCombinedMainTest : public UIManagerSurfaceQmlModelTest
{
protected:
    sMixerConfigurationSettings MixerConfiguration() const override
    {
        sMixerConfigurationSettings mixer = WorkedExampleMixerConfiguration();
        mixer.mMainLRStereo = true;
        return mixer;
    }
};

// The surface shows its empty strip where a layer holds the right side of a
// stereo input pair or of the combined LR main: such a strip carries no send
// to the selected mix, so with sends on faders it is drawn as a fresh picture
// of an empty strip, while the left side shows its sends.
TEST_F(UIManagerSurfaceQmlModelCombinedMainTest, AStripHoldingTheRightSideOfAPairLooksEmptyWithSendsOnFaders)
{
    cChannel* aux = Channel(eMonoAuxChannelStrip, 0);
    cChannel* matrix = Channel(eMonoMatrixChannelStrip, 0);
    ASSERT_NE(aux, nullptr);
    ASSERT_NE(matrix, nullptr);
    const auto show = [&](const sChannelStripKey& key) {
        // The surface's two tables: what is assigned, and what its strips show.
        ReportLeftTable(cBanks::M_STRIP_SETTINGS, {{key}});
        ReportLeftTable(cBanks::M_STRIP_SETTINGS_WITH_FREEZE, {{key}});
    };
    struct sPairCase {
        const char* mWhat;
        sChannelStripKey mLeft;
        sChannelStripKey mRight;
        cChannel* mMix;
    };
    const sPairCase cases[] = {
        {"inputs 21 and 22, an aux selected", sChannelStripKey(eInputChannelStrip, 20),
         sChannelStripKey(eInputChannelStrip, 21), aux},
        {"the LR main, a matrix selected", sChannelStripKey(eMainChannelStrip, 0), sChannelStripKey(eMainChannelStrip, 1),
         matrix},
    };
    for (const sPairCase& pair : cases) {
        SCOPED_TRACE(pair.mWhat);
        cChannel* right = Channel(pair.mRight.mType, pair.mRight.mNumber);
        ASSERT_NE(right, nullptr);
        ASSERT_FALSE(right->IsLeftHandSide());
        mHolder->SetCurrentMixChannel(pair.mMix);
        show(sChannelStripKey());
        Report(UWORD(cBanks::M_CURRENT_LAYER + eBankLeft), {0});
        RemakePicture();
        Pump();
        const QImage empty = GrabLeftStrip();

        show(pair.mLeft);
        ASSERT_TRUE(LeftStrip(0)->GetHighlightLevel());
        ASSERT_TRUE(GrabLeftStrip() != empty) << "the left side's sends draw nothing";

        show(pair.mRight);
        ExpectLooksAsTheEmptyStrip(empty);
    }
}

// The combined LR main made two individual mains: the strip that held its
// right side is Main 2 now, with its own sends to a matrix, while the strip
// tables are the same and are not reported again.
TEST_F(UIManagerSurfaceQmlModelCombinedMainTest, AStripOnTheMainsRightSideLooksAsAFreshPictureWhenTheMainsSplit)
{
    cChannel* matrix = Channel(eMonoMatrixChannelStrip, 0);
    ASSERT_NE(matrix, nullptr);
    const sChannelStripKey right(eMainChannelStrip, 1);
    ShowOnTheFirstStrip(matrix, right);
    ASSERT_EQ(LeftStrip(0)->GetChannel(), nullptr);
    sMixerConfigurationSettings mixer = WorkedExampleMixerConfiguration();
    mixer.mMainLRStereo = false;
    cQZNetMessage message = MixerConfigurationMessage(mixer);
    ASSERT_TRUE(cDiscovery::Instance()->GetStageBoxDiscoveryObject()->StoreMixerConfiguration(&message));
    mHolder->NewMixerConfiguration(false);
    Pump();
    cChannel* main = Channel(right.mType, right.mNumber);
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(main->IsLeftHandSide());
    EXPECT_EQ(LeftStrip(0)->GetChannel(), main);
    EXPECT_TRUE(LeftStrip(0)->GetHighlightLevel());
    const QImage changed = GrabLeftStrip();
    RemakePicture();
    EXPECT_EQ(LeftStrip(0)->GetChannel(), main);
    EXPECT_TRUE(GrabLeftStrip() == changed);
}

// An FX return or FX send whose unit is patched as an insert is not shown by
// the surface: its table of what the strips show holds no channel there, and
// the strip is the empty strip. With the mix on an FX send that the hidden
// return would feed, the strip is drawn as a fresh picture of an empty strip,
// not with a send level on its fader.
TEST_F(UIManagerSurfaceQmlModelTest, AStripHoldingAnFXChannelTheSurfaceHidesLooksEmptyWithSendsOnFaders)
{
    cChannel* fxSend = Channel(eMonoFXSendChannelStrip, 1);
    cChannel* aux = Channel(eMonoAuxChannelStrip, 0);
    ASSERT_NE(fxSend, nullptr);
    ASSERT_NE(aux, nullptr);
    const auto show = [&](const sChannelStripKey& assigned, const sChannelStripKey& shown) {
        ReportLeftTable(cBanks::M_STRIP_SETTINGS, {{assigned}});
        ReportLeftTable(cBanks::M_STRIP_SETTINGS_WITH_FREEZE, {{shown}});
    };
    struct sHiddenCase {
        const char* mWhat;
        sChannelStripKey mKey;
        cChannel* mMix;
    };
    const sHiddenCase cases[] = {
        {"FX return 1, an FX send selected", sChannelStripKey(eFXReturnChannelStrip, 0), fxSend},
        {"FX return 3, an aux selected", sChannelStripKey(eFXReturnChannelStrip, 2), aux},
    };
    for (const sHiddenCase& hidden : cases) {
        SCOPED_TRACE(hidden.mWhat);
        ASSERT_NE(Channel(hidden.mKey.mType, hidden.mKey.mNumber), nullptr);
        mHolder->SetCurrentMixChannel(hidden.mMix);
        show(sChannelStripKey(), sChannelStripKey());
        Report(UWORD(cBanks::M_CURRENT_LAYER + eBankLeft), {0});
        RemakePicture();
        Pump();
        const QImage empty = GrabLeftStrip();

        // Shown, the return's send to the selected mix is on its fader.
        show(hidden.mKey, hidden.mKey);
        ASSERT_TRUE(LeftStrip(0)->GetHighlightLevel());
        ASSERT_TRUE(GrabLeftStrip() != empty) << "the shown return's sends draw nothing";

        // Hidden by the surface, though still assigned.
        show(hidden.mKey, sChannelStripKey());
        ExpectLooksAsTheEmptyStrip(empty);

        // Shown again once its unit is no longer an insert.
        show(hidden.mKey, hidden.mKey);
        EXPECT_EQ(LeftStrip(0)->GetChannel(), Channel(hidden.mKey.mType, hidden.mKey.mNumber));
        EXPECT_TRUE(LeftStrip(0)->GetHighlightLevel());
    }
}

// A new input configuration leaves the strip tables as they were (the same
// inputs stay assigned) but makes a right-hand side a channel of its own, or
// the reverse: a strip on such an input looks as a fresh picture of it does,
// with or without sends on its fader, at once.
TEST_F(UIManagerSurfaceQmlModelTest, AStripOnAnInputWhosePairChangesLooksAsAFreshPictureOfIt)
{
    cChannel* aux = Channel(eMonoAuxChannelStrip, 0);
    ASSERT_NE(aux, nullptr);
    const sChannelStripKey right(eInputChannelStrip, 21);
    ShowOnTheFirstStrip(aux, right);
    ASSERT_EQ(LeftStrip(0)->GetChannel(), nullptr);

    const auto pairs = [&](const std::vector<int>& stereo) {
        cQZNetMessage message(64);
        FillInputPairsMessage(message, stereo);
        ASSERT_TRUE(cDiscovery::Instance()->GetStageBoxDiscoveryObject()->StoreInputStereoConfiguration(&message));
        mHolder->NewInputConfiguration();
        Pump();
    };
    struct sStep {
        std::vector<int> stereo;
        bool shown;
    };
    const sStep steps[] = {{{}, true}, {{10}, false}};
    for (const sStep& step : steps) {
        pairs(step.stereo);
        cChannel* input = Channel(right.mType, right.mNumber);
        ASSERT_NE(input, nullptr);
        ASSERT_EQ(input->IsLeftHandSide(), step.shown);
        EXPECT_EQ(LeftStrip(0)->GetChannel(), step.shown ? input : nullptr) << "pair stereo: " << !step.shown;
        EXPECT_EQ(LeftStrip(0)->GetHighlightLevel(), step.shown);
        EXPECT_EQ(LeftStrip(0)->GetHighlightPrePostOn(), step.shown);
        const QImage changed = GrabLeftStrip();
        RemakePicture();
        EXPECT_EQ(LeftStrip(0)->GetChannel(), step.shown ? input : nullptr);
        EXPECT_TRUE(GrabLeftStrip() == changed) << "pair stereo: " << !step.shown;
    }
}

TEST_F(UIManagerSurfaceQmlModelTest, TabSelectsTheNextVisibleStripsChannelThroughTheSurface)
{
    // Strip 2 shows nothing and strip 3 the right side of a stereo input pair;
    // strip 1 on the next layer is the next after strip 4.
    cChannel* right = Channel(eInputChannelStrip, 21);
    ASSERT_NE(right, nullptr);
    ASSERT_FALSE(right->IsLeftHandSide());
    ReportLeftTable(cBanks::M_STRIP_SETTINGS_WITH_FREEZE,
                    {{sChannelStripKey(eInputChannelStrip, 0), sChannelStripKey(), sChannelStripKey(eInputChannelStrip, 21),
                      sChannelStripKey(eInputChannelStrip, 7)},
                     {sChannelStripKey(eInputChannelStrip, 9)}});
    cSurfaceQmlBank* left = mBackEnd->GetBankList()->at(0);
    mBackEnd->setSelectedBank(left);
    left->GetLayerSwitchDrivers()->at(0)->SetValue(1);
    LeftStrip(0)->GetSelSwitchDriver()->SetValue(1);
    cProbeNetObject* surface = mPeers->mSurface.mManager.get();
    surface->ClearReceived();

    mBackEnd->tabPressed();
    Pump();
    EXPECT_EQ(mBackEnd->GetSelectedChannel(), Channel(eInputChannelStrip, 7));
    EXPECT_EQ(mHolder->GetCurrentlySelectedChannel(), Channel(eInputChannelStrip, 7));
    EXPECT_EQ(surface->DataReceivedWithMethod(cUIChannelSelectListener::M_SURFACE_SELECTED_CHANNEL),
              (std::vector<std::vector<UBYTE>>{{UBYTE(eInputChannelStrip), 7, 0}}));

    // From the last shown strip of layer A to the first of layer B, pressing its key.
    LeftStrip(0)->GetSelSwitchDriver()->SetValue(0);
    LeftStrip(3)->GetSelSwitchDriver()->SetValue(1);
    mBackEnd->tabPressed();
    Pump();
    EXPECT_EQ(mBackEnd->GetSelectedChannel(), Channel(eInputChannelStrip, 9));
    EXPECT_TRUE(left->GetLayerSwitchDrivers()->at(1)->GetValue());
}

// With the cue list in use the rack reports positions in the list: the header
// names the scenes those positions hold, the one on stage and the next Go.
TEST_F(UIManagerSurfaceQmlModelTest, SceneNumbersAreThoseTheCueListHoldsAtTheReportedPositions)
{
    cSceneManagerIntermediateClient* scenes = mHolder->GetSceneManagerIntermediateClient();
    ASSERT_NE(scenes, nullptr);
    const auto send = [&](UWORD method, const std::vector<UBYTE>& data) {
        mSurfaceSide->Send(LOCAL_CONNECTION, scenes->GetHandle(), method, data);
        Pump();
    };
    const auto word = [](std::vector<UBYTE>& data, UWORD value) {
        data.push_back(UBYTE(value >> 8));
        data.push_back(UBYTE(value & 0xFF));
    };
    std::vector<UBYTE> cue;
    for (UWORD position = 0; position < SceneNumbers::kNumberOfScenes; ++position)
        word(cue, UWORD(SceneNumbers::kNumberOfScenes - 1 - position));
    send(cSceneManagerIntermediateClient::P_CUE_LIST, cue);
    std::vector<UBYTE> indexes;
    for (UWORD value : {3, 4, 7, 8})
        word(indexes, value);
    send(cSceneManagerIntermediateClient::P_INDEXES, indexes);
    // Without the cue list the positions are the scenes themselves.
    EXPECT_EQ(mModel->GetCurrentSceneNumber(), 3);
    EXPECT_EQ(mModel->GetGoSceneNumber(), 7);

    send(cSceneManagerIntermediateClient::P_CUE_LIST_SELECTED, {1});
    EXPECT_EQ(mModel->GetCurrentSceneNumber(), 496);
    EXPECT_EQ(mModel->GetGoSceneNumber(), 492);
}

TEST_F(UIManagerSurfaceQmlModelTest, SelAndMixBoxesShowTheSelectedChannelsNames)
{
    cViewApplication application;
    application.mBackEnd = mBackEnd.get();
    mView = std::make_unique<cQQuickWidgetWithOwnContext>();
    mView->GetOwnContext()->setContextProperty("_application", &application);
    mView->setResizeMode(QQuickWidget::SizeRootObjectToView);
    mView->resize(1366, 1024);
    ASSERT_TRUE(mView->setSource(QUrl("qrc:/qml/main.qml")));
    mView->show();
    auto settle = [] {
        for (int pass = 0; pass < 10; ++pass)
            QCoreApplication::processEvents();
    };
    settle();
    QQuickItem* root = mView->rootObject();
    QQuickItem* sel = FindItem(root, "selBox");
    QQuickItem* mix = FindItem(root, "mixBox");
    ASSERT_NE(sel, nullptr);
    ASSERT_NE(mix, nullptr);
    auto text = [](QQuickItem* box) { return FindItem(box, "boxText")->property("text").toString(); };
    EXPECT_EQ(text(sel), "");
    EXPECT_EQ(text(mix), "");

    cChannel* input = Channel(eInputChannelStrip, 3);
    cChannel* aux = Channel(eMonoAuxChannelStrip, 1);
    ASSERT_NE(input, nullptr);
    ASSERT_NE(aux, nullptr);
    input->SetName("Vox");
    aux->SetName("Wedge");
    // The selection and mix as the holder announces them.
    mHolder->SetCurrentlySelectedChannel(input);
    mHolder->SetCurrentMixChannel(aux);
    settle();
    EXPECT_EQ(mBackEnd->GetSelectedChannel(), input);
    EXPECT_EQ(text(sel), QString("<b>%1</b> Vox").arg(input->getChannelTypeShortName()));
    EXPECT_EQ(text(mix), QString("<b>%1</b> Wedge").arg(aux->getChannelTypeShortName()));

    // A new name follows at once.
    input->SetName("Lead");
    settle();
    EXPECT_EQ(text(sel), QString("<b>%1</b> Lead").arg(input->getChannelTypeShortName()));
}

} // namespace
