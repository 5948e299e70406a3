// The PAFL page on stand-ins for the rack's and surface's PAFL objects: what
// it links for each PAFL number, the two-second apply of a new number, the
// mains fields of each mains mode, and the delay field's units.
#include "KRX/TouchScreen/Forms/Setup/Audio/PAFLForm.h"

#include "AudioSetupPageTestSupport.h"
#include "TextFitTestSupport.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscoveryObjectBase.h"
#include "KRX/KRXQtGUIComponents/FormHolder.h"
#include "KRX/KRXQtGUIComponents/ValueFormats.h"
#include "KRX/TouchScreen/Forms/Setup/Audio/InputSourcePicker.h"
#include "QtGUIComponents/QZNetDrivers/QZCCValueInterpreterQObject.h"
#include "QtGUIComponents/QZNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "support/MixerConfigurations.h"

#include <QDir>
#include <QTimer>

#include <memory>
#include <set>
#include <string>
#include <utility>

namespace {

class PAFLFormTest : public cAudioSetupPageTest
{
protected:
    // Four PAFL buses, stereo mains.
    sMixerConfigurationSettings Mixer() const override
    {
        return MakeMixerConfiguration(2, 1, 2, 1, 2, 1, eMainMixLR, 4, 2, 1);
    }
    void SetUp() override
    {
        cAudioSetupPageTest::SetUp();
        if (IsSkipped())
            return;
        StandInPAFLPeers();
        LinkAll();
    }
    void DestroyPages() override { mHolder.reset(); }
    // The page is built with the links it queues recorded.
    cPAFLForm* Page()
    {
        if (!mPage) {
            mPage = new cPAFLForm(nullptr);
            mMade = Recorded();
            mHolder = std::make_unique<cFormHolder>(eTouchScreenUnified, mPage, QSize(790, 600));
            Settle();
        }
        return mPage;
    }
    const Ui_cPAFLForm& Ui() { return Page()->GetUi(); }
    void SetField(UWORD value)
    {
        Page()->GetPAFLNumberDriver()->PostContinuousControllerValue(value);
        Settle();
    }
    // Sets the field and lets the apply timer run out; returns the links
    // the apply queued.
    void ApplyNumber(UWORD value)
    {
        SetField(value);
        ASSERT_TRUE(Page()->GetApplyTimer()->isActive());
        Page()->GetApplyTimer()->stop();
        Page()->PAFLNumberApplyTimeout();
        mMade = Recorded();
        mRemoved = Recorded(true);
        Settle();
    }
    void Reconfigure(const sMixerConfigurationSettings& mixer)
    {
        ASSERT_TRUE(SetRackMixer(mixer));
        Page();
        gSystemBuilder->GetQueuedCommands();
        emit cUIManagerHolder::Instance()->MixerConfigurationChanged(false);
        mMade = Recorded();
        Settle();
    }
    // The channel names the mains panel shows, left to right; columns kept
    // from an earlier configuration stay hidden and are not counted.
    QList<cTextDisplay*> MainsNames()
    {
        QList<cTextDisplay*> names;
        for (int i = 1; i <= 6; ++i)
            if (auto* name = Page()->GetMainsContainer()->findChild<cTextDisplay*>(QString("mMainsName%1").arg(i)))
                if (name->isVisibleTo(Page()))
                    names.append(name);
        return names;
    }
    // The field of main channel `channel` (0-based) on one side, shown or
    // not; its driver names it.
    cValueWidget* MainsField(int channel, bool right)
    {
        return Page()->GetMainsContainer()->findChild<cValueWidget*>(
            QString("Mains Ch%1 To %2 PAFL Textfield").arg(channel + 1).arg(right ? "Right" : "Left"));
    }

    using tLinkList = std::vector<std::pair<const char*, UWORD>>;
    // What bus 1 links and no other bus does: its DCA switches, trim, delay,
    // external input and the first main channel's two gains.
    static tLinkList BusOneLinks()
    {
        return {{"DCA Levels and Mutes", 0x1180},
                {"DCA Levels and Mutes", 0x11A8},
                {"DCA Levels and Mutes", 0x119E},
                {"Monitor Mixer", 0x1004},
                {"PFL 01 Delay Left", 0x1000},
                {"External Talk To PAFL Digital Attenuator 01", 0x1002},
                {"External Talk To PAFL Digital Attenuator 01", 0x1000},
                {"Main PAFL Gains", 0x1000},
                {"Main PAFL Gains", 0x103C}};
    }

    cPAFLForm* mPage = nullptr;
    std::unique_ptr<cFormHolder> mHolder;
};

TEST_F(PAFLFormTest, BusOneLinksEveryPanel)
{
    EXPECT_EQ(Page()->objectName(), "cPAFLForm");
    EXPECT_EQ(Page()->GetHelpTag(), "PAFL");
    EXPECT_EQ(Ui().mSettingsPanel->GetTitle(), "PAFL Settings");
    EXPECT_EQ(Ui().mPaflNumberLabel->GetText(), "PAFL Number:");
    EXPECT_EQ(Ui().mMainsToPAFLPanel->GetTitle(), "Mains To PAFL");
    EXPECT_EQ(Page()->GetPAFLNumberDriver()->GetValueInterpreter()->GetCurrentValue(), 1);
    tLinkList links = {{"Bank Switcher Manager", 0x1001},
                       {"Bank Switcher Manager", 0x1002},
                       {"Bank Switcher Manager", 0x1003},
                       {"Main PAFL Gains", 0x100A},
                       {"Main PAFL Gains", 0x1046}};
    const tLinkList busOne = BusOneLinks();
    links.insert(links.end(), busOne.begin(), busOne.end());
    for (auto link : links)
        EXPECT_TRUE(Linked(link.first, link.second)) << link.first << " " << std::hex << link.second;
    EXPECT_FALSE(Ui().mPaflNumberLabelCross->isVisibleTo(Page()));
    for (QWidget* panel : {static_cast<QWidget*>(Ui().mTrimDelayPanel), static_cast<QWidget*>(Ui().mExtIpToPAFLPanel),
                           static_cast<QWidget*>(Ui().mExtIpPreampPanel), static_cast<QWidget*>(Ui().mAFLPanel)})
        EXPECT_TRUE(panel->isVisibleTo(Page()));
    // A value from the rack reaches its field.
    cProbeNetObject* gains = dynamic_cast<cProbeNetObject*>(gRegistryRouter->FindObjectByName("Main PAFL Gains"));
    ASSERT_NE(gains, nullptr);
    gains->SetParameter(0x100A, Word(0x7000), true);
    Settle();
    EXPECT_EQ(Page()->GetMainsDriver(1)->GetValueInterpreter()->GetCurrentValue(), 0x7000);
}

TEST_F(PAFLFormTest, EachNumberLinksWhatItsBusHas)
{
    Page();
    // Bus 2: everything, numbered 02; bus 1's links go first.
    ApplyNumber(2);
    for (auto link : BusOneLinks()) {
        EXPECT_TRUE(Unlinked(link.first, link.second)) << link.first << " " << std::hex << link.second;
        EXPECT_FALSE(Linked(link.first, link.second)) << link.first << " " << std::hex << link.second;
    }
    EXPECT_EQ(Page()->GetPAFLNumber(), 1);
    EXPECT_EQ(cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject()->GetPAFLNumber(), 1);
    EXPECT_TRUE(Linked("PFL 02 Delay Left", 0x1000));
    EXPECT_TRUE(Linked("Monitor Mixer", 0x1005));
    EXPECT_TRUE(Linked("External Talk To PAFL Digital Attenuator 02", 0x1000));
    EXPECT_TRUE(Linked("Main PAFL Gains", 0x1001));
    EXPECT_EQ(Page()->GetPicker()->GetReceivePoint(), mPoints->GetReceivePoint(TARGET_PAFL_EXTERNAL_INPUT, 1));

    // Bus 3: the DCA switches and mains, no trim, delay or external input.
    ApplyNumber(3);
    EXPECT_TRUE(Linked("DCA Levels and Mutes", 0x1182));
    EXPECT_TRUE(Linked("Main PAFL Gains", 0x1002));
    EXPECT_FALSE(Linked("Monitor Mixer", 0x1006));
    EXPECT_FALSE(Linked("PFL 03 Delay Left", 0x1000));
    EXPECT_FALSE(Ui().mTrimDelayPanel->isVisibleTo(Page()));
    EXPECT_FALSE(Ui().mExtIpToPAFLPanel->isVisibleTo(Page()));
    EXPECT_FALSE(Ui().mExtIpPreampPanel->isVisibleTo(Page()));
    EXPECT_TRUE(Ui().mAFLPanel->isVisibleTo(Page()));

    // The cross marks exactly the buses beyond the fourth, from the field's
    // value on, before any apply.
    SetField(4);
    EXPECT_FALSE(Ui().mPaflNumberLabelCross->isVisibleTo(Page()));
    SetField(5);
    EXPECT_TRUE(Ui().mPaflNumberLabelCross->isVisibleTo(Page()));

    // Bus 6 of four: the cross, nothing bus-dependent linked or shown.
    ApplyNumber(6);
    EXPECT_TRUE(Ui().mPaflNumberLabelCross->isVisibleTo(Page()));
    EXPECT_FALSE(Page()->AreDynamicLinksMade());
    EXPECT_FALSE(Linked("DCA Levels and Mutes", 0x1185));
    for (QWidget* widget : {static_cast<QWidget*>(Ui().mAdditiveModeSwitch), static_cast<QWidget*>(Ui().mAFLPanel),
                            static_cast<QWidget*>(Ui().mMainsToPAFLPanel)})
        EXPECT_FALSE(widget->isVisibleTo(Page()));
}

TEST_F(PAFLFormTest, ANumberAppliesOnlyAfterTheFieldRestsOnANewValue)
{
    Page();
    SetField(3);
    EXPECT_TRUE(Page()->GetApplyTimer()->isActive());
    EXPECT_EQ(Page()->GetApplyTimer()->interval(), 2000);
    SetField(4);
    SetField(1);
    // Back on the current number before the timer ran out: nothing applies.
    Page()->GetApplyTimer()->stop();
    Page()->PAFLNumberApplyTimeout();
    Settle();
    EXPECT_EQ(Page()->GetPAFLNumber(), 0);
    EXPECT_EQ(cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject()->GetPAFLNumber(), 0);
    // Resting on 4: one apply with the last value.
    SetField(3);
    SetField(4);
    ApplyNumber(4);
    EXPECT_EQ(Page()->GetPAFLNumber(), 3);
}

TEST_F(PAFLFormTest, MainsFollowTheMainsMode)
{
    Reconfigure(MakeMixerConfiguration(2, 1, 2, 1, 2, 1, eMainMix51Surround, 4, 2, 1));
    const QList<cTextDisplay*> names = MainsNames();
    const QStringList expected = {"Left", "Right", "Centre", "LFE", "Left Surround", "Right Surround"};
    ASSERT_EQ(names.size(), 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(names[i]->GetText(), expected[i]);
        EXPECT_EQ(names[i]->width(), qRound(60 * cScreenScaling::GetScalingFactor()));
    }
    for (int slot = 0; slot < 12; ++slot)
        EXPECT_NE(Page()->GetMainsDriver(slot), nullptr) << slot;
    EXPECT_TRUE(Linked("Main PAFL Gains", 0x1032));
    EXPECT_TRUE(Linked("Main PAFL Gains", 0x103C + 50));

    Reconfigure(MakeMixerConfiguration(2, 1, 2, 1, 2, 1, eMainMixNone, 4, 2, 1));
    EXPECT_TRUE(MainsNames().isEmpty());
    EXPECT_EQ(Page()->GetMainsDriver(0), nullptr);
    EXPECT_FALSE(Ui().mMainsToPAFLLeftLabel->isVisibleTo(Page()));
    EXPECT_FALSE(Ui().mMainsToPAFLRightLabel->isVisibleTo(Page()));
    EXPECT_TRUE(Linked("DCA Levels and Mutes", 0x1180));
    EXPECT_TRUE(Linked("Monitor Mixer", 0x1004));
}

// The mains columns are kept across configuration changes: each change must
// leave every column shown with its own channel's name and link, and every
// column beyond the configuration hidden and deaf, whatever came before.
TEST_F(PAFLFormTest, KeptMainsColumnsFollowEveryConfigurationChange)
{
    struct sStep {
        eMainMixMode mode;
        UWORD number; // the PAFL number field's value applied before the change, or 0
        QStringList names;
    };
    const std::vector<sStep> steps = {
        {eMainMix51Surround, 0, {"Left", "Right", "Centre", "LFE", "Left Surround", "Right Surround"}},
        {eMainMixLR, 0, {"Left", "Right"}},
        {eMainMixLRMsum, 0, {"Left", "Right", "Mono Sum"}},
        {eMainMixLCR, 0, {"Left", "Right", "Centre"}},
        {eMainMixLR, 2, {"Left", "Right"}},
        {eMainMixNone, 0, {}},
        {eMainMixLRM, 0, {"Left", "Right", "Mono"}},
        {eMainMix51Surround, 0, {"Left", "Right", "Centre", "LFE", "Left Surround", "Right Surround"}},
        {eMainMixLR, 1, {"Left", "Right"}},
    };
    cProbeNetObject* gains = dynamic_cast<cProbeNetObject*>(gRegistryRouter->FindObjectByName("Main PAFL Gains"));
    ASSERT_NE(gains, nullptr);
    const double scale = cScreenScaling::GetScalingFactor();
    for (size_t s = 0; s < steps.size(); ++s) {
        const sStep& step = steps[s];
        if (step.number)
            ApplyNumber(step.number);
        Reconfigure(MakeMixerConfiguration(2, 1, 2, 1, 2, 1, step.mode, 4, 2, 1));
        const int n = Page()->GetPAFLNumber();
        const int count = step.names.size();
        QStringList shown;
        for (cTextDisplay* name : MainsNames()) {
            shown.append(name->GetText());
            EXPECT_EQ(name->width(), qRound((step.mode == eMainMix51Surround ? 60 : 80) * scale)) << s;
        }
        EXPECT_EQ(shown, step.names) << s;
        EXPECT_EQ(Ui().mMainsToPAFLLeftLabel->isVisibleTo(Page()), count > 0) << s;

        // Every parameter of every channel gets a value of this step's own;
        // only the shown columns' fields may take them, each its own.
        for (int i = 0; i < cPAFLForm::kMainsSlots; ++i)
            for (int side = 0; side < 2; ++side)
                gains->SetParameter(UWORD((side ? 0x103C : 0x1000) + 10 * i + n),
                                    Word(UWORD(0x6000 + 0x100 * s + 0x10 * side + i)), true);
        Settle();
        for (int i = 0; i < cPAFLForm::kMainsSlots; ++i) {
            for (int side = 0; side < 2; ++side) {
                const int slot = side * cPAFLForm::kMainsSlots + i;
                const UWORD parameter = UWORD((side ? 0x103C : 0x1000) + 10 * i + n);
                const UWORD value = UWORD(0x6000 + 0x100 * s + 0x10 * side + i);
                cValueWidget* field = MainsField(i, side);
                if (i < count) {
                    ASSERT_NE(field, nullptr) << s << " " << slot;
                    EXPECT_TRUE(field->isVisibleTo(Page())) << s << " " << slot;
                    ASSERT_NE(Page()->GetMainsDriver(slot), nullptr) << s << " " << slot;
                    EXPECT_EQ(Page()->GetMainsDriver(slot)->parent(), field) << s << " " << slot;
                    EXPECT_TRUE(Linked("Main PAFL Gains", parameter)) << s << " " << std::hex << parameter;
                    EXPECT_EQ(Page()->GetMainsDriver(slot)->GetValueInterpreter()->GetCurrentValue(), value)
                        << s << " " << slot;
                    continue;
                }
                EXPECT_EQ(Page()->GetMainsDriver(slot), nullptr) << s << " " << slot;
                EXPECT_FALSE(Linked("Main PAFL Gains", parameter)) << s << " " << std::hex << parameter;
                if (!field)
                    continue;
                EXPECT_FALSE(field->isVisibleTo(Page())) << s << " " << slot;
                auto* driver = field->findChild<cUserControlDriverWrapper*>();
                ASSERT_NE(driver, nullptr) << s << " " << slot;
                EXPECT_NE(driver->GetValueInterpreter()->GetCurrentValue(), value) << s << " " << slot;
            }
        }
    }
}

TEST_F(PAFLFormTest, DelayUnitsAndTemperatureSetTheDelayFormat)
{
    cQZCCValueInterpreterQObject* delay = Page()->GetDelayDriver()->GetValueInterpreter();
    EXPECT_EQ(delay->GetFormat(), DELAY_UNITS[0].format);
    for (UBYTE row = 1; row < 4; ++row) {
        Page()->DelayUnitsChanged(row);
        Pump();
        EXPECT_EQ(delay->GetFormat(), DELAY_UNITS[row].format) << int(row);
    }
    // The table has four rows: a fifth is refused and the format stays.
    ExpectError("Delay unit 4 out of range");
    Page()->DelayUnitsChanged(4);
    VerifyAndClearErrors();
    EXPECT_EQ(delay->GetFormat(), DELAY_UNITS[3].format);
    Page()->SetTemperature(20.0f);
    Pump();
    EXPECT_NEAR(delay->GetExponent(), 20 * 0.606 + 331.3, 1e-4);
}


TEST_F(PAFLFormTest, TextFitEveryTextReadsWhole)
{
    Page();
    mHolder->show();
    SettleLayouts();
    if (const char* dir = getenv("VORDA_TEST_CAPTURE"))
        mHolder->grab().save(QDir(dir).filePath("PAFL.png"));
    EXPECT_EQ(TextCutsUnder(mPage, "PAFL"), "");
}

// The delay field over its whole range in each of its units (its longest,
// "170.58 ms", at the top in milliseconds), and the trim field over its own,
// read whole inside the outlines of their 80-pixel boxes.
TEST_F(PAFLFormTest, TextFitTheDelayAndTrimReadWholeAtEveryValue)
{
    Page();
    mHolder->show();
    SettleLayouts();
    auto over = [&](const char* name, int step) {
        auto* field = mPage->findChild<cValueWidget*>(name);
        EXPECT_NE(field, nullptr) << name;
        auto* driver = field ? field->findChild<cUserControlDriverWrapper*>() : nullptr;
        EXPECT_NE(driver, nullptr) << name;
        if (!driver)
            return std::string("no field");
        const QList<cTextDisplay*> displays = field->findChildren<cTextDisplay*>();
        EXPECT_EQ(displays.size(), 2);
        return TextCutsOver(displays, mPage, driver->GetControllerRangeLower(), driver->GetControllerRangeUpper(),
                            step, [&](int code) {
                                driver->GetValueInterpreter()->InterpretedValueRequested(UWORD(code));
                                SettleLayouts();
                            });
    };
    // Milliseconds last: the page is left showing its longest, "170.58 ms".
    for (int units = 3; units >= 0; --units) {
        SCOPED_TRACE(DELAY_UNITS[units].name.toStdString());
        Page()->DelayUnitsChanged(UBYTE(units));
        EXPECT_EQ(over("PAFL Delay TextField", 97), "");
    }
    if (const char* dir = getenv("VORDA_TEST_CAPTURE"))
        mHolder->grab().save(QDir(dir).filePath("PAFLLongestDelay.png"));
    EXPECT_EQ(over("PAFL Trim TextField", 13), "");
}

} // namespace
