// The scene safes table model over the real channel and patch model: rows
// laid out by the input and mixer configurations, cells and their edits,
// preamp safes resolved to the patched preamp, header labels and flags, and
// the toggles of rows, columns and whole types.
#include "KRX/KRXCommon/Expanders/CorvexStatusManager.h"
#include "KRX/KRXCommon/Expanders/CorvexTypes.h"
#include "FrontEndPageTestSupport.h"
#include "KRX/KRXQtGUIComponents/ProjectUIUtility.h"
#include "SceneSafesTestModel.h"
#include "QZNet/Core/Syscall.h"
#include "support/MixerConfigurations.h"

#include <QSignalSpy>
#include <QStringList>

#include <memory>

namespace {

using tModel = cSceneSafesTableModelBase;

// 4 mono and 2 stereo groups, 2 mono and 1 stereo FX sends, 6 mono auxes and
// two mono mains: mix numbers 0-3, 4-7, 8-9, 10-15, 16-17, 18-19.
sMixerConfigurationSettings GroupsAuxesAndMains()
{
    return MakeMixerConfiguration(4, 2, 2, 1, 6, 0, eMainMixLR, 0, 0, 0);
}

class SceneSafesTableModelTest : public cFrontEndPageTest
{
protected:
    sMixerConfigurationSettings Mixer() const override { return GroupsAuxesAndMains(); }
    void SetUp() override
    {
        cFrontEndPageTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        mModel = std::make_unique<cTestSafesModel>();
    }
    void DestroyPages() override
    {
        mModel.reset();
        cSyscallPollLocker lock;
        mSurfaceExpanders.reset();
        mRackExpanders.reset();
    }
    // Expander status objects of the test, as the holder's would report.
    void MakeExpanders()
    {
        cSyscallPollLocker lock;
        mSurfaceExpanders = std::make_unique<cCorvexStatusManager>(nullptr, "Test Surface Expander Status");
        mRackExpanders = std::make_unique<cCorvexStatusManager>(nullptr, "Test Rack Expander Status");
        mModel->mSurfaceExpanders = mSurfaceExpanders.get();
        mModel->mRackExpanders = mRackExpanders.get();
    }
    void Patch(cChannel* channel, eAudioSourceType type, UWORD number, UWORD right = 0xFFFF)
    {
        channel->SetInputSource(Point(type, number), right == 0xFFFF ? nullptr : Point(type, right));
        Settle();
    }
    QStringList Header(int section, Qt::Orientation orientation) const
    {
        return mModel->headerData(section, orientation, Qt::DisplayRole).toStringList();
    }
    QModelIndex Cell(int row, int column) const { return mModel->index(row, column); }

    std::unique_ptr<cTestSafesModel> mModel;
    std::unique_ptr<cCorvexStatusManager> mSurfaceExpanders;
    std::unique_ptr<cCorvexStatusManager> mRackExpanders;
};

class SceneSafesAllStereoTest : public SceneSafesTableModelTest
{
protected:
    std::vector<int> StereoPairs() const override
    {
        std::vector<int> all;
        for (int pair = 0; pair < 64; ++pair)
            all.push_back(pair);
        return all;
    }
};

TEST_F(SceneSafesTableModelTest, EachTypeHasItsRowsAndColumns)
{
    // Inputs 1 and 2 are a stereo pair: 127 rows.
    const struct {
        tModel::eSafeType type;
        int rows, columns;
    } cases[] = {
        {tModel::ST_INPUT, 127, 16}, {tModel::ST_FX_SEND, 3, 5},     {tModel::ST_FX_RETURN, 16, 6},
        {tModel::ST_MIX, 14, 13},    {tModel::ST_DCA, 24, 4},        {tModel::ST_SOFTKEY, 26, 1},
        {tModel::ST_MIDI_STRIP, 32, 2}, {tModel::ST_FX, 16, 2},      {tModel::ST_STAGEBOX_OTHER, 0, 0},
        {tModel::ST_SURFACE_OTHER, 0, 0}, {tModel::ST_MUTE_GROUP, 8, 2}, {tModel::ST_IP_CONTROLLER, 16, 4},
        {tModel::eSafeType(12), 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.type));
        QSignalSpy resets(mModel.get(), &QAbstractItemModel::modelReset);
        mModel->SetSafeType(c.type);
        EXPECT_EQ(resets.count(), 1);
        EXPECT_EQ(mModel->rowCount(), c.rows);
        EXPECT_EQ(mModel->columnCount(), c.columns);
    }
    mModel->SetSafeType(tModel::eSafeType(12));
    EXPECT_FALSE(mModel->data(Cell(0, 0)).isValid());
    EXPECT_FALSE(mModel->setData(Cell(0, 0), true));
    EXPECT_FALSE(mModel->headerData(0, Qt::Horizontal).isValid());
}

TEST_F(SceneSafesTableModelTest, MixRowsSkipFXSendsAndMapBothWays)
{
    mModel->SetSafeType(tModel::ST_MIX);
    // Rows: groups 1-4, the two stereo groups, auxes 1-6, the two mains.
    const int mixOfRow[] = {0, 1, 2, 3, 4, 6, 10, 11, 12, 13, 14, 15, 18, 19};
    const bool panOfRow[] = {true, true, true, true, true, true, false, false, false, false, false, false, false,
                             false};
    for (int row = 0; row < 14; ++row) {
        bool pan = false;
        EXPECT_EQ(mModel->ConvertRowToMixOutputNumber(row, pan), mixOfRow[row]) << row;
        EXPECT_EQ(pan, panOfRow[row]) << row;
        EXPECT_EQ(mModel->ConvertMixOutputNumberToRowNumber(UBYTE(mixOfRow[row])), row);
        // "Pan" is a cell only where the bus can pan.
        EXPECT_EQ(mModel->data(Cell(row, 8)).isValid(), panOfRow[row]) << row;
    }
    EXPECT_EQ(mModel->ConvertRowToMixOutputNumber(14), -1);
    EXPECT_EQ(mModel->ConvertMixOutputNumberToRowNumber(8), -1);   // a mono FX send
    EXPECT_EQ(mModel->ConvertMixOutputNumberToRowNumber(16), -1);  // the stereo FX send
    EXPECT_EQ(mModel->ConvertMixOutputNumberToRowNumber(5), 4);    // the first stereo group's right
    ExpectError("Unhandled MixOutputNumber 40");
    EXPECT_EQ(mModel->ConvertMixOutputNumberToRowNumber(40), 40);

    EXPECT_EQ(Header(4, Qt::Vertical), (QStringList{"Stereo Group 1", "0"}));
    EXPECT_EQ(Header(6, Qt::Vertical), (QStringList{"Mono Aux 1", "0"}));
    // A main is named by its description alone.
    EXPECT_EQ(Header(12, Qt::Vertical).value(0), cProjectUIUtility::GetMainChannelTypeDescription(0));

    // A mono aux's pan, set in storage, is no cell: neither its column nor its row shows it.
    mModel->mMix[8][10] = true;
    EXPECT_EQ(Header(8, Qt::Horizontal), (QStringList{"Pan", "0"}));
    EXPECT_EQ(Header(6, Qt::Vertical).value(1), "0");
    EXPECT_FALSE(mModel->GetAnySafe(tModel::ST_MIX));
    // The mend: an edit of a cell that does not exist writes nothing and fails.
    EXPECT_FALSE(mModel->setData(Cell(6, 8), false));
    EXPECT_TRUE(mModel->mMix[8][10]);
    mModel->mMix[8][0] = true;
    EXPECT_EQ(Header(8, Qt::Horizontal), (QStringList{"Pan", "1"}));
    EXPECT_TRUE(mModel->GetAnySafe(tModel::ST_MIX));
}

TEST_F(SceneSafesTableModelTest, ACellEditResetsAndAnnouncesAndWritesBothSidesOfAPair)
{
    mModel->SetSafeType(tModel::ST_INPUT);
    QSignalSpy resets(mModel.get(), &QAbstractItemModel::modelReset);
    QSignalSpy changed(mModel.get(), &QAbstractItemModel::dataChanged);
    QSignalSpy inputs(mModel.get(), &tModel::InputSafeChanged);
    // Row 0 is the stereo pair of inputs 1 and 2, row 1 the mono input 3.
    ASSERT_TRUE(mModel->setData(Cell(0, 1), true));
    EXPECT_TRUE(mModel->mInput[1][0]);
    EXPECT_TRUE(mModel->mInput[1][1]);
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(inputs.count(), 1);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed[0][0].toModelIndex(), Cell(0, 1));
    EXPECT_EQ(mModel->data(Cell(0, 1)), QVariant(true));
    EXPECT_EQ(Header(0, Qt::Vertical), (QStringList{"Input 1", "1"}));
    EXPECT_EQ(Header(1, Qt::Vertical), (QStringList{"Input 3", "0"}));
    EXPECT_EQ(Header(1, Qt::Horizontal), (QStringList{"Trim", "1"}));

    // A mono input has no stereo image: nothing is written (the mend).
    EXPECT_FALSE(mModel->data(Cell(1, 2)).isValid());
    EXPECT_FALSE(mModel->setData(Cell(1, 2), true));
    EXPECT_FALSE(mModel->mInput[2][2]);
    EXPECT_TRUE(mModel->data(Cell(0, 2)).isValid());

    // A switched-off item is an empty cell, for edits too.
    mModel->mDisabledInputItems = {9};
    EXPECT_FALSE(mModel->data(Cell(1, 9)).isValid());
    EXPECT_FALSE(mModel->setData(Cell(1, 9), true));
    EXPECT_EQ(mModel->CountSet(), 2);
}

TEST_F(SceneSafesAllStereoTest, SixtyFourPairsGiveOddNumberedRowsWritingBothChannels)
{
    mModel->SetSafeType(tModel::ST_INPUT);
    ASSERT_EQ(mModel->rowCount(), 64);
    for (int row : {0, 1, 63})
        EXPECT_EQ(Header(row, Qt::Vertical).value(0), QString("Input %1").arg(2 * row + 1));
    ASSERT_TRUE(mModel->setData(Cell(1, 12), true));
    EXPECT_TRUE(mModel->mInput[12][2]);
    EXPECT_TRUE(mModel->mInput[12][3]);
    EXPECT_EQ(mModel->CountSet(), 2);
    EXPECT_EQ(mModel->GetInputChannelFromRow(63), 126);
}

// Every kind of mix bus: stereo auxes and both kinds of matrix have rows too.
class SceneSafesEveryMixKindTest : public SceneSafesTableModelTest
{
protected:
    sMixerConfigurationSettings Mixer() const override { return WorkedExampleMixerConfiguration(); }
};

TEST_F(SceneSafesEveryMixKindTest, EachMixRowMapsToItsBusAndBack)
{
    mModel->SetSafeType(tModel::ST_MIX);
    // 2 mono groups, a stereo group, 2 mono auxes, a stereo aux, the two
    // mains, 2 mono matrices and a stereo matrix; the FX sends and PAFL have none.
    const int mixOfRow[] = {0, 1, 2, 6, 7, 10, 12, 13, 16, 17, 18};
    const bool panOfRow[] = {true, true, true, false, false, true, false, false, false, false, true};
    ASSERT_EQ(mModel->rowCount(), 11);
    for (int row = 0; row < 11; ++row) {
        bool pan = false;
        EXPECT_EQ(mModel->ConvertRowToMixOutputNumber(row, pan), mixOfRow[row]) << row;
        EXPECT_EQ(pan, panOfRow[row]) << row;
        EXPECT_EQ(mModel->ConvertMixOutputNumberToRowNumber(UBYTE(mixOfRow[row])), row) << row;
    }
    EXPECT_EQ(mModel->ConvertMixOutputNumberToRowNumber(11), 5); // the stereo aux's right
    EXPECT_EQ(mModel->ConvertMixOutputNumberToRowNumber(19), 10); // the stereo matrix's right
    // An edit of the stereo matrix's row writes that bus.
    ASSERT_TRUE(mModel->setData(Cell(10, 6), true));
    EXPECT_TRUE(mModel->mMix[6][18]);
    EXPECT_EQ(mModel->CountSet(), 1);
}

// A column toggle writes a stereo bus once, by its left mix number, and
// reaches the first FX send; a row toggle past the last row writes nothing.
TEST_F(SceneSafesTableModelTest, TogglesReachEveryObjectOnceAndNoRowPastTheLast)
{
    mModel->SetSafeType(tModel::ST_MIX);
    mModel->HorizontalHeaderClicked(6);
    EXPECT_TRUE(mModel->mMix[6][4]);  // the first stereo group
    EXPECT_FALSE(mModel->mMix[6][5]); // its right side
    EXPECT_TRUE(mModel->mMix[6][6]);  // the second stereo group
    EXPECT_FALSE(mModel->mMix[6][7]);
    EXPECT_TRUE(mModel->mMix[6][0]);
    for (bool& flag : mModel->mMix[6])
        flag = false;

    mModel->SetSafeType(tModel::ST_FX_SEND);
    mModel->HorizontalHeaderClicked(2);
    for (int send = 0; send < 16; ++send) {
        EXPECT_TRUE(mModel->mFXSend[2][send]) << send;
        mModel->mFXSend[2][send] = false;
    }
    ASSERT_EQ(mModel->CountSet(), 0);

    const int rows = mModel->rowCount();
    ASSERT_LT(rows, 16);
    mModel->VerticalHeaderClicked(rows);
    EXPECT_EQ(mModel->CountSet(), 0);
    mModel->VerticalHeaderClicked(rows - 1);
    EXPECT_EQ(mModel->CountSet(), 5);
}

TEST_F(SceneSafesTableModelTest, AMuteGroupCellWritesItsOwnItemAndGroup)
{
    mModel->SetSafeType(tModel::ST_MUTE_GROUP);
    ASSERT_TRUE(mModel->setData(Cell(3, 1), true));
    EXPECT_TRUE(mModel->mMute[1][3]);
    EXPECT_FALSE(mModel->mMute[0][3]);
    EXPECT_EQ(mModel->CountSet(), 1);
    EXPECT_TRUE(mModel->data(Cell(3, 1)).toBool());
    EXPECT_FALSE(mModel->data(Cell(3, 0)).toBool());
}

TEST_F(SceneSafesTableModelTest, PreampSafesFollowThePatchedPreamp)
{
    MakeExpanders();
    mModel->SetSafeType(tModel::ST_INPUT);
    cChannel* mono = Input(2);  // input 3, row 1
    // No expander: a surface expander input has no preamp safe.
    Patch(mono, eAudioSourceNetworkPort, 20);
    EXPECT_FALSE(mModel->data(Cell(1, 0)).isValid());
    EXPECT_FALSE(mModel->setData(Cell(1, 0), true));

    struct sCase {
        const char* what;
        eCorvexCardType card;
        std::vector<int> written;
    } cases[] = {
        {"digital card: both inputs of the pair", eCorvexCardDigitalIn, {8, 9}},
        {"analogue card: the input alone", eCorvexCardMicIn, {8}},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.what);
        for (bool& input : mModel->mSurfaceCorvex)
            input = false;
        {
            cSyscallPollLocker lock;
            mSurfaceExpanders->UpdateDevicePresent(0, true);
            mSurfaceExpanders->UpdateIOCard(0, 1, c.card);
        }
        ASSERT_TRUE(mModel->data(Cell(1, 0)).isValid());
        EXPECT_TRUE(mModel->setData(Cell(1, 0), true));
        std::vector<int> written;
        for (int input = 0; input < 32; ++input)
            if (mModel->mSurfaceCorvex[input])
                written.push_back(input);
        EXPECT_EQ(written, c.written);
        EXPECT_EQ(mModel->data(Cell(1, 0)), QVariant(true));
    }

    // The stereo pair of inputs 1 and 2 on rack sockets 11 and 12 (10 and 11 from 0).
    Patch(Input(0), eAudioSourceLocalSocket, 10, 11);
    EXPECT_TRUE(mModel->setData(Cell(0, 0), true));
    EXPECT_TRUE(mModel->mRackPre[10]);
    EXPECT_TRUE(mModel->mRackPre[11]);
    EXPECT_FALSE(mModel->mRackPre[12]);
    // A row toggle of the pair clears every item of both channels, the preamp included.
    mModel->mInput[5][0] = mModel->mInput[5][1] = true;
    mModel->VerticalHeaderClicked(0);
    EXPECT_FALSE(mModel->mRackPre[10]);
    EXPECT_FALSE(mModel->mRackPre[11]);
    EXPECT_FALSE(mModel->mInput[5][0]);
    EXPECT_FALSE(mModel->mInput[5][1]);
}

// A preamp safe is that of the preamp of the link and socket patched: link B's
// inputs come after link A's, a surface pair writes both its preamps, and a
// surface expander input on a card that is no input card has no preamp safe.
TEST_F(SceneSafesTableModelTest, ExpanderAndSurfacePreampsAreThoseOfTheirLinkCardAndPair)
{
    MakeExpanders();
    mModel->SetSafeType(tModel::ST_INPUT);
    {
        cSyscallPollLocker lock;
        mRackExpanders->UpdateDevicePresent(1, true);
        mRackExpanders->UpdateIOCard(1, 0, eCorvexCardMicIn);
        mSurfaceExpanders->UpdateDevicePresent(0, true);
        mSurfaceExpanders->UpdateIOCard(0, 1, eCorvexCardLineOut);
    }
    // Input 3 (row 1) on input 6 of link B.
    Patch(Input(2), eAudioSourceExpander2, 5);
    ASSERT_TRUE(mModel->setData(Cell(1, 0), true));
    EXPECT_TRUE(mModel->mRackCorvex[37]);
    EXPECT_EQ(mModel->CountSet(), 1);
    mModel->mRackCorvex[37] = false;
    mModel->mRackCorvex[5] = true; // link A's input 6
    EXPECT_EQ(mModel->data(Cell(1, 0)), QVariant(false));
    mModel->mRackCorvex[5] = false;

    // The surface expander's input 9 sits on its line output card.
    Patch(Input(2), eAudioSourceNetworkPort, 20);
    EXPECT_FALSE(mModel->data(Cell(1, 0)).isValid());

    // The stereo pair of inputs 1 and 2 (row 0) on the surface's sockets 3 and 4.
    Patch(Input(0), eAudioSourceNetworkPort, 2, 3);
    ASSERT_TRUE(mModel->setData(Cell(0, 0), true));
    EXPECT_TRUE(mModel->mSurfacePre[2]);
    EXPECT_TRUE(mModel->mSurfacePre[3]);
    EXPECT_EQ(mModel->CountSet(), 2);
}

// A mix row toggle takes its new value from the preamp patched to the bus
// when there is one, and only then from the bus's trim.
TEST_F(SceneSafesTableModelTest, AMixRowToggleFollowsThePreampPatchedToTheBus)
{
    mModel->SetSafeType(tModel::ST_MIX);
    // Row 6 is mono aux 1, mix number 10; row 7 mono aux 2, mix number 11.
    cChannel* aux1 = mChannels->GetChannel(eMonoAuxChannelStrip, 0);
    cChannel* aux2 = mChannels->GetChannel(eMonoAuxChannelStrip, 1);
    ASSERT_TRUE(aux1 && aux2);
    Patch(aux1, eAudioSourceLocalSocket, 20);
    Patch(aux2, eAudioSourceLocalSocket, 30);
    ASSERT_TRUE(mModel->data(Cell(6, 0)).isValid());

    // The preamp is safe and the trim is not: the toggle clears the row.
    mModel->mRackPre[20] = true;
    mModel->mMix[5][10] = true;
    mModel->VerticalHeaderClicked(6);
    EXPECT_FALSE(mModel->mRackPre[20]);
    EXPECT_FALSE(mModel->mMix[5][10]);
    EXPECT_EQ(mModel->CountSet(), 0);

    // Now the preamp is clear and the trim safe: the toggle sets every item of
    // that bus, its preamp included, and nothing of the next bus.
    mModel->mMix[1][10] = true;
    mModel->VerticalHeaderClicked(6);
    EXPECT_TRUE(mModel->mRackPre[20]);
    for (int item = 1; item < 13; ++item)
        EXPECT_TRUE(mModel->mMix[item][10]) << item;
    EXPECT_FALSE(mModel->mRackPre[30]);
    EXPECT_EQ(mModel->CountSet(), 13);
    EXPECT_EQ(Header(6, Qt::Vertical).value(1), "1");
    EXPECT_EQ(Header(7, Qt::Vertical).value(1), "0");
}

// The Preamp column of the mixes toggles to the negation of the first patched
// bus's preamp, for that bus and every later one.
TEST_F(SceneSafesTableModelTest, TheMixPreampColumnTogglesFromTheFirstPatchedBus)
{
    mModel->SetSafeType(tModel::ST_MIX);
    Patch(mChannels->GetChannel(eMonoAuxChannelStrip, 0), eAudioSourceLocalSocket, 20);
    Patch(mChannels->GetChannel(eMonoAuxChannelStrip, 1), eAudioSourceLocalSocket, 30);
    mModel->mRackPre[20] = true;
    mModel->HorizontalHeaderClicked(0);
    EXPECT_FALSE(mModel->mRackPre[20]);
    EXPECT_FALSE(mModel->mRackPre[30]);
    mModel->HorizontalHeaderClicked(0);
    EXPECT_TRUE(mModel->mRackPre[20]);
    EXPECT_TRUE(mModel->mRackPre[30]);
    EXPECT_EQ(mModel->CountSet(), 2);
}

// Setting a whole type reaches both sides of a stereo bus, and a type's dot
// counts its last item and its last channel.
TEST_F(SceneSafesTableModelTest, WholeTypesReachBothSidesOfABusAndTheLastItemAndChannel)
{
    mModel->SetAllOfSafeType(tModel::ST_MIX, true);
    // The stereo groups are mix numbers 4-5 and 6-7.
    for (int mix : {4, 5, 6, 7})
        for (int item = 1; item < 13; ++item)
            EXPECT_TRUE(mModel->mMix[item][mix]) << mix << " " << item;
    mModel->SetAllOfSafeType(tModel::ST_MIX, false);
    EXPECT_EQ(mModel->CountSet(), 0);

    mModel->mMix[12][0] = true; // Name&Colour of the first group
    EXPECT_TRUE(mModel->GetAnySafe(tModel::ST_MIX));
    mModel->mMix[12][0] = false;
    mModel->mInput[15][127] = true; // Name&Colour of input 128
    EXPECT_TRUE(mModel->GetAnySafe(tModel::ST_INPUT));
    EXPECT_EQ(mModel->CountSet(), 1);
}

TEST_F(SceneSafesTableModelTest, HeaderTogglesAndWholeTypes)
{
    // Soft keys: one column header; all set clears all, any clear sets all.
    mModel->SetSafeType(tModel::ST_SOFTKEY);
    EXPECT_EQ(Header(0, Qt::Horizontal), (QStringList{"Softkey", "0"}));
    EXPECT_FALSE(mModel->headerData(1, Qt::Horizontal).isValid());
    EXPECT_EQ(Header(25, Qt::Vertical), (QStringList{"Soft 26", "0"}));
    mModel->mSoftkey[3] = true;
    QSignalSpy softkeys(mModel.get(), &tModel::SoftkeySafeChanged);
    mModel->HorizontalHeaderClicked(0);
    EXPECT_EQ(mModel->CountSet(), 26);
    EXPECT_EQ(softkeys.count(), 1);
    mModel->HorizontalHeaderClicked(0);
    EXPECT_EQ(mModel->CountSet(), 0);

    // Inputs: "Trim" with input 1 set clears every channel, right sides too.
    mModel->SetSafeType(tModel::ST_INPUT);
    for (int channel = 0; channel < 128; channel += 3)
        mModel->mInput[1][channel] = true;
    mModel->mInput[1][0] = mModel->mInput[1][1] = true;
    mModel->HorizontalHeaderClicked(1);
    EXPECT_EQ(mModel->CountSet(), 0);
    mModel->HorizontalHeaderClicked(1);
    EXPECT_EQ(mModel->CountSet(), 128);
    mModel->HorizontalHeaderClicked(1);

    // FX return row 3: its flag reads channel 6, its toggle writes channels 6 and 7.
    mModel->SetSafeType(tModel::ST_FX_RETURN);
    mModel->mFXReturn[4][7] = true;
    EXPECT_EQ(Header(3, Qt::Vertical), (QStringList{"FX Return 4", "0"}));
    mModel->mFXReturn[4][6] = true;
    EXPECT_EQ(Header(3, Qt::Vertical), (QStringList{"FX Return 4", "1"}));
    mModel->mFXReturn[4][6] = mModel->mFXReturn[4][7] = false;
    mModel->VerticalHeaderClicked(3);
    for (int item = 0; item < 6; ++item) {
        EXPECT_TRUE(mModel->mFXReturn[item][6]);
        EXPECT_TRUE(mModel->mFXReturn[item][7]);
    }
    EXPECT_EQ(mModel->CountSet(), 12);

    // Whole types, and an unknown one.
    mModel->SetAll(false);
    EXPECT_EQ(mModel->CountSet(), 0);
    ExpectError("Unknown Safe Type 12");
    QSignalSpy resets(mModel.get(), &QAbstractItemModel::modelReset);
    mModel->SetAllOfSafeType(tModel::eSafeType(12), true);
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(mModel->CountSet(), 0);
    EXPECT_EQ(ErrorCount("Unknown Safe Type"), 1);
    mModel->SetAllOfSafeType(tModel::ST_DCA, true);
    EXPECT_EQ(mModel->CountSet(), 96);
    EXPECT_TRUE(mModel->GetAnySafe(tModel::ST_DCA));
    mModel->SetAllOfSafeType(tModel::ST_STAGEBOX_OTHER, true);
    EXPECT_EQ(mModel->CountSet(), 96 + 20);
    EXPECT_TRUE(mModel->GetAnySafe(tModel::ST_SURFACE_OTHER));
    mModel->SetSafeType(tModel::ST_DCA);
    EXPECT_TRUE(mModel->GetAllSafe());
    mModel->SetAllOfCurrentSafeType(!mModel->GetAllSafe());
    EXPECT_FALSE(mModel->GetAnySafe(tModel::ST_DCA));
}

TEST_F(SceneSafesTableModelTest, RemoteControllerCellsCarryTheirStatusTextInRoleNine)
{
    mModel->SetSafeType(tModel::ST_IP_CONTROLLER);
    EXPECT_EQ(Header(0, Qt::Horizontal), (QStringList{"MixRack Lumo6", "0"}));
    EXPECT_EQ(Header(2, Qt::Vertical), (QStringList{"3", "0"}));
    const QVariant text = mModel->data(Cell(2, 1), tModel::kStatusTextRole);
    EXPECT_EQ(text.type(), QVariant::String);
    EXPECT_EQ(mModel->data(Cell(2, 1)), QVariant(false));
    mModel->mDisabledIPItems = {1};
    EXPECT_FALSE(mModel->data(Cell(2, 1), tModel::kStatusTextRole).isValid());
    EXPECT_FALSE(mModel->setData(Cell(2, 1), true));
    EXPECT_TRUE(mModel->setData(Cell(2, 3), true));
    EXPECT_TRUE(mModel->mIP[3][2]);
}

} // namespace
