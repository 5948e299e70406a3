// The soft keys' stored assignments, as the manager keeps them in the storage
// image and as a scene holds them (the status block), read back in hundreds of
// damaged forms: no crash, no read past a record or a block, every key with a
// control, the keys not hit keeping what was stored, and what the manager
// then holds can be sent and read again.
#include "SoftControlManagerFixture.h"

#include "support/DamagedFiles.h"

#include "KRX/KRXCommon/SoftSettings/SurfaceSoftSettingFactory.h"

#include <random>

namespace {

constexpr std::uint32_t kSoftKeyStormSeed = 20270104;
constexpr int kSoftKeySlots = 52;

class SoftKeyDamagedFileStormTest : public cSoftControlManagerTest
{
protected:
    void SetUp() override
    {
        cSoftControlManagerTest::SetUp();
        // The engine objects a key of any channel kind links to (a damaged
        // record names any), and the bank switcher of the scene-and-PAFL keys.
        const std::pair<const char*, UWORD> engines[] = {{"Mix Mixer", 0xA300},         {"FX Send Mixer", 0x1040},
                                                         {"FX Return Mixer", 0x1960},   {"DCA Levels and Mutes", 0x1060},
                                                         {"Monitor Mixer", 0x1040},     {"Bank Switcher Manager", 0x1010}};
        for (const auto& [name, parameters] : engines)
            mEngines.push_back(std::make_unique<cProbeNetObject>(name, parameters));
        // The tap tempo keys link to their FX unit, the talkback ones to the
        // 0 dB input, the scene go and select keys to the scene select object.
        for (int unit = 0; unit < 16; ++unit)
            mEngines.push_back(std::make_unique<cProbeNetObject>(KeyName("FX Manager %02d", unit).c_str(), 0x1100));
        mEngines.push_back(std::make_unique<cProbeNetObject>("Zero dB Mic-Pre", 0x1010));
        mEngines.push_back(std::make_unique<cProbeNetObject>("Surface Scene Select", 0x1010));
        // Damaged records and blocks are read in part or refused with a
        // logged error: what is checked here is what the manager leaves.
        AllowError("");
    }
    void DestroyObjects() override
    {
        cSoftControlManagerTest::DestroyObjects();
        mEngines.clear();
    }
    // Settings of every kind the surface's keys take, none at its defaults.
    static std::vector<tSetting> EveryKind()
    {
        std::vector<tSetting> kinds;
        kinds.emplace_back(new cChannelBasedSoftSetting(eSoftFunctionMute, {eInputChannelStrip, 17}, eRGBLEDRed));
        kinds.emplace_back(new cChannelBasedSoftSetting(eSoftFunctionSel, {eMonoAuxChannelStrip, 3}, eRGBLEDBlue));
        kinds.emplace_back(new cLevelSoftSetting(eSoftFunctionLevelUp, {eInputChannelStrip, 40}, 100, 900, eRGBLEDGreen));
        kinds.emplace_back(new cSendLevelSoftSetting(eSoftFunctionSendLevelDown, {eInputChannelStrip, 5},
                                                     {eStereoAuxChannelStrip, 2}, 10, 700, eRGBLEDMagenta));
        kinds.emplace_back(new cPAFLSoftSetting({eMainChannelStrip, 0}, eRGBLEDYellow, 1, true));
        kinds.emplace_back(new cPAFLComboSoftSetting({eInputChannelStrip, 9}, ePAFLComboMixOnly, 37, eRGBLEDCyan, 0, true));
        kinds.emplace_back(new cPAFLClearSoftSetting(1, true, eRGBLEDWhite));
        kinds.emplace_back(new cSceneRecallSoftSetting(123, eRGBLEDGreen));
        kinds.emplace_back(new cSceneGoSoftSetting(true, eRGBLEDRed));
        kinds.emplace_back(new cSceneSelectSoftSetting(eSceneSelectPrevious, eRGBLEDBlue));
        kinds.emplace_back(new cCustomMIDISoftSetting({0xF0, 0x43, 0x10, 0x4C, 0x02, 0x01, 0x00, 0x40, 0x7F, 0x55, 0x2A, 0xF7},
                                                      {0x80, 0x40, 0x00}, eRGBLEDCyan));
        kinds.emplace_back(new cTapTempoSoftSetting(false, 3, true, eRGBLEDYellow));
        kinds.emplace_back(new cChannelBasedSoftSetting(eSoftFunctionMuteGroupOn, {eDCAChannelStrip, 26}, eRGBLEDGreen));
        kinds.emplace_back(new cUnusedSoftSetting(eRGBLEDMagenta));
        return kinds;
    }
    // Each slot one of the kinds, stored through a status block as a scene
    // recall applies it; the image is closed and its bytes returned.
    QByteArray StoreGoodImage()
    {
        const std::vector<tSetting> kinds = EveryKind();
        mGood.clear();
        for (int slot = 0; slot < kSoftKeySlots; ++slot)
            mGood.emplace_back(kinds[size_t(slot * 5 % int(kinds.size()))]->CreateNewCopy());
        mGoodStatus = StatusOf(2, 26, 26, Pointers(mGood));
        SendStatus(M_ALL_SET_CURRENT_STORE, mGoodStatus);
        Tick();
        LinkAll();
        EXPECT_EQ(Status(), BytesOf(mGoodStatus));
        Close();
        return DamagedFiles::Read(Image());
    }
    // Every key has a control, and the status the manager sends is read whole
    // by another manager and comes back the same.
    void ExpectWholeManager()
    {
        for (UWORD slot = 0; slot < kSoftKeySlots; ++slot)
            ASSERT_NE(mManager->GetControl(slot), nullptr) << "slot " << slot;
        const tBytes status = Status();
        cQZNetMessage again;
        again.SetData(status.data(), UWORD(status.size()));
        std::vector<std::unique_ptr<cSoftSetting>> read;
        UWORD position = cSoftControlManager::kStatusHeaderSize;
        ASSERT_TRUE(cSurfaceSoftSettingFactory().FromQZNetMessageBlock(again, position, kSoftKeySlots, read))
            << "the manager's status cannot be read whole";
        SendStatus(M_ALL_SET_CURRENT_STORE, again);
        Tick();
        LinkAll();
        EXPECT_EQ(Status(), status);
    }

    std::vector<std::unique_ptr<cProbeNetObject>> mEngines;
    std::vector<tSetting> mGood;
    cQZNetMessage mGoodStatus;
};

} // namespace

TEST_F(SoftKeyDamagedFileStormTest, StoredRecordsAtStart)
{
    const QByteArray good = StoreGoodImage();
    const QByteArray records = RecordsOf(mGood);
    const int at = good.indexOf(records);
    ASSERT_GE(at, 0) << "the records are not in the image";
    constexpr int kSize = int(cSoftSetting::kRecordSize);

    std::vector<sDamagedFile> all;
    // Flipped bytes anywhere in the records, and the function, colour and
    // string length bytes of seeded hitSlots set to the edges.
    sDamageOptions options;
    options.mCuts = 0;
    options.mFlips = 120;
    std::mt19937 random(kSoftKeyStormSeed);
    std::uniform_int_distribution<int> anySlot(0, kSoftKeySlots - 1);
    std::vector<int> hitSlots = {0, 10, kSoftKeySlots - 1}; // 10 is the custom MIDI one
    for (int i = 0; i < 5; ++i)
        hitSlots.push_back(anySlot(random));
    for (int slot : hitSlots)
        for (int field : {0, 1, 2, 3, 4})
            options.mFields.push_back({slot * kSize + field, 1});
    for (sDamagedFile& damaged : DamagedFiles::Versions(records, kSoftKeyStormSeed, options))
        if (damaged.mBytes.size() == records.size())
            all.push_back(std::move(damaged));
    // Every function code in one slot, the rest of its record as stored; a
    // record all 0xFF; a record of seeded bytes.
    for (int code = 0; code < 256; ++code) {
        QByteArray bytes = records;
        bytes[10 * kSize] = char(code);
        all.push_back({"function code " + std::to_string(code) + " in slot 10", bytes});
    }
    for (int slot : hitSlots) {
        QByteArray bytes = records;
        bytes.replace(slot * kSize, kSize, QByteArray(kSize, '\xFF'));
        all.push_back({"slot " + std::to_string(slot) + " all 0xFF", bytes});
        std::uniform_int_distribution<int> byte(0, 255);
        for (int i = 0; i < kSize; ++i)
            bytes[slot * kSize + i] = char(byte(random));
        all.push_back({"slot " + std::to_string(slot) + " of seeded bytes", bytes});
    }

    for (const sDamagedFile& damaged : all) {
        SCOPED_TRACE(damaged.mWhat);
        QByteArray image = good;
        image.replace(at, records.size(), damaged.mBytes);
        Close();
        ASSERT_TRUE(DamagedFiles::Write(Image(), image));
        Open();
        // The hitSlots whose records were not hit keep their settings.
        for (int slot = 0; slot < kSoftKeySlots; ++slot) {
            if (damaged.mBytes.mid(slot * kSize, kSize) == records.mid(slot * kSize, kSize)) {
                EXPECT_TRUE(mManager->GetSetting(UWORD(slot)) == *mGood[size_t(slot)]) << "slot " << slot;
            }
        }
        // Reading never rewrites the records.
        Close();
        ASSERT_EQ(DamagedFiles::Read(Image()).mid(at, records.size()), damaged.mBytes);
        Open();
        ExpectWholeManager();
    }
}

// The status block as a scene stores it, damaged, applied as a scene recall
// applies it: refused whole or read whole, and what is applied is stored.
TEST_F(SoftKeyDamagedFileStormTest, StatusBlocksOfAScene)
{
    const QByteArray image = StoreGoodImage();
    const tBytes good = BytesOf(mGoodStatus);
    sDamageOptions options;
    options.mCuts = 120;
    options.mFlips = 120;
    options.mFields = {{0, 1}, {1, 2}, {3, 2}};
    options.mPresentSizes = {{{1, 2}, 40}, {{3, 2}, 40}};
    const QByteArray block(reinterpret_cast<const char*>(good.data()), int(good.size()));
    for (const sDamagedFile& damaged : DamagedFiles::Versions(block, kSoftKeyStormSeed, options)) {
        SCOPED_TRACE(damaged.mWhat);
        Close();
        ASSERT_TRUE(DamagedFiles::Write(Image(), image));
        Open();
        cQZNetMessage status;
        status.SetData(damaged.mBytes.constData(), UWORD(damaged.mBytes.size()));
        SendStatus(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, status);
        Tick();
        LinkAll();
        const tBytes after = Status();
        ExpectWholeManager();
        // What the manager holds is in the image.
        Open();
        EXPECT_EQ(Status(), after);
    }
}
