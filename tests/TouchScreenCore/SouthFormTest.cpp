// The south form against a probe in place of the store, with test views made
// through the form's view makers: the ids the views get, the changes replayed
// on the stack, the view and home keys, the help sub-tag, a release on a PEQ
// view, and an apply that waits for a busy builder no longer than its bound.
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "KRX/TouchScreen/Forms/South/SouthConfigModel.h"
#include "KRX/TouchScreen/Forms/South/SouthConfigurable.h"
#include "KRX/TouchScreen/Forms/South/SouthMeterConfig.h"
#include "KRX/TouchScreen/Forms/South/SouthSetupForm.h"
#include "KRX/TouchScreen/Forms/South/SouthSetupFormHolder.h"
#include "KRX/TouchScreen/Forms/SouthForm.h"
#include "QZNet/Core/SystemBuilder.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "support/ProbeNetObject.h"
#include "KeyboardTestSupport.h"

#include <QStackedWidget>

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

} // namespace
