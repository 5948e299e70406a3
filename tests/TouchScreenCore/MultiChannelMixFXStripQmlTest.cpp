// The Bank page's mix output and FX strips as the page loads them: the slot
// of a mix and of an FX channel each gets its own kind of strip, the pan
// picture and label follow the selected mix, the mix strip's gain reads as
// the input strip's, and an FX strip's logo follows its unit's effect.
#include "KRX/KRXCommon/TouchScreen/UIManagers/FXRack.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/FXUnit.h"
#include "KRX/TouchScreen/Forms/Processing/Overview/MultiChannelFXStripBackEnd.h"
#include "KRX/TouchScreen/Forms/Processing/Overview/MultiChannelMixOutputStripBackEnd.h"
#include "MultiChannelStripLinkProbe.h"
#include "MultiChannelTestSupport.h"
#include "QtGUIComponents/QZNetDrivers/QZCCFormat.h"
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotContinuousControllerDriver.h"
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotSwitchDriver.h"

#include <QCoreApplication>
#include <QDir>
#include <QQuickItem>

#include <deque>

namespace {

// Loaded and repeated items are found through the visual tree, breadth first.
QQuickItem* ItemNamed(QQuickItem* from, const QString& name)
{
    // A null root is allowed: it is queued, skipped by the check in the loop, and the search ends
    // in nullptr. That lets callers nest lookups, as in ItemNamed(ItemNamed(root, "Strip4"),
    // "FXStripLoader"), without testing the inner result.
    std::deque<QQuickItem*> queue{from};
    while (!queue.empty()) {
        QQuickItem* item = queue.front();
        queue.pop_front();
        if (!item)
            continue;
        if (item->objectName() == name)
            return item;
        const QList<QQuickItem*> children = item->childItems();
        // Children go to the back of the queue, so the match nearest the root wins, and among
        // equals the earlier one in childItems order.
        queue.insert(queue.end(), children.begin(), children.end());
    }
    return nullptr;
}

// Fixture that puts one channel of each kind under test into the middle bank and shows the page
// with the main mix selected. Tests that need another mix set it on mHolder and call Settle before
// reading the items.
class MultiChannelMixFXStripQmlTest : public cMultiChannelPageTest
{
protected:
    void SetUp() override
    {
        cMultiChannelPageTest::SetUp();
        // GoogleTest's skip and fatal failure only return from the base SetUp, so they have to be
        // checked here before its members are used.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The position in this list is the slot on the page: 0 stereo group, 1 stereo aux, 2 main,
        // 3 FX send, 4 FX return, 5 mono group, 6 input. The tests use these slot numbers
        // directly, so reordering the list breaks them.
        const std::vector<sChannelStripKey> keys{{eStereoGroupChannelStrip, 0}, {eStereoAuxChannelStrip, 0},
                                                 {eMainChannelStrip, 0},        {eStereoFXSendChannelStrip, 0},
                                                 {eFXReturnChannelStrip, 0},    {eMonoGroupChannelStrip, 0},
                                                 {eInputChannelStrip, 2}};
        for (const sChannelStripKey& key : keys)
            StripEngineStandIns(Channel(key.mType, key.mNumber),
                                [this](const std::string& name, UWORD n) { return EngineProbe(name, n); });
        PanRotaryStandIns(mPeers->mSurface);
        // Done before MakePage, so that errors raised while the page loads are already covered.
        for (const char* limit : StripStandInLimits())
            AllowError(limit);
        FillMiddleBank(keys);
        mHolder->SetCurrentMixChannel(Channel(eMainChannelStrip, 0));
        mWidget = MakePage();
        mWidget->StripSelected(0, eBankMiddle, 0);
        mForm->resize(790, 557);
        mForm->show();
        Settle();
    }
    // The page goes while the painter is still there: pictures it asked for
    // last are painted on the image thread.
    void TearDown() override
    {
        mForm.reset();
        for (int pass = 0; pass < 20; ++pass)
            QCoreApplication::processEvents();
        cMultiChannelPageTest::TearDown();
    }
    // Until bindings have settled and no picture is still being painted on
    // the image thread, within a bounded number of passes.
    void Settle()
    {
        // The first 20 passes always run and do not walk the tree. After that it goes on only
        // while a picture is loading, up to 2000 passes in total, so a picture that never finishes
        // cannot hang the test.
        for (int pass = 0; pass < 20 || (PicturesPending(mWidget->rootObject()) && pass < 2000); ++pass)
            QCoreApplication::processEvents();
        LinkAll();
        Pump();
    }
    // Walks the whole visual subtree and stops at the first item still loading. An item without a
    // status property yields an invalid variant, which reads as 0 and so does not count as
    // pending.
    static bool PicturesPending(QQuickItem* item)
    {
        if (!item)
            return false;
        // QQuickImageBase::Loading
        if (item->property("status").toInt() == 2 && item->property("source").isValid())
            return true;
        for (QQuickItem* child : item->childItems())
            if (PicturesPending(child))
                return true;
        return false;
    }
    // Loader names repeat from slot to slot, so the search is first narrowed to the slot's own
    // item. The result is null both when the loader is not found and when it has nothing loaded.
    QQuickItem* Loaded(int slot, const char* loader) const
    {
        QQuickItem* item = ItemNamed(ItemNamed(mWidget->rootObject(), QString("Strip%1").arg(slot)), loader);
        return item ? item->property("item").value<QQuickItem*>() : nullptr;
    }
    // A missing item gives a text such as "<no PanLabel>", so a failed comparison names the item
    // instead of showing an empty string.
    static QString Text(QQuickItem* strip, const char* name)
    {
        QQuickItem* item = ItemNamed(strip, name);
        return item ? item->property("text").toString() : QString("<no %1>").arg(name);
    }
    // isVisible is the effective visibility, so an item under a hidden parent counts as not shown.
    // A missing item does too.
    static bool Shown(QQuickItem* strip, const char* name)
    {
        QQuickItem* item = ItemNamed(strip, name);
        return item && item->isVisible();
    }
    static QString PanPicture(QQuickItem* strip)
    {
        QQuickItem* base = ItemNamed(strip, "panBase");
        return base ? base->property("source").toUrl().toString() : QString();
    }

    cMultiChannelWidget* mWidget = nullptr;
};

TEST_F(MultiChannelMixFXStripQmlTest, EachSlotLoadsTheStripOfItsChannelsKind)
{
    struct sSlot {
        int mSlot;
        const char* mLoader;
        eChannelStripType mType;
    };
    for (const sSlot& s : {sSlot{0, "MixOutputStripLoader", eStereoGroupChannelStrip},
                           sSlot{1, "MixOutputStripLoader", eStereoAuxChannelStrip},
                           sSlot{2, "MixOutputStripLoader", eMainChannelStrip},
                           sSlot{3, "FXStripLoader", eStereoFXSendChannelStrip},
                           sSlot{4, "FXStripLoader", eFXReturnChannelStrip},
                           sSlot{5, "MixOutputStripLoader", eMonoGroupChannelStrip}}) {
        QQuickItem* strip = Loaded(s.mSlot, s.mLoader);
        ASSERT_NE(strip, nullptr) << s.mSlot;
        EXPECT_TRUE(strip->isVisible()) << s.mSlot;
        auto* channel = strip->property("localMyChannel").value<cChannel*>();
        ASSERT_NE(channel, nullptr) << s.mSlot;
        EXPECT_EQ(channel->GetChannelStripKey().mType, s.mType) << s.mSlot;
        EXPECT_EQ(strip->property("stripIndex").toInt(), s.mSlot);
        // Only the one kind of strip is loaded in the slot.
        for (const char* other : {"InputStripLoader", "MixOutputStripLoader", "FXStripLoader"}) {
            if (QString(other) != s.mLoader) {
                EXPECT_EQ(Loaded(s.mSlot, other), nullptr) << s.mSlot << " " << other;
            }
        }
    }
    // Slot 6 holds an input channel and serves as the counter-example: it loads the input strip
    // and no mix strip.
    EXPECT_EQ(Loaded(6, "MixOutputStripLoader"), nullptr);
    EXPECT_NE(Loaded(6, "InputStripLoader"), nullptr);
    // The back ends name their drivers after their slots.
    auto* mix = Loaded(5, "MixOutputStripLoader")->findChild<cMultiChannelMixOutputStripBackEnd*>();
    ASSERT_NE(mix, nullptr);
    EXPECT_EQ(mix->GetStripIndex(), 5);
    EXPECT_EQ(mix->Get_panDriver()->GetNetObjectName(), "MultiChannel Mo Pan 5");
    auto* fx = Loaded(4, "FXStripLoader")->findChild<cMultiChannelFXStripBackEnd*>();
    ASSERT_NE(fx, nullptr);
    EXPECT_EQ(fx->Get_panDriver()->GetNetObjectName(), "MultiChannel FX Channel Pan 4");
    // A send shows no EQ; a return does.
    EXPECT_FALSE(Shown(Loaded(3, "FXStripLoader"), "EQBlock"));
    EXPECT_TRUE(Shown(Loaded(4, "FXStripLoader"), "EQBlock"));
    // The picture is written only when the variable names a directory; an ordinary run leaves no
    // file.
    const QString shots = qEnvironmentVariable("VORDA_SCREENSHOT_DIR");
    if (!shots.isEmpty())
        mWidget->grabFramebuffer().save(QDir(shots).filePath("BankPageMixAndFXStrips.png"));
}

// A mix's external preamp reads as an input's: +5 to +60 dB in padded gain
// text without decimals, 20 dB less while the pad is in.
TEST_F(MultiChannelMixFXStripQmlTest, TheMixGainRotaryReadsThePreampsGainLessThePad)
{
    QQuickItem* strip = Loaded(0, "MixOutputStripLoader");
    ASSERT_NE(strip, nullptr);
    auto* backEnd = strip->findChild<cMultiChannelMixOutputStripBackEnd*>();
    ASSERT_NE(backEnd, nullptr);
    cQtSignalSlotContinuousControllerDriver* gain = backEnd->Get_preampDriver();
    ASSERT_NE(gain, nullptr);
    EXPECT_EQ(gain->GetNetObjectName(), "MultiChannel Mo Preamp 0");
    // The driver takes a position from 0 to 1. The network value has 0 dB at 0x8000 and 256 steps
    // per dB, so the ends are 0x8000 + 1280 = 0x8500 for 5 dB and 0x8000 + 15360 = 0xBC00 for 60
    // dB.
    gain->SetValue(0.0f);
    EXPECT_EQ(gain->GetNetworkValue(), 0x8000 + 5 * 256);
    gain->SetValue(1.0f);
    EXPECT_EQ(gain->GetNetworkValue(), 0x8000 + 60 * 256);

    QQuickItem* label = ItemNamed(ItemNamed(strip, "GainRotary"), "rotaryLabel");
    ASSERT_NE(label, nullptr);
    // The label is compared with this formatter's output, not with literal text. The check after
    // the loops is therefore needed to show that the formatter itself tells pad in from pad out.
    const cQZCCFormat format(cQZCCFormat::PADDED_GAIN_OFFSET_DB, cQZCCFormat::NO_DECIMAL_PLACES, false);
    for (UWORD value : {UWORD(0x8000 + 5 * 256), UWORD(0x8000 + 30 * 256), UWORD(0x8000 + 60 * 256)}) {
        gain->SetNetworkValue(value);
        // The second false checks that the label returns to the unpadded reading. No Settle is
        // called in between, so the label must follow the drivers at once.
        for (bool pad : {false, true, false}) {
            backEnd->Get_padDriver()->setValue(pad);
            // The offset uses the same 256 steps per dB: -20 * 256 = -5120, which takes the 30 dB
            // value down to a reading of 10 dB.
            const double exponent = pad ? -20 * 256 : 0;
            const QString expected = format.interpretValue(value, exponent) + format.interpretUnits(value, exponent);
            // Guards against a comparison that would pass because both texts are empty.
            EXPECT_FALSE(expected.isEmpty());
            EXPECT_EQ(label->property("text").toString(), expected) << value << " " << pad;
        }
    }
    // The pad shows in the text.
    EXPECT_NE(format.interpretValue(0x8000 + 30 * 256, 0), format.interpretValue(0x8000 + 30 * 256, -20 * 256));
}

TEST_F(MultiChannelMixFXStripQmlTest, PanPictureAndLabelFollowTheSelectedMix)
{
    struct sCase {
        int mSlot;
        const char* mLoader;
        sChannelStripKey mMix;
        bool mShown;
        const char* mLabel;
        const char* mPicture;
    };
    // The rows run in order on one page, so each also tests the change from the mix before it.
    // Slot 1 goes from shown to hidden when the main mix replaces the input. A selected input has
    // its own label, "Ip", but shares the aux picture.
    const sCase cases[] = {
        {0, "MixOutputStripLoader", {eMainChannelStrip, 0}, true, "Main", "PAN_INACTIVE"},
        {0, "MixOutputStripLoader", {eStereoMatrixChannelStrip, 0}, true, "Mtx", "PAN_INACTIVE_MTX"},
        {0, "MixOutputStripLoader", {eStereoAuxChannelStrip, 0}, true, "Aux", "PAN_INACTIVE_AUX"},
        {1, "MixOutputStripLoader", {eInputChannelStrip, 2}, true, "Ip", "PAN_INACTIVE_AUX"},
        {1, "MixOutputStripLoader", {eMainChannelStrip, 0}, false, "", ""},
        {4, "FXStripLoader", {eStereoAuxChannelStrip, 0}, true, "Aux", "PAN_INACTIVE_AUX"},
        {4, "FXStripLoader", {eMainChannelStrip, 0}, true, "Main", "PAN_INACTIVE"},
        {3, "FXStripLoader", {eInputChannelStrip, 2}, true, "Ip", "PAN_INACTIVE_AUX"},
    };
    for (const sCase& c : cases) {
        mHolder->SetCurrentMixChannel(Channel(c.mMix.mType, c.mMix.mNumber));
        Settle();
        // Looked up again after each change of mix, so no strip pointer is kept across a reload.
        QQuickItem* strip = Loaded(c.mSlot, c.mLoader);
        ASSERT_NE(strip, nullptr);
        EXPECT_EQ(Shown(strip, "PanLabel"), c.mShown) << c.mSlot << " " << c.mMix.mType;
        EXPECT_EQ(Shown(strip, "Pan"), c.mShown) << c.mSlot << " " << c.mMix.mType;
        // A hidden pan has no expected label or picture; the empty strings in its row are
        // placeholders.
        if (!c.mShown)
            continue;
        EXPECT_EQ(Text(strip, "PanLabel"), c.mLabel) << c.mSlot << " " << c.mMix.mType;
        EXPECT_EQ(PanPicture(strip), QString("image://graphicsfactory/") + c.mPicture)
            << c.mSlot << " " << c.mMix.mType;
    }
}

TEST_F(MultiChannelMixFXStripQmlTest, AnFXReturnShowsItsUnitsEffectOrNone)
{
    QQuickItem* strip = Loaded(4, "FXStripLoader");
    ASSERT_NE(strip, nullptr);
    // The unit number is taken from the channel, so the test does not rely on return 0 using unit
    // 0.
    cFXUnit* unit = mHolder->GetFXRack()->GetFXUnit(Channel(eFXReturnChannelStrip, 0)->GetFXUnitNumber());
    ASSERT_EQ(unit->GetEFXUnitType(), 0);
    EXPECT_TRUE(Shown(strip, "NoFXText"));
    EXPECT_EQ(Text(strip, "NoFXText"), "No FX\nAssigned");
    EXPECT_FALSE(Shown(strip, "FXLogo"));

    unit->UpdateProgramType(IFX_PROG_FLANGER);
    Settle();
    EXPECT_FALSE(Shown(strip, "NoFXText"));
    // Must be an ASSERT, because the next statement dereferences the logo item without a null
    // check.
    ASSERT_TRUE(Shown(strip, "FXLogo"));
    EXPECT_EQ(ItemNamed(strip, "FXLogo")->property("source").toUrl().toString(),
              "image://fximages/FX_BUTTON_LOGO_OFF UnitType: **3**");
    // Going back to the empty program checks that the text returns after an effect was shown, not
    // just that it is there at the start.
    unit->UpdateProgramType(IFX_PROG_EMPTY_RACK);
    Settle();
    EXPECT_TRUE(Shown(strip, "NoFXText"));
}

} // namespace
