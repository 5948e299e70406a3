// The south setup popup driven as a user drives it, with the real Setup key
// manager and a probe in place of the surface's store: opening takes the key
// unless another setup holds it, closing without edits is immediate, closing
// after an edit asks, and each answer does what it says.
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "SouthSetupFormTestSupport.h"

#include <functional>

namespace {

using SouthSetupFormHolderTest = cSouthSetupTest;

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

// The page is there from the start, but draws its pictures and makes the
// views' settings pages only once the popup is first shown.
TEST_F(SouthSetupFormHolderTest, ThePageDrawsOnlyOnceShown)
{
    cSouthSetupForm* form = mHolder->GetForm();
    ASSERT_NE(form->rootObject(), nullptr);
    EXPECT_EQ(form->rootObject()->objectName(), "southSetupPage");
    QQuickItem* background = form->rootObject()->findChild<QQuickItem*>("pageBackground");
    ASSERT_NE(background, nullptr);
    auto settingsPages = [form] {
        int made = 0;
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
            if (item->objectName() == "settingsLoader" && item->property("item").value<QObject*>())
                ++made;
            for (QQuickItem* child : item->childItems())
                walk(child);
        };
        walk(form->rootObject());
        return made;
    };
    EXPECT_FALSE(form->WasShown());
    EXPECT_TRUE(background->property("source").toUrl().isEmpty());
    EXPECT_EQ(settingsPages(), 0);

    mHolder->Display();
    SettleSouthSetupPictures(form);
    EXPECT_TRUE(form->WasShown());
    EXPECT_EQ(background->property("source").toUrl(),
              QUrl("image://graphicsfactory/PANEL_POPUP_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    EXPECT_EQ(background->property("status").toInt(), 1) << "Ready";
    EXPECT_EQ(settingsPages(), 3);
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
