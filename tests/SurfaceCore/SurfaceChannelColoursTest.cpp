/*
 * Checks how the surface gathers channel colours from eleven managers into one run of 470 and
 * tells its listener when to redraw. SetUp gives a probe for every block in kBlocks known colours,
 * and LinkAll carries them across. Change then alters a single source colour and pumps the message
 * through, after which a test reads the colour or the listener's count.
 */
#include "support/ProbeNetObject.h"
#include "support/QZTestFixture.h"

#include "KRX/Surface/Core/Colours/SurfaceChannelColours.h"
#include "KRX/Surface/Core/Colours/SurfaceChannelColoursListener.h"

#include <memory>
#include <vector>

namespace {
class cCountingColoursListener : public cSurfaceChannelColoursListener
{
public:
    void UpdateChannelColours() override { ++mUpdates; }
    int mUpdates = 0;
};

// The colour the stand-in managers give the channel at a colour index.
UBYTE SurfaceColourAt(int index) { return static_cast<UBYTE>(index % 7 + 1); }
} // namespace

class SurfaceChannelColoursTest : public cQZNetTest
{
protected:
    void SetUp() override
    {
        cQZNetTest::SetUp();
        // The rack's eleven name-colour managers, each with names then colours.
        for (const auto& block : cSurfaceChannelColours::kBlocks) {
            auto manager = std::make_unique<cProbeNetObject>(block.mManagerName, 2 * block.mChannels);
            // Colours run from 1 to 7 by index, so 0 stays free to mean no colour and adjacent
            // indices differ: index 6 gives 7, index 7 gives 1.
            for (int i = 0; i < block.mChannels; ++i)
                manager->SetParameter(static_cast<UWORD>(block.mSourceParameter + i),
                                      {SurfaceColourAt(block.mFirstIndex + i)}, false);
            mManagers.push_back(std::move(manager));
        }
        mColours = std::make_unique<cSurfaceChannelColours>(&mListener, nullptr);
        // Building the object asks for no redraw; that waits for the synchronisation in LinkAll.
        EXPECT_EQ(mListener.mUpdates, 0);
        LinkAll(200);
    }
    void DestroyObjects() override
    {
        mColours.reset();
        mManagers.clear();
    }
    // Sends one colour as manager `block`'s channel would.
    void Change(int block, int channel, UBYTE colour)
    {
        const auto& b = cSurfaceChannelColours::kBlocks[block];
        mManagers[block]->SetParameter(static_cast<UWORD>(b.mSourceParameter + channel), {colour}, true);
        Pump();
    }

    // Declared before mColours, which is given its address, so that it is destroyed after it.
    cCountingColoursListener mListener;
    std::vector<std::unique_ptr<cProbeNetObject>> mManagers;
    std::unique_ptr<cSurfaceChannelColours> mColours;
};

TEST_F(SurfaceChannelColoursTest, FirstSynchronisationRedrawsOnceAndLaterOnlyOnChange)
{
    EXPECT_EQ(mColours->GetNumberOfParameters(), 470);
    EXPECT_TRUE(mColours->AllColoursReceived());
    EXPECT_EQ(mListener.mUpdates, 1);

    Change(0, 3, SurfaceColourAt(3)); // unchanged
    EXPECT_EQ(mListener.mUpdates, 1);
    // Index 3 starts as 3 % 7 + 1 = 4, so 7 is a real change.
    Change(0, 3, 7);
    EXPECT_EQ(mListener.mUpdates, 2);
    EXPECT_EQ(mColours->GetChannelColour(eInputChannelStrip, 3), 7);
    // The last FX return always redraws.
    Change(10, 15, SurfaceColourAt(469));
    // Block 10, channel 15 is index 469, where 469 % 7 + 1 = 1 was already set; the redraw comes
    // without a change of value.
    EXPECT_EQ(mListener.mUpdates, 3);
}

TEST_F(SurfaceChannelColoursTest, ColoursAreReadByTypeAndNumber)
{
    struct sCase {
        eChannelStripType mType;
        UBYTE mNumber;
        int mIndex; // -1: no colour
    };
    // A type's first index plus the number gives the position: FX returns begin at 454, so number
    // 15 reads 469. Input 128 would land on index 128, the first mono group, if the number weren't
    // held to the type's 128 channels.
    const sCase cases[] = {
        {eInputChannelStrip, 0, 0},          {eInputChannelStrip, 127, 127},
        {eMonoGroupChannelStrip, 1, 129},    {eStereoGroupChannelStrip, 31, 223},
        {eMonoAuxChannelStrip, 0, 224},      {eStereoAuxChannelStrip, 2, 290},
        {eMonoFXSendChannelStrip, 15, 335},  {eStereoFXSendChannelStrip, 0, 336},
        {eMainChannelStrip, 5, 357},         {eMonoMatrixChannelStrip, 0, 358},
        {eStereoMatrixChannelStrip, 31, 453}, {eFXReturnChannelStrip, 15, 469},
        // Numbers beyond the type's channels read nothing of a neighbour.
        {eInputChannelStrip, 128, -1},       {eMainChannelStrip, 6, -1},
        {eFXReturnChannelStrip, 16, -1},     {eFXReturnChannelStrip, 255, -1},
    };
    for (const sCase& c : cases) {
        const int expected = c.mIndex < 0 ? 0 : SurfaceColourAt(c.mIndex);
        EXPECT_EQ(mColours->GetChannelColour(c.mType, c.mNumber), expected)
            << "type " << c.mType << " number " << int(c.mNumber);
    }
}

TEST_F(SurfaceChannelColoursTest, TypesWithoutColoursAreLogged)
{
    ExpectError("Object deosn't know the colour of this type of channel!");
    for (eChannelStripType type : {eDCAChannelStrip, eMonoWedgeChannelStrip, eStereoIEMChannelStrip,
                                   eMIDIChannelStrip, eNoChannelStrip})
        EXPECT_EQ(mColours->GetChannelColour(type, 0), 0);
    // One log for each of the five lookups, matched on part of the text.
    EXPECT_EQ(ErrorCount("deosn't know the colour"), 5);
}
