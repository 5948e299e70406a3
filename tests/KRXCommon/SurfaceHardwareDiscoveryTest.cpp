/*
 * Checks the bank layout that follows from a surface's unit type: which banks exist, how many
 * strips each has and where each begins in the run of strips. Setting the unit type selects the
 * layout, and the getters then answer from it. A bank number outside the three known ones gives an
 * empty name and no strips.
 */
#include "support/QZTestFixture.h"

#include "KRX/KRXCommon/Surface/SurfaceHardwareDiscoveryBase.h"

class SurfaceHardwareDiscoveryTest : public cTraceTest
{
};

TEST_F(SurfaceHardwareDiscoveryTest, BankLayoutsOfTheThreeModels)
{
    struct sCase {
        eUnitType mType;
        QVector<eBank> mList;
        int mTotal;
        int mStrips[3];
        int mOffsets[3];
    };
    // Strips and offsets are listed left, middle, right. An offset is the sum of the strips before
    // the bank: with 12, 8 and 8 strips the right bank starts at 20 and the total is 28. An absent
    // middle bank has 0 strips and offset 0, not 12.
    const sCase cases[] = {
        {eUnitTypeKestrowSurface, {eBankLeft, eBankRight}, 20, {12, 0, 8}, {0, 0, 12}},
        {eUnitTypeLindaroSurface, {eBankLeft, eBankMiddle, eBankRight}, 28, {12, 8, 8}, {0, 12, 20}},
        {eUnitTypeMavrelSurface, {eBankLeft, eBankMiddle, eBankRight}, 36, {12, 12, 12}, {0, 12, 24}},
        // Another type keeps the default (Kestrow) layout.
        {eUnitTypeRestavoStagebox, {eBankLeft, eBankRight}, 20, {12, 0, 8}, {0, 0, 12}},
    };
    for (const sCase& c : cases) {
        cSurfaceHardwareDiscoveryBase surface;
        surface.SetUnitType(c.mType);
        EXPECT_EQ(surface.GetUnitType(), c.mType);
        EXPECT_EQ(surface.GetBankList(), c.mList) << c.mType;
        EXPECT_EQ(surface.GetNumberOfBanks(), c.mList.size());
        EXPECT_EQ(surface.GetTotalNumberOfStrips(), c.mTotal);
        for (int b = 0; b < 3; ++b) {
            EXPECT_EQ(surface.GetNumberOfStripsForBank(eBank(b)), c.mStrips[b]) << c.mType << " bank " << b;
            EXPECT_EQ(surface.GetStripOffsetForBank(eBank(b)), c.mOffsets[b]) << c.mType << " bank " << b;
        }
        EXPECT_EQ(surface.GetNumberOfSoftKeys(), 26);
    }
}

TEST_F(SurfaceHardwareDiscoveryTest, BankSwitcherNames)
{
    cSurfaceHardwareDiscoveryBase surface;
    EXPECT_EQ(surface.GetBankSwitcherName(eBankLeft), "Channel Left Bank Switcher");
    EXPECT_EQ(surface.GetBankSwitcherName(eBankMiddle), "Channel Middle Bank Switcher");
    EXPECT_EQ(surface.GetBankSwitcherName(eBankRight), "Channel Right Bank Switcher");
    ExpectError("Unknown Bank 3");
    EXPECT_TRUE(surface.GetBankSwitcherName(eBank(3)).isEmpty());
    EXPECT_EQ(surface.GetNumberOfStripsForBank(eBank(3)), 0);
}
