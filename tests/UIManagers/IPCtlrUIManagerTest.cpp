// The mirror of a selected remote controller against a probe standing for the
// surface's controller manager: linking on idle ticks, relinking on a new
// selection, layer keys, strip assignments, forwarding, and the default files.
#include "KRX/KRXCommon/FileLocations.h"
#include "KRX/KRXCommon/IPController/IPCtlrContinuousControllerSetting.h"
#include "KRX/KRXCommon/SoftSettings/ChannelBasedSoftSettings.h"
#include "KRX/KRXCommon/SoftSettings/IPCtlrSoftSettings.h"
#include "KRX/KRXCommon/SoftSettings/UnusedSoftSetting.h"
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/IPCtlrUIManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"

#include "support/NetObjectFixture.h"

#include <QDir>
#include <QFile>

#include <memory>
#include <string>
#include <vector>

namespace {

// A probe plays the remote controller's manager and a cIPCtlrUIManager mirrors it, linking
// parameter by parameter on idle ticks. Most tests follow one order: Make, Tick to start linking,
// LinkAll to finish it, then ClearReceived so that only the messages of the step under test are
// counted. Settings are compared in packed form, as they travel, and each lives at a parameter
// found from its kind's base number plus layer times keys per layer plus index. The default-file
// tests need no linking, since the manager reads and writes those files when it is made.
std::vector<UBYTE> Packed(const cSoftSetting& setting)
{
    cQZNetMessage message(setting.GetSizeofData());
    setting.SetLengthAndPackMessage(message);
    return cProbeNetObject::Bytes(message);
}

std::vector<UBYTE> PackedCC(const cIPCtlrContinuousControllerSetting& setting)
{
    cQZNetMessage message(setting.GetSizeofData());
    setting.SetLengthAndPackMessage(message);
    return cProbeNetObject::Bytes(message);
}

// A file that cannot be opened gives "<missing>", which keeps it apart from an empty file.
std::string ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string("<missing>");
}

class IPCtlrUIManagerTest : public cNetObjectFixture
{
protected:
    void SetUp() override
    {
        cNetObjectFixture::SetUp();
        // The numbers are the first switch, LED and controller parameters, then the keys and
        // controllers per layer. The LEDs follow the switches directly: 4145 + 6 x 19 = 4259.
        mLumo6 = Remote("Surface Lumo6 Manager 01", 4145, 4259, 4403, 19, 12);
    }
    void DestroyObjects() override
    {
        // The manager goes first, while the discovery instances and the probes it is linked to
        // still exist.
        mManager.reset();
        cSurfaceDiscovery::DeleteInstance();
        cDiscovery::DeleteInstance();
        cNetObjectFixture::DestroyObjects();
    }
    // A controller manager answering every linked parameter with an unused setting.
    cProbeNetObject* Remote(const char* name, UWORD switches, UWORD leds, UWORD controllers, UWORD keys, UWORD ccs)
    {
        cProbeNetObject* remote = Probe(name, 700);
        // Parameter 4104 holds the number of layers, one byte starting at 1; 4105 holds two bytes.
        remote->SetParameter(4104, {1}, false);
        remote->SetParameter(4105, {0, 0}, false);
        const std::vector<UBYTE> unused = Packed(cUnusedSoftSetting(eRGBLEDOff));
        // Six layers lie one after another, so i is layer x keys + key. For a Lumo6, key 2 of
        // layer 1 is i = 21, switch parameter 4166.
        for (UWORD i = 0; i < keys * 6; ++i) {
            remote->SetParameter(UWORD(switches + i), unused, false);
            remote->SetParameter(UWORD(leds + i), unused, false);
        }
        const std::vector<UBYTE> blank = PackedCC(cIPCtlrContinuousControllerSetting());
        for (UWORD i = 0; i < ccs * 6; ++i)
            remote->SetParameter(UWORD(controllers + i), blank, false);
        return remote;
    }
    void Make()
    {
        mManager = std::make_unique<cIPCtlrUIManager>(cIPCtlrUIManager::kSurfaceName, false);
        // The log is connected after construction, so it holds nothing the constructor might
        // signal. It is not cleared here; tests clear it themselves before a step they want to see
        // alone.
        QObject::connect(mManager.get(), &cIPCtlrUIManager::SelectedUnitChanged, [this] { mLog.push_back("unit"); });
        QObject::connect(mManager.get(), &cIPCtlrUIManager::UILayerChanged,
                         [this](UBYTE layer) { mLog.push_back("layer " + std::to_string(layer)); });
    }
    // Parameter messages to the remote, by method.
    std::vector<UWORD> Methods(cProbeNetObject* remote)
    {
        // Arrival order is kept, so a test can check the order of sending as well as the set of
        // parameters.
        std::vector<UWORD> methods;
        for (const cQZNetMessage& m : Params(remote))
            methods.push_back(m.mMethod);
        return methods;
    }

    cProbeNetObject* mLumo6 = nullptr;
    std::unique_ptr<cIPCtlrUIManager> mManager;
    std::vector<std::string> mLog;
};

TEST_F(IPCtlrUIManagerTest, TheFirstIdleTickLinksSlotOneOfTheLumo6)
{
    Make();
    // 650 is the size of the larger map, the Lumo8's; a Lumo6 links 602 of them.
    EXPECT_EQ(mManager->GetNumOfParameters(), 650);
    EXPECT_TRUE(gSystemBuilder->GetQueuedCommands().empty()) << "nothing before the first tick";
    Tick();
    // Links still queued and links already made are added together, because some may have been
    // made during the tick itself.
    const std::vector<sParameterLinkingCommand> links = gSystemBuilder->GetQueuedCommands();
    // Out blocks, the two shared parameters, in blocks: 2 + 2 x 6 x (19 + 19 + 12).
    ASSERT_EQ(links.size() + gSystemBuilder->GetMadeCount(), 602u);
    EXPECT_EQ(mLog, (std::vector<std::string>{"unit", "layer 0"}));
    LinkAll();
    EXPECT_TRUE(mManager->IsLinked());
    EXPECT_EQ(mManager->GetSwitchCount(), 19);
    EXPECT_EQ(mManager->GetControllerCount(), 12);
    // Layer 5, key 18 is the last key of the last layer on a Lumo6, so the whole switch range must
    // have arrived.
    std::unique_ptr<cSoftSetting> key(mManager->GetSoftSwitchSettingCopy(5, 18));
    ASSERT_TRUE(key);
    EXPECT_EQ(key->GetFunction(), eSoftFunctionUnused);

    // A key set on the touch screen goes to the remote's own parameter, once.
    mLumo6->ClearReceived();
    const cChannelBasedSoftSetting mute(eSoftFunctionMute, {eInputChannelStrip, 3}, eRGBLEDRed);
    mManager->SetSoftSwitchSetting(1, 2, &mute);
    // The repeat equals the stored setting and must send nothing, which is why one message in
    // total is expected below.
    mManager->SetSoftSwitchSetting(1, 2, &mute);
    Pump();
    EXPECT_EQ(mLumo6->DataReceivedWithMethod(UWORD(4145 + 19 + 2)), std::vector<std::vector<UBYTE>>{Packed(mute)});
    EXPECT_EQ(Params(mLumo6).size(), 1u);

    // A setting from the remote is stored and not sent back.
    mLumo6->ClearReceived();
    const cChannelBasedSoftSetting sel(eSoftFunctionSel, {eInputChannelStrip, 7}, eRGBLEDGreen);
    // The probe changes layer 2, key 4: 4145 + 2 x 19 + 4 = 4187. Sending it back would make the
    // two ends echo each other.
    mLumo6->SetParameter(UWORD(4145 + 2 * 19 + 4), Packed(sel), true);
    Pump();
    std::unique_ptr<cSoftSetting> stored(mManager->GetSoftSwitchSettingCopy(2, 4));
    EXPECT_TRUE(*stored == sel);
    EXPECT_TRUE(Params(mLumo6).empty());
}

// Swapping two keys, two LEDs or two controllers of a layer: each kind's
// settings trade places and both go to the remote's own parameters; a swap of
// two equal settings sends nothing. The switches and controllers announce
// each change; the LEDs announce none.
TEST_F(IPCtlrUIManagerTest, SwapsTradeSettingsOfEachKindAndSendBoth)
{
    Make();
    Tick();
    LinkAll();
    // Layer and index are folded into one number, layer x 100 + index, so layer 1, key 2 reads
    // "key 102".
    std::vector<std::string> changes;
    const QMetaObject::Connection keys = QObject::connect(
        mManager.get(), &cIPCtlrUIManager::SwitchSettingChanged,
        [&](UBYTE layer, UWORD index) { changes.push_back("key " + std::to_string(layer * 100 + index)); });
    const QMetaObject::Connection controllers = QObject::connect(
        mManager.get(), &cIPCtlrUIManager::CCSettingChanged,
        [&](UBYTE layer, UWORD index) { changes.push_back("cc " + std::to_string(layer * 100 + index)); });
    const cChannelBasedSoftSetting mute(eSoftFunctionMute, {eInputChannelStrip, 3}, eRGBLEDRed);
    const cChannelBasedSoftSetting sel(eSoftFunctionSel, {eInputChannelStrip, 7}, eRGBLEDGreen);
    const cIPCtlrContinuousControllerSetting level(eIPCtlrCCGain, {eInputChannelStrip, 2}, sChannelStripKey(),
                                                   cIPCtlrContinuousControllerSetting::kGainLowLimit,
                                                   cIPCtlrContinuousControllerSetting::kGainHighLimit, false);
    const cIPCtlrContinuousControllerSetting blank;
    mManager->SetSoftSwitchSetting(1, 2, &mute);
    mManager->SetSoftSwitchSetting(1, 5, &sel);
    mManager->SetSoftLEDSetting(1, 2, &sel);
    mManager->SetSoftLEDSetting(1, 5, &mute);
    // Only controller 0 is set. Controller 3 stays blank, so the later swap also covers trading a
    // setting for an empty one.
    mManager->SetContinuousControllerSetting(1, 0, &level);
    Pump();
    // The five settings above have already been sent and announced; both records are emptied so
    // that only the swaps count.
    mLumo6->ClearReceived();
    changes.clear();

    mManager->SwapSoftSwitchSettings(1, 2, 5);
    mManager->SwapSoftLEDSettings(1, 2, 5);
    mManager->SwapCCSettings(1, 0, 3);
    Pump();
    using Setting = std::unique_ptr<cSoftSetting>;
    using Controller = std::unique_ptr<cIPCtlrContinuousControllerSetting>;
    // Each helper fetches a fresh copy of a layer 1 setting and owns it, so a comparison sees the
    // manager's present state.
    auto key = [this](UWORD index) { return Setting(mManager->GetSoftSwitchSettingCopy(1, index)); };
    auto led = [this](UWORD index) { return Setting(mManager->GetSoftLEDSettingCopy(1, index)); };
    auto cc = [this](UWORD index) { return Controller(mManager->GetSoftContinuousControllerSettingCopy(1, index)); };
    EXPECT_TRUE(*key(2) == sel);
    EXPECT_TRUE(*key(5) == mute);
    EXPECT_TRUE(*led(2) == mute);
    EXPECT_TRUE(*led(5) == sel);
    EXPECT_TRUE(*cc(0) == blank);
    EXPECT_TRUE(*cc(3) == level);
    struct Sent { UWORD method; std::vector<UBYTE> data; };
    // All targets are in layer 1, so the offset is one layer's worth: 19 for switches and LEDs, 12
    // for controllers. Controller 3 is 4403 + 12 + 3 = 4418.
    const Sent sent[] = {{UWORD(4145 + 19 + 2), Packed(sel)},  {UWORD(4145 + 19 + 5), Packed(mute)},
                         {UWORD(4259 + 19 + 2), Packed(mute)}, {UWORD(4259 + 19 + 5), Packed(sel)},
                         {UWORD(4403 + 12 + 0), PackedCC(blank)}, {UWORD(4403 + 12 + 3), PackedCC(level)}};
    for (const Sent& s : sent)
        EXPECT_EQ(mLumo6->DataReceivedWithMethod(s.method), std::vector<std::vector<UBYTE>>{s.data}) << s.method;
    // The total rules out messages to any parameter not listed in the table.
    EXPECT_EQ(Params(mLumo6).size(), 6u);
    EXPECT_EQ(changes, (std::vector<std::string>{"key 102", "key 105", "cc 100", "cc 103"}));

    // Equal settings: nothing to send; the keys still announce themselves.
    mLumo6->ClearReceived();
    changes.clear();
    // Keys 7 and 8 were never set, so both still hold the same unused setting, as do the LEDs and
    // controllers swapped next.
    mManager->SwapSoftSwitchSettings(1, 7, 8);
    mManager->SwapSoftLEDSettings(1, 7, 8);
    mManager->SwapCCSettings(1, 4, 5);
    // A layer beyond the records: no copies, no swap.
    mManager->SwapSoftSwitchSettings(cIPCtlrUIManager::kMaxLayers, 2, 5);
    Pump();
    EXPECT_TRUE(Params(mLumo6).empty());
    EXPECT_EQ(changes, (std::vector<std::string>{"key 107", "key 108"}));
    // The lambdas hold a reference to the local list, while the manager lives on until
    // DestroyObjects. Without the disconnects, a signal during teardown would write to a list that
    // is gone.
    QObject::disconnect(keys);
    QObject::disconnect(controllers);
}

TEST_F(IPCtlrUIManagerTest, ANewSlotUnlinksAtOnceAndLinksTenIdleTicksLater)
{
    // Names count from 01 and slots from 0, so slot 2 is "Manager 03".
    cProbeNetObject* lumo8 = Remote("Surface Lumo8 Manager 03", 4153, 4291, 4445, 23, 8);
    Make();
    Tick();
    LinkAll();
    mLog.clear();
    mManager->SelectedSlotChanged(eIPControllerLumo8, 2);
    // This tick only drops the old links; the model already reads as the new one although nothing
    // is linked to it yet.
    Tick();
    EXPECT_FALSE(mManager->IsLinked());
    EXPECT_EQ(mManager->GetModel(), eIPControllerLumo8);
    LinkAll();
    mLumo6->ClearReceived();
    // Nine further ticks must change nothing; the tenth, after the count is taken, starts the new
    // links.
    for (int tick = 0; tick < 9; ++tick)
        Tick();
    EXPECT_TRUE(mLog.empty());
    EXPECT_FALSE(mManager->IsLinked());
    // The made count runs on from the first controller's links, so only the difference belongs to
    // the Lumo8: 2 + 2 x 6 x (23 + 23 + 8) = 650.
    const ULONG madeBefore = gSystemBuilder->GetMadeCount();
    Tick();
    EXPECT_EQ(mLog, (std::vector<std::string>{"unit", "layer 0"}));
    LinkAll();
    // The Lumo8's whole map: every own parameter but none spare.
    EXPECT_EQ(gSystemBuilder->GetMadeCount() - madeBefore, 650u);
    EXPECT_TRUE(mManager->IsLinked());
    EXPECT_EQ(mManager->GetSwitchCount(), 23);

    // The old controller no longer hears this one; the new one does.
    lumo8->ClearReceived();
    const cChannelBasedSoftSetting mute(eSoftFunctionMute, {eInputChannelStrip, 3}, eRGBLEDRed);
    // LED 22 is the last of the Lumo8's 23 and does not exist on a Lumo6, so the new model's range
    // must be in force.
    mManager->SetSoftLEDSetting(0, 22, &mute);
    Pump();
    EXPECT_TRUE(Params(mLumo6).empty());
    EXPECT_EQ(Methods(lumo8), std::vector<UWORD>{UWORD(4291 + 22)});

    // The same selection again does nothing.
    mLog.clear();
    mManager->SelectedSlotChanged(eIPControllerLumo8, 2);
    // Twelve ticks go past the ten-tick wait, so a relink wrongly started by the repeated
    // selection would show.
    for (int tick = 0; tick < 12; ++tick)
        Tick();
    EXPECT_TRUE(mLog.empty());
    EXPECT_TRUE(mManager->IsLinked());
}

TEST_F(IPCtlrUIManagerTest, ThreeLayersOnALumo6GiveKeys12To14LayerFunctions)
{
    Make();
    Tick();
    LinkAll();
    // A stale layer key in layer 4 turns Unused.
    const cIPCtlrLayerSoftSetting stale(eSoftFunctionLayerChange, 5, eRGBLEDGreen);
    mManager->SetSoftSwitchSetting(4, 17, &stale);
    Pump();
    mLumo6->ClearReceived();
    mManager->SetNumberOfLayers(3);
    Pump();
    EXPECT_EQ(mLumo6->DataReceivedWithMethod(4104), std::vector<std::vector<UBYTE>>{{3}});
    for (UBYTE layer = 0; layer < 6; ++layer) {
        for (UWORD key = 12; key < 18; ++key) {
            std::unique_ptr<cSoftSetting> s(mManager->GetSoftSwitchSettingCopy(layer, key));
            // Key 12 selects layer 0, key 13 layer 1 and key 14 layer 2, in each of the three
            // layers in use. Keys 15 to 17 and the unused layers must hold no layer function.
            const bool layerKey = layer < 3 && key < 15;
            ASSERT_EQ(s->GetFunction(), layerKey ? eSoftFunctionLayerChange : eSoftFunctionUnused)
                << int(layer) << "/" << key;
            if (layerKey) {
                EXPECT_TRUE(*s == cIPCtlrLayerSoftSetting(eSoftFunctionLayerChange, UBYTE(key - 12), eRGBLEDGreen));
            }
        }
    }
    // 9 switches and 9 LEDs set, and the stale key's switch and LED cleared.
    EXPECT_EQ(Params(mLumo6).size(), 1u + 18u + 1u);
    mLumo6->ClearReceived();
    mManager->SetNumberOfLayers(3);
    Pump();
    EXPECT_TRUE(Params(mLumo6).empty());
}

TEST_F(IPCtlrUIManagerTest, AssigningAChannelOnALumo8TouchesTheStripsControllerAndItsTwoKeys)
{
    cProbeNetObject* lumo8 = Remote("Surface Lumo8 Manager 01", 4153, 4291, 4445, 23, 8);
    Make();
    // The slot is chosen before the first tick. The loop of twelve ticks then outlasts the
    // relinking wait, and the second LinkAll completes what it queued.
    mManager->SelectedSlotChanged(eIPControllerLumo8, 0);
    Tick();
    LinkAll();
    for (int tick = 0; tick < 12; ++tick)
        Tick();
    LinkAll();
    ASSERT_EQ(mManager->GetModel(), eIPControllerLumo8);
    lumo8->ClearReceived();
    mManager->ChannelStripAssigned(0, 3, {eInputChannelStrip, 9}, {});
    Pump();
    // The order is part of the check: the controller first, then switch and LED of the upper key,
    // then of the lower. The lower key is 8 after the upper, so strip 3 uses keys 3 and 11.
    EXPECT_EQ(Methods(lumo8), (std::vector<UWORD>{4445 + 3, 4153 + 3, 4291 + 3, 4153 + 11, 4291 + 11}));
    std::unique_ptr<cIPCtlrContinuousControllerSetting> cc(mManager->GetSoftContinuousControllerSettingCopy(0, 3));
    EXPECT_EQ(cc->GetFunction(), eIPCtlrCCInputLevel);
    EXPECT_EQ(cc->GetLowLimit(), 0x5800);
    EXPECT_EQ(cc->GetHighLimit(), 0x8A00);
    std::unique_ptr<cSoftSetting> upper(mManager->GetSoftSwitchSettingCopy(0, 3));
    std::unique_ptr<cSoftSetting> lower(mManager->GetSoftSwitchSettingCopy(0, 11));
    // Mute and PAFL are the functions a first run gives the upper and lower keys, so the
    // assignment takes them from the defaults.
    EXPECT_EQ(upper->GetFunction(), eSoftFunctionMute);
    EXPECT_EQ(lower->GetFunction(), eSoftFunctionPAFL);
    // The same assignment again sends nothing.
    lumo8->ClearReceived();
    mManager->ChannelStripAssigned(0, 3, {eInputChannelStrip, 9}, {});
    Pump();
    EXPECT_TRUE(Params(lumo8).empty());
    // Only one layer is in use, and index 6 lies beyond the six layers of records as well.
    ExpectError("LayerIndex 6 out of range. mNumberOfLayers = 1");
    mManager->ChannelStripAssigned(6, 3, {eInputChannelStrip, 9}, {});
}

TEST_F(IPCtlrUIManagerTest, AFirstRunWritesTheDefaultFilesAndBadContentFallsBack)
{
    Make();
    // Making the manager is enough to write the files; no tick or link is needed. The numbers
    // stand for the functions: 2 is Mute, 3 is Sel and 5 is PAFL.
    EXPECT_EQ(ReadFile(cIPCtlrUIManager::UpperKeyFunctionFile(false)), "2");
    EXPECT_EQ(ReadFile(cIPCtlrUIManager::LowerKeyFunctionFile(false)), "5");
    EXPECT_EQ(ReadFile(cIPCtlrUIManager::CCShiftFunctionFile()), "1");
    // This manager was made with false, so the files of the other kind are left alone.
    EXPECT_EQ(ReadFile(cIPCtlrUIManager::UpperKeyFunctionFile(true)), "<missing>");
    mManager->SetDefaultUpperSoftKeyFunction(eSoftFunctionSel, false);
    EXPECT_EQ(ReadFile(cIPCtlrUIManager::UpperKeyFunctionFile(false)), "3");
    // The manager is dropped so that the next Make has to read its defaults from disk.
    mManager.reset();

    QFile lower(cIPCtlrUIManager::LowerKeyFunctionFile(false));
    ASSERT_TRUE(lower.open(QIODevice::WriteOnly));
    // 23 reads as a number but is not accepted as a function, so the lower key returns to PAFL and
    // the file to "5". The upper key's "3" from the earlier call survives.
    lower.write("23\n");
    lower.close();
    ExpectError("Unknown Soft Function Type");
    Make();
    EXPECT_EQ(mManager->GetDefaultUpperSoftKeyFunction(), eSoftFunctionSel);
    EXPECT_EQ(mManager->GetDefaultLowerSoftKeyFunction(), eSoftFunctionPAFL);
    EXPECT_EQ(ReadFile(cIPCtlrUIManager::LowerKeyFunctionFile(false)), "5");
}

// The first line of the file is read, at most 63 bytes of it with its end,
// and the number in it taken with the spaces around it; anything else
// falls back to the default, which is written back.
TEST_F(IPCtlrUIManagerTest, TheDefaultFilesFirstLineIsTheirNumber)
{
    // The rows are written before any manager exists, and QFile does not create a missing folder.
    ASSERT_TRUE(QDir().mkpath(cFileLocations::DataDirectory()));
    const QString path = cIPCtlrUIManager::UpperKeyFunctionFile(false);
    // An accepted file keeps its exact bytes, spaces and second line included; a refused one is
    // replaced by "2". With 62 spaces the digit is byte 63 and is read; with 63 spaces it is byte
    // 64, so only blanks are seen and the default applies.
    const struct {
        const char* mName;
        QByteArray mContent;
        eSoftFunction mFunction;
        QByteArray mAfter;
    } cases[] = {
        {"a line", "3\n", eSoftFunctionSel, "3\n"},
        {"spaces and a carriage return", " 4 \r\n", eSoftFunctionMix, " 4 \r\n"},
        {"no line end", "4", eSoftFunctionMix, "4"},
        {"only the first line", "3\n9\n", eSoftFunctionSel, "3\n9\n"},
        {"the number at byte 63", QByteArray(62, ' ') + "3", eSoftFunctionSel, QByteArray(62, ' ') + "3"},
        {"the number past byte 63", QByteArray(63, ' ') + "3", eSoftFunctionMute, "2"},
        {"the number on the second line", "\n3\n", eSoftFunctionMute, "2"},
        {"empty", "", eSoftFunctionMute, "2"},
        {"not a number", "x3\n", eSoftFunctionMute, "2"},
    };
    for (const auto& row : cases) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << row.mName;
        file.write(row.mContent);
        file.close();
        Make();
        EXPECT_EQ(mManager->GetDefaultUpperSoftKeyFunction(), row.mFunction) << row.mName;
        EXPECT_EQ(ReadFile(path), row.mAfter.toStdString()) << row.mName;
        // Each row needs a new manager, since the file is read when one is made.
        mManager.reset();
    }
    // A folder where the file should be: refused, the default kept, and the
    // file it cannot write logged.
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QDir().mkpath(path));
    ExpectError("Could not open file " + path.toStdString());
    Make();
    EXPECT_EQ(mManager->GetDefaultUpperSoftKeyFunction(), eSoftFunctionMute);
    mManager.reset();
    // The folder is removed so that it does not stay in the place of the defaults file.
    ASSERT_TRUE(QDir(path).removeRecursively());
}

TEST_F(IPCtlrUIManagerTest, OutOfRangeAndShortInputIsRefused)
{
    Make();
    Tick();
    LinkAll();
    const cUnusedSoftSetting unused(eRGBLEDOff);
    ExpectError("Soft switch index 19 greater than total number of soft switches 19");
    // Indexes run from 0 to 18 on a Lumo6, so 19 is the first one refused.
    mManager->SetSoftSwitchSetting(0, 19, &unused);
    ExpectError("Message too short");
    // Each message is one byte short: none for the one-byte layer count, one for the two-byte
    // parameter. The layer count must stay at 1.
    mLumo6->SetParameter(4104, {}, true);
    mLumo6->SetParameter(4105, {1}, true);
    Pump();
    EXPECT_EQ(mManager->GetNumberOfLayers(), 1);
    mManager->SetPAFLNumber(3);
    EXPECT_EQ(mManager->GetPAFLNumber(), 0) << "the surface instance takes the surface's number";
}

} // namespace
