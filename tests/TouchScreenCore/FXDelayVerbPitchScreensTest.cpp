// The bucket-brigade and two-tap delays, gated reverb and pitch doubler screens made by the FX
// forms' factory: each control bound to its slot of the unit's FX manager;
// tap intervals on a hand-set clock; the delay rotaries trimming by
// milliseconds; the link switch greying the right side; the gated reverb's
// envelope and gate-time mark; the pitch doubler's shades.
#include "KRX/KRXCommon/FX/FXClock.h"
#include "KRX/KRXCommon/FX/FXTapUtility.h"
#include "KRX/KRXCommon/FX/FXProgramDefine.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/BucketBrigadeControlUnit.h"
#include <QPainter>

#include <cmath>
#include "KRX/KRXCommon/TouchScreen/FXUnits/DigitalDelaySubTsControlUnit.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXFaderStyles.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXImages.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXLibraryScroller.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXScreenKit.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/GatedVerbControlUnit.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/GatedVerbGraphWidget.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/PitchDoublerControlUnit.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/FXRack.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/FXUnit.h"
#include "KRX/KRXQtGUIComponents/FX4FigureValueWidget.h"
#include "KRX/KRXQtGUIComponents/FXCCFormat.h"
#include "KRX/KRXQtGUIComponents/FontNames.h"
#include "KRX/KRXQtGUIComponents/FXGUIIdentity.h"
#include "KRX/KRXQtGUIComponents/FXTapNoteWidget.h"
#include "KRX/KRXQtGUIComponents/FXTapNoteWidgetImages.h"
#include "KRX/KRXQtGUIComponents/UserControlSwitch.h"
#include "KRX/TouchScreen/Forms/FXForm.h"
#include "KRX/TouchScreen/Forms/Processing/FXUnitForm.h"
#include "KTS-Standards/ValueEncodings.h"
#include "ProcessingTestSupport.h"
#include "ScreenFactorTestSupport.h"
#include "QtGUIComponents/QZNetDrivers/InfiniteDeltaDriver.h"
#include "QtGUIComponents/QZNetDrivers/MeterWidgetDriverWrapper.h"
#include "QtGUIComponents/QZNetDrivers/QZCCValueInterpreterQObject.h"
#include "QtGUIComponents/QZNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/FaderWidget.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/MeterWidget.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/TwinTextWidget.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "support/ProbeNetObject.h"

#include <QCoreApplication>
#include <QFontInfo>
#include <QImage>
#include <QFontMetrics>
#include <QSet>
#include <QTest>

#include <cstdio>

#include <map>
#include <set>
#include <string>

namespace {

class cFXDelayTestClock : public cFXClock
{
public:
    int64_t NowMs() const override { return mNow; }
    int64_t mNow = 1000000;
};

class FXDelayVerbPitchScreensTest : public cProcessingPageTest
{
protected:
    static constexpr UBYTE kUnit = 2;

    void SetUp() override
    {
        cUIManagerHolder::SetFXImagesFactory([]() -> cFXImagesInterface* { return new cFXImages(); });
        cProcessingPageTest::SetUp();
        if (IsSkipped())
            return;
        mOwner = std::make_unique<cFormBase>(nullptr);
        mOwner->resize(1600, 700);
        // The console's global tap tempo, which the bucket brigade's global taps drive.
        mGlobalTapTempo = std::make_unique<cProbeNetObject>("FX Global Tap Tempo", 1);
        mGlobalTapTempo->SetParameter(0x1000, Word(500), false);
    }
    void DestroyPages() override
    {
        mScreens.clear();
        mOwner.reset();
        mGlobalTapTempo.reset();
    }
    void TearDown() override
    {
        cProcessingPageTest::TearDown();
        cUIManagerHolder::SetFXImagesFactory(nullptr);
    }
    cProbeNetObject* Manager() const { return mPeers->mFXManagers.Manager(kUnit); }
    cFXUnit* Unit() const { return mHolder->GetFXRack()->GetFXUnit(kUnit); }
    // The FX manager runs the program: every slot's range from the program
    // table, each value given or the range's bottom.
    void Load(eIFXDSPProgType program, const std::map<UWORD, UWORD>& values = {}) { Load(Manager(), program, values); }
    void Load(cProbeNetObject* manager, eIFXDSPProgType program, const std::map<UWORD, UWORD>& values)
    {
        for (UWORD slot = 0; slot < 24; ++slot) {
            const sIFXDSPParameterType type = cFXProgramDefine::GetParameterType(program, slot);
            manager->SetParameter(
                0x1032 + slot, {UBYTE(type.mMin >> 8), UBYTE(type.mMin), UBYTE(type.mMax >> 8), UBYTE(type.mMax), 0},
                false);
            const auto value = values.find(slot);
            manager->SetParameter(0x1002 + slot, Word(value == values.end() ? type.mMin : value->second), false);
        }
        manager->SetParameter(0x1000, Word(program), true);
        Pump();
    }
    void SetValue(UWORD slot, UWORD value)
    {
        Manager()->SetParameter(0x1002 + slot, Word(value), true);
        Pump();
        Tick(2);
    }
    template <typename tScreen> tScreen* Make(const char* owner)
    {
        mScreens.emplace_back(cFXForm::CreateFXControlUnit(owner, mOwner.get(), Unit()));
        return dynamic_cast<tScreen*>(mScreens.back().get());
    }
    // The values the screen sent to a slot since the last call.
    std::vector<UWORD> Sent(UWORD slot)
    {
        Tick(2);
        std::vector<UWORD> words;
        for (const auto& bytes : Manager()->DataReceivedWithMethod(0x1002 + slot))
            if (bytes.size() >= 2)
                words.push_back(UWORD(bytes[0] << 8 | bytes[1]));
        Manager()->ClearReceived();
        return words;
    }

    std::unique_ptr<cFormBase> mOwner;
    std::vector<std::unique_ptr<cFXControlUnitBase>> mScreens;
    std::unique_ptr<cProbeNetObject> mGlobalTapTempo;
    cFXDelayTestClock mClock;
};

// ---------------------------------------------------------------- bucket brigade

TEST_F(FXDelayVerbPitchScreensTest, TheBucketBrigadeBindsEachTapNoteAndSwitchUnderItsOwnName)
{
    Load(IFX_PROG_BUCKET_BRIGADE);
    using tBB = cBucketBrigadeControlUnit;
    auto* screen = Make<tBB>("FXForm");
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->GetFXUnitType(), eFXUnitBucketBrigade);
    EXPECT_EQ(screen->GetBackground().size(), QSize(790, 272));
    auto name = [](cUserControlDriverWrapper* driver) { return QString(driver->GetAudioObject()->GetObjectName()); };
    const QString prefix = "FXForm Bucket Brigade 3 ";
    const struct {
        tBB::eTap tap;
        const char* name;
    } taps[] = {{tBB::eLeftTap, "ParamControl 1"},      {tBB::eLeftLinkedTap, "ParamControl 49"},
                {tBB::eBPMTap, "ParamControl 50"},      {tBB::eRightTap, "ParamControl 2"},
                {tBB::eGlobalLeftTap, "AltControl 1"},  {tBB::eGlobalRightTap, "AltControl 2"},
                {tBB::eGlobalBPMTap, "AltControl 3"}};
    for (const auto& t : taps) {
        EXPECT_EQ(name(screen->GetTapDriver(t.tap)), prefix + t.name);
        EXPECT_EQ(screen->GetTapDriver(t.tap)->GetType(), cUserControl::LINEAR_DELTA) << t.name;
    }
    EXPECT_EQ(screen->GetTapDriver(tBB::eGlobalLeftTap)->GetControllerRangeUpper(), 2700);
    const struct {
        tBB::eNote note;
        const char* name;
    } notes[] = {{tBB::eLeftNote, "ParamControl 15"},       {tBB::eRightLinkedNote, "ParamControl 63"},
                 {tBB::eRightNote, "ParamControl 16"},      {tBB::eLeftFraction, "ParamControl 111"},
                 {tBB::eRightLinkedFraction, "ParamControl 159"}, {tBB::eRightFraction, "ParamControl 112"}};
    for (const auto& n : notes)
        EXPECT_EQ(name(screen->GetNoteDriver(n.note)), prefix + n.name);
    EXPECT_EQ(name(screen->GetSwitchDriver(tBB::eMsBPM)), prefix + "ParamControl 14");
    EXPECT_EQ(name(screen->GetSwitchDriver(tBB::eNoteStyle)), prefix + "ParamControl 18");
    EXPECT_EQ(name(screen->GetKnobDriver(5)), prefix + "ParamControl 3");
    EXPECT_STREQ(screen->GetLEDDriver(true)->GetObjectName(), "FXForm Bucket Brigade 3 Left Tap Meter");

    // Geometry at a scaling of 1, with the switches' image offsets.
    EXPECT_EQ(screen->GetKnob(5)->geometry(), QRect(553, 162, 52, 52));
    EXPECT_EQ(screen->GetTap(tBB::eBPMTap)->geometry(), QRect(352, 126, 71, 46));
    EXPECT_EQ(screen->GetNote(tBB::eRightNote)->geometry(), QRect(441, 113, 48, 76));
    EXPECT_EQ(screen->GetLabel(tBB::eLabelNote)->geometry(), QRect(403, 243, 6, 14));
    cUserControlSwitch* lock = screen->GetSwitch(tBB::eLock);
    EXPECT_EQ(lock->geometry(), QRect(279, 218, 50, 45));
    EXPECT_EQ(lock->GetOffsetLeft(), 10);
    EXPECT_EQ(lock->GetOffsetRight(), 10);
    EXPECT_EQ(lock->GetOffsetTop(), 0);
    EXPECT_EQ(screen->GetSwitch(tBB::eLeftEQ)->GetOffsetBottom(), 5);
    EXPECT_TRUE(screen->GetSwitch(tBB::eMsBPM)->IsInverted());
    EXPECT_EQ(screen->GetSwitch(tBB::eRightEQ)->GetNumberOfStates(), 3);
    // Every note in both looks, in both picture styles.
    cFXImages* images = cFXScreenKit::Images();
    for (cFXTapNoteWidgetImages* set : {images->GetBucketBrigadeNoteImages(), images->GetBucketBrigadeFractionImages()}) {
        EXPECT_FALSE(set->GetOverlay().isNull());
        for (int note = 0; note < 15; ++note)
            for (bool disabled : {false, true})
                EXPECT_EQ(set->GetPicture(note, disabled).size(), QSize(48, 76)) << note << disabled;
    }

    // The engine's left delay shows on the left, left-linked and global left taps.
    LinkAll(2000);
    SetValue(0, 750);
    const QString left = screen->GetTap(tBB::eLeftTap)->GetText();
    EXPECT_FALSE(left.isEmpty());
    EXPECT_EQ(screen->GetTap(tBB::eLeftLinkedTap)->GetText(), left);
    EXPECT_EQ(screen->GetTap(tBB::eGlobalLeftTap)->GetText(), left);
}

// The screen draws each label at the size of its place, 7 or 8 pixels
// high: the grab shows the label's picture pixel for pixel over the face, as
// a picture made larger and squeezed into the place would not.
TEST_F(FXDelayVerbPitchScreensTest, TheBucketBrigadesLabelsShowTheirPicturesPixelForPixel)
{
    Load(IFX_PROG_BUCKET_BRIGADE);
    using tBB = cBucketBrigadeControlUnit;
    auto* screen = Make<tBB>("FXForm");
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->size(), QSize(790, 272));
    const QImage shown = screen->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage face = screen->GetBackground().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    cFXImages* images = cFXScreenKit::Images();
    const struct {
        tBB::eLabel label;
        QImage picture;
    } cases[] = {{tBB::eLabelLTap, images->GetBucketBrigadeLabel_L_TAP()},
                 {tBB::eLabelMsRight, images->GetBucketBrigadeLabel_ms()}};
    for (const auto& c : cases) {
        cImageWidget* label = screen->GetLabel(c.label);
        ASSERT_TRUE(label->isVisibleTo(screen)) << c.label;
        const QRect place = label->geometry();
        ASSERT_EQ(c.picture.size(), place.size()) << c.label;
        // The face under the place with the picture laid over it, unscaled.
        QImage expected = face.copy(place);
        {
            QPainter painter(&expected);
            painter.drawImage(0, 0, c.picture);
        }
        expected = expected.convertToFormat(QImage::Format_RGB32);
        const QImage drawn = shown.copy(place);
        int differing = 0;
        for (int y = 0; y < place.height(); ++y)
            for (int x = 0; x < place.width(); ++x) {
                const QRgb a = drawn.pixel(x, y), b = expected.pixel(x, y);
                differing += std::abs(qRed(a) - qRed(b)) > 2 || std::abs(qGreen(a) - qGreen(b)) > 2 ||
                             std::abs(qBlue(a) - qBlue(b)) > 2;
            }
        EXPECT_EQ(differing, 0) << c.label;
    }
}

// Intervals between touches, on the hand-set clock, in milliseconds.
// Each figure of the four-figure tap readouts shows whole at every screen
// factor, in the seven-segment face the program installs: that face is wider
// than the columns the readout gives its figures, so at 0.7 each figure was
// cut at its left and "0005" read "3335".
TEST_F(FXDelayVerbPitchScreensTest, TheBucketBrigadesTapFiguresShowWholeAtEveryScale)
{
    using tBB = cBucketBrigadeControlUnit;
    // The readouts' face drawn in its installed stand-in, as the program's
    // font registration draws it (which notes each stand-in once a process,
    // so it is not run here).
    struct sStandIn
    {
        QStringList mInserted;
        sStandIn()
        {
            for (const QString& family : {FONT_DIGITAL_7, FONT_DIGITAL_7_MONO}) {
                if (QFont::substitutes(family).isEmpty()) {
                    QFont::insertSubstitution(family, QStringLiteral("DSEG7 Classic"));
                    mInserted << family;
                }
            }
        }
        ~sStandIn()
        {
            for (const QString& family : mInserted)
                QFont::removeSubstitutions(family);
        }
    } standIn;
    for (const double factor : {0.7, 1.04, 1.4}) {
        SCOPED_TRACE(factor);
        cScreenAtFactor screenFactor(factor);
        mOwner = std::make_unique<cFormBase>(nullptr);
        Load(IFX_PROG_BUCKET_BRIGADE, {{0, 5}, {1, 2000}});
        auto* screen = Make<tBB>("FXForm");
        ASSERT_NE(screen, nullptr);
        mOwner->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(mOwner.get()));
        LinkAll(2000);
        Tick(2);
        QCoreApplication::processEvents();
        for (tBB::eTap tap : {tBB::eLeftTap, tBB::eRightTap}) {
            auto* readout = dynamic_cast<cFX4FigureValueWidget*>(screen->GetTap(tap));
            ASSERT_NE(readout, nullptr) << tap;
            QString shown;
            // As drawn: a figure's segments lie inside its column, none
            // reaching the column's left edge, where a cut figure ends.
            const QImage drawn = readout->grab().toImage().convertToFormat(QImage::Format_RGB32);
            const auto lit = [&drawn](int x, int y) {
                const QColor c = drawn.pixelColor(x, y);
                return c.red() > 120 && c.red() > c.green() + 60;
            };
            for (int figure = 0; figure < 4; ++figure) {
                const cTextDisplay* display = readout->GetFigureDisplay(figure);
                const QFont& font = display->GetFontStyle().mFont->mQFont;
                ASSERT_EQ(QFontInfo(font).family(), "DSEG7 Classic");
                shown += display->GetText();
                EXPECT_LE(QFontMetrics(font).horizontalAdvance(display->GetText()), display->width())
                    << tap << " figure " << figure << " '" << display->GetText().toStdString() << "' is cut";
                const QRect column = display->geometry();
                int litPixels = 0;
                int litAtLeftEdge = 0;
                for (int y = column.top(); y <= column.bottom(); ++y) {
                    for (int x = column.left(); x <= column.right(); ++x)
                        litPixels += lit(x, y) ? 1 : 0;
                    litAtLeftEdge += lit(column.left(), y) ? 1 : 0;
                }
                EXPECT_GT(litPixels, 0) << tap << " figure " << figure << " is not drawn";
                EXPECT_EQ(litAtLeftEdge, 0) << tap << " figure " << figure << " is cut at its left";
            }
            EXPECT_EQ(shown, tap == tBB::eLeftTap ? "0005" : "2000");
        }
        mScreens.clear();
        mOwner.reset();
    }
}

TEST_F(FXDelayVerbPitchScreensTest, TheBucketBrigadesTapsPostTheIntervalWithinTheRange)
{
    Load(IFX_PROG_BUCKET_BRIGADE);
    using tBB = cBucketBrigadeControlUnit;
    auto* screen = Make<tBB>("FXForm");
    ASSERT_NE(screen, nullptr);
    screen->SetClock(&mClock);
    LinkAll(2000);
    Tick(2);
    ASSERT_EQ(cFXProgramDefine::GetParameterType(IFX_PROG_BUCKET_BRIGADE, 0).mMax, 2700);
    ASSERT_EQ(cFXProgramDefine::GetParameterType(IFX_PROG_BUCKET_BRIGADE, 1).mMin, 5);
    auto press = [&](tBB::eTap tap, int64_t after) {
        mClock.mNow += after;
        QTest::mousePress(screen->GetTap(tap), Qt::LeftButton);
        QTest::mouseRelease(screen->GetTap(tap), Qt::LeftButton);
    };
    const struct {
        int64_t interval;
        std::vector<UWORD> posted;
    } cases[] = {{500, {500}},  {400, {400}}, {3000, {2700}}, {3300, {}},
                 {600, {600}},  {4, {}},      {5, {5}},
                 // Longer than a 16-bit count: too long, not the 500 ms it wraps to.
                 {65536 + 500, {}}};
    for (tBB::eTap tap : {tBB::eLeftTap, tBB::eRightTap, tBB::eLeftLinkedTap}) {
        const UWORD slot = tap == tBB::eRightTap ? 1 : 0;
        Sent(slot);
        press(tap, 0);
        EXPECT_TRUE(Sent(slot).empty());
        EXPECT_TRUE(screen->IsTapArmed(tap));
        for (const auto& c : cases) {
            press(tap, c.interval);
            EXPECT_EQ(Sent(slot), c.posted) << tap << " " << c.interval;
        }
    }
    // Let go by the external controller: the next touch only arms.
    emit screen->GetTap(tBB::eLeftTap)->ConnectionChanged(true);
    EXPECT_TRUE(screen->IsTapArmed(tBB::eLeftTap));
    emit screen->GetTap(tBB::eLeftTap)->ConnectionChanged(false);
    EXPECT_FALSE(screen->IsTapArmed(tBB::eLeftTap));
    press(tBB::eLeftTap, 500);
    EXPECT_TRUE(Sent(0).empty());
    press(tBB::eLeftTap, 500);
    EXPECT_EQ(Sent(0), std::vector<UWORD>{500});

    // The global taps set the console's tap tempo, in its own range.
    mGlobalTapTempo->ClearReceived();
    press(tBB::eGlobalRightTap, 0);
    press(tBB::eGlobalRightTap, 800);
    press(tBB::eGlobalRightTap, 3000);
    Tick(2);
    EXPECT_EQ(mGlobalTapTempo->DataReceivedWithMethod(0x1000),
              (std::vector<std::vector<UBYTE>>{Word(800), Word(2700)}));
    EXPECT_TRUE(Sent(1).empty());

    // The BPM tap's time gives the note widgets their tempo.
    for (const auto& c : {std::make_pair(500, 120), std::make_pair(5, 12000)}) {
        SetValue(0, UWORD(c.first));
        QCoreApplication::processEvents();
        for (int n = 0; n < tBB::eNotes; ++n)
            EXPECT_EQ(screen->GetNote(tBB::eNote(n))->GetBPM(), c.second) << c.first;
    }
}

// What shows for each setting of the four mode switches.
TEST_F(FXDelayVerbPitchScreensTest, TheBucketBrigadesModeSwitchesChooseTheTapsAndNotesShown)
{
    Load(IFX_PROG_BUCKET_BRIGADE);
    using tBB = cBucketBrigadeControlUnit;
    auto* screen = Make<tBB>("FXForm");
    ASSERT_NE(screen, nullptr);
    auto shownTaps = [&] {
        std::set<int> shown;
        for (int t = 0; t < tBB::eTaps; ++t)
            if (!screen->GetTap(tBB::eTap(t))->isHidden())
                shown.insert(t);
        return shown;
    };
    auto shownNotes = [&] {
        std::set<int> shown;
        for (int n = 0; n < tBB::eNotes; ++n)
            if (!screen->GetNote(tBB::eNote(n))->isHidden())
                shown.insert(n);
        return shown;
    };
    // Made with every switch at 0: milliseconds, not linked, not locked.
    EXPECT_EQ(shownTaps(), (std::set<int>{tBB::eLeftTap, tBB::eRightTap}));
    EXPECT_TRUE(shownNotes().empty());

    const struct {
        UBYTE bpm, linked, locked, noteStyle;
        std::set<int> taps, notes;
    } cases[] = {
        {0, 1, 0, 0, {tBB::eLeftTap, tBB::eLeftLinkedTap}, {}},
        {0, 0, 1, 1, {tBB::eGlobalLeftTap, tBB::eGlobalRightTap}, {}},
        {0, 1, 1, 0, {tBB::eGlobalLeftTap, tBB::eGlobalRightTap}, {}},
        {1, 0, 0, 0, {tBB::eBPMTap}, {tBB::eLeftFraction, tBB::eRightFraction}},
        {1, 1, 0, 0, {tBB::eBPMTap}, {tBB::eLeftFraction, tBB::eRightLinkedFraction}},
        {1, 0, 1, 1, {tBB::eGlobalBPMTap}, {tBB::eLeftNote, tBB::eRightNote}},
        {1, 1, 0, 1, {tBB::eBPMTap}, {tBB::eLeftNote, tBB::eRightLinkedNote}},
        {0, 0, 0, 0, {tBB::eLeftTap, tBB::eRightTap}, {}},
    };
    for (const auto& c : cases) {
        screen->GetSwitch(tBB::eMsBPM)->SetState(c.bpm);
        screen->GetSwitch(tBB::eLink)->SetState(c.linked);
        screen->GetSwitch(tBB::eLock)->SetState(c.locked);
        screen->GetSwitch(tBB::eNoteStyle)->SetState(c.noteStyle);
        QCoreApplication::processEvents();
        const std::string row = std::to_string(c.bpm) + std::to_string(c.linked) + std::to_string(c.locked) +
                                std::to_string(c.noteStyle);
        EXPECT_EQ(shownTaps(), c.taps) << row;
        EXPECT_EQ(shownNotes(), c.notes) << row;
        EXPECT_EQ(!screen->GetLabel(tBB::eLabelBPM)->isHidden(), c.bpm != 0) << row;
        EXPECT_EQ(!screen->GetLabel(tBB::eLabelNote)->isHidden(), c.bpm != 0) << row;
        EXPECT_EQ(!screen->GetLabel(tBB::eLabelMsRight)->isHidden(), c.bpm == 0) << row;
        EXPECT_EQ(!screen->GetLabel(tBB::eLabelLTap)->isHidden(), c.bpm == 0) << row;
        EXPECT_EQ(!screen->GetSwitch(tBB::eNoteStyle)->isHidden(), c.bpm != 0) << row;
    }

    // From the engine: the link on shows the left-linked tap, which sets the left delay.
    screen->SetClock(&mClock);
    LinkAll(2000);
    SetValue(4, cFXProgramDefine::GetParameterType(IFX_PROG_BUCKET_BRIGADE, 4).mMax);
    QCoreApplication::processEvents();
    EXPECT_EQ(shownTaps(), (std::set<int>{tBB::eLeftTap, tBB::eLeftLinkedTap}));
    Sent(0);
    Sent(1);
    for (int i = 0; i < 2; ++i) {
        mClock.mNow += 300;
        QTest::mousePress(screen->GetTap(tBB::eLeftLinkedTap), Qt::LeftButton);
        QTest::mouseRelease(screen->GetTap(tBB::eLeftLinkedTap), Qt::LeftButton);
    }
    EXPECT_EQ(Sent(0), std::vector<UWORD>{300});
    EXPECT_TRUE(Sent(1).empty());
}

// ---------------------------------------------------------------- two-tap delay

TEST_F(FXDelayVerbPitchScreensTest, TheTwoTapDelayBindsItsTenSlotsAndItsTapMeters)
{
    Load(IFX_PROG_TWO_TAP_DELAY_SUB_TS);
    auto* screen = Make<cDigitalDelaySubTsControlUnit>("FXForm");
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->GetFXUnitType(), eFXUnitTwoTapDigitalDelay);
    EXPECT_EQ(screen->GetHelpTag(), "FX2TapDelay");
    for (UWORD slot = 0; slot < cDigitalDelaySubTsControlUnit::kNumberOfSlots; ++slot)
        EXPECT_EQ(QString(screen->GetDriver(slot)->GetAudioObject()->GetObjectName()),
                  QString("FXForm 2Tap Digital Delay 3 ParamControl %1").arg(slot + 1));
    EXPECT_STREQ(screen->GetRotaryDriver(true)->GetNetObject()->GetObjectName(),
                 "FXForm 2Tap Digital Delay 3 DelayLeftDeltaDriver");
    EXPECT_STREQ(screen->GetLEDDriver(false)->GetObjectName(), "FXForm 2Tap Digital Delay 3 Right Tap Meter");
    EXPECT_EQ(screen->GetLEDDriver(false)->GetLink().mParameter,
              cMeteringUtility::GetParamPoint(cFXScreenKit::kRightTapMeter, kUnit));
    EXPECT_EQ(screen->GetTapButton(true)->geometry(), QRect(274, 45, 82, 133));
    EXPECT_EQ(screen->GetRotary(false)->geometry(), QRect(457, 191, 50, 50));
    EXPECT_EQ(screen->GetLED(false)->geometry(), QRect(416, 125, 17, 17));
    EXPECT_EQ(screen->GetControl(9)->geometry(), QRect(668, 191, 50, 50));
    EXPECT_EQ(screen->GetLibraryScroller()->geometry(), QRect(47, 145, 205, 33));

    // The engine's delay times reach the tap buttons' texts.
    LinkAll(2000);
    SetValue(5, TimeToUWORD(0.25));
    EXPECT_EQ(screen->GetDriver(5)->GetValueInterpreter()->GetCurrentValue(), TimeToUWORD(0.25));
    EXPECT_FALSE(screen->GetTapButton(true)->GetText().isEmpty());
}

// Intervals between touches of a tap button, on the hand-set clock.
TEST_F(FXDelayVerbPitchScreensTest, TheTwoTapDelaysTapsPostTheIntervalsTimeWordWithinTheRange)
{
    Load(IFX_PROG_TWO_TAP_DELAY_SUB_TS);
    auto* screen = Make<cDigitalDelaySubTsControlUnit>("FXForm");
    ASSERT_NE(screen, nullptr);
    screen->SetClock(&mClock);
    LinkAll(2000);
    Tick(2);
    const sIFXDSPParameterType range = cFXProgramDefine::GetParameterType(IFX_PROG_TWO_TAP_DELAY_SUB_TS, 5);
    ASSERT_EQ(range.mMin, 22038);
    ASSERT_EQ(range.mMax, 36543);
    // The interval (ms) whose word lies a fraction above the top.
    auto above = [&](double fraction) {
        return int64_t(UWORDToTime(UWORD(range.mMax * (1.0 + fraction))) * 1000.0 + 0.5);
    };
    const struct {
        int64_t interval;
        std::vector<UWORD> posted;
    } cases[] = {
        {100, {TimeToUWORD(0.1)}},
        {2000, {}},
        {above(0.012), {range.mMax}},
        {above(0.02), {}},
        {5, {TimeToUWORD(0.005)}},
    };
    for (bool left : {true, false}) {
        const UWORD slot = left ? 5 : 7;
        Sent(slot);
        // The first touch only arms the button.
        QTest::mousePress(screen->GetTapButton(left), Qt::LeftButton);
        QTest::mouseRelease(screen->GetTapButton(left), Qt::LeftButton);
        EXPECT_TRUE(Sent(slot).empty());
        for (const auto& c : cases) {
            mClock.mNow += c.interval;
            QTest::mousePress(screen->GetTapButton(left), Qt::LeftButton);
            QTest::mouseRelease(screen->GetTapButton(left), Qt::LeftButton);
            EXPECT_EQ(Sent(slot), c.posted) << left << " " << c.interval;
        }
        // The other side's slot heard nothing.
        EXPECT_TRUE(Sent(left ? 7 : 5).empty());
    }
}

TEST_F(FXDelayVerbPitchScreensTest, TheTwoTapDelaysRotariesTrimByMillisecondsAndStopAtTheEnds)
{
    const UWORD start = TimeToUWORD(0.2);
    Load(IFX_PROG_TWO_TAP_DELAY_SUB_TS, {{5, start}, {7, 36543}});
    auto* screen = Make<cDigitalDelaySubTsControlUnit>("FXForm");
    ASSERT_NE(screen, nullptr);
    LinkAll(2000);
    Tick(2);
    // Each turn counts from the value the control holds now.
    auto current = [&] { return UWORDToTime(screen->GetDriver(5)->GetValueInterpreter()->GetCurrentValue()); };
    ASSERT_EQ(screen->GetDriver(5)->GetValueInterpreter()->GetCurrentValue(), start);
    Sent(5);
    for (short delta : {short(1), short(-1), short(-1), short(3)}) {
        const UWORD expected = TimeToUWORD(current() + delta / 1000.0);
        screen->GetRotary(true)->ApplyDelta(delta);
        EXPECT_EQ(Sent(5), std::vector<UWORD>{expected}) << delta;
        Tick(2);
        QCoreApplication::processEvents();
    }
    EXPECT_NEAR(current(), 0.202, 0.0002);
    // At the top a further turn keeps the top; far below the bottom gives the bottom.
    Sent(7);
    screen->GetRotary(false)->ApplyDelta(5);
    EXPECT_EQ(Sent(7), std::vector<UWORD>{36543});
    screen->GetRotary(false)->ApplyDelta(-30000);
    EXPECT_EQ(Sent(7), std::vector<UWORD>{22038});
    // A step count from the network turns the rotary on the syscall thread;
    // the screen posts on the GUI thread.
    cQZNetMessage message;
    message.mMethod = cInfiniteDeltaNetObject::kDeltaParameter;
    const UBYTE two[2] = {0x00, 0x02};
    message.SetData(two, 2);
    const UWORD expected = TimeToUWORD(current() + 0.002);
    screen->GetRotaryDriver(true)->GetNetObject()->EntrypointMessage(message);
    QCoreApplication::processEvents();
    EXPECT_EQ(Sent(5), std::vector<UWORD>{expected});
}

TEST_F(FXDelayVerbPitchScreensTest, TheTwoTapDelaysLinkSwitchGreysTheRightSideAndUnlinkingLiftsItsSuspension)
{
    Load(IFX_PROG_TWO_TAP_DELAY_SUB_TS);
    auto* screen = Make<cDigitalDelaySubTsControlUnit>("FXForm");
    ASSERT_NE(screen, nullptr);
    // Created with the link off.
    EXPECT_TRUE(screen->GetTapButton(false)->isEnabled());
    EXPECT_TRUE(screen->GetRotary(false)->isEnabled());
    LinkAll(2000);
    const sIFXDSPParameterType link = cFXProgramDefine::GetParameterType(IFX_PROG_TWO_TAP_DELAY_SUB_TS, 6);
    SetValue(6, link.mMax);
    QCoreApplication::processEvents();
    ASSERT_EQ(screen->GetLinkSwitch()->GetCurrentState(), 1);
    EXPECT_FALSE(screen->GetTapButton(false)->isEnabled());
    EXPECT_FALSE(screen->GetRotary(false)->isEnabled());
    EXPECT_FALSE(screen->GetLED(false)->isEnabled());
    EXPECT_TRUE(screen->GetTapButton(false)->IsExternalControlSuspended());
    EXPECT_TRUE(screen->GetTapButton(true)->isEnabled());
    // Unlinked: enabled again and free for the surface even where the
    // program had kept the button from it.
    screen->GetTapButton(false)->SetExternalControlSuspended(true);
    SetValue(6, link.mMin);
    QCoreApplication::processEvents();
    EXPECT_TRUE(screen->GetTapButton(false)->isEnabled());
    EXPECT_TRUE(screen->GetRotary(false)->isEnabled());
    EXPECT_TRUE(screen->GetLED(false)->isEnabled());
    EXPECT_FALSE(screen->GetTapButton(false)->IsExternalControlSuspended());
}

// A program change within the type: formats, suspensions and state maps
// follow the program again; the links stay.
TEST_F(FXDelayVerbPitchScreensTest, TheTwoTapDelaysResetReappliesWhatDependsOnTheProgram)
{
    Load(IFX_PROG_TWO_TAP_DELAY_SUB_TS);
    auto* screen = Make<cDigitalDelaySubTsControlUnit>("FXForm");
    ASSERT_NE(screen, nullptr);
    const int objects = cNetObject::LiveObjectCount();
    for (UWORD slot : {UWORD(0), UWORD(5), UWORD(9)})
        screen->GetControl(slot)->SetExternalControlSuspended(true);
    screen->GetRotary(true)->SetExternalControlSuspended(true);
    screen->GetDriver(5)->GetValueInterpreter()->SetFormat(sFXCCFormat::GetQZCCFormat(eIFXDSPParamFormat(27)));
    screen->ResetControlUnit();
    const sIFXDSPParameterType left = cFXProgramDefine::GetParameterType(IFX_PROG_TWO_TAP_DELAY_SUB_TS, 5);
    EXPECT_EQ(screen->GetDriver(5)->GetValueInterpreter()->GetFormat(), sFXCCFormat::GetQZCCFormat(left.meFormat));
    for (UWORD slot : {UWORD(0), UWORD(5), UWORD(9)})
        EXPECT_EQ(screen->GetControl(slot)->IsExternalControlSuspended(),
                  cFXProgramDefine::GetIFXParameter(IFX_PROG_TWO_TAP_DELAY_SUB_TS, slot).meMode == 1)
            << slot;
    EXPECT_EQ(cNetObject::LiveObjectCount(), objects);
}

// ---------------------------------------------------------------- gated reverb

TEST_F(FXDelayVerbPitchScreensTest, TheGatedReverbBindsItsRotariesSwitchesAndTheGraphsHiddenControls)
{
    Load(IFX_PROG_GATED_VERB);
    auto* screen = Make<cGatedVerbControlUnit>("FXUnitForm");
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->GetHelpTag(), "FXGatedVerb");
    EXPECT_EQ(screen->GetRotary(0)->geometry(), QRect(255, 168, 71, 71));
    EXPECT_EQ(screen->GetRotary(6)->geometry(), QRect(147, 168, 71, 71));
    EXPECT_EQ(screen->GetWidthSwitch()->geometry(), QRect(647, 94, 43, 58));
    EXPECT_EQ(screen->GetGraph()->geometry(), QRect(259, 47, 355, 95));
    for (int i = 0; i < cGatedVerbControlUnit::kNumberOfRotaries; ++i)
        EXPECT_EQ(QString(screen->GetRotaryDriver(i)->GetAudioObject()->GetObjectName()),
                  QString("FXUnitForm Gated Verb 3 ParamControl %1").arg(cGatedVerbControlUnit::kRotarySlots[i] + 1));
    EXPECT_STREQ(screen->GetWidthDriver()->GetAudioObject()->GetObjectName(), "FXUnitForm Gated Verb 3 ParamControl 6");
    EXPECT_STREQ(screen->GetGraph()->GetDriver(1)->GetAudioObject()->GetObjectName(),
                 "FXUnitForm Gated Verb 3 ParamControl 3Graph");
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(screen->GetGraph()->GetValueWidget(i)->isHidden());

    // The three-position switches: the middle pattern is state 1.
    LinkAll(2000);
    SetValue(1, 32784);
    EXPECT_EQ(screen->GetPatternSwitch()->GetCurrentState(), 1);
    SetValue(5, 32800);
    EXPECT_EQ(screen->GetWidthSwitch()->GetCurrentState(), 2);
    // A touch moves the width on to wide... and round to mono.
    Sent(5);
    screen->GetWidthSwitch()->AdvanceState();
    EXPECT_EQ(Sent(5), std::vector<UWORD>{32768});
}

// The envelope from pre-delay, attack, hold and release, one case a row.
TEST_F(FXDelayVerbPitchScreensTest, TheGatedReverbsEnvelopeAndGateTimeMarkFollowTheValues)
{
    Load(IFX_PROG_GATED_VERB);
    auto* screen = Make<cGatedVerbControlUnit>("FXForm");
    ASSERT_NE(screen, nullptr);
    cGatedVerbGraphWidget* graph = screen->GetGraph();
    EXPECT_EQ(graph->GetLeft(), 5);
    EXPECT_EQ(graph->GetRight(), 344);
    EXPECT_EQ(graph->GetZeroLine(), 78);
    EXPECT_EQ(graph->GetAxisLine(), 79);
    EXPECT_EQ(graph->GetTickTop(), 80);
    EXPECT_EQ(graph->GetTickBottom(), 81);
    EXPECT_EQ(graph->GetLabelLine(), 93);
    LinkAll(2000);
    Tick(2);
    auto ms = [](int m) { return UWORD(32768 + 16 * m); };
    const struct {
        UWORD pre, attack, hold, release;
        int spike;  // the x where the attack starts
        int holdAt; // the x where the hold starts
        int mark;   // -1: none
    } cases[] = {
        {ms(0), ms(0), ms(0), ms(0), 6, 6, -1},
        {35488, ms(0), ms(0), ms(0), 91, 91, -1},
        {ms(0), 34368, 35968, 35968, 6, 56, 6 + 251},
        {ms(0), 34368, 35968, UWORD(35968 - 16), 6, 56, -1},
        // 199 ms and 15 raw units: 199 ms in the limit, 99 design pixels.
        {ms(0), UWORD(32768 + 16 * 199 + 15), ms(100), ms(200), 6, 105, -1},
        {35488, ms(500), ms(500), ms(500), 91, 341, 342},
    };
    for (const auto& c : cases) {
        SetValue(0, c.pre);
        SetValue(2, c.attack);
        SetValue(3, c.hold);
        SetValue(4, c.release);
        // The first point at the top is where the hold starts; the one
        // before it where the attack starts.
        const QPainterPath path = graph->EnvelopePath();
        int top = 0;
        while (top < path.elementCount() && path.elementAt(top).y != 0)
            ++top;
        ASSERT_LT(top, path.elementCount()) << c.pre;
        ASSERT_GT(top, 0);
        EXPECT_EQ(path.elementAt(0).x, 5);
        EXPECT_EQ(path.elementAt(top - 1).x, c.spike) << c.pre;
        EXPECT_EQ(path.elementAt(top - 1).y, 78);
        EXPECT_EQ(path.elementAt(top).x, c.holdAt) << c.attack;
        // The time axis closes it one pixel under the zero line.
        EXPECT_EQ(path.boundingRect().left(), 5);
        EXPECT_EQ(path.boundingRect().top(), 0);
        EXPECT_EQ(path.boundingRect().bottom(), 79) << c.pre;
        EXPECT_GE(path.boundingRect().right(), 344);
        EXPECT_EQ(graph->LimitMarkX(), c.mark) << c.attack << " " << c.hold << " " << c.release;
    }

    // Drawn: the spike's column is lit from the top to the zero line; the
    // mark's "!" triangle sits at its x.
    mOwner->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(mOwner.get()));
    // What the graph itself paints, over nothing.
    auto paint = [graph] {
        QImage image(graph->size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        graph->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return image;
    };
    const QImage lit = paint();
    EXPECT_GT(qAlpha(lit.pixel(200, 60)), 0);
    EXPECT_EQ(qAlpha(lit.pixel(200, 30)), 0);
    EXPECT_GT(qAlpha(lit.pixel(348, 64)), 0);
    SetValue(2, ms(0));
    SetValue(3, ms(0));
    SetValue(4, ms(0));
    const QImage flat = paint();
    EXPECT_EQ(qAlpha(flat.pixel(348, 64)), 0);
    EXPECT_EQ(qAlpha(flat.pixel(120, 40)), 0);
    EXPECT_GT(qAlpha(flat.pixel(120, 78)), 0);
}

TEST_F(FXDelayVerbPitchScreensTest, TheGatedReverbsGraphRepaintsOnAChangedValueAndScalesWithTheScreen)
{
    Load(IFX_PROG_GATED_VERB);
    auto* screen = Make<cGatedVerbControlUnit>("FXForm");
    ASSERT_NE(screen, nullptr);
    cGatedVerbGraphWidget* graph = screen->GetGraph();
    struct cPaints : QObject {
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Paint)
                ++count;
            return false;
        }
        int count = 0;
    } paints;
    mOwner->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(mOwner.get()));
    LinkAll(2000);
    Tick(2);
    QCoreApplication::processEvents();
    graph->installEventFilter(&paints);
    QCoreApplication::processEvents();
    EXPECT_EQ(paints.count, 0);
    SetValue(2, 34368);
    QCoreApplication::processEvents();
    EXPECT_GE(paints.count, 1);

    // At twice the design size one millisecond is one pixel.
    graph->resize(710, 190);
    EXPECT_EQ(graph->GetLeft(), 10);
    EXPECT_EQ(graph->GetRight(), 688);
    EXPECT_EQ(graph->GetZeroLine(), 156);
    EXPECT_EQ(graph->GetLabelLine(), 186);
        const QPainterPath path = graph->EnvelopePath();
    int top = 0;
    while (top < path.elementCount() && path.elementAt(top).y != 0)
        ++top;
    ASSERT_LT(top, path.elementCount());
    EXPECT_EQ(path.elementAt(top).x, 10 + 1 + 100);
}

// ---------------------------------------------------------------- pitch doubler

TEST_F(FXDelayVerbPitchScreensTest, ThePitchDoublerBindsItsVoicesWithThePitchFadersOnCents)
{
    Load(IFX_PROG_PITCH_DOUBLER);
    auto* screen = Make<cPitchDoublerControlUnit>("FXForm");
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->GetHelpTag(), "FXPitchDoubler");
    for (int i = 0; i < cPitchDoublerControlUnit::kNumberOfBindings; ++i)
        EXPECT_EQ(QString(screen->GetDriver(i)->GetAudioObject()->GetObjectName()),
                  QString("FXForm Pitch Doubler 3 ParamControl %1").arg(cPitchDoublerControlUnit::kBindingSlots[i] + 1));
    const auto& left = screen->GetVoice(0);
    const auto& right = screen->GetVoice(1);
    // The pitch faders are on "Cents", 12 and 13.
    EXPECT_EQ(screen->GetControl(1), left.pitch);
    EXPECT_EQ(screen->GetControl(7), right.pitch);
    EXPECT_EQ(cPitchDoublerControlUnit::kBindingSlots[1], 12);
    EXPECT_EQ(cPitchDoublerControlUnit::kBindingSlots[7], 13);
    EXPECT_STREQ(cFXProgramDefine::GetParameterType(IFX_PROG_PITCH_DOUBLER, 12).mName, "Cents");
    EXPECT_EQ(screen->GetDriver(0)->GetType(), cUserControl::LINEAR_DELTA);
    EXPECT_EQ(screen->GetDriver(4)->GetType(), cUserControl::NON_LINEAR);
    EXPECT_EQ(screen->GetDriver(2)->GetType(), cUserControl::LINEAR);
    // Fader skins: the short one for the delay, the long one for the pitch.
    auto style = [](cFaderWidget* fader) {
        auto* skin = dynamic_cast<cFXFaderStyles*>(fader->GetFaderImageData());
        return skin ? int(skin->GetStyle()) : -1;
    };
    EXPECT_EQ(style(left.delay), 0);
    EXPECT_EQ(style(right.pitch), 1);
    // Geometry at a scaling of 1: knobs 29 high, buttons 5 inside.
    EXPECT_EQ(left.pitch->geometry(), QRect(123, 40, 58, 173));
    EXPECT_EQ(right.level->geometry(), QRect(707, 172, 40, 40));
    EXPECT_EQ(left.shade->geometry(), QRect(198, 14, 122, 165));
    EXPECT_EQ(right.modulation->geometry(), QRect(657, 55, 47, 32));
    EXPECT_EQ(right.modulation->GetOffsetTop(), 5);
    EXPECT_EQ(right.modulation->GetOffsetLeft(), 5);
    EXPECT_EQ(left.delay->GetKnobHeight(), 29);
    EXPECT_TRUE(left.shade->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_EQ(left.active->GetText(), "Active");

    // Values reach the value displays.
    LinkAll(2000);
    SetValue(12, 32768 + 50);
    EXPECT_EQ(screen->GetDriver(1)->GetValueInterpreter()->GetCurrentValue(), 32768 + 50);
    EXPECT_FALSE(left.pitchValue->GetValueDisplay()->GetText().isEmpty());
}

TEST_F(FXDelayVerbPitchScreensTest, ThePitchDoublersShadesFollowEachVoicesModulation)
{
    // The left voice's modulation on, the right one's off.
    Load(IFX_PROG_PITCH_DOUBLER, {{10, 32784}, {11, 32768}});
    auto* screen = Make<cPitchDoublerControlUnit>("FXForm");
    ASSERT_NE(screen, nullptr);
    const auto& left = screen->GetVoice(0);
    const auto& right = screen->GetVoice(1);
    mOwner->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(mOwner.get()));
    // Shown from the start, until a switch reports modulation on.
    EXPECT_TRUE(left.shade->isVisible());
    EXPECT_TRUE(right.shade->isVisible());
    LinkAll(2000);
    Tick(2);
    QCoreApplication::processEvents();
    EXPECT_FALSE(left.shade->isVisible());
    EXPECT_TRUE(right.shade->isVisible());

    // A touch on the left switch turns its modulation off and shows the shade.
    Sent(10);
    QTest::mouseClick(left.modulation, Qt::LeftButton, Qt::NoModifier, left.modulation->rect().center());
    QCoreApplication::processEvents();
    EXPECT_EQ(Sent(10), std::vector<UWORD>{32768});
    EXPECT_TRUE(left.shade->isVisible());
    EXPECT_TRUE(right.shade->isVisible());
    // A touch on the right switch, through nothing: hides the right shade.
    QTest::mouseClick(right.modulation, Qt::LeftButton, Qt::NoModifier, right.modulation->rect().center());
    QCoreApplication::processEvents();
    EXPECT_EQ(Sent(11), std::vector<UWORD>{32784});
    EXPECT_FALSE(right.shade->isVisible());
    EXPECT_TRUE(left.shade->isVisible());

    // A knob under a shade still takes a touch: the shade lets it through.
    const QPoint onDepth = left.depth->mapTo(screen, left.depth->rect().center());
    EXPECT_EQ(screen->childAt(onDepth), left.depth);
}

// ---------------------------------------------------------------- milestone

// The FX Unit page with FX send 1 selected: unit 1 runs through "FX Manager
// 01", first the gated reverb with attack, hold and release at 500 ms
// together, then the pitch doubler with the right voice's modulation off.
// Each capture is taken after a forced repaint and kept beside the binary.
TEST_F(FXDelayVerbPitchScreensTest, TheFXUnitPageShowsTheGateTimeMarkAndTheShadeOfAVoiceWithoutModulation)
{
    cProbeNetObject* manager = mPeers->mFXManagers.Manager(0);
    cFXUnit* unit = mHolder->GetFXRack()->GetFXUnit(0);
    Load(manager, IFX_PROG_GATED_VERB, {{2, 34368}, {3, 35968}, {4, 35968}});
    ASSERT_EQ(unit->GetEFXUnitType(), eFXUnitGatedVerb);
    auto page = std::make_unique<cFXUnitForm>(nullptr);
    Select(Channel(eMonoFXSendChannelStrip, 0));
    page->resize(cFXGUIIdentity::GetFXSize() + QSize(40, 120));
    page->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get()));
    auto capture = [&](const char* file) {
        page->repaint();
        const QImage shot = page->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QString picture = QCoreApplication::applicationDirPath() + "/" + file;
        shot.save(picture);
        std::printf("FX Unit page: %s\n", qPrintable(picture));
        return shot;
    };

    auto* verb = dynamic_cast<cGatedVerbControlUnit*>(page->GetPanel(0));
    ASSERT_NE(verb, nullptr);
    ASSERT_TRUE(verb->isVisible());
    LinkAll(2000);
    Tick(2);
    QCoreApplication::processEvents();
    cGatedVerbGraphWidget* graph = verb->GetGraph();
    const int q = graph->LimitMarkX();
    ASSERT_EQ(q, graph->GetLeft() + 1 + 251);
    QImage shot = capture("FXUnitPageGatedVerb.png");
    const QImage face = cFXScreenKit::Images()->GetGatedVerbFXUnitBackground().convertToFormat(QImage::Format_RGB32);
    auto at = [&](QWidget* w, QPoint p) { return QColor(shot.pixel(w->mapTo(page.get(), p))); };
    auto faceAt = [&](QWidget* w, QPoint p) { return QColor(face.pixel(w->mapTo(verb, p))); };
    // The envelope's fill under the hold, light blue over the face.
    const QPoint hold(graph->GetLeft() + 1 + 50 + 40, 30);
    EXPECT_NE(at(graph, hold), faceAt(graph, hold));
    EXPECT_GT(at(graph, hold).blue(), 200);
    // Above the attack ramp's start the face shows through.
    EXPECT_EQ(at(graph, QPoint(graph->GetLeft() + 3, 20)), faceAt(graph, QPoint(graph->GetLeft() + 3, 20)));
    // The mark's triangle beside the end of 500 ms, and the "!" in it.
    const QPoint triangle(q + 3, 64);
    EXPECT_GT(at(graph, triangle).blue(), 200);
    QSet<QRgb> mark;
    for (int x = q + 4; x <= q + 8; ++x)
        for (int y = 56; y <= 66; ++y)
            mark.insert(at(graph, QPoint(x, y)).rgb());
    EXPECT_GT(mark.size(), 1);
    EXPECT_TRUE(mark.contains(QColor(25, 56, 93).rgb()) || mark.size() > 2);

    // The pitch doubler: the left voice's modulation on, the right one's off.
    Load(manager, IFX_PROG_PITCH_DOUBLER, {{10, 32784}, {11, 32768}});
    ASSERT_EQ(unit->GetEFXUnitType(), eFXUnitPitchDoubler);
    LinkAll(2000);
    Tick(2);
    QCoreApplication::processEvents();
    auto* pitch = dynamic_cast<cPitchDoublerControlUnit*>(page->GetPanel(0));
    ASSERT_NE(pitch, nullptr);
    ASSERT_TRUE(pitch->isVisible());
    const auto& left = pitch->GetVoice(0);
    const auto& right = pitch->GetVoice(1);
    EXPECT_FALSE(left.shade->isVisible());
    EXPECT_TRUE(right.shade->isVisible());
    shot = capture("FXUnitPagePitchDoubler.png");
    const QImage pitchFace =
        cFXScreenKit::Images()->GetPitchDoublerFXUnitBackground().convertToFormat(QImage::Format_RGB32);
    // Beside the knobs, inside each shade's area: darkened on the right only.
    const QPoint inShade(4, 150);
    const QColor rightShot = QColor(shot.pixel(right.shade->mapTo(page.get(), inShade)));
    const QColor rightFace = QColor(pitchFace.pixel(right.shade->mapTo(pitch, inShade)));
    const QColor leftShot = QColor(shot.pixel(left.shade->mapTo(page.get(), inShade)));
    const QColor leftFace = QColor(pitchFace.pixel(left.shade->mapTo(pitch, inShade)));
    EXPECT_LT(rightShot.lightness(), rightFace.lightness());
    EXPECT_EQ(leftShot, leftFace);
    page.reset();
}

} // namespace
