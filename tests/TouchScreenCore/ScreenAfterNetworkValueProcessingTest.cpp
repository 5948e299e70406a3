// The processing and metering pages that the other page tables leave out, as
// the X server shows them after one value arrives from the network: the
// insert pages (the surface's channel selector), the PAFL page (the rack's
// mains-to-PAFL gains), the talkback and signal generator assignment pages
// (the channel mapper, set by the surface's keys), the FX unit page (the unit's
// FX manager), the FX and user meter pages (the engine's names, the surface's
// custom metering manager, the compressors' intermediates) and the Bank page
// (a name and a compressor). Each must show what the same page built afresh
// with that value shows.
#include "KRX/TouchScreen/Forms/Metering/CustomMeteringForm.h"
#include "KRX/TouchScreen/Forms/Metering/FXMeteringForm.h"
#include "KRX/TouchScreen/Forms/Processing/FXUnitForm.h"
#include "KRX/TouchScreen/Forms/Processing/InsertForm.h"
#include "KRX/TouchScreen/Forms/Setup/Audio/PAFLForm.h"
#include "KRX/TouchScreen/Forms/Setup/Audio/SigGenAssignmentForm.h"
#include "KRX/TouchScreen/Forms/Setup/Audio/TalkbackAssignmentForm.h"

#include "AudioSetupPageTestSupport.h"
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXImages.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/FXRack.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/FXUnit.h"
#include "MeteringScreensTestSupport.h"
#include "MultiChannelTestSupport.h"
#include "PageOnScreenSupport.h"
#include "QZNet/Core/ParameterLinkingCommand.h"

#include <QPointer>
#include <QQuickWidget>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// The stand-in of that name the fixture or the holder's peers made.
cProbeNetObject* ProcessingPagePeer(const char* name)
{
    return dynamic_cast<cProbeNetObject*>(gRegistryRouter->FindObjectByName(name));
}

// The engine's value of a channel's name: 8 bytes and a zero.
std::vector<UBYTE> ProcessingPageEngineName(const char* name)
{
    std::vector<UBYTE> bytes(9, 0);
    std::memcpy(bytes.data(), name, std::min<size_t>(std::strlen(name), 8));
    return bytes;
}

// The pages over the whole patch model and the rack's real channel mapper.
class ScreenAfterNetworkValueProcessingTest : public cPageOnScreenTest<cAudioSetupPageTest>
{
protected:
    void SetUp() override
    {
        cPageOnScreenTest<cAudioSetupPageTest>::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        mPermissions.mGranted.insert(eUP_AudioSettings);
        StandInPAFLPeers();
        // The surface's talkback and signal generator keys set the channel
        // mapper's assignments; every one starts off, as the mapper's do.
        mAssignKeys = Probe("Surface Mix Assign Keys", 0x200);
        for (UWORD first : {cTalkbackAssignmentForm::kFirstParameter, cSigGenAssignmentForm::kFirstParameter})
            for (UWORD mix = 0; mix < 32; ++mix) {
                mAssignKeys->SetParameter(UWORD(first + mix), {0}, false);
                CreateAssignmentsUtility(mAssignKeys->GetObjectName(), UWORD(first + mix), "Channel Mapper",
                                         UWORD(first + mix), false, 0, 0);
            }
        LinkAll();
    }
    void DestroyPages() override { mScreenHolder.reset(); }
    // The mapper's assignment parameter of a mix on a page's first parameter.
    static UWORD AssignParameter(UWORD first, cChannel* mix)
    {
        const sMixerConfigurationSettings mixer =
            cDiscovery::Instance()->GetStageBoxDiscoveryObject()->GetMixerConfiguration();
        return UWORD(first + mixer.GetNumberOfMixChannel(mix->GetChannelStripKey()));
    }
    cChannel* SecondOf(eChannelStripType type) const
    {
        int seen = 0;
        for (cChannel* channel : mChannels->GetAllMixOutputChannels())
            if (channel->IsValid() && channel->GetChannelStripKey().mType == type && seen++ == 1)
                return channel;
        return nullptr;
    }

    cProbeNetObject* mAssignKeys = nullptr;
};

TEST_F(ScreenAfterNetworkValueProcessingTest, EveryPageShowsTheNewValueAsAFreshPageShowsIt)
{
    if (!HasScreen())
        GTEST_SKIP() << "the screen is read back from the X server";
    // Input 3, mono, its inserts patched through the rack's sockets (A the
    // third, B the fourth): an unpatched insert shows no switches.
    cChannel* input = Input(2);
    for (cChannel::eInsertPoint insert : {cChannel::eInsertA, cChannel::eInsertB}) {
        const int socket = insert == cChannel::eInsertA ? 2 : 3;
        cChannel::sChannelInsertTargetAndSourcePoints points;
        points.mInsertSendTargetLHS =
            mSockets->GetOutputSockets(cSocket::LOC_MIXRACK_LOCAL)[socket]->GetReceivePoint();
        points.mInsertSendTargetRHS = mPoints->GetInvalidTargetReceivePoint();
        points.mInsertReturnSourceLHS = mSockets->GetInputSockets(cSocket::LOC_MIXRACK_LOCAL)[socket]->GetSendPoint();
        points.mInsertReturnSourceRHS = mPoints->GetMutedChannelSendPoint();
        input->SetInserts(points, insert);
    }
    Settle();
    cChannel* aux = SecondOf(eMonoAuxChannelStrip);
    cChannel* matrix = SecondOf(eMonoMatrixChannelStrip);
    ASSERT_NE(aux, nullptr);
    ASSERT_NE(matrix, nullptr);
    const QSize page(790, 600);
    const sNetworkValueCase cases[] = {
        {"insert A page In switch", [] { return new cInsertForm(nullptr, cChannel::eInsertA); }, page, input,
         mSelector, cInsertForm::InSwitchParameter(cChannel::eInsertA), {0}, {1}},
        {"insert B page operating level", [] { return new cInsertForm(nullptr, cChannel::eInsertB); }, page, input,
         mSelector, cInsertForm::OperatingLevelParameter(cChannel::eInsertB), {0}, {1}},
        {"PAFL page mains right gain", [] { return new cPAFLForm(nullptr); }, page, input,
         ProcessingPagePeer("Main PAFL Gains"),
         0x100A, Word(0x8000), Word(0x7000)},
        {"talkback assignment page aux", [] { return new cTalkbackAssignmentForm(true, nullptr); }, page, input,
         mAssignKeys, AssignParameter(cTalkbackAssignmentForm::kFirstParameter, aux), {0}, {1}},
        {"signal generator assignment page matrix", [] { return new cSigGenAssignmentForm(nullptr); }, page, input,
         mAssignKeys, AssignParameter(cSigGenAssignmentForm::kFirstParameter, matrix), {0}, {1}},
    };
    ExpectEachPageShowsItsNewValue(cases);
}

// The FX unit page and the FX and user meter pages over the processing
// pages' system, the holder making the effects' image set as in the program.
class ScreenAfterNetworkValueMeteringTest : public cPageOnScreenTest<cMeteringScreenTest>
{
protected:
    void SetUp() override
    {
        cUIManagerHolder::SetFXImagesFactory([]() -> cFXImagesInterface* { return new cFXImages(); });
        cPageOnScreenTest<cMeteringScreenTest>::SetUp();
    }
    void DestroyMeteringPages() override { mScreenHolder.reset(); }
    void TearDown() override
    {
        cPageOnScreenTest<cMeteringScreenTest>::TearDown();
        cUIManagerHolder::SetFXImagesFactory(nullptr);
    }
    // A custom meter page's stored rows as the surface's manager sends them:
    // one row of these strips.
    static std::vector<UBYTE> MeterRow(const std::vector<sChannelStripKey>& keys)
    {
        std::vector<UBYTE> bytes{1, UBYTE(keys.size())};
        for (const sChannelStripKey& key : keys) {
            bytes.push_back(UBYTE(key.mType));
            bytes.push_back(key.mNumber);
        }
        return bytes;
    }
};

TEST_F(ScreenAfterNetworkValueMeteringTest, EveryPageShowsTheNewValueAsAFreshPageShowsIt)
{
    if (!HasScreen())
        GTEST_SKIP() << "the screen is read back from the X server";
    // FX send 2 feeds unit 2, which runs the echo: its seven slots over a
    // range of 512 from 32768.
    cChannel* send = Channel(eMonoFXSendChannelStrip, 1);
    ASSERT_NE(send, nullptr);
    cProbeNetObject* manager = mPeers->mFXManagers.Manager(send->GetFXUnitNumber());
    for (UWORD slot = 0; slot < 7; ++slot) {
        manager->SetParameter(UWORD(0x1032 + slot), {0x80, 0x00, 0x82, 0x00, 0}, false);
        manager->SetParameter(UWORD(0x1002 + slot), Word(UWORD(32768 + 64 * slot)), false);
    }
    manager->SetParameter(0x1000, Word(36), true);
    manager->SetParameter(0x1001, {'T', 'a', 'p', 'e', 0}, true);
    Pump();
    ASSERT_EQ(mHolder->GetFXRack()->GetFXUnit(send->GetFXUnitNumber())->GetEFXUnitType(), eFXUnitEcho);

    const sChannelStripKey fxReturn(eFXReturnChannelStrip, 1);
    const sChannelStripKey in3(eInputChannelStrip, 2), in4(eInputChannelStrip, 3), in6(eInputChannelStrip, 5);
    const QSize page(790, 600);
    const auto userPage = [] { return new cCustomMeteringForm("Metering Screen", 1, false, false, nullptr); };
    const sNetworkValueCase cases[] = {
        {"FX unit page echo intensity", [] { return new cFXUnitForm(nullptr); }, page, send, manager, 0x1002 + 3,
         Word(32768 + 64 * 3), Word(32768 + 448)},
        {"FX meters page return name", [] { return new cFXMeteringForm(nullptr); }, page, send,
         mPeers->mManagerPeers.For(fxReturn.mType), cNameColourEngineStandIn::EngineNameMethod(fxReturn),
         ProcessingPageEngineName("NoName"), ProcessingPageEngineName("Plate")},
        {"user meters page 2 rows", userPage, page, send, &mPeers->mManagerPeers.mSurfaceSettingsPeers.mCustomMetering,
         0x1001, MeterRow({in3, in4}), MeterRow({in3, in4, in6}), true},
        // The rows the last case left: input 3's compressor taken out from
        // the network greys its gain-reduction meter.
        {"user meters page compressor in", userPage, page, send,
         ProcessingPagePeer(Channel(in3.mType, in3.mNumber)->GetCompIntermediateName()), 4103, {1}, {0}},
    };
    ExpectEachPageShowsItsNewValue(cases);
}

// The Bank page, drawn by its QML view, on a surface whose middle bank holds
// inputs 1 to 4 (1 and 2 a stereo pair).
class cBankPageOnScreenTest : public cMultiChannelPageTest
{
protected:
    // A meter's release falls 1.5 dB a tick: every settle of the table gives
    // the strips' meters time to come to rest, as they are on a page at rest.
    static constexpr int kTicksToRest = 64;

    void Select(cChannel* channel)
    {
        mHolder->SetCurrentlySelectedChannel(channel);
        Pump();
    }
    void Tick() { cMultiChannelPageTest::Tick(kTicksToRest); }
    // The page's view loads its pictures on the engine's image thread and
    // renders on a timer of its own, after the values it is given: every
    // settle of the table waits, bounded, until no picture is loading and the
    // screen shows what the view's scene now renders.
    void Pump()
    {
        cMultiChannelPageTest::Pump();
        for (QQuickWidget* view : mViews)
            if (view && view->isVisible())
                QTest::qWaitFor([&] { return !IsLoading(view->rootObject()) && ScreenShows(view); }, 2000);
    }
    static bool IsLoading(const QQuickItem* item)
    {
        if (!item)
            return false;
        if (item->inherits("QQuickImageBase") && item->property("status").toInt() == 2)
            return true;
        for (const QQuickItem* child : item->childItems())
            if (IsLoading(child))
                return true;
        return false;
    }
    static bool ScreenShows(QQuickWidget* view)
    {
        const QImage scene = view->grabFramebuffer().convertToFormat(QImage::Format_RGB32);
        const QPoint at = view->mapTo(view->window(), QPoint(0, 0));
        const QImage screen = QGuiApplication::primaryScreen()
                                  ->grabWindow(view->window()->winId(), at.x(), at.y(), view->width(), view->height())
                                  .toImage()
                                  .convertToFormat(QImage::Format_RGB32);
        return scene == screen;
    }

    QList<QPointer<QQuickWidget>> mViews;
};

class ScreenAfterNetworkValueBankTest : public cPageOnScreenTest<cBankPageOnScreenTest>
{
protected:
    void SetUp() override
    {
        // The scene graph packs small pictures into shared textures in the
        // order they arrive, and the order changes what their smoothed edges
        // blend with: a page built afresh could differ from the same page
        // after a value by a step of one colour on an edge. Each picture
        // here has a texture of its own.
        mAtlasLimit = qgetenv("QSG_ATLAS_SIZE_LIMIT");
        qputenv("QSG_ATLAS_SIZE_LIMIT", "1");
        cPageOnScreenTest<cBankPageOnScreenTest>::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The view loads its pictures on a thread of its own; one asked for
        // just before the test ends may arrive after the painters are gone.
        AllowError("No graphics factory installed");
        // The scene managers' intermediates wait for racks this test does
        // not run, and give up as the ticks pass.
        AllowError("No answer from");
        FillMiddleBank({{eInputChannelStrip, 0}, {eInputChannelStrip, 1}, {eInputChannelStrip, 2},
                        {eInputChannelStrip, 3}});
    }
    void TearDown() override
    {
        cPageOnScreenTest<cBankPageOnScreenTest>::TearDown();
        if (mAtlasLimit.isNull())
            qunsetenv("QSG_ATLAS_SIZE_LIMIT");
        else
            qputenv("QSG_ATLAS_SIZE_LIMIT", mAtlasLimit);
    }
    void DestroyStrips() override { mScreenHolder.reset(); }
    // The page showing the middle bank, as a tap on its tab leaves it.
    cFormBase* MiddleBankPage()
    {
        auto* page = new cMultiChannelOverviewForm(nullptr);
        mViews = {page->GetWidget()};
        // The construction's own request holds the throttle until the timer.
        page->GetWidget()->ReleaseUpdateThrottle();
        page->GetWidget()->StripSelected(0, eBankMiddle, 0);
        return page;
    }

    QByteArray mAtlasLimit;
};

TEST_F(ScreenAfterNetworkValueBankTest, ThePageShowsTheNewValueAsAFreshPageShowsIt)
{
    if (!HasScreen())
        GTEST_SKIP() << "the screen is read back from the X server";
    // Input 3 selected; input 4's name and compressor ratio from the network
    // (a page opened afresh drew its curve without the ratio its links
    // brought).
    const sChannelStripKey in4(eInputChannelStrip, 3);
    cChannel* input4 = Channel(in4.mType, in4.mNumber);
    cChannel* input3 = Channel(eInputChannelStrip, 2);
    const auto page = [this] { return MiddleBankPage(); };
    const QSize size(790, 557);
    const sNetworkValueCase cases[] = {
        {"Bank page input name", page, size, input3, mPeers->mManagerPeers.For(in4.mType),
         cNameColourEngineStandIn::EngineNameMethod(in4), ProcessingPageEngineName("NoName"),
         ProcessingPageEngineName("Vocal")},
        {"Bank page compressor ratio", page, size, input3,
         ProcessingPagePeer(input4->GetCompIntermediateName()), 4098, Word(5), Word(12)},
    };
    ExpectEachPageShowsItsNewValue(cases);
}

} // namespace
