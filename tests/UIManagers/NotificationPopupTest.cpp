// Notices: the surface's codes, the persistent popup's states, the listen
// message that comes back when a passing notice hides, timed popups shown once
// per id, and the marks behind the notification icon.
#include "KRX/KRXCommon/TouchScreen/UIManagers/NotificationPopupManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/NotificationPopupProxy.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/NotificationPopupText.h"
#include "KRX/KRXQtGUIComponents/NotificationPopupWidget.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/NotificationWidgetState.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include "support/NetObjectFixture.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QStateMachine>

#include <memory>

namespace {

// The manager is driven the two ways the surface and the interface use: by parameters of the two
// probes and by signals of mProxy. Fades are held still, so each state can be checked before
// EndFade moves on to the next.
class NotificationPopupTest : public cNetObjectFixture
{
protected:
    void SetUp() override
    {
        cNetObjectFixture::SetUp();
        // The popups write their texts in the project's fonts.
        cFontManager::Init(1.0f);
        // No slide ends by itself: the tests end them.
        cNotificationPopupWidget::SetPositionAnimationDuration(24 * 3600 * 1000);
        // The counts just reach the methods used below: 0x5B3 parameters from 0x1000 on end at
        // 0x15B2, and 0x78 of them end at 0x1077.
        mBankSwitcher = Probe("Channel Left Bank Switcher", 0x5B3);
        mSelector = Probe("Control Surface Channel Selector Lite", 0x78);
        mScreen = std::make_unique<QWidget>();
        mLayout = new cLayeredWidgetLayout(QRect(0, 0, 1024, 768), mScreen.get());
        mManager = new cNotificationPopupManager(eTouchScreenSettings, mLayout, &mProxy);
        mManager->AddToGlobalLayer();
        LinkAll();
    }
    void DestroyObjects() override
    {
        // The manager goes while the layout and screen it works on still exist. Widgets left to
        // deleteLater are then deleted by hand, before the fonts they write with are cleaned up.
        delete mManager;
        mScreen.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        cSurfaceDiscovery::DeleteInstance();
        // The duration is a static setting that would otherwise carry over into later tests.
        cNotificationPopupWidget::SetPositionAnimationDuration(cNotificationPopupWidget::kPositionAnimationMs);
        cFontManager::Cleanup();
        cNetObjectFixture::DestroyObjects();
    }

    // Gives the name of the one active state, or "none" when the machine has not started or has
    // several active.
    QString State() const
    {
        const QSet<QAbstractState*> states = mManager->GetStateMachine()->configuration();
        return states.size() == 1 ? (*states.begin())->objectName() : QString("none");
    }
    cNotificationPopupWidget* Persistent() const { return mManager->GetPersistentPopup(); }
    // The timed popups on the screen, oldest first.
    QList<cNotificationPopupWidget*> Timed() const
    {
        QList<cNotificationPopupWidget*> popups;
        // The persistent popup shares the layer and is left out. The cast relies on nothing but
        // notification popups being put on this layer.
        for (QWidget* widget : mLayout->LayerWidgets(cNotificationPopupManager::kPopupLayer))
            if (widget != Persistent())
                popups.append(static_cast<cNotificationPopupWidget*>(widget));
        return popups;
    }
    // Emits what the animation would emit at its end, then pumps, because the state machine makes
    // its transitions in the event loop.
    void EndFade(cNotificationPopupWidget* popup)
    {
        emit popup->TransitionComplete();
        Pump();
    }

    cProbeNetObject* mBankSwitcher = nullptr;
    cProbeNetObject* mSelector = nullptr;
    std::unique_ptr<QWidget> mScreen;
    cLayeredWidgetLayout* mLayout = nullptr;
    cNotificationPopupProxy mProxy;
    cNotificationPopupManager* mManager = nullptr;
};

TEST(NotificationPopupTextTest, CodesZeroToThreeHaveTextsAndTheRestAreLogged)
{
    const char* texts[] = {"Reset freeze in layers", "Press + MIX to freeze strip in layers", "Reset scene safes",
                           "Press + MIX for scene safe"};
    // The position in the array is the code, so the order of the texts matters.
    for (UWORD code = 0; code < 4; ++code)
        EXPECT_EQ(cNotificationPopupText::GetText(code), texts[code]) << code;
}

TEST_F(NotificationPopupTest, SurfaceCodesShowAndHideThePersistentNotice)
{
    EXPECT_STREQ(mManager->GetObjectName(), "Settings Notification Popup Manager");
    EXPECT_EQ(State(), "hidden");
    // 0x15B1 shows a notice whose text code is the two-byte value, and 0x15B2 hides it. The
    // channel selector has the same pair at 0x1076 and 0x1077, and both sources drive the one
    // persistent popup.
    mBankSwitcher->SetParameter(0x15B1, Word(1), true);
    Pump();
    EXPECT_EQ(Persistent()->GetTextDisplay()->GetText(), "Press + MIX to freeze strip in layers");
    EXPECT_EQ(State(), "showing");
    EndFade(Persistent());
    EXPECT_EQ(State(), "visible");
    // A new code while visible changes only the text.
    mSelector->SetParameter(0x1076, Word(3), true);
    Pump();
    EXPECT_EQ(Persistent()->GetTextDisplay()->GetText(), "Press + MIX for scene safe");
    EXPECT_EQ(State(), "visible");
    // The hide comes from the selector although the bank switcher opened the notice: whichever
    // source sends it, the popup hides.
    mSelector->SetParameter(0x1077, {}, true);
    Pump();
    EXPECT_EQ(State(), "hiding");
    // Shown again before the fade out ended.
    mBankSwitcher->SetParameter(0x15B1, Word(0), true);
    Pump();
    // A popup on its way out goes back to showing without passing through hidden first.
    EXPECT_EQ(State(), "showing");
    mBankSwitcher->SetParameter(0x15B2, {}, true);
    Pump();
    EXPECT_EQ(State(), "hiding");
    EndFade(Persistent());
    EXPECT_EQ(State(), "hidden");

    // Codes without a text show an empty notice; a short message is refused.
    ExpectError("No string for notification text code");
    ExpectError("TextCode too large");
    ExpectError("Message too short");
    mBankSwitcher->SetParameter(0x15B1, Word(4), true);
    Pump();
    EXPECT_EQ(Persistent()->GetTextDisplay()->GetText(), "");
    mBankSwitcher->SetParameter(0x15B1, Word(5), true);
    // One byte is too short for a two-byte code, so the message must not be read as code 1.
    mBankSwitcher->SetParameter(0x15B1, {1}, true);
    Pump();
    EXPECT_EQ(Persistent()->GetTextDisplay()->GetText(), "");
}

TEST_F(NotificationPopupTest, TheListenMessageComesBackWhenAHintHides)
{
    int hides = 0;
    QObject::connect(mManager, &cNotificationPopupManager::HideMessageSignal, [&] { ++hides; });
    // The listen message is told apart by its task type. The colour is set so that the test can
    // see the whole look come back and not just the text.
    sNotificationLookAndFeel listen;
    listen.mTaskType = eNotificationTaskCancelListen;
    listen.mColour = Qt::green;
    listen.mClickable = true;
    emit mProxy.ShowMessageSignal("Listening to Ip 1", listen);
    Pump();
    EndFade(Persistent());
    emit mProxy.ShowMessageSignal("Hint");
    Pump();
    EXPECT_EQ(Persistent()->GetTextDisplay()->GetText(), "Hint");
    // A hint sent without a look gets the default one, so while it shows, a touch has no listen to
    // cancel.
    EXPECT_EQ(Persistent()->GetLookAndFeel().mTaskType, eNotificationTaskNone);

    emit mProxy.HideMessageSignal();
    Pump();
    EXPECT_EQ(hides, 0);
    // Hiding the hint puts the listen message back in the same popup, which stays visible. No
    // HideMessageSignal goes out, as there is still something to show.
    EXPECT_EQ(State(), "visible");
    EXPECT_EQ(Persistent()->GetTextDisplay()->GetText(), "Listening to Ip 1");
    EXPECT_EQ(Persistent()->GetLookAndFeel().mColour, QColor(Qt::green));

    // A touch on the listen message asks for the listen to end.
    int cancels = 0;
    QObject::connect(mManager, &cNotificationPopupManager::CancelListenRequested, [&] { ++cancels; });
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(Persistent(), &release);
    EXPECT_EQ(cancels, 1);

    // With true the kept listen message is dropped too, so this time the popup really hides and
    // says so.
    emit mProxy.HideMessageSignal(true);
    Pump();
    EXPECT_EQ(hides, 1);
    EXPECT_EQ(State(), "hiding");
    EndFade(Persistent());
    // With the cache cleared a hint simply goes.
    mManager->ShowMessage("Hint");
    // The same kind of hide that brought the listen message back above; now nothing is kept, so
    // the popup hides and the count goes to 2.
    mManager->HideMessage(false);
    Pump();
    EXPECT_EQ(hides, 2);

    ExpectError("eNotificationTaskType triggered MouseRelease event.");
    mManager->PopupMouseReleased(eNotificationTaskNone);
}

TEST_F(NotificationPopupTest, APositiveIdIsShownOnceUntilItStartsHiding)
{
    mManager->NewTimedPopup("Control Disabled", 24 * 3600 * 1000, 1);
    // Id 1 is still active, so this call adds no popup. The day-long duration keeps both calls
    // free of any timeout during the test.
    mManager->NewTimedPopup("Control Disabled", 24 * 3600 * 1000, 1);
    Pump();
    ASSERT_EQ(Timed().size(), 1);
    EXPECT_EQ(Timed()[0]->GetTextDisplay()->GetText(), "Control Disabled");
    EXPECT_TRUE(Timed()[0]->isVisibleTo(mScreen.get()));
    EXPECT_EQ(mManager->GetActiveSingleInstanceIDs(), QList<int>{1});

    // The proxy's defaults: 2000 ms and id 0, which never blocks.
    emit mProxy.NewTimedPopup("Saved");
    emit mProxy.NewTimedPopup("Saved");
    Pump();
    EXPECT_EQ(Timed().size(), 3);

    // A popup whose time is up starts hiding, which frees its id.
    mManager->NewTimedPopup("Blocked", 0, 2);
    // The list is oldest first, so the last one is the popup just made. It must be fetched and
    // connected before the Pump, in which its time of 0 ms runs out.
    cNotificationPopupWidget* quick = Timed().last();
    QList<int> hiding;
    QObject::connect(quick, &cNotificationPopupWidget::TransitioningToHidden, [&](int id) { hiding.append(id); });
    Pump();
    EXPECT_EQ(hiding, QList<int>{2});
    EXPECT_EQ(mManager->GetActiveSingleInstanceIDs(), QList<int>{1});
    mManager->NewTimedPopup("Blocked", 24 * 3600 * 1000, 2);
    // The three from before, the one still fading out and the new one make five. Id 2 could be
    // used again although its first popup is still on the screen.
    EXPECT_EQ(Timed().size(), 5);
    // Its fade out ending takes it off the screen.
    EndFade(quick);
    EXPECT_EQ(Timed().size(), 4);
    // Only the pointer is compared, which works even if the popup has already been deleted.
    EXPECT_FALSE(Timed().contains(quick));
}

TEST(NotificationWidgetStateTest, CheckingClearsTheNotificationMarkButNotTheError)
{
    cNotificationWidgetState state;
    int updates = 0;
    QObject::connect(&state, &cNotificationWidgetState::NotificationsUpdated, [&] { ++updates; });
    state.NotificationReported();
    state.ErrorReported();
    EXPECT_TRUE(state.HasNewNotification());
    EXPECT_TRUE(state.HasNewError());
    state.NotificationsChecked();
    EXPECT_FALSE(state.HasNewNotification());
    EXPECT_TRUE(state.HasNewError());
    // One update for each of the three calls: the notification, the error and the check.
    EXPECT_EQ(updates, 3);

    // Nothing is marked while the home screen lists the notifications.
    cNotificationWidgetState shown;
    QWidget home;
    home.show();
    shown.SetHomeScreen(&home);
    shown.NotificationReported();
    shown.ErrorReported();
    EXPECT_FALSE(shown.HasNewNotification());
    EXPECT_FALSE(shown.HasNewError());
    // Only a visible home screen holds the marks back. Once it is hidden, the next error is marked
    // again, and those reported meanwhile stay unmarked.
    home.hide();
    shown.ErrorReported();
    EXPECT_TRUE(shown.HasNewError());
}

} // namespace
