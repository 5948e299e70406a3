// The soft rotary setup: the detailed options of a page (views, sends, FX
// units, locked channels, dirty tests, new pages) and the popup around them
// (the Setup key, stored pages to quick views, Apply after a swap, closing
// with and without changes, pages changed elsewhere).
#include "EastTestSupport.h"
#include "support/MixerConfigurations.h"
#include "support/SoftRotaryTestSupport.h"
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/FormBase.h"
#include "KRX/KRXQtGUIComponents/FormHolder.h"
#include "KRX/KRXQtGUIComponents/PopupMessage.h"
#include "KRX/KRXQtGUIComponents/SetupSwitchAccess.h"
#include "KRX/TouchScreen/Forms/East/EastSetupForm.h"
#include "KRX/TouchScreen/Forms/East/EastSetupOptionsWidget.h"
#include "KRX/TouchScreen/Forms/East/EastSetupQuickForm.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/ListboxWidget.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <algorithm>
#include <memory>

namespace {

using tBytes = std::vector<UBYTE>;
using O = cEastSetupOptionsWidget;
using Q = cEastSetupQuickForm;

// The Setup key as one setup mode at a time may hold it.
class cSetupKeyStandIn : public cSetupSwitchAccess
{
public:
    bool RequestSetupAccess(eSetupMode mode) override
    {
        if (mHolder != SETUP_MODE_NONE && mHolder != mode)
            return false;
        mHolder = mode;
        return true;
    }
    void CancelSetupAccess(eSetupMode mode) override
    {
        if (mHolder == mode)
            mHolder = SETUP_MODE_NONE;
    }
    eSetupMode mHolder = SETUP_MODE_NONE;
};

class EastSetupFormTest : public cEastTest
{
protected:
    void SetUp() override
    {
        cEastTest::SetUp();
        if (IsSkipped())
            return;
        mManager = Probe("Soft Rotaries Control Manager", 6);
        for (UWORD p = 4096; p < 4102; ++p)
            mManager->SetParameter(p, tBytes(28, 0), false);
        // No touch-screen dialog holds the layers here.
        AllowError("when user interface dialog is NULL");
        MakeForm();
    }
    void MakeForm()
    {
        cSetupSwitchAccess::SetInstance(&mKey);
        mOwner = new cFormBaseTouchScreenTypeAware(eTouchScreenProcessing, nullptr);
        mHolder = std::make_unique<cFormHolder>(eTouchScreenProcessing, mOwner, QSize(1024, 768));
        mForm = new cEastSetupForm(mOwner);
        Settle();
    }
    // The page's QML goes before the pictures' factory does.
    void TearDown() override
    {
        DestroyPages();
        cEastTest::TearDown();
    }
    void DestroyPages() override
    {
        mHolder.reset();
        mOwner = nullptr;
        mForm = nullptr;
        cSetupSwitchAccess::SetInstance(nullptr);
    }
    // A stored page as the options of its view would make it: the view's ring colours.
    static sSoftPage ViewPage(UBYTE upper, UBYTE lower, UBYTE behaviour)
    {
        sSoftPage page = Page(Block(upper, behaviour), Block(lower, behaviour));
        const UBYTE colours[] = {6, 3, 1, 6, 2, 1};
        // Send rows without a channel read as Input 1.
        for (int r = 0; r < 3; ++r) {
            page.mUpper.mFields[sSoftControlBlock::eSend1ChannelStripType + 2 * r] = eInputChannelStrip;
            page.mLower.mFields[sSoftControlBlock::eSend1ChannelStripType + 2 * r] = eInputChannelStrip;
            page.mUpper.mFields[sSoftControlBlock::eLEDColour1 + r] = colours[r];
            page.mLower.mFields[sSoftControlBlock::eLEDColour1 + r] = colours[3 + r];
        }
        return page;
    }
    void Store(UWORD parameter, const sSoftPage& page)
    {
        mManager->SetParameter(parameter, SoftPageBytes(page), true);
        Settle();
    }
    static sSoftPage Page(sSoftControlBlock upper, sSoftControlBlock lower)
    {
        sSoftPage page;
        page.mUpper = upper;
        page.mLower = lower;
        return page;
    }
    cProbeNetObject* mManager = nullptr;
    cSetupKeyStandIn mKey;
    cFormBaseTouchScreenTypeAware* mOwner = nullptr;
    std::unique_ptr<cFormHolder> mHolder;
    cEastSetupForm* mForm = nullptr;
};

TEST_F(EastSetupFormTest, ListsAndQuickTypesByTable)
{
    EXPECT_EQ(O::LockedListType(5), eMainChannelStrip);
    EXPECT_EQ(O::LockedListType(8), eNoChannelStrip);
    EXPECT_EQ(O::SendsListType(3), eMonoFXSendChannelStrip);
    EXPECT_EQ(O::SendsListType(10), eFXReturnChannelStrip);
    EXPECT_EQ(O::LockedListIndex(eStereoMatrixChannelStrip), 7);
    EXPECT_EQ(O::LockedListIndex(eFXReturnChannelStrip), 0);
    EXPECT_EQ(O::SendsListIndex(eStereoAuxChannelStrip), 6);
    struct sCase {
        UBYTE upper, lower;
        int quick;
    };
    for (const sCase c : {sCase{0, 0, Q::None}, sCase{1, 3, Q::GateAndCompressor}, sCase{3, 4, Q::Compressor},
                          sCase{1, 2, Q::Gate}, sCase{7, 7, Q::SendLevels}, sCase{5, 6, Q::FX},
                          sCase{8, 8, Q::Scenes}, sCase{1, 4, -1}, sCase{2, 1, -1}})
        EXPECT_EQ(cEastSetupForm::QuickTypeOf(Page(Block(c.upper, 0), Block(c.lower, 0))), c.quick)
            << int(c.upper) << int(c.lower);
}

TEST_F(EastSetupFormTest, OptionsViewsDirtinessAndNewPages)
{
    O* options = mForm->GetOptionsWidget(0);
    const sSoftPage none;
    options->SetLocallyCachedCurrentSoftPage(none);
    options->Cancel();
    EXPECT_FALSE(options->TestForDirtyStatus(none));

    options->SendsSelected();
    EXPECT_EQ(options->GetTitle(), "Detailed Send Levels Setup");
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(options->GetSend(row), sChannelStripKey(eMonoAuxChannelStrip, UBYTE(row)));
        EXPECT_EQ(options->GetSend(row + 3), sChannelStripKey(eStereoAuxChannelStrip, UBYTE(row)));
    }
    EXPECT_TRUE(options->TestForDirtyStatus(none));
    // The same view again keeps the choices made in it.
    options->SendsChannelListChanged(1, O::SendsListIndex(eInputChannelStrip));
    options->SendsChannelChannelNumberChanged(1, 4);
    options->SendsSelected();
    EXPECT_EQ(options->GetSend(1), sChannelStripKey(eInputChannelStrip, 4));
    const sSoftPage sends = options->CalculateNewSoftPage();
    EXPECT_EQ(sends.mUpper.SendChannel(1), sChannelStripKey(eInputChannelStrip, 4));
    EXPECT_EQ(sends.mLower.LEDColour(0), 4);
    EXPECT_EQ(sends.mUpper.Field(sSoftControlBlock::eBehaviour), eSoftRotaryFollowSel);
    EXPECT_FALSE(options->TestForDirtyStatus(sends));

    // An FX page is dirty only by its unit; its locked channel comes from the base.
    options->FXSelected();
    options->ChannelLockedFXChanged(3);
    sSoftPage base = Page(Block(5, 0, sChannelStripKey(eInputChannelStrip, 9)), Block(6, 0));
    base.mUpper.mFields[sSoftControlBlock::eFXUnit] = base.mLower.mFields[sSoftControlBlock::eFXUnit] = 3;
    EXPECT_FALSE(options->TestForDirtyStatus(base));
    base.mLower.mFields[sSoftControlBlock::eLEDColour1] = 7;
    EXPECT_FALSE(options->TestForDirtyStatus(base));
    base.mLower.mFields[sSoftControlBlock::eFXUnit] = 2;
    EXPECT_TRUE(options->TestForDirtyStatus(base));
    const sSoftPage fx = options->CalculateNewSoftPage(base);
    EXPECT_EQ(fx.mLower.Field(sSoftControlBlock::eFXUnit), 3);
    EXPECT_EQ(fx.mUpper.LockedChannel(), sChannelStripKey(eInputChannelStrip, 9));

    // Channel Locked compressor: the upper block's channel goes into both blocks.
    sSoftPage stored = Page(Block(3, 0, Input(2)->GetChannelStripKey()), Block(4, 0, sChannelStripKey(eMonoAuxChannelStrip, 1)));
    options->SetLocallyCachedCurrentSoftPage(stored);
    options->Cancel();
    EXPECT_EQ(options->GetTitle(), "Detailed Compressor Setup");
    EXPECT_EQ(options->GetBehaviour(), eSoftRotaryChannelLocked);
    EXPECT_EQ(options->GetChannelName()->GetText(), Input(2)->GetName());
    // The stored colours are not the view's: the page is dirty and Apply writes the view's.
    EXPECT_TRUE(options->TestForLocalDirtyStatus());
    const sSoftPage locked = options->CalculateNewSoftPage();
    EXPECT_EQ(locked.mLower.LockedChannel(), Input(2)->GetChannelStripKey());
    EXPECT_EQ(locked.mLower.LEDColour(2), 3);
    // A scenes or none page never counts.
    options->SceneSelected();
    EXPECT_FALSE(options->TestForDirtyStatus(Page(Block(8, 1), Block(8, 1))));

    ExpectError("Unhandled ListIndex: 8");
    options->ChannelLockedListChanged(8);
    EXPECT_EQ(options->GetLockedListIndex(), O::LockedListIndex(eInputChannelStrip));

    // The controls: a touch on the compressor view's list and number sets the locked channel.
    options->CompSelected();
    options->SetBehaviour(eSoftRotaryChannelLocked);
    EXPECT_EQ(options->GetLockedList()->GetItemCount(), O::kLockedListSize);
    EXPECT_EQ(options->GetSendsLockedList()->GetItemCount(), O::kSendsListSize);
    options->GetLockedList()->SetSelectedIndex(O::LockedListIndex(eMonoAuxChannelStrip));
    QCoreApplication::processEvents();
    EXPECT_EQ(options->GetLockedChannel().mType, eMonoAuxChannelStrip);
    EXPECT_EQ(options->GetLockedList()->objectName(), "East Setup Channel Locked List Driver 1 Pr");
}

TEST_F(EastSetupFormTest, TheDetailedOptionsLayTheirAreasPanelsAndSendRowsApart)
{
    O* options = mForm->GetOptionsWidget(1);
    EXPECT_EQ(options->size(), QSize(800, 610));
    EXPECT_EQ(options->GetPanel()->geometry(), options->rect());
    EXPECT_EQ(options->GetBackButton()->geometry(), QRect(690, 3, 100, 30));

    // A rule under the 36-pixel title across the panel, another between the areas.
    const QRect title = options->GetTitleRule()->geometry();
    EXPECT_EQ(title, QRect(0, 36, 800, 1));
    const QRect left = options->GetLeftArea()->geometry();
    const QRect between = options->GetAreaRule()->geometry();
    const QRect right = options->GetRightPanel(O::eDynamicsPanel)->geometry();
    for (const cColouredWidget* rule : {options->GetTitleRule(), options->GetAreaRule()})
        EXPECT_EQ(rule->GetColour(), QColor(35, 31, 32));
    EXPECT_EQ(left.size(), QSize(240, 540));
    EXPECT_EQ(right.size(), QSize(510, 540));
    EXPECT_EQ(between.width(), 1);
    EXPECT_LT(left.right(), between.left());
    EXPECT_LT(between.right(), right.left());
    EXPECT_LE(between.top(), std::min(left.top(), right.top()));
    EXPECT_GE(between.bottom(), std::max(left.bottom(), right.bottom()));
    for (const QRect& area : {left, right}) {
        EXPECT_GT(area.top(), title.bottom());
        EXPECT_TRUE(options->rect().contains(area)) << area.x() << "," << area.y();
    }
    // The four right-hand panels share the one place, inset all.
    for (int panel = 0; panel < O::kRightPanels; ++panel) {
        EXPECT_EQ(options->GetRightPanel(panel)->geometry(), right);
        EXPECT_EQ(options->GetRightPanel(panel)->GetBaseStyle(), "INSET");
    }
    EXPECT_EQ(options->GetLeftArea()->GetBaseStyle(), "INSET");

    // Follow Sel, Follow Mix, Channel Locked from the top of the left area,
    // the channel-locked panel under them.
    int above = -1;
    for (UBYTE behaviour : {eSoftRotaryFollowSel, eSoftRotaryFollowMix, eSoftRotaryChannelLocked}) {
        const cSwitchWidget* button = options->GetBehaviourButton(behaviour);
        EXPECT_EQ(button->parentWidget(), options->GetLeftArea());
        EXPECT_EQ(button->size(), QSize(150, 30));
        EXPECT_GT(button->y(), above);
        EXPECT_TRUE(QRect(QPoint(), left.size()).contains(button->geometry()));
        above = button->geometry().bottom();
    }
    const QRect locked = options->GetLockedPanel()->geometry();
    EXPECT_EQ(options->GetLockedPanel()->parentWidget(), options->GetLeftArea());
    EXPECT_EQ(locked.size(), QSize(210, 150));
    EXPECT_GT(locked.top(), above);
    EXPECT_TRUE(QRect(QPoint(), left.size()).contains(locked));
    // Both lists lie on one spot; the number and the channel's name under them.
    EXPECT_EQ(options->GetLockedList()->geometry(), options->GetSendsLockedList()->geometry());
    EXPECT_LT(options->GetLockedList()->geometry().bottom(), options->GetChannelNumberValue()->y());
    EXPECT_LT(options->GetChannelNumberValue()->geometry().bottom(), options->GetChannelName()->y());
    EXPECT_TRUE(QRect(QPoint(), locked.size()).contains(options->GetChannelName()->geometry()));

    // Send rows: list, number and name side by side, 75 apart, a further 45
    // between the upper and lower groups, each group under its captions.
    const QRect inside(QPoint(), right.size());
    for (int row = 0; row < O::kSends; ++row) {
        SCOPED_TRACE(row);
        const QRect list = options->GetSendList(row)->geometry();
        const QRect value = options->GetSendValue(row)->geometry();
        const QRect name = options->GetSendName(row)->geometry();
        EXPECT_EQ(options->GetSendList(row)->parentWidget(), options->GetRightPanel(O::eSendsPanel));
        EXPECT_EQ(list.size(), QSize(170, 35));
        EXPECT_EQ(value.size(), QSize(76, 40));
        EXPECT_EQ(name.size(), QSize(120, 22));
        EXPECT_TRUE(options->GetSendName(row)->Alignment() & Qt::AlignLeft);
        EXPECT_LT(list.right(), value.left());
        EXPECT_LT(value.right(), name.left());
        for (const QRect& part : {list, name})
            EXPECT_NEAR(part.center().y(), value.center().y(), 1);
        for (const QRect& part : {list, value, name})
            EXPECT_TRUE(inside.contains(part));
        if (row > 0)
            EXPECT_EQ(value.y() - options->GetSendValue(row - 1)->y(), row == 3 ? 120 : 75);
    }
    for (int group = 0; group < 2; ++group) {
        const cTextDisplay* type = options->GetSendCaption(group, 0);
        const cTextDisplay* number = options->GetSendCaption(group, 1);
        EXPECT_EQ(type->GetText(), "Channel Type");
        EXPECT_EQ(number->GetText(), "Channel Number");
        EXPECT_EQ(type->x(), options->GetSendList(0)->x());
        EXPECT_EQ(number->x(), options->GetSendValue(0)->x());
        EXPECT_LE(type->geometry().bottom(), options->GetSendList(3 * group)->y());
        if (group == 1)
            EXPECT_GT(type->y(), options->GetSendValue(2)->geometry().bottom());
    }

    // Each view shows its own right-hand panel and its list; None leaves the last one.
    struct sView {
        void (O::*mChoose)();
        int mPanel;
        bool mLockedList, mSendsLockedList;
    };
    const sView views[] = {{&O::SendsSelected, O::eSendsPanel, false, true},
                           {&O::GateSelected, O::eDynamicsPanel, false, false},
                           {&O::FXSelected, O::eFXPanel, false, false},
                           {&O::CompSelected, O::eDynamicsPanel, true, false},
                           {&O::SceneSelected, O::eScenesPanel, false, false},
                           {&O::NoneSelected, O::eScenesPanel, false, false}};
    for (const sView& view : views) {
        (options->*view.mChoose)();
        SCOPED_TRACE(options->GetTitle().toStdString());
        for (int panel = 0; panel < O::kRightPanels; ++panel)
            EXPECT_EQ(options->GetRightPanel(panel)->isVisibleTo(options), panel == view.mPanel) << panel;
        EXPECT_EQ(options->GetLockedList()->isVisibleTo(options->GetLockedPanel()), view.mLockedList);
        EXPECT_EQ(options->GetSendsLockedList()->isVisibleTo(options->GetLockedPanel()), view.mSendsLockedList);
    }
}

// An FX page names its unit only: no channel's name stays under the unit's
// number, whichever channel the locked list last held.
TEST_F(EastSetupFormTest, AnFXPageShowsItsUnitWithoutAChannelName)
{
    O* options = mForm->GetOptionsWidget(1);
    const auto fxPageAfterALockedCompressor = [this, options] {
        options->CompSelected();
        options->SetBehaviour(eSoftRotaryChannelLocked);
        options->ChannelLockedChannelNumberChanged(4);
        options->FXSelected();
        options->ChannelLockedFXChanged(2);
        Settle();
        return options->GetLockedPanel()->grab().toImage();
    };
    const QImage drawn = fxPageAfterALockedCompressor();
    ASSERT_EQ(options->GetBehaviour(), eSoftRotaryChannelLocked);
    ASSERT_TRUE(options->GetLockedPanel()->isVisibleTo(options));
    // The FX view falls back to the first input: renamed, it changes nothing drawn.
    Input(0)->SetName("Vox");
    EXPECT_TRUE(fxPageAfterALockedCompressor() == drawn);
    EXPECT_FALSE(options->GetChannelName()->isVisibleTo(options->GetLockedPanel()));

    // Back on the compressor view the locked channel's name shows again.
    options->CompSelected();
    options->SetBehaviour(eSoftRotaryChannelLocked);
    options->ChannelLockedChannelNumberChanged(0);
    EXPECT_TRUE(options->GetChannelName()->isVisibleTo(options->GetLockedPanel()));
    EXPECT_EQ(options->GetChannelName()->GetText(), "Vox");
}

TEST_F(EastSetupFormTest, TheFormStacksItsOptionsAndPopupsOnItsOwnLayers)
{
    mForm->Display();
    cLayeredWidgetLayout* layout = mForm->GetLayeredLayout();
    EXPECT_EQ(layout->GetArea(), mForm->rect());
    EXPECT_EQ(layout->LayerWidgets(0), QList<QWidget*>{mForm->GetBasePanel()});
    EXPECT_TRUE(mForm->GetLocalLayer().isEmpty());

    // Options go over the base panel, at their own place; asked twice, one record.
    O* options = mForm->GetOptionsWidget(1);
    mForm->OptionsPressed(1);
    mForm->OptionsPressed(1);
    ASSERT_EQ(mForm->GetLocalLayer().size(), 1);
    const sLayeredWidgetDetail record = mForm->GetLocalLayer().first();
    EXPECT_EQ(record.mWidget, options);
    EXPECT_EQ(record.mRect, QRect(0, 0, 800, 610));
    EXPECT_EQ(record.mLayer, 0);
    EXPECT_FALSE(record.mBlocking);
    EXPECT_EQ(layout->LayerWidgets(0), (QList<QWidget*>{mForm->GetBasePanel(), options}));
    EXPECT_TRUE(options->isVisibleTo(mForm));
    // The options, not the quick page under them, take a touch on the panel.
    const QPoint inside(400, 300);
    QWidget* touched = mForm->childAt(inside);
    EXPECT_TRUE(touched == options || options->isAncestorOf(touched));
    ExpectError("Unhandled Page: 3");
    mForm->OptionsPressed(3);
    EXPECT_EQ(mForm->GetLocalLayer().size(), 1);
    // Back hides them; they keep their record until shown again.
    options->Back();
    EXPECT_FALSE(options->isVisibleTo(mForm));
    mForm->OptionsPressed(1);
    EXPECT_EQ(mForm->GetLocalLayer().size(), 1);
    EXPECT_TRUE(options->isVisibleTo(mForm));

    // A touch outside the form takes the options off the layer, then closes;
    // with a change the unsaved popup goes on the top layer, blocking the form.
    mForm->GetQuickForm()->setPageType(1, Q::Compressor);
    mForm->ExternalCloseRequest(mForm->GetFormRectangle().bottomRight() + QPoint(5, 5));
    EXPECT_FALSE(options->isVisibleTo(mForm));
    EXPECT_EQ(layout->LayerWidgets(0), QList<QWidget*>{mForm->GetBasePanel()});
    cPopupMessage* popup = mForm->GetUnsavedChangesPopup();
    ASSERT_EQ(mForm->GetLocalLayer().size(), 1);
    EXPECT_EQ(mForm->GetLocalLayer().first().mWidget, popup);
    EXPECT_TRUE(mForm->GetLocalLayer().first().mBlocking);
    EXPECT_EQ(layout->LayerWidgets(cPopupMessage::kPopupLayer), QList<QWidget*>{popup});
    ASSERT_NE(popup->parentWidget(), mForm);
    EXPECT_EQ(popup->parentWidget()->geometry(), mForm->rect());
    EXPECT_TRUE(popup->isVisibleTo(mForm));
    EXPECT_TRUE(mForm->GetFormRectangle().contains(mForm->GetFormRectangle().center()));

    // Its Cancel takes it off again and leaves the form open with the change.
    popup->ReportNoAction();
    QCoreApplication::processEvents();
    EXPECT_TRUE(mForm->IsShown());
    EXPECT_TRUE(mForm->GetLocalLayer().isEmpty());
    EXPECT_TRUE(layout->LayerWidgets(cPopupMessage::kPopupLayer).isEmpty());
    EXPECT_EQ(popup->parentWidget(), mForm);
    EXPECT_FALSE(popup->isVisibleTo(mForm));
    EXPECT_EQ(mForm->GetQuickForm()->getPageType(1), Q::Compressor);
}

TEST_F(EastSetupFormTest, DisplayNeedsTheSetupKeyAndLoadsTheStoredPages)
{
    Store(4096, ViewPage(1, 3, eSoftRotaryFollowSel));
    sSoftPage odd = ViewPage(1, 4, eSoftRotaryFollowSel);
    for (int r = 0; r < 3; ++r)
        odd.mUpper.mFields[sSoftControlBlock::eLEDColour1 + r] = odd.mLower.mFields[sSoftControlBlock::eLEDColour1 + r] = 0;
    Store(4098, odd);
    EXPECT_EQ(mForm->GetPageParameterBase(), 4096);
    EXPECT_STREQ(mForm->GetPageNetObject(0)->GetObjectName(), "East Setup Page 1 Pr");
    mKey.mHolder = SETUP_MODE_CONTEXT_MENU;
    mForm->Display();
    EXPECT_FALSE(mForm->IsShown());
    mKey.mHolder = SETUP_MODE_NONE;
    mForm->Display();
    EXPECT_TRUE(mForm->IsShown());
    EXPECT_EQ(mKey.mHolder, SETUP_MODE_EAST_SETUP_FORM);
    Q* quick = mForm->GetQuickForm();
    EXPECT_EQ(quick->getPageType(0), Q::GateAndCompressor);
    // Gate over second compressor is none of the views: None, never dirty.
    EXPECT_EQ(quick->getPageType(2), Q::None);
    EXPECT_FALSE(mForm->TestForDirtyViews());
    EXPECT_FALSE(quick->GetApplyEnabled());

    // Closing without a change closes at once and frees the key.
    mForm->Close();
    EXPECT_FALSE(mForm->IsShown());
    EXPECT_EQ(mKey.mHolder, SETUP_MODE_NONE);
}

TEST_F(EastSetupFormTest, SwappedPagesApplyToTheirNewPlaces)
{
    mForm->Display();
    Q* quick = mForm->GetQuickForm();
    quick->setPageType(0, Q::Gate);
    quick->setPageType(2, Q::SendLevels);
    EXPECT_TRUE(quick->GetApplyEnabled());
    const sSoftPage sends = mForm->GetOptionsWidget(2)->CalculateNewSoftPage();
    quick->switchPages(0, 2);
    EXPECT_EQ(mForm->GetOptionsWidget(0)->GetPageIndex(), 0);
    mManager->ClearReceived();
    quick->applyPressed();
    Tick();
    Settle();
    // Page object 1 sends what was set up for page 3.
    const std::vector<tBytes> first = mManager->DataReceivedWithMethod(4096);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0], SoftPageBytes(sends));
    ASSERT_EQ(mManager->DataReceivedWithMethod(4098).size(), 1u);
    EXPECT_EQ(mManager->DataReceivedWithMethod(4098)[0][0], 1);
    EXPECT_FALSE(quick->GetApplyEnabled());
}

TEST_F(EastSetupFormTest, ClosingWithChangesAsksAndPagesChangedElsewhereAsk)
{
    mForm->Display();
    Q* quick = mForm->GetQuickForm();
    quick->setPageType(1, Q::Compressor);
    mForm->Close();
    EXPECT_TRUE(mForm->IsShown());
    EXPECT_TRUE(mForm->GetUnsavedChangesPopup()->IsDisplaying());
    // Cancel leaves the form open with its change.
    mForm->PopupResult(mForm->GetUnsavedChangesPopup(), MESSAGE_RESULT_NO_ACTION);
    EXPECT_TRUE(mForm->IsShown());
    EXPECT_EQ(quick->getPageType(1), Q::Compressor);

    // The surface's page 2 changes while its options differ: asked; Cancel
    // keeps the local change, OK reloads.
    Store(4097, Page(Block(7, 2), Block(7, 2)));
    EXPECT_TRUE(mForm->GetSettingsChangedPopup()->IsDisplaying());
    mForm->PopupResult(mForm->GetSettingsChangedPopup(), MESSAGE_RESULT_NO_ACTION);
    EXPECT_EQ(quick->getPageType(1), Q::Compressor);
    mForm->PopupResult(mForm->GetSettingsChangedPopup(), MESSAGE_RESULT_POSITIVE_ACTION);
    EXPECT_EQ(quick->getPageType(1), Q::SendLevels);

    // Discard from the unsaved popup closes without sending.
    quick->setPageType(0, Q::FX);
    mForm->Close();
    mManager->ClearReceived();
    mForm->PopupResult(mForm->GetUnsavedChangesPopup(), MESSAGE_RESULT_NEGATIVE_ACTION);
    Tick();
    Settle();
    EXPECT_FALSE(mForm->IsShown());
    EXPECT_TRUE(mManager->DataReceivedWithMethod(4096).empty());

    ExpectError("Could not swap detailed setup pages 0 and 3");
    mForm->SwitchOptionsPages(0, 3);
    ExpectError("Unknown page index 3");
    mForm->PageTypeChanged(3);
}

// While the setup is closed a page from the surface is only stored, even over
// changes left in the options when it was closed without asking; the next
// opening shows it.
TEST_F(EastSetupFormTest, PagesArrivingWhileClosedAreShownAtTheNextOpening)
{
    mForm->Display();
    Q* quick = mForm->GetQuickForm();
    quick->setPageType(1, Q::Compressor);
    mForm->ForceCloseAndDestroy();
    EXPECT_FALSE(mForm->IsShown());
    Store(4097, Page(Block(7, 2), Block(7, 2)));
    EXPECT_FALSE(mForm->GetSettingsChangedPopup()->IsDisplaying());
    EXPECT_EQ(quick->getPageType(1), Q::Compressor);
    mForm->Display();
    EXPECT_EQ(quick->getPageType(1), Q::SendLevels);
    EXPECT_FALSE(quick->GetApplyEnabled());

    // A touch inside the form is not one outside it: nothing closes or asks.
    quick->setPageType(0, Q::Gate);
    mForm->ExternalCloseRequest(mForm->GetFormRectangle().center());
    EXPECT_TRUE(mForm->IsShown());
    EXPECT_FALSE(mForm->GetUnsavedChangesPopup()->IsDisplaying());
    mForm->ExternalCloseRequest(mForm->GetFormRectangle().bottomRight() + QPoint(5, 5));
    EXPECT_TRUE(mForm->GetUnsavedChangesPopup()->IsDisplaying());
}

// The options' markers: what was applied is the options' new reference, and
// after a swap each widget marks the page it now stands for.
TEST_F(EastSetupFormTest, OptionMarkersFollowApplyAndSwaps)
{
    mForm->Display();
    Q* quick = mForm->GetQuickForm();
    quick->setPageType(0, Q::Gate);
    EXPECT_TRUE(quick->GetOptionsDirty(0));
    quick->applyPressed();
    Tick();
    Settle();
    EXPECT_FALSE(quick->GetOptionsDirty(0));
    mForm->GetOptionsWidget(0)->Back();
    EXPECT_FALSE(quick->GetOptionsDirty(0));

    quick->setPageType(2, Q::SendLevels);
    EXPECT_TRUE(quick->GetOptionsDirty(2));
    quick->switchPages(0, 2);
    EXPECT_EQ(mForm->GetOptionsWidget(0)->GetPageIndex(), 0);
    EXPECT_EQ(mForm->GetOptionsWidget(2)->GetPageIndex(), 2);
    EXPECT_TRUE(quick->GetOptionsDirty(0));
    EXPECT_FALSE(quick->GetOptionsDirty(2));
    // Back from the applied gate options, now page 3's, clears page 3's mark.
    quick->SetOptionsDirty(2, true);
    mForm->GetOptionsWidget(2)->Back();
    EXPECT_FALSE(quick->GetOptionsDirty(2));
    EXPECT_TRUE(quick->GetOptionsDirty(0));

    // An edit inside the options marks its page only when the form asks
    // about closing.
    O* gate = mForm->GetOptionsWidget(2);
    const UBYTE behaviour = gate->CalculateNewSoftPage().mUpper.Field(sSoftControlBlock::eBehaviour);
    gate->SetBehaviour(behaviour == eSoftRotaryFollowMix ? eSoftRotaryFollowSel : eSoftRotaryFollowMix);
    EXPECT_FALSE(quick->GetOptionsDirty(2));
    mForm->Close();
    EXPECT_TRUE(mForm->GetUnsavedChangesPopup()->IsDisplaying());
    EXPECT_TRUE(quick->GetOptionsDirty(2));
}

// The settings and external screens keep their pages in the manager's
// parameters 4099 to 4101.
TEST_F(EastSetupFormTest, TheSettingsAndExternalScreensUseTheUpperThreeManagerParameters)
{
    for (eTouchScreenType type : {eTouchScreenSettings, eTouchScreenExternal}) {
        SCOPED_TRACE(int(type));
        auto* owner = new cFormBaseTouchScreenTypeAware(type, nullptr);
        cFormHolder holder(type, owner, QSize(1024, 768));
        auto* form = new cEastSetupForm(owner);
        Settle();
        EXPECT_EQ(form->GetPageParameterBase(), 4099);
        const sSoftPage sends = Page(Block(7, eSoftRotaryFollowMix), Block(7, eSoftRotaryFollowMix));
        Store(4100, sends);
        EXPECT_EQ(form->GetSoftPage(1), sends);
        EXPECT_NE(mForm->GetSoftPage(1), sends);
    }
}

// A stored send page reloads every row, the lower block's from the lower
// block; a row of a type no list holds reads as the list's first, number 0.
// Colours are the view's: a stored page with others is dirty.
TEST_F(EastSetupFormTest, StoredPagesReloadEveryRowAndOtherColoursAreDirty)
{
    sSoftPage sends = ViewPage(7, 7, eSoftRotaryFollowSel);
    const sChannelStripKey rows[6] = {{eMonoAuxChannelStrip, 2},   {eMonoAuxChannelStrip, 1},
                                      {eMonoAuxChannelStrip, 0},   {eMonoGroupChannelStrip, 1},
                                      {eMonoMatrixChannelStrip, 1}, {eDCAChannelStrip, 3}};
    for (int r = 0; r < 6; ++r) {
        sSoftControlBlock& block = r < 3 ? sends.mUpper : sends.mLower;
        block.mFields[sSoftControlBlock::eSend1ChannelStripType + 2 * (r % 3)] = UBYTE(rows[r].mType);
        block.mFields[sSoftControlBlock::eSend1ChannelNumber + 2 * (r % 3)] = rows[r].mNumber;
    }
    Store(4096, sends);
    // The gate and compressor view's own colours but one.
    sSoftPage dynamics = ViewPage(1, 3, eSoftRotaryFollowSel);
    dynamics.mLower.mFields[sSoftControlBlock::eLEDColour1 + 1] = 4;
    Store(4097, dynamics);
    mForm->Display();
    const sSoftPage reloaded = mForm->GetOptionsWidget(0)->CalculateNewSoftPage();
    for (int r = 0; r < 6; ++r) {
        const sChannelStripKey expected = r < 5 ? rows[r] : sChannelStripKey(O::SendsListType(0), 0);
        EXPECT_EQ((r < 3 ? reloaded.mUpper : reloaded.mLower).SendChannel(r % 3), expected) << "row " << r;
    }
    EXPECT_TRUE(mForm->GetOptionsWidget(1)->TestForDirtyStatus(mForm->GetSoftPage(1)));
    EXPECT_EQ(mForm->GetOptionsWidget(1)->CalculateNewSoftPage().mLower.LEDColour(1),
              ViewPage(1, 3, eSoftRotaryFollowSel).mLower.LEDColour(1));
}

// A stored page with a behaviour the setup does not know still loads; the
// widget keeps a behaviour of its own.
TEST_F(EastSetupFormTest, AStoredUnknownBehaviourLoadsWithoutOne)
{
    Store(4098, ViewPage(1, 2, 9));
    mForm->Display();
    EXPECT_EQ(mForm->GetQuickForm()->getPageType(2), Q::Gate);
    EXPECT_LE(mForm->GetOptionsWidget(2)->CalculateNewSoftPage().mUpper.Field(sSoftControlBlock::eBehaviour),
              UBYTE(eSoftRotaryFollowMix));
}

// A page stored while inputs 5 and 6 were mono, then 5/6 paired: the row and
// the locked channel on input 6 show the pair, and reopening the setup leaves
// the page as stored (the number box's own report of the pair's entry does not
// turn either into input 1).
TEST_F(EastSetupFormTest, ARightHandInputOfAPairShowsThePairAndStaysStored)
{
    const sChannelStripKey six(eInputChannelStrip, 5);
    sSoftPage sends = ViewPage(7, 7, eSoftRotaryChannelLocked);
    for (sSoftControlBlock* block : {&sends.mUpper, &sends.mLower}) {
        block->mFields[sSoftControlBlock::eLockedStripType] = UBYTE(six.mType);
        block->mFields[sSoftControlBlock::eLockedNumber] = six.mNumber;
        block->mFields[sSoftControlBlock::eSend1ChannelNumber + 2] = six.mNumber;
    }
    // The send view's own ring colours on the lower block.
    const UBYTE lowerColours[] = {4, 5, 2};
    for (int r = 0; r < 3; ++r)
        sends.mLower.mFields[sSoftControlBlock::eLEDColour1 + r] = lowerColours[r];
    cQZNetMessage pairs(64);
    FillInputPairsMessage(pairs, {2});
    ASSERT_TRUE(cDiscovery::Instance()->GetStageBoxDiscoveryObject()->StoreInputStereoConfiguration(&pairs));
    cUIManagerHolder::Instance()->NewInputConfiguration();
    Settle();
    ASSERT_FALSE(Input(5)->IsLeftHandSide());
    Input(4)->SetName("Keys");
    Store(4096, sends);
    mForm->Display();
    Settle();
    O* options = mForm->GetOptionsWidget(0);
    EXPECT_EQ(options->GetSend(1), six);
    EXPECT_EQ(options->GetLockedChannel(), six);
    EXPECT_FALSE(options->TestForLocalDirtyStatus());
    EXPECT_FALSE(mForm->TestForDirtyStatus());
    EXPECT_EQ(options->GetSendValue(1)->GetText().trimmed(), "5/6");
    EXPECT_EQ(options->GetSendValue(4)->GetText().trimmed(), "5/6");
    EXPECT_EQ(options->GetChannelNumberValue()->GetText().trimmed(), "5/6");
    EXPECT_EQ(options->GetSendName(1)->GetText(), "Keys");
    EXPECT_EQ(options->GetChannelName()->GetText(), "Keys");

    // Drawn as the same page stored on the pair's own entry, input 5.
    const QImage storedOnSix = options->grab().toImage();
    sSoftPage onFive = sends;
    for (sSoftControlBlock* block : {&onFive.mUpper, &onFive.mLower}) {
        block->mFields[sSoftControlBlock::eLockedNumber] = 4;
        block->mFields[sSoftControlBlock::eSend1ChannelNumber + 2] = 4;
    }
    DestroyPages();
    MakeForm();
    Store(4096, onFive);
    mForm->Display();
    Settle();
    EXPECT_TRUE(mForm->GetOptionsWidget(0)->grab().toImage() == storedOnSix);
}

} // namespace
