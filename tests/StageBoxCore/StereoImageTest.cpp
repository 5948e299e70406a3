/*
 * Checks that stereo image settings become the right pair of coefficients in the input processor.
 * A driver turns its image's width and mode into two words for its channel, its own gain and its
 * partner's, taken from the width tables and written at the channel's base address and the one
 * after it. The tests send messages to the image and read back the last words written or the
 * parameters passed to listeners. The last test joins two channels of a pair through an
 * intermediate, which keeps the second equal to the first.
 */
#include "KRX/KRXCommon/Configuration/InputConfigurationSettings.h"
#include "KRX/KRXCommon/Hardware/CoeffLookup.h"
#include "KRX/StageBox/Core/Processing/StereoImage.h"

#include "AudioObjectTestSupport.h"

namespace {

class StereoImageTest : public cProcessingTest
{
protected:
    // Channels count from 0 but names from 1, so channel 4 is "Stereo Image Input Channel 05".
    // Even channels are made as the first half of a pair, odd ones as the second.
    cStereoImageDriver* Make(UBYTE channel)
    {
        char name[64];
        std::snprintf(name, sizeof(name), "Stereo Image Input Channel %02d", channel + 1);
        return Own(std::make_unique<cStereoImageDriver>(name, channel % 2 == 0, nullptr, 0, *mStorage, channel,
                                                        mInput.get(), mInput->GetStereoImageCoeffBase(channel)));
    }
    // The last (own, partner) words written for a channel.
    std::pair<ULONG, ULONG> Words(UBYTE channel) const
    {
        const UWORD base = mInput->GetStereoImageCoeffBase(channel);
        // Marks a word that was never written, so that it cannot pass for the written 0 of a
        // silenced channel.
        std::pair<ULONG, ULONG> out{0xDEAD, 0xDEAD};
        // Goes through all the writes so far without stopping at a match, so a later write
        // replaces an earlier one.
        for (const auto& w : Writes(eFPGAInputProcessor)) {
            if (w.mAddress == base)
                out.first = w.mData.at(0);
            if (w.mAddress == base + 1)
                out.second = w.mData.at(0);
        }
        return out;
    }
    static ULONG C(int gain, bool invert = false) { return ULONG(gCoeffLookup.GetCoeff(SWORD(gain), invert, 0)); }
};

TEST_F(StereoImageTest, TheWidthTablesHaveTheirTellingRows)
{

    // Columns are width, partner, own, side. At width 0 own and partner are equal; at 100 the
    // partner is at its lowest. The row for 50 supplies the gains in the mode test below.
    const int rows[5][4] = {{0, -1541, -1541, -32767}, {1, -1576, -1506, -18432}, {50, -4271, -352, -9309},
                            {99, -21554, 0, -186},     {100, -32767, 0, 0}};
    for (const auto& r : rows) {
        EXPECT_EQ(StereoImageTables::Partner(r[0]), r[1]) << "width " << r[0];
        EXPECT_EQ(StereoImageTables::Own(r[0]), r[2]) << "width " << r[0];
        EXPECT_EQ(StereoImageTables::Side(r[0]), r[3]) << "width " << r[0];
    }
}

// One mode and width with the gains expected on both halves of the pair, each with its inversion.
struct sModeCase
{
    int mMode;
    int mWidth;
    int mFirstOwn, mFirstPartner, mSecondOwn, mSecondPartner; // gains; inversion below
    bool mInvFirstOwn, mInvFirstPartner, mInvSecondOwn, mInvSecondPartner;
};

TEST_F(StereoImageTest, EveryModeWritesItsTwoGainsOnEachHalf)
{
    // Pairs count from 0, so pair 1 is channels 2 and 3.
    SetStereoPairs({1});
    cStereoImageDriver* first = Make(2);
    cStereoImageDriver* second = Make(3);
    EXPECT_EQ(Words(2), std::make_pair(C(0), C(-32767))) << "fresh: width 100, L / R";
    // At width 50, mode 0 gives own -352 and partner -4271, and mode 1 swaps them. Modes 2 and 3
    // keep those gains but invert one word on each half. Modes 4, 5 and 6 do not use the width:
    // mode 4 has the equal gains of width 0, the other two only 0 and -32767. Mode 7 takes -9309
    // from the side column and inverts it on the second half.
    const sModeCase cases[] = {
        {0, 50, -352, -4271, -352, -4271, false, false, false, false},
        {1, 50, -4271, -352, -4271, -352, false, false, false, false},
        {2, 50, -352, -4271, -352, -4271, true, false, false, true},
        {3, 50, -4271, -352, -4271, -352, false, true, true, false},
        {4, 50, -1541, -1541, -1541, -1541, false, false, false, false},
        {5, 50, 0, -32767, -32767, 0, false, false, false, false},
        {6, 50, -32767, 0, 0, -32767, false, false, false, false},
        {7, 50, 0, -9309, -9309, 0, false, false, true, false},
        {0, 0, -1541, -1541, -1541, -1541, false, false, false, false},
    };
    cProbeNetObject* ui = Probe("Image UI", 0);
    for (const sModeCase& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mMode) + " width " + std::to_string(c.mWidth));
        // Both halves are told, since no intermediate is present here to pass a change from one to
        // the other.
        for (cStereoImageDriver* d : {first, second}) {
            Send(ui, d->GetStereoImage(), cStereoImage::kWidth, Word(UWORD(c.mWidth)));
            Send(ui, d->GetStereoImage(), cStereoImage::kMode, {UBYTE(c.mMode)});
        }
        EXPECT_EQ(Words(2), std::make_pair(C(c.mFirstOwn, c.mInvFirstOwn), C(c.mFirstPartner, c.mInvFirstPartner)));
        EXPECT_EQ(Words(3), std::make_pair(C(c.mSecondOwn, c.mInvSecondOwn), C(c.mSecondPartner, c.mInvSecondPartner)));
    }
    // Out of range: a width of 101 is used as 100 and kept as 101; mode 8 silences the channel.
    ExpectError("Width is 101, max allowed is 100");
    Send(ui, first->GetStereoImage(), cStereoImage::kWidth, Word(101));
    EXPECT_EQ(first->GetStereoImage()->GetWidth(), 101);
    ExpectError("Invalid stereo image mode 8");
    Send(ui, first->GetStereoImage(), cStereoImage::kMode, {8});
    EXPECT_EQ(Words(2), std::make_pair(ULONG(0), ULONG(0)));
}

TEST_F(StereoImageTest, StatusDefaultsAndPairingChanges)
{
    cStereoImageDriver* driver = Make(0);
    cStereoImage* image = driver->GetStereoImage();
    cProbeNetObject* ui = Probe("Image Listener", 2);
    Listen("Stereo Image Input Channel 01", ui, 4096, 2);
    // The stored form is a version byte, the width as a word and the mode as a byte. These are the
    // defaults already held, so listeners are told nothing.
    Send(ui, image, M_ALL_SET_CURRENT_STORE, {1, 0, 100, 0});
    EXPECT_TRUE(Params(ui).empty());
    Send(ui, image, M_ALL_SET_CURRENT_STORE, {1, 0, 40, 7});
    ASSERT_EQ(Params(ui).size(), 2u);
    EXPECT_EQ(cProbeNetObject::Bytes(Params(ui)[0]), Word(40));
    EXPECT_EQ(cProbeNetObject::Bytes(Params(ui)[1]), tBytes{7});
    ExpectError("Invalid version 3");
    Send(ui, image, M_ALL_SET_CURRENT_STORE, {3, 0, 10, 1});
    ExpectError("Invalid version 0");
    Send(ui, image, M_ALL_SET_CURRENT_STORE, {0, 0, 10, 1});
    driver->SetRecallFilter(true);
    Send(ui, image, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, {1, 0, 10, 1});
    // Each of the three refused messages carried width 10: two for their version, one because the
    // channel is safed. The width of 40 shows that none was taken.
    EXPECT_EQ(image->GetWidth(), 40);
    // The pairing unchanged: nothing; the pair turned stereo: defaults, both sent.
    ui->ClearReceived();
    driver->NewInputStereoConfiguration();
    Pump();
    EXPECT_TRUE(Params(ui).empty());
    // Pair 0 covers channels 0 and 1. The driver acts on the new pairing only when
    // NewInputStereoConfiguration is called.
    SetStereoPairs({0});
    driver->NewInputStereoConfiguration();
    Pump();
    EXPECT_EQ(image->GetWidth(), 100);
    EXPECT_EQ(image->GetMode(), 0);
    EXPECT_EQ(Params(ui).size(), 2u);
}

TEST_F(StereoImageTest, TheSecondChannelFollowsTheFirstThroughTheIntermediate)
{
    SetStereoPairs({2});
    cStereoImageDriver* first = Make(4);
    cStereoImageDriver* second = Make(5);
    auto* intermediate = Own(std::make_unique<cStereoImageIntermediate>("Stereo Image Input Channel 05 - Intermediate", 4));
    // Linking comes after both drivers and the intermediate exist, as it is what connects them.
    LinkAll();
    cProbeNetObject* selector = Probe("Selector", 0);
    // Each entry is a method and the bytes it needs: two for a width, one for a mode. The width of
    // 100 checked next shows that the short messages changed nothing.
    ExpectRefusedWhenShort(selector, intermediate,
                           {{0x1001, 2}, {0x1002, 1}, {0x1003, 2}, {0x1004, 1}, {0x1005, 2}, {0x1006, 1}});
    EXPECT_EQ(first->GetStereoImage()->GetWidth(), 100);
    Send(selector, intermediate, 0x1001, Word(30));
    Send(selector, intermediate, 0x1002, {2});
    EXPECT_EQ(first->GetStereoImage()->GetWidth(), 30);
    EXPECT_EQ(second->GetStereoImage()->GetWidth(), 30);
    EXPECT_EQ(second->GetStereoImage()->GetMode(), 2);
    // The second channel told something else is put back.
    Send(selector, second->GetStereoImage(), cStereoImage::kWidth, Word(80));
    // The first channel leads: 80 is overwritten with the 30 held by the intermediate, and does
    // not travel back to it.
    EXPECT_EQ(second->GetStereoImage()->GetWidth(), 30);
    EXPECT_EQ(intermediate->GetWidth(), 30);
    // A change at the first channel reaches the second.
    Send(selector, first->GetStereoImage(), cStereoImage::kMode, {5});
    EXPECT_EQ(second->GetStereoImage()->GetMode(), 5);
}

} // namespace
