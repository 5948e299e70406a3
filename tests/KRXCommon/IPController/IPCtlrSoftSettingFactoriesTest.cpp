/*
 * Checks that the remote controllers' two soft setting factories turn a key function into the
 * right setting class with its starting values, and that a setting packed into a message comes
 * back equal. Rack and surface agree on the layer and LCD view keys but differ on others, so the
 * same function can give different classes. The remaining tests cover the texts made from a
 * channel strip key, including strip types that have none. No state passes from one test to the
 * next.
 */
#include "KRX/KRXCommon/IPController/IPCtlrSoftSettingFactories.h"
#include "KRX/KRXCommon/IPController/IPCtlrUtility.h"
#include "KRX/KRXCommon/SoftSettings/ChannelBasedSoftSettings.h"
#include "KRX/KRXCommon/SoftSettings/IPCtlrSoftSettings.h"
#include "KRX/KRXCommon/SoftSettings/SceneSoftSettings.h"
#include "KRX/KRXCommon/SoftSettings/UnusedSoftSetting.h"

#include "QZNet/Core/QZNetMessage.h"
#include "support/QZTestFixture.h"

#include <memory>

namespace {

using tSetting = std::unique_ptr<cSoftSetting>;

class IPCtlrSoftSettingFactoriesTest : public cTraceTest
{
};

TEST_F(IPCtlrSoftSettingFactoriesTest, BothFactoriesAddLayerAndLCDViewKeys)
{
    cIPCtlrStageBoxSoftSettingFactory rack;
    cIPCtlrSurfaceSoftSettingFactory surface;
    for (cSoftSettingFactoryBase* factory : {static_cast<cSoftSettingFactoryBase*>(&rack),
                                             static_cast<cSoftSettingFactoryBase*>(&surface)}) {
        // The factory hands over a plain pointer, so it goes straight into a tSetting, which
        // deletes it at the end of each pass.
        tSetting layer(factory->CreateBlankSoftSetting(eSoftFunctionLayerChange));
        auto* layerSetting = dynamic_cast<cIPCtlrLayerSoftSetting*>(layer.get());
        // The cast gives null for a setting of another class; ASSERT leaves the test here, before
        // the lines below would dereference it.
        ASSERT_NE(layerSetting, nullptr);
        EXPECT_EQ(layerSetting->GetFunction(), eSoftFunctionLayerChange);
        EXPECT_EQ(layerSetting->GetLEDColour(), eRGBLEDGreen);
        EXPECT_EQ(layerSetting->GetLayer(), 0);

        tSetting view(factory->CreateBlankSoftSetting(eSoftFunctionLCDView));
        ASSERT_NE(dynamic_cast<cIPCtlrLCDViewSoftSetting*>(view.get()), nullptr);
        EXPECT_EQ(view->GetFunction(), eSoftFunctionLCDView);
        EXPECT_EQ(view->GetLEDColour(), eRGBLEDYellow);
    }
}

TEST_F(IPCtlrSoftSettingFactoriesTest, OtherFunctionsComeFromTheUnitsOwnFactory)
{
    // Sel is a surface key: the surface's controllers get a channel key, the
    // rack's fall back to the base factory, which does not know it.
    cIPCtlrSurfaceSoftSettingFactory surface;
    tSetting sel(surface.CreateBlankSoftSetting(eSoftFunctionSel));
    ASSERT_NE(dynamic_cast<cChannelBasedSoftSetting*>(sel.get()), nullptr);
    EXPECT_EQ(sel->GetLEDColour(), eRGBLEDGreen);
    tSetting go(surface.CreateBlankSoftSetting(eSoftFunctionSceneGo));
    EXPECT_NE(dynamic_cast<cSceneGoSoftSetting*>(go.get()), nullptr);

    cIPCtlrStageBoxSoftSettingFactory rack;
    // 3 is the value of eSoftFunctionSel. The rack's factory logs it as unknown but still returns
    // an object, an unused setting, not null.
    ExpectError("Unknown Softkey function: 3");
    tSetting rackSel(rack.CreateBlankSoftSetting(eSoftFunctionSel));
    EXPECT_NE(dynamic_cast<cUnusedSoftSetting*>(rackSel.get()), nullptr);
    tSetting mute(rack.CreateBlankSoftSetting(eSoftFunctionMute));
    EXPECT_NE(dynamic_cast<cChannelBasedSoftSetting*>(mute.get()), nullptr);
}

TEST_F(IPCtlrSoftSettingFactoriesTest, LayerKeyReadsBackFromAMessageThroughTheFactory)
{
    cIPCtlrStageBoxSoftSettingFactory factory;
    // Layer 4 and cyan differ from the blank key's layer 0 and green, so a factory that made the
    // right class without reading its fields would fail the comparison.
    cIPCtlrLayerSoftSetting original(eSoftFunctionLayerChange, 4, eRGBLEDCyan);
    cQZNetMessage message;
    original.SetLengthAndPackMessage(message);
    tSetting read(factory.FromQZNetMessage(message));
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(*read == original);
}

TEST_F(IPCtlrSoftSettingFactoriesTest, StripTypeTexts)
{
    struct sCase {
        eChannelStripType mType;
        UBYTE mNumber;
        const char* mText;
        const char* mWithNumber;
    };
    // Strip numbers count from 0 and the texts from 1, so DCA 23 reads "DCA 24". Input 255 must
    // give 256, which needs the addition to be wider than a UBYTE, where it would wrap to 0.
    // Without a strip the type text is empty but the space and number stay, hence " 5" for number
    // 4.
    const sCase cases[] = {
        {eNoChannelStrip, 4, "", " 5"},
        {eInputChannelStrip, 0, "Ip", "Ip 1"},
        {eMonoGroupChannelStrip, 1, "Grp", "Grp 2"},
        {eStereoGroupChannelStrip, 0, "stGrp", "stGrp 1"},
        {eMonoAuxChannelStrip, 0, "Aux", "Aux 1"},
        {eStereoAuxChannelStrip, 2, "stAux", "stAux 3"},
        {eMonoFXSendChannelStrip, 0, "FX", "FX 1"},
        {eStereoFXSendChannelStrip, 0, "stFX", "stFX 1"},
        {eMainChannelStrip, 0, "Main", "Main 1"},
        {eMonoMatrixChannelStrip, 0, "Mtx", "Mtx 1"},
        {eStereoMatrixChannelStrip, 0, "stMtx", "stMtx 1"},
        {eFXReturnChannelStrip, 7, "FXRet", "FXRet 8"},
        {eDCAChannelStrip, 23, "DCA", "DCA 24"},
        {eMonoWedgeChannelStrip, 0, "PAFL", "PAFL 1"},
        {eStereoIEMChannelStrip, 1, "stPAFL", "stPAFL 2"},
        {eInputChannelStrip, 255, "Ip", "Ip 256"},
    };
    for (const sCase& c : cases) {
        const sChannelStripKey key(c.mType, c.mNumber);
        EXPECT_EQ(cIPCtlrUtility::ChannelStripTypeString(key), QString(c.mText)) << c.mType;
        EXPECT_EQ(cIPCtlrUtility::ChannelStripTypeAndNumberString(key), QString(c.mWithNumber)) << c.mType;
    }
}

TEST_F(IPCtlrSoftSettingFactoriesTest, StripTypesWithoutATextAreLogged)
{
    ExpectError("Invalid ChannelStripType: 9");
    EXPECT_EQ(cIPCtlrUtility::ChannelStripTypeString(sChannelStripKey(static_cast<eChannelStripType>(9), 0)), QString());
    ExpectError("Invalid ChannelStripType: 16");
    // eMIDIChannelStrip has the value 16. The number is appended even when the type text is
    // missing, so number 0 leaves " 1" here where the call above gives an empty string.
    EXPECT_EQ(cIPCtlrUtility::ChannelStripTypeAndNumberString(sChannelStripKey(eMIDIChannelStrip, 0)), QString(" 1"));
}

} // namespace
