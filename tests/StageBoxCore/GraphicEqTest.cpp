/*
 * Tests the graphic EQ's net object and driver without the intermediate, so bands arrive with
 * their coefficients ready made. Messages from probes change the stored settings, the driver turns
 * them into writes that the sink records, and listeners receive what is passed on. The same
 * settings are also read and restored as one versioned block and found again in storage after a
 * restart. The last tests check the tables used for design and correction and the refusal of short
 * messages.
 */
#include "KRX/KRXCommon/Hardware/BiquadFunctions.h"
#include "KRX/StageBox/Core/Processing/GraphicEq.h"
#include "KRX/StageBox/Core/Processing/GraphicEqConstants.h"
#include "KRX/StageBox/Core/Processing/GraphicEqDriver.h"

#include "AudioObjectTestSupport.h"

#include <cmath>

namespace {

class GraphicEqTest : public cProcessingTest
{
protected:
    // Returns the net object that belongs to a new driver. The driver is owned by the fixture, so
    // the pointer is valid only until mOwned is cleared.
    cGraphicEq* Make(bool loadDefaults = false)
    {
        return Own(std::make_unique<cGraphicEqDriver>("Graphic EQ, Mono Aux Channel 01 ", 28, mMix.get(),
                                                      mMix->GetGEQCoeffBase(0), mMix->GetGEQBypassBase(0), *mStorage,
                                                      loadDefaults))
            ->GetGraphicEq();
    }
};

// Gives the expected words of a band at 0 dB, in the order b0, b1, b2 and the two feedback terms.
// The values are cut toward zero, and they go through SLONG because turning a negative double
// straight into an unsigned type is undefined.
std::vector<ULONG> Flat(int band)
{
    double c[5];
    cBiquadFunctions::Bell(0.0, kGraphicEqBandFrequencies[band], 2.41, 1.0, 1.0 / 96000.0, c[0], c[1], c[2], c[3],
                           c[4]);
    std::vector<ULONG> out;
    for (double v : c)
        out.push_back(ULONG(SLONG(v * 268435456.0)));
    return out;
}

} // namespace

TEST_F(GraphicEqTest, NewGraphicEqIsFlatAndWritesEveryBandThenTheBypass)
{
    cGraphicEq* geq = Make();
    EXPECT_EQ(geq->GetNumberOfParameters(), 35);
    EXPECT_FALSE(geq->GetBypass());
    EXPECT_EQ(geq->GetType(), 0);
    const auto writes = Writes(eFPGAMixProcessor);
    // Twenty-eight bands with one write each, then two writes for the bypass pair.
    ASSERT_EQ(writes.size(), 30u);
    for (int band = 0; band < 28; ++band) {
        const auto c = Flat(band);
        EXPECT_EQ(geq->GetBandGain(UBYTE(band)), 0x8000);
        // Five words per band from address 20 put band 27 at 155 to 159, directly below the bypass
        // pair at 160.
        EXPECT_EQ(writes[band].mAddress, 20 + 5 * band);
        EXPECT_EQ(writes[band].mData, (std::vector<ULONG>{c[2], c[1], c[0], c[4], c[3]})) << band;
    }
    EXPECT_EQ(writes[28].mAddress, 160);
    // Zero at 160 and unity at 161 is the state with the bypass off.
    EXPECT_EQ(writes[28].mData, std::vector<ULONG>{0});
    EXPECT_EQ(writes[29].mData, std::vector<ULONG>{268435456});

    cProbeNetObject* scene = Probe("Scene", 0);
    Send(scene, geq, M_ALL_GET_CURRENT_STORE, {});
    const tBytes status = cProbeNetObject::Bytes(scene->ReceivedWithMethod(M_REPLY_OK).at(0));
    // One version byte, 28 bands of 22 bytes, bypass and type: 619 bytes. Bands start at 1 + 22 *
    // band, so bypass is at 617 and type at 618; byte 1 is the high half of the first gain code,
    // 0x8000.
    ASSERT_EQ(status.size(), 28u * 22 + 3);
    EXPECT_EQ(status[0], 1);
    EXPECT_EQ(status[1], 0x80);
    EXPECT_EQ(status[617], 0);
    EXPECT_EQ(status[618], 0);
}

TEST_F(GraphicEqTest, BandsBypassAndTypeAreStoredWrittenAndPassedOn)
{
    cGraphicEq* geq = Make();
    cProbeNetObject* ui = Probe("UI", 35);
    cProbeNetObject* screen = Probe("Screen", 35);
    Listen(geq->GetObjectName(), screen, M_GEQ_BYPASS, 35);
    mSink.Clear();

    // A gain code of 0x8300 and the coefficients 1 to 5, high byte first, so that any change of
    // order shows in the write.
    tBytes band = {0x83, 0x00, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 4, 0, 0, 0, 5};
    Send(ui, geq, M_GEQ_BAND_SET + 27, band);
    Send(ui, geq, M_GEQ_BYPASS, {1});
    Send(ui, geq, M_GEQ_TYPE, {2});
    // Band 27 is written at 20 + 5 * 27 = 155, and the bypass follows as a pair. The type leads to
    // no write, as it only describes how the bands were designed.
    ExpectWrites(Writes(eFPGAMixProcessor),
                 {W(20 + 135, {3, 2, 1, 5, 4}), W(160, {268435456}), W(161, {0})});
    EXPECT_EQ(geq->GetBandGain(27), 0x8300);
    // Band, bypass and type are passed on once each, including the type that wrote nothing.
    EXPECT_EQ(Params(screen).size(), 3u);

    // Method 12 keeps the type; a reset does not.
    Send(ui, geq, M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, {});
    EXPECT_EQ(geq->GetType(), 2);
    EXPECT_FALSE(geq->GetBypass());
    EXPECT_EQ(geq->GetBandGain(27), 0x8000);
    geq->Reset();
    EXPECT_EQ(geq->GetType(), 0);
}

TEST_F(GraphicEqTest, StatusOfOnlyTheTypeReportsTheWholeSettingsOnce)
{
    cGraphicEq* geq = Make();
    cProbeNetObject* screen = Probe("Screen", 35);
    cProbeNetObject* scene = Probe("Scene", 0);
    Listen(geq->GetObjectName(), screen, M_GEQ_BYPASS, 35);
    Send(scene, geq, M_ALL_GET_CURRENT_STORE, {});
    tBytes status = cProbeNetObject::Bytes(scene->ReceivedWithMethod(M_REPLY_OK).at(0));
    mSink.Clear();

    // Restoring the settings already in force must stay silent.
    Send(scene, geq, M_ALL_SET_CURRENT_STORE, status);
    EXPECT_TRUE(Params(screen).empty());
    // The type is the last byte of the block.
    status.back() = 3;
    Send(scene, geq, M_ALL_SET_CURRENT_STORE, status);
    ASSERT_EQ(Params(screen).size(), 1u);
    EXPECT_EQ(Params(screen)[0].mMethod, M_GEQ_GRAPHIC_SET);
    // The set passed on has no version byte: two bytes, of which the second is the type, and then
    // the bands.
    EXPECT_EQ(Params(screen)[0].GetLength(), 28 * 22 + 2);
    EXPECT_EQ(Params(screen)[0].GetDataBufferUBYTE(1), 3);
    EXPECT_TRUE(mSink.FDSPWrites().empty()) << "only the type changed";

    ExpectError("Version number mismatch");
    status[0] = 0;
    Send(scene, geq, M_ALL_SET_CURRENT_STORE, status);
    ExpectError("Message too short");
    // The version is put right again so that the missing byte is the one reason for refusal.
    status[0] = 1;
    status.pop_back();
    Send(scene, geq, M_ALL_SET_CURRENT_STORE, status);
    // Still the 3 set earlier, so neither refused block changed anything.
    EXPECT_EQ(geq->GetType(), 3);
}

TEST_F(GraphicEqTest, ARestartKeepsTheBandsAndChecksTheStoredType)
{
    cGraphicEq* geq = Make();
    cProbeNetObject* ui = Probe("UI", 35);
    Send(ui, geq, M_GEQ_BAND_SET + 3, tBytes{0x7C, 0x00, 0, 0, 0, 9, 0, 0, 0, 8, 0, 0, 0, 7, 0, 0, 0, 6, 0, 0, 0, 5});
    // Destroys the objects and opens the storage again, as a restart would. geq points to nothing
    // valid until Make is called.
    mOwned.clear();
    OpenStorage();
    // Each allocation starts on a multiple of 8: guard at 0, 28 x 20 coefficient bytes at 8,
    // 28 x 2 gain bytes at 568, bypass at 624: the type is at 632.
    mStorage->GetStartAddress()[632] = 9;
    // The stored type is checked while the object is built, so the error has to be expected before
    // Make.
    ExpectError("Stored graphic EQ type out of range = 9");
    mSink.Clear();
    geq = Make();
    EXPECT_EQ(geq->GetBandGain(3), 0x7C00);
    EXPECT_EQ(geq->GetType(), 0);
    EXPECT_EQ(Writes(eFPGAMixProcessor).size(), 30u);
    // The bands are written again from storage. The coefficients 9, 8, 7, 6, 5 come out as 7, 8,
    // 9, 5, 6, the order the hardware takes.
    EXPECT_EQ(Writes(eFPGAMixProcessor)[3].mData, (std::vector<ULONG>{7, 8, 9, 5, 6}));
}

TEST(GraphicEqConstantsTest, TablesAreBuiltFromTheirPolynomials)
{
    const auto& error = gGraphicEQBandErrorApproximationConsts;
    EXPECT_EQ(error.mTable1[0], 0.0f);
    // Entry 8 stands for 1 dB, as the tables have eight steps per dB.
    EXPECT_FLOAT_EQ(error.mTable1[8], 0.7948106f);
    EXPECT_EQ(error.mLeadingConstants[0], 0.177f);
    EXPECT_EQ(error.mTrailingConstants[5], -0.00013f);

    const auto& design = g28BandGraphicEQBiquadCalculationConsts;
    const double f = 1000.0;
    // At 1000 Hz, the centre of band 15, this is 1 + 0.00506 - 0.00279 = 1.00227.
    const double h = f * 5.06e-06 + (f * -2.79e-09) * f + 1.0;
    EXPECT_DOUBLE_EQ(design.mOmega[15], 6.283185308 * f);
    EXPECT_DOUBLE_EQ(design.mOmegaOverH[15], 6.283185308 * f / h);
    // The shortened value of pi is needed: M_PI differs from it in the tenth digit, far more than
    // EXPECT_DOUBLE_EQ lets pass.
    EXPECT_DOUBLE_EQ(design.mOmegaOverTan[15], 6.283185308 * f / std::tan(f * 3.141592654 / 96000.0));
}

TEST_F(GraphicEqTest, OnlyTwentyEightBandsAreHandled)
{
    ExpectError("Unhandled number of bands (31)");
    // An unsupported count is logged and leaves the table at zero; it does not stop the
    // construction.
    sGraphicEQBiquadCalculationConsts odd(31);
    EXPECT_EQ(odd.mOmega[30], 0.0);
    // Clears the logged error, so the count below belongs to the 28-band table alone.
    VerifyAndClearErrors();
    sGraphicEQBiquadCalculationConsts normal(28);
    EXPECT_EQ(ErrorCount("Unhandled number of bands"), 0);
}

// A short message must be refused before any part of it is used. The filler 0x83 would give a gain
// code of 0x8383, so even one band taken from it would show.
TEST_F(GraphicEqTest, SetsCutShortAreRefusedWhole)
{
    cGraphicEq* geq = Make();
    cProbeNetObject* ui = Probe("UI", 35);
    cProbeNetObject* screen = Probe("Screen", 35);
    Listen(geq->GetObjectName(), screen, M_GEQ_BYPASS, 35);
    mSink.Clear();

    // A band is 22 bytes, the graphic set 28 of them and two bytes more: one byte fewer is refused.
    ExpectError("Message too short: \"Graphic EQ, Mono Aux Channel 01 \" Method: 4130");
    Send(ui, geq, M_GEQ_BAND_SET + 27, tBytes(21, 0x83));
    ExpectError("Message too short: \"Graphic EQ, Mono Aux Channel 01 \" Method: 4098");
    Send(ui, geq, M_GEQ_GRAPHIC_SET, tBytes(28 * 22 + 1, 0x83));
    for (int band = 0; band < 28; ++band)
        EXPECT_EQ(geq->GetBandGain(band), 0x8000) << band;
    EXPECT_FALSE(geq->GetBypass());
    EXPECT_TRUE(Writes(eFPGAMixProcessor).empty());
    EXPECT_TRUE(Params(screen).empty());
}
