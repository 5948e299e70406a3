// The stereo tap delay's panel: tap intervals into the delays (whole
// intervals, the last 20 % past the longest clamped), the pads and note
// selectors each switch setting shows, link driving the left slots from the
// right side, the global pads on the system's tap tempo, and the tempo shown
// to the note selectors.
#include "FXScreenLookSupport.h"
#include "FXScreenTestSupport.h"
#include "KRX/KRXCommon/FX/FXTapUtility.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXImages.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXScreenKit.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/StereoBeatDelayControlUnit.h"
#include "KRX/KRXQtGUIComponents/FXTapNoteWidget.h"
#include "KRX/KRXQtGUIComponents/FXTapNoteWidgetImages.h"
#include "KRX/KRXQtGUIComponents/UserControlSwitch.h"
#include "KRX/TouchScreen/Forms/FXForm.h"
#include "QtGUIComponents/QZNetDrivers/MeterWidgetDriverWrapper.h"
#include "QtGUIComponents/QZNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

namespace {

using cUnit = cStereoBeatDelayControlUnit;

// Runs the real panel between two probes: Manager() stands for the unit's parameters, mGlobal for
// the system's tap tempo. A test presses taps or sets switches on the panel, then asks Sent()
// which 16-bit values reached a probe, or asks VisiblePads() and VisibleSelectors() what the panel
// shows. SetUp must have linked the panel and emptied both probes before any of these answers
// means anything.
class StereoBeatDelayScreenTest : public cFXScreenTest
{
protected:
    // The panel goes before the tap tempo probe, so the probe is still there while the panel's
    // drivers are taken down.
    void DestroyScreens() override
    {
        mScreen.reset();
        mGlobal.reset();
    }
    // The order matters: the probes are given their values first, then the panel is made, linked
    // and shown, and only then are the records cleared. A value set after LinkAll with false as
    // its last argument would not be part of what the panel starts from.
    void SetUp() override
    {
        cFXScreenTest::SetUp();
        // A skip raised in the base's SetUp returns only from that function, so it has to be asked
        // for here before anything is built on the base.
        if (IsSkipped())
            return;
        mGlobal = std::make_unique<cProbeNetObject>("FX Global Tap Tempo", 1);
        // The bytes are the high then the low half of one word: 0x01F4 is a tempo interval of 500.
        mGlobal->SetParameter(0x1000, {0x01, 0xF4}, false);
        // Only the two delay slots get limits and a value here. The limits come from the program's
        // own parameter type, so the panel is tested against the range the product declares rather
        // than a copy of it.
        for (UWORD slot : {UWORD(0), UWORD(1)}) {
            const sIFXDSPParameterType type = cFXScreenKit::Type(cFXScreenKit::Slot(IFX_PROG_STEREO_BEAT_DELAY, slot));
            // Five bytes: minimum, maximum, each high byte first, then a zero. A maximum of 2700
            // is 0x0A8C and goes as 0x0A, 0x8C.
            Manager()->SetParameter(UWORD(0x1032 + slot),
                                    {UBYTE(type.mMin >> 8), UBYTE(type.mMin), UBYTE(type.mMax >> 8),
                                     UBYTE(type.mMax), 0},
                                    false);
            // Both delays start at 100, which is none of the values the tests expect to see
            // posted, so a start value that leaks into a record cannot pass for a tap.
            Manager()->SetParameter(UWORD(0x1002 + slot), {0x00, 0x64}, false);
        }
        Load(IFX_PROG_STEREO_BEAT_DELAY);
        // The panel is made through the form's factory, so the test also proves that this program
        // number yields this panel. Another type makes the cast null, and the assertion then ends
        // SetUp before the panel is used.
        mScreen.reset(dynamic_cast<cUnit*>(cFXForm::CreateFXControlUnit("FXForm", mOwner.get(), Unit())));
        ASSERT_NE(mScreen, nullptr);
        LinkAll(2000);
        Tick(2);
        mOwner->resize(800, 300);
        mOwner->show();
        mScreen->show();
        Pump();
        // Linking and the first showing may themselves write to the probes. Clearing last means
        // that a test's first Sent() reports only what the test did.
        Manager()->ClearReceived();
        mGlobal->ClearReceived();
    }
    // Joins each two-byte message into a word, high byte first: {0x02, 0x58} becomes 600. Messages
    // of any other length are left out, so they do not show up in a test's expected list.
    static std::vector<UWORD> Words(const std::vector<std::vector<UBYTE>>& data)
    {
        std::vector<UWORD> values;
        for (const std::vector<UBYTE>& d : data)
            if (d.size() == 2)
                values.push_back(UWORD(d[0] << 8 | d[1]));
        return values;
    }
    // What reached the delay slot (0 or 1), or the global tempo (-1).
    std::vector<UWORD> Sent(int slot)
    {
        // Posts are delivered and two ticks run before reading, so a value the panel holds back
        // until a tick is counted too.
        Pump();
        Tick(2);
        const std::vector<UWORD> values =
            Words(slot < 0 ? mGlobal->DataReceivedWithMethod(0x1000) : Manager()->DataReceivedWithMethod(UWORD(0x1002 + slot)));
        // Both records are emptied whichever slot was asked for. A call therefore returns what
        // arrived since the previous call, even if that call read another slot.
        Manager()->ClearReceived();
        mGlobal->ClearReceived();
        return values;
    }
    // Sets the state on the widget and delivers the events that follow, so the pads and selectors
    // can be looked at as soon as this returns.
    void SetSwitch(int which, UBYTE state)
    {
        mScreen->GetSwitch(which)->SetState(state);
        Pump();
    }
    std::vector<int> VisiblePads() const
    {
        // Collected in index order, so expected lists must be ascending. Qt's isVisible() is also
        // false under a hidden parent, which is why SetUp shows the owner as well as the panel.
        std::vector<int> pads;
        for (int pad = 0; pad < cUnit::kPads; ++pad)
            if (mScreen->GetPad(pad)->isVisible())
                pads.push_back(pad);
        return pads;
    }
    std::vector<int> VisibleSelectors() const
    {
        std::vector<int> selectors;
        for (int s = 0; s < cUnit::kSelectors; ++s)
            if (mScreen->GetSelector(s)->isVisible())
                selectors.push_back(s);
        return selectors;
    }

    // Members are destroyed in reverse order, so with mScreen declared last the panel goes first
    // here too, as in DestroyScreens().
    std::unique_ptr<cProbeNetObject> mGlobal;
    std::unique_ptr<cUnit> mScreen;
};

TEST_F(StereoBeatDelayScreenTest, ItsDriversAreNamedAndTheGlobalPadsWriteTheSystemsTapTempo)
{
    struct sName {
        int pad;
        const char* name;
    };
    // The left pad and its linked twin have separate controls, 1 and 49, though both post to the
    // left delay. The global pads are numbered in a series of their own, AltControl.
    for (const sName& n : {sName{cUnit::eLeftPad, "FXForm Stereo Tap Delay 3 ParamControl 1"},
                           sName{cUnit::eLeftLinkedPad, "FXForm Stereo Tap Delay 3 ParamControl 49"},
                           sName{cUnit::eBPMPad, "FXForm Stereo Tap Delay 3 ParamControl 50"},
                           sName{cUnit::eRightPad, "FXForm Stereo Tap Delay 3 ParamControl 2"},
                           sName{cUnit::eGlobalLeftPad, "FXForm Stereo Tap Delay 3 AltControl 1"},
                           sName{cUnit::eGlobalBPMPad, "FXForm Stereo Tap Delay 3 AltControl 3"}}) {
        EXPECT_STREQ(mScreen->GetPadDriver(n.pad)->GetAudioObject()->GetObjectName(), n.name);
        EXPECT_EQ(mScreen->GetPadDriver(n.pad)->GetType(), cUserControl::LINEAR_DELTA) << n.name;
    }
    EXPECT_STREQ(mScreen->GetSelectorDriver(cUnit::eLinkedRightFraction)->GetAudioObject()->GetObjectName(),
                 "FXForm Stereo Tap Delay 3 ParamControl 156");
    EXPECT_STREQ(mScreen->GetLampDriver(true)->GetObjectName(), "FXForm Stereo Tap Delay 3 Right Tap Meter");
    EXPECT_EQ(mScreen->GetPadDriver(cUnit::eGlobalRightPad)->GetControllerRangeUpper(), 2700);
    EXPECT_EQ(mScreen->GetPadDriver(cUnit::eGlobalRightPad)->GetControllerRangeLower(), 5);
    SetSwitch(cUnit::eGlobalSwitch, 1);
    mScreen->GlobalLeftTapPressed(1000);
    mScreen->GlobalLeftTapPressed(1600);
    EXPECT_EQ(Sent(-1), (std::vector<UWORD>{600}));
    EXPECT_TRUE(Sent(0).empty());
}

TEST_F(StereoBeatDelayScreenTest, TapIntervalsPostTheDelayWithinItsLimits)
{
    struct sCase {
        const char* what;
        long gap;
        std::vector<UWORD> posted;
    };
    // The gaps run from one press to the next. With a longest delay of 2700 the clamp reaches to
    // 3240: 3000 posts 2700, while 3241 posts nothing. The shortest is 5, so 4 is dropped. 66036
    // is 65536 + 500 and would post 500 if the interval were cut to 16 bits.
    const sCase cases[] = {
        {"500 ms", 500, {500}},
        {"3000 ms, within a fifth past the longest", 3000, {2700}},
        {"3241 ms", 3241, {}},
        {"4 ms", 4, {}},
        {"66036 ms, not cut to 16 bits", 66036, {}},
        {"a clock that went back", -20, {}},
        {"1200 ms", 1200, {1200}},
    };
    long now = 1700000000000L;
    mScreen->LeftTapPressed(now);
    EXPECT_TRUE(Sent(0).empty()) << "first press";
    // A refused press still becomes the start of the next interval. The press 20 back posts
    // nothing, yet the one 1200 after it posts 1200; measured from the press before, it would be
    // 1180.
    for (const sCase& c : cases) {
        now += c.gap;
        mScreen->LeftTapPressed(now);
        EXPECT_EQ(Sent(0), c.posted) << c.what;
    }
    // The right pad has its own memory and its own slot.
    mScreen->RightTapPressed(now + 10);
    // The left pad was pressed 10 earlier, an interval within the limits, so a memory shared by
    // the pads would post 10 here.
    EXPECT_TRUE(Sent(1).empty());
    mScreen->RightTapPressed(now + 760);
    EXPECT_EQ(Sent(1), (std::vector<UWORD>{750}));
    // Losing the external controller forgets the previous press.
    EXPECT_TRUE(mScreen->IsTapKnown(cUnit::eRightPad));
    mScreen->RightTapConnectionChanged(true);
    EXPECT_TRUE(mScreen->IsTapKnown(cUnit::eRightPad));
    mScreen->RightTapConnectionChanged(false);
    EXPECT_FALSE(mScreen->IsTapKnown(cUnit::eRightPad));
    // This press comes 500 after the last one at now + 760 and would post 500 had the earlier
    // press been kept. It counts as a first press instead.
    mScreen->RightTapPressed(now + 1260);
    EXPECT_TRUE(Sent(1).empty());
}

TEST_F(StereoBeatDelayScreenTest, TheSwitchesChooseThePadsAndSelectorsOnScreen)
{
    struct sCase {
        UBYTE tempo, link, global, note;
        std::vector<int> pads;
        std::vector<int> selectors;
    };
    // With tempo off, link swaps the right pad for the linked one and global swaps in the global
    // pair. With tempo on a single pad remains, note picks fractions or notes, and link picks
    // which right selector shows.
    const sCase cases[] = {
        {0, 0, 0, 0, {cUnit::eLeftPad, cUnit::eRightPad}, {}},
        {0, 1, 0, 0, {cUnit::eLeftPad, cUnit::eLeftLinkedPad}, {}},
        {0, 0, 1, 0, {cUnit::eGlobalLeftPad, cUnit::eGlobalRightPad}, {}},
        {1, 0, 0, 0, {cUnit::eBPMPad}, {cUnit::eLeftFraction, cUnit::eRightFraction}},
        {1, 1, 0, 1, {cUnit::eBPMPad}, {cUnit::eLeftNote, cUnit::eLinkedRightNote}},
        {1, 0, 1, 1, {cUnit::eGlobalBPMPad}, {cUnit::eLeftNote, cUnit::eRightNote}},
    };
    // The panel is not rebuilt between cases, so all four switches are set each time; one left out
    // would keep the state of the case before.
    for (const sCase& c : cases) {
        SetSwitch(cUnit::eTimeModeSwitch, c.tempo);
        SetSwitch(cUnit::eLinkSwitch, c.link);
        SetSwitch(cUnit::eGlobalSwitch, c.global);
        SetSwitch(cUnit::eNoteSwitch, c.note);
        const std::string which = std::to_string(c.tempo) + std::to_string(c.link) + std::to_string(c.global) +
                                  std::to_string(c.note);
        EXPECT_EQ(VisiblePads(), c.pads) << which;
        EXPECT_EQ(VisibleSelectors(), c.selectors) << which;
        EXPECT_EQ(mScreen->GetSwitch(cUnit::eNoteSwitch)->isVisible(), c.tempo != 0) << which;
        EXPECT_EQ(mScreen->GetLabel(cUnit::eLabelLTap)->isVisible(), c.tempo == 0) << which;
        EXPECT_EQ(mScreen->GetLabel(cUnit::eLabelTap)->isVisible(), c.tempo != 0) << which;
    }
    // Linked, the right side's pad drives the left delay.
    SetSwitch(cUnit::eTimeModeSwitch, 0);
    SetSwitch(cUnit::eGlobalSwitch, 0);
    SetSwitch(cUnit::eLinkSwitch, 1);
    mScreen->LeftLinkedTapPressed(100);
    mScreen->LeftLinkedTapPressed(900);
    EXPECT_EQ(Sent(0), (std::vector<UWORD>{800}));
    EXPECT_TRUE(Sent(1).empty());
}

TEST_F(StereoBeatDelayScreenTest, TheTempoPadsTimeGivesTheNoteSelectorsTheirTempo)
{
    struct sCase {
        UWORD ms;
        UWORD bpm;
    };
    // The tempo is 60000 divided by the delay: 500 gives 120 and 5 gives 12000. For 2700 the
    // quotient is 22.2 and 23 is expected, so a fraction counts upwards. Only the left delay is
    // changed, yet every selector must follow it.
    for (const sCase& c : {sCase{2700, 23}, sCase{5, 12000}, sCase{500, 120}}) {
        Manager()->SetParameter(0x1002, {UBYTE(c.ms >> 8), UBYTE(c.ms)}, true);
        Pump();
        Tick(2);
        for (int s = 0; s < cUnit::kSelectors; ++s)
            EXPECT_EQ(mScreen->GetSelector(s)->GetBPM(), c.bpm) << c.ms;
    }
}

TEST_F(StereoBeatDelayScreenTest, EveryControlWearsTheTapDelaysOwnPictures)
{
    using namespace FXScreenLook;
    // Most looks are checked twice, against the panel's own pictures and against another effect's.
    // The second check shows that the comparison can tell the two sets apart.
    cFXImages* images = cFXScreenKit::Images();
    EXPECT_TRUE(SameImage(mScreen->GetBackground().toImage(), images->GetBeatDelayFXUnitBackground()));
    EXPECT_FALSE(SameImage(mScreen->GetBackground().toImage(), images->GetStereoDelayFXUnitBackground()));
    EXPECT_EQ(mScreen->GetBackground().size(), QSize(790, 272));

    // The seven captions are pictures of their own, stretched over their places.
    const QImage labels[cUnit::kLabels] = {images->GetBeatDelayLabel_L(),        images->GetBeatDelayLabel_R(),
                                           images->GetBeatDelayLabel_L_TAP(),    images->GetBeatDelayLabel_R_TAP(),
                                           images->GetBeatDelayLabel_TAP(),      images->GetBeatDelayLabel_Fraction(),
                                           images->GetBeatDelayLabel_Note()};
    // Each drawn at the size of its place, so none is squeezed or stretched.
    const QSize sizes[cUnit::kLabels] = {{6, 9}, {9, 9}, {37, 9}, {40, 9}, {35, 15}, {12, 13}, {5, 14}};
    for (int label = 0; label < cUnit::kLabels; ++label) {
        EXPECT_EQ(labels[label].size(), sizes[label]) << label;
        EXPECT_EQ(mScreen->GetLabel(label)->size(), sizes[label]) << label;
        EXPECT_TRUE(SameImage(mScreen->GetLabel(label)->GetPixmap().toImage(), labels[label])) << label;
        EXPECT_EQ(mScreen->GetLabel(label)->GetScaleMode(), cImageWidget::STRETCHED) << label;
        // The captions must differ from one another, or two of them exchanged on the panel would
        // still pass the comparison above.
        for (int other = 0; other < cUnit::kLabels; ++other)
            if (other != label)
                EXPECT_FALSE(labels[label] == labels[other]) << label << " " << other;
    }

    for (int k = 0; k < cUnit::kRotaries; ++k) {
        EXPECT_TRUE(RotaryWears(mScreen->GetRotary(k), images->GetBeatDelayTFTControlAffinePot())) << k;
        EXPECT_FALSE(RotaryWears(mScreen->GetRotary(k), images->GetDigitalDelayTFTControlAffinePot())) << k;
    }
    EXPECT_EQ(images->GetBeatDelayTFTControlAffinePot()->mInactiveImage.size(), QSize(50, 50));

    // The vertical levers in both states, the local/global and note switches inverted.
    struct sSwitch {
        int which;
        cSwitchImages* own;
        cSwitchImages* other;
    };
    for (const sSwitch& s : {sSwitch{cUnit::eLinkSwitch, images->GetBeatDelayLinkSwitch(), images->GetDigitalDelayLinkSwitch()},
                             sSwitch{cUnit::eScatterSwitch, images->GetBeatDelayScatterSwitch(), images->GetDigitalDelayScatterSwitch()},
                             sSwitch{cUnit::eGlobalSwitch, images->GetBeatDelayVerticalSwitch(), images->GetChorusVerticalSwitch()},
                             sSwitch{cUnit::eTimeModeSwitch, images->GetBeatDelayVerticalSwitch(), images->GetChorusVerticalSwitch()},
                             sSwitch{cUnit::eNoteSwitch, images->GetBeatDelayVerticalSwitch(), images->GetChorusVerticalSwitch()}}) {
        // On first, then off, so each switch is left off before the next one is tried.
        for (UBYTE state : {UBYTE(1), UBYTE(0)}) {
            SetSwitch(s.which, state);
            EXPECT_TRUE(SwitchWears(mScreen->GetSwitch(s.which), s.own)) << s.which << " " << int(state);
            EXPECT_FALSE(SwitchWears(mScreen->GetSwitch(s.which), s.other)) << s.which << " " << int(state);
        }
    }
    // Unscaled the 21 x 37 lever lies 15 in from the sides and 5 from top and bottom.
    for (UBYTE state : {UBYTE(0), UBYTE(1)})
        EXPECT_EQ(images->GetBeatDelayVerticalSwitch()->GetUpPixmap(state).size(), QSize(21, 37)) << int(state);
    EXPECT_EQ(mScreen->GetSwitch(cUnit::eTimeModeSwitch)->GetOffsetLeft(), 15);
    EXPECT_EQ(mScreen->GetSwitch(cUnit::eTimeModeSwitch)->GetOffsetTop(), 5);
    EXPECT_TRUE(mScreen->GetSwitch(cUnit::eGlobalSwitch)->IsInverted());
    EXPECT_FALSE(mScreen->GetSwitch(cUnit::eTimeModeSwitch)->IsInverted());

    EXPECT_EQ(images->GetBeatDelayTapImages()->mInactive.size(), QSize(90, 50));
    for (int pad = 0; pad < cUnit::kPads; ++pad) {
        EXPECT_TRUE(PadWears(mScreen->GetPad(pad), images->GetBeatDelayTapImages())) << pad;
        EXPECT_FALSE(PadWears(mScreen->GetPad(pad), images->GetDigitalDelayTapImages())) << pad;
    }

    // Fractions on the first three selectors, notes on the last three, each
    // unlike the bucket brigade's sets of the same kind.
    for (int s = 0; s < cUnit::kSelectors; ++s) {
        // Relies on the selectors' order: the three fractions are numbered before eLeftNote.
        const bool fraction = s < cUnit::eLeftNote;
        cFXTapNoteWidgetImages* own = fraction ? images->GetBeatDelayFractionImages() : images->GetBeatDelayNoteImages();
        cFXTapNoteWidgetImages* other =
            fraction ? images->GetBucketBrigadeFractionImages() : images->GetBucketBrigadeNoteImages();
        // The third selector of each group takes its type from slot 12, the other two from slot
        // 11: selectors 2 and 5 use 12, while 0, 1, 3 and 4 use 11.
        const sIFXDSPParameterType type =
            cFXScreenKit::Type(cFXScreenKit::Slot(IFX_PROG_STEREO_BEAT_DELAY, s % 3 == 2 ? 12 : 11));
        EXPECT_TRUE(NoteWears(mScreen->GetSelector(s), own, type)) << s;
        EXPECT_FALSE(NoteWears(mScreen->GetSelector(s), other, type)) << s;
    }
    // Each set must have a picture for all 15 notes, enabled and disabled, at one size, so
    // changing the note never changes the space it takes.
    for (cFXTapNoteWidgetImages* set : {images->GetBeatDelayNoteImages(), images->GetBeatDelayFractionImages()}) {
        EXPECT_FALSE(set->GetOverlay().isNull());
        for (int note = 0; note < 15; ++note)
            for (bool disabled : {false, true})
                EXPECT_EQ(set->GetPicture(note, disabled).size(), QSize(48, 76)) << note << disabled;
    }
    // A fraction reads apart from its note.
    EXPECT_NE(images->GetBeatDelayNoteImages()->GetPicture(7, false).toImage(),
              images->GetBeatDelayFractionImages()->GetPicture(7, false).toImage());

    // False is the left lamp and true the right. Both checks are given the same four levels, so
    // only the picture set can make the second one fail to match.
    for (cMeterWidget* lamp : {mScreen->GetLamp(false), mScreen->GetLamp(true)}) {
        EXPECT_TRUE(LampWears(lamp, images->GetBeatDelayMeterImages(), -12288, 0, 4608, -1536));
        EXPECT_FALSE(LampWears(lamp, images->GetDigitalDelayMeterImages(), -12288, 0, 4608, -1536));
    }
}

} // namespace
