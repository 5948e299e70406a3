// The channel assignment grid over the holder's channel model and a stand-in
// target object: where tiles go, what their switch drivers are called and
// linked to, presses and the Mains confirmation, and a new mixer
// configuration.
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/TouchScreen/AssignGrid/ChannelStripAssignContainerWidget.h"
#include "KRX/TouchScreen/AssignGrid/ChannelStripAssignWidget.h"
#include "KRX/TouchScreen/Highlights/HighlightWidget.h"
#include "QZNet/Core/NetObject.h"
#include "QtGUIComponents/QZNetDrivers/SwitchControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "KeyboardTestSupport.h"
#include "UIManagers/HolderPeersStandIn.h"
#include "support/MixerConfigurations.h"

#include <QGridLayout>
#include <QSignalSpy>

#include <memory>

namespace {

// Builds the assignment grid against a probe object that records what the tiles send, and checks
// layout, touches, colours and rebuilds. The fixture stores a mixer configuration in the discovery
// object, lets the holder set up its channels from it, and gives the probe a run of parameters
// starting at this base. A tile ties one channel to one parameter: a press travels out through its
// switch driver to the probe, and a value set on the probe travels back to light it. LinkAll, Pump
// and Tick move that traffic by hand, so checks on it come after them.
constexpr UWORD kSigGenBase = 4192;

// Discovery and the holder are singletons, so each test builds them up and deletes them again.
// mGrid stays empty until a test calls MakeGrid with the types it wants.
class ChannelStripAssignGridTest : public cKeyboardTestOn<cQZNetTest>
{
protected:
    // The order matters: the configuration is in discovery before the holder starts, and the
    // holder's peers exist before the holder is first asked for.
    void SetUp() override
    {
        cKeyboardTestOn<cQZNetTest>::SetUp();
        // A skipped base set-up leaves nothing to build on, so stop before touching the
        // singletons.
        if (IsSkipped())
            return;
        cDiscovery::Instance()->Connect("", nullptr, false);
        // 6 mono groups, 4 mono auxes, LR main, one PAFL.
        SetMixer(MakeMixerConfiguration(6, 0, 0, 0, 4, 0, eMainMixLR, 1, 0, 0));
        mPeers = std::make_unique<sHolderPeersStandIn>();
        mHolder = cUIManagerHolder::Instance();
        mHolder->InitialEnquiryComplete();
        LinkAll();
        Pump();
        // The signal generator's assignment switches, one per mix bus.
        mTarget = std::make_unique<cProbeNetObject>("Grid Test Signal Generator", 200);
        // Parameters 4192 to 4255 start as a single 0 byte, so a tile linked to one starts unlit
        // and its first press asks for 1.
        for (UWORD p = 0; p < 64; ++p)
            mTarget->SetParameter(UWORD(kSigGenBase + p), {0}, false);
    }
    // Takes things down from user to used: the grid first, since its tiles refer to channels and
    // drive the target, and discovery last.
    void DestroyObjects() override
    {
        mGrid.reset();
        mTarget.reset();
        cUIManagerHolder::DeleteInstance();
        mPeers.reset();
        cDiscovery::DeleteInstance();
    }
    // A failed ASSERT returns from this helper only; the calling test records the failure but
    // carries on.
    static void SetMixer(const sMixerConfigurationSettings& mixer)
    {
        cQZNetMessage message = MixerConfigurationMessage(mixer);
        ASSERT_TRUE(cDiscovery::Instance()->GetStageBoxDiscoveryObject()->StoreMixerConfiguration(&message));
    }
    // Eight tiles to a row, each 89 by 56 pixels. The target is given by name, so the probe made
    // in SetUp must carry exactly this name for the switches to link to it.
    void MakeGrid(QList<eChannelStripType> types)
    {
        mGrid = std::make_unique<cChannelStripAssignContainerWidget>(QRect(0, 0, 900, 400), "SigGen Assign Switch",
                                                                     "Grid Test Signal Generator", kSigGenBase,
                                                                     nullptr, types, 8, 89, 56, Qt::Horizontal);
        LinkAll();
        // The switches' first tick learns their state; later ones send changes.
        Tick();
    }
    // The number counts from 0 within its type. Gives null when the grid has no such tile, so
    // callers assert before using it. Look a tile up again after a rebuild instead of keeping the
    // pointer.
    cChannelStripAssignWidget* TileOf(eChannelStripType type, int number) const
    {
        for (cChannelStripAssignWidget* tile : mGrid->GetTiles())
            if (tile->GetChannel()->GetChannelStripKey() == sChannelStripKey(type, UBYTE(number)))
                return tile;
        return nullptr;
    }
    // The base plus the channel's number among the mix channels, which is not its number within
    // its type. The configuration is read at each call, so the result follows a later SetMixer.
    UWORD ParameterOf(cChannelStripAssignWidget* tile) const
    {
        const sMixerConfigurationSettings mixer = cDiscovery::Instance()->GetStageBoxDiscoveryObject()->GetMixerConfiguration();
        return UWORD(kSigGenBase + mixer.GetNumberOfMixChannel(tile->GetChannel()->GetChannelStripKey()));
    }
    // What the tile sent to its parameter since the last look.
    std::vector<std::vector<UBYTE>> Sent(cChannelStripAssignWidget* tile)
    {
        // The ticks give the switch driver its chance to send; without them an empty result would
        // prove nothing.
        Tick(2);
        std::vector<std::vector<UBYTE>> sent = mTarget->DataReceivedWithMethod(ParameterOf(tile));
        // Empties the probe's record, so the next call reports only what arrives after this one.
        mTarget->ClearReceived();
        return sent;
    }

    // DestroyObjects resets these in its own order, so they do not rely on the order of the
    // members. mHolder only points at the singleton and owns nothing.
    std::unique_ptr<sHolderPeersStandIn> mPeers;
    cUIManagerHolder* mHolder = nullptr;
    std::unique_ptr<cProbeNetObject> mTarget;
    std::unique_ptr<cChannelStripAssignContainerWidget> mGrid;
};

TEST_F(ChannelStripAssignGridTest, SixGroupsThenFourAuxesFillEightPlusTwoOrARowPerType)
{
    MakeGrid({eMonoGroupChannelStrip, eMonoAuxChannelStrip});
    ASSERT_EQ(mGrid->GetTiles().size(), 10);
    EXPECT_EQ(mGrid->GetStripWidth(), 89);
    EXPECT_EQ(mGrid->GetTiles().first()->size(), QSize(89, 56));
    // CellOf gives the row as the point's x and the column as its y. The first pair is the cell
    // when types run on, the second when each type starts a row.
    struct sCell {
        eChannelStripType type;
        int number, row, column, rowPerType, columnPerType;
    };
    // Running on, the auxes follow the six groups: aux 2 is tile 8, so row 8 / 8 = 1 and column 8
    // % 8 = 0. With a row per type the auxes start at row 1, column 0, which puts aux 2 in column
    // 2.
    const sCell cells[] = {
        {eMonoGroupChannelStrip, 0, 0, 0, 0, 0}, {eMonoGroupChannelStrip, 5, 0, 5, 0, 5},
        {eMonoAuxChannelStrip, 0, 0, 6, 1, 0},   {eMonoAuxChannelStrip, 1, 0, 7, 1, 1},
        {eMonoAuxChannelStrip, 2, 1, 0, 1, 2},   {eMonoAuxChannelStrip, 3, 1, 1, 1, 3},
    };
    for (const sCell& c : cells)
        EXPECT_EQ(mGrid->CellOf(TileOf(c.type, c.number)), QPoint(c.row, c.column)) << c.type << " " << c.number;
    // Acts on the grid already built; no new MakeGrid is needed.
    mGrid->UseNewRowForEachChannelType(true);
    for (const sCell& c : cells)
        EXPECT_EQ(mGrid->CellOf(TileOf(c.type, c.number)), QPoint(c.rowPerType, c.columnPerType))
            << c.type << " " << c.number;
    EXPECT_EQ(mGrid->GetGrid()->horizontalSpacing(), 5);
    LinkAll();
}

TEST_F(ChannelStripAssignGridTest, TilesAreNamedAndLinkedByMixNumber)
{
    MakeGrid({eMonoAuxChannelStrip, eMainChannelStrip});
    cChannelStripAssignWidget* aux = TileOf(eMonoAuxChannelStrip, 2);
    ASSERT_NE(aux, nullptr);
    // The driver's name counts from 0 while the label the user reads counts from 1, so this aux is
    // 2 in the one and 3 in the other.
    const QString name = QString::asprintf("SigGen Assign Switch %s %d", aux->GetChannel()->GetChannelTypeShortName(), 2);
    EXPECT_EQ(QString(aux->GetSwitchDriver()->GetAudioObject()->GetObjectName()), name);
    EXPECT_EQ(aux->GetTypeText()->GetText(),
              QString::fromLatin1(aux->GetChannel()->GetChannelTypeShortName()) + " 3");
    EXPECT_EQ(aux->GetNameText()->GetText(), aux->GetChannel()->GetName());

    // The parameter's value lights the tile; the LED follows.
    mTarget->SetParameter(ParameterOf(aux), {1}, true);
    Pump();
    EXPECT_TRUE(aux->IsLit());
    EXPECT_EQ(aux->GetLED()->GetColour(), QColor(0, 255, 0, 255));
    mTarget->SetParameter(ParameterOf(aux), {0}, true);
    Pump();
    EXPECT_FALSE(aux->IsLit());
    EXPECT_EQ(aux->GetLED()->GetColour(), QColor(50, 50, 50, 255));
    // Touches turn it on and off through the parameter, and no other.
    mTarget->ClearReceived();
    // The touch goes to the highlight, not to the tile widget. Each press asks for the opposite of
    // the lit state, so the first sends 1 and the second 0.
    QTest::mousePress(aux->GetHighlight(), Qt::LeftButton);
    EXPECT_EQ(Sent(aux), (std::vector<std::vector<UBYTE>>{{1}}));
    EXPECT_TRUE(aux->IsLit());
    QTest::mousePress(aux->GetHighlight(), Qt::LeftButton);
    EXPECT_EQ(Sent(aux), (std::vector<std::vector<UBYTE>>{{0}}));
    EXPECT_EQ(mTarget->Received().size(), 0u);

    // The expected error is declared before the call that logs it. A tile has one switch driver,
    // and asking for a second is an error.
    ExpectError("SwitchWidgetDriver already exists!");
    aux->CreateSwitchDriver("Another");
}

TEST_F(ChannelStripAssignGridTest, AnUnlitMainWaitsForConfirmationALitOneTurnsOffAtOnce)
{
    MakeGrid({eMainChannelStrip});
    ASSERT_FALSE(mGrid->GetTiles().isEmpty());
    cChannelStripAssignWidget* main = mGrid->GetTiles().first();
    // The spy counts the questions the grid raises. The test plays the answering side by emitting
    // the confirm signal itself, 0 for no and 1 for yes.
    QSignalSpy asked(mGrid.get(), &cChannelStripAssignContainerWidget::MainsChannelSelectedSignal);
    mTarget->ClearReceived();

    QTest::mousePress(main->GetHighlight(), Qt::LeftButton);
    EXPECT_EQ(asked.count(), 1);
    EXPECT_TRUE(main->IsAwaitingMainsConfirmation());
    EXPECT_TRUE(Sent(main).empty());
    // A refusal must end the wait as well as send nothing; a wait left standing would let the
    // stray 1 below turn the Main on.
    emit mGrid->MainsChannelSelectConfirmSignal(0);
    EXPECT_TRUE(Sent(main).empty());
    EXPECT_FALSE(main->IsAwaitingMainsConfirmation());
    // A confirmation nobody waits for does nothing.
    emit mGrid->MainsChannelSelectConfirmSignal(1);
    EXPECT_TRUE(Sent(main).empty());

    QTest::mousePress(main->GetHighlight(), Qt::LeftButton);
    emit mGrid->MainsChannelSelectConfirmSignal(1);
    EXPECT_EQ(Sent(main), (std::vector<std::vector<UBYTE>>{{1}}));
    EXPECT_TRUE(main->IsLit());
    QTest::mousePress(main->GetHighlight(), Qt::LeftButton);
    // Still 2, one for each press on the unlit Main: turning a lit one off raises no question.
    EXPECT_EQ(asked.count(), 2);
    EXPECT_EQ(Sent(main), (std::vector<std::vector<UBYTE>>{{0}}));
    EXPECT_FALSE(main->IsLit());

    // Without the warning a Main acts at once.
    main->SetWarningForMains(false);
    QTest::mousePress(main->GetHighlight(), Qt::LeftButton);
    EXPECT_EQ(Sent(main), (std::vector<std::vector<UBYTE>>{{1}}));
}

TEST_F(ChannelStripAssignGridTest, ANewMixerConfigurationRebuildsTheGrid)
{
    MakeGrid({eMonoAuxChannelStrip});
    EXPECT_EQ(mGrid->GetTiles().size(), 4);
    // One mono aux fewer than in SetUp. The configuration is stored first and the holder told
    // afterwards.
    SetMixer(MakeMixerConfiguration(6, 0, 0, 0, 3, 0, eMainMixLR, 1, 0, 0));
    mHolder->NewMixerConfiguration(false);
    LinkAll();
    Pump();
    EXPECT_EQ(mGrid->GetTiles().size(), 3);
    // The auxes now run from 0 to 2, so number 3 is the one that went.
    EXPECT_EQ(TileOf(eMonoAuxChannelStrip, 3), nullptr);
}

TEST_F(ChannelStripAssignGridTest, OtherTypesAndAStoredStripWidthTakeEffect)
{
    MakeGrid({eMonoAuxChannelStrip});
    // Rebuilds at once: six groups replace the four auxes with no link or pump in between.
    mGrid->SetChannelStripTypes({eMonoGroupChannelStrip});
    ASSERT_EQ(mGrid->GetTiles().size(), 6);
    for (cChannelStripAssignWidget* tile : mGrid->GetTiles())
        EXPECT_EQ(tile->GetChannel()->GetChannelStripKey().mType, eMonoGroupChannelStrip);
    // The width waits for the next rebuild.
    mGrid->SetStripWidth(70);
    EXPECT_EQ(mGrid->GetTiles().first()->width(), 89);
    // A new row length rebuilds the tiles, and that is when the stored 70 is picked up. At four to
    // a row, group 4 lands in row 4 / 4 = 1, column 0.
    mGrid->SetNumberOfStripsPerRow(4);
    EXPECT_EQ(mGrid->GetTiles().first()->width(), 70);
    EXPECT_EQ(mGrid->CellOf(TileOf(eMonoGroupChannelStrip, 4)), QPoint(1, 0));
    LinkAll();
}

// Read from what is drawn: the border's top edge, clear of the LED.
QColor BorderOf(cChannelStripAssignWidget* tile)
{
    // For a tile 89 wide this is pixel (44, 0). Grabbing renders the widget even if it was never
    // shown.
    return tile->GetHighlight()->grab().toImage().pixelColor(tile->width() / 2, 0);
}

TEST_F(ChannelStripAssignGridTest, ALitMainHasARedBorderAndATileFollowsItsChannel)
{
    MakeGrid({eMonoAuxChannelStrip, eMainChannelStrip});
    cChannelStripAssignWidget* aux = TileOf(eMonoAuxChannelStrip, 1);
    cChannelStripAssignWidget* main = TileOf(eMainChannelStrip, 0);
    ASSERT_NE(aux, nullptr);
    ASSERT_NE(main, nullptr);
    mTarget->SetParameter(ParameterOf(aux), {1}, true);
    mTarget->SetParameter(ParameterOf(main), {1}, true);
    Pump();
    // Both tiles were lit the same way, so the difference comes from the type: red for a Main, the
    // channel's own colour for the aux.
    EXPECT_EQ(BorderOf(main), QColor(255, 0, 0));
    EXPECT_EQ(BorderOf(aux), aux->GetChannel()->GetQColour());
    // An unlit tile is grey inside its border, whatever its channel's colour.
    cChannelStripAssignWidget* unlit = TileOf(eMonoAuxChannelStrip, 0);
    ASSERT_NE(unlit, nullptr);
    EXPECT_EQ(unlit->GetHighlight()->grab().toImage().pixelColor(3, unlit->height() / 2), QColor(70, 70, 70));

    cChannel* channel = aux->GetChannel();
    // Emitting by hand goes round the channel's own setter, so the checks compare with the colour
    // the signal carries and not with GetQColour.
    emit channel->ChannelColourChanged(eLCDBacklightColours(3), QColor(10, 200, 30), channel);
    EXPECT_EQ(BorderOf(aux), QColor(10, 200, 30));
    // The fill is the same colour at alpha 102, which is 40 percent of 255.
    EXPECT_EQ(aux->GetHighlight()->GetHighlightColour(), QColor(10, 200, 30, 102));
    EXPECT_EQ(BorderOf(main), QColor(255, 0, 0));
    channel->SetName("Wedges");
    Tick(2);
    Pump();
    // Checks that the channel itself took the name, so a failure on the next line points at the
    // tile.
    ASSERT_EQ(channel->GetName(), "Wedges");
    EXPECT_EQ(aux->GetNameText()->GetText(), "Wedges");
}

TEST_F(ChannelStripAssignGridTest, UprightNamesShowOnlyTheNumberMarkedStereo)
{
    // SetUp's mixer has no stereo auxes; two are added, and the holder told, before the grid is
    // made.
    SetMixer(MakeMixerConfiguration(6, 0, 0, 0, 4, 2, eMainMixLR, 1, 0, 0));
    mHolder->NewMixerConfiguration(false);
    LinkAll();
    Pump();
    MakeGrid({eMonoAuxChannelStrip, eStereoAuxChannelStrip});
    // Upright text leaves out the type's short name, so the "St " mark is what tells a stereo aux
    // from a mono one with a like number.
    mGrid->SetNameTextOrientation(Qt::Vertical);
    cChannelStripAssignWidget* mono = TileOf(eMonoAuxChannelStrip, 2);
    cChannelStripAssignWidget* stereo = TileOf(eStereoAuxChannelStrip, 1);
    ASSERT_NE(mono, nullptr);
    ASSERT_NE(stereo, nullptr);
    ASSERT_TRUE(stereo->GetChannel()->IsStereo());
    EXPECT_EQ(mono->GetTypeText()->GetText(), mono->GetChannel()->GetChannelNumberString());
    EXPECT_EQ(stereo->GetTypeText()->GetText(), "St " + stereo->GetChannel()->GetChannelNumberString());
    LinkAll();
}

} // namespace
