// The routing screen's sends and its back end: controller names, what each
// send links for a pair of channels, the views' routing types, and which
// links a change of selection removes and makes.
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/RoutingManager.h"
#include "ScreenRotaryStandIn.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/UserPermissionSource.h"
#include "KRX/TouchScreen/Forms/Processing/BuilderIdleWait.h"
#include "KRX/TouchScreen/Forms/Routing/RoutingGroup.h"
#include "KRX/TouchScreen/Forms/Routing/RoutingQuickWidget.h"
#include "KRX/TouchScreen/Forms/Routing/RoutingSendData.h"
#include "KRX/TouchScreen/Forms/RoutingForm.h"
#include "KRX/TouchScreen/Core/MenuHandlers.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXQtGUIComponents/FormContextMenu.h"
#include "KRX/KRXQtGUIComponents/FormHolder.h"
#include "KRX/TouchScreen/Forms/Processing/DCASettingsMenu.h"
#include "KRX/TouchScreen/Forms/Processing/DirectOutSourceSelectMenu.h"
#include "ChannelModelTestSupport.h"
#include "SouthSetupFormTestSupport.h"
#include "QZNet/Core/RegistryRouter.h"
#include "QZNet/Core/SystemBuilder.h"
#include "QtGUIComponents/QZNetDrivers/QMLContinuousControllerBackend.h"
#include "QtGUIComponents/QZNetDrivers/QMLListBoxBackend.h"
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotContinuousControllerDriver.h"
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotListBoxDriver.h"
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotSwitchDriver.h"
#include "QtGUIComponents/qml/QQuickWidgetWithOwnContext.h"
#include "support/MixerConfigurations.h"
#include "support/QmlMessageCatcher.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QPointer>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>
#include <QMouseEvent>

#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// Checks the routing screen mainly by the link commands it leaves in the system builder's queue,
// copied into sRoutingLink so tests can read them by controller name. The usual course is Settle,
// which empties the queue, then one Link call or one selection, then a look at the queue before it
// is emptied again. MakeSend builds single sends that the fixture owns, and MakeWidget the whole
// screen; both are released before the base fixture's objects. The later tests load the QML
// documents and judge them by item properties, mouse input and grabbed pictures.
struct sRoutingLink {
    std::string mSource;
    UWORD mSourceParameter;
    std::string mDestination;
    UWORD mDestinationParameter;
    // 0 makes the link and 255 takes it away; the tests pass the same two values to Link.
    int mRemove;
    int mSync;
    // False marks a link that carries values from source to destination only, as for the right
    // half of a stereo pair that follows the left half's controller.
    bool mTwoWay;
};

std::vector<sRoutingLink> RoutingQueuedLinks()
{
    // A copy is taken, so a test may settle or select again and still read the links it collected
    // before.
    std::vector<sRoutingLink> links;
    for (const sParameterLinkingCommand& c : gSystemBuilder->GetQueuedCommands())
        links.push_back({c.mSourcePath, c.mSourceParameter, c.mDestinationPath, c.mDestinationParameter, c.mRemove,
                         c.mSync, c.mBidirectional != 0});
    return links;
}

// The queued links whose destination (or source) is `name`.
std::vector<sRoutingLink> RoutingLinksNaming(const std::string& name)
{
    // Names must match in full, and either end counts: a controller is normally the destination,
    // but it is the source where it drives the second half of a stereo pair. Queue order is kept,
    // and tests that read links by index rely on it, for instance to see removals come before new
    // links.
    std::vector<sRoutingLink> out;
    for (const sRoutingLink& link : RoutingQueuedLinks())
        if (link.mDestination == name || link.mSource == name)
            out.push_back(link);
    return out;
}

class RoutingScreenTest : public cChannelModelTest
{
protected:
    void SetUp() override
    {
        cChannelModelTest::SetUp();
        // A skip or fatal failure inside the base set-up only returns from that function, so it is
        // asked for here; going on would use a holder that may not exist.
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_NE(mHolder->GetRoutingManager(), nullptr);
        // The engine objects are not built here: links to them fail quietly.
        AllowError("Can't find");
        AllowError("mSourcePath");
        AllowError("SourceParam");
        // The holder's DCA mixer stand-ins answer every parameter with one
        // byte; the level and pan controllers refuse such a value.
        AllowError("Message too short");
    }
    // The screen goes while the painters are still there: its views load in
    // the background and may still be asking for pictures.
    void TearDown() override
    {
        ReleaseScreen();
        cChannelModelTest::TearDown();
    }
    // Safe to call twice, which happens when both TearDown and DestroyObjects reach it: the second
    // call finds no sends and a null widget. Pictures are settled while the widget still exists,
    // since there is nothing to wait on once it is reset.
    void ReleaseScreen()
    {
        mSends.clear();
        SettlePictures();
        mWidget.reset();
    }
    void DestroyObjects() override
    {
        // The base class may destroy the objects by this route as well, so the screen is released
        // here too and never outlives the channels it is linked to.
        ReleaseScreen();
        cChannelModelTest::DestroyObjects();
    }
    // Pairs count from zero, so pair 1 is the channels numbered 2 and 3. Tests that need a stereo
    // input therefore ask for input number 2, and those that need a mono one stay clear of 2 and
    // 3.
    std::vector<int> StereoPairs() const override { return {1}; } // inputs 3 and 4

    cRoutingSendData* MakeSend(const char* part, cChannel* channel, cRoutingQuickWidget::eRoutingType type,
                               bool surround = false)
    {
        // Ownership stays in mSends, and the returned pointer is good until that vector is
        // cleared; growth of the vector moves only the owning pointers, not the sends. With
        // surround true the object really is a cRoutingSendData5P1, which is what makes the
        // callers' static_cast valid.
        mSends.push_back(surround ? std::make_unique<cRoutingSendData5P1>(part, channel, type, nullptr)
                                  : std::make_unique<cRoutingSendData>(part, channel, type, nullptr));
        return mSends.back().get();
    }
    // Builder idle, nothing queued: what comes next is the test's own. The
    // engine's direct outputs and send source selects are not built here, so
    // what the builder cannot find after a few ticks is dropped.
    void Settle()
    {
        // Events run first because a deferred selection change may still add links. The ticks then
        // let the builder work off what it can, the abort drops the rest, and the pump delivers
        // what that set off.
        QCoreApplication::processEvents();
        Tick(5);
        gSystemBuilder->AbortAllLinksAndExitbusy();
        Pump();
        // A fatal assertion in a helper leaves only the helper: the test is marked failed but
        // continues in its caller.
        ASSERT_FALSE(gSystemBuilder->IsBusy());
    }
    static std::string LevelName(cRoutingSendData* send)
    {
        return send->GetLevelBackend()->GetDriver()->GetObjectName();
    }
    static std::string OnName(cRoutingSendData* send) { return send->GetOnDriver()->GetNetObjectName().toStdString(); }
    void MakeWidget()
    {
        // A new widget links itself to the holder's current selection. Settling here clears those
        // links away, so the first Select in a test starts from an empty queue.
        mWidget = std::make_unique<cRoutingQuickWidget>(nullptr);
        Settle();
        SettlePictures();
    }
    // A view goes when another kind is selected: its pictures, painted on
    // the engine's own thread, are all in before it goes and before the
    // painters go with the fixture.
    void SettlePictures()
    {
        // Tests that build only single sends have no widget, and there is then nothing to wait
        // for.
        if (mWidget)
            SettleSouthSetupPictures(mWidget.get());
    }
    // Moves the selection and lets the widget's deferred change run, leaving the resulting links
    // in the queue for the test to read. The first wait is for the view about to be dropped, the
    // second for the one just loaded. A null channel clears the selection.
    void Select(cChannel* channel)
    {
        SettlePictures();
        mHolder->SetCurrentlySelectedChannel(channel);
        QCoreApplication::processEvents();
        SettlePictures();
    }

    std::vector<std::unique_ptr<cRoutingSendData>> mSends;
    std::unique_ptr<cRoutingQuickWidget> mWidget;
};

// Uses the same strip counts as the LRM fixture below and differs only in the main mix mode, so
// what differs between the two comes from that mode.
class RoutingScreenSurroundTest : public RoutingScreenTest
{
protected:
    sMixerConfigurationSettings Configuration() const override
    {
        return MakeMixerConfiguration(2, 1, 2, 1, 2, 1, eMainMix51Surround, 1, 2, 1);
    }
};

class RoutingScreenLRMTest : public RoutingScreenTest
{
protected:
    sMixerConfigurationSettings Configuration() const override
    {
        return MakeMixerConfiguration(2, 1, 2, 1, 2, 1, eMainMixLRM, 1, 2, 1);
    }
};

// Reads the name pattern from four examples: control, part, view number, strip type, a dot and the
// zero-based strip number. FX return number 3 in the monitor view gives "Mon 7 12.3", view 7 and
// type 12, while the send shows its number as 4.
TEST_F(RoutingScreenTest, ControllerNamesCarryPartViewAndZeroBasedSuffixWhileNumberIsOneBased)
{
    struct sRow {
        const char* mPart;
        eChannelStripType mType;
        UBYTE mNumber;
        cRoutingQuickWidget::eRoutingType mView;
        const char* mLevel;
        const char* mOn;
        const char* mPrePost;
        const char* mPan;
        int mNumberShown;
    };
    const sRow rows[] = {
        {"In", eInputChannelStrip, 0, cRoutingQuickWidget::Mix, "Routing Send Level In 4 1.0", "Routing Send On In 4 1.0",
         "Routing Pre Post In 4 1.0", "Routing Pan In 4 1.0", 1},
        {"Out", eStereoAuxChannelStrip, 0, cRoutingQuickWidget::Input, "Routing Send Level Out 1 5.0",
         "Routing Send On Out 1 5.0", "Routing Pre Post Out 1 5.0", "Routing Pan Out 1 5.0", 1},
        {"DCA", eMonoGroupChannelStrip, 1, cRoutingQuickWidget::DCA, "Routing Send Level DCA 6 2.1",
         "Routing Send On DCA 6 2.1", "Routing Pre Post DCA 6 2.1", "Routing Pan DCA 6 2.1", 2},
        {"Mon", eFXReturnChannelStrip, 3, cRoutingQuickWidget::Monitor, "Routing Send Level Mon 7 12.3",
         "Routing Send On Mon 7 12.3", "Routing Pre Post Mon 7 12.3", "Routing Pan Mon 7 12.3", 4},
    };
    for (const sRow& row : rows) {
        SCOPED_TRACE(row.mLevel);
        cChannel* channel = Channel(row.mType, row.mNumber);
        ASSERT_NE(channel, nullptr);
        cRoutingSendData* send = MakeSend(row.mPart, channel, row.mView);
        EXPECT_EQ(LevelName(send), row.mLevel);
        EXPECT_EQ(OnName(send), row.mOn);
        EXPECT_EQ(send->GetPrePostDriver()->GetNetObjectName().toStdString(), row.mPrePost);
        EXPECT_EQ(std::string(send->GetPanBackend()->GetDriver()->GetObjectName()), row.mPan);
        EXPECT_EQ(send->number(), row.mNumberShown);
        // Until Link is called a send offers no level, pre/post or pan, whatever the channel it
        // was built for.
        EXPECT_FALSE(send->hasLevel());
        EXPECT_FALSE(send->hasPrePost());
        EXPECT_FALSE(send->hasPan());
        EXPECT_FALSE(send->is5P1());
    }
    // An FX return is never stereo, a stereo aux is.
    EXPECT_FALSE(MakeSend("In", Channel(eFXReturnChannelStrip, 0), cRoutingQuickWidget::Mix)->stereo());
    // The aux is listed in the matrix view here, which shows that stereo depends on the channel
    // and not on the view.
    EXPECT_TRUE(MakeSend("In", Channel(eStereoAuxChannelStrip, 0), cRoutingQuickWidget::Matrix)->stereo());
    EXPECT_TRUE(MakeSend("In", Channel(eMainChannelStrip, 0), cRoutingQuickWidget::Matrix)->isMain());
}

TEST_F(RoutingScreenTest, EachPairLinksTheRoutingManagersParametersAndSetsItsFlags)
{
    cChannel* input1 = Channel(eInputChannelStrip, 0);
    cChannel* input3 = Channel(eInputChannelStrip, 2);
    cChannel* fxReturn2 = Channel(eFXReturnChannelStrip, 1);
    cChannel* monoAux = Channel(eMonoAuxChannelStrip, 1);
    cChannel* stereoAux = Channel(eStereoAuxChannelStrip, 0);
    cChannel* monoGroup = Channel(eMonoGroupChannelStrip, 1);
    cChannel* main = Channel(eMainChannelStrip, 0);
    for (cChannel* channel : {input1, input3, fxReturn2, monoAux, stereoAux, monoGroup, main})
        ASSERT_NE(channel, nullptr);
    const std::string inputMixer = input1->GetMixerName();
    const std::string fxReturnMixer = fxReturn2->GetMixerName();
    // An empty mixer name would let the object name check below pass for a send that had found no
    // engine object at all.
    ASSERT_FALSE(inputMixer.empty());
    struct sRow {
        const char* mWhat;
        cChannel* mSelected;
        cChannel* mListed;
        cRoutingQuickWidget::eRoutingType mView;
        std::string mObject;
        int mOn, mLevel, mPrePost, mPan; // 0: no link
        // Kept apart from the pan parameter because a pan can be linked without being shown: input
        // 3 to a mono aux has a pan link, yet hasPan must be false.
        bool mHasPan;
    };
    // Auxes are addressed by bus number and groups by mix number; mixing the two up would send the
    // expected parameters to another bus.
    const int aux = monoAux->GetBusNumber(), stAux = stereoAux->GetBusNumber(), grp = monoGroup->GetMixNumber();
    const int fxr = fxReturn2->GetChannelNumber();
    // For buses the parameter is a base plus 64 for each source channel plus the bus. Input 1 has
    // index 0, so its send on is 0x5A00 plus the bus; input 3 has index 2, which adds 128 and
    // gives 0x5A80 plus the bus. The main has no bus term, so input 3 is simply 0x3080 + 2. In the
    // mix view the roles swap: the listed FX return is the source and the selected aux the bus.
    const sRow rows[] = {
        {"input 1 to a stereo aux", input1, stereoAux, cRoutingQuickWidget::Input, inputMixer, 0x5A00 + stAux,
         0x9A00 + stAux, 0x7A00 + stAux, 0xBA00 + stAux, true},
        {"input 3 to a mono aux: pan linked, not shown", input3, monoAux, cRoutingQuickWidget::Input, inputMixer,
         0x5A00 + 2 * 64 + aux, 0x9A00 + 2 * 64 + aux, 0x7A00 + 2 * 64 + aux, 0xBA00 + 2 * 64 + aux, false},
        {"input 3 to a group: on only", input3, monoGroup, cRoutingQuickWidget::Input, inputMixer, 0x3A00 + 2 * 64 + grp,
         0, 0, 0, false},
        {"input 3 to the main", input3, main, cRoutingQuickWidget::Input, inputMixer, 0x3080 + 2, 0x3000 + 2, 0,
         0x3200 + 2, true},
        {"a mono aux's FX return 2 source", monoAux, fxReturn2, cRoutingQuickWidget::Mix, fxReturnMixer,
         0x2280 + fxr * 64 + aux, 0x3280 + fxr * 64 + aux, 0x2A80 + fxr * 64 + aux, 0x3A80 + fxr * 64 + aux, false},
    };
    for (const sRow& row : rows) {
        SCOPED_TRACE(row.mWhat);
        Settle();
        // All five sends live until teardown under the part name "T", so each row has to differ in
        // listed channel or view for the controller names to stay apart.
        cRoutingSendData* send = MakeSend("T", row.mListed, row.mView);
        // The spy is set up before Link, so it counts the one change from false to true; a send
        // without a level must not signal at all.
        QSignalSpy hasLevel(send, &cRoutingSendData::hasLevelChanged);
        send->Link(row.mSelected, 0);
        EXPECT_EQ(std::string(send->GetEngineObjectName()), row.mObject);
        EXPECT_EQ(send->hasLevel(), row.mLevel != 0);
        EXPECT_EQ(hasLevel.count(), row.mLevel != 0 ? 1 : 0);
        EXPECT_EQ(send->hasPrePost(), row.mPrePost != 0);
        EXPECT_EQ(send->hasPan(), row.mHasPan);
        // A parameter of 0 asks for no link at all. Otherwise exactly one is expected, and the
        // size assertion leaves the lambda before an empty vector could be indexed.
        const auto expectLink = [&](const std::string& controller, int parameter) {
            const std::vector<sRoutingLink> links = RoutingLinksNaming(controller);
            if (!parameter) {
                EXPECT_TRUE(links.empty()) << controller;
                return;
            }
            ASSERT_EQ(links.size(), 1u) << controller;
            EXPECT_EQ(links[0].mSource, row.mObject);
            EXPECT_EQ(links[0].mSourceParameter, UWORD(parameter)) << controller;
            EXPECT_EQ(links[0].mRemove, 0);
            EXPECT_EQ(links[0].mSync, 1);
            EXPECT_TRUE(links[0].mTwoWay);
        };
        expectLink(LevelName(send), row.mLevel);
        expectLink(OnName(send), row.mOn);
        expectLink(send->GetPrePostDriver()->GetNetObjectName().toStdString(), row.mPrePost);
        expectLink(send->GetPanBackend()->GetDriver()->GetObjectName(), row.mPan);
        // Removing takes the same links away.
        Settle();
        // The queue was just emptied, so only this call's commands are in it.
        send->Link(row.mSelected, 255);
        for (const sRoutingLink& link : RoutingLinksNaming(LevelName(send)))
            EXPECT_EQ(link.mRemove, 255);
        // Without this count the loop above would pass on an empty list, that is, when nothing had
        // been removed.
        EXPECT_EQ(RoutingLinksNaming(LevelName(send)).size(), row.mLevel ? 1u : 0u);
    }
}

TEST_F(RoutingScreenTest, SendOnAndPrePostSettersSignalOnlyChanges)
{
    cRoutingSendData* send = MakeSend("In", Channel(eInputChannelStrip, 4), cRoutingQuickWidget::Mix);
    QSignalSpy on(send, &cRoutingSendData::sendOnChanged);
    QSignalSpy prePost(send, &cRoutingSendData::prePostChanged);
    // The repeated true must stay silent: two calls to setSendOn give one signal, and setting
    // pre/post gives one of its own.
    send->setSendOn(true);
    send->setSendOn(true);
    send->setPrePost(true);
    EXPECT_TRUE(send->sendOn());
    EXPECT_TRUE(send->prePost());
    EXPECT_EQ(on.count(), 1);
    EXPECT_EQ(prePost.count(), 1);
    // After its drivers are destroyed a send links nothing and its names are free.
    const std::string name = LevelName(send);
    // The send object itself stays in mSends; only its drivers go. A later Link must therefore
    // cope with missing drivers, and a second send for the same part, channel and view can take
    // the freed names.
    send->DestroyDrivers();
    Settle();
    send->Link(Channel(eMonoAuxChannelStrip, 0), 0);
    EXPECT_TRUE(RoutingLinksNaming(name).empty());
    cRoutingSendData* again = MakeSend("In", Channel(eInputChannelStrip, 4), cRoutingQuickWidget::Mix);
    EXPECT_EQ(LevelName(again), name);
}

TEST_F(RoutingScreenSurroundTest, ASurroundSendNeverShowsPanAndLinksItsSurroundControls)
{
    EXPECT_EQ(cRoutingSendData5P1::SurroundModeDescriptions(), (QStringList{"LR", "LCR", "LCR+"}));
    EXPECT_EQ(cRoutingSendData5P1::SurroundModeValues(), (QList<UBYTE>{0, 1, 2}));
    cChannel* input3 = Channel(eInputChannelStrip, 2);
    cChannel* main = Channel(eMainChannelStrip, 0);
    // The main is listed in an input's view, so the selected input is the source and the
    // parameters count by its channel number.
    auto* send = static_cast<cRoutingSendData5P1*>(MakeSend("Out", main, cRoutingQuickWidget::Input, true));
    EXPECT_TRUE(send->is5P1());
    EXPECT_EQ(send->GetSurroundModeBackend()->descriptions(), (QStringList{"LR", "LCR", "LCR+"}));
    Settle();
    send->Link(input3, 0);
    EXPECT_TRUE(send->hasLevel());
    // hasPan stays false although a surround X link is made on 0x3200 + 2, the same parameter an
    // ordinary send from input 3 to the main uses for its pan.
    EXPECT_FALSE(send->hasPan());
    const std::vector<sRoutingLink> x = RoutingLinksNaming(send->GetSurroundXBackend()->GetDriver()->GetObjectName());
    ASSERT_EQ(x.size(), 1u);
    EXPECT_EQ(x[0].mSource, std::string(input3->GetMixerName()));
    EXPECT_EQ(x[0].mSourceParameter, 0x3200 + 2);
    const std::vector<sRoutingLink> mode =
        RoutingLinksNaming(send->GetSurroundModeBackend()->GetDriver()->GetObjectName());
    ASSERT_EQ(mode.size(), 1u);
    EXPECT_EQ(mode[0].mSourceParameter, 0x3300 + 2);
    // In the main's own view the listed group is the source.
    cChannel* group = Channel(eMonoGroupChannelStrip, 0);
    // Here the selected main is the destination, so the listed group's mixer object and mix number
    // give the parameter: 0x2100 plus the mix number.
    auto* fromGroup = static_cast<cRoutingSendData5P1*>(MakeSend("In", group, cRoutingQuickWidget::Main, true));
    Settle();
    fromGroup->Link(main, 0);
    const std::vector<sRoutingLink> gx =
        RoutingLinksNaming(fromGroup->GetSurroundXBackend()->GetDriver()->GetObjectName());
    ASSERT_EQ(gx.size(), 1u);
    EXPECT_EQ(gx[0].mSourceParameter, 0x2100 + group->GetMixNumber());
}

// Each of the six surround controls reaches its own parameter of the source's
// mixer object, for each kind of source: an input (the main in an input's
// view), an FX return and a group (listed in the main's view).
TEST_F(RoutingScreenSurroundTest, EachSurroundControlLinksItsOwnParameterForEverySourceKind)
{
    cChannel* main = Channel(eMainChannelStrip, 0);
    cChannel* input3 = Channel(eInputChannelStrip, 2);
    cChannel* fxReturn2 = Channel(eFXReturnChannelStrip, 1);
    cChannel* stereoGroup = Channel(eStereoGroupChannelStrip, 0);
    for (cChannel* channel : {main, input3, fxReturn2, stereoGroup})
        ASSERT_NE(channel, nullptr);
    struct sRow {
        const char* mWhat;
        cChannel* mListed;
        cChannel* mSelected;
        cRoutingQuickWidget::eRoutingType mView;
        cChannel* mSource;
        int mIndex;
        int mX, mY, mMode, mDivergence, mLFE, mNonLFE;
    };
    // Each control's block starts a fixed step after the last: 0x80 for inputs, 0x20 for FX
    // returns and 0x40 for groups. The source's index is then added, so input 3 (index 2) has X at
    // 0x3202, Y at 0x3282 and, last, non-LFE at 0x3482. Inputs and FX returns count by channel
    // number, groups by mix number.
    const sRow rows[] = {
        {"input 3 to the main", main, input3, cRoutingQuickWidget::Input, input3, input3->GetChannelNumber(), 0x3200,
         0x3280, 0x3300, 0x3380, 0x3400, 0x3480},
        {"FX return 2 in the main's view", fxReturn2, main, cRoutingQuickWidget::Main, fxReturn2,
         fxReturn2->GetChannelNumber(), 0x1880, 0x18A0, 0x18C0, 0x18E0, 0x1900, 0x1920},
        {"the stereo group in the main's view", stereoGroup, main, cRoutingQuickWidget::Main, stereoGroup,
         stereoGroup->GetMixNumber(), 0x2100, 0x2140, 0x2180, 0x21C0, 0x2200, 0x2240},
    };
    for (const sRow& row : rows) {
        SCOPED_TRACE(row.mWhat);
        auto* send = static_cast<cRoutingSendData5P1*>(MakeSend("S", row.mListed, row.mView, true));
        Settle();
        send->Link(row.mSelected, 0);
        // The accessors hand out plain QObject pointers for QML, so the cast holds only for the
        // continuous controllers; the mode list is a list box and is read through its own getter.
        const auto backendName = [](QObject* backend) {
            return std::string(static_cast<cQMLContinuousControllerBackend*>(backend)->GetDriver()->GetObjectName());
        };
        const struct {
            std::string mController;
            int mBase;
        } controls[] = {
            {backendName(send->surroundPanXBackend()), row.mX},
            {backendName(send->surroundPanYBackend()), row.mY},
            {send->GetSurroundModeBackend()->GetDriver()->GetObjectName(), row.mMode},
            {backendName(send->divergenceBackend()), row.mDivergence},
            {backendName(send->lfeBackend()), row.mLFE},
            {backendName(send->nonLFEBackend()), row.mNonLFE},
        };
        for (const auto& control : controls) {
            const std::vector<sRoutingLink> links = RoutingLinksNaming(control.mController);
            // Exactly one link per controller also shows that no two of the six controls share a
            // name.
            ASSERT_EQ(links.size(), 1u) << control.mController;
            EXPECT_EQ(links[0].mSource, std::string(row.mSource->GetMixerName())) << control.mController;
            EXPECT_EQ(links[0].mSourceParameter, UWORD(control.mBase + row.mIndex)) << control.mController;
            EXPECT_EQ(links[0].mRemove, 0) << control.mController;
        }
    }
    // At the top of its travel the LFE level sends +10 dB, the non-LFE
    // level no more than 0 dB.
    auto* send = static_cast<cRoutingSendData5P1*>(MakeSend("Top", main, cRoutingQuickWidget::Input, true));
    auto* lfe = static_cast<cQMLContinuousControllerBackend*>(send->lfeBackend());
    auto* nonLFE = static_cast<cQMLContinuousControllerBackend*>(send->nonLFEBackend());
    lfe->setValue(1.0);
    nonLFE->setValue(1.0);
    // The two values differ by 0x0A00, which is 2560 or 10 times 256. With 0x8000 as 0 dB, +10 dB
    // comes out at 256 steps to the decibel.
    EXPECT_EQ(lfe->NetworkValue(), 0x8A00);
    EXPECT_EQ(nonLFE->NetworkValue(), 0x8000);
    // Since the non-LFE level tops out at 0 dB, its zero mark lies at the very end of its travel.
    EXPECT_DOUBLE_EQ(nonLFE->zeroValue(), 1.0);
}

// With the touch screen's rotary, as the program has it.
class RoutingScreenRotaryTest : public RoutingScreenSurroundTest
{
protected:
    void SetUp() override
    {
        // The rotary manager is switched on before the base set-up and off only after the base
        // teardown, so it is there for the fixture's whole life, including the moment sends let go
        // of it.
        UseScreenRotaryManager(true);
        RoutingScreenSurroundTest::SetUp();
        mRotaryObject = ScreenRotaryObject();
    }
    void DestroyObjects() override
    {
        // The sends go first and the rotary's object last, so a send that still holds the rotary
        // can unlink it from an object that exists.
        RoutingScreenSurroundTest::DestroyObjects();
        mRotaryObject.reset();
    }
    void TearDown() override
    {
        RoutingScreenSurroundTest::TearDown();
        UseScreenRotaryManager(false);
    }
    std::unique_ptr<cProbeNetObject> mRotaryObject;
};

// A send dropped while its surround mode list holds the touch screen's rotary
// (the program ended with the list open) lets the rotary go before its own
// objects go, so the rotary is unlinked from objects that are still there.
TEST_F(RoutingScreenRotaryTest, ASendDroppedWhileItsModeListHoldsTheRotaryLetsTheRotaryGoFirst)
{
    cChannel* main = Channel(eMainChannelStrip, 0);
    auto* send = static_cast<cRoutingSendData5P1*>(MakeSend("Out", main, cRoutingQuickWidget::Input, true));
    Settle();
    cExternalControllerManagerBase* rotary = cUIManagerHolder::Instance()->GetExternalControllerManager();
    ASSERT_NE(rotary, nullptr);
    cQMLListBoxBackend* modes = send->GetSurroundModeBackend();
    // Acts as the user's touch on the list would: it gives the list the rotary, and the assertion
    // after it makes sure the rest does not run on a list that never had it.
    modes->requestToggleExternalControl();
    ASSERT_EQ(rotary->GetConnectedWidget(), modes);
    Settle();

    send->DestroyDrivers();
    // The rotary must be free as soon as the drivers are destroyed, not only once the send itself
    // is deleted.
    EXPECT_EQ(rotary->GetConnectedWidget(), nullptr);
    // The destructor now runs on a send whose drivers are already gone, and must neither fail nor
    // take the rotary back.
    mSends.clear();
    EXPECT_EQ(rotary->GetConnectedWidget(), nullptr);
}

TEST_F(RoutingScreenTest, RoutingTypesFollowTheStripTypeTable)
{
    using W = cRoutingQuickWidget;
    // The strip type is the index: type 1 is an input and type 12 an FX return, and both give the
    // input view, while 13 is the DCA. The loop bound comes from the array's size, so a row added
    // here is tested without further change.
    const W::eRoutingType expected[] = {W::None,   W::Input,  W::Group, W::Group, W::Mix,     W::Mix,
                                        W::Mix,    W::Mix,    W::Main,  W::None,  W::Matrix,  W::Matrix,
                                        W::Input,  W::DCA,    W::Monitor, W::Monitor, W::None, W::None};
    for (int type = 0; type < int(sizeof expected / sizeof expected[0]); ++type)
        EXPECT_EQ(W::RoutingTypeFromStripType(type), expected[type]) << type;
    // Values outside the table must give None instead of reading past its end; a null channel
    // gives the same.
    EXPECT_EQ(W::RoutingTypeFromStripType(-1), W::None);
    EXPECT_EQ(W::RoutingTypeFromChannel(nullptr), W::None);
    EXPECT_EQ(W::RoutingTypeFromChannel(Channel(eFXReturnChannelStrip, 2)), W::Input);
    EXPECT_EQ(W::RoutingTypeFromChannel(Channel(eStereoFXSendChannelStrip, 0)), W::Mix);
    EXPECT_EQ(W::RoutingTypeFromChannel(Channel(eMonoMatrixChannelStrip, 1)), W::Matrix);
    EXPECT_EQ(W::RoutingTypeFromChannel(Channel(eStereoIEMChannelStrip, 0)), W::Monitor);

    // Indexed by routing type, so Mix, which is 4, gives 3. The value 9 stands for no channel
    // type: None gives it, and so does 8, one past the last routing type.
    const int manager[] = {9, 0, 2, 5, 3, 6, 7, 8};
    for (int type = 0; type < 8; ++type)
        EXPECT_EQ(W::RoutingManagerChannelTypeFromRoutingType(W::eRoutingType(type)), manager[type]) << type;
    EXPECT_EQ(W::RoutingManagerChannelTypeFromRoutingType(W::eRoutingType(8)), 9);

    EXPECT_EQ(W::IpDirectOutSourceStrings(),
              (QStringList{"Post PreAmp", "Post LPF", "Post Gate", "Post Ins A Ret", "Post PEQ", "Post Comp",
                           "Post Ins B Ret", "Post Delay"}));
    EXPECT_EQ(W::IpDirectOutSources(), (QList<UBYTE>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(W::AuxSendSourceStrings(), (QStringList{"Post PreAmp", "Post Ins A Ret", "Post PEQ", "Post Delay"}));
    // A list row is not the value sent. Row 1, "Post Ins A Ret", sends 3, the same number that
    // name has in the direct output list, so the two lists share one numbering and this one leaves
    // out 1, 2, 5 and 6.
    EXPECT_EQ(W::AuxSendSources(), (QList<UBYTE>{0, 3, 4, 7}));
}

// The links one selection made, by the send controllers' view part.
size_t RoutingMadeLinksWith(const char* part)
{
    // Counts only links being made and matches on part of the destination's name. The punctuation
    // in a search text matters: " DCA 6 1." finds strip type 1, and without its dot it would also
    // find type 13.
    size_t count = 0;
    for (const sRoutingLink& link : RoutingQueuedLinks())
        if (link.mRemove == 0 && link.mDestination.find(part) != std::string::npos)
            ++count;
    return count;
}

TEST_F(RoutingScreenTest, AnInputLinksItsDestinationsDirectOutputAndDCAsOnly)
{
    MakeWidget();
    // The widget starts on the holder's selection; move to input 2.
    Select(Channel(eInputChannelStrip, 1));
    EXPECT_EQ(mWidget->type(), cRoutingQuickWidget::Input);
    EXPECT_EQ(mWidget->title(), QString("%1 (%2)").arg(Channel(eInputChannelStrip, 1)->GetName(),
                                                       Channel(eInputChannelStrip, 1)->ShortName()));
    // The direct output's own controller name; its links are followed through three selections
    // below.
    const std::string directOut = mWidget->GetIpDirectOutBackend()->GetDriver()->GetObjectName();
    std::vector<sRoutingLink> direct = RoutingLinksNaming(directOut);
    ASSERT_EQ(direct.size(), 1u);
    EXPECT_EQ(direct[0].mSource, "Direct Output, Input Channel 02");
    // Input number 1 is "02" in the object's name: names count from one.
    EXPECT_EQ(direct[0].mSourceParameter, 0x1001);
    const std::vector<sRoutingLink> source =
        RoutingLinksNaming(mWidget->GetIpDirectOutSourceBackend()->GetDriver()->GetObjectName());
    ASSERT_EQ(source.size(), 1u);
    EXPECT_EQ(source[0].mSource, "Global Direct Outputs");
    EXPECT_EQ(source[0].mSourceParameter, 0x1000);
    // Only the destinations ("Out 1") and the DCA list ("DCA 6 13.") are linked.
    const size_t made = RoutingMadeLinksWith(" Out 1 ");
    EXPECT_GT(made, 0u);
    EXPECT_EQ(RoutingMadeLinksWith(" In 4 "), 0u);
    EXPECT_EQ(RoutingMadeLinksWith(" In 2 "), 0u);
    // One link per DCA in the list: a membership is a single on/off control with neither level nor
    // pan.
    EXPECT_EQ(RoutingMadeLinksWith(" DCA 6 13."), size_t(mWidget->GetDCAList()->count()));

    // A stereo input drives both direct outputs; the old links go first.
    Settle();
    Select(Channel(eInputChannelStrip, 2));
    direct = RoutingLinksNaming(directOut);
    // One removal and two new links are expected. The left half, channel 03, feeds the controller;
    // the controller in turn is the source for channel 04, so the right half follows whatever the
    // left is set to.
    ASSERT_EQ(direct.size(), 3u);
    EXPECT_EQ(direct[0].mSource, "Direct Output, Input Channel 02");
    EXPECT_EQ(direct[0].mRemove, 255);
    EXPECT_EQ(direct[1].mSource, "Direct Output, Input Channel 03");
    EXPECT_EQ(direct[1].mRemove, 0);
    EXPECT_EQ(direct[2].mSource, directOut);
    EXPECT_EQ(direct[2].mDestination, "Direct Output, Input Channel 04");
    // Changing from a mono to a stereo input leaves the number of send links the same; only the
    // direct output gains a second link.
    EXPECT_EQ(RoutingMadeLinksWith(" Out 1 "), made);

    // An FX return shows the input view without a direct output.
    Settle();
    // The links left from the stereo input may appear as removals, but no new one may be made,
    // although the view type is still Input.
    Select(Channel(eFXReturnChannelStrip, 0));
    EXPECT_EQ(mWidget->type(), cRoutingQuickWidget::Input);
    for (const sRoutingLink& link : RoutingLinksNaming(directOut))
        EXPECT_EQ(link.mRemove, 255);
    EXPECT_GT(RoutingMadeLinksWith(" Out 1 "), 0u);
}

TEST_F(RoutingScreenTest, AMixLinksItsSendSourceSelectAndItsSources)
{
    MakeWidget();
    cChannel* stereoAux = Channel(eStereoAuxChannelStrip, 0);
    Select(stereoAux);
    EXPECT_EQ(mWidget->type(), cRoutingQuickWidget::Mix);
    const std::string list = mWidget->GetAuxSendSourceBackend()->GetDriver()->GetObjectName();
    // The object's name is built from the strip type's name and a two-digit number counted from
    // one; a stereo strip adds its side.
    const std::string base = std::string("Send Source Select, ") + stereoAux->GetChannelTypeName() + " 01 ";
    std::vector<sRoutingLink> links = RoutingLinksNaming(list);
    // The left half is linked both ways with the list. The right half only receives from the
    // list's controller, so a change made there alone does not move the list.
    ASSERT_EQ(links.size(), 2u);
    EXPECT_EQ(links[0].mSource, base + "Left");
    EXPECT_TRUE(links[0].mTwoWay);
    EXPECT_EQ(links[1].mSource, list);
    EXPECT_EQ(links[1].mDestination, base + "Right");
    EXPECT_EQ(links[1].mSourceParameter, 0x1000);
    EXPECT_FALSE(links[1].mTwoWay);
    EXPECT_GT(RoutingMadeLinksWith(" In 4 "), 0u);
    EXPECT_EQ(RoutingMadeLinksWith(" Out 1 "), 0u);

    Settle();
    cChannel* monoAux = Channel(eMonoAuxChannelStrip, 1);
    Select(monoAux);
    links = RoutingLinksNaming(list);
    ASSERT_EQ(links.size(), 3u); // two removed, one made
    // A mono strip has no side, yet the name still ends in the space that would come before it.
    // The lookup is by the whole name, so the space belongs in it.
    EXPECT_EQ(links[2].mSource, std::string("Send Source Select, ") + monoAux->GetChannelTypeName() + " 02 ");
    EXPECT_EQ(links[2].mRemove, 0);
    EXPECT_EQ(mWidget->GetHelpSubTag(), "RoutingAuxOrFXSend");
}

TEST_F(RoutingScreenTest, ADCAOrMonitorDoesNotLinkTheDCAList)
{
    MakeWidget();
    Select(Channel(eDCAChannelStrip, 2));
    EXPECT_EQ(mWidget->type(), cRoutingQuickWidget::DCA);
    EXPECT_EQ(RoutingMadeLinksWith(" DCA 6 13."), 0u);
    // Instead of the DCA list, whose controllers carry type 13, the DCA's possible members are
    // linked; type 1 here stands for the inputs.
    EXPECT_GT(RoutingMadeLinksWith(" DCA 6 1."), 0u);
    EXPECT_EQ(mWidget->GetHelpSubTag(), "RoutingDCA");
    Settle();
    Select(Channel(eStereoIEMChannelStrip, 0));
    EXPECT_EQ(mWidget->type(), cRoutingQuickWidget::Monitor);
    EXPECT_EQ(RoutingMadeLinksWith(" DCA 6 13."), 0u);
    EXPECT_GT(RoutingMadeLinksWith(" Mon 7 "), 0u);
    // Every DCA and monitor key has a model; none is shown before a tab is chosen.
    EXPECT_EQ(mWidget->routingDataForDCA(), nullptr);
    // Both lookups must answer for each key from 0 to 6, since QML may ask for any tab.
    for (int key = 0; key <= 6; ++key) {
        EXPECT_NE(mWidget->GetDCAMembershipModel(key), nullptr) << key;
        EXPECT_NE(mWidget->GetMonitorAssignmentModel(key), nullptr) << key;
    }
    QSignalSpy dca(mWidget.get(), &cRoutingQuickWidget::routingDataForDCAChanged);
    // Choosing a tab swaps the model and signals once, so the bindings in QML read it anew.
    mWidget->setDcaTabId(3);
    EXPECT_EQ(mWidget->routingDataForDCA(), mWidget->GetDCAMembershipModel(3));
    EXPECT_EQ(dca.count(), 1);
    // An unknown tab gives a null model; it neither keeps the last one nor fails.
    mWidget->setDcaTabId(42);
    EXPECT_EQ(mWidget->routingDataForDCA(), nullptr);
}

// The page is made when first asked for, not with the dialog: made after
// the selection moved, it opens on the channel selected then.
TEST_F(RoutingScreenTest, ThePageIsMadeWhenFirstAskedForOnTheSelectionOfThatTime)
{
    // Building the handler makes no form. The selection is moved before the first request, so a
    // page made too early would still have the old channel and fail the type check below.
    cRoutingMenuHandler handler(nullptr, eTouchScreenSettings);
    EXPECT_EQ(handler.GetCurrentFormHolder(), nullptr);
    Select(Channel(eDCAChannelStrip, 2));
    EXPECT_EQ(handler.GetRoutingForm(), nullptr);
    // This first request creates both holder and form; the later call has to return the same
    // holder, not build a second page.
    cFormHolder* holder = handler.GetCurrentForm();
    ASSERT_NE(holder, nullptr);
    ASSERT_NE(handler.GetRoutingForm(), nullptr);
    EXPECT_EQ(holder->GetForm(), handler.GetRoutingForm());
    cRoutingQuickWidget* widget = handler.GetRoutingForm()->GetRoutingWidget();
    // The page's first link runs as a deferred change, so its type is known only after the events
    // have been processed.
    Settle();
    EXPECT_EQ(widget->type(), cRoutingQuickWidget::DCA);
    EXPECT_EQ(handler.GetCurrentForm(), holder);
    // This widget belongs to the handler and not to mWidget, so the fixture's teardown would not
    // wait for its pictures; that has to happen here, before the handler goes.
    SettleSouthSetupPictures(widget);
}

TEST_F(RoutingScreenTest, SelectionRequestsCollapseIntoOneChange)
{
    MakeWidget();
    Select(Channel(eInputChannelStrip, 5));
    Settle();
    // Measures what one input selection costs in links, as the yardstick for the three selections
    // below. The number depends on the configuration, so it is not written out.
    const size_t perInput = [&] {
        Select(Channel(eInputChannelStrip, 6));
        const size_t made = RoutingMadeLinksWith(" Out 1 ");
        Settle();
        return made;
    }();
    ASSERT_GT(perInput, 0u);
    // Three selections before the queued change runs: one relink, to the last.
    mHolder->SetCurrentlySelectedChannel(Channel(eInputChannelStrip, 7));
    mHolder->SetCurrentlySelectedChannel(Channel(eMonoGroupChannelStrip, 0));
    mHolder->SetCurrentlySelectedChannel(Channel(eInputChannelStrip, 9));
    // The change is known but not carried out: the flag is set and the queue is still empty.
    EXPECT_TRUE(mWidget->IsChangePending());
    EXPECT_TRUE(RoutingQueuedLinks().empty());
    QCoreApplication::processEvents();
    EXPECT_EQ(mWidget->GetLinkedChannel(), Channel(eInputChannelStrip, 9));
    // Had each selection relinked, this would be more than one input's worth; and had the group in
    // the middle been linked, the next check would find links of its view.
    EXPECT_EQ(RoutingMadeLinksWith(" Out 1 "), perInput);
    EXPECT_EQ(RoutingMadeLinksWith(" In 2 "), 0u);
    for (const sRoutingLink& link : RoutingLinksNaming(mWidget->GetIpDirectOutBackend()->GetDriver()->GetObjectName()))
        if (link.mRemove == 0)
            EXPECT_EQ(link.mSource, "Direct Output, Input Channel 10");
}

TEST_F(RoutingScreenTest, ReconstructWaitsForTheBuilderThenRelinksTheSameChannel)
{
    MakeWidget();
    cChannel* input = Channel(eInputChannelStrip, 4);
    Select(input);
    Settle();
    cRoutingSendData* before = static_cast<cRoutingSendData*>(
        static_cast<cRoutingQuickWidget::RoutingModel*>(mWidget->GetDestinationGroupsForLinking()->at(0)->unwrap())
            ->at(0));
    // The name is copied because the send it comes from is deleted by the rebuild; after that the
    // pointer must not be used.
    const std::string name = LevelName(before);

    // While the builder is busy nothing is torn down; the rebuild runs on
    // the look that finds it idle.
    cBuilderIdleWait* wait = mWidget->GetReconstructWait();
    // With timed looks off, only the test's own calls to Look can end the wait, so the steps do
    // not depend on the clock.
    wait->SetTimedLooks(false);
    bool busy = true;
    // The lambda holds the local flag by reference, so flipping the flag changes what the next
    // look sees.
    wait->SetBusyTest([&] { return busy; });
    mWidget->Reconstruct();
    EXPECT_TRUE(wait->IsWaiting());
    // Reading the old send here is valid only because a busy builder holds the rebuild back.
    EXPECT_EQ(LevelName(before), name);
    busy = false;
    // The coming look takes the old views down, so their pictures have to be finished before it.
    SettlePictures();
    wait->Look();
    EXPECT_FALSE(wait->IsWaiting());
    QCoreApplication::processEvents(); // the relink is queued
    SettlePictures();
    EXPECT_EQ(mWidget->GetLinkedChannel(), input);
    auto* model =
        static_cast<cRoutingQuickWidget::RoutingModel*>(mWidget->GetDestinationGroupsForLinking()->at(0)->unwrap());
    cRoutingSendData* after = model->at(0);
    // The new send has the old one's name, which works only if the old controllers were
    // unregistered before the new ones were made.
    EXPECT_EQ(LevelName(after), name);
    // Removals for this name may be in the queue too, so at least one link being made is looked
    // for, not an exact count.
    bool made = false;
    for (const sRoutingLink& link : RoutingLinksNaming(name))
        made = made || link.mRemove == 0;
    EXPECT_TRUE(made);

    // A builder that never goes idle: after the bound, logged, the rebuild goes on.
    qint64 now = 0;
    // A clock of the test's own lets the bound pass at once: waiting starts at 0, the look at 0
    // keeps waiting, and the look at kBoundMs gives up although the builder is still busy.
    wait->SetClock([&] { return now; });
    busy = true;
    mWidget->Reconstruct();
    SettlePictures();
    wait->Look();
    EXPECT_TRUE(wait->IsWaiting());
    now = cBuilderIdleWait::kBoundMs;
    // The expectation is registered before the look that logs the message.
    ExpectError("System builder still busy");
    SettlePictures();
    wait->Look();
    EXPECT_FALSE(wait->IsWaiting());
    EXPECT_EQ(mWidget->GetLinkedChannel(), input);
}

TEST_F(RoutingScreenTest, BadChannelsGiveNoneAndOnlyRoutingPermissionsCount)
{
    MakeWidget();
    Select(Channel(eInputChannelStrip, 1));
    Settle();
    cChannel* midi = Channel(eMIDIChannelStrip, 0);
    // A configuration may have no MIDI strip, in which case this part is passed over.
    if (midi) {
        ExpectError("has no routing");
        Select(midi);
        EXPECT_EQ(mWidget->type(), cRoutingQuickWidget::None);
        EXPECT_EQ(mWidget->title(), "None");
        EXPECT_EQ(RoutingMadeLinksWith(" Out 1 "), 0u);
    }
    // Clearing the selection gives None as well, but unlike the strip above it is an ordinary
    // state and logs no error.
    Select(nullptr);
    EXPECT_EQ(mWidget->type(), cRoutingQuickWidget::None);
    EXPECT_EQ(mWidget->GetHelpSubTag(), "");

    // Refusing a permission the routing screen does not use must leave its own flags alone. The
    // three flags are also separate from each other: refusing routing and DCA assignments below
    // leaves the audio one standing.
    mPermissions.Refuse(eUP_InputPreamp);
    QCoreApplication::processEvents();
    EXPECT_TRUE(mWidget->haveAudioPermission());
    EXPECT_TRUE(mWidget->haveChannelAssignmentsPermission());
    mPermissions.Refuse(eUP_ChannelRouting);
    mPermissions.Refuse(eUP_DCAAssignments);
    QCoreApplication::processEvents();
    EXPECT_FALSE(mWidget->haveChannelAssignmentsPermission());
    EXPECT_FALSE(mWidget->haveDCAAssignmentsPermission());
    EXPECT_TRUE(mWidget->haveAudioPermission());

    // While the popup shows, its help tag replaces the view's; closing it gives back the view's
    // own, which is empty with nothing selected.
    mWidget->surroundPopupShowing(true);
    EXPECT_EQ(mWidget->GetHelpSubTag(), "SurroundControls");
    mWidget->surroundPopupShowing(false);
    EXPECT_EQ(mWidget->GetHelpSubTag(), "");
    EXPECT_EQ(mWidget->GetHelpTag(), "Routing");
}

TEST_F(RoutingScreenSurroundTest, TheMainViewAndTheInputsFirstMainAreSurroundSends)
{
    MakeWidget();
    auto* mainInputs = mWidget->GetInputSourceModel(cRoutingQuickWidget::Main);
    ASSERT_GT(mainInputs->count(), 0);
    // In the main's view the listed sources are surround sends, since the main is their
    // destination; the same kind of source in the mix view is an ordinary one.
    EXPECT_TRUE(mainInputs->at(0)->is5P1());
    EXPECT_FALSE(mWidget->GetInputSourceModel(cRoutingQuickWidget::Mix)->at(0)->is5P1());
    cRoutingQuickWidget::tGroups* groups = mWidget->GetDestinationGroupsForLinking();
    // The mains stand first among the destination groups, so index 0 is their model here and in
    // the next test.
    auto* mains = static_cast<cRoutingQuickWidget::RoutingModel*>(groups->at(0)->unwrap());
    ASSERT_EQ(mains->count(), 1);
    EXPECT_TRUE(mains->at(0)->is5P1());
}

TEST_F(RoutingScreenLRMTest, ModeThreeAddsASendForTheSecondMain)
{
    MakeWidget();
    auto* mains =
        static_cast<cRoutingQuickWidget::RoutingModel*>(mWidget->GetDestinationGroupsForLinking()->at(0)->unwrap());
    ASSERT_EQ(mains->count(), 2);
    EXPECT_TRUE(mains->at(0)->isMain());
    // The second main has strip number 2, not 1, so code that finds it by counting up from the
    // first would miss it.
    EXPECT_EQ(mains->at(1)->GetChannel()->GetChannelStripKey().mNumber, 2);
    EXPECT_FALSE(mains->at(1)->is5P1());
}

TEST_F(RoutingScreenTest, TheFormSwapsItsOptionsMenusAndClosesThemForOtherChannels)
{
    Select(Channel(eInputChannelStrip, 3));
    // The holder becomes the form's parent and may delete it. The QPointer turns null if that
    // happens, so the delete at the end is correct either way: it frees a form that is still there
    // and does nothing for one that is gone.
    QPointer<cRoutingForm> made = new cRoutingForm;
    cRoutingForm& form = *made;
    // The pull-out opens on the layer of the holder the screen gives the form,
    // which takes the form as its child.
    auto holder = std::make_unique<cFormHolder>(eTouchScreenUnified, made.data(), QSize(790, 600));
    holder->AboutToShowForm();
    Settle();
    EXPECT_EQ(form.objectName(), "cRoutingForm");
    const double scale = cScreenScaling::GetScalingFactor();
    // Width and height are scaled and rounded separately; at a factor of 1.5 the form would be
    // 1185 by 900.
    EXPECT_EQ(form.size(), QSize(int(std::lround(790 * scale)), int(std::lround(600 * scale))));
    EXPECT_EQ(form.GetContextMenu()->GetHelpTag(), "DirectOutSourceSetup");
    // isHidden tells whether the menu itself was hidden. isVisible would be false for both menus
    // while the pull-out that holds them is closed, and so could not tell them apart.
    EXPECT_FALSE(form.GetDirectOutSourceMenu()->isHidden());
    EXPECT_TRUE(form.GetDCASettingsMenu()->isHidden());
    // The help path goes on with the routing screen while the pull-out is closed.
    EXPECT_EQ(form.GetLinkedChild(), static_cast<cHelpLinkedObject*>(form.GetRoutingWidget()));

    Select(Channel(eDCAChannelStrip, 1));
    EXPECT_TRUE(form.GetDirectOutSourceMenu()->isHidden());
    EXPECT_FALSE(form.GetDCASettingsMenu()->isHidden());
    // The pull-out is opened on the DCA's menu, so the next selection, an FX return, has something
    // to close.
    form.GetContextMenu()->Open();
    ASSERT_TRUE(form.GetContextMenu()->IsOpen());
    Select(Channel(eFXReturnChannelStrip, 0));
    EXPECT_FALSE(form.GetContextMenu()->IsOpen());
    Settle();
    // The holder goes before the form is deleted; the other way round, it would be left with a
    // form that no longer exists.
    holder.reset();
    delete made.data();
}

TEST_F(RoutingScreenTest, TheProxyHidesHiddenFXReturnsAndRowsWithoutTheHiddenRole)
{
    MakeWidget();
    cRoutingQuickWidget::RoutingModel* fxReturns = mWidget->GetFXReturnSourceModel(cRoutingQuickWidget::Mix);
    ASSERT_GT(fxReturns->count(), 0);
    // The expected row count is worked out from the items themselves, so it does not rest on how
    // many returns the configuration hides.
    int visible = 0;
    for (int i = 0; i < fxReturns->count(); ++i)
        visible += fxReturns->at(i)->hidden() ? 0 : 1;
    auto* proxy = qobject_cast<cRoutingModelProxy*>(mWidget->routingDataInFXReturns());
    ASSERT_NE(proxy, nullptr);
    EXPECT_EQ(proxy->rowCount(), visible);
    cRoutingGroup group("FX", proxy, nullptr);
    EXPECT_EQ(group.number(), visible);
    // A return whose path changes between hidden and shown leaves or joins
    // the view at once, and back.
    cChannel* first = fxReturns->at(0)->GetChannel();
    const bool wasHidden = fxReturns->at(0)->hidden();
    // The slot's argument is the opposite of hidden. If the first return is shown, wasHidden is
    // false, the call hides it and the row count drops by one; if it was hidden, the call shows it
    // and the count rises by one.
    first->IsShortFXReturnChangedSlot(wasHidden);
    ASSERT_EQ(fxReturns->at(0)->hidden(), !wasHidden);
    EXPECT_EQ(proxy->rowCount(), visible + (wasHidden ? 1 : -1));
    // The group reads its number through the proxy, so it has to follow the filter without being
    // told separately.
    EXPECT_EQ(group.number(), visible + (wasHidden ? 1 : -1));
    // The opposite argument puts the return back as it was, and the proxy must come back to its
    // first count.
    first->IsShortFXReturnChangedSlot(!wasHidden);
    EXPECT_EQ(proxy->rowCount(), visible);

    // A model whose items have no "hidden" role shows nothing.
    QQmlObjectListModel<cMixGrouping> groupings;
    cMixGrouping grouping(nullptr, "Grp", 2);
    groupings.append(&grouping);
    cRoutingModelProxy bare(nullptr);
    bare.setSourceModel(&groupings);
    EXPECT_EQ(bare.rowCount(), 0);
    // The model was declared before the grouping and so outlives it; clearing takes the pointer
    // out while the grouping still exists.
    groupings.clear();

    // The matrix view's runs: mono groups, the stereo group, auxes, mains.
    QStringList runs;
    cRoutingQuickWidget::tGroupings* matrix = mWidget->GetGroupings(cRoutingQuickWidget::Matrix);
    for (int i = 0; i < matrix->count(); ++i)
        runs << QString("%1 %2").arg(matrix->at(i)->name()).arg(matrix->at(i)->number());
    // The five runs are mono groups, the stereo group, mono auxes, the stereo aux and the mains;
    // the first has this configuration's two mono groups.
    EXPECT_EQ(runs.size(), 5) << runs.join(", ").toStdString();
    EXPECT_TRUE(runs.first().endsWith(" 2")) << runs.join(", ").toStdString();
}

TEST_F(RoutingScreenTest, ClearingWithWaitEmptiesTheModelsOnlyOnceTheBuilderIsIdle)
{
    MakeWidget();
    cRoutingQuickWidget::RoutingModel* inputs = mWidget->GetInputSourceModel(cRoutingQuickWidget::Mix);
    ASSERT_GT(inputs->count(), 0);
    const std::string name = LevelName(inputs->at(0));
    ASSERT_NE(gRegistryRouter->FindObjectByName(name.c_str()), nullptr);
    bool busy = true;
    // The widget has more than one wait, and the test does not need to know which one serves the
    // clearing: all get the same busy test, and all are asked to look.
    for (cBuilderIdleWait* wait : mWidget->findChildren<cBuilderIdleWait*>()) {
        wait->SetTimedLooks(false);
        wait->SetBusyTest([&] { return busy; });
    }
    mWidget->ClearSendDataWithWait();
    // The request alone must delete nothing while the builder could still be working on these
    // controllers.
    EXPECT_GT(inputs->count(), 0);
    busy = false;
    SettlePictures();
    for (cBuilderIdleWait* wait : mWidget->findChildren<cBuilderIdleWait*>())
        wait->Look();
    EXPECT_EQ(inputs->count(), 0);
    EXPECT_EQ(mWidget->GetDCAList()->count(), 0);
    EXPECT_EQ(mWidget->GetDestinationGroupsForLinking()->count(), 0);
    EXPECT_EQ(mWidget->outCount(), 0);
    // The controllers' names are free at once for the next build.
    EXPECT_EQ(gRegistryRouter->FindObjectByName(name.c_str()), nullptr);
    // Events the clearing left queued run while the widget still exists.
    QCoreApplication::processEvents();
}

TEST_F(RoutingScreenTest, SendLevelBarsShowLevelOnAndPrePost)
{
    QQmlEngine* engine = cQQuickWidgetWithOwnContext::GetQmlEngine();
    // Both sends list the same input and differ only in view, which is enough to keep their names
    // apart. To an aux there is a level; to a group there is only on and off.
    cRoutingSendData* send = MakeSend("In", Channel(eInputChannelStrip, 6), cRoutingQuickWidget::Mix);
    cRoutingSendData* onOnly = MakeSend("In", Channel(eInputChannelStrip, 6), cRoutingQuickWidget::Group);
    send->Link(Channel(eMonoAuxChannelStrip, 0), 0);
    onOnly->Link(Channel(eMonoGroupChannelStrip, 0), 0);
    ASSERT_TRUE(send->hasLevel());
    ASSERT_FALSE(onOnly->hasLevel());
    // Dropping the queued links does not undo what Link set: hasLevel stays as it was, so the bars
    // can be tested without an engine.
    Settle();
    send->GetLevelBackend()->setValue(0.5);
    for (const char* file : {"qrc:/qml/SendLevelBar.qml", "qrc:/qml/VSendLevelBar.qml"}) {
        SCOPED_TRACE(file);
        const bool vertical = QByteArray(file).contains("VSend");
        QQmlComponent component(engine, QUrl(file));
        std::unique_ptr<QQuickItem> bar(qobject_cast<QQuickItem*>(component.create()));
        ASSERT_NE(bar, nullptr) << component.errorString().toStdString();
        // With a bar of 100 by 100, a level of 0.5 must fill 50 along the bar's length, whichever
        // way it lies.
        bar->setSize(QSizeF(100, 100));
        bar->setProperty("sendData", QVariant::fromValue<QObject*>(send));
        auto* fill = bar->findChild<QQuickItem*>("sendBar");
        ASSERT_NE(fill, nullptr);
        send->setSendOn(true);
        EXPECT_TRUE(fill->isVisible());
        EXPECT_DOUBLE_EQ(vertical ? fill->height() : fill->width(), 50.0);
        EXPECT_EQ(fill->property("color").value<QColor>(), QColor("#b411cc")); // post
        send->setPrePost(true);
        EXPECT_EQ(fill->property("color").value<QColor>(), QColor("#1ef01e")); // pre
        send->setSendOn(false);
        EXPECT_EQ(fill->property("color").value<QColor>().alpha(), 0); // outline only
        // The send is shared by both files, so it is put back to off and post before the next one
        // is loaded.
        send->setPrePost(false);

        // Without level: a dot while on on the horizontal bar, nothing otherwise.
        bar->setProperty("sendData", QVariant::fromValue<QObject*>(onOnly));
        EXPECT_FALSE(fill->isVisible());
        auto* dot = bar->findChild<QQuickItem*>("sendDot");
        // Only the horizontal bar has the dot item at all, so for the upright one its absence is
        // what is checked.
        EXPECT_EQ(dot != nullptr, !vertical);
        if (dot) {
            EXPECT_FALSE(dot->isVisible());
            onOnly->setSendOn(true);
            EXPECT_TRUE(dot->isVisible());
            // Turned off again so that a later round would start with the dot hidden.
            onOnly->setSendOn(false);
        }
    }
}

TEST_F(RoutingScreenTest, TheScreenShowsTheViewOfTheSelectedKind)
{
    // With no widget yet, this only clears the holder's selection, so the widget is built with
    // nothing selected.
    Select(nullptr);
    MakeWidget();
    mWidget->resize(790, 600);
    mWidget->show();
    QCoreApplication::processEvents();
    QQuickItem* root = mWidget->rootObject();
    ASSERT_NE(root, nullptr);
    // A missing item counts as not shown. isVisible also takes the parents into account, so an
    // item in a hidden view is not shown either.
    const auto shown = [&](const char* name) {
        QQuickItem* item = root->findChild<QQuickItem*>(name);
        return item && item->isVisible();
    };
    EXPECT_TRUE(shown("noChannelSelected"));
    EXPECT_FALSE(shown("routingTitle"));
    EXPECT_FALSE(shown("channelName"));

    Select(Channel(eMonoGroupChannelStrip, 1));
    Settle();
    EXPECT_FALSE(shown("noChannelSelected"));
    EXPECT_TRUE(shown("routingTitle"));
    EXPECT_TRUE(shown("groupMembersView"));
    QQuickItem* inputs = root->findChild<QQuickItem*>("inputGrid");
    ASSERT_NE(inputs, nullptr);
    int switches = 0;
    // The grid holds items other than switches. The switches are told by having a backend and no
    // object name, and there must be one for each possible source of the group.
    for (QQuickItem* child : inputs->childItems())
        switches += child->objectName().isEmpty() && child->property("backend").isValid() ? 1 : 0;
    EXPECT_EQ(switches, mWidget->GetInputSourceModel(cRoutingQuickWidget::Group)->count());

    // A DCA's view shows no members until a tab is chosen.
    Select(Channel(eDCAChannelStrip, 0));
    Settle();
    EXPECT_TRUE(shown("dcaView"));
    EXPECT_FALSE(shown("groupMembersView"));
    // -1 means that no tab is chosen, which is why the members view is hidden although the DCA
    // view is up.
    EXPECT_EQ(mWidget->dcaTabId(), -1);
    QQuickItem* dcaView = root->findChild<QQuickItem*>("dcaView");
    ASSERT_NE(dcaView, nullptr);
    EXPECT_NE(dcaView->findChild<QQuickItem*>("kindTabs"), nullptr);
    mWidget->hide();
}

} // namespace

namespace {

// A QML document of the routing screen made on the shared engine with a send.
std::unique_ptr<QQuickItem> RoutingMakeItem(const char* url, QObject* send, const char* property = "sendData")
{
    QQmlComponent component(cQQuickWidgetWithOwnContext::GetQmlEngine(), QUrl(url));
    // The item is created in two steps so that the send is set before creation completes. Bindings
    // and completion handlers then see the real send and not a null one.
    std::unique_ptr<QQuickItem> item(qobject_cast<QQuickItem*>(component.beginCreate(
        cQQuickWidgetWithOwnContext::GetQmlEngine()->rootContext())));
    // A document that fails to load gives a null item together with the QML error text; the
    // callers that assert on the result stop there.
    EXPECT_NE(item, nullptr) << component.errorString().toStdString();
    if (item) {
        item->setProperty(property, QVariant::fromValue<QObject*>(send));
        component.completeCreate();
    }
    return item;
}

QQuickItem* RoutingChild(QQuickItem* root, const char* name)
{
    // A null root gives null, so lookups can be nested and a missing view shows up as a missing
    // child.
    return root ? root->findChild<QQuickItem*>(name) : nullptr;
}

QString RoutingButtonText(QQuickItem* button)
{
    // Gives an empty text if the button has no label, so the comparison fails in the caller and no
    // null is followed.
    QQuickItem* label = RoutingChild(button, "factoryButtonText");
    return label ? label->property("text").toString() : QString();
}

// Each of these header names, drawn alone, changes no pixel of the view
// outside its own header (the name's parent item): the picture with only
// that name shown is the picture with no name shown but within that header.
// The names' texts are set here, so their bindings are gone afterwards.
void ExpectEachNameStaysInItsHeader(QQuickWidget* view, const std::vector<QQuickItem*>& names)
{
    QStringList shown;
    for (QQuickItem* name : names) {
        // All names are blanked before the reference picture is taken; each is then shown alone,
        // so a stray pixel can be laid to one name.
        shown << name->property("text").toString();
        name->setProperty("text", QString());
    }
    // Both pictures are turned into the same format without alpha, so equal colours compare as
    // equal pixel values.
    const QImage none = view->grabFramebuffer().convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(none.isNull());
    const qreal ratio = none.devicePixelRatio();
    for (size_t i = 0; i < names.size(); ++i) {
        names[i]->setProperty("text", shown[int(i)]);
        const QImage one = view->grabFramebuffer().convertToFormat(QImage::Format_RGB32);
        names[i]->setProperty("text", QString());
        QQuickItem* header = names[i]->parentItem();
        const QRectF area = header->mapRectToScene(QRectF(0, 0, header->width(), header->height()));
        // Item coordinates are scaled to the picture's pixels and rounded outwards, so a pixel
        // only partly covered by the header counts as inside: an edge running from 10.4 to 26.4
        // takes in 10 to 27.
        const QRect own = QRectF(area.topLeft() * ratio, area.size() * ratio).toAlignedRect();
        int outside = 0;
        for (int y = 0; y < one.height(); ++y)
            for (int x = 0; x < one.width(); ++x)
                outside += !own.contains(x, y) && one.pixel(x, y) != none.pixel(x, y);
        const std::string what = names[i]->property("fullName").toString().toStdString();
        // A name that drew nothing would trivially stay inside its header, so the picture must
        // differ from the empty one somewhere.
        EXPECT_FALSE(one == none) << what << ": its name is not drawn at all";
        EXPECT_EQ(outside, 0) << what << " (shown as \"" << shown[int(i)].toStdString()
                              << "\") draws outside its header of " << area.width() << "x" << area.height();
    }
}

// A header's name as an overview shows it: its group, how many 16-pixel rows
// or bars its header is long, the text shown, and whether that text ends in
// an ellipsis because even it is longer than the header.
struct sHeaderName {
    const char* mGroup;
    // Multiplied by 16 for the length: a span of 2 is a header 32 long.
    int mSpan;
    // The item's text property, which keeps all its letters when the drawing is cut: "SG" stays
    // "SG" here even if an ellipsis is drawn.
    const char* mShown;
    bool mEllipsis;
};

// The names, in order, against the table; a header's length is along
// `length` (its height for an upright name).
void ExpectHeaderNames(const std::vector<QQuickItem*>& names, const std::vector<sHeaderName>& rows,
                       Qt::Orientation length)
{
    // Stops the helper if the counts differ, since the loop indexes both lists with one counter.
    ASSERT_EQ(names.size(), rows.size());
    for (size_t i = 0; i < names.size(); ++i) {
        const sHeaderName& row = rows[i];
        QQuickItem* header = names[i]->parentItem();
        const qreal headerLength = length == Qt::Vertical ? header->height() : header->width();
        EXPECT_EQ(names[i]->property("fullName").toString(), row.mGroup);
        EXPECT_DOUBLE_EQ(headerLength, 16.0 * row.mSpan) << row.mGroup;
        EXPECT_EQ(names[i]->property("text").toString(), row.mShown) << row.mGroup;
        EXPECT_EQ(names[i]->property("truncated").toBool(), row.mEllipsis) << row.mGroup;
        // Only what is longer than its header is cut.
        const QFontMetricsF metrics(names[i]->property("font").value<QFont>());
        // Measured in the item's own font, so the table's ellipsis flag has to agree with the real
        // width: true just where the shown text is wider than its header, false where it fits.
        const qreal shownWidth = metrics.horizontalAdvance(row.mShown);
        EXPECT_EQ(shownWidth > headerLength, row.mEllipsis) << row.mGroup << ": " << shownWidth;
    }
}

} // namespace

TEST_F(RoutingScreenTest, SendPanelsShowOnlyTheControlsTheirSendHas)
{
    cChannel* input = Channel(eInputChannelStrip, 6);
    cRoutingSendData* toGroup = MakeSend("Out", Channel(eMonoGroupChannelStrip, 0), cRoutingQuickWidget::Input);
    cRoutingSendData* toAux = MakeSend("Out", Channel(eMonoAuxChannelStrip, 0), cRoutingQuickWidget::Input);
    cRoutingSendData* toStereoAux = MakeSend("Out", Channel(eStereoAuxChannelStrip, 0), cRoutingQuickWidget::Input);
    Settle();
    // One input feeds three kinds of bus: a group has only on/off, a mono aux adds level and
    // pre/post, and a stereo aux adds pan as well. The assertions below make sure of that before
    // the panels are judged by it.
    for (cRoutingSendData* send : {toGroup, toAux, toStereoAux})
        send->Link(input, 0);
    Settle();
    ASSERT_FALSE(toGroup->hasLevel());
    ASSERT_TRUE(toAux->hasLevel() && toAux->hasPrePost() && !toAux->hasPan());
    ASSERT_TRUE(toStereoAux->hasPan());

    struct sCase {
        cRoutingSendData* send;
        bool prePost;
        bool level;
        bool pan;
    } cases[] = {{toGroup, false, false, false}, {toAux, true, true, false}, {toStereoAux, true, true, true}};
    for (const char* file : {"qrc:/Routing/RoutingPanel.qml", "qrc:/Routing/VRoutingPanel.qml"}) {
        const bool upright = QByteArray(file).contains("VRouting");
        for (const sCase& c : cases) {
            SCOPED_TRACE(std::string(file) + " " + c.send->name().toStdString());
            std::unique_ptr<QQuickItem> panel = RoutingMakeItem(file, c.send);
            ASSERT_NE(panel, nullptr);
            QQuickItem* prePost = RoutingChild(panel.get(), "prePostButton");
            QQuickItem* on = RoutingChild(panel.get(), "sendOnButton");
            ASSERT_NE(prePost, nullptr);
            ASSERT_NE(on, nullptr);
            EXPECT_EQ(prePost->isVisible(), c.prePost);
            EXPECT_TRUE(on->isVisible());
            EXPECT_EQ(RoutingButtonText(on), "Off");
            // The panel is already made, so a changed text shows that the button follows the
            // send's signal and was not merely read once at creation.
            c.send->setSendOn(true);
            EXPECT_EQ(RoutingButtonText(on), "On");
            EXPECT_EQ(RoutingButtonText(prePost), "Post");
            c.send->setPrePost(true);
            EXPECT_EQ(RoutingButtonText(prePost), "Pre");
            // Put back to post and off: the same sends serve the second file, whose panels are
            // expected to start at "Off" and "Post".
            c.send->setPrePost(false);
            c.send->setSendOn(false);
            EXPECT_EQ(RoutingChild(panel.get(), "levelLoader")->property("active").toBool(), c.level);
            QQuickItem* pan = RoutingChild(panel.get(), "panLoader");
            // The upright panel is judged by whether its pan is visible, the horizontal one by
            // whether the pan's loader is active.
            EXPECT_EQ(upright ? pan->isVisible() : pan->property("active").toBool(), c.pan);
            // In the horizontal panel the control area takes up width only if there is a level or
            // a pan to put in it; for the group send it must be 0.
            if (!upright) {
                EXPECT_EQ(RoutingChild(panel.get(), "sendControl")->width() > 0, c.level || c.pan);
            }
            EXPECT_FALSE(RoutingChild(panel.get(), "surroundLoader")->property("active").toBool());
        }
    }
    // The horizontal panel leaves a main's own name out.
    cRoutingSendData* toMain = MakeSend("Out", Channel(eMainChannelStrip, 0), cRoutingQuickWidget::Input);
    std::unique_ptr<QQuickItem> panel = RoutingMakeItem("qrc:/Routing/RoutingPanel.qml", toMain);
    EXPECT_FALSE(RoutingChild(panel.get(), "sendName")->isVisible());
    EXPECT_TRUE(RoutingChild(panel.get(), "sendShortName")->isVisible());
}

TEST_F(RoutingScreenSurroundTest, SurroundControlsClampThePadShowDivergenceInLCRPlusAndSwitchTheHelpTag)
{
    MakeWidget();
    cChannel* main = Channel(eMainChannelStrip, 0);
    // A name part of its own: the widget has its own sends to the main.
    auto* send = static_cast<cRoutingSendData5P1*>(MakeSend("Popup", main, cRoutingQuickWidget::Input, true));
    Settle();
    send->Link(Channel(eInputChannelStrip, 2), 0);
    Settle();

    // In a panel the compact controls stand where the level would.
    std::unique_ptr<QQuickItem> panel = RoutingMakeItem("qrc:/Routing/RoutingPanel.qml", send);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(RoutingChild(panel.get(), "surroundLoader")->property("active").toBool());
    EXPECT_FALSE(RoutingChild(panel.get(), "levelLoader")->property("active").toBool());
    EXPECT_FALSE(RoutingChild(panel.get(), "panLoader")->property("active").toBool());
    QQuickItem* small = RoutingChild(panel.get(), "surroundControlsSmall");
    ASSERT_NE(small, nullptr);
    EXPECT_FALSE(RoutingChild(small, "divergenceRotary")->isVisible());
    // Index 2 is "LCR+", the one mode that shows the divergence rotary. Going back to index 1
    // proves that it is hidden again and not merely shown late.
    send->GetSurroundModeBackend()->setCurrentIndex(2);
    EXPECT_EQ(RoutingChild(small, "surroundMode")->property("text").toString(), "LCR+");
    EXPECT_TRUE(RoutingChild(small, "divergenceRotary")->isVisible());
    send->GetSurroundModeBackend()->setCurrentIndex(1);
    EXPECT_FALSE(RoutingChild(small, "divergenceRotary")->isVisible());

    // The full popup in a window of its own, the widget as its help parent.
    QQuickWindow window;
    window.resize(1024, 768);
    std::unique_ptr<QQuickItem> popup = RoutingMakeItem("qrc:/Routing/SurroundControls.qml", send, "backend");
    ASSERT_NE(popup, nullptr);
    // The popup reports its opening and closing to this parent, which is how the widget's help tag
    // can change although the popup stands in another window.
    popup->setProperty("helpLinkedParent", QVariant::fromValue<QObject*>(mWidget.get()));
    popup->setParentItem(window.contentItem());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 2000));
    EXPECT_FALSE(RoutingChild(popup.get(), "surroundDivergenceRotary")->isVisible());
    // Taken before the popup is shown, as the value that has to come back once it closes.
    const QString screenTag = mWidget->GetHelpSubTag();
    popup->setVisible(true);
    EXPECT_EQ(mWidget->GetHelpSubTag(), "SurroundControls");
    // The send's names stand in the panel's contents, below its title bar
    // (32 scaled), not across the bar's border.
    QQuickItem* names = RoutingChild(popup.get(), "surroundSendNames");
    QQuickItem* surroundPanel = RoutingChild(popup.get(), "surroundPanel");
    ASSERT_NE(names, nullptr);
    ASSERT_NE(surroundPanel, nullptr);
    EXPECT_GE(names->mapToItem(surroundPanel, QPointF(0, 0)).y(), 32.0);

    QQuickItem* pad = RoutingChild(popup.get(), "surroundPad");
    ASSERT_NE(pad, nullptr);
    const QPoint centre = pad->mapToScene(QPointF(pad->width() / 2, pad->height() / 2)).toPoint();
    // Moves from the pad's centre in two steps, so the pad sees a drag and not a single jump. The
    // targets lie far outside the pad, and that is the point: the values must stop at 0 and 1.
    const auto drag = [&](QPoint by) {
        QTest::mousePress(&window, Qt::LeftButton, Qt::NoModifier, centre);
        QTest::mouseMove(&window, centre + by / 2);
        QTest::mouseMove(&window, centre + by);
        QTest::mouseRelease(&window, Qt::LeftButton, Qt::NoModifier, centre + by);
    };
    drag(QPoint(1000, 1000));
    EXPECT_DOUBLE_EQ(send->GetSurroundXBackend()->Value(), 1.0);
    EXPECT_DOUBLE_EQ(static_cast<cQMLContinuousControllerBackend*>(send->surroundPanYBackend())->Value(), 1.0);
    // Up and to the left ends at 0 on both axes, as down and to the right ended at 1.
    drag(QPoint(-3000, -3000));
    EXPECT_DOUBLE_EQ(send->GetSurroundXBackend()->Value(), 0.0);
    EXPECT_DOUBLE_EQ(static_cast<cQMLContinuousControllerBackend*>(send->surroundPanYBackend())->Value(), 0.0);

    // A click beside the panel closes it and gives the screen its tag back.
    QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, QPoint(5, 700));
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(mWidget->GetHelpSubTag(), screenTag);
    // The popup goes while the window it is parented to, and the widget it reports to, are still
    // there.
    popup.reset();
}

namespace {
// Stands for the routing screen beneath a popup: it takes every button and
// the wheel, and counts what reaches it.
class cSurroundPopupPageBeneath : public QQuickItem
{
public:
    // A QQuickItem takes no mouse buttons unless told to, and presses would pass it by. The count
    // would then stay at 0 and the popup would seem to hold back presses that nobody was waiting
    // for.
    cSurroundPopupPageBeneath() { setAcceptedMouseButtons(Qt::AllButtons); }
    int mPresses = 0;
    int mWheels = 0;

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        ++mPresses;
        // Accepting ends the event's delivery here, so each press is counted once.
        event->accept();
    }
    void wheelEvent(QWheelEvent* event) override
    {
        ++mWheels;
        event->accept();
    }
};
} // namespace

// The 5.1 popup's dimmed layer and panel keep every button and the wheel
// from the screen beneath, not only the left button: a right-button drag
// there turned a send rotary under it and the wheel scrolled the send list.
TEST_F(RoutingScreenSurroundTest, TheSurroundPopupKeepsEveryButtonAndTheWheelFromTheScreenBeneath)
{
    MakeWidget();
    auto* send = static_cast<cRoutingSendData5P1*>(
        MakeSend("Beneath", Channel(eMainChannelStrip, 0), cRoutingQuickWidget::Input, true));
    Settle();
    send->Link(Channel(eInputChannelStrip, 3), 0);
    Settle();

    QQuickWindow window;
    window.resize(1024, 768);
    cSurroundPopupPageBeneath beneath;
    beneath.setSize(QSizeF(1024, 768));
    // Added to the window before the popup. Of two siblings Qt Quick puts the later one on top, so
    // the popup lies above this item and is offered the events first.
    beneath.setParentItem(window.contentItem());
    std::unique_ptr<QQuickItem> popup = RoutingMakeItem("qrc:/Routing/SurroundControls.qml", send, "backend");
    ASSERT_NE(popup, nullptr);
    popup->setParentItem(window.contentItem());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 2000));
    QQuickItem* panel = RoutingChild(popup.get(), "surroundPanel");
    ASSERT_NE(panel, nullptr);
    const QPoint beside(5, 700);
    // The panel's title bar, where no control of its own stands.
    const QPoint onPanel = panel->mapToScene(QPointF(panel->width() - 12, 12)).toPoint();
    // The event goes to the window and not to an item, so the window's own delivery decides who
    // gets it. An angle of -120 is one notch.
    const auto wheel = [&](QPoint at) {
        QWheelEvent event(at, window.mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&window, &event);
    };
    const auto drag = [&](QPoint from, Qt::MouseButton button) {
        QTest::mousePress(&window, button, Qt::NoModifier, from);
        QTest::mouseMove(&window, from + QPoint(0, -30));
        QTest::mouseRelease(&window, button, Qt::NoModifier, from + QPoint(0, -30));
    };
    // Hidden, the screen takes them.
    drag(beside, Qt::RightButton);
    wheel(beside);
    // Proves that the item beneath does receive both kinds while the popup is hidden; from here on
    // the counts must stay at 1.
    ASSERT_EQ(beneath.mPresses, 1);
    ASSERT_EQ(beneath.mWheels, 1);

    // On the panel and beside it must both keep events back; the two differ only in whether a
    // press closes the popup.
    for (QPoint at : {onPanel, beside}) {
        for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
            // Shown anew in each round, since the drag beside the panel in the round before has
            // closed it.
            popup->setVisible(true);
            // The wheel comes before the drag because the drag may close the popup; a wheel turn
            // must not close it in either place.
            wheel(at);
            EXPECT_TRUE(popup->isVisible()) << at.x() << "," << at.y();
            drag(at, button);
            EXPECT_EQ(beneath.mPresses, 1) << at.x() << "," << at.y() << " " << button;
            EXPECT_EQ(beneath.mWheels, 1) << at.x() << "," << at.y();
            // Only a touch beside the panel closes it, with any button.
            EXPECT_EQ(popup->isVisible(), at == onPanel) << at.x() << "," << at.y() << " " << button;
        }
    }
    popup.reset();
}

TEST_F(RoutingScreenTest, TheInputMixAndMatrixViewsShowTheirSendsDCAsAndGroupings)
{
    MakeWidget();
    mWidget->resize(790, 600);
    mWidget->show();
    QQuickItem* root = mWidget->rootObject();
    ASSERT_NE(root, nullptr);
    // Items made by repeaters and loaders of a view, by object name.
    const auto count = [](QQuickItem* item, const char* name) {
        std::function<int(QQuickItem*)> walk = [&](QQuickItem* at) {
            int n = at->objectName() == name && at->isVisible() ? 1 : 0;
            for (QQuickItem* child : at->childItems())
                n += walk(child);
            return n;
        };
        return item ? walk(item) : -1;
    };
    // Pictures for a look by eye, when asked for.
    const auto capture = [&](const char* name) {
        if (const char* dir = getenv("VORDA_TEST_CAPTURE"))
            mWidget->grabFramebuffer().save(QString("%1/routing-%2.png").arg(dir, name));
    };

    // An input: a panel per bus it can feed, a DCA switch per DCA, its direct output.
    Select(Channel(eInputChannelStrip, 4));
    Settle();
    SettlePictures();
    QQuickItem* inputView = RoutingChild(root, "inputView");
    ASSERT_NE(inputView, nullptr);
    EXPECT_TRUE(inputView->isVisible());
    EXPECT_GT(mWidget->outCount(), 0);
    // The number of panels must equal the widget's own count of destinations, which was just shown
    // not to be 0, so the two cannot agree by both being empty.
    EXPECT_EQ(count(RoutingChild(inputView, "destinationDetail"), "routingPanel"), mWidget->outCount());
    QQuickItem* dcaGrid = RoutingChild(inputView, "dcaGrid");
    ASSERT_NE(dcaGrid, nullptr);
    int switches = 0;
    // The grid also holds items without a backend, such as the repeater that makes the switches,
    // and those are left out of the count.
    for (QQuickItem* child : dcaGrid->childItems())
        switches += child->property("backend").isValid() ? 1 : 0;
    EXPECT_EQ(switches, mWidget->GetDCAList()->count());
    EXPECT_TRUE(RoutingChild(inputView, "directOutPanel")->isVisible());
    capture("input");

    // A mix: its sources in tabs, the inputs' panels made as they come into view.
    Select(Channel(eMonoAuxChannelStrip, 0));
    Settle();
    SettlePictures();
    QQuickItem* mixView = RoutingChild(root, "mixView");
    ASSERT_NE(mixView, nullptr);
    EXPECT_TRUE(mixView->isVisible());
    EXPECT_FALSE(inputView->isVisible());
    QQuickItem* inputs = RoutingChild(mixView, "inputsDetail");
    ASSERT_NE(inputs, nullptr);
    const int shown = count(inputs, "vRoutingPanel");
    EXPECT_GT(shown, 0);
    // Panels are about 110 wide, and two more are allowed for those cut at the edges: a list 770
    // wide may hold at most 9. A list that made all its panels at once would go far past that.
    EXPECT_LE(shown, int(inputs->width() / 110) + 2);
    EXPECT_EQ(count(RoutingChild(mixView, "inputsOverview"), "inputsRow"), 2);
    capture("mix");

    // A matrix: a named block per run of sources of one kind.
    cChannel* matrix = nullptr;
    // Takes the first mono matrix, or the first stereo one if there is no mono; the assertion
    // after it covers a configuration without either.
    for (cChannel* channel : mHolder->GetChannelManager()->GetChannels(eMonoMatrixChannelStrip))
        matrix = matrix ? matrix : channel;
    for (cChannel* channel : mHolder->GetChannelManager()->GetChannels(eStereoMatrixChannelStrip))
        matrix = matrix ? matrix : channel;
    ASSERT_NE(matrix, nullptr);
    Select(matrix);
    Settle();
    SettlePictures();
    QQuickItem* matrixView = RoutingChild(root, "matrixView");
    ASSERT_NE(matrixView, nullptr);
    EXPECT_TRUE(matrixView->isVisible());
    const int groupings = mWidget->GetGroupings(cRoutingQuickWidget::Matrix)->count();
    EXPECT_GT(groupings, 0);
    EXPECT_EQ(count(matrixView, "groupingName"), groupings);
    // Unlike the mix's inputs, the matrix shows a panel for all its sources at once.
    EXPECT_EQ(count(RoutingChild(matrixView, "matrixDetail"), "vRoutingPanel"),
              static_cast<QQmlObjectListModelBase*>(mWidget->routingDataIn())->count());
    capture("matrix");
    mWidget->hide();
}

TEST_F(RoutingScreenTest, AGroupingNameWiderThanItsHeaderShowsItsCapitals)
{
    MakeWidget();
    QQmlComponent component(cQQuickWidgetWithOwnContext::GetQmlEngine(), QUrl("qrc:/Routing/MatrixInputsRow.qml"));
    std::unique_ptr<QQuickItem> row(qobject_cast<QQuickItem*>(component.create()));
    ASSERT_NE(row, nullptr) << component.errorString().toStdString();
    row->setProperty("groupings", QVariant::fromValue<QObject*>(mWidget->groupingsIn()));
    // Each source gets the row's width divided by this number. At 20000 wide that is 100 per
    // source, enough for "St Grp" in full; at 200 wide it is 1, so the capitals "SG" take its
    // place.
    row->setProperty("mixesPerRow", 200);
    const auto names = [&] {
        QStringList texts;
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* at) {
            if (at->objectName() == "groupingName")
                texts << at->property("text").toString();
            for (QQuickItem* child : at->childItems())
                walk(child);
        };
        walk(row.get());
        return texts;
    };
    row->setWidth(20000);
    const QStringList wide = names();
    ASSERT_FALSE(wide.isEmpty());
    EXPECT_TRUE(wide.contains("St Grp")) << wide.join(",").toStdString();
    row->setWidth(200);
    // No events are processed in between: the text has to change as soon as the width does.
    const QStringList narrow = names();
    EXPECT_TRUE(narrow.contains("SG")) << narrow.join(",").toStdString();
    EXPECT_FALSE(narrow.contains("St Grp"));
}

// The input's overview names each destination group up its header, 20 wide
// and as long as the group's rows. A one-row group (16 long) is shorter than
// even the capitals of "St Aux" or "St Grp": those end in an ellipsis within
// their header instead of running into the neighbours' names, while a name
// that fits is drawn whole, in full or as its capitals.
TEST_F(RoutingScreenTest, AGroupNameNeverDrawsOutsideItsHeaderInTheInputOverview)
{
    MakeWidget();
    mWidget->resize(790, 600);
    mWidget->show();
    Select(Channel(eInputChannelStrip, 4));
    Settle();
    SettlePictures();
    QQuickItem* bars = RoutingChild(RoutingChild(mWidget->rootObject(), "inputView"), "destinationBars");
    ASSERT_NE(bars, nullptr);
    // A shown group's block holds its header, which holds its name.
    std::vector<QQuickItem*> names;
    // Hidden blocks give an empty list and so add no names. The names are found by their class,
    // since they are read here by position and not by object name.
    for (QQuickItem* block : bars->childItems())
        for (QQuickItem* header : block->isVisible() ? block->childItems() : QList<QQuickItem*>())
            for (QQuickItem* name : header->childItems())
                if (name->inherits("QQuickText"))
                    names.push_back(name);

    // The capitals are tried before anything is cut. "Main" on one row becomes "M" and fits in 16;
    // "SA" and "SG" are still wider than 16 and end in an ellipsis; "Aux" and "Grp" have two rows,
    // 32, and stay whole.
    ExpectHeaderNames(names,
                      {{"Main", 1, "M", false},
                       {"Aux", 2, "Aux", false},
                       {"St Aux", 1, "SA", true},
                       {"Grp", 2, "Grp", false},
                       {"St Grp", 1, "SG", true}},
                      Qt::Vertical);
    // Comes last because it overwrites the names' texts, and the bindings that the table check
    // relies on are gone after it.
    ExpectEachNameStaysInItsHeader(mWidget.get(), names);
    mWidget->hide();
}

// The matrix overview names each run of sources on a header as wide as its
// sources' bars: with 16-pixel bars, a one-source run's capitals ("St Grp":
// "SG") end in an ellipsis within its header, the others are drawn whole.
TEST_F(RoutingScreenTest, AGroupingNameNeverDrawsOutsideItsHeaderInTheMatrixOverview)
{
    MakeWidget();
    auto* groupings = static_cast<QQmlObjectListModelBase*>(mWidget->groupingsIn());
    ASSERT_NE(groupings, nullptr);
    // Adds up the sources of all runs so that the view can be given exactly 16 pixels for each:
    // the runs of 2, 1, 2, 1 and 2 in the table make 8 sources and a view 128 wide.
    int sources = 0;
    for (int i = 0; i < groupings->count(); ++i)
        sources += groupings->get(i)->property("number").toInt();
    ASSERT_GT(sources, 0);

    cQQuickWidgetWithOwnContext view;
    // Makes the root item follow the view's size; the resize below would otherwise leave the row's
    // width, and with it the headers, unchanged.
    view.setResizeMode(QQuickWidget::SizeRootObjectToView);
    ASSERT_TRUE(view.setSource(QUrl("qrc:/Routing/MatrixInputsRow.qml")));
    QQuickItem* row = view.rootObject();
    ASSERT_NE(row, nullptr);
    row->setProperty("groupings", QVariant::fromValue<QObject*>(groupings));
    row->setProperty("mixesPerRow", sources);
    row->setProperty("rowHeight", 40);
    view.resize(16 * sources, 80);
    view.show();
    QCoreApplication::processEvents();
    // The repeater's blocks, left to right, each hold a header holding its name.
    std::vector<QQuickItem*> names;
    std::function<void(QQuickItem*)> walk = [&](QQuickItem* at) {
        if (at->objectName() == "groupingName")
            names.push_back(at);
        for (QQuickItem* child : at->childItems())
            walk(child);
    };
    walk(row);

    // In contrast to the input overview the mains have two sources here, so "Main" has 32 pixels
    // and is drawn in full.
    ExpectHeaderNames(names,
                      {{"Grp", 2, "Grp", false},
                       {"St Grp", 1, "SG", true},
                       {"Aux", 2, "Aux", false},
                       {"St Aux", 1, "SA", true},
                       {"Main", 2, "Main", false}},
                      Qt::Horizontal);
    ExpectEachNameStaysInItsHeader(&view, names);
}

TEST_F(RoutingScreenTest, AMixShowsItsSendSourceAndAnInputTheGlobalDirectOutSource)
{
    MakeWidget();
    mWidget->resize(790, 600);
    mWidget->show();
    QQuickItem* root = mWidget->rootObject();
    ASSERT_NE(root, nullptr);
    // A loader stands here, so the checks read its active and item properties; which row it holds
    // changes with the selected channel.
    QQuickItem* row = RoutingChild(root, "sourceRow");
    ASSERT_NE(row, nullptr);

    Select(Channel(eMonoAuxChannelStrip, 0));
    Settle();
    SettlePictures();
    EXPECT_TRUE(row->property("active").toBool());
    QQuickItem* mixList =
        RoutingChild(qobject_cast<QQuickItem*>(row->property("item").value<QObject*>()), "auxSendSourceList");
    ASSERT_NE(mixList, nullptr);
    EXPECT_TRUE(mixList->isVisible());
    // The list has to be bound to the widget's own backend object; one that merely looked right
    // would send nothing.
    EXPECT_EQ(mixList->property("driver").value<QObject*>(), mWidget->auxSendSourceBackendObject());
    EXPECT_TRUE(mixList->isEnabled());
    // This refusal stays in force for the rest of the test, so the input's list below is also seen
    // without the routing right.
    mPermissions.Refuse(eUP_ChannelRouting);
    QCoreApplication::processEvents();
    EXPECT_FALSE(mixList->isEnabled());
    // The channel's name ends where the row begins.
    QQuickItem* name = RoutingChild(root, "channelName");
    EXPECT_LE(name->x() + name->width(), row->x());

    Select(Channel(eInputChannelStrip, 4));
    Settle();
    SettlePictures();
    // The loader's own row: one it held before may not be gone yet.
    auto* inputRow = qobject_cast<QQuickItem*>(row->property("item").value<QObject*>());
    ASSERT_NE(inputRow, nullptr);
    EXPECT_EQ(inputRow->objectName(), "inputSourceRow");
    QQuickItem* inputList = RoutingChild(inputRow, "directOutSourceList");
    ASSERT_NE(inputList, nullptr);
    EXPECT_EQ(inputList->property("driver").value<QObject*>(), mWidget->ipDirectOutSourceBackendObject());
    // Shown once the list has its width; not held back by the routing permission.
    EXPECT_GT(inputList->width(), 0);
    EXPECT_TRUE(inputRow->isVisible());
    EXPECT_TRUE(inputList->isEnabled());

    Select(Channel(eMonoGroupChannelStrip, 0));
    Settle();
    SettlePictures();
    // A group has no source to choose, so the loader must be inactive and must have let go of its
    // last row.
    EXPECT_FALSE(row->property("active").toBool());
    EXPECT_EQ(row->property("item").value<QObject*>(), nullptr);
    mWidget->hide();
}

TEST_F(RoutingScreenTest, WithoutTheRightARoutingKeyOrSwitchExplainsWhyAndChangesNothing)
{
    MakeWidget();
    mWidget->resize(790, 600);
    mWidget->show();
    QQuickItem* root = mWidget->rootObject();
    ASSERT_NE(root, nullptr);
    // The first shown item of that name under `at`.
    std::function<QQuickItem*(QQuickItem*, const char*)> shown = [&](QQuickItem* at, const char* name) -> QQuickItem* {
        if (!at || !at->isVisible())
            return nullptr;
        if (at->objectName() == name)
            return at;
        for (QQuickItem* child : at->childItems())
            if (QQuickItem* found = shown(child, name))
                return found;
        return nullptr;
    };
    // A real click at the item's centre, sent through the widget, so anything lying over the
    // button would take it, as it would on the screen.
    const auto tap = [&](QQuickItem* item) {
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(mWidget.get(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
        QCoreApplication::processEvents();
    };

    // An input's bus panels and DCA switches, a mix's input panels, a group's
    // member switches: each view has its own popup parent.
    const struct {
        cChannel* channel;
        const char* view;
        const char* button;
        eUserPermissions refused;
    } cases[] = {
        {Channel(eInputChannelStrip, 4), "inputView", "prePostButton", eUP_ChannelRouting},
        {Channel(eMonoAuxChannelStrip, 1), "mixView", "sendOnButton", eUP_ChannelRouting},
        {Channel(eInputChannelStrip, 6), "inputView", "assignButton", eUP_DCAAssignments},
        {Channel(eMonoGroupChannelStrip, 1), "groupMembersView", "assignButton", eUP_ChannelRouting},
    };
    // Refusals add up from row to row and are never lifted. That does no harm here, as each row
    // expects its own right to be missing.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.view) + " " + c.button);
        mPermissions.Refuse(c.refused);
        QCoreApplication::processEvents();
        Select(c.channel);
        Settle();
        SettlePictures();
        QQuickItem* view = RoutingChild(root, c.view);
        ASSERT_NE(view, nullptr);
        QQuickItem* button = shown(view, c.button);
        ASSERT_NE(button, nullptr);
        // The state before the tap is kept, because a button may be on or off to begin with; what
        // matters is that the tap does not change it.
        const bool before = button->property("on").toBool();
        tap(button);
        QQuickItem* message = shown(root, "popupMessage");
        ASSERT_NE(message, nullptr) << "no permission popup";
        EXPECT_EQ(message->property("text").toString(), "Current user does not have permission to modify these settings");
        EXPECT_EQ(button->property("on").toBool(), before);
        QQuickItem* ok = shown(root, "popupOkButton");
        ASSERT_NE(ok, nullptr);
        // The popup has to be closed before the next round, or its message would be found again
        // and it would cover the next button.
        tap(ok);
        EXPECT_EQ(shown(root, "popupMessage"), nullptr);
    }
    mWidget->hide();
}

TEST_F(RoutingScreenTest, APressOnAMixsInputsOverviewBringsThosePanelsIntoView)
{
    MakeWidget();
    mWidget->resize(790, 600);
    mWidget->show();
    Select(Channel(eMonoAuxChannelStrip, 0));
    Settle();
    SettlePictures();
    QQuickItem* root = mWidget->rootObject();
    QQuickItem* mixView = RoutingChild(root, "mixView");
    ASSERT_NE(mixView, nullptr);
    QQuickItem* overview = RoutingChild(mixView, "inputsOverview");
    QQuickItem* detail = RoutingChild(mixView, "inputsDetail");
    ASSERT_NE(overview, nullptr);
    ASSERT_NE(detail, nullptr);
    const int inputs = mWidget->GetInputSourceModel(cRoutingQuickWidget::Mix)->count();
    // The press below has to land on an input past 64, so a short list of inputs would make the
    // test meaningless.
    ASSERT_GT(inputs, 100);
    EXPECT_DOUBLE_EQ(detail->property("contentX").toDouble(), 0.0);

    // A press far into the second row: the list centres on an input past 64.
    const QPointF lower = overview->mapToScene(QPointF(overview->width() * 0.6, overview->height() * 0.75));
    QTest::mouseClick(mWidget.get(), Qt::LeftButton, Qt::NoModifier, lower.toPoint());
    SettlePictures();
    // A panel is 110 wide times the screen's own scale, so dividing the scroll position by it
    // gives the index of the first panel in view.
    const double panel = 110 * root->property("s").toDouble();
    const double first = detail->property("contentX").toDouble() / panel;
    EXPECT_GT(first, 64.0);
    // The list must not be scrolled past its end; half a pixel is allowed for rounding.
    EXPECT_LE(detail->property("contentX").toDouble(),
              detail->property("contentWidth").toDouble() - detail->width() + 0.5);
    // The panels now in view are those inputs'.
    int shown = 0;
    std::function<void(QQuickItem*)> walk = [&](QQuickItem* at) {
        if (at->objectName() == "vRoutingPanel" && at->isVisible()) {
            ++shown;
            // The list may keep a panel or two made to the left of the view, hence the 2: with the
            // first in view at 70, indexes from 68 on pass.
            EXPECT_GE(at->property("modelIndex").toInt() + 2, int(first));
        }
        for (QQuickItem* child : at->childItems())
            walk(child);
    };
    walk(detail);
    EXPECT_GT(shown, 0);

    // A press at the first row's start brings the list back to input 1.
    const QPointF upper = overview->mapToScene(QPointF(20, overview->height() * 0.25));
    QTest::mouseClick(mWidget.get(), Qt::LeftButton, Qt::NoModifier, upper.toPoint());
    SettlePictures();
    EXPECT_DOUBLE_EQ(detail->property("contentX").toDouble(), 0.0);
    mWidget->hide();
}

// A flick of the send panels takes them from their controller; once it ends
// they follow it again. Qt warns at each flick when the list's follow
// binding does not say what it gives back as it lets go.
TEST_F(RoutingScreenTest, AFlickOfTheSendPanelsLeavesThemWhereItEndsWithoutAWarning)
{
    MakeWidget();
    mWidget->resize(790, 600);
    mWidget->show();
    Select(Channel(eMonoAuxChannelStrip, 1));
    Settle();
    SettlePictures();
    QQuickItem* mixView = RoutingChild(mWidget->rootObject(), "mixView");
    ASSERT_NE(mixView, nullptr);
    QQuickItem* detail = RoutingChild(mixView, "inputsDetail");
    ASSERT_NE(detail, nullptr);
    QObject* controller = detail->property("controller").value<QObject*>();
    ASSERT_NE(controller, nullptr);
    cQmlMessageCatcher catcher;
    // Empties what was gathered before, so the check at the end sees only the messages of the
    // flick and what follows it.
    cQmlMessageCatcher::Take();

    // The negative speed moves the content left, towards later inputs. Both calls go by name, so
    // the assertions also catch a method that is not there.
    ASSERT_TRUE(QMetaObject::invokeMethod(detail, "flick", Q_ARG(qreal, -4000.0), Q_ARG(qreal, 0.0)));
    EXPECT_TRUE(detail->property("moving").toBool());
    // Stops the movement wherever it has got to, without waiting for it to run out; the exact
    // position is unknown, so it is compared with the controller and not with a number.
    ASSERT_TRUE(QMetaObject::invokeMethod(detail, "cancelFlick"));
    SettlePictures();
    EXPECT_FALSE(detail->property("moving").toBool());
    // The controller has to take over the position the flick ended at. If it kept its old one, the
    // list would jump back when it starts to follow again.
    EXPECT_DOUBLE_EQ(detail->property("contentX").toDouble(), controller->property("position").toDouble());
    // And it follows the controller again.
    controller->setProperty("position", 220.0);
    SettlePictures();
    EXPECT_DOUBLE_EQ(detail->property("contentX").toDouble(), 220.0);
    // An empty text means no QML message at all; whatever was caught is printed by the failed
    // comparison.
    EXPECT_EQ(cQmlMessageCatcher::Take().join('\n').toStdString(), "");
    mWidget->hide();
}
