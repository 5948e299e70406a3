// The south form against a probe in place of the store, with test views made
// through the form's view makers: the ids the views get, the changes replayed
// on the stack, the view and home keys, the help sub-tag, a release on a PEQ
// view, and an apply that waits for a busy builder no longer than its bound;
// then the program's own meter bank view, made through its registered maker.
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "KRX/TouchScreen/Forms/South/SouthConfigModel.h"
#include "KRX/TouchScreen/Forms/South/SouthConfigurable.h"
#include "KRX/TouchScreen/Forms/South/SouthMeterConfig.h"
#include "KRX/TouchScreen/Forms/South/SouthSetupForm.h"
#include "KRX/TouchScreen/Forms/South/SouthSetupFormHolder.h"
#include "KRX/TouchScreen/Forms/South/Views/Meters/SouthMeterDisplay.h"
#include "KRX/TouchScreen/Forms/SouthForm.h"
#include "KRX/TouchScreen/Forms/Processing/BuilderIdleWait.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QZNet/Core/SystemBuilder.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "support/ProbeNetObject.h"
#include "KeyboardTestSupport.h"

#include <QMouseEvent>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTextStream>

#include <memory>

namespace {

// A view that records its id and every record it is given.
class TestSouthView : public QWidget, public cSouthConfigurable
{
public:
    TestSouthView(int id, const cSouthConfigDataBase* record) : cSouthConfigurable(record), mId(id) {}
    bool ShowsChannelProcessing() const override { return true; }
    void Reconfigure() override { ++mReconfigured; }
    int mId;
    int mReconfigured = 0;
};

// A record of a kind no view is made for, as a damaged list could carry.
class UnknownKindRecord : public cSouthConfigDataBase
{
public:
    UnknownKindRecord() : cSouthConfigDataBase(static_cast<eSouthViewType>(7)) {}
    cSouthConfigDataBase* Clone() const override { return new UnknownKindRecord(); }
    UWORD CalculateConfigMessageLength() const override { return 0; }
    void FillMessageWithConfig(cQZNetMessage&, int&) const override {}
};

class SouthFormTest : public cKeyboardTestOn<cQZNetTest>
{
protected:
    void SetUp() override
    {
        cKeyboardTestOn<cQZNetTest>::SetUp();
        for (int type = 0; type < 4; ++type)
            cSouthForm::SetViewMaker(cSouthForm::ViewClassName(type), [](int id, const cSouthConfigDataBase* record) {
                return new TestSouthView(id, record);
            });
        mStore = std::make_unique<cProbeNetObject>("South Processing Config Manager", 1);
        mSettingsStore = std::make_unique<cProbeNetObject>("South Settings Config Manager", 1);
        mStore->SetParameter(0x1000, {1, 0, 0, 1, 0, 2}, false);
        mSettingsStore->SetParameter(0x1000, {1, 3, 0, 5, 15, 3, 2, 5, 15}, false);
        for (const char* name : {"Control Surface Processing View Switch", "Control Surface Settings View Switch",
                                 "Control Surface Home Switch"}) {
            mSwitches.push_back(std::make_unique<cProbeNetObject>(name, 1));
            mSwitches.back()->SetParameter(0x1000, {0}, false);
        }
        // The form stands alone, on no screen: closing the setup finds no layer.
        AllowError("when mFormHolder is NULL");
        // The program's meter view loads its pictures on the QML engine's own
        // thread, with no painters installed here; when a request is served
        // depends on that thread, not on the test.
        AllowError("No graphics factory installed");
    }
    void TearDown() override
    {
        cSouthForm::ResetViewMakers();
        cKeyboardTestOn<cQZNetTest>::TearDown();
    }
    void DestroyObjects() override
    {
        mForm.reset();
        mStore.reset();
        mSettingsStore.reset();
        mSwitches.clear();
        cSurfaceDiscovery::DeleteInstance();
    }
    void Make(eTouchScreenType type)
    {
        mForm = std::make_unique<cSouthForm>(type, nullptr);
        mForm->SetClock([this] { return mNow; });
        // Only the test looks at the builder: the wait's timer on real time
        // could otherwise go on while the harness pumps.
        mForm->GetApplyWait()->SetTimedLooks(false);
        LinkAll();
        Pump();
        // The stored list came while the builder was still linking the form's
        // keys: its apply waited, and goes on at the next look now it is idle.
        EXPECT_TRUE(mForm->IsApplyPending());
        mForm->RetryPendingApply();
        EXPECT_FALSE(mForm->IsApplyPending());
    }
    TestSouthView* View(int row) const
    {
        QWidget* page = mForm->GetViewStack()->widget(row);
        if (auto* view = dynamic_cast<TestSouthView*>(page))
            return view;
        return page ? page->findChild<TestSouthView*>() : nullptr;
    }
    QList<int> Ids() const
    {
        QList<int> ids;
        for (int row = 0; row < mForm->GetViewStack()->count(); ++row)
            ids << (View(row) ? View(row)->mId : -1);
        return ids;
    }
    cSouthConfigModel* Model() const { return mForm->GetSetupHolder()->GetForm()->GetConfigModel(); }

    std::unique_ptr<cProbeNetObject> mStore;
    std::unique_ptr<cProbeNetObject> mSettingsStore;
    std::vector<std::unique_ptr<cProbeNetObject>> mSwitches;
    std::unique_ptr<cSouthForm> mForm;
    qint64 mNow = 0;
};

TEST_F(SouthFormTest, TheStoredListBuildsTheViewsWithoutGoingBack)
{
    Make(eTouchScreenProcessing);
    EXPECT_EQ(mForm->size(), QSize(1024, 163));
    EXPECT_EQ(Ids(), (QList<int>{0, 4, 8}));
    EXPECT_TRUE(mStore->DataReceivedWithMethod(0x1000).empty());
    EXPECT_TRUE(mForm->GetSetupHolder()->GetConfigChanges().isEmpty());
    EXPECT_FALSE(mForm->GetSetupHolder()->HasUnsavedChanges());

    mForm.reset();
    Make(eTouchScreenSettings);
    EXPECT_EQ(Ids(), (QList<int>{1, 5}));
    // Meter displays sit in containers.
    EXPECT_EQ(dynamic_cast<TestSouthView*>(mForm->GetViewStack()->widget(0)), nullptr);
    EXPECT_EQ(mForm->GetHelpSubTag(), "SouthMeters");
}

TEST_F(SouthFormTest, AppliedEditsAreReplayedOnTheStackAndSentOnce)
{
    Make(eTouchScreenProcessing);
    TestSouthView* first = View(0);
    TestSouthView* values = View(2);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(values, nullptr);
    Model()->moveView(0, 3);
    Model()->insertView(0, 3);
    static_cast<cSouthMeterConfig*>(Model()->at(0))->setBank(2);
    Model()->removeView(1);
    mForm->GetSetupHolder()->Apply();
    Pump();
    // [meters, values, separate]: the first view moved last, a meter view added.
    EXPECT_EQ(Ids(), (QList<int>{12, 8, 0}));
    EXPECT_EQ(View(2), first);
    EXPECT_EQ(View(1), values);
    ASSERT_NE(View(0), nullptr);
    EXPECT_EQ(static_cast<const cSouthMeterConfigData*>(View(0)->GetConfig())->mBank, 2);
    const auto sent = mStore->DataReceivedWithMethod(0x1000);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], (std::vector<UBYTE>{1, 3, 2, 5, 15, 2, 0, 0}));

    // A settings edit reaches the view's own copy.
    static_cast<cSeparateGraphsConfig*>(Model()->at(2))->setShowValuesOnChannelSelect(true);
    mForm->GetSetupHolder()->Apply();
    EXPECT_EQ(first->mReconfigured, 1);
    EXPECT_TRUE(static_cast<const cSeparateGraphsConfigData*>(first->GetConfig())->mShowValuesOnChannelSelect);
}

TEST_F(SouthFormTest, ViewAndHomeKeysStepThroughTheStack)
{
    Make(eTouchScreenProcessing);
    QStackedWidget* stack = mForm->GetViewStack();
    mForm->SwitchToNextViewMode(true);
    mForm->SwitchToNextViewMode(false);
    mForm->SwitchToNextViewMode(true);
    EXPECT_EQ(stack->currentIndex(), 2);
    mForm->SwitchToNextViewMode(true);
    EXPECT_EQ(stack->currentIndex(), 0);
    mForm->SwitchToNextViewMode(true);
    mForm->SetupSwitchState(true);
    EXPECT_TRUE(mForm->GetSetupOverlay()->isVisibleTo(mForm.get()));
    mForm->HomeSwitchPressed(true);
    EXPECT_EQ(stack->currentIndex(), 0);
    EXPECT_EQ(mForm->GetHelpSubTag(), "");
}

TEST_F(SouthFormTest, AnApplyWaitsForABusyBuilderNoLongerThanItsBound)
{
    Make(eTouchScreenProcessing);
    Model()->removeView(0);
    // A link that cannot be made keeps the builder busy.
    gSystemBuilder->AddLinkCommandToList(
        CreateLinkingCommand("South Form Test Nobody", 0x1000, "South Form Test Nobody Either", 0x1000, false, 0, 0),
        false);
    ASSERT_TRUE(gSystemBuilder->IsBusy());
    mForm->GetSetupHolder()->Apply();
    EXPECT_TRUE(mForm->IsApplyPending());
    EXPECT_EQ(mForm->GetViewStack()->count(), 3);
    mNow = 1999;
    mForm->RetryPendingApply();
    EXPECT_EQ(mForm->GetViewStack()->count(), 3);
    ExpectError("still busy after 2000 ms");
    mNow = 2000;
    mForm->RetryPendingApply();
    EXPECT_FALSE(mForm->IsApplyPending());
    EXPECT_EQ(mForm->GetViewStack()->count(), 2);
    Pump();
    EXPECT_EQ(mStore->DataReceivedWithMethod(0x1000).size(), 1u);
    AllowError("South Form Test Nobody");
    AllowError("Can't find");
    AllowError("SourceParam");
}

TEST_F(SouthFormTest, TheSetupOverlayShowsItsCaptionAndOptionsIcon)
{
    Make(eTouchScreenProcessing);
    cColouredWidget* overlay = mForm->GetSetupOverlay();
    EXPECT_FALSE(overlay->isVisibleTo(mForm.get()));
    EXPECT_EQ(overlay->geometry(), QRect(0, 0, 1024, 163));
    auto* caption = overlay->findChild<QWidget*>("mSetupCaption");
    ASSERT_NE(caption, nullptr);
    // Centred, its bottom on the overlay's middle; the icon 5 below it.
    EXPECT_EQ(caption->geometry(), QRect(412, 163 / 2 - 30, 200, 30));
    ASSERT_NE(mForm->GetOptionsIcon(), nullptr);
    EXPECT_EQ(mForm->GetOptionsIcon()->geometry(), QRect(392, caption->geometry().bottom() + 6, 240, 40));
    EXPECT_FALSE(mForm->GetOptionsIcon()->GetPixmap().isNull());
    mForm->SetupSwitchState(true);
    EXPECT_TRUE(overlay->isVisibleTo(mForm.get()));
    mForm->SetupSwitchState(false);
    EXPECT_FALSE(overlay->isVisibleTo(mForm.get()));
}

TEST_F(SouthFormTest, ARecordOfNoKnownKindOrAPlainViewIsLoggedAndSkipped)
{
    // The values view of this build is not configurable.
    cSouthForm::SetViewMaker(cSouthForm::ViewClassName(cSouthConfigDataBase::eValuesOnly),
                             [](int, const cSouthConfigDataBase*) { return new QWidget(); });
    Make(eTouchScreenProcessing);
    ASSERT_EQ(mForm->GetViewStack()->count(), 3);
    QWidget* plain = mForm->GetViewStack()->widget(2);
    ASSERT_EQ(dynamic_cast<cSouthConfigurable*>(plain), nullptr);

    const UnknownKindRecord unknown;
    const cValuesOnlyConfigData values;
    const cSeparateGraphsConfigData graphs;
    ExpectError("Null view!");
    ExpectError("Unexpected view type");
    mForm->ReplayOnStack({cSouthConfigChange(cSouthConfigChange::eAdd, &unknown, 0),
                          cSouthConfigChange(cSouthConfigChange::eChange, &values, 2),
                          // Rows without a view change nothing.
                          cSouthConfigChange(cSouthConfigChange::eRemove, nullptr, 7),
                          cSouthConfigChange(cSouthConfigChange::eMove, nullptr, 5, 0),
                          cSouthConfigChange(cSouthConfigChange::eChange, &graphs, 9)});
    EXPECT_EQ(Ids(), (QList<int>{0, 4, -1}));
    EXPECT_EQ(mForm->GetViewStack()->widget(2), plain);
    EXPECT_EQ(ErrorCount("Null view!"), 1);
    EXPECT_EQ(ErrorCount("Unexpected view type"), 1);
}

TEST_F(SouthFormTest, AReleaseOnAPEQViewAsksForThePEQTab)
{
    Make(eTouchScreenProcessing);
    QSignalSpy asked(mForm.get(), &cSouthForm::ProcessingTabRequested);
    QWidget* graphs = mForm->GetViewStack()->widget(0);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(graphs, &press);
    EXPECT_EQ(asked.count(), 0);
    QCoreApplication::sendEvent(graphs, &release);
    ASSERT_EQ(asked.count(), 1);
    EXPECT_EQ(asked.at(0).at(0).toInt(), 3);
    // The release is taken: the view itself never sees it.
    EXPECT_TRUE(release.isAccepted());

    // A meter bank's container has no filter: a release there asks nothing.
    Model()->insertView(0, cSouthConfigDataBase::eMeters);
    mForm->GetSetupHolder()->Apply();
    Pump();
    asked.clear();
    QWidget* meters = mForm->GetViewStack()->widget(0);
    ASSERT_NE(View(0), nullptr);
    QMouseEvent again(QEvent::MouseButtonRelease, QPointF(5, 5), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(meters, &again);
    QCoreApplication::sendEvent(View(0), &again);
    EXPECT_EQ(asked.count(), 0);
    // The meter view is current: its help is the meters'.
    mForm->HomeSwitchPressed(true);
    EXPECT_EQ(mForm->GetHelpSubTag(), "SouthMeters");
    mForm->SwitchToNextViewMode(true);
    EXPECT_EQ(mForm->GetHelpSubTag(), "");
}

TEST_F(SouthFormTest, AppliesWhileTheBuilderIsBusyJoinAndSendWhenAnyCameFromTheUser)
{
    Make(eTouchScreenProcessing);
    gSystemBuilder->AddLinkCommandToList(
        CreateLinkingCommand("South Form Test Nobody", 0x1000, "South Form Test Nobody Either", 0x1000, false, 0, 0),
        false);
    Model()->removeView(2);
    mForm->GetSetupHolder()->Apply();
    // A list from the store joins the waiting apply; the user's edit is still sent.
    mForm->ApplyConfigChanges(false);
    EXPECT_TRUE(mForm->IsApplyPending());
    EXPECT_EQ(mForm->GetViewStack()->count(), 3);
    // The builder reports idle: the wait goes on at its next look, no error.
    gSystemBuilder->AbortAllLinksAndExitbusy();
    mForm->RetryPendingApply();
    EXPECT_FALSE(mForm->IsApplyPending());
    EXPECT_EQ(mForm->GetViewStack()->count(), 2);
    Pump();
    const auto sent = mStore->DataReceivedWithMethod(0x1000);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], (std::vector<UBYTE>{1, 0, 0, 1, 0}));
}

TEST_F(SouthFormTest, TheProgramsMeterViewIsMadeInAContainerAndTakesItsChanges)
{
    cSouthForm::ResetViewMakers();
    Make(eTouchScreenSettings);
    ASSERT_EQ(mForm->GetViewStack()->count(), 2);
    const struct
    {
        int mRow;
        int mId;
        int mBank;
    } cases[] = {{0, 1, cSouthMeterConfigData::eInputs}, {1, 5, cSouthMeterConfigData::eMixes}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mRow);
        QWidget* container = mForm->GetViewStack()->widget(c.mRow);
        ASSERT_EQ(dynamic_cast<cSouthConfigurable*>(container), nullptr);
        auto* display = container->findChild<cSouthMeterDisplay*>();
        ASSERT_NE(display, nullptr);
        EXPECT_EQ(display->GetViewIndex(), c.mId);
        EXPECT_FALSE(display->ShowsChannelProcessing());
        auto* record = dynamic_cast<const cSouthMeterConfigData*>(display->GetConfig());
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(int(record->mBank), c.mBank);
        EXPECT_EQ(container->layout()->contentsMargins(), QMargins(0, 0, 1, 0));
    }
    // A settings edit reaches the display inside its container, as its own copy.
    auto* display = mForm->GetViewStack()->widget(1)->findChild<cSouthMeterDisplay*>();
    auto* config = static_cast<cSouthMeterConfig*>(Model()->at(1));
    config->setBank(cSouthMeterConfigData::eFX);
    mForm->GetSetupHolder()->Apply();
    Pump();
    auto* record = dynamic_cast<const cSouthMeterConfigData*>(display->GetConfig());
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->mBank, cSouthMeterConfigData::eFX);
    EXPECT_NE(static_cast<const cSouthConfigDataBase*>(record), config->GetConfigData());
    EXPECT_EQ(mForm->GetViewStack()->widget(1)->findChild<cSouthMeterDisplay*>(), display);
}

} // namespace
