#include "SurfaceRootTestSupport.h"
#include "KRX/KRXCommon/SettingsKeys.h"

TEST_F(cSurfaceRootTest, PhaseOneBuildsBoardsAndIdentityPerModel)
{
    struct sCase {
        int mConsoleID;
        eUnitType mType;
        size_t mMotorFaderBoards;
    };
    for (const sCase& c : {sCase{8, eUnitTypeKestrowSurface, 2}, sCase{9, eUnitTypeLindaroSurface, 3},
                           sCase{10, eUnitTypeMavrelSurface, 3}}) {
        if (mRackProbes.empty())
            CreateProbes();
        SCOPED_TRACE(c.mConsoleID);
        QSettings().setValue(SETTING_CONSOLE_ID, c.mConsoleID);
        cSurface surface(&mApplication);
        LinkAll(200);
        EXPECT_EQ(cSurface::eBootOK, surface.GetBootFailure());
        EXPECT_EQ(c.mType, surface.GetUnitType());
        EXPECT_EQ(c.mMotorFaderBoards, surface.GetMotorFaderUSBManagers().size());
        ASSERT_NE(nullptr, surface.GetSurfaceIdentification());
        EXPECT_STREQ("No Device",
                     surface.GetSurfaceIdentification()->GetBoardVersion(cSurfaceIdentification::eProcessingBoard));
        // Nothing of the second phase exists before the rack has answered.
        EXPECT_FALSE(surface.IsPhaseTwoBuilt());
        EXPECT_EQ(nullptr, surface.GetSurfaceUserIdentification());
        surface.NewMixerConfiguration(false, true);
        surface.NewInputConfiguration();
    }
    QSettings().remove(SETTING_CONSOLE_ID);
}

// A blank image and the default configuration: the left bank's first strip
// shows input 1, and its fader reaches the input mixer once.
TEST_F(cSurfaceRootTest, PhaseTwoLinksTheStripsToTheRack)
{
    Start();
    ASSERT_TRUE(mSurface->IsPhaseTwoBuilt());
    ASSERT_NE(nullptr, RootChannels());
    EXPECT_STREQ("Surface Strip, Input Channel 01", RootChannels()->GetChannel(eInputChannelStrip, 0)->GetObjectName());
    EXPECT_EQ(128u + 16u + 24u + 22u + 2u, RootChannels()->GetAllStrips().size());

    // The left bank's first motor fader, moved by hand on its board.
    cMotorFaderUSBDriver* left = FaderBoard(0);
    cChannelsTestEngine* mixer = RackProbe("Input Mixer");
    Tick(2);
    Pump();
    mixer->ClearReceived();
    left->SetMotorFaderMoveFlag(0, false);
    left->SetMotorFaderScaleValue(0, 150);
    left->SetMotorFaderMoveFlag(0, false);
    Tick();
    Pump();
    ASSERT_EQ(1u, mixer->DataReceivedWithMethod(0x3000).size());
    // The bank does not drive the fader it was moved by.
    EXPECT_FALSE(left->GetMotorFaderMoveFlag(0));
    EXPECT_EQ(150, left->GetMotorFaderScaleValue(0));

    // The engine's change drives the fader.
    mixer->SetParameter(0x3000, Word(0x8000), true);
    Pump();
    EXPECT_TRUE(left->GetMotorFaderMoveFlag(0));
    const UBYTE driven = left->GetMotorFaderScaleValue(0);
    EXPECT_NE(150, driven);
    mixer->ClearReceived();
    Tick(10);
    Pump();
    EXPECT_TRUE(mixer->DataReceivedWithMethod(0x3000).empty());
    EXPECT_EQ(driven, left->GetMotorFaderScaleValue(0));

    // A second start is refused.
    ExpectError("Surface start refused: already started");
    mSurface->InitialEnquiryComplete(mRack);
}

// The image is never cleared: a restart of the run loop finds what the
// surface stored.
TEST_F(cSurfaceRootTest, ImageIsKeptAcrossARestart)
{
    Start();
    SendTo(mSurface->GetBankSwitcherManager(), cBankSwitcherManager::M_ROTARY_FUNCTION, {1});
    EXPECT_EQ(eRotaryFunctionPan, mSurface->GetBankSwitcherManager()->GetRotaryFunction());
    Stop();
    Start();
    EXPECT_EQ(eRotaryFunctionPan, mSurface->GetBankSwitcherManager()->GetRotaryFunction());
}

// A mixer change that comes with a show recall waits for the recall's input
// configuration, or for the recall's end when none comes.
TEST_F(cSurfaceRootTest, ConfigurationChangesRebuildTheStrips)
{
    Start();
    EXPECT_EQ(nullptr, RootChannels()->GetChannel(eMonoAuxChannelStrip, 6));
    mRack.mMixer = MakeMixerConfiguration(2, 1, 4, 1, 7, 3, eMainMixLR, 2, 2, 1);
    mSurface->NewMixerConfiguration(true, true);
    EXPECT_EQ(nullptr, RootChannels()->GetChannel(eMonoAuxChannelStrip, 6));
    mSurface->ShowRecallEnded();
    EXPECT_NE(nullptr, RootChannels()->GetChannel(eMonoAuxChannelStrip, 6));
    EXPECT_EQ(7, mSurface->GetMixerConfiguration().mNumberOfMonoAuxes);
    LinkAll(3000);

    mRack.mInputs.mIPStereoConfiguration.mStereo[0] = 1;
    mSurface->NewInputConfiguration();
    EXPECT_EQ(nullptr, RootChannels()->GetChannel(eInputChannelStrip, 1));
    EXPECT_TRUE(mSurface->GetInputConfiguration().IsPairStereo(0));
    LinkAll(3000);
}

// A scene's filter is merged with the surface's scene safes and handed out:
// the banks their flags, the MIDI strips theirs.
TEST_F(cSurfaceRootTest, RecallFiltersReachTheirOwners)
{
    Start();
    mSurface->GetSurfaceSceneSafeManager()->SetBankSwitcherLeftSafe(true);
    cSurfaceSceneSafesOrRecallFilter scene;
    scene.mOther.mFlag[sSurfaceOtherSceneSafeRecallFilters::eBankSwitcherRight] = true;
    scene.mMIDIStrip[3].mFlag[sMIDIStripSceneSafeRecallFilters::eMIDI] = true;
    scene.mSurfacePreamp[2].mFlag[0] = true;
    mSurface->SetRecallFilters(scene);
    // The surface's own mic preamps, one flag each.
    cSurfaceMicPreDriver* micPre = mSurface->GetMicPreDriver();
    ASSERT_NE(nullptr, micPre);
    for (UBYTE i = 0; i < cSurfaceSceneSafesOrRecallFilter::kSurfacePreamps; ++i)
        EXPECT_EQ(i == 2, micPre->GetAnalogueInput(i)->GetRecallFilter()) << int(i);
    cBankSwitcherManager* manager = mSurface->GetBankSwitcherManager();
    EXPECT_TRUE(manager->GetBank(eBankLeft)->mRecallFilter);
    EXPECT_TRUE(manager->GetBank(eBankRight)->mRecallFilter);
    EXPECT_TRUE(mChannelsFactory->mBuilder.mMIDIFilters.at(3));
    EXPECT_FALSE(mChannelsFactory->mBuilder.mMIDIFilters.at(4));
    // The scene's own filter is left as it came.
    EXPECT_FALSE(scene.mOther.mFlag[sSurfaceOtherSceneSafeRecallFilters::eBankSwitcherLeft]);
}

// The flags of the surface's patch, its expander's outputs and its expander's
// preamps reach the mapper and the expander drivers, and a later recall
// without them clears them again.
TEST_F(cSurfaceRootTest, RecallFiltersReachThePatchAndTheExpander)
{
    Start();
    cSurfaceCorvexAnalogueInputDriver* analogue = mSurface->GetCorvexAnalogueInputDriver();
    cSurfaceCorvexDigitalInputDriver* digitalIn = mSurface->GetCorvexDigitalInputDriver();
    cSurfaceCorvexDigitalOutputDriver* digitalOut = mSurface->GetCorvexDigitalOutputDriver();
    ASSERT_NE(nullptr, analogue);
    ASSERT_NE(nullptr, digitalIn);
    ASSERT_NE(nullptr, digitalOut);
    cSurfaceSceneSafesOrRecallFilter scene;
    scene.mOther.mFlag[sSurfaceOtherSceneSafeRecallFilters::eOutputPolarity] = true;
    scene.mOther.mFlag[sSurfaceOtherSceneSafeRecallFilters::eDigitalOutputSampleRate] = true;
    scene.mExpanderPreamp[4].mFlag[0] = true;  // even: also digital input 3
    scene.mExpanderPreamp[9].mFlag[0] = true;  // odd: the preamp only
    scene.mExpanderPreamp[31].mFlag[0] = true;
    cSurfaceSceneSafesOrRecallFilter none;
    for (bool filtered : {true, false}) {
        SCOPED_TRACE(filtered);
        mSurface->SetRecallFilters(filtered ? scene : none);
        EXPECT_EQ(filtered, mSurface->GetSurfaceChannelMapper()->GetRecallFilter());
        for (UBYTE o = 0; o < cSurfaceCorvexDigitalOutputDriver::kOutputs; ++o)
            EXPECT_EQ(filtered, digitalOut->GetZv32DigitalOutput(o)->GetRecallFilter()) << int(o);
        for (UBYTE i = 0; i < cSurfaceCorvexAnalogueInputDriver::kInputs; ++i)
            EXPECT_EQ(filtered && (i == 4 || i == 9 || i == 31), analogue->GetAnalogueInput(i)->GetRecallFilter())
                << int(i);
        for (UBYTE d = 0; d < cSurfaceCorvexDigitalInputDriver::kInputs; ++d)
            EXPECT_EQ(filtered && d == 2, digitalIn->GetZv32DigitalInput(d)->GetRecallFilter()) << int(d);
    }
    // The link LEDs follow the option-card slots, with the always-on bit.
    ASSERT_NE(nullptr, mSurface->GetOptionCardManager());
    EXPECT_EQ(UBYTE(mSurface->GetOptionCardManager()->GetMaskByte() | cSurfaceHSLinkStatusDriver::kAlwaysOnMask),
              mSurface->GetHSLinkStatusDriver()->GetLEDMask());
    EXPECT_EQ(2, mSurface->GetOptionCardManager()->GetNumberOfSlots());
    EXPECT_EQ(3, mSurface->GetOptionCardManager()->GetFirstSlot());
}

// A card in the surface's second slot gets its net object once the rack has
// answered, and the slot's recall filter flag decides whether a scene recall
// reaches its settings.
TEST_F(cSurfaceRootTest, RecallFilterReachesTheOptionCardOfItsSlot)
{
    QSettings().setValue(SETTING_SURFACE_OPTION_CARDS, QStringList{"0", "4"});
    Start();
    cPortBPlusManager* cards = mSurface->GetOptionCardManager();
    ASSERT_NE(nullptr, cards);
    EXPECT_EQ(nullptr, cards->GetDriver(0));
    ASSERT_NE(nullptr, cards->GetDriver(1));
    cNetObject* madi = cards->GetDriver(1)->GetNetObject();
    ASSERT_NE(nullptr, madi);
    EXPECT_STREQ("MADI Set-up Option Card, 05", madi->GetObjectName());
    const auto* driver =
        static_cast<const cMADIOptionCardDriver*>(static_cast<cPortBAdapter*>(cards->GetDriver(1))->GetCardDriver());
    const UBYTE before = driver->GetConfigByte();
    const std::vector<UBYTE> recalled = {1, 2, 0, 1, 1, 9};

    cSurfaceSceneSafesOrRecallFilter scene;
    scene.mOther.mFlag[sSurfaceOtherSceneSafeRecallFilters::eIOPortCard5] = true;
    mSurface->SetRecallFilters(scene);
    SendTo(madi, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, recalled);
    EXPECT_EQ(before, driver->GetConfigByte()) << "protected from the recall";

    // The first slot's flag is not this slot's.
    scene.mOther.mFlag[sSurfaceOtherSceneSafeRecallFilters::eIOPortCard5] = false;
    scene.mOther.mFlag[sSurfaceOtherSceneSafeRecallFilters::eIOPortCard4] = true;
    mSurface->SetRecallFilters(scene);
    SendTo(madi, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, recalled);
    EXPECT_NE(before, driver->GetConfigByte()) << "recalled";
    Stop();
    QSettings().remove(SETTING_SURFACE_OPTION_CARDS);
    EXPECT_FALSE(SurfaceRootTestFile::Registered("MADI Set-up Option Card, 05"));
}

// A surface scene holds the settings of the cards in the surface's slots:
// the objects of the fitted cards, slot by slot, are what a store queues.
TEST_F(cSurfaceRootTest, SceneHostNamesTheObjectsOfTheFittedCards)
{
    struct sCase
    {
        QStringList mCards;
        std::vector<std::string> mNames;
    };
    const sCase cases[] = {
        {{"3", "4"}, {"Vek Option Card Status. Option Card, 04", "MADI Set-up Option Card, 05"}},
        {{"0", "4"}, {"MADI Set-up Option Card, 05"}},
        {{"4", "0"}, {"MADI Set-up Option Card, 04"}},
        {{"0", "0"}, {}},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mCards.join(",").toStdString());
        QSettings().setValue(SETTING_SURFACE_OPTION_CARDS, c.mCards);
        Start();
        EXPECT_EQ(c.mNames, mSurface->GetOptionCardObjectNames());
        Stop();
    }
    QSettings().remove(SETTING_SURFACE_OPTION_CARDS);
}

// The discovery responder exists only when asked for, answers the surface's
// own find string with the identification's unit name, and goes at teardown.
TEST_F(cSurfaceRootTest, FindMeAnswersWithTheUnitName)
{
    Start();
    EXPECT_EQ(nullptr, mSurface->GetFindMe());
    mSurface->CreateFindMe(0);
    cFindMe* responder = mSurface->GetFindMe();
    ASSERT_NE(nullptr, responder);
    ASSERT_NE(0, responder->GetLocalPort());
    QUdpSocket asker;
    ASSERT_TRUE(asker.bind(QHostAddress(QHostAddress::LocalHost), 0));
    asker.writeDatagram(QByteArray("KRX Surface Find"), QHostAddress::LocalHost, responder->GetLocalPort());
    // A local datagram: bounded, usually the first round.
    for (int round = 0; round < 400 && !asker.hasPendingDatagrams(); ++round) {
        QCoreApplication::processEvents();
        asker.waitForReadyRead(5);
    }
    ASSERT_TRUE(asker.hasPendingDatagrams());
    QByteArray reply(int(asker.pendingDatagramSize()), 0);
    asker.readDatagram(reply.data(), reply.size());
    const char* unitName = mSurface->GetSurfaceIdentification()->UnitName();
    EXPECT_EQ(QByteArray(unitName, int(std::strlen(unitName)) + 1), reply);
    Stop();
}

// A new user without the "GEQ" permission ends graphic EQ on the faders.
TEST_F(cSurfaceRootTest, UserWithoutGEQPermissionEndsGEQOnFaders)
{
    Start();
    cBankSwitcherManager* manager = mSurface->GetBankSwitcherManager();
    manager->SelectChannel(RootChannels()->GetChannel(eMonoAuxChannelStrip, 0));
    manager->FlipFaderGEQ();
    Pump();
    const UBYTE mode = manager->GetBank(eBankLeft)->GetGEQMode();
    ASSERT_NE(0, mode);
    mApplication.mGranted = true;
    mSurface->UserChanged();
    EXPECT_EQ(mode, manager->GetBank(eBankLeft)->GetGEQMode());
    mApplication.mGranted = false;
    mSurface->UserChanged();
    EXPECT_EQ(0, manager->GetBank(eBankLeft)->GetGEQMode());
}

// Every model's started surface has its own panel: a motor fader and the
// strip objects per strip, a display board per four strips, the boards the
// calibration walks, and the banks drawing on the real displays.
TEST_F(cSurfaceRootTest, StartedSurfaceHasThePanelOfItsModel)
{
    using SurfaceRootTestFile::Registered;
    struct sCase {
        int mConsoleID;
        int mStrips;
        std::vector<UBYTE> mDisplayBoards;
        bool mMiddleBank;
    };
    const sCase cases[] = {
        {8, 20, {3, 4, 5, 6, 7}, false},
        {9, 28, {3, 4, 5, 11, 12, 6, 7}, true},
        {10, 36, {3, 4, 5, 11, 12, 15, 6, 7, 14}, true},
    };
    char name[96];
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mConsoleID);
        SetConsoleID(c.mConsoleID);
        Start();
        for (const char* format : {"Control Surface Motor Fader %02d", "Control Surface Channel %02d Mute Switch",
                                   "Control Surface Channel Meter %02d", "Control Surface GR Meter %02d"}) {
            std::snprintf(name, sizeof(name), format, c.mStrips);
            EXPECT_TRUE(Registered(name)) << name;
            std::snprintf(name, sizeof(name), format, c.mStrips + 1);
            EXPECT_FALSE(Registered(name)) << name;
        }
        for (const char* fixed : {"Control Surface Main Meter Mono", "Control Surface PAFL Mono Peak LED",
                                  "Control Surface Preamp Peak LED", "Control Surface PEQ Peak LED",
                                  "Control Surface Talk Switch", "Control Surface Middle Pre Post Switch",
                                  "Fader Calibration Manager"})
            EXPECT_TRUE(Registered(fixed)) << fixed;
        EXPECT_EQ(c.mMiddleBank, Registered("Control Surface Fader Bank 02 Radio Switch Manager"));

        EXPECT_EQ(c.mMiddleBank ? 3u : 2u, mSurface->GetMotorFaderUSBDrivers().size());
        size_t faders = 0;
        for (cMotorFaderUSBDriver* board : mSurface->GetMotorFaderUSBDrivers())
            faders += board->GetNumberOfFaders();
        EXPECT_EQ(size_t(c.mStrips), faders);
        std::vector<UBYTE> boards;
        for (const auto& display : mSurface->GetDisplayDrivers())
            boards.push_back(display->GetBoardId());
        EXPECT_EQ(c.mDisplayBoards, boards);
        ASSERT_NE(nullptr, mSurface->GetSwitchLEDDriver());
        EXPECT_EQ(c.mStrips, mSurface->GetSwitchLEDDriver()->GetNumberOfStrips());

        // The banks draw on the real displays: the first strip's name reaches
        // the first board's frame buffer.
        cDisplayADriver* first = mSurface->GetDisplayDrivers().front().get();
        bool drawn = false;
        for (UBYTE page = 0; page < cDisplayADriver::kPages && !drawn; ++page)
            for (UBYTE column : first->GetPage(0, page))
                drawn = drawn || column != 0;
        EXPECT_TRUE(drawn);
        Stop();
    }
    QSettings().remove(SETTING_CONSOLE_ID);
}

// The lock reaches every driver that records it, and the faders move again
// once it is lifted; every 50th tick sets the displays up again.
TEST_F(cSurfaceRootTest, LockAndTickReachTheDrivers)
{
    SetConsoleID(9);
    Start();
    auto boards = mSurface->GetMotorFaderUSBDrivers();
    ASSERT_EQ(3u, boards.size());
    for (cMotorFaderUSBDriver* board : boards)
        for (UBYTE f = 0; f < board->GetNumberOfFaders(); ++f)
            board->SetMotorFaderMoveFlag(f, false);
    mSurface->SetSurfaceLock(true);
    EXPECT_TRUE(mSurface->GetSwitchLEDDriver()->GetSurfaceLock());
    EXPECT_TRUE(mSurface->GetRotaryDriver()->GetSurfaceLock());
    for (cMotorFaderUSBDriver* board : boards)
        EXPECT_TRUE(board->GetSurfaceLock());
    mSurface->SetSurfaceLock(false);
    EXPECT_FALSE(mSurface->GetSwitchLEDDriver()->GetSurfaceLock());
    EXPECT_FALSE(mSurface->GetRotaryDriver()->GetSurfaceLock());
    for (cMotorFaderUSBDriver* board : boards) {
        EXPECT_FALSE(board->GetSurfaceLock());
        EXPECT_TRUE(board->GetMotorFaderMoveFlag(UBYTE(board->GetNumberOfFaders() - 1)));
    }

    for (const auto& display : mSurface->GetDisplayDrivers())
        display->SetEnabled(false);
    for (int t = 1; t < cSurface::kDisplayReinitialiseTicks; ++t)
        mSurface->TickEvent();
    for (const auto& display : mSurface->GetDisplayDrivers())
        EXPECT_FALSE(display->IsEnabled());
    mSurface->TickEvent();
    for (const auto& display : mSurface->GetDisplayDrivers())
        EXPECT_TRUE(display->IsEnabled());
    Stop();
    QSettings().remove(SETTING_CONSOLE_ID);
}

// "Fader Calibration Manager" walks every motor-fader board, the middle one
// included.
TEST_F(cSurfaceRootTest, CalibrationReachesEveryFaderBoard)
{
    SetConsoleID(10);
    Start();
    cNetObject* manager = gRegistryRouter->FindObjectByName(cFaderCalibrationManager::kObjectName);
    ASSERT_NE(nullptr, manager);
    auto boards = mSurface->GetMotorFaderUSBDrivers();
    ASSERT_EQ(3u, boards.size());
    SendTo(manager, cFaderCalibrationManager::M_ENTER, {});
    std::vector<std::vector<UBYTE>> before;
    for (cMotorFaderUSBDriver* board : boards) {
        EXPECT_TRUE(board->IsCalibrating());
        board->SetMotorFaderCalibrationScaleValue(0, 0x42);
        before.push_back(board->GetCalibrationRecord(0));
    }
    SendTo(manager, cFaderCalibrationManager::M_RECORD_POINT, {eFaderCalibration0dB});
    for (size_t b = 0; b < boards.size(); ++b)
        EXPECT_NE(before[b], boards[b]->GetCalibrationRecord(0)) << b;
    SendTo(manager, cFaderCalibrationManager::M_EXIT, {});
    for (cMotorFaderUSBDriver* board : boards)
        EXPECT_FALSE(board->IsCalibrating());
    Stop();
    QSettings().remove(SETTING_CONSOLE_ID);
}

// With two mains the mono peak LED follows the repeater's mono sum; a change
// to a mono main removes that link (under its old parameter) and links the
// main's own.
TEST_F(cSurfaceRootTest, MonoMeterFollowsTheMainMixMode)
{
    Start();
    ASSERT_EQ(eMainMixLR, mSurface->GetMixerConfiguration().mMainMixMode);
    EXPECT_EQ(0, mSurface->GetMonoMeterParamPoint());
    cSwitchLEDUSBDriver* leds = mSurface->GetSwitchLEDDriver();
    cProbeNetObject* repeater = Probe("Metering Repeater");
    auto monoPeakLit = [&] { return (leds->GetLEDByte(6) & 128) == 0; }; // active low
    repeater->SetParameter(0x194E, {1}, true);
    Pump();
    EXPECT_TRUE(monoPeakLit());
    repeater->SetParameter(0x194E, {0}, true);
    Pump();
    EXPECT_FALSE(monoPeakLit());

    mRack.mMixer = MakeMixerConfiguration(2, 1, 2, 1, 2, 1, eMainMixLRMsum, 1, 2, 1);
    mSurface->NewMixerConfiguration(false, true);
    LinkAll(3000);
    const UBYTE k = mRack.mMixer.GetNumberOfMixChannel(eMainChannelStrip, 2);
    ASSERT_NE(sMixerConfigurationSettings::kNoMix, k);
    EXPECT_EQ(0x15D7 + k, mSurface->GetMonoMeterParamPoint());
    EXPECT_EQ(0x18E7 + k, mSurface->GetMonoMeterPeakParamPoint());
    repeater->SetParameter(0x194E, {1}, true);
    Pump();
    EXPECT_FALSE(monoPeakLit());
    repeater->SetParameter(UWORD(0x18E7 + k), {1}, true);
    Pump();
    EXPECT_TRUE(monoPeakLit());
}

// Teardown leaves no panel object behind and the image holds what the
// drivers stored; a damaged block resets only its own owner.
TEST_F(cSurfaceRootTest, DamagedBlockResetsOnlyItsOwner)
{
    using SurfaceRootTestFile::Registered;
    Start();
    auto boards = mSurface->GetMotorFaderUSBDrivers();
    ASSERT_EQ(2u, boards.size());
    for (cMotorFaderUSBDriver* board : boards)
        board->SetFaderCalibrationPoint(eFaderCalibration0dB, 0, 0x5A);
    const std::vector<UBYTE> stored = boards[0]->GetCalibrationRecord(0);
    ASSERT_NE(stored, std::vector<UBYTE>(cMotorFaderUSBDriver::kDefaultRecord,
                                         cMotorFaderUSBDriver::kDefaultRecord + cMotorFaderUSBDriver::kRecordSize));
    SendTo(mSurface->GetBankSwitcherManager(), cBankSwitcherManager::M_ROTARY_FUNCTION, {1});
    Stop();
    EXPECT_FALSE(Registered("Control Surface Motor Fader 01"));
    EXPECT_FALSE(Registered("Fader Calibration Manager"));
    EXPECT_FALSE(Registered("Control Surface Main Meter Mono"));

    Start();
    EXPECT_EQ(stored, mSurface->GetMotorFaderUSBDrivers()[0]->GetCalibrationRecord(0));
    EXPECT_EQ(stored, mSurface->GetMotorFaderUSBDrivers()[1]->GetCalibrationRecord(0));
    // Damage the left board's head guard: the first motor-fader block of the
    // image, whose tail guard follows its 32 records.
    cNonVolatileStorageManager* storage = mSurface->GetStorageManager();
    UBYTE* image = storage->GetStartAddress();
    const sStorageGuardPair guard = StorageGuards::kMotorFaderUSBDriver;
    const ULONG tailOffset = 8 + ULONG(cMotorFaderUSBDriver::kMaxFaders) * cMotorFaderUSBDriver::kRecordSize;
    UWORD* head = nullptr;
    for (ULONG offset = 0; offset + tailOffset + 2 <= storage->GetSizeOfSRAM() && !head; offset += 8) {
        UWORD h, t;
        std::memcpy(&h, image + offset, 2);
        std::memcpy(&t, image + offset + tailOffset, 2);
        if (h == guard.mHead && t == guard.mTail)
            head = reinterpret_cast<UWORD*>(image + offset);
    }
    ASSERT_NE(nullptr, head);
    *head = UWORD(guard.mHead + 1);
    Stop();

    Start();
    const std::vector<UBYTE> defaults(cMotorFaderUSBDriver::kDefaultRecord,
                                      cMotorFaderUSBDriver::kDefaultRecord + cMotorFaderUSBDriver::kRecordSize);
    EXPECT_EQ(defaults, mSurface->GetMotorFaderUSBDrivers()[0]->GetCalibrationRecord(0));
    EXPECT_EQ(stored, mSurface->GetMotorFaderUSBDrivers()[1]->GetCalibrationRecord(0));
    EXPECT_EQ(eRotaryFunctionPan, mSurface->GetBankSwitcherManager()->GetRotaryFunction());
}

// The root with its own strip builder and every object it joins: per model and
// configuration the strips and managers are there under their names, every
// link is made (the builder goes idle with no error line) and teardown leaves
// nothing registered.
TEST_F(cSurfaceRootTest, OwnStripsAndManagersArePresentLinkedAndRemoved)
{
    struct sConfiguration {
        const char* mText;
        sMixerConfigurationSettings mMixer;
    };
    const sConfiguration configurations[] = {
        {"default", MakeMixerConfiguration(2, 1, 4, 1, 6, 3, eMainMixLR, 2, 2, 1)},
        {"no sends or auxes", MakeMixerConfiguration(4, 0, 0, 0, 0, 0, eMainMixLR, 1, 0, 0)},
        {"stereo sends and auxes", MakeMixerConfiguration(0, 0, 0, 3, 0, 5, eMainMixLRM, 1, 1, 1)},
    };
    const char* const managers[] = {
        "Channel Mapper Discovery", "Surace Zero dB Input", "Control Surface Channel Selector Lite",
        "Surface Processing Visibilty Actuator", "Surface Switch Manager", "Talkback Settings",
        "Surface MIDI Manager", "Surface Corvex Status Manager", "Surface Stagebox Corvex Status Manager",
        "Copy Paste Reset Manager", "Mix Assignments Copy Paste Reset Manager",
        "Copy Paste Reset Switch Interpreter", "Surface AES Sample Rate", "Surface Analogue Input, Number 01",
        "Surface Analogue Input, Number 08", "Surface Digital Input, Number 01", "Surface Clock Source Sync",
        "Surface PLL Locked", "Surface Word Clock Out Sync", "Surface Word Clock BNC controller",
        "Surface Option Card Discovery",
        "Surface Corvex NetObject", "Surface Corvex Analogue Input, Number 01",
        "Surface Corvex Analogue Input, Number 32", "Surface Corvex Digital Input, Number 16",
        "Surface Corvex Digital Output, Number 01", "Surface Corvex Digital Output, Number 16",
        "Preferences Manager", "Library File Manager", "Surface Scene Select", "Scene Manager Intermediate",
        "StageBox Scene Manager Intermediate Data", "Surface Scene Manager Intermediate Data"};
    for (int consoleID : {8, 9, 10}) {
        for (const sConfiguration& configuration : configurations) {
            SCOPED_TRACE(std::to_string(consoleID) + " " + configuration.mText);
            if (mRackProbes.empty())
                CreateProbes();
            SetConsoleID(consoleID);
            mRack.mMixer = configuration.mMixer;
            const UINT before = gRegistryRouter->NameMap().GetCount();
            mSurface = std::make_unique<cSurface>(&mApplication);
            ProbeWhatThePanelLacks();
            mSurface->InitialEnquiryComplete(mRack);
            LinkAll(20000);
            ASSERT_FALSE(gSystemBuilder->IsBusy());

            for (const char* name : managers)
                EXPECT_TRUE(SurfaceRootTestFile::Registered(name)) << name;
            std::vector<std::string> strips;
            char name[96];
            auto expect = [&](const char* format, const char* text, int count) {
                for (int n = 1; n <= count; ++n) {
                    if (text)
                        std::snprintf(name, sizeof(name), format, text, n);
                    else
                        std::snprintf(name, sizeof(name), format, n);
                    strips.push_back(name);
                }
            };
            const sMixerConfigurationSettings& mix = configuration.mMixer;
            expect("Surface Strip, FX Send Mono Channel %02d", nullptr, mix.mNumberOfMonoFXSends);
            expect("Surface Strip, FX Send Stereo Channel %02d", nullptr, mix.mNumberOfStereoFXSends);
            expect("Surface Strip, Mix Channel %s %02d", "Mono Aux", mix.mNumberOfMonoAuxes);
            expect("Surface Strip, Mix Channel %s %02d", "Stereo Aux", mix.mNumberOfStereoAuxes);
            expect("Surface Strip, DCA Group %02d", nullptr, cSurfaceChannels::SlotCount(eDCAChannelStrip));
            expect("Surface Strip, Mix Channel %s %02d", "Mono Wedge", 1);
            expect("Surface Strip, Mix Channel %s %02d", "Stereo IEM", 1);
            expect("Surface Strip, MIDI %02d", nullptr, cSurfaceChannels::kNumberOfMIDIStrips);
            for (const std::string& strip : strips)
                EXPECT_TRUE(SurfaceRootTestFile::Registered(strip)) << strip;
            // The container found the strips it was given.
            EXPECT_EQ(mix.mNumberOfMonoAuxes != 0, RootChannels()->GetChannel(eMonoAuxChannelStrip, 0) != nullptr);
            EXPECT_NE(nullptr, RootChannels()->GetChannel(eMIDIChannelStrip, 31));
            EXPECT_NE(nullptr, RootChannels()->GetChannel(eStereoIEMChannelStrip, 0));
            EXPECT_NE(nullptr, RootChannels()->GetChannel(eFXReturnChannelStrip, 0));
            EXPECT_NE(nullptr, RootChannels()->GetChannel(eMainChannelStrip, 0));
            EXPECT_EQ(mix.mNumberOfMonoGroups != 0, RootChannels()->GetChannel(eMonoGroupChannelStrip, 0) != nullptr);
            EXPECT_EQ(mix.mNumberOfStereoGroups != 0,
                      RootChannels()->GetChannel(eStereoGroupChannelStrip, 0) != nullptr);
            EXPECT_EQ(mix.mNumberOfMonoMatrices != 0,
                      RootChannels()->GetChannel(eMonoMatrixChannelStrip, 0) != nullptr);

            Stop();
            EXPECT_EQ(before, gRegistryRouter->NameMap().GetCount());
            for (const char* manager : managers)
                EXPECT_FALSE(SurfaceRootTestFile::Registered(manager)) << manager;
            EXPECT_FALSE(SurfaceRootTestFile::Registered(strips.front()));
        }
    }
    QSettings().remove(SETTING_CONSOLE_ID);
}

// The input strips read the patch through the mirror the root built: a
// repatch on the rack's channel mapper reaches what they read.
TEST_F(cSurfaceRootTest, InputStripsReadThePatchThroughTheMirror)
{
    CreateProbes();
    mSurface = std::make_unique<cSurface>(&mApplication);
    ProbeWhatThePanelLacks();
    mSurface->InitialEnquiryComplete(mRack);
    LinkAll(20000);
    const cPatchChannelSources* sources = mSurface->GetChannelSources();
    ASSERT_NE(nullptr, sources);
    EXPECT_EQ(sAudioSource(), sources->GetInputChannelSource(4));
    const sAudioSource socket(eAudioSourceLocalSocket, 7);
    mProbes["Channel Mapper"]->SetParameter(cChannelMapperDiscovery::M_INPUT_CHANNEL_SOURCES,
                                            PatchTable(cChannelMapperBase::kInputChannels, {{4, socket}}), true);
    LinkAll(20000);
    EXPECT_EQ(socket, sources->GetInputChannelSource(4));
    EXPECT_EQ(sAudioSource(), sources->GetInputChannelSource(5));
}

// An expander change reaches the surface through its status managers; only a
// change of the surface's own link resets the surface mapper's expander trims.
TEST_F(cSurfaceRootTest, ExpanderChangesReachTheSurfaceMapperOnlyForItsOwnLink)
{
    Start();
    cSurfaceChannelMapper* mapper = mSurface->GetSurfaceChannelMapper();
    ASSERT_NE(nullptr, mapper);
    struct sCase {
        cCorvexStatusManager* mManager;
        bool mTrimsReset;
    };
    for (const sCase& c : {sCase{mSurface->GetStageBoxCorvexStatusManager(), false},
                           sCase{mSurface->GetSurfaceCorvexStatusManager(), true}}) {
        ASSERT_NE(nullptr, c.mManager);
        SCOPED_TRACE(c.mManager->GetObjectName());
        mapper->ClearCoefficientChanges();
        cCorvexStatusApplication& application = *mSurface;
        application.CorvexDeviceStatusChanging(c.mManager, 0);
        application.CorvexDeviceStatusChanged(c.mManager, 0);
        LinkAll(3000);
        EXPECT_EQ(c.mTrimsReset, mapper->GetCoefficientsChanged());
    }
}

// Once the rack has answered and the surface is built, "Surface
// Identification" shows the surface connected, once; a refused second start
// sends nothing more.
TEST_F(cSurfaceRootTest, IdentificationShowsTheSurfaceConnected)
{
    CreateProbes();
    mSurface = std::make_unique<cSurface>(&mApplication);
    ProbeWhatThePanelLacks();
    cProbeNetObject screen("Application State Screen", 1);
    CreateAssignmentsUtility(cSurfaceIdentification::kObjectName, cSurfaceIdentification::eApplicationState,
                             screen.GetObjectName(), 0x1000, false, 0, 0);
    LinkAll(200);
    cSurfaceIdentification* identification = mSurface->GetSurfaceIdentification();
    EXPECT_EQ(0, identification->GetApplicationState());
    mSurface->SetStripBuilder(&mChannelsFactory->mBuilder);
    mSurface->InitialEnquiryComplete(mRack);
    LinkAll(3000);
    const std::vector<std::vector<UBYTE>> connected = {{cSurface::kConnectedOK, 0}};
    EXPECT_EQ(connected, screen.DataReceivedWithMethod(0x1000));
    EXPECT_EQ(cSurface::kConnectedOK, identification->GetApplicationState());
    ExpectError("Surface start refused: already started");
    mSurface->InitialEnquiryComplete(mRack);
    Pump();
    EXPECT_EQ(connected, screen.DataReceivedWithMethod(0x1000));
}

// A simulated expander chosen through "Surface Identification" reaches the
// surface's own expander link: its status manager reports the device from the
// settings, and taking the setting away removes it again.
TEST_F(cSurfaceRootTest, ASimulatedExpanderReachesTheSurfaceExpanderStatus)
{
    Start();
    mApplication.mSurfaceRoot = mSurface.get();
    cCorvexStatusManager* status = mSurface->GetSurfaceCorvexStatusManager();
    ASSERT_NE(nullptr, status);
    ASSERT_FALSE(status->IsDeviceConnected(0));
    cProbeNetObject screen("Expander Screen", 1);
    QSettings settings;
    struct sCase {
        bool mConnected;
        int mCard;
    };
    for (const sCase& c : {sCase{true, 1}, sCase{false, 0}}) {
        SCOPED_TRACE(c.mConnected);
        // The surface's first expander port reads the settings of the console's port 2.
        settings.setValue("Zv32 2 Connected", c.mConnected);
        settings.setValue("Zv32 2/Slot 0 CardId", c.mCard);
        screen.Send(0, mSurface->GetSurfaceIdentification()->GetHandle(),
                    cSurfaceIdentification::eSimulatedExpanderDevice, {0});
        Pump();
        // The link publishes the record on its next tick.
        Tick();
        LinkAll(200);
        EXPECT_EQ(c.mConnected, status->IsDeviceConnected(0));
        EXPECT_EQ(c.mConnected, status->IsAnalogueInputCard(0, 0));
        EXPECT_FALSE(status->IsDeviceConnected(1));
    }
    mApplication.mSurfaceRoot = nullptr;
}

// Output socket polarities set on a running surface still invert their
// outputs after a restart: the stored flags and the routing agree.
TEST_F(cSurfaceRootTest, OutputPolaritiesReachTheRoutingAfterARestart)
{
    Start();
    cNetObject* polarity = gRegistryRouter->FindObjectByName("Surface Output Socket Polarity");
    ASSERT_NE(nullptr, polarity);
    cProbeNetObject screen("Polarity Screen", 1);
    screen.Send(0, polarity->GetHandle(), 0x1000 + 3, {1});
    screen.Send(0, polarity->GetHandle(), 0x1000 + 13, {1});
    screen.Send(0, polarity->GetHandle(), 0x100E + 6, {1});
    Pump();
    Stop();
    Start();
    const cSurfaceChannelMapper* mapper = mSurface->GetSurfaceChannelMapper();
    ASSERT_NE(nullptr, mapper);
    const UWORD expanderOutputs = cSurfaceChannelMapper::GetChannelMapIndex(7);
    struct sCase {
        UWORD mEntry;
        UBYTE mInverted;
    };
    for (const sCase& c : {sCase{3, 1}, sCase{13, 1}, sCase{UWORD(expanderOutputs + 6), 1}, sCase{2, 0},
                           sCase{UWORD(expanderOutputs + 5), 0}}) {
        SCOPED_TRACE(c.mEntry);
        EXPECT_EQ(c.mInverted, mapper->GetMapEntry(c.mEntry).mPolarity);
        EXPECT_EQ(c.mInverted, mapper->GetMapEntry(c.mEntry).mCoefficientIndex) << "-1.0 when inverted";
    }
}
