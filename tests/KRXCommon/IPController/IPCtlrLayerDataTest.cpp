/*
 * Builds six controller layers in one storage image file and checks both the settings they return
 * and the bytes they leave in the image. A typical test builds on a cleared image, replaces
 * settings, alters stored bytes through mLayerStart where damage is wanted, and builds again from
 * the same file to see what is loaded. BuildLayers closes the previous layers and storage before
 * it reopens the file, and it refreshes the block addresses, so a pointer taken from mLayerStart
 * before a rebuild must not be used after it. ExpectDefaults and LayerSettingsReadWhole then
 * examine what a layer hands out.
 */
#include "KRX/KRXCommon/IPController/IPCtlrContinuousControllerSetting.h"
#include "KRX/KRXCommon/IPController/IPCtlrLayerData.h"
#include "KRX/KRXCommon/SoftSettings/ChannelBasedSoftSettings.h"
#include "KRX/KRXCommon/SoftSettings/SoftSettingFactoryBase.h"
#include "KRX/KRXCommon/SoftSettings/UnusedSoftSetting.h"
#include "KRX/KRXCommon/Storage/NonVolatileStorageManager.h"
#include "QZNet/Core/QZNetMessage.h"

#include "KRXCommon/IPController/IPCtlrTestSupport.h"
#include "support/DamagedFiles.h"
#include "support/QZTestFixture.h"

#include <cstring>
#include <memory>
#include <vector>

namespace {

// Sizes of one controller model. The LCD view key is an index from 0 and is the last key in both
// models: 18 of 19 and 22 of 23. The block size is a literal, so that BlockSize is compared with a
// number it did not compute itself.
struct sLayerModel {
    UWORD keys, leds, encoders, lcdViewKey;
    ULONG blockSize;
};
// A block is a 2-byte guard, 35 bytes for each key and each LED, 10 for each encoder and a closing
// 2-byte guard: 2 + 38 x 35 + 12 x 10 + 2 = 1,454.
constexpr sLayerModel kLayerLumo6{19, 19, 12, 18, 1454};
// The same sum with 46 key and LED records and 8 encoders: 2 + 46 x 35 + 8 x 10 + 2 = 1,694.
constexpr sLayerModel kLayerLumo8{23, 23, 8, 22, 1694};

class IPCtlrLayerDataTest : public cQZNetTest
{
protected:
    void SetUp() override
    {
        cQZNetTest::SetUp();
        // Needed before the first BuildLayers, which passes mHelpers->Get() to the layers.
        mHelpers = std::make_unique<sIPCtlrTestHelpers>();
        LinkAll();
    }
    void DestroyObjects() override
    {
        // The layers were built with what the helpers gave them, so they are destroyed before the
        // helpers.
        mLayers.clear();
        mHelpers.reset();
    }

    // Opens the image and builds six layers of the model one after another, as a manager does.
    void BuildLayers(const sLayerModel& model, bool clear = false)
    {
        // The layers refer to the storage and must go first. The storage is then reset on its own
        // line, because a plain assignment would open the new image while the old one was still
        // open on the same file.
        mLayers.clear();
        mStorage.reset();
        mStorage = std::make_unique<cNonVolatileStorageManager>(TempPath() + "/ipctlr.sram", 0x10000, clear, false);
        for (int layer = 0; layer < 6; ++layer) {
            // Read just before the layer is constructed, since its block begins at the next free
            // address. The same six layers built in the same order therefore find their old blocks
            // when the image is kept.
            mLayerStart[layer] = mStorage->GetNextFreeAddress();
            mLayers.push_back(std::make_unique<cIPCtlrLayerData>(model.keys, model.leds, model.encoders, *mStorage,
                                                                 mHelpers->Get(), &mFactory, model.lcdViewKey));
        }
    }

    // Members are destroyed in reverse order, so the layers go before the storage, the helpers and
    // the factory they were built with.
    cIPCtlrTestSettingFactory mFactory;
    std::unique_ptr<sIPCtlrTestHelpers> mHelpers;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::vector<std::unique_ptr<cIPCtlrLayerData>> mLayers;
    // Addresses inside the currently open image, valid until the next BuildLayers.
    UBYTE* mLayerStart[6] = {};
};

// Expects a layer nobody has assigned anything to: the LCD view key and its LED are white with the
// LCD view function, the other keys and LEDs are unused and dark, and the encoders equal a
// default-constructed setting.
void ExpectDefaults(cIPCtlrLayerData& layer, const sLayerModel& model)
{
    for (UWORD k = 0; k < model.keys; ++k) {
        // Key and LED settings have the same defaults, so one pair of checks serves both. The key
        // index also reaches the LEDs, because both models have as many LEDs as keys.
        for (const cSoftSetting* setting : {layer.GetSoftSwitchSetting(k), layer.GetSoftLEDSetting(k)}) {
            if (k == model.lcdViewKey) {
                EXPECT_EQ(setting->GetFunction(), eSoftFunctionLCDView);
                EXPECT_EQ(setting->GetLEDColour(), eRGBLEDWhite);
            } else {
                EXPECT_EQ(setting->GetFunction(), eSoftFunctionUnused) << k;
                EXPECT_EQ(setting->GetLEDColour(), eRGBLEDOff) << k;
            }
        }
    }
    for (UBYTE e = 0; e < model.encoders; ++e)
        EXPECT_TRUE(*layer.GetContinuousControllerSetting(e) == cIPCtlrContinuousControllerSetting()) << int(e);
}

// Every key and LED setting of the layer packed one after another, as a
// status block carries them, and read back whole by the factory.
bool LayerSettingsReadWhole(cIPCtlrLayerData& layer, const sLayerModel& model, cSoftSettingFactoryBase& factory)
{
    // Keys first, then LEDs. The pointers still belong to the layer.
    std::vector<const cSoftSetting*> settings;
    for (UWORD k = 0; k < model.keys; ++k)
        settings.push_back(layer.GetSoftSwitchSetting(k));
    for (UWORD l = 0; l < model.leds; ++l)
        settings.push_back(layer.GetSoftLEDSetting(l));
    // The message gets its full length before anything is packed, so the sizes are summed
    // beforehand. A setting whose GetSizeofData disagreed with what PackMessage writes would show
    // up in the final position.
    UWORD length = 0;
    for (const cSoftSetting* setting : settings)
        length = static_cast<UWORD>(length + setting->GetSizeofData());
    cQZNetMessage block;
    block.SetLength(length);
    UWORD position = 0;
    for (const cSoftSetting* setting : settings)
        setting->PackMessage(block, position);
    std::vector<std::unique_ptr<cSoftSetting>> read;
    position = 0;
    // Success of the factory is not enough: the position must also end exactly at the packed
    // length. A setting read with more or fewer bytes than were written would shift the ones after
    // it.
    return factory.FromQZNetMessageBlock(block, position, static_cast<UWORD>(settings.size()), read) &&
           position == length;
}

TEST_F(IPCtlrLayerDataTest, FreshImageGivesDefaultsAndTheBlockLayout)
{
    for (const sLayerModel& model : {kLayerLumo6, kLayerLumo8}) {
        BuildLayers(model, true);
        // BlockSize is checked on its own here; the distance between real blocks is compared with
        // the same number below.
        EXPECT_EQ(cIPCtlrLayerData::BlockSize(model.keys, model.leds, model.encoders), model.blockSize);
        for (int layer = 0; layer < 6; ++layer) {
            ExpectDefaults(*mLayers[layer], model);
            // Blocks follow each other, guards at both ends.
            const UBYTE* start = mLayerStart[layer];
            // The last layer has no successor, so its end is the storage's next free address.
            const UBYTE* end = layer < 5 ? mLayerStart[layer + 1] : mStorage->GetNextFreeAddress();
            ASSERT_EQ(ULONG(end - start), model.blockSize);
            // The guards are copied out with memcpy because a block may start at an address that
            // is not aligned for a UWORD.
            UWORD head = 0, tail = 0;
            std::memcpy(&head, start, 2);
            std::memcpy(&tail, end - 2, 2);
            EXPECT_EQ(head, 0x5B2F);
            EXPECT_EQ(tail, 0xA29A);
            // The LCD view key's record is written: function 20, colour 7.
            const UBYTE* viewKey = start + 2 + model.lcdViewKey * 35;
            EXPECT_EQ(viewKey[0], 20);
            EXPECT_EQ(viewKey[1], 7);
            // The unused encoder's record: function 0, limits 0 and 0xFFFF.
            const UBYTE* encoder = start + 2 + (model.keys + model.leds) * 35;
            const std::vector<UBYTE> unused = {0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0};
            EXPECT_EQ(std::vector<UBYTE>(encoder, encoder + 10), unused);
        }
    }
}

// Stores different settings in the six layers, breaks one guard and expects just that layer to
// lose its contents, while its neighbours on both sides load as they were stored.
TEST_F(IPCtlrLayerDataTest, SettingsSurviveAndADamagedLayerAloneFallsBack)
{
    BuildLayers(kLayerLumo6, true);
    const cChannelBasedSoftSetting mute(eSoftFunctionMute, sChannelStripKey(eInputChannelStrip, 7), eRGBLEDRed);
    const cIPCtlrContinuousControllerSetting pan(eIPCtlrCCPan, sChannelStripKey(eInputChannelStrip, 7), {}, 0, 74,
                                                 false);
    // Key, colour and encoder all depend on the layer number, so a layer that loaded another one's
    // block would be noticed. The highest encoder used is 5 + 5 = 10, which leaves encoder 11 for
    // the check of an untouched neighbour.
    for (UWORD layer = 0; layer < 6; ++layer) {
        const cUnusedSoftSetting coloured(static_cast<eRGBLEDColours>(layer + 1));
        mLayers[layer]->NewSoftSwitchSetting(&mute, layer);
        // LED 18 is the LCD view LED and white by default. The colours 1 to 6 used here differ
        // from white, which is 7, so a stored LED cannot be mistaken for a default one.
        mLayers[layer]->NewSoftLEDSetting(&coloured, 18);
        cIPCtlrContinuousControllerSetting copy(pan);
        mLayers[layer]->NewSoftContinuousControllerSetting(&copy, layer + 5);
    }
    // The record of a replaced key sits at key x 35 of the key part.
    std::vector<UBYTE> record(35, 0);
    UWORD position = 0;
    mute.WriteToBBSRAM(record.data(), position, 35);
    // Layer 2 replaced its key 2, whose record covers offsets 72 to 106 of the block.
    EXPECT_EQ(std::vector<UBYTE>(mLayerStart[2] + 2 + 2 * 35, mLayerStart[2] + 2 + 3 * 35), record);

    // Break layer 3's tail guard and build the layers again from the same file.
    const UWORD broken = 0x1234;
    // The closing guard of layer 3 is the last two bytes before layer 4 starts.
    std::memcpy(mLayerStart[4] - 2, &broken, 2);
    BuildLayers(kLayerLumo6);
    for (UWORD layer = 0; layer < 6; ++layer) {
        if (layer == 3) {
            ExpectDefaults(*mLayers[layer], kLayerLumo6);
            continue;
        }
        EXPECT_TRUE(*mLayers[layer]->GetSoftSwitchSetting(layer) == mute) << layer;
        EXPECT_EQ(mLayers[layer]->GetSoftLEDSetting(18)->GetLEDColour(), layer + 1);
        EXPECT_EQ(mLayers[layer]->GetSoftLEDSetting(18)->GetFunction(), eSoftFunctionUnused);
        EXPECT_TRUE(*mLayers[layer]->GetContinuousControllerSetting(layer + 5) == pan) << layer;
        EXPECT_TRUE(*mLayers[layer]->GetContinuousControllerSetting(layer + 6) == cIPCtlrContinuousControllerSetting());
    }
    // The damaged layer was rewritten with its defaults and guards. The image was mapped again, so the
    // guard is read from the new mapping: the old pointer is gone with the old mapping.
    UWORD rewritten = 0;
    std::memcpy(&rewritten, mLayerStart[4] - 2, 2);
    EXPECT_EQ(rewritten, 0xA29A);
    // A further build from the rewritten image shows that the defaults now load from intact guards
    // and that layer 4, directly behind the repaired block, was not touched.
    BuildLayers(kLayerLumo6);
    ExpectDefaults(*mLayers[3], kLayerLumo6);
    EXPECT_TRUE(*mLayers[4]->GetSoftSwitchSetting(4) == mute);
}

// A setting is valid when its function can be used with the channels that exist. Each case is
// stored in the same key, LED or encoder of one layer and then asked about.
TEST_F(IPCtlrLayerDataTest, ValidityFollowsTheChannels)
{
    BuildLayers(kLayerLumo8, true);
    cIPCtlrLayerData& layer = *mLayers[0];
    const sChannelStripKey input(eInputChannelStrip, 0);
    // The second of the two mono auxes, as channels are numbered from 0, and so the highest number
    // that still exists.
    const sChannelStripKey aux(eMonoAuxChannelStrip, 1);
    const sChannelStripKey missingAux(eMonoAuxChannelStrip, 5); // two mono auxes in this configuration
    const sChannelStripKey missingGroup(eMonoGroupChannelStrip, 9);

    // The settings are of different classes, so the table holds them through their common base.
    struct sKeyCase {
        std::shared_ptr<cSoftSetting> setting;
        bool valid;
    };
    const sKeyCase keys[] = {
        {std::make_shared<cUnusedSoftSetting>(eRGBLEDRed), true},
        {std::make_shared<cChannelBasedSoftSetting>(eSoftFunctionMute, input, eRGBLEDRed), true},
        {std::make_shared<cChannelBasedSoftSetting>(eSoftFunctionMute, missingGroup, eRGBLEDRed), false},
        {std::make_shared<cSendLevelSoftSetting>(eSoftFunctionSendLevelUp, input, aux, 0x5800, 0x8A00, eRGBLEDRed),
         true},
        // The send's channel is shown, the mix that receives it is not.
        {std::make_shared<cSendLevelSoftSetting>(eSoftFunctionSendLevelDown, input, missingAux, 0x5800, 0x8A00,
                                                 eRGBLEDRed),
         false},
        {std::make_shared<cIPCtlrLCDViewSoftSetting>(eSoftFunctionLCDView, eRGBLEDWhite), true},
    };
    // The same setting goes into a key and an LED, because the two have separate validity methods
    // that must agree.
    for (const auto& c : keys) {
        layer.NewSoftSwitchSetting(c.setting.get(), 4);
        layer.NewSoftLEDSetting(c.setting.get(), 5);
        EXPECT_EQ(layer.IsSoftSwitchSettingValid(4), c.valid) << c.setting->GetFunction();
        EXPECT_EQ(layer.IsSoftLEDSettingValid(5), c.valid) << c.setting->GetFunction();
    }

    struct sCCCase {
        eIPCtlrContinuousControllerFunction function;
        sChannelStripKey channel, receive;
        bool valid;
    };
    // An unused encoder is invalid even with an existing channel, whereas an unused key is valid.
    // A send needs both its channel and the receiving mix, and function 12 passes with no channel
    // at all.
    const sCCCase encoders[] = {
        {eIPCtlrCCUnused, {}, {}, false},       // never valid
        {eIPCtlrCCUnused, input, {}, false},
        {eIPCtlrCCInputLevel, input, {}, true},
        {eIPCtlrCCMixLevel, missingGroup, {}, false},
        {eIPCtlrCCAuxSendLevel, input, aux, true},
        {eIPCtlrCCAuxSendPan, input, missingAux, false},
        {eIPCtlrCCGain, input, {}, true},
        {static_cast<eIPCtlrContinuousControllerFunction>(12), {}, {}, true},
    };
    for (const auto& c : encoders) {
        cIPCtlrContinuousControllerSetting setting(c.function, c.channel, c.receive, 0, 74, false);
        layer.NewSoftContinuousControllerSetting(&setting, 7);
        EXPECT_EQ(layer.IsContinuousControllerSettingValid(7), c.valid) << int(c.function);
    }
}

TEST_F(IPCtlrLayerDataTest, IndexesOutOfRangeGiveTheInvalidSettings)
{
    BuildLayers(kLayerLumo6, true);
    cIPCtlrLayerData& layer = *mLayers[0];
    // Expected errors are announced before the calls that log them. Index 40 is used only by the
    // LED replacement further down.
    ExpectError("Index 19 out of bounds");
    ExpectError("Index 12 out of bounds");
    ExpectError("Index 40 out of bounds");
    // The pointers themselves are compared: an index out of range returns the layer's one invalid
    // setting. Index 19 is the first past the 19 keys, as indexes run from 0 to 18.
    EXPECT_EQ(layer.GetSoftSwitchSetting(19), layer.GetInvalidSoftSwitchSetting());
    EXPECT_EQ(layer.GetSoftLEDSetting(19), layer.GetInvalidSoftLEDSetting());
    EXPECT_EQ(layer.GetContinuousControllerSetting(12), layer.GetInvalidContinuousControllerSetting());
    EXPECT_FALSE(layer.IsSoftSwitchSettingValid(19));
    EXPECT_FALSE(layer.IsContinuousControllerSettingValid(12));
    EXPECT_EQ(layer.GetInvalidSoftSwitchSetting()->GetFunction(), eSoftFunctionUnused);
    EXPECT_TRUE(*layer.GetInvalidContinuousControllerSetting() == cIPCtlrContinuousControllerSetting());

    // Replacing out of range writes nothing past the layer's block.
    const std::vector<UBYTE> before(mLayerStart[1], mLayerStart[1] + 40);
    const cChannelBasedSoftSetting mute(eSoftFunctionMute, sChannelStripKey(eInputChannelStrip, 1), eRGBLEDRed);
    layer.NewSoftSwitchSetting(&mute, 19);
    layer.NewSoftLEDSetting(&mute, 40);
    cIPCtlrContinuousControllerSetting pan;
    layer.NewSoftContinuousControllerSetting(&pan, 12);
    EXPECT_EQ(std::vector<UBYTE>(mLayerStart[1], mLayerStart[1] + 40), before);
    ExpectDefaults(*mLayers[1], kLayerLumo6);
}

// A key or LED record naming a function no key can have (a damaged image)
// loads as an unassigned, dark setting: the layer's settings, sent in a status
// block, are then read whole by the other side.
TEST_F(IPCtlrLayerDataTest, ARecordOfAnUnknownFunctionLoadsAsAnUnassignedKey)
{
    BuildLayers(kLayerLumo8, true);
    const cChannelBasedSoftSetting mute(eSoftFunctionMute, sChannelStripKey(eInputChannelStrip, 9), eRGBLEDBlue);
    mLayers[2]->NewSoftSwitchSetting(&mute, 4);
    // Key 4 holds the same setting and stays intact, to show that only the record of key 6 is
    // dropped and not the whole layer.
    mLayers[2]->NewSoftSwitchSetting(&mute, 6);
    UBYTE* record = mLayerStart[2] + 2 + 6 * 35;
    // The guards are left alone, so the layer is not reset as a whole and the record itself has to
    // be judged.
    record[0] = 40;
    // A lit colour is stored, so that a dark setting after loading proves the colour was dropped
    // along with the function.
    record[1] = eRGBLEDWhite;
    ExpectError("Unknown Softkey function: 40");
    ExpectError("mFunction = 40");
    ExpectError("\"Remote controller layer\": the record of slot 6 holds the unknown function 40");
    BuildLayers(kLayerLumo8);
    // Checked here because the errors must come from building the layers, not from the reads that
    // follow.
    VerifyAndClearErrors();
    EXPECT_EQ(mLayers[2]->GetSoftSwitchSetting(6)->GetFunction(), eSoftFunctionUnused);
    EXPECT_EQ(mLayers[2]->GetSoftSwitchSetting(6)->GetLEDColour(), eRGBLEDOff);
    EXPECT_TRUE(*mLayers[2]->GetSoftSwitchSetting(4) == mute);
    EXPECT_TRUE(LayerSettingsReadWhole(*mLayers[2], kLayerLumo8, mFactory));
    // The record stays as it was stored.
    EXPECT_EQ(mLayerStart[2][2 + 6 * 35], 40);
}

} // namespace

// The image as the layers left it, then seeded single bytes flipped inside
// it (most inside a layer's records, guards intact): every layer is built
// again and each of its settings read, as a controller's pages do.
TEST_F(IPCtlrLayerDataTest, ASeededStormOfDamagedImagesIsReadWithinEveryRecord)
{
    AllowError("");
    BuildLayers(kLayerLumo8, true);
    const cChannelBasedSoftSetting mute(eSoftFunctionMute, sChannelStripKey(eInputChannelStrip, 11), eRGBLEDGreen);
    const cIPCtlrContinuousControllerSetting pan(eIPCtlrCCPan, sChannelStripKey(eInputChannelStrip, 11), {}, 0, 90,
                                                 false);
    for (UWORD layer = 0; layer < 6; ++layer) {
        mLayers[layer]->NewSoftSwitchSetting(&mute, layer + 1);
        cIPCtlrContinuousControllerSetting copy(pan);
        mLayers[layer]->NewSoftContinuousControllerSetting(&copy, layer);
    }
    const ULONG used = ULONG(mStorage->GetNextFreeAddress() - mStorage->GetStartAddress());
    const ULONG blockSize = cIPCtlrLayerData::BlockSize(kLayerLumo8.keys, kLayerLumo8.leds, kLayerLumo8.encoders);
    // Offset of the first layer's block from the start of the image, needed to tell which layer a
    // byte belongs to.
    const ULONG firstLayer = ULONG(mLayerStart[0] - mStorage->GetStartAddress());
    // Layers and storage are closed before the file is read, so that the test does not read or
    // overwrite it while it is still open as an image.
    mLayers.clear();
    mStorage.reset();
    const QString path = TempPath() + "/ipctlr.sram";
    // Damage is applied only to the used part. The unused remainder is kept apart and appended
    // again, so the changed bytes are not spent on space that no layer reads.
    const QByteArray good = DamagedFiles::Read(path).left(int(used));
    const QByteArray rest = DamagedFiles::Read(path).mid(int(used));
    sDamageOptions options;
    options.mCuts = 4;
    options.mFlips = 300;
    for (const sDamagedFile& damaged : DamagedFiles::Versions(good, 20270104, options)) {
        SCOPED_TRACE(damaged.mWhat);
        // A version that kept its size gets the remainder back and has the full file length. A cut
        // one is written as it is, so the storage also has to open a file that is too short.
        ASSERT_TRUE(DamagedFiles::Write(path, damaged.mBytes.size() == good.size() ? damaged.mBytes + rest : damaged.mBytes));
        BuildLayers(kLayerLumo8);
        // Only the layer holding the flipped byte may change; the others keep what was stored.
        int damagedLayer = -1;
        if (damaged.mBytes.size() == good.size()) {
            for (int at = 0; at < good.size(); ++at) {
                // The comparison with firstLayer keeps the unsigned subtraction from wrapping. A
                // byte 4,000 past the first layer's start gives 4,000 / 1,694 = 2, the third
                // layer.
                if (damaged.mBytes[at] != good[at] && ULONG(at) >= firstLayer)
                    damagedLayer = int((ULONG(at) - firstLayer) / blockSize);
            }
        }
        for (UWORD layer = 0; layer < 6; ++layer) {
            cIPCtlrLayerData& data = *mLayers[layer];
            for (UWORD k = 0; k < kLayerLumo8.keys; ++k) {
                data.GetSoftSwitchSetting(k)->GetFunction();
                data.GetSoftLEDSetting(k)->GetLEDColour();
            }
            // What the layer holds can be sent in a status block and read whole.
            EXPECT_TRUE(LayerSettingsReadWhole(data, kLayerLumo8, mFactory)) << layer;
            // After a cut several layers may have lost their contents, so for those versions only
            // the reading is checked, not the values.
            if (damaged.mBytes.size() == good.size() && layer != damagedLayer) {
                EXPECT_TRUE(*data.GetSoftSwitchSetting(layer + 1) == mute) << layer;
                EXPECT_TRUE(*data.GetContinuousControllerSetting(layer) == pan) << layer;
            }
        }
    }
}
