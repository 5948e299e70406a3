// One soft-rotary block of the East panel: its controls and what they link to
// by block type and behaviour, the surface links made and undone with the
// page, the In and peak objects, visibility by channel and compressor type,
// following the selected channel, and swipes and taps.
#include "EastTestSupport.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "KRX/KRXCommon/FX/FXSoftRotaryUtility.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/FXRack.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/FXUnit.h"
#include "KRX/KRXQtGUIComponents/BlockingWidget.h"
#include "KRX/KRXQtGUIComponents/FXGUIIdentity.h"
#include "KRX/KRXQtGUIComponents/FormBase.h"
#include "KRX/KRXQtGUIComponents/FormHolder.h"
#include "KRX/KRXQtGUIComponents/PopupMessage.h"
#include "KRX/KRXQtGUIComponents/ProjectFontManager.h"
#include "KRX/KRXQtGUIComponents/ProjectUIUtility.h"
#include "KRX/TouchScreen/Forms/East/EastComponentBlock.h"
#include "KRX/TouchScreen/Forms/East/EastPeakIntermediate.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/GUIMeteringUtility.h"
#include "KRX/TouchScreen/Forms/East/EastSpecialBlock.h"
#include "QZNet/Core/RegistryRouter.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

#include "RotaryDragTestSupport.h"
#include "support/MixerConfigurations.h"

#include <QSignalSpy>

#include <memory>

namespace {

using B = cEastComponentBlock;

class EastComponentBlockTest : public cEastTest
{
protected:
    void SetUp() override
    {
        cEastTest::SetUp();
        if (IsSkipped())
            return;
        mPermissions.mGranted.insert({eUP_InputDynamics, eUP_MixCompressor, eUP_ChannelRouting, eUP_FXParameters});
    }
    void DestroyPages() override
    {
        mBlock.reset();
        mHolder.reset();
    }
    // With `inForm` the block stands in a form, as on the East panel, which
    // its refusals' popups cover.
    B* Make(sSoftControlBlock block, bool upper = true, bool inForm = false)
    {
        mBlock.reset();
        Settle();
        if (inForm && !mHolder) {
            mForm = new cFormBase(nullptr);
            mHolder = std::make_unique<cFormHolder>(eTouchScreenProcessing, mForm, QSize(112, 541));
            mHolder->show();
        }
        mBlock = std::make_unique<B>(1, upper, block, eTouchScreenProcessing, inForm ? mForm : nullptr);
        mBlock->resize(112, 268);
        mBlock->show();
        Settle();
        return mBlock.get();
    }
    static sSoftControlBlock Coloured(sSoftControlBlock block, UBYTE a, UBYTE b, UBYTE c)
    {
        block.mFields[sSoftControlBlock::eLEDColour1] = a;
        block.mFields[sSoftControlBlock::eLEDColour1 + 1] = b;
        block.mFields[sSoftControlBlock::eLEDColour1 + 2] = c;
        return block;
    }
    // The block with its three rotaries' send channels.
    static sSoftControlBlock WithSends(sSoftControlBlock block, const sChannelStripKey (&sends)[3])
    {
        for (int p = 0; p < 3; ++p) {
            block.mFields[sSoftControlBlock::eSend1ChannelStripType + 2 * p] = UBYTE(sends[p].mType);
            block.mFields[sSoftControlBlock::eSend1ChannelNumber + 2 * p] = sends[p].mNumber;
        }
        return block;
    }
    cNetObject* Object(const char* name) const { return gRegistryRouter->FindObjectByName(name); }
    cFormBase* mForm = nullptr; // owned by the holder
    std::unique_ptr<cFormHolder> mHolder;
    std::unique_ptr<B> mBlock;
};

TEST_F(EastComponentBlockTest, ControlTypesAndColoursByTable)
{
    struct sCase {
        UBYTE block;
        B::eSoftRotaryControlType types[3];
    };
    const sCase cases[] = {
        {1, {B::eNone, B::eGateThreshold, B::eGateDepth}}, {2, {B::eGateHold, B::eGateAttack, B::eGateRelease}},
        {3, {B::eRatio, B::eCompThreshold, B::eCompGain}}, {4, {B::eNone, B::eCompAttack, B::eCompRelease}},
        {5, {B::eFXParameter, B::eFXParameter, B::eFXParameter}},
        {7, {B::eSendLevel, B::eSendLevel, B::eSendLevel}}, {8, {B::eNone, B::eNone, B::eNone}},
        {0, {B::eNone, B::eNone, B::eNone}},
    };
    for (const sCase& c : cases)
        for (UBYTE p = 0; p < 3; ++p)
            EXPECT_EQ(B::GetControlType(c.block, p), c.types[p]) << int(c.block) << " " << int(p);
    EXPECT_EQ(B::GetControlType(1, 3), B::eNone);
    EXPECT_EQ(B::EnumToColour(1), QColor(237, 28, 36));
    EXPECT_EQ(B::EnumToColour(6), QColor(0, 255, 255));
    EXPECT_EQ(B::EnumToColour(8).alpha(), 0);
}

TEST_F(EastComponentBlockTest, ControlsLinkByBehaviour)
{
    // Follow Sel gate: threshold and depth on the selector.
    Select(Input(2));
    Make(Block(1, eSoftRotaryFollowSel));
    EXPECT_EQ(mBlock->GetTitle()->GetText(), "Gate");
    EXPECT_FALSE(mBlock->IsControlLinked(0));
    EXPECT_TRUE(mBlock->IsControlLinked(1));
    EXPECT_TRUE(mBlock->IsControlLinked(2));
    EXPECT_NE(Object("East Page 2 Top ParamControl 2"), nullptr);
    EXPECT_EQ(Subscribers(mSelector, 4123), 2); // the control and the gate graph
    EXPECT_EQ(mBlock->GetLabel(1)->GetText(), "Thres");

    // Channel Locked compressor on a mix: the compressor intermediate, the gain's range first.
    cChannel* mix = FirstMix();
    cProbeNetObject* compressor = Compressor("Mix", mix->GetChannelNumber() + 1);
    Make(Block(3, eSoftRotaryChannelLocked, mix->GetChannelStripKey()));
    for (UWORD p : {4098, 4101, 4102})
        EXPECT_GE(Subscribers(compressor, p), 1) << p;
    EXPECT_TRUE(mBlock->IsControlLinked(0));
    EXPECT_TRUE(mBlock->IsInLinked());
    EXPECT_TRUE(mBlock->IsPeakLinked());

    // A locked gate on a mix links nothing.
    const std::string mixType = std::to_string(int(mix->GetChannelStripKey().mType));
    ExpectError("SoftRotaryControlType: 4  for ChannelStripType: " + mixType + " cant be linked");
    ExpectError("SoftRotaryControlType: 5  for ChannelStripType: " + mixType + " cant be linked");
    ExpectError("SoftRotaryBlockType: 1  for ChannelStripType: " + mixType + " cant be linked");
    Make(Block(1, eSoftRotaryChannelLocked, mix->GetChannelStripKey()));
    for (int p = 0; p < 3; ++p)
        EXPECT_FALSE(mBlock->IsControlLinked(p));
    EXPECT_FALSE(mBlock->IsInLinked());

    // Follow Mix: gate and compressor controls are not linked; the watcher fails.
    ExpectError("FollowMixLink is NYI/Invalid");
    ExpectError("Failed to link Compressrot Type Watcher: \"East Page 2 Top Comp Type Watcher\"");
    ExpectError("SoftRotaryBlockType: 3  Behaviour: 2  ChannelStripType: 0");
    Make(Block(3, eSoftRotaryFollowMix));
    EXPECT_FALSE(mBlock->IsControlLinked(1));

    // An unknown behaviour.
    ExpectError("AttemptToLink Unknown behaviour: 7");
    ExpectError("SetChannelNameInfo Unknown behaviour: 7");
    Make(Block(2, 7));
    EXPECT_FALSE(mBlock->IsControlLinked(1));
}

// A name wider than its place shows its start on one line, cut at the right:
// the block's name display draws what a fresh left-aligned single-line
// display of that name does. A name with a space broke onto a second line
// that the one-line box cut through.
TEST_F(EastComponentBlockTest, ALongChannelNameIsCutAtItsRight)
{
    Select(Input(7));
    Make(Block(1, eSoftRotaryFollowSel));
    auto* name = mBlock->findChild<cTextDisplay*>("mChannelName");
    ASSERT_NE(name, nullptr);
    // The text alone, on black: neither widget's background.
    auto drawn = [](QWidget* widget) {
        QImage image(widget->size(), QImage::Format_ARGB32);
        image.fill(Qt::black);
        widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return image;
    };
    const sFontStyle style = cProjectFontManager::Instance()->mStyleArial10_D1D3D4;
    for (const char* text : {"KickDrum", "Vox Lead", "Wedge 1A"}) {
        SCOPED_TRACE(text);
        mBlock->ChannelNameChanged(text);
        Settle();
        cTextDisplay fresh(text, style);
        fresh.SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        fresh.SetTextWrapMode(Qt::TextSingleLine);
        fresh.resize(name->size());
        EXPECT_EQ(drawn(name), drawn(&fresh));
        cTextDisplay centred(text, style);
        centred.resize(name->size());
        EXPECT_NE(drawn(name), drawn(&centred)) << "the name fits: the check tells nothing";
        cTextDisplay wrapped(text, style);
        wrapped.SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        wrapped.resize(name->size());
        if (QString(text).contains(' '))
            EXPECT_NE(drawn(&fresh), drawn(&wrapped)) << "the name fits on one line: the check tells nothing";
    }
}

TEST_F(EastComponentBlockTest, LinkingDrivesTheSurfaceAndUnlinkingDarkensIt)
{
    cTFTSoftRotaryManager* manager = SoftRotaries();
    Select(Input(2));
    const int surfaceLinks = manager->GetNumberOfInformListItems(B::kLowerSurfaceValue + 1);
    Make(Coloured(Block(1, eSoftRotaryFollowSel), 1, 2, 4), false);
    // Unlinked, the block's title and picture wait; its controls show.
    EXPECT_FALSE(mBlock->GetTitle()->isVisible());
    EXPECT_TRUE(mBlock->GetRotary(1)->isVisible());
    mBlock->Link();
    Settle();
    // Position 0 of a first gate block has no control: its ring stays dark.
    EXPECT_EQ(manager->GetRotaryLEDColour(false, 0), eRGBLEDOff);
    EXPECT_EQ(manager->GetRotaryLEDColour(false, 1), eRGBLEDGreen);
    EXPECT_EQ(manager->GetRotaryLEDColour(false, 2), eRGBLEDBlue);
    EXPECT_TRUE(mBlock->GetTitle()->isVisible());
    // The lower block's rotary value and range, and the In key and LED.
    EXPECT_EQ(manager->GetNumberOfInformListItems(B::kLowerSurfaceValue + 1), surfaceLinks + 1);
    EXPECT_EQ(manager->GetNumberOfInformListItems(4128), 1);
    EXPECT_EQ(Object("East Page 2 Bottom In Switch")->GetNumberOfInformListItems(4096), 2);

    mBlock->Unlink();
    Settle();
    for (UBYTE p = 0; p < 3; ++p)
        EXPECT_EQ(manager->GetRotaryLEDColour(false, p), eRGBLEDOff);
    EXPECT_EQ(manager->GetNumberOfInformListItems(B::kLowerSurfaceValue + 1), surfaceLinks);
    EXPECT_EQ(manager->GetNumberOfInformListItems(4128), 0);
    EXPECT_FALSE(mBlock->GetTitle()->isVisible());
    // Forced, the block shows whole without driving the surface.
    mBlock->ForceControls(true);
    EXPECT_TRUE(mBlock->GetTitle()->isVisible());
    EXPECT_EQ(manager->GetRotaryLEDColour(false, 1), eRGBLEDOff);
}

TEST_F(EastComponentBlockTest, CompressorTypeAndChannelDecideWhatShows)
{
    cTFTSoftRotaryManager* manager = SoftRotaries();
    Select(Input(2));
    mSelector->SetParameter(4169, {1}, false);
    Make(Coloured(Block(4, eSoftRotaryFollowSel), 3, 3, 3));
    mBlock->Link();
    Settle();
    EXPECT_TRUE(mBlock->GetRotary(1)->isVisible());
    EXPECT_EQ(manager->GetRotaryLEDColour(true, 1), eRGBLEDYellow);
    // A type of 2 and more has no attack and release; the block stays active.
    mSelector->SetParameter(4169, {3}, true);
    Settle();
    EXPECT_EQ(mBlock->GetCompressorType(), eCompressType(3));
    EXPECT_FALSE(mBlock->GetRotary(1)->isVisible());
    EXPECT_EQ(manager->GetRotaryLEDColour(true, 1), eRGBLEDOff);
    EXPECT_TRUE(mBlock->GetTitle()->isVisible());
    EXPECT_TRUE(mBlock->GetSpecialBlock()->isVisible());
    // A type past the five known ones leaves the block inactive.
    mSelector->SetParameter(4169, {7}, true);
    Settle();
    EXPECT_FALSE(mBlock->GetTitle()->isVisible());
    mSelector->SetParameter(4169, {3}, true);
    Settle();
    // A mix without a gate hides a Follow Sel gate block's controls.
    Make(Block(2, eSoftRotaryFollowSel));
    mBlock->Link();
    Settle();
    EXPECT_TRUE(mBlock->GetRotary(1)->isVisible());
    Select(FirstMix());
    EXPECT_FALSE(mBlock->GetRotary(1)->isVisible());
    EXPECT_EQ(manager->GetRotaryLEDColour(true, 1), eRGBLEDOff);
}

TEST_F(EastComponentBlockTest, FXBlocksNameTheirUnitsParameters)
{
    cFXUnit* unit = mFX->GetFXUnit(2);
    ASSERT_NE(unit, nullptr);
    unit->UpdateProgramType(IFX_PROG_CHORUS);
    sSoftControlBlock fx = Block(6, eSoftRotaryFollowSel);
    fx.mFields[sSoftControlBlock::eFXUnit] = 2;
    // The selector carries no effect parameters.
    AllowError("SoftRotaryControlType: 11 cant use the channel selector");
    Make(fx);
    EXPECT_EQ(mBlock->GetTitle()->GetText(), "FX: 3");
    int named = 0;
    for (UBYTE p = 0; p < 3; ++p) {
        const sIFXCCParameter parameter = cFXSoftRotaryUtility::GetSoftRotaryIFXParameter(IFX_PROG_CHORUS, UBYTE(p + 3));
        const bool real = int(parameter.meType) != 0 && int(parameter.meSubType) != 1;
        EXPECT_EQ(mBlock->GetLabel(p)->GetText(),
                  real ? cFXGUIIdentity::GetUIParameterNameAsQString(IFX_PROG_CHORUS, parameter) : QString())
            << int(p);
        named += real;
        EXPECT_FALSE(mBlock->IsControlLinked(p));
    }
    EXPECT_GT(named, 0);
    // A new program renames the controls.
    unit->UpdateProgramType(IFX_PROG_EMPTY_RACK);
    emit unit->IFXDSPProgTypeChanged(unit);
    for (UBYTE p = 0; p < 3; ++p)
        EXPECT_TRUE(mBlock->GetLabel(p)->GetText().isEmpty());
}

TEST_F(EastComponentBlockTest, SwipesTurnThePageAndTapsDoNot)
{
    Make(Block(7, eSoftRotaryChannelLocked));
    QSignalSpy left(mBlock.get(), &B::PageLeft);
    QSignalSpy right(mBlock.get(), &B::PageRight);
    const QPoint centre = mBlock->rect().center();
    const auto drag = [this](QPoint to) {
        QMouseEvent move(QEvent::MouseMove, QPointF(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(mBlock.get(), &move);
    };
    QTest::mousePress(mBlock.get(), Qt::LeftButton, Qt::NoModifier, centre);
    drag(centre + QPoint(5, 0));
    EXPECT_EQ(left.count(), 0);
    drag(centre + QPoint(30, 0));
    drag(centre + QPoint(60, 0));
    QTest::mouseRelease(mBlock.get(), Qt::LeftButton, Qt::NoModifier, centre + QPoint(60, 0));
    EXPECT_EQ(left.count(), 1);
    EXPECT_EQ(right.count(), 0);
    // Leaving the block a little at the bottom, without moving sideways.
    QTest::mousePress(mBlock.get(), Qt::LeftButton, Qt::NoModifier, QPoint(50, mBlock->height() - 2));
    drag(QPoint(50, mBlock->height() + 3));
    QTest::mouseRelease(mBlock.get(), Qt::LeftButton, Qt::NoModifier, QPoint(50, mBlock->height() + 3));
    EXPECT_EQ(right.count(), 1);
    // A move already the threshold or more past an edge is not a swipe.
    QTest::mousePress(mBlock.get(), Qt::LeftButton, Qt::NoModifier, QPoint(50, mBlock->height() - 2));
    drag(QPoint(50, mBlock->height() + 10));
    QTest::mouseRelease(mBlock.get(), Qt::LeftButton, Qt::NoModifier, QPoint(50, mBlock->height() + 10));
    EXPECT_EQ(left.count() + right.count(), 2);
    Tap(mBlock.get());
    EXPECT_EQ(left.count() + right.count(), 2);
}

} // namespace

namespace {

TEST_F(EastComponentBlockTest, AnOnScreenRotaryTurnsOnlyWithTheRightItsBlockNeeds)
{
    // The block, the channel it follows, the right refused and whether that blocks it.
    const struct {
        UBYTE type;
        bool mix;
        eUserPermissions refused;
        bool blocked;
    } cases[] = {
        {1, false, eUP_InputDynamics, true},  // gate threshold of an input
        {3, false, eUP_InputDynamics, true},  // compressor threshold of an input
        {3, false, eUP_MixCompressor, false}, // an input's compressor is not a mix's
        {3, true, eUP_MixCompressor, true},   // a mix's compressor
        {3, true, eUP_InputDynamics, false},
    };
    // The popup goes over the whole touch screen, which the test has not made.
    AllowError("when user interface dialog is NULL");
    SoftRotaries();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + (c.mix ? " mix " : " input ") + std::to_string(int(c.refused)));
        mPermissions.mGranted.insert({eUP_InputDynamics, eUP_MixCompressor});
        Select(c.mix ? FirstMix() : Input(2));
        Make(Block(c.type, eSoftRotaryFollowSel), true, true);
        mBlock->Link();
        Settle();
        cRotaryWidget* rotary = mBlock->GetRotary(1);
        ASSERT_TRUE(rotary->isVisible());
        mPermissions.mGranted.erase(c.refused);
        emit mPermissions.PermissionChanged(false, c.refused);

        const float before = rotary->GetPosition();
        // Towards the middle, whichever end the value stands at.
        const int pixels = before > 0.5f ? -40 : 40;
        DragRotaryUp(rotary, pixels);
        cPermissionBlockingWidget* blocker = mBlock->GetPermissionBlocker(1);
        ASSERT_NE(blocker, nullptr);
        EXPECT_EQ(blocker->IsBlocking(), c.blocked);
        if (c.blocked) {
            EXPECT_EQ(rotary->GetPosition(), before);
            ASSERT_NE(blocker->GetPopup(), nullptr);
            EXPECT_TRUE(blocker->GetPopup()->IsDisplaying());
            blocker->GetPopup()->Close();
            // The right given back: the same drag turns it.
            mPermissions.mGranted.insert(c.refused);
            emit mPermissions.PermissionChanged(true, c.refused);
            DragRotaryUp(rotary, pixels);
        }
        EXPECT_NE(rotary->GetPosition(), before);
        EXPECT_EQ(blocker->GetPopup() != nullptr, c.blocked);
    }
}

// Each rotary shows the one engine or selector parameter of its position: a
// new value there changes that position's text and no other's.
TEST_F(EastComponentBlockTest, EachControlShowsItsOwnParameter)
{
    struct sCase {
        UBYTE block;
        int position;
        UWORD locked, followSel;
        bool gain;
    };
    const sCase cases[] = {
        {1, 1, 4096, 4123, true},  {1, 2, 4099, 4124, true},  {2, 0, 4098, 4125, false},
        {2, 1, 4097, 4121, false}, {2, 2, 4100, 4122, false}, {3, 1, 4096, 4163, true},
        {3, 2, 4102, 4167, true},  {4, 1, 4099, 4160, false}, {4, 2, 4100, 4161, false},
    };
    cChannel* input = Input(2);
    const int number = input->GetChannelNumber() + 1;
    cProbeNetObject* gate = Gate(number);
    cProbeNetObject* compressor = Compressor("Input", number);
    // The second blocks' side-chain pictures: filters and sources.
    Rack(Name("SCF Gate, Input Channel %02d - Intermediate", number), {4099});
    compressor->SetParameter(4115, {0}, false);
    for (const char* source : {"SC Select Gate, Input Channel %02d - Intermediate",
                               "SC Select Compressor, Input Channel %02d - Intermediate"})
        Rack(Name(source, number))->SetParameter(4096, {UBYTE(eInputChannelStrip), input->GetChannelStripKey().mNumber}, false);
    Select(input);
    for (UBYTE behaviour : {UBYTE(eSoftRotaryChannelLocked), UBYTE(eSoftRotaryFollowSel)})
        for (const sCase& c : cases) {
            SCOPED_TRACE(testing::Message() << "behaviour " << int(behaviour) << " block " << int(c.block)
                                            << " position " << c.position);
            const bool locked = behaviour == eSoftRotaryChannelLocked;
            cProbeNetObject* source = !locked ? mSelector : c.block <= 2 ? gate : compressor;
            const UWORD parameter = locked ? c.locked : c.followSel;
            source->SetParameter(parameter, {0x80, 0x00}, false);
            Make(Block(c.block, behaviour, input->GetChannelStripKey()));
            QString before[3];
            for (int p = 0; p < 3; ++p)
                before[p] = mBlock->GetValueWidget(p)->GetText();
            // -16 dB or a time well inside every time range.
            source->SetParameter(parameter, c.gain ? Word(0x9000) : Word(25000), true);
            Settle();
            for (int p = 0; p < 3; ++p) {
                if (p == c.position)
                    EXPECT_NE(mBlock->GetValueWidget(p)->GetText(), before[p]);
                else
                    EXPECT_EQ(mBlock->GetValueWidget(p)->GetText(), before[p]) << "position " << p;
            }
            source->SetParameter(parameter, {0x80, 0x00}, false);
        }
}

TEST_F(EastComponentBlockTest, PeakFollowsTheLouderSideOfAStereoChannelOrTheSelectorsState)
{
    using P = cEastPeakIntermediate;
    cChannel* stereo = Input(0);
    ASSERT_TRUE(stereo->IsStereo());
    Compressor("Input", stereo->GetChannelNumber() + 1);
    Make(Block(3, eSoftRotaryChannelLocked, stereo->GetChannelStripKey()));
    auto* peak = dynamic_cast<P*>(Object("East Page 2 Top Peak LED"));
    ASSERT_NE(peak, nullptr);
    const sMeterPoint left = stereo->GetPostCompMeterPoint();
    sMeterPoint right;
    ASSERT_TRUE(cGUIMeteringUtility::GetRHSMeterPoint(left, right));
    // One side loud, the other quiet: the louder one counts. A meter level
    // is its level then its peak.
    mMeters->SetParameter(cMeteringUtility::GetParamPoint(left), {0x00, 0x00, 0x00, 0x00}, true);
    mMeters->SetParameter(cMeteringUtility::GetParamPoint(right), {0xB1, 0xE0, 0xB1, 0xE0}, true); // -78 dB
    Settle();
    EXPECT_TRUE(peak->GetPeak());

    // Follow Sel takes the repeater's ready-made state.
    Make(Block(3, eSoftRotaryFollowSel));
    peak = dynamic_cast<P*>(Object("East Page 2 Top Peak LED"));
    ASSERT_NE(peak, nullptr);
    EXPECT_FALSE(peak->GetPeak());
    mMeters->SetParameter(6441, {1}, true);
    Settle();
    EXPECT_TRUE(peak->GetPeak());
}

// The In key drives only what the selected channel has, and unlinking turns
// the block's In and peak LEDs off on the surface.
TEST_F(EastComponentBlockTest, TheInKeyAndPeakLEDFollowWhatTheBlockDrives)
{
    using tBytes = std::vector<UBYTE>;
    cTFTSoftRotaryManager* manager = SoftRotaries();
    const auto surface = [](const char* object) {
        return dynamic_cast<cProbeNetObject*>(
            gRegistryRouter->FindObjectByName((std::string("Control Surface Processing ") + object).c_str()));
    };
    cProbeNetObject* peakLED = surface("Soft Upper Peak LED");
    cProbeNetObject* inLED = surface("Soft Upper In LED");
    ASSERT_NE(peakLED, nullptr);
    ASSERT_NE(inLED, nullptr);
    Select(Input(2));
    Make(Block(3, eSoftRotaryFollowSel));
    mBlock->Link();
    Settle();
    EXPECT_EQ(manager->GetNumberOfInformListItems(4113), 1);
    mMeters->SetParameter(6441, {1}, true);
    Settle();
    ASSERT_FALSE(peakLED->DataReceivedWithMethod(4096).empty());
    EXPECT_EQ(peakLED->DataReceivedWithMethod(4096).back(), tBytes{1});
    mSelector->SetParameter(4168, {1}, true);
    Settle();
    EXPECT_EQ(inLED->DataReceivedWithMethod(4096).back(), tBytes{1});

    mBlock->Unlink();
    Settle();
    EXPECT_EQ(manager->GetNumberOfInformListItems(4113), 0);
    EXPECT_EQ(peakLED->DataReceivedWithMethod(4096).back(), tBytes{0});
    EXPECT_EQ(inLED->DataReceivedWithMethod(4096).back(), tBytes{0});

    // The lower block's peak reaches the lower LED only.
    cProbeNetObject* lowerPeakLED = surface("Soft Lower Peak LED");
    ASSERT_NE(lowerPeakLED, nullptr);
    Make(Block(4, eSoftRotaryFollowSel), false);
    mBlock->Link();
    Settle();
    peakLED->ClearReceived();
    mMeters->SetParameter(6441, {1}, true);
    Settle();
    ASSERT_FALSE(lowerPeakLED->DataReceivedWithMethod(4096).empty());
    EXPECT_EQ(lowerPeakLED->DataReceivedWithMethod(4096).back(), tBytes{1});
    EXPECT_TRUE(peakLED->DataReceivedWithMethod(4096).empty());

    // A mix has no gate: a Follow Sel gate block leaves the In key alone.
    Make(Block(1, eSoftRotaryFollowSel));
    mBlock->Link();
    Settle();
    EXPECT_EQ(manager->GetNumberOfInformListItems(4113), 1);
    Select(FirstMix());
    EXPECT_EQ(manager->GetNumberOfInformListItems(4113), 0);
    EXPECT_EQ(inLED->DataReceivedWithMethod(4096).back(), tBytes{0});
}

// Channel Locked blocks follow their own channel: the compressor type of its
// intermediate, its name on a send block, and a pair's right-hand side shows
// no attack or release.
TEST_F(EastComponentBlockTest, LockedBlocksFollowTheirOwnChannel)
{
    SoftRotaries();
    cChannel* input = Input(2);
    cProbeNetObject* compressor = Compressor("Input", input->GetChannelNumber() + 1);
    compressor->SetParameter(4104, {3}, false);
    Make(Block(3, eSoftRotaryChannelLocked, input->GetChannelStripKey()));
    EXPECT_EQ(mBlock->GetCompressorType(), eCompressType(3));

    Make(Block(7, eSoftRotaryChannelLocked, input->GetChannelStripKey()));
    EXPECT_EQ(mBlock->GetChannelName()->GetText(), input->GetName());

    cChannel* right = Input(1);
    ASSERT_FALSE(right->IsLeftHandSide());
    const int pair = Input(0)->GetChannelNumber() + 1;
    Compressor("Input", pair)->SetParameter(4115, {0}, false);
    Rack(Name("SC Select Compressor, Input Channel %02d - Intermediate", pair))
        ->SetParameter(4096, {UBYTE(eInputChannelStrip), Input(0)->GetChannelStripKey().mNumber}, false);
    Make(Block(4, eSoftRotaryChannelLocked, right->GetChannelStripKey()));
    mBlock->Link();
    Settle();
    EXPECT_TRUE(mBlock->IsControlLinked(1));
    EXPECT_FALSE(mBlock->GetRotary(1)->isVisible());
    EXPECT_FALSE(mBlock->GetRotary(2)->isVisible());
}

// A Follow Sel send block on an aux, the right-hand side of a stereo input
// pair and a stereo matrix: each level goes to the route from the selected
// channel, the right-hand side through its left, and another selection moves
// every link.
TEST_F(EastComponentBlockTest, SendLevelsFollowTheRouteFromTheSelectedChannel)
{
    cChannel* aux = mChannels->GetChannel(eMonoAuxChannelStrip, 0);
    cChannel* otherAux = mChannels->GetChannel(eMonoAuxChannelStrip, 1);
    cChannel* matrix = mChannels->GetChannel(eStereoMatrixChannelStrip, 0);
    cChannel* input = Input(3);
    cChannel* left = Input(0);
    cChannel* right = Input(1);
    for (cChannel* channel : {aux, otherAux, matrix})
        ASSERT_TRUE(channel && channel->IsValid());
    ASSERT_TRUE(matrix->IsStereo());
    ASSERT_FALSE(otherAux->IsStereo());
    ASSERT_TRUE(left->IsStereo() && !right->IsLeftHandSide() && right->GetPairedChannel() == left);
    const sChannelStripKey sends[3] = {aux->GetChannelStripKey(), right->GetChannelStripKey(),
                                       matrix->GetChannelStripKey()};
    const sSoftControlBlock block = WithSends(Block(7, eSoftRotaryFollowSel), sends);
    // An input's aux sends: level 0x9A00, 64 buses per input.
    const UWORD auxLevel = UWORD(0x9A00 + input->GetChannelNumber() * 64 + aux->GetBusNumber());
    const UWORD pairLevel = UWORD(0x9A00 + left->GetChannelNumber() * 64 + otherAux->GetBusNumber());
    // An aux's matrix sends: level 0x8280, pan 0x9280, by channel numbers.
    const int matrixOffset = otherAux->GetChannelNumber() * 64 + matrix->GetChannelNumber();
    cProbeNetObject* inputs = Probe(input->GetMixerName(), UWORD(0xA000 - 4096));
    ASSERT_NE(std::string(otherAux->GetMixerName()), input->GetMixerName());
    cProbeNetObject* mixes = Probe(otherAux->GetMixerName(), UWORD(0xB000 - 4096));
    for (UWORD p : {auxLevel, pairLevel})
        inputs->SetParameter(p, {0x80, 0x00}, false);
    for (UWORD base : {0x8280, 0x9280})
        mixes->SetParameter(UWORD(base + matrixOffset), {0x80, 0x00}, false);

    Select(input);
    Make(block);
    EXPECT_EQ(mBlock->GetLabel2(0)->GetText(), aux->GetName());
    EXPECT_TRUE(mBlock->IsControlLinked(0));
    EXPECT_EQ(Subscribers(inputs, auxLevel), 1);
    // An input feeds neither another input nor a matrix.
    EXPECT_FALSE(mBlock->IsControlLinked(1));
    EXPECT_FALSE(mBlock->IsControlLinked(2));

    // An aux selected: the input's send is let go, the pair feeds the aux
    // from its left-hand side without a pan, and the matrix is fed from the
    // aux and pans as the stereo matrix it is.
    Select(otherAux);
    EXPECT_EQ(Subscribers(inputs, auxLevel), 0);
    EXPECT_FALSE(mBlock->IsControlLinked(0));
    EXPECT_TRUE(mBlock->IsControlLinked(1));
    EXPECT_EQ(Subscribers(inputs, pairLevel), 1);
    EXPECT_FALSE(mBlock->IsPanLinked(1));
    EXPECT_TRUE(mBlock->IsControlLinked(2));
    EXPECT_TRUE(mBlock->IsPanLinked(2));
    EXPECT_EQ(Subscribers(mixes, UWORD(0x8280 + matrixOffset)), 1);
    EXPECT_EQ(Subscribers(mixes, UWORD(0x9280 + matrixOffset)), 1);
}

// The five-one mains as send channels: the third and fifth take no send, the
// fourth (the LFE) its own level base, and only the first two may pan.
class EastComponentBlockSurroundTest : public EastComponentBlockTest
{
protected:
    sMixerConfigurationSettings Mixer() const override { return LargestMixerConfiguration(); }
};

TEST_F(EastComponentBlockSurroundTest, SendLevelsToTheSurroundMainsByTheirNumber)
{
    cChannel* input = Input(3);
    ASSERT_FALSE(input->IsStereo());
    const int n = input->GetChannelNumber();
    cProbeNetObject* mixer = Probe(input->GetMixerName(), 0x3500 - 4096);
    // The first main's level and pan, and the LFE's level, of this input.
    for (UWORD base : {0x3000, 0x3200, 0x3400})
        mixer->SetParameter(UWORD(base + n), {0x80, 0x00}, false);
    const sChannelStripKey mains[3] = {{eMainChannelStrip, 0}, {eMainChannelStrip, 2}, {eMainChannelStrip, 3}};
    for (const sChannelStripKey& main : mains)
        ASSERT_NE(mChannels->GetChannel(main), nullptr) << int(main.mNumber);
    Make(WithSends(Block(7, eSoftRotaryChannelLocked, input->GetChannelStripKey()), mains));
    EXPECT_EQ(mBlock->GetLabel(2)->GetText(), cProjectUIUtility::GetMainChannelTypeDescription(3));
    EXPECT_TRUE(mBlock->IsControlLinked(0));
    EXPECT_FALSE(mBlock->IsControlLinked(1));
    EXPECT_TRUE(mBlock->IsControlLinked(2));
    EXPECT_EQ(Subscribers(mixer, UWORD(0x3000 + n)), 1);
    EXPECT_EQ(Subscribers(mixer, UWORD(0x3400 + n)), 1);
    EXPECT_TRUE(mBlock->IsPanLinked(0));
    EXPECT_FALSE(mBlock->IsPanLinked(1));
    EXPECT_FALSE(mBlock->IsPanLinked(2));
    EXPECT_EQ(Subscribers(mixer, UWORD(0x3200 + n)), 1);
}

} // namespace
