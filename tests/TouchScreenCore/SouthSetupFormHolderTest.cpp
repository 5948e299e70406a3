// The south setup popup driven as a user drives it, with the real Setup key
// manager and a probe in place of the surface's store: opening takes the key
// unless another setup holds it, closing without edits is immediate, closing
// after an edit asks, and each answer does what it says.
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UISetupSwitchManager.h"
#include "KRX/KRXQtGUIComponents/FormBase.h"
#include "KRX/KRXQtGUIComponents/FormHolder.h"
#include "KRX/KRXQtGUIComponents/OverrideHelpTagHost.h"
#include "KRX/KRXQtGUIComponents/PopupMessage.h"
#include "KRX/TouchScreen/Forms/South/SouthConfigModel.h"
#include "KRX/TouchScreen/Forms/South/SouthMeterConfig.h"
#include "KRX/TouchScreen/Forms/South/SouthSetupForm.h"
#include "KRX/TouchScreen/Forms/South/SouthSetupFormHolder.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "support/ProbeNetObject.h"
#include "KeyboardTestSupport.h"

#include <memory>

namespace {

class SouthHelpHost : public cOverrideHelpTagHost
{
public:
    void PushOverrideHelpTag(const QString& tag) override { mTags.append(tag); }
    void PopOverrideHelpTag() override
    {
        if (!mTags.isEmpty())
            mTags.removeLast();
    }
    QStringList mTags;
};

// The south form's place: its global layer is the screen, recorded.
class SouthOwnerForm : public cFormBaseTouchScreenTypeAware
{
public:
    SouthOwnerForm() : cFormBaseTouchScreenTypeAware(eTouchScreenProcessing, nullptr) { setObjectName("cSouthForm"); }
    void AddToGlobalLayer(QWidget* widget, QRect rect, eUILayer layer, bool blocking) override
    {
        mGlobal.append({widget, rect, layer, blocking});
        widget->setGeometry(rect);
    }
    void RemoveFromGlobalLayer(QWidget* widget) override
    {
        for (int i = 0; i < mGlobal.size(); ++i)
            if (mGlobal[i].mWidget == widget)
                mGlobal.removeAt(i--);
    }
    QList<sLayeredWidgetDetail> mGlobal;
};

class SouthSetupFormHolderTest : public cKeyboardTestOn<cQZNetTest>
{
protected:
    void SetUp() override
    {
        cKeyboardTestOn<cQZNetTest>::SetUp();
        cOverrideHelpTagHost::SetInstance(&mHelp);
        mSurface = std::make_unique<cProbeNetObject>("Surface Switch Manager", 1);
        mManager = std::make_unique<cUISetupSwitchManager>(cUISetupSwitchManager::kObjectName);
        mStore = std::make_unique<cProbeNetObject>("South Processing Config Manager", 1);
        mStore->SetParameter(0x1000, {1, 0, 0, 1, 0, 2}, false);
        mFrame = std::make_unique<SouthOwnerForm>();
        mOwner = mFrame.get();
        mOwner->resize(1024, 768);
        mOwner->show();
        mHolder = new cSouthSetupFormHolder(mOwner);
        mHolder->hide();
        // The owner's part: apply what the holder asks, then acknowledge.
        QObject::connect(mHolder, &cSouthSetupFormHolder::ConfigChanged, [this](bool inform) {
            mApplied.append(inform);
            mHolder->AcknowledgeChanges(inform);
        });
        mHolder->Link();
        LinkAll();
        Pump();
        mStore->ClearReceived();
    }
    void TearDown() override
    {
        mFrame.reset();
        cOverrideHelpTagHost::SetInstance(nullptr);
        cKeyboardTestOn<cQZNetTest>::TearDown();
    }
    void DestroyObjects() override
    {
        mFrame.reset();
        mManager.reset();
        mSurface.reset();
        mStore.reset();
        cSurfaceDiscovery::DeleteInstance();
    }
    cSouthConfigModel* Model() const { return mHolder->GetForm()->GetConfigModel(); }
    QList<int> Types() const
    {
        QList<int> types;
        for (cSouthConfigBase* config : mHolder->GetViewConfigList())
            types << config->GetType();
        return types;
    }
    // Taps the popup's button with the given label.
    void Answer(const QString& label)
    {
        for (cSwitchWidget* button : mHolder->GetConfirmationPopup()->GetButtons())
            if (button->GetLabelText() == label) {
                Tap(button);
                QCoreApplication::processEvents();
                return;
            }
        ADD_FAILURE() << "no button " << label.toStdString();
    }
    void Edit()
    {
        Model()->insertView(3, 3);
        static_cast<cSouthMeterConfig*>(Model()->at(3))->setBank(2);
    }

    SouthHelpHost mHelp;
    std::unique_ptr<cProbeNetObject> mSurface;
    std::unique_ptr<cUISetupSwitchManager> mManager;
    std::unique_ptr<cProbeNetObject> mStore;
    SouthOwnerForm* mOwner = nullptr;
    std::unique_ptr<SouthOwnerForm> mFrame;
    cSouthSetupFormHolder* mHolder = nullptr;
    QList<bool> mApplied;
};

TEST_F(SouthSetupFormHolderTest, ItIsCentredTitledAndTheStoredListArrivesUnsent)
{
    EXPECT_EQ(mHolder->objectName(), "cSouthSetupFormHolder - cSouthForm - Pr");
    EXPECT_EQ(mHolder->size(), QSize(800, 600));
    EXPECT_EQ(mHolder->ScreenRect(), QRect(112, 84, 800, 600));
    EXPECT_EQ(mHolder->GetConfirmationPopup()->GetTitleLabel()->GetText(), "South Area Setup: Unsaved Changes");
    EXPECT_EQ(Types(), (QList<int>{0, 1, 2}));
    EXPECT_EQ(mApplied, QList<bool>{false});
    EXPECT_FALSE(mHolder->HasUnsavedChanges());
    EXPECT_TRUE(mStore->DataReceivedWithMethod(0x1000).empty());
}

TEST_F(SouthSetupFormHolderTest, OpeningWaitsForTheSetupKeyAndClosingWithoutEditsIsImmediate)
{
    ASSERT_TRUE(mManager->RequestSetupAccess(SETUP_MODE_CONTEXT_MENU));
    mHolder->Display();
    EXPECT_FALSE(mHolder->IsDisplayed());
    EXPECT_EQ(mManager->GetSetupMode(), SETUP_MODE_CONTEXT_MENU);
    mManager->CancelSetupAccess(SETUP_MODE_CONTEXT_MENU);

    mHolder->Display();
    EXPECT_TRUE(mHolder->IsDisplayed());
    EXPECT_TRUE(mHolder->isVisible());
    EXPECT_EQ(mManager->GetSetupMode(), SETUP_MODE_SOUTH_SETUP_FORM);
    EXPECT_EQ(mHelp.mTags, QStringList{"SouthSetup"});
    ASSERT_EQ(mOwner->mGlobal.size(), 1);
    EXPECT_EQ(mOwner->mGlobal[0].mLayer, 5);
    EXPECT_TRUE(mOwner->mGlobal[0].mBlocking);
    EXPECT_EQ(mOwner->mGlobal[0].mRect, QRect(112, 84, 800, 600));

    // A touch inside the popup is no close request; one outside is.
    mHolder->ExternalCloseRequest(QPoint(500, 400));
    EXPECT_TRUE(mHolder->IsDisplayed());
    mHolder->ExternalCloseRequest(QPoint(10, 10));
    EXPECT_FALSE(mHolder->IsDisplayed());
    EXPECT_FALSE(mHolder->GetConfirmationPopup()->IsDisplaying());
    EXPECT_EQ(mManager->GetSetupMode(), SETUP_MODE_NONE);
    EXPECT_TRUE(mHelp.mTags.isEmpty());
    EXPECT_TRUE(mOwner->mGlobal.isEmpty());
}

TEST_F(SouthSetupFormHolderTest, ClosingAfterAnEditAsksAndEachAnswerDoesWhatItSays)
{
    mHolder->Display();
    Edit();
    EXPECT_TRUE(mHolder->HasUnsavedChanges());

    // Cancel: the popup goes, the setup stays open with the edits.
    Tap(mHolder->GetCloseButton());
    ASSERT_TRUE(mHolder->GetConfirmationPopup()->IsDisplaying());
    EXPECT_TRUE(mHolder->IsDisplayed());
    Answer("Cancel");
    EXPECT_TRUE(mHolder->IsDisplayed());
    EXPECT_EQ(Types(), (QList<int>{0, 1, 2, 3}));

    // Discard: the applied list returns, nothing is sent.
    Tap(mHolder->GetCloseButton());
    Answer("Discard");
    EXPECT_FALSE(mHolder->IsDisplayed());
    EXPECT_EQ(Types(), (QList<int>{0, 1, 2}));
    EXPECT_TRUE(mHolder->GetConfigChanges().isEmpty());
    Pump();
    EXPECT_TRUE(mStore->DataReceivedWithMethod(0x1000).empty());
    EXPECT_EQ(mManager->GetSetupMode(), SETUP_MODE_NONE);

    // Apply: the owner is told to apply and send, and the list goes once.
    mHolder->Display();
    Edit();
    Tap(mHolder->GetCloseButton());
    Answer("Apply");
    EXPECT_FALSE(mHolder->IsDisplayed());
    EXPECT_EQ(mApplied, (QList<bool>{false, true}));
    Pump();
    const auto sent = mStore->DataReceivedWithMethod(0x1000);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], (std::vector<UBYTE>{1, 0, 0, 1, 0, 2, 3, 2, 5, 15}));
    EXPECT_FALSE(mHolder->HasUnsavedChanges());

    // Closing now asks nothing.
    mHolder->Display();
    Tap(mHolder->GetCloseButton());
    EXPECT_FALSE(mHolder->IsDisplayed());
}

TEST_F(SouthSetupFormHolderTest, OtherPopupsAnswersAndAForcedCloseChangeNothingElse)
{
    mHolder->Display();
    Edit();
    mHolder->PopupResult(nullptr, MESSAGE_RESULT_POSITIVE_ACTION);
    EXPECT_TRUE(mHolder->IsDisplayed());
    EXPECT_EQ(mApplied, QList<bool>{false});

    mHolder->ForceCloseAndDestroy();
    EXPECT_FALSE(mHolder->IsDisplayed());
    EXPECT_EQ(mManager->GetSetupMode(), SETUP_MODE_NONE);
    EXPECT_EQ(Types(), (QList<int>{0, 1, 2, 3}));
    Pump();
    EXPECT_TRUE(mStore->DataReceivedWithMethod(0x1000).empty());
}

} // namespace
