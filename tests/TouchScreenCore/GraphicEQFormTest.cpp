// The graphic EQ page over the holder's whole patch model, with probes in
// place of the surface's channel selector and the metering repeater: its
// names, the fader skin each GEQ type gives (restyled on the GUI thread only),
// what GEQ out shows, the meter's width and the guard of each kind of mix,
// and the rotary let go when the guard blocks.
#include "FrontEndPageTestSupport.h"
#include "KRX/KRXQtGUIComponents/BlockingWidget.h"
#include "KRX/KRXQtGUIComponents/FaderStyleNames.h"
#include "KRX/KRXQtGUIComponents/FaderStyles.h"
#include "KRX/KRXQtGUIComponents/FormHolder.h"
#include "KRX/KRXQtGUIComponents/GraphicEQFreqResponseGraph.h"
#include "KRX/KRXQtGUIComponents/GraphicEQWidget.h"
#include "KRX/TouchScreen/Forms/LibraryForm.h"
#include "KRX/TouchScreen/Forms/Processing/GraphicEQForm.h"
#include "QtGUIComponents/Widgets/FaderWidget.h"
#include "QtGUIComponents/Widgets/ListboxWidget.h"
#include "QtGUIComponents/Widgets/StereoReadyMeterContainer.h"

#include <memory>
#include <thread>

namespace {

constexpr UWORD kGEQOut = 4206;
constexpr UWORD kGEQType = 4207;

class GraphicEQFormTest : public cFrontEndPageTest
{
protected:
    void SetUp() override
    {
        cFrontEndPageTest::SetUp();
        if (IsSkipped())
            return;
        for (UWORD band = 0; band < 28; ++band)
            mSelector->SetParameter(UWORD(4178 + band), {0x80, 0x00}, false);
        mSelector->SetParameter(kGEQOut, {0}, false);
        mSelector->SetParameter(kGEQType, {0}, false);
        // One band's curve: the band, then five words of four bytes (flat).
        std::vector<UBYTE> curve(21, 0);
        curve[4] = 0x01;
        mSelector->SetParameter(4209, curve, false);
        mPermissions.mGranted.insert(eUP_MixGEQ);
        mPermissions.mGranted.insert(eUP_InputEQ);
        // The analyser's peak-band switch lives on the surface's bank switcher.
        mBankSwitcher = Probe("Bank Switcher Manager", 16);
        for (UWORD p = 0; p < 16; ++p)
            mBankSwitcher->SetParameter(UWORD(4096 + p), {0}, false);
        mFlip = Probe("Control Surface GEQ Fader Flip Switch", 1);
        mFlip->SetParameter(4096, {0}, false);
        LinkAll();
    }
    void DestroyPages() override
    {
        delete mPage;
        mPage = nullptr;
        mHolder.reset();
    }
    void MakePage()
    {
        mPage = new cGraphicEQForm(nullptr);
        mHolder = std::make_unique<cFormHolder>(eTouchScreenUnified, mPage, QSize(790, 600));
        mHolder->AboutToShowForm();
        mHolder->show();
        Settle();
        Settle();
    }
    void SendSelector(UWORD parameter, std::vector<UBYTE> value)
    {
        mSelector->SetParameter(parameter, value, true);
        Settle();
        QCoreApplication::processEvents();
    }
    cChannel* Mix(eChannelStripType type) const { return mChannels->GetChannel(type, 0); }
    // The skins of the 28 faders, when they all agree; "mixed" otherwise.
    QString FaderSkin() const
    {
        QString skin;
        for (int band = 0; band < 28; ++band) {
            auto* styles = dynamic_cast<cFaderStyles*>(mPage->GetGEQWidget()->GetFader(band)->GetFaderImageData());
            const QString own = styles ? styles->mStyle : QString("none");
            if (band == 0)
                skin = own;
            else if (own != skin)
                return "mixed";
        }
        return skin;
    }
    static cQZNetMessage TypeMessage(std::vector<UBYTE> data)
    {
        cQZNetMessage message(UWORD(data.size() + 1));
        message.SetLength(UWORD(data.size()));
        for (size_t i = 0; i < data.size(); ++i)
            message.SetDataBufferUBYTE(data[i], int(i));
        message.mMethod = cGraphicEQTypeDriver::kTypeMethod;
        return message;
    }

    cGraphicEQForm* mPage = nullptr;
    std::unique_ptr<cFormHolder> mHolder;
    cProbeNetObject* mBankSwitcher = nullptr;
    cProbeNetObject* mFlip = nullptr;
};

TEST_F(GraphicEQFormTest, NamesLayoutAndTheTypeList)
{
    Select(Mix(eMonoAuxChannelStrip));
    MakePage();
    EXPECT_EQ(mPage->objectName(), "cGraphicEQForm");
    EXPECT_EQ(mPage->size(), QSize(790, 560));
    EXPECT_EQ(mPage->GetHelpTag(), "GEQ");
    EXPECT_EQ(mPage->GetLibraryForm()->GetLibraryType(), eLibraryTypeGEQ);
    EXPECT_EQ(mPage->findChild<QWidget*>("mInOutComponentPanel")->geometry(), QRect(10, 427, 770, 122));
    EXPECT_EQ(mPage->findChild<QWidget*>("mGEQTypeCombo")->geometry(), QRect(270, 30, 201, 60));
    for (const char* name : {"GEQ Form Type Driver", "GEQ In Out Switch", "GEQ Type Select Combo",
                             "GEQ Fader Flip Switch", "Processing GEQ Widget", "Processing GEQ Freq Response Graph",
                             "Processing RTA Widget Driver", "Processing GEQ Widget Fader 01",
                             "Processing GEQ Widget Fader 28"})
        EXPECT_NE(gRegistryRouter->FindObjectByName(name), nullptr) << name;
    ASSERT_EQ(mPage->GetTypeList()->Count(), 4);
    EXPECT_EQ(mPage->GetTypeList()->GetSelectedItemText(), "Constant-Q");
    SendSelector(kGEQType, {1});
    EXPECT_EQ(mPage->GetTypeList()->GetSelectedItemText(), "Proportional-Q");
    // A type picked on the page goes to the selector.
    mSelector->ClearReceived();
    mPage->GetTypeList()->SetCurrentIndex(3);
    Settle();
    EXPECT_EQ(LastSentToSelector(kGEQType), std::vector<UBYTE>{3});
    // The fader flip switch mirrors the surface's key.
    mFlip->SetParameter(4096, {1}, true);
    Settle();
    EXPECT_EQ(mPage->GetFaderFlipSwitch()->GetCurrentState(), 1);
}

TEST_F(GraphicEQFormTest, EachTypeSkinsAllTwentyEightFaders)
{
    Select(Mix(eMonoAuxChannelStrip));
    MakePage();
    EXPECT_EQ(FaderSkin(), BACK_IN_BLACK_FADER);
    struct sCase {
        UBYTE type;
        QString skin;
    };
    for (const sCase& c : {sCase{2, MINORITY_REPORT_FADER}, sCase{1, BRUSHED_ALU_FADER}, sCase{3, BAD_SCIENCE_FADER},
                           sCase{0, BACK_IN_BLACK_FADER}, sCase{2, MINORITY_REPORT_FADER}}) {
        SendSelector(kGEQType, {c.type});
        EXPECT_EQ(FaderSkin(), c.skin) << int(c.type);
        EXPECT_EQ(mPage->GetGEQWidget()->GetStyle(), c.skin) << int(c.type);
    }
    // A type out of range (the selector's list would clamp it first) reaching
    // the page's own object gives the first type's skin and is logged.
    ExpectError("UnhandledGEQType");
    cQZNetMessage unknown = TypeMessage({9});
    mPage->EntrypointMessage(unknown);
    QCoreApplication::processEvents();
    EXPECT_EQ(FaderSkin(), BACK_IN_BLACK_FADER);
}

TEST_F(GraphicEQFormTest, ATypeFromTheDispatchThreadIsAppliedOnTheGuiThreadAndAnEmptyOneIsRefused)
{
    Select(Mix(eMonoAuxChannelStrip));
    MakePage();
    std::thread dispatch([this] {
        cQZNetMessage message = TypeMessage({2});
        mPage->EntrypointMessage(message);
    });
    dispatch.join();
    // Nothing changed on the other thread; the GUI thread applies it.
    EXPECT_EQ(FaderSkin(), BACK_IN_BLACK_FADER);
    QCoreApplication::processEvents();
    EXPECT_EQ(FaderSkin(), MINORITY_REPORT_FADER);

    ExpectError("Message too short: \"GEQ Form Type Driver\"");
    cQZNetMessage empty = TypeMessage({});
    mPage->EntrypointMessage(empty);
    QCoreApplication::processEvents();
    EXPECT_EQ(FaderSkin(), MINORITY_REPORT_FADER);
}

TEST_F(GraphicEQFormTest, GEQOutShowsOutAndBypassesFadersAndGraph)
{
    Select(Mix(eMonoAuxChannelStrip));
    MakePage();
    EXPECT_EQ(mPage->GetInSwitch()->GetLabelText(), "In");
    EXPECT_FALSE(mPage->GetGEQWidget()->IsBypassed());
    EXPECT_FALSE(mPage->GetGEQPlot()->IsBypassed());
    SendSelector(kGEQOut, {1});
    EXPECT_EQ(mPage->GetInSwitch()->GetLabelText(), "Out");
    EXPECT_TRUE(mPage->GetGEQWidget()->IsBypassed());
    EXPECT_TRUE(mPage->GetGEQPlot()->IsBypassed());
    // A finger on the unlit switch puts the GEQ in: 0 to the selector.
    mSelector->ClearReceived();
    Tap(mPage->GetInSwitch());
    Settle();
    EXPECT_EQ(LastSentToSelector(kGEQOut), std::vector<UBYTE>{0});
    EXPECT_EQ(mPage->GetInSwitch()->GetLabelText(), "In");
}

TEST_F(GraphicEQFormTest, TheKindOfMixSetsTheMetersAndTheGuardAndOthersAreIgnored)
{
    Select(Mix(eMonoAuxChannelStrip));
    MakePage();
    struct sCase {
        eChannelStripType type;
        bool stereo;
        eUserPermissions permission;
    };
    for (const sCase& c : {sCase{eStereoGroupChannelStrip, true, eUP_InputEQ},
                           sCase{eMonoAuxChannelStrip, false, eUP_MixGEQ},
                           sCase{eMonoGroupChannelStrip, false, eUP_InputEQ},
                           sCase{eStereoAuxChannelStrip, true, eUP_MixGEQ},
                           sCase{eStereoMatrixChannelStrip, true, eUP_MixGEQ}}) {
        cChannel* channel = Mix(c.type);
        ASSERT_NE(channel, nullptr) << int(c.type);
        Select(channel);
        EXPECT_EQ(mPage->GetChannel(), channel) << int(c.type);
        EXPECT_EQ(mPage->GetOutputMeter()->IsStereo(), c.stereo) << int(c.type);
        EXPECT_EQ(mPage->GetPermissionBlock()->GetPermission(), c.permission) << int(c.type);
        EXPECT_FALSE(mPage->GetPermissionBlock()->IsBlocking()) << int(c.type);
    }
    Select(Mix(eMainChannelStrip));
    EXPECT_EQ(mPage->GetPermissionBlock()->GetPermission(), eUP_MixGEQ);
    Select(Mix(eStereoMatrixChannelStrip));
    // An input has no GEQ: nothing changes.
    cChannel* last = mPage->GetChannel();
    Select(Input(4));
    EXPECT_EQ(mPage->GetChannel(), last);
    EXPECT_TRUE(mPage->GetOutputMeter()->IsStereo());

    // Without the EQ permission a group is blocked, an aux is not.
    mPermissions.mGranted.erase(eUP_InputEQ);
    emit mPermissions.PermissionChanged(false, eUP_InputEQ);
    Select(Mix(eMonoGroupChannelStrip));
    EXPECT_TRUE(mPage->GetPermissionBlock()->IsBlocking());
    Select(Mix(eMonoAuxChannelStrip));
    EXPECT_FALSE(mPage->GetPermissionBlock()->IsBlocking());
}

using GraphicEQFormRotaryTest = cWithScreenRotary<GraphicEQFormTest>;

TEST_F(GraphicEQFormRotaryTest, AChannelWhoseGuardBlocksTakesTheRotaryFromThePage)
{
    Select(Mix(eMonoAuxChannelStrip));
    MakePage();
    ASSERT_NE(Rotary(), nullptr);
    cListboxWidget* fader = mPage->GetTypeList()->GetUserControl();
    emit fader->ConnectionRequested();
    Settle();
    ASSERT_EQ(Rotary()->GetConnectedWidget(), fader);
    // Allowed on a group: the fader keeps it.
    Select(Mix(eMonoGroupChannelStrip));
    EXPECT_EQ(Rotary()->GetConnectedWidget(), fader);

    mPermissions.mGranted.erase(eUP_MixGEQ);
    emit mPermissions.PermissionChanged(false, eUP_MixGEQ);
    Select(Mix(eStereoAuxChannelStrip));
    EXPECT_TRUE(mPage->GetPermissionBlock()->IsBlocking());
    EXPECT_EQ(Rotary()->GetConnectedWidget(), nullptr);
}

} // namespace
