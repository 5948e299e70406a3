#include "KRX/KRXCommon/Hardware/CoeffLookup.h"
#include "KRX/StageBox/Core/Processing/PreampModel.h"

#include "AudioObjectTestSupport.h"

#include <cmath>
#include <map>

namespace {

class PreampModelTest : public cProcessingTest
{
protected:
    cPreampModel* Make(UBYTE channel = 0)
    {
        char name[64];
        std::snprintf(name, sizeof(name), "Preamp Model Input Channel %02d", channel + 1);
        mBase = mInput->GetPreampModelCoeffBase(channel);
        return Own(std::make_unique<cPreampModelDriver>(name, mInput.get(), mBase, *mStorage))->GetPreampModel();
    }
    // The last word written at each offset from the base.
    std::map<int, ULONG> Words() const
    {
        std::map<int, ULONG> out;
        for (const auto& w : Writes(eFPGAInputProcessor))
            if (w.mAddress >= mBase && w.mAddress < mBase + 16)
                out[w.mAddress - mBase] = w.mData.at(0);
        return out;
    }
    static ULONG Fixed(double x) { return ULONG(SLONG(x * 268435456.0)); }
    static ULONG C(int gain) { return ULONG(gCoeffLookup.GetCoeff(SWORD(gain), 0, 0)); }
    UWORD mBase = 0;
};

TEST_F(PreampModelTest, TheDefaultsWriteTheNeutralSetInOrder)
{
    Make();
    std::vector<UWORD> order;
    for (const auto& w : Writes(eFPGAInputProcessor))
        order.push_back(UWORD(w.mAddress - mBase));
    EXPECT_EQ(order, (std::vector<UWORD>{3, 0, 1, 2, 7, 4, 5, 6, 8, 9, 10, 14, 15, 13, 12, 11}));
    const std::map<int, ULONG> expected = {
        {3, Fixed(0.999999 * 0.5)}, {0, 0}, {1, 0}, {2, 0}, {7, Fixed(0.999999 * 0.5)}, {4, 0}, {5, 0}, {6, 0},
        {8, C(0)}, {9, C(0)}, {10, C(0)}, {14, Fixed(0.9)}, {15, Fixed(-0.9)}, {13, C(0)}, {12, C(0)}, {11, 0}};
    EXPECT_EQ(Words(), expected);
}

TEST_F(PreampModelTest, TheValveStagesAndClipTablesShapeTheWords)
{
    cPreampModel* model = Make();
    cProbeNetObject* ui = Probe("Preamp UI", 0);
    const std::map<int, ULONG> neutral = Words();
    // Mode 1 switched out writes the same as mode 0.
    Send(ui, model, 4096, {1});
    EXPECT_EQ(Words(), neutral);
    mSink.Clear();
    Send(ui, model, 4097, {1});
    std::map<int, ULONG> w = Words();
    const double f0 = std::pow(10.0, -512 / 5120.0);
    EXPECT_EQ(w[3], Fixed((0.2 - 3 * 0.8) * f0)) << "stage 1 type 0: -2 dB";
    EXPECT_EQ(w[0], Fixed(2 * -0.5 - 8 * -0.8));
    EXPECT_EQ(w[1], Fixed(4 * 0.8));
    EXPECT_EQ(w[2], Fixed(8 * -0.8));
    EXPECT_EQ(w[7], Fixed(-0.999999 * 0.999999)) << "stage 2 type 0";
    EXPECT_EQ(w[12], 0u) << "in trim muted";
    EXPECT_EQ(w[11], C(0)) << "out trim at its 0 dB default";
    EXPECT_EQ(w[8], C(0));

    Send(ui, model, 4098, {1});
    w = Words();
    EXPECT_EQ(w[3], Fixed((0.4 - 3 * 0.9) * std::pow(10.0, -256 / 5120.0))) << "stage 1 type 1: -1 dB";
    EXPECT_EQ(w[8], C(2304)) << "+9 dB of high gain";

    struct sClipCase { UBYTE mType, mHiDrive; UWORD mBias; double mLower, mUpper; };
    const sClipCase clips[] = {{1, 1, 12, -0.05, 0.24}, {1, 0, 21, -0.045, 0.1}, {2, 1, 5, -0.12, 0.12},
                               {2, 0, 22, -0.04, 0.04}, {2, 1, 40, -0.005, 0.005}};
    for (const sClipCase& c : clips) {
        SCOPED_TRACE(c.mBias);
        Send(ui, model, 4100, {c.mType});
        Send(ui, model, 4101, {c.mHiDrive});
        Send(ui, model, 4102, Word(c.mBias));
        w = Words();
        EXPECT_EQ(w[14], Fixed(c.mUpper));
        EXPECT_EQ(w[15], Fixed(c.mLower));
    }
    EXPECT_EQ(model->Get(sPreampModelSettings::eStage2Bias), 40) << "a bias beyond the tables is kept as received";
    EXPECT_EQ(w[7], Fixed((0.4 - 3 * 0.9) * 0.45));

    ExpectError("Unhandled Mode! 3");
    mSink.Clear();
    Send(ui, model, 4096, {3});
    EXPECT_EQ(Words(), neutral);
}

TEST_F(PreampModelTest, StatusBlocksAndThePairIntermediate)
{
    cPreampModel* left = Make(4);
    cPreampModel* right = Make(5);
    auto* intermediate = Own(std::make_unique<cPreampModelIntermediate>("Preamp Model Input Channel 05 - Intermediate",
                                                                        "Preamp Model Input Channel 05",
                                                                        "Preamp Model Input Channel 06"));
    cProbeNetObject* ui = Probe("Preamp Listener", 9);
    Listen("Preamp Model Input Channel 05", ui, 4096, 9);
    LinkAll();
    Send(ui, left, M_ALL_GET_CURRENT_STORE, {});
    tBytes block = cProbeNetObject::Bytes(ui->ReceivedWithMethod(M_REPLY_OK).at(0));
    EXPECT_EQ(block, (tBytes{1, 0, 0, 0, 0x80, 0, 0, 0, 0, 0, 0x80, 0, 0x80, 0}));
    mSink.Clear();
    ui->ClearReceived();
    Send(ui, left, M_ALL_SET_CURRENT_STORE, block);
    EXPECT_TRUE(Writes(eFPGAInputProcessor).empty());
    EXPECT_TRUE(Params(ui).empty());
    block[1] = 1, block[2] = 1, block[13] = 0x20;
    Send(ui, left, M_ALL_SET_CURRENT_STORE, block);
    EXPECT_EQ(Params(ui).size(), 9u);
    EXPECT_EQ(Params(ui)[3].mMethod, 4100) << "bytes first, then the words";
    EXPECT_FALSE(Writes(eFPGAInputProcessor).empty());
    EXPECT_EQ(right->Get(sPreampModelSettings::eMode), 1) << "the right half follows through the intermediate";
    EXPECT_EQ(right->Get(sPreampModelSettings::eOutTrim), 0x8020);
    ExpectError("Unknown version");
    Send(ui, left, M_ALL_SET_CURRENT_STORE, {2, 0, 0, 0, 0x80, 0, 0, 0, 0, 0, 0x80, 0, 0x80, 0});
    EXPECT_EQ(left->Get(sPreampModelSettings::eMode), 1);
    (void)intermediate;
}

TEST_F(PreampModelTest, AMethodPastTheNineSettingsChangesNone)
{
    cPreampModel* model = Make();
    cProbeNetObject* ui = Probe("Preamp UI", 0);
    const UWORD outTrim = model->Get(sPreampModelSettings::eOutTrim);
    mSink.Clear();
    ExpectError("Unknown Method: 4105");
    Send(ui, model, UWORD(4096 + sPreampModelSettings::kFields), Word(0x8100));
    EXPECT_EQ(model->Get(sPreampModelSettings::eOutTrim), outTrim);
    EXPECT_TRUE(Writes(eFPGAInputProcessor).empty());
}

} // namespace
