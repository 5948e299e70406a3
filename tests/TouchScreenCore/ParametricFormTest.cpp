// The parametric EQ page and its options popup over the holder's whole patch
// model, with probes in place of the surface's channel selector, the
// metering repeater and the mix rack's two PEQ attribute objects: the names
// its drivers take in each mode, the links they make, what the band types
// show, which band the graph selects and when the page is guarded.
#include "FrontEndPageTestSupport.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/KRXQtGUIComponents/BlockingWidget.h"
#include "KRX/KRXQtGUIComponents/FormContextMenu.h"
#include "KRX/KRXQtGUIComponents/FormHolder.h"
#include "KRX/KRXQtGUIComponents/PFBand.h"
#include "KRX/KRXQtGUIComponents/ParametricWidget.h"
#include "KRX/KRXQtGUIComponents/PopupMessage.h"
#include "KRX/TouchScreen/Core/EQTypeSwitchDriverWrapper.h"
#include "KRX/TouchScreen/Forms/LibraryForm.h"
#include "KRX/TouchScreen/Forms/Processing/PEQOptionsForm.h"
#include "KRX/TouchScreen/Forms/Processing/ParametricForm.h"
#include "KRX/TouchScreen/Highlights/CPRHighlightWidget.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

#include <QMouseEvent>
#include <QSignalSpy>

#include <memory>

namespace {

constexpr UWORD kLFType = 4156;
constexpr UWORD kHFType = 4157;
constexpr UWORD kLFBypass = 4139;
constexpr UWORD kHMGain = 4137 + 2 * 5;

TEST(EQTypeSwitchDriverTest, PositionsAndTypesMapBothWaysPerBand)
{
    using D = cEQTypeSwitchDriver;
    struct sCase {
        D::eEQFrequency band;
        UBYTE types[D::kPositions];
    };
    for (const sCase& c : {sCase{D::eLowFrequency, {1, 0, 4}}, sCase{D::eHighFrequency, {2, 0, 3}}}) {
        for (UBYTE position = 0; position < D::kPositions; ++position) {
            EXPECT_EQ(D::TypeOfPosition(c.band, position), c.types[position]) << int(c.band) << int(position);
            EXPECT_EQ(D::PositionOfType(c.band, c.types[position]), position) << int(c.band);
        }
        // A position past the last reads as the last.
        EXPECT_EQ(D::TypeOfPosition(c.band, 7), c.types[D::kPositions - 1]);
    }
    // A type the band has no position for lights position 0.
    EXPECT_EQ(D::PositionOfType(D::eLowFrequency, 3), 0);
    EXPECT_EQ(D::PositionOfType(D::eHighFrequency, 4), 0);
    EXPECT_EQ(D::PositionOfType(D::eLowFrequency, 5), 0);
}

class ParametricFormTest : public cFrontEndPageTest
{
protected:
    void SetUp() override
    {
        cFrontEndPageTest::SetUp();
        if (IsSkipped())
            return;
        SetFourPEQBands();
        for (UWORD p : {4098, 4101})
            mSelector->SetParameter(p, {0x40, 0x00}, false);
        for (eUserPermissions granted : {eUP_InputEQ, eUP_MixPEQ, eUP_FXParameters, eUP_AudioSettings})
            mPermissions.mGranted.insert(granted);
        mInputAttributes = Probe("Input Type PEQ Attributes", 1);
        mMixAttributes = Probe("Mix Type PEQ Attributes", 1);
        mInputAttributes->SetParameter(4096, {1}, false);
        mMixAttributes->SetParameter(4096, {0}, false);
    }
    void DestroyPages() override
    {
        // The page goes first, with its holder whole under the popups it shows.
        delete mPage;
        mPage = nullptr;
        mHolder.reset();
    }
    void MakePage(bool fxUnit)
    {
        mPage = new cParametricForm(fxUnit, nullptr);
        mHolder = std::make_unique<cFormHolder>(eTouchScreenUnified, mPage, QSize(790, 600));
        mHolder->AboutToShowForm();
        mHolder->show();
        Settle();
        Settle();
    }
    static bool Exists(const QByteArray& name) { return gRegistryRouter->FindObjectByName(name.constData()); }
    void SendSelector(UWORD parameter, std::vector<UBYTE> value)
    {
        mSelector->SetParameter(parameter, value, true);
        Settle();
        QCoreApplication::processEvents();
    }
    // Frequency, width and gain field visibility and the band highlight's state.
    std::string BandState(int band) const
    {
        const Ui_cParametricForm& ui = mPage->GetUi();
        std::string out;
        for (cValueWidget* field : {ui.mFrequencyFields[size_t(band)], ui.mWidthFields[size_t(band)],
                                    ui.mGainFields[size_t(band)]})
            out += field->isHidden() ? '0' : '1';
        return out + (mPage->GetBandHighlight(band)->isEnabled() ? '1' : '0');
    }

    cParametricForm* mPage = nullptr;
    std::unique_ptr<cFormHolder> mHolder;
    cProbeNetObject* mInputAttributes = nullptr;
    cProbeNetObject* mMixAttributes = nullptr;
};

TEST_F(ParametricFormTest, EachModeNamesItsDriversAndMakesOnlyItsOwnParts)
{
    Select(Input(4));
    for (bool fxUnit : {false, true}) {
        SCOPED_TRACE(fxUnit ? "FX unit" : "channel");
        DestroyPages();
        MakePage(fxUnit);
        const QByteArray prefix = fxUnit ? "FX Unit" : "Channel";
        for (const char* band : {"LF", "LM", "HM", "HF"})
            for (const char* field : {"Freq TFT Edit Box", "Width TFT Edit Box", "Gain TFT Edit Box",
                                      "Band Bypass Switch"})
                EXPECT_TRUE(Exists(prefix + " PEQ " + band + " " + field)) << band << " " << field;
        for (const char* object : {" PEQ In Out Switch", " PEQ Low Shelf Switch", " PEQ High Shelf Switch",
                                   " PEQ Low Shelf Visibility Manager", " PEQ High Shelf Visibility Manager",
                                   " PEQ Graph Widget"})
            EXPECT_TRUE(Exists(prefix + object)) << object;
        // Only the channel's page draws the preamp's filters and has options.
        EXPECT_EQ(Exists(prefix + " HPF Graph Widget"), !fxUnit);
        EXPECT_EQ(Exists(prefix + " LPF Graph Widget"), !fxUnit);
        EXPECT_EQ(mPage->GetOptionsForm() != nullptr, !fxUnit);
        EXPECT_EQ(mPage->GetContextMenu() != nullptr, !fxUnit);
        EXPECT_EQ(mPage->GetUi().mPEQGraph->GetMode(), fxUnit ? PEQ_MODE_FOUR_BANDS : PEQ_MODE_CHANNEL_ALT);
        EXPECT_EQ(mPage->GetLibraryForm()->GetLibraryType(), fxUnit ? eLibraryTypeFXPEQ : eLibraryTypePEQ);
        EXPECT_EQ(mPage->GetEQHighlight()->GetTarget(), fxUnit ? eCPRTargetFXPEQ : eCPRTargetPEQ);
        EXPECT_EQ(mPage->GetBandHighlight(0)->GetTarget(), fxUnit ? eCPRTargetFXPEQLFGain : eCPRTargetPEQLFGain);
        EXPECT_EQ(mPage->GetBandHighlight(3)->GetTarget(), fxUnit ? eCPRTargetFXPEQHFGain : eCPRTargetPEQHFGain);
        EXPECT_EQ(mPage->GetHelpTag(), "PEQ");
        EXPECT_EQ(mPage->size(), QSize(790, 560));
    }
}

// A band's gain can only be reset: its overlay is excluded from copy and
// from paste (an excluded overlay stays hidden for those tasks), on the
// channel's page as on the FX return's. On the channel's page it showed
// "Copy" on each gain field and a tap answered "Cannot copy this!".
TEST_F(ParametricFormTest, TheBandGainOverlaysAreExcludedFromCopyAndPaste)
{
    Select(Input(4));
    for (bool fxUnit : {false, true}) {
        SCOPED_TRACE(fxUnit ? "FX unit" : "channel");
        DestroyPages();
        MakePage(fxUnit);
        for (int band = 0; band < 4; ++band) {
            cCPRHighlightWidget* overlay = mPage->GetBandHighlight(band);
            EXPECT_TRUE(overlay->mCopyDisabled) << band;
            EXPECT_TRUE(overlay->mPasteDisabled) << band;
            overlay->show();
            overlay->SetVisible(true, eCPRTaskCopy);
            EXPECT_TRUE(overlay->isHidden()) << band;
        }
        EXPECT_FALSE(mPage->GetEQHighlight()->mCopyDisabled) << "the whole EQ is copied";
    }
}

TEST_F(ParametricFormTest, SelectorValuesReachFieldsGraphAndSwitchesAndEditsGoBack)
{
    Select(Input(4));
    MakePage(false);
    const Ui_cParametricForm& ui = mPage->GetUi();
    // 0x8300 is +3 dB on the HM gain.
    SendSelector(kHMGain, {0x83, 0x00});
    EXPECT_EQ(ui.mPEQGraph->GetGraphGain(2), GAIN(0x0300));
    EXPECT_NE(ui.mGainFields[2]->GetText().indexOf("3.0"), -1) << ui.mGainFields[2]->GetText().toStdString();
    // The band ranges arrive as two words and replace the graph's.
    EXPECT_EQ(ui.mPEQGraph->GetFreqRangeMin(0), 0x29CB);
    EXPECT_EQ(ui.mPEQGraph->GetFreqRangeMax(0), 0xDD2E);

    // LF type 4 lights position 2; the switch's position 0 sends type 1.
    SendSelector(kLFType, {4});
    EXPECT_EQ(ui.mLFBandTypeSwitch->GetCurrentState(), 2);
    EXPECT_EQ(ui.mPEQGraph->GetEQType(0), 4);
    mSelector->ClearReceived();
    ui.mLFBandTypeSwitch->SetState(0);
    Settle();
    EXPECT_EQ(LastSentToSelector(kLFType), std::vector<UBYTE>{1});
    SendSelector(kHFType, {3});
    EXPECT_EQ(ui.mHFBandTypeSwitch->GetCurrentState(), 2);
    mSelector->ClearReceived();
    ui.mHFBandTypeSwitch->SetState(0);
    Settle();
    EXPECT_EQ(LastSentToSelector(kHFType), std::vector<UBYTE>{2});

    // The band bypass switches are inverted: 0 from the engine lights them.
    SendSelector(kLFBypass, {0});
    EXPECT_EQ(ui.mBypassSwitches[0]->GetCurrentState(), 0);
    EXPECT_EQ(ui.mPEQGraph->GetBandBypass(0), 0);
    SendSelector(kLFBypass, {1});
    EXPECT_EQ(ui.mBypassSwitches[0]->GetCurrentState(), 1);
    EXPECT_EQ(ui.mPEQGraph->GetBandBypass(0), 1);

    // PEQ out draws the graph bypassed.
    SendSelector(4155, {1});
    EXPECT_TRUE(ui.mPEQGraph->IsBypassed());
    SendSelector(4155, {0});
    EXPECT_FALSE(ui.mPEQGraph->IsBypassed());
}

// Each band's bypass switch and the graph's band show that band's own
// bypass, the high shelf's included: one band out at a time.
TEST_F(ParametricFormTest, EachBandsBypassShowsOnItsOwnSwitchAndGraphBand)
{
    Select(Input(4));
    MakePage(false);
    const Ui_cParametricForm& ui = mPage->GetUi();
    for (int out = 0; out < 4; ++out) {
        for (int band = 0; band < 4; ++band)
            mSelector->SetParameter(UWORD(4139 + 5 * band), {UBYTE(band == out)}, true);
        Settle();
        QCoreApplication::processEvents();
        for (int band = 0; band < 4; ++band) {
            SCOPED_TRACE(testing::Message() << "band " << band << " with band " << out << " out");
            EXPECT_EQ(ui.mBypassSwitches[size_t(band)]->GetCurrentState(), band == out ? 1 : 0);
            EXPECT_EQ(ui.mPEQGraph->GetBandBypass(band), band == out ? 1 : 0);
        }
    }
}

// Each band's frequency and gain reach its own fields and its own band of
// the graph; each gain field keeps to the bands' gain range.
TEST_F(ParametricFormTest, EachBandsFrequencyAndGainReachItsOwnFieldsAndGraphBand)
{
    Select(Input(4));
    MakePage(false);
    const Ui_cParametricForm& ui = mPage->GetUi();
    const auto frequencyOf = [](int band) { return UWORD(0x5000 + 0x1800 * band); };
    const auto gainOf = [](int band) { return UWORD(0x8000 + 0x100 * (band + 1)); };
    for (int band = 0; band < 4; ++band) {
        mSelector->SetParameter(UWORD(4136 + 5 * band), Word(frequencyOf(band)), true);
        mSelector->SetParameter(UWORD(4137 + 5 * band), Word(gainOf(band)), true);
    }
    Settle();
    QCoreApplication::processEvents();
    const cQZCCFormat hz(cQZCCFormat::FREQ_HZ, cQZCCFormat::NO_DECIMAL_PLACES, false);
    const cQZCCFormat db(cQZCCFormat::GAIN_OFFSET_DB, cQZCCFormat::ONE_DECIMAL_PLACE, false);
    for (int band = 0; band < 4; ++band) {
        SCOPED_TRACE(band);
        EXPECT_EQ(ui.mPEQGraph->GetGraphFreq(band), frequencyOf(band));
        EXPECT_EQ(ui.mPEQGraph->GetGraphGain(band), GAIN(gainOf(band) - 0x8000));
        EXPECT_EQ(ui.mFrequencyFields[size_t(band)]->GetText(),
                  hz.interpretValue(frequencyOf(band)) + " " + hz.interpretUnits(frequencyOf(band)));
        EXPECT_EQ(ui.mGainFields[size_t(band)]->GetText(),
                  db.interpretValue(gainOf(band)) + " " + db.interpretUnits(gainOf(band)));
        // Every band's gain runs from -15 dB to +15 dB.
        EXPECT_EQ(mPage->GetGainDriver(band)->GetControllerRangeLower(), 0x7100);
        EXPECT_EQ(mPage->GetGainDriver(band)->GetControllerRangeUpper(), 0x8F00);
    }
}

TEST_F(ParametricFormTest, TheShelfTypeDecidesWhichFieldsShow)
{
    Select(Input(4));
    MakePage(false);
    struct sStep {
        UWORD parameter;
        UBYTE type;
        int band;
        const char* state; // frequency, width, gain, highlight
    };
    for (const sStep& step : {sStep{kLFType, 4, 0, "1000"}, sStep{kLFType, 1, 0, "1011"},
                              sStep{kLFType, 0, 0, "1111"}, sStep{kHFType, 3, 3, "1000"},
                              sStep{kHFType, 2, 3, "1011"}, sStep{kHFType, 9, 3, "1011"}}) {
        if (step.type > 5) // the graph logs it; the fields keep the last known type
            ExpectError("EQ type 9 of band 3 out of range");
        SendSelector(step.parameter, {step.type});
        EXPECT_EQ(BandState(step.band), step.state) << int(step.type);
    }
    // The middle bands never change.
    EXPECT_EQ(BandState(1), "1111");
    EXPECT_EQ(BandState(2), "1111");
}

TEST_F(ParametricFormTest, AFieldTakingTheRotarySelectsItsBandOnTheGraph)
{
    Select(Input(4));
    MakePage(false);
    const Ui_cParametricForm& ui = mPage->GetUi();
    QSignalSpy requests(mPage, &cParametricForm::RequestPEQGraphBandSelection);
    emit ui.mWidthFields[0]->ConnectionChanged(true);
    EXPECT_EQ(ui.mPEQGraph->GetSelectedBand(), 0);
    emit ui.mGainFields[2]->ConnectionChanged(true);
    EXPECT_EQ(ui.mPEQGraph->GetSelectedBand(), 2);
    emit ui.mFrequencyFields[3]->ConnectionChanged(false);
    EXPECT_EQ(ui.mPEQGraph->GetSelectedBand(), 2);
    ASSERT_EQ(requests.size(), 2);
    EXPECT_EQ(requests[0][0].value<UBYTE>(), 0);
    EXPECT_EQ(requests[1][0].value<UBYTE>(), 2);
    // Another sender is none of the band fields.
    mPage->GraphRepresentedTextFieldSelected(true);
    EXPECT_EQ(requests.size(), 2);
}

TEST_F(ParametricFormTest, TheChannelMovesMeterFiltersHelpAndGuardAndOthersAreIgnored)
{
    cChannel* input = Input(4);
    cChannel* group = mChannels->GetChannel(eMonoGroupChannelStrip, 0);
    cChannel* aux = mChannels->GetChannel(eMonoAuxChannelStrip, 0);
    cChannel* fxReturn = FirstValid(mChannels->GetVisibleFXReturnChannels());
    cChannel* dca = FirstValid(mChannels->GetDCAChannels());
    ASSERT_TRUE(group && aux && fxReturn && dca);
    Select(input);
    MakePage(false);
    cParametricWidget* graph = mPage->GetUi().mPEQGraph;
    cPermissionBlockingWidget* block = mPage->GetPermissionBlock();
    ASSERT_NE(graph->GetPreampHPFBand(), nullptr);

    struct sStep {
        cChannel* channel;
        cChannel* shown;
        bool filters;
        const char* subTag;
        eUserPermissions permission;
    };
    for (const sStep& step :
         {sStep{input, input, true, "PEQInput", eUP_InputEQ}, sStep{group, group, false, "", eUP_InputEQ},
          sStep{dca, group, false, "", eUP_InputEQ}, sStep{aux, aux, false, "", eUP_MixPEQ},
          sStep{fxReturn, fxReturn, false, "", eUP_FXParameters}, sStep{input, input, true, "PEQInput", eUP_InputEQ}}) {
        Select(step.channel);
        EXPECT_EQ(mPage->GetChannel(), step.shown);
        EXPECT_EQ(graph->GetPreampHPFBand()->IsVisible(), step.filters);
        EXPECT_EQ(graph->GetPreampLPFBand()->IsVisible(), step.filters);
        EXPECT_EQ(mPage->GetHelpSubTag(), step.subTag);
        EXPECT_EQ(block->GetPermission(), step.permission);
    }

    // A user without the mixes' PEQ permission: the aux's page is blocked,
    // an input's is not.
    mPermissions.mGranted.erase(eUP_MixPEQ);
    emit mPermissions.PermissionChanged(false, eUP_MixPEQ);
    Select(aux);
    EXPECT_TRUE(block->IsBlocking());
    Select(input);
    EXPECT_FALSE(block->IsBlocking());

    eUserPermissions permission;
    EXPECT_FALSE(cParametricForm::PermissionOfStripType(eDCAChannelStrip, permission));
    EXPECT_FALSE(cParametricForm::PermissionOfStripType(eMonoFXSendChannelStrip, permission));
}

TEST_F(ParametricFormTest, TheOptionsEnableTheSwitchOfTheChannelsKindAndAskBeforeTurningOff)
{
    cChannel* aux = mChannels->GetChannel(eMonoAuxChannelStrip, 0);
    cChannel* fxReturn = FirstValid(mChannels->GetVisibleFXReturnChannels());
    Select(aux);
    MakePage(false);
    cPEQOptionsForm* options = mPage->GetOptionsForm();
    ASSERT_NE(options, nullptr);
    cSwitchWidget* input = options->GetInputFullRangeSwitch();
    cSwitchWidget* mix = options->GetMixFullRangeSwitch();
    EXPECT_FALSE(input->isEnabled());
    EXPECT_TRUE(mix->isEnabled());
    Select(fxReturn);
    EXPECT_TRUE(input->isEnabled());
    EXPECT_FALSE(mix->isEnabled());
    Select(Input(4));
    EXPECT_TRUE(input->isEnabled());

    // The rack's flags arrive: input full range on, mix off.
    EXPECT_TRUE(input->GetIsOn());
    EXPECT_FALSE(mix->GetIsOn());

    // Pressing the input switch while on asks; "No" leaves it on.
    mInputAttributes->ClearReceived();
    Tap(input);
    EXPECT_TRUE(input->GetIsOn());
    EXPECT_EQ(options->GetPendingSwitch(), input);
    EXPECT_TRUE(options->GetConfirmationPopup()->IsDisplaying());
    options->ActionPopupResult(options->GetConfirmationPopup(), MESSAGE_RESULT_NEGATIVE_ACTION);
    Settle();
    EXPECT_TRUE(input->GetIsOn());
    EXPECT_TRUE(mInputAttributes->DataReceivedWithMethod(4096).empty());
    // "Yes" turns it off and sends 0 to the rack.
    Tap(input);
    options->ActionPopupResult(options->GetConfirmationPopup(), MESSAGE_RESULT_POSITIVE_ACTION);
    Settle();
    EXPECT_FALSE(input->GetIsOn());
    ASSERT_FALSE(mInputAttributes->DataReceivedWithMethod(4096).empty());
    EXPECT_EQ(mInputAttributes->DataReceivedWithMethod(4096).back(), std::vector<UBYTE>{0});

    // Turning a mode on needs no question.
    Select(Input(4));
    Tap(input);
    Settle();
    EXPECT_TRUE(input->GetIsOn());
    EXPECT_EQ(mInputAttributes->DataReceivedWithMethod(4096).back(), std::vector<UBYTE>{1});
    EXPECT_EQ(options->GetPendingSwitch(), nullptr);

    // The other kind's switch, on but disabled for an input, asks nothing.
    mMixAttributes->SetParameter(4096, {1}, true);
    Settle();
    ASSERT_TRUE(mix->GetIsOn());
    ASSERT_FALSE(mix->isEnabled());
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(mix->rect().center()), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(mix, &press);
    Settle();
    EXPECT_EQ(options->GetPendingSwitch(), nullptr);
    EXPECT_TRUE(mix->GetIsOn());
}

TEST_F(ParametricFormTest, TheFillCurvesOptionSetsItsSwitchAndTellsTheGraph)
{
    Select(Input(4));
    MakePage(false);
    cPEQOptionsForm* options = mPage->GetOptionsForm();
    QSignalSpy changes(options, &cPEQOptionsForm::FillCurvesOptionChanged);
    options->SetFillCurves(true);
    EXPECT_TRUE(options->GetFillCurvesSwitch()->GetIsOn());
    ASSERT_EQ(changes.size(), 1);
    EXPECT_TRUE(changes[0][0].toBool());
    options->SetFillCurves(false);
    EXPECT_FALSE(options->GetFillCurvesSwitch()->GetIsOn());
    EXPECT_EQ(changes.size(), 2);
}

using ParametricFormRotaryTest = cWithScreenRotary<ParametricFormTest>;

TEST_F(ParametricFormRotaryTest, BlockingThePageFreesTheRotaryFromItsFields)
{
    cChannel* input = Input(4);
    cChannel* aux = mChannels->GetChannel(eMonoAuxChannelStrip, 0);
    Select(input);
    MakePage(false);
    ASSERT_NE(Rotary(), nullptr);
    cValueWidget* lmGain = mPage->GetUi().mGainFields[1];
    // What a touch on the field asks of its driver.
    emit lmGain->ConnectionRequested();
    Settle();
    ASSERT_EQ(Rotary()->GetConnectedWidget(), lmGain);
    // Rotary on a field selects its band.
    EXPECT_EQ(mPage->GetUi().mPEQGraph->GetSelectedBand(), 1);

    // Allowed on the aux: the field keeps the rotary.
    Select(aux);
    EXPECT_FALSE(mPage->GetPermissionBlock()->IsBlocking());
    EXPECT_EQ(Rotary()->GetConnectedWidget(), lmGain);

    Select(input);
    mPermissions.mGranted.erase(eUP_MixPEQ);
    emit mPermissions.PermissionChanged(false, eUP_MixPEQ);
    Select(aux);
    EXPECT_TRUE(mPage->GetPermissionBlock()->IsBlocking());
    EXPECT_EQ(Rotary()->GetConnectedWidget(), nullptr);
}

} // namespace
