// The side-chain source popup over the holder's whole patch model (inputs 1
// and 2 a stereo pair) and a probe in place of the surface's channel
// selector: what the owner's button reads, what the lists offer, what Apply
// sends and when the text follows.
#include "FrontEndPageTestSupport.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SideChainSelectQObject.h"
#include "KRX/KRXQtGUIComponents/FormBase.h"
#include "KRX/KRXQtGUIComponents/FormHolder.h"
#include "KRX/KRXQtGUIComponents/KRXListboxWidget.h"
#include "KRX/KRXQtGUIComponents/ProjectUIUtility.h"
#include "KRX/TouchScreen/Forms/Processing/SideChainSelectPopup.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TextFitTestSupport.h"

#include <memory>

namespace {

// The selector parameter that holds the gate's source. SetSource writes it and the Apply tests
// read it back through LastSentToSelector, so both sides must use this one number.
constexpr UWORD kGateSource = 4128;

// A bare form to own the popup. The fixture keeps a raw pointer to it and has no delete of its
// own; the form is handed to the cFormHolder in SetUp.
class SideChainHostForm : public cFormBase
{
public:
    SideChainHostForm() : cFormBase(nullptr) { setObjectName("SideChainHostForm"); }
};

// Each test calls MakePopup itself, because the gate's channel and its starting source differ from
// test to test. SetUp builds just the owner form and its holder, and the tests then drive the
// popup through the Choose helpers and read the result from mButtonText and the popup's widgets.
class SideChainSelectPopupTest : public cFrontEndPageTest
{
protected:
    // No stereo matrices, so one type lists no channels.
    sMixerConfigurationSettings Mixer() const override { return MakeMixerConfiguration(2, 1, 2, 1, 2, 1, eMainMixLR, 1, 2, 0); }

    void SetUp() override
    {
        // The base set-up can skip the test. It then returns with mHost null and mHolder empty,
        // which DestroyPages copes with, since resetting an empty unique_ptr does nothing.
        cFrontEndPageTest::SetUp();
        if (IsSkipped())
            return;
        mHost = new SideChainHostForm;
        mHolder = std::make_unique<cFormHolder>(eTouchScreenUnified, mHost, QSize(790, 600));
        mHolder->AboutToShowForm();
    }
    void DestroyPages() override
    {
        // The popup must go before the holder. MakePopup makes it a Qt child of mHost while mPopup
        // also owns it, so a form destroyed first would delete its child and leave mPopup to
        // delete it a second time. Deleting the child first takes it off the parent's list.
        mPopup.reset();
        mHolder.reset();
    }
    // The popup as a page makes it, keyed from `source` in the engine.
    void MakePopup(cChannel* channel, sChannelStripKey source)
    {
        // The source is in place before the popup exists, so there is nobody to inform yet.
        SetSource(source, false);
        mPopup = std::make_unique<cSideChainSelectPopup>(mHost, false);
        mPopup->setParent(mHost);
        mPopup->hide();
        mPopup->SetChannel(channel);
        // Connected before NotifySourceText, so that the first text is caught as well. Without
        // that explicit call mButtonText could still be empty when a test makes its first check.
        QObject::connect(mPopup.get(), &cSideChainSelectPopup::SelectedSourceText,
                         [this](QString text) { mButtonText = text; });
        mPopup->NotifySourceText();
        Settle();
    }
    // The selector's gate source as the engine holds it; with `inform`, sent
    // on to the popup's net object as a change made elsewhere.
    void SetSource(sChannelStripKey key, bool inform)
    {
        // Two bytes, strip type first and channel number second: input number 200 goes out as {1,
        // 200}. The Apply test expects the popup to send the same layout.
        mSelector->SetParameter(kGateSource, {UBYTE(key.mType), key.mNumber}, inform);
        if (inform)
            Settle();
    }
    void ChooseType(int entry)
    {
        // The argument is a row of the type list, not a strip type; callers convert with
        // EntryOfStripType. Row 0 is "Self Keyed".
        mPopup->GetTypeList()->SetCurrentIndex(entry);
        Pump();
    }
    void ChooseChannel(cChannel* channel)
    {
        // Painters exist just for the type now listed, so choose the type first. A channel that is
        // not listed leaves the selection as it was, without failing the test here.
        for (cSideChainSelectListWidgetPainter* painter : mPopup->GetPainters())
            if (painter->GetChannel() == channel)
                mPopup->GetChannelList()->SetSelectedItem(painter);
        Pump();
    }
    QStringList ListedLines() const
    {
        // Kept in painter order, so line i describes GetPainters()[i]. The self-keyed test depends
        // on this to find its own channel's line.
        QStringList lines;
        for (cSideChainSelectListWidgetPainter* painter : mPopup->GetPainters())
            lines << painter->GetDescription();
        return lines;
    }
    static QString InputText(cChannel* channel)
    {
        // The type is fixed to inputs, so this gives the wrong text for a bus; the group check in
        // the Apply test builds its own. A stereo channel reads "name - prefix type", a mono one
        // "name - type".
        const QString type = cProjectUIUtility::GetChannelTypeShortName(eInputChannelStrip, true);
        if (channel->IsStereo())
            return channel->GetName() + " - " + cProjectUIUtility::GetChannelTypeShortStereoPrefix() + " " + type;
        return channel->GetName() + " - " + type;
    }

    SideChainHostForm* mHost = nullptr;
    std::unique_ptr<cFormHolder> mHolder;
    // Declared after mHolder, so that implicit destruction, which runs in reverse order, also
    // removes the popup before the holder.
    std::unique_ptr<cSideChainSelectPopup> mPopup;
    // The last text the popup emitted, standing in for the label of the owner's button. It changes
    // on a signal, so it also shows when the popup has not yet announced a change.
    QString mButtonText;
};

TEST_F(SideChainSelectPopupTest, AGateKeyedFromItsOwnChannelReadsSelfKeyedEverywhere)
{
    cChannel* own = Input(4);
    Select(own);
    MakePopup(own, own->GetChannelStripKey());

    EXPECT_EQ(mPopup->GetNetObject()->GetObjectName(), std::string("Gate Side Chain Select"));
    EXPECT_EQ(mPopup->GetTarget(), own->GetChannelStripKey());
    EXPECT_EQ(mButtonText, "Self Keyed");
    EXPECT_EQ(mPopup->GetTypeList()->CurrentIndex(), 0);
    EXPECT_EQ(mPopup->GetTypeList()->GetSelectedItemText(), "Self Keyed");
    // Neither the list nor the empty texts for "Self Keyed"; nothing to apply or cancel.
    EXPECT_TRUE(mPopup->GetChannelList()->isHidden());
    EXPECT_TRUE(mPopup->GetNoChannelsText()->isHidden());
    EXPECT_FALSE(mPopup->GetApplyButton()->isEnabled());
    EXPECT_FALSE(mPopup->GetCancelButton()->isEnabled());

    // Listing the inputs shows the gate's own channel among them under "Self Keyed" in place of
    // its name, and exactly once.
    ChooseType(cSideChainSelectPopup::EntryOfStripType(eInputChannelStrip));
    const QStringList lines = ListedLines();
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.count("Self Keyed"), 1);
    int ownLine = -1;
    for (int i = 0; i < mPopup->GetPainters().size(); ++i)
        if (mPopup->GetPainters()[i]->GetChannel() == own)
            ownLine = i;
    // Stops the test here if the channel was not found, since -1 would index outside the list.
    ASSERT_GE(ownLine, 0);
    EXPECT_EQ(lines[ownLine], "Self Keyed");
    EXPECT_EQ(lines[0], InputText(Input(0)));
}

TEST_F(SideChainSelectPopupTest, TextFitEveryTypesListReadsWhole)
{
    cChannel* own = Input(4);
    Select(own);
    MakePopup(own, own->GetChannelStripKey());
    mPopup->show();
    // Text is measured after the layouts have settled, and again after the type changes, because
    // choosing inputs reveals the channel list that "Self Keyed" keeps hidden. Comparing with an
    // empty string makes a failure print what was cut.
    SettleLayouts();
    EXPECT_EQ(TextCutsUnder(mPopup.get(), "self keyed"), "");
    ChooseType(cSideChainSelectPopup::EntryOfStripType(eInputChannelStrip));
    SettleLayouts();
    EXPECT_EQ(TextCutsUnder(mPopup.get(), "inputs"), "");
    mPopup->hide();
}

TEST_F(SideChainSelectPopupTest, TheTypeListOffersSelfKeyedAndTheEightMixAndInputTypes)
{
    MakePopup(Input(4), Input(4)->GetChannelStripKey());
    cListSelectionWidget* types = mPopup->GetTypeList();
    ASSERT_EQ(types->Count(), cSideChainSelectPopup::kTypeEntries);
    // Rows 0 to 8 in display order. The loop below indexes this array up to kTypeEntries, so a new
    // type needs its row here too.
    const eChannelStripType expected[] = {eNoChannelStrip,        eInputChannelStrip,      eMonoGroupChannelStrip,
                                          eStereoGroupChannelStrip, eMonoAuxChannelStrip,  eStereoAuxChannelStrip,
                                          eMainChannelStrip,      eMonoMatrixChannelStrip, eStereoMatrixChannelStrip};
    for (int entry = 0; entry < cSideChainSelectPopup::kTypeEntries; ++entry) {
        EXPECT_EQ(cSideChainSelectPopup::StripTypeOfEntry(entry), expected[entry]) << entry;
        // Row 0 is left out of the reverse check because the mapping is one-way there: row 0 gives
        // eNoChannelStrip, but eNoChannelStrip gives -1, as the next loop checks.
        if (entry > 0) {
            EXPECT_EQ(cSideChainSelectPopup::EntryOfStripType(expected[entry]), entry);
            EXPECT_EQ(types->GetUserControl()->GetItemDescriptionAtIndex(entry),
                      cProjectUIUtility::GetChannelTypeFullName(expected[entry], true));
        }
    }
    for (int unlisted : {eNoChannelStrip, eMonoFXSendChannelStrip, eStereoFXSendChannelStrip, eFXReturnChannelStrip,
                         eDCAChannelStrip})
        EXPECT_EQ(cSideChainSelectPopup::EntryOfStripType(unlisted), -1) << unlisted;
    // Indices past the list, or before it, have no type.
    for (int outside : {-1, int(cSideChainSelectPopup::kTypeEntries), cSideChainSelectPopup::kTypeEntries + 1})
        EXPECT_EQ(cSideChainSelectPopup::StripTypeOfEntry(outside), eNoChannelStrip) << outside;
}

TEST_F(SideChainSelectPopupTest, ARightHandStereoInputShowsAndIsSelectedAsItsLeft)
{
    cChannel* left = Input(0);
    cChannel* right = Input(1);
    // Both facts come from the mixer set-up and are asserted first, since without a stereo pair
    // the rest would prove nothing.
    ASSERT_TRUE(left->IsStereo());
    ASSERT_FALSE(right->IsLeftHandSide());
    MakePopup(Input(4), right->GetChannelStripKey());

    // The engine holds the right-hand key, yet target, text and selected line all use the
    // left-hand channel. Row 1 is the inputs.
    EXPECT_EQ(mPopup->GetTarget(), left->GetChannelStripKey());
    EXPECT_EQ(mButtonText, InputText(left));
    EXPECT_EQ(mPopup->GetTypeList()->CurrentIndex(), 1);
    // The cast gives null both for no selection and for an item of another kind, so the assert
    // covers either before the pointer is used.
    auto* selected = qobject_cast<cSideChainSelectListWidgetPainter*>(mPopup->GetChannelList()->GetSelectedItem());
    ASSERT_NE(selected, nullptr);
    EXPECT_EQ(selected->GetChannel(), left);
    // The right-hand channel is not listed on its own.
    for (cSideChainSelectListWidgetPainter* painter : mPopup->GetPainters())
        EXPECT_NE(painter->GetChannel(), right);
}

TEST_F(SideChainSelectPopupTest, ATypeWithoutChannelsSaysSoAndCannotBeApplied)
{
    MakePopup(Input(4), Input(4)->GetChannelStripKey());
    // Stereo matrices are the type that Mixer() leaves without channels. With no line to select,
    // Apply has nothing to send.
    ChooseType(cSideChainSelectPopup::EntryOfStripType(eStereoMatrixChannelStrip));
    EXPECT_TRUE(mPopup->GetPainters().isEmpty());
    EXPECT_TRUE(mPopup->GetChannelList()->isHidden());
    EXPECT_FALSE(mPopup->GetNoChannelsText()->isHidden());
    EXPECT_FALSE(mPopup->GetOfThisTypeText()->isHidden());
    EXPECT_EQ(mPopup->GetNoChannelsText()->GetText(), "No Channels");
    EXPECT_FALSE(mPopup->GetApplyButton()->isEnabled());
    // The selection differs from the source in force: Cancel goes back.
    EXPECT_TRUE(mPopup->GetCancelButton()->isEnabled());

    // Cancel puts the selection back to the source in force, here row 0, after which there is
    // nothing left to cancel.
    mPopup->CancelPressed();
    EXPECT_EQ(mPopup->GetTypeList()->CurrentIndex(), 0);
    EXPECT_TRUE(mPopup->GetNoChannelsText()->isHidden());
    EXPECT_FALSE(mPopup->GetCancelButton()->isEnabled());
}

TEST_F(SideChainSelectPopupTest, ApplySendsTheChoiceAndTheTextWaitsForItToComeBack)
{
    cChannel* own = Input(4);
    cChannel* source = Input(6);
    Select(own);
    MakePopup(own, own->GetChannelStripKey());
    mPopup->Display();
    EXPECT_TRUE(mPopup->IsDisplaying());

    ChooseType(cSideChainSelectPopup::EntryOfStripType(eInputChannelStrip));
    // Choosing the type alone is not enough to apply. The own channel is already the source, so
    // Apply stays off until a different channel is selected.
    ChooseChannel(own);
    EXPECT_FALSE(mPopup->GetApplyButton()->isEnabled()) << "the source in force";
    ChooseChannel(source);
    EXPECT_TRUE(mPopup->GetApplyButton()->isEnabled());
    EXPECT_TRUE(mPopup->GetCancelButton()->isEnabled());

    // Clears earlier traffic, so that the bytes checked below can come from this Apply alone.
    mSelector->ClearReceived();
    mPopup->ApplyPressed();
    EXPECT_FALSE(mPopup->IsDisplaying());
    // Nothing has come back yet: the button still names the old source.
    EXPECT_EQ(mButtonText, "Self Keyed");
    EXPECT_EQ(mPopup->GetTarget(), own->GetChannelStripKey());

    // Lets the sent value reach the selector and return. Target and text move at this point, not
    // when Apply is pressed, and the new source then counts as the one in force, which turns Apply
    // off again.
    Settle();
    const std::vector<UBYTE> expected{UBYTE(eInputChannelStrip), source->GetChannelNumber()};
    EXPECT_EQ(LastSentToSelector(kGateSource), expected);
    EXPECT_EQ(mPopup->GetTarget(), source->GetChannelStripKey());
    EXPECT_EQ(mButtonText, InputText(source));
    EXPECT_FALSE(mPopup->GetApplyButton()->isEnabled());

    // A change made elsewhere reaches the text the same way.
    cChannel* group = mChannels->GetChannel(eMonoGroupChannelStrip, 1);
    SetSource(group->GetChannelStripKey(), true);
    EXPECT_EQ(mButtonText,
              group->GetName() + " - " + cProjectUIUtility::GetChannelTypeShortName(eMonoGroupChannelStrip, true));
    EXPECT_EQ(mPopup->GetTypeList()->CurrentIndex(), cSideChainSelectPopup::EntryOfStripType(eMonoGroupChannelStrip));
}

// The type list's drop-down closing gives the screen rotary to the channel
// list only when there is a choice to apply; otherwise it takes it back.
using SideChainSelectPopupRotaryTest = cWithScreenRotary<SideChainSelectPopupTest>;

TEST_F(SideChainSelectPopupRotaryTest, ClosingTheTypeListGivesTheRotaryToTheChannelListOnlyWithAChoiceToApply)
{
    cChannel* own = Input(4);
    Select(own);
    MakePopup(own, own->GetChannelStripKey());
    mPopup->Display();
    ASSERT_NE(Rotary(), nullptr);
    cListSelectionPopup* dropDown = mPopup->GetTypeList()->GetPopup();
    ASSERT_NE(dropDown, nullptr);
    cKRXListboxWidget* channels = mPopup->GetChannelList();
    ChooseType(cSideChainSelectPopup::EntryOfStripType(eInputChannelStrip));
    ChooseChannel(Input(6));
    ASSERT_TRUE(mPopup->GetApplyButton()->isEnabled());
    // The signal is emitted by hand, so the drop-down need not really open. True stands for
    // opening and false for closing.
    emit dropDown->DisplayStateChanged(true);
    Settle();
    EXPECT_NE(Rotary()->GetConnectedWidget(), channels) << "opening gives nothing";
    emit dropDown->DisplayStateChanged(false);
    Settle();
    EXPECT_EQ(Rotary()->GetConnectedWidget(), channels);

    // The source in force chosen again: nothing to apply, the list lets go.
    ChooseChannel(own);
    ASSERT_FALSE(mPopup->GetApplyButton()->isEnabled());
    emit dropDown->DisplayStateChanged(false);
    Settle();
    EXPECT_NE(Rotary()->GetConnectedWidget(), channels);
}

TEST_F(SideChainSelectPopupTest, APopupDeletedWhileShownLeavesItsOwnerClean)
{
    MakePopup(Input(4), Input(4)->GetChannelStripKey());
    cListSelectionWidget* types = mPopup->GetTypeList();
    EXPECT_TRUE(mHost->GetListSelectionWidgets().contains(types));
    mPopup->Display();
    ASSERT_EQ(mHost->GetLocalLayerWidgets().size(), 1);
    mPopup.reset();
    // The pointer is compared by address and not followed; the list it named was deleted with the
    // popup.
    EXPECT_FALSE(mHost->GetListSelectionWidgets().contains(types));
    EXPECT_TRUE(mHost->GetLocalLayerWidgets().isEmpty());
    // Hiding the owner no longer reaches the deleted list.
    mHost->AboutToHideForm();
}

TEST_F(SideChainSelectPopupTest, ABusANewConfigurationRemovesReadsSelfKeyedAndCannotBeCancelledTo)
{
    cChannel* own = Input(4);
    const sChannelStripKey bus(eMonoGroupChannelStrip, 1);
    MakePopup(own, bus);
    EXPECT_NE(mButtonText, "Self Keyed");
    EXPECT_EQ(mPopup->GetTypeList()->CurrentIndex(), 2);

    // The first argument drops from the 2 in Mixer() to 1, which removes mono group number 1, the
    // gate's source.
    ASSERT_TRUE(SetRackMixer(MakeMixerConfiguration(1, 1, 2, 1, 2, 1, eMainMixLR, 1, 2, 0)));
    emit cUIManagerHolder::Instance()->MixerConfigurationChanged(false);
    Pump();
    EXPECT_EQ(mButtonText, "Self Keyed");
    EXPECT_EQ(mPopup->GetTypeList()->CurrentIndex(), 0);
    // Nothing here sends a new source, so the selection now differs from what the engine holds.
    // Applying "Self Keyed" is therefore a real change, while the removed bus is no longer there
    // to go back to.
    EXPECT_FALSE(mPopup->GetCancelButton()->isEnabled());
    EXPECT_TRUE(mPopup->GetApplyButton()->isEnabled());
}

TEST_F(SideChainSelectPopupTest, RenamingTheSourceOrAListedChannelFollows)
{
    cChannel* own = Input(4);
    cChannel* source = Input(6);
    MakePopup(own, source->GetChannelStripKey());
    source->SetName("Kick In");
    Pump();
    EXPECT_EQ(mButtonText, InputText(source));
    // InputText reads the channel's current name, so the comparison above would also pass if the
    // rename had no effect. This check pins the new name itself.
    EXPECT_TRUE(mButtonText.startsWith("Kick In"));

    // The source is an input, so the popup already lists the inputs and no ChooseType is needed.
    cChannel* listed = Input(8);
    listed->SetName("Snare");
    Pump();
    EXPECT_TRUE(ListedLines().contains(InputText(listed)));
    EXPECT_TRUE(InputText(listed).startsWith("Snare"));
}

TEST_F(SideChainSelectPopupTest, BadRequestsAreLoggedAndRefused)
{
    MakePopup(nullptr, sChannelStripKey(eInputChannelStrip, 6));
    // Without a channel every source counts as self keyed and nothing is sent.
    EXPECT_EQ(mButtonText, "Self Keyed");
    mSelector->ClearReceived();
    // Each expected error is announced before the call that logs it.
    ExpectError("no cahnnel!");
    mPopup->ApplyPressed();
    Settle();
    EXPECT_TRUE(LastSentToSelector(kGateSource).empty());

    mPopup->SetChannel(Input(4));
    // This 12 is the argument passed by hand below, outside the nine rows. The 12 in the later
    // messages is the strip type of the FX return channel.
    ExpectError("Unhandled ChannelType: 12");
    mPopup->ChannelTypeChanged(12);
    EXPECT_TRUE(mPopup->GetPainters().isEmpty());

    // A source of a type the list has no entry for: "Self Keyed" is
    // selected, the text still names the channel.
    cChannel* fxReturn = FirstValid(mChannels->GetVisibleFXReturnChannels());
    ASSERT_NE(fxReturn, nullptr);
    ExpectError("Unhandled Channel Strip Type, 12");
    SetSource(fxReturn->GetChannelStripKey(), true);
    EXPECT_EQ(mPopup->GetTypeList()->CurrentIndex(), 0);
    EXPECT_TRUE(mButtonText.startsWith("Unhandled: 12"));

    // A source naming no channel; the channel manager logs the number.
    ExpectError("Channel number out of range: type 1, number 200");
    // The number fits the one-byte field but no input has it. With no channel to take a name from,
    // the text gives the raw type and number.
    SetSource(sChannelStripKey(eInputChannelStrip, 200), true);
    EXPECT_EQ(mButtonText, "Unknown: 1, 200");
}

} // namespace
