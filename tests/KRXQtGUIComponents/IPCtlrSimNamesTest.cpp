// The names and counts a simulated controller publishes, by model, and the
// checks every index passes before a name is made.
#include "KRX/KRXQtGUIComponents/IPController/Sim/IPCtlrSimNames.h"

#include "support/QZTestFixture.h"

namespace {

class IPCtlrSimNamesTest : public cTraceTest
{
};

TEST_F(IPCtlrSimNamesTest, CountsAndKeyPositionsByModel)
{
    struct sCase {
        eIPControllerType model;
        int strips, keys, encoders, screens, pushSwitches, view, layerStart;
    };
    // Keys are laid out as two per strip, then six layer keys, then the view key. For the Lumo6
    // that puts the first layer key at 2 x 6 = 12, the view key at 12 + 6 = 18 and the count at
    // 19; for the Lumo8 the same sums give 16, 22 and 23. The Lumo6 has two encoders a strip, 12
    // together, the Lumo8 one.
    const sCase cases[] = {
        {eIPCtlrTypeLumo6, 6, 19, 12, 6, 6, 18, 12},
        {eIPCtlrTypeLumo8, 8, 23, 8, 8, 0, 22, 16},
    };
    for (const sCase& c : cases) {
        const cIPCtlrSimNames names(c.model, "SB Sim ");
        EXPECT_EQ(names.GetNumberOfChannelStrips(), c.strips) << c.model;
        EXPECT_EQ(names.GetNumberOfKeys(), c.keys) << c.model;
        EXPECT_EQ(names.GetNumberOfEncoders(), c.encoders) << c.model;
        EXPECT_EQ(names.GetNumberOfLCDScreens(), c.screens) << c.model;
        EXPECT_EQ(names.GetNumberOfRotaryShiftSwitches(), c.pushSwitches) << c.model;
        EXPECT_EQ(names.GetViewKeyIndex(), c.view) << c.model;
        EXPECT_EQ(names.GetLayerKeyStartIndex(), c.layerStart) << c.model;
    }
}

TEST_F(IPCtlrSimNamesTest, NamesCarryThePrefixAndCountFromOne)
{
    // With its closing space this prefix is 13 characters long, within the 15 that are kept; that
    // space is what parts it from the fixed text.
    const cIPCtlrSimNames lumo8(eIPCtlrTypeLumo8, "SF Sim Lumo8 ");
    struct sCase {
        QString name;
        const char* expected;
    };
    // Indices run from 0 but the printed numbers from 01, padded to two digits. The lower key of
    // strip 3 comes after the eight upper keys, at index 8 + 3 = 11, and is therefore named 12.
    const sCase cases[] = {
        {lumo8.GetBrightnessObjectName(), "SF Sim Lumo8 IP Controller Brightness Object"},
        {lumo8.GetDimmerSwitchNetObjectName(), "SF Sim Lumo8 IP Controller Brightness Switch"},
        {lumo8.GetCCNetObjectName(7), "SF Sim Lumo8 IP Controller Continuous Ctlr 08"},
        // The lower key of strip 3, the first and last layer keys, the view key.
        {lumo8.GetSoftSwitchNetObjectName(8 + 3), "SF Sim Lumo8 IP Controller Soft Switch 12"},
        {lumo8.GetSoftSwitchNetObjectName(lumo8.GetLayerKeyStartIndex()), "SF Sim Lumo8 IP Controller Soft Switch 17"},
        {lumo8.GetSoftSwitchNetObjectName(lumo8.GetLayerKeyStartIndex() + 5),
         "SF Sim Lumo8 IP Controller Soft Switch 22"},
        {lumo8.GetSoftSwitchNetObjectName(lumo8.GetViewKeyIndex()), "SF Sim Lumo8 IP Controller Soft Switch 23"},
        {lumo8.GetSoftLEDNetObjectName(0), "SF Sim Lumo8 IP Controller Soft LED 01"},
        {lumo8.GetLCDScreenNetObjectName(7), "SF Sim Lumo8 IP Controller LCD Screen 08"},
    };
    for (const sCase& c : cases)
        EXPECT_EQ(c.name, QString(c.expected));
    const cIPCtlrSimNames lumo6(eIPCtlrTypeLumo6, "SB Sim Lumo6 ");
    EXPECT_EQ(lumo6.GetRotaryShiftSwitchNetObjectName(5), QString("SB Sim Lumo6 IP Controller Multi CC Switch 06"));
    // Both encoders of a strip share one run of numbers, so index 11 gives 12.
    EXPECT_EQ(lumo6.GetCCNetObjectName(11), QString("SB Sim Lumo6 IP Controller Continuous Ctlr 12"));
}

TEST_F(IPCtlrSimNamesTest, ALongPrefixIsCutToFifteenCharactersFirst)
{
    const cIPCtlrSimNames names(eIPCtlrTypeLumo6, "ABCDEFGHIJKLMNOPQRST");
    // O is the fifteenth letter. The limit counts the prefix alone, so the fixed text and the
    // number stay whole behind it.
    EXPECT_EQ(names.GetPrefix(), QString("ABCDEFGHIJKLMNO"));
    EXPECT_EQ(names.GetLCDScreenNetObjectName(0), QString("ABCDEFGHIJKLMNOIP Controller LCD Screen 01"));
}

TEST_F(IPCtlrSimNamesTest, IndicesOutsideTheModelGiveEmptyNames)
{
    const cIPCtlrSimNames lumo6(eIPCtlrTypeLumo6, "P ");
    const cIPCtlrSimNames lumo8(eIPCtlrTypeLumo8, "P ");
    struct sCase {
        QString name;
        const char* error;
    };
    // The errors are listed in the order in which the calls below raise them; a braced list is
    // evaluated from left to right, so a name moved there needs its message moved here.
    ExpectError("Cont Controller Index 12 out of range");
    ExpectError("Cont Controller Index 8 out of range");
    ExpectError("Upper Switch Index 23 out of range");
    ExpectError("Upper Switch Index -1 out of range");
    ExpectError("Upper LED Index 19 out of range");
    ExpectError("LCD Index 6 out of range");
    ExpectError("LCD Index 8 out of range");
    ExpectError("Rotary 6 Index out of range");
    // The Lumo8 has no push switches, so even index 0 is refused, and the message blames the model
    // rather than the index.
    ExpectError("Invalid Sim type");
    for (const QString& name :
         {lumo6.GetCCNetObjectName(12), lumo8.GetCCNetObjectName(8), lumo8.GetSoftSwitchNetObjectName(23),
          lumo8.GetSoftSwitchNetObjectName(-1), lumo6.GetSoftLEDNetObjectName(19), lumo6.GetLCDScreenNetObjectName(6),
          lumo8.GetLCDScreenNetObjectName(8), lumo6.GetRotaryShiftSwitchNetObjectName(6),
          lumo8.GetRotaryShiftSwitchNetObjectName(0)})
        EXPECT_TRUE(name.isEmpty()) << name.toStdString();
    // The last index of each kind is still inside.
    EXPECT_FALSE(lumo8.GetSoftLEDNetObjectName(22).isEmpty());
    EXPECT_FALSE(lumo6.GetLCDScreenNetObjectName(5).isEmpty());
}

TEST_F(IPCtlrSimNamesTest, AnUnknownModelHasNothing)
{
    const cIPCtlrSimNames unknown(static_cast<eIPControllerType>(3), "P ");
    ExpectError("Unknown app type");
    // The unknown model has a screen count of 0, which makes index 0 the first one outside.
    ExpectError("LCD Index 0 out of range");
    ExpectError("Invalid Sim type");
    EXPECT_EQ(unknown.GetNumberOfChannelStrips(), 0);
    EXPECT_EQ(unknown.GetNumberOfKeys(), 0);
    // A 0 here is no usable key position; the key count of 0 has to be looked at first.
    EXPECT_EQ(unknown.GetViewKeyIndex(), 0);
    EXPECT_EQ(unknown.GetLayerKeyStartIndex(), 0);
    EXPECT_TRUE(unknown.GetLCDScreenNetObjectName(0).isEmpty());
    EXPECT_TRUE(unknown.GetRotaryShiftSwitchNetObjectName(0).isEmpty());
}

} // namespace
