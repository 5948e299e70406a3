// The "Online" tab clicked through its paths: typing an address, pull and
// push, the questions and failures an attempt brings, the connection
// problem notice and disconnecting, with the manager's reports standing in
// for a unit.
#include "support/QmlEngineRelease.h"
#include "SystemPagesFixture.h"

#include <QColor>
#include <QImage>
#include <QDateTime>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QWheelEvent>

#include <algorithm>

namespace {

using tRCM = cRemoteConnectionManager;

// Each test makes the back end, loads the page against it, then works the page's own items and
// emits the manager's signals where a unit's answer would come. What the page made of them is read
// back from its state name, its texts and the overlays that show. Units that should be in the list
// from the start are given to the finder before MakeBackEnd.
class ConnectionTabTest : public cSystemPagesTest
{
protected:
    QQuickItem* LoadTab()
    {
        // The page's machine starts once the event loop runs: the spies see its first state.
        QQuickItem* root = Load("ConnectionTab { backEnd: _backEnd }", QSize(1366, 980), false);
        // The string form of the signal is needed because the root is known here as a plain
        // QQuickItem: the page's signals are declared in QML, so there is no C++ member to point
        // to.
        mTabOnly = std::make_unique<QSignalSpy>(root, SIGNAL(requestConnectionTabOnly(bool, bool)));
        mConnected = std::make_unique<QSignalSpy>(root, SIGNAL(connected()));
        Settle();
        return root;
    }
    QString State() const { return Root()->property("stateName").toString(); }
    QString Status() const { return Text("statusText"); }
    QQuickItem* Overlay(const char* name) const { return Item(name); }
    QString Message(const char* overlay) const { return Text("message", Item(overlay)); }
    bool ConnectEnabled() const { return Item("connectButton")->property("enabled").toBool(); }
    // Hands over the calls since the last take and empties the spy, so an expectation covers just
    // the steps between two takes. Where a test doesn't care about the earlier calls it takes them
    // and drops the result.
    QList<QVariantList> TakeTabOnly()
    {
        QList<QVariantList> calls;
        while (!mTabOnly->isEmpty())
            calls << mTabOnly->takeFirst();
        return calls;
    }
    // The names come in the order of the list below, whatever order the overlays opened in.
    // Comparing the result with a list of one name therefore checks two things: that this overlay
    // shows and that none of the other six does.
    QStringList ShownOverlays() const
    {
        QStringList shown;
        for (const char* name : {"pushWarningOverlay", "reconfigureOverlay", "passwordOverlay", "failedOverlay",
                                 "connectionFailureOverlay", "surfaceFailureOverlay", "connectionProblemOverlay"}) {
            if (Shown(Item(name)))
                shown << name;
        }
        return shown;
    }
    // A failed ASSERT returns from this helper alone. The failure is recorded, but the calling
    // test carries on with its next line.
    void ClickUnitRow(int row) { ASSERT_TRUE(Click(Item("unitRow", nullptr, row))); }
    // A custom address typed and connected by pull.
    void ConnectToTypedAddress(const QString& address)
    {
        // Row 0 is "Custom", the row that has the address field enabled. The helper expects the
        // page to be disconnected with pull chosen: with push chosen the click on connect would
        // end in "pushWarning" and the last check would fail.
        ClickUnitRow(0);
        Item("ipAddressField")->setProperty("text", QString());
        Type(Item("ipAddressField"), address);
        ASSERT_TRUE(ConnectEnabled());
        ASSERT_TRUE(Click("connectButton"));
        ASSERT_EQ(State(), "idle");
    }
    // Takes the manager's signals without arguments. Those that carry a value, such as the low TTL
    // warnings, are emitted in the tests themselves and need their own Settle before the page is
    // read.
    void Emit(void (tRCM::*signal)())
    {
        emit(mManager.get()->*signal)();
        Settle();
    }
    void ConnectedByTheManager()
    {
        Emit(&tRCM::ConnectedStateEnteredSignal);
        ASSERT_EQ(State(), "connected");
    }

    // Both spies are made anew by LoadTab for the root it has just loaded, so after a reload the
    // counts start again from nothing.
    std::unique_ptr<QSignalSpy> mTabOnly;
    std::unique_ptr<QSignalSpy> mConnected;
};

TEST_F(ConnectionTabTest, ATypedAddressConnectsByPullAndDisconnects)
{
    MakeBackEnd();
    LoadTab();
    EXPECT_EQ(State(), "disconnected");
    EXPECT_EQ(Status(), "Disconnected");
    // The page reports its first state too, once. The first argument is false here and when
    // connected, and true while an attempt runs; the second turns true when an established
    // connection fails.
    EXPECT_EQ(TakeTabOnly(), (QList<QVariantList>{{false, false}}));
    EXPECT_TRUE(ShownOverlays().isEmpty());
    EXPECT_FALSE(Shown(Item("progressBar")));
    EXPECT_FALSE(Shown(Item("disconnectButton")));
    EXPECT_FALSE(Shown(Item("cancelButton")));
    // Only "Custom", selected; no address yet, so no connecting.
    EXPECT_EQ(Text("unitName", Item("unitRow")), "Custom");
    EXPECT_EQ(Item("unitRow", nullptr, 1), nullptr);
    EXPECT_FALSE(ConnectEnabled());
    EXPECT_EQ(Item("ipAddressField")->property("enabled").toBool(), true);

    ClickUnitRow(0);
    Type(Item("ipAddressField"), "192.168.1");
    EXPECT_TRUE(Root()->property("ipAddressText").toString().isEmpty());
    EXPECT_FALSE(ConnectEnabled());
    Type(Item("ipAddressField"), ".70");
    EXPECT_EQ(Root()->property("ipAddressText").toString(), "192.168.1.70");
    EXPECT_TRUE(ConnectEnabled());
    // A trailing space is enough to make the address unacceptable again, and removing it brings
    // the button back: the check follows each edit, not just the first complete address.
    Type(Item("ipAddressField"), " ");
    EXPECT_FALSE(ConnectEnabled());
    Key(Item("ipAddressField"), Qt::Key_Backspace);
    ASSERT_TRUE(ConnectEnabled());

    QSignalSpy starts(mManager.get(), &tRCM::StartConnectToUnitSignal);
    ASSERT_TRUE(Click("connectButton"));
    EXPECT_EQ(starts.count(), 1);
    EXPECT_EQ(mManager->GetUnitName(), "Custom");
    // A typed address says nothing about what kind of unit answers there, so the type is Unknown
    // and the address is given as the surface's. A found unit of the "MixRack only" kind has its
    // address given as the stage box's instead, as the push test shows.
    EXPECT_EQ(mManager->GetSurfaceHostName(), "192.168.1.70");
    EXPECT_FALSE(mManager->GetLocalIsMaster());
    EXPECT_EQ(mManager->GetConnectionType(), tRCM::Unknown);
    EXPECT_EQ(State(), "idle");
    EXPECT_EQ(Status(), "Connecting to Custom 192.168.1.70");
    EXPECT_EQ(TakeTabOnly(), (QList<QVariantList>{{true, false}}));
    EXPECT_FALSE(ConnectEnabled());
    ASSERT_TRUE(Shown(Item("progressBar")));
    EXPECT_EQ(Item("progressFill")->width(), 0);

    // The bar follows the manager: scenes, then links.
    emit mManager->NumberOfScenesRemaingToSyncSignal(500);
    Settle();
    // Widths are compared as a share of the bar's own, so the figures hold for any page width.
    // With 50 of 200 links made the fill stands at 0.475, well past a quarter: the links' part is
    // added to what the scenes have filled, and does not start the bar again.
    EXPECT_NEAR(Item("progressFill")->width(), 0.15 * Item("progressBar")->width(), 0.01);
    emit mManager->ParameterLinksMade(50, 200);
    Settle();
    EXPECT_NEAR(Item("progressFill")->width(), 0.475 * Item("progressBar")->width(), 0.01);

    ConnectedByTheManager();
    EXPECT_EQ(Status(), "Connected to Custom 192.168.1.70");
    EXPECT_TRUE(Root()->property("connectedStateFlag").toBool());
    EXPECT_EQ(mConnected->count(), 1);
    EXPECT_EQ(TakeTabOnly(), (QList<QVariantList>{{false, false}}));
    EXPECT_FALSE(Shown(Item("progressBar")));
    EXPECT_FALSE(ConnectEnabled());
    EXPECT_EQ(QSettings().value("Last Connected Unit").toString(), "Custom");

    QSignalSpy disconnects(mManager.get(), &tRCM::UserDisconnectedSignal);
    ASSERT_TRUE(Click("disconnectButton"));
    EXPECT_EQ(disconnects.count(), 1);
    // Disconnecting takes two steps. The click tells the manager and the page waits; it is the
    // manager's unconnected signal, sent below, that takes it to "disconnected". The typed address
    // is still in the field then, which is why connecting is possible again at once.
    EXPECT_EQ(State(), "waitingForDisconnect");
    EXPECT_EQ(Status(), "Disconnecting...");
    EXPECT_FALSE(Root()->property("connectedStateFlag").toBool());
    Emit(&tRCM::UnconnectedStateEnteredSignal);
    EXPECT_EQ(State(), "disconnected");
    EXPECT_EQ(Status(), "Disconnected");
    EXPECT_TRUE(ConnectEnabled());
}

// A unit's name comes from any host's discovery reply: it is drawn as it
// came, never as markup, and kept to its column.
TEST_F(ConnectionTabTest, AFoundUnitsNameIsDrawnAsPlainTextWithinItsColumn)
{
    const QString markup = "<font color=\"red\" size=\"7\">BIG</font>";
    // Found units follow "Custom" in the order they were found, so this one is row 1 and the next
    // is row 2.
    mFinder->SingleUnitFound(sUnit{QHostAddress("10.0.0.1"), markup, "KRX Find"});
    mFinder->SingleUnitFound(sUnit{QHostAddress("10.0.0.2"), QString(300, 'H'), "KRX Find"});
    MakeBackEnd();
    LoadTab();
    QQuickItem* name = Item("unitName", Item("unitRow", nullptr, 1));
    QQuickItem* longName = Item("unitName", Item("unitRow", nullptr, 2));
    QQuickItem* kind = Item("unitKind", Item("unitRow", nullptr, 2));
    ASSERT_NE(name, nullptr);
    ASSERT_NE(longName, nullptr);
    ASSERT_NE(kind, nullptr);
    // The text property reads the same whether the name is drawn plain or as markup. The count of
    // red pixels below is what tells the two apart.
    EXPECT_EQ(Text("unitName", Item("unitRow", nullptr, 1)), markup);

    // Red pixels in an area: the markup's colour, drawn.
    auto redIn = [this](QQuickItem* item) {
        const QImage frame = mView->grabFramebuffer();
        // The item's area in scene coordinates is used directly as pixels of the frame, widened to
        // whole pixels so that no edge of the text is left out.
        const QRect area = item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).toAlignedRect();
        int red = 0;
        // QRect's bottom and right are the last pixels inside it, hence the "<=". The limits keep
        // an area that reaches past the frame from asking for pixels the image does not have.
        for (int y = std::max(0, area.top()); y <= std::min(frame.height() - 1, area.bottom()); ++y)
            for (int x = std::max(0, area.left()); x <= std::min(frame.width() - 1, area.right()); ++x) {
                const QColor c = frame.pixelColor(x, y);
                // Pure red (255, 0, 0) counts, while the selected row's (3, 172, 238) and the
                // greys of the page do not. The comparison adds 1 or 0 to the count.
                red += c.red() > 180 && c.green() < 90 && c.blue() < 90;
            }
        return red;
    };
    EXPECT_EQ(redIn(Item("unitRow", nullptr, 1)), 0);
    // The long name ends before the unit's kind, cut short.
    EXPECT_LE(longName->mapRectToScene(QRectF(0, 0, longName->width(), longName->height())).right(),
              kind->mapRectToScene(QRectF(0, 0, kind->width(), kind->height())).left());
    // The item's width alone would not prove it, since a text can be drawn beyond its item's
    // width; truncated says that the drawn text itself was shortened.
    EXPECT_TRUE(longName->property("truncated").toBool());

    // The status line names the unit as it came too.
    ClickUnitRow(1);
    ASSERT_TRUE(Click("connectButton"));
    EXPECT_EQ(Status(), "Connecting to " + markup + " 10.0.0.1");
    EXPECT_EQ(redIn(Item("statusText")), 0);
}

TEST_F(ConnectionTabTest, FoundUnitsAreRowsAndPushAsksFirst)
{
    // The last value of the unit decides the kind shown in its row: "KRX Find" is listed as the
    // mix rack alone, "KRX Surface Find" as surface and mix rack together.
    mFinder->SingleUnitFound(sUnit{QHostAddress("10.0.0.1"), "FOH", "KRX Find"});
    mFinder->SingleUnitFound(sUnit{QHostAddress("10.0.0.2"), "Stage", "KRX Surface Find"});
    MakeBackEnd();
    LoadTab();
    ASSERT_NE(Item("unitRow", nullptr, 2), nullptr);
    EXPECT_EQ(Text("unitKind", Item("unitRow", nullptr, 1)), "MixRack only");
    EXPECT_EQ(Text("unitKind", Item("unitRow", nullptr, 2)), "Surface and MixRack");
    const QColor selected(3, 172, 238);
    const QColor unselected(40, 46, 47);
    EXPECT_EQ(Item("unitRow")->property("color").value<QColor>(), selected);
    EXPECT_EQ(Item("unitRow", nullptr, 1)->property("color").value<QColor>(), unselected);
    EXPECT_EQ(Root()->property("color").value<QColor>(), QColor(75, 89, 91));

    ClickUnitRow(1);
    EXPECT_EQ(Item("unitRow")->property("color").value<QColor>(), unselected);
    EXPECT_EQ(Item("unitRow", nullptr, 1)->property("color").value<QColor>(), selected);
    // The address field is for "Custom" alone.
    EXPECT_FALSE(Item("ipAddressField")->property("enabled").toBool());
    EXPECT_TRUE(ConnectEnabled());

    QSignalSpy starts(mManager.get(), &tRCM::StartConnectToUnitSignal);
    ASSERT_TRUE(Click("pushButton"));
    EXPECT_TRUE(Item("pushButton")->property("on").toBool());
    EXPECT_FALSE(Item("pullButton")->property("on").toBool());
    ASSERT_TRUE(Click("connectButton"));
    // The question comes before the manager hears of anything: the start signal is counted from
    // before this click, and is still at 0 after "No".
    EXPECT_EQ(State(), "pushWarning");
    EXPECT_EQ(ShownOverlays(), QStringList{"pushWarningOverlay"});
    EXPECT_EQ(Message("pushWarningOverlay"),
              "All of the current settings on your Vorda, including Scenes, Libaries, Routing &\nProcessing, will be "
              "erased and replaced with your Pellanor settings.\n\nAre you sure you want to connect?");
    const QColor dim = Overlay("pushWarningOverlay")->property("color").value<QColor>();
    // The mask drops the alpha byte, leaving the colour to compare with black; the alpha is
    // checked by itself. The tolerance is tight: 0.7 held in QColor's 16 bits passes, but the
    // nearest 8 bit value, 179/255 or about 0.702, would not.
    EXPECT_EQ(dim.rgb() & 0xFFFFFF, 0u);
    EXPECT_NEAR(dim.alphaF(), 0.7, 0.001);
    ASSERT_TRUE(Click("noButton", Overlay("pushWarningOverlay")));
    EXPECT_EQ(State(), "disconnected");
    EXPECT_EQ(starts.count(), 0);

    // "No" has left push chosen, so connecting again brings the same question without another
    // click on the push button.
    ASSERT_TRUE(Click("connectButton"));
    ASSERT_TRUE(Click("yesButton", Overlay("pushWarningOverlay")));
    EXPECT_EQ(starts.count(), 1);
    EXPECT_EQ(State(), "idle");
    EXPECT_TRUE(mManager->GetLocalIsMaster());
    EXPECT_EQ(mManager->GetConnectionType(), tRCM::StageBoxOnly);
    EXPECT_EQ(mManager->GetStageBoxHostName(), "10.0.0.1");
    EXPECT_EQ(Status(), "Connecting to FOH 10.0.0.1");

    // The unit is remembered and chosen again by the next back end.
    mView.reset();
    MakeBackEnd();
    LoadTab();
    // The row is selected without a click. The attempt above never got as far as the connected
    // state, so remembering the unit does not wait for a connection to succeed.
    EXPECT_EQ(Item("unitRow", nullptr, 1)->property("color").value<QColor>(), selected);
}

TEST_F(ConnectionTabTest, ReconfigurationAndPasswordQuestions)
{
    MakeBackEnd();
    LoadTab();
    ConnectToTypedAddress("10.1.1.1");

    Emit(&tRCM::RequestingPermissionToReconfigureSignal);
    EXPECT_EQ(State(), "reconfigure");
    EXPECT_EQ(Status(), "Target system doesn't match");
    EXPECT_EQ(Message("reconfigureOverlay"),
              "Pellanor's setup does not match the system you are trying to connect to.\n\nDo you want Pellanor to "
              "reconfigure itself to match the target system?");
    QSignalSpy granted(mManager.get(), &tRCM::PermissionGranted);
    QSignalSpy refused(mManager.get(), &tRCM::PermissionRefused);
    ASSERT_TRUE(Click("yesButton", Overlay("reconfigureOverlay")));
    EXPECT_EQ(granted.count(), 1);
    // Granting puts the page back to "idle", where the same attempt goes on and further questions
    // can come. Refusing, at the end of the test, goes to "waitingForDisconnect" instead.
    EXPECT_EQ(State(), "idle");
    EXPECT_EQ(Status(), "Connecting to Custom 10.1.1.1");

    // The password field masks every character at once and takes 16 at most.
    Emit(&tRCM::PasswordRequested);
    EXPECT_EQ(State(), "password");
    EXPECT_EQ(Status(), "Admin password requested for Custom 10.1.1.1");
    EXPECT_EQ(Message("passwordOverlay"), "Please enter the Admin password");
    QQuickItem* field = Item("passwordField");
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->property("passwordMaskDelay").toInt(), 0);
    EXPECT_EQ(field->property("maximumLength").toInt(), 16);
    // The text has 22 characters and the field stops at 16, just after "twenty". The six left
    // over, "-chars", are dropped without an error.
    Type(field, "s3cret-of-twenty-chars");
    EXPECT_EQ(field->property("text").toString(), "s3cret-of-twenty");
    const QString shown = field->property("displayText").toString();
    EXPECT_EQ(shown.size(), 16);
    EXPECT_FALSE(shown.contains('s'));
    // Every character equal to the first means that the one typed last is masked as well, not just
    // those before it.
    EXPECT_EQ(shown, QString(16, shown.at(0)));

    // With no administrator profile to check, the password is taken.
    QSignalSpy loggedIn(mManager.get(), &tRCM::PasswordOkSignal);
    ASSERT_TRUE(Click("okButton", Overlay("passwordOverlay")));
    EXPECT_EQ(loggedIn.count(), 1);
    EXPECT_EQ(State(), "idle");
    // The field is emptied on "OK" and, further down, on "Cancel". The same item serves the next
    // request, so a password left in it would be there when the overlay opens again.
    EXPECT_TRUE(field->property("text").toString().isEmpty());
    EXPECT_TRUE(ShownOverlays().isEmpty());

    // Cancelling the password stops the attempt.
    Emit(&tRCM::PasswordRequested);
    Type(field, "abc");
    QSignalSpy cancelled(mManager.get(), &tRCM::UserCancelledConnectionAttemptSignal);
    ASSERT_TRUE(Click("cancelButton", Overlay("passwordOverlay")));
    EXPECT_EQ(cancelled.count(), 1);
    EXPECT_TRUE(field->property("text").toString().isEmpty());
    EXPECT_EQ(State(), "waitingForDisconnect");
    Emit(&tRCM::UnconnectedStateEnteredSignal);
    EXPECT_EQ(State(), "disconnected");

    // Refusing the reconfiguration ends the attempt.
    ConnectToTypedAddress("10.1.1.1");
    Emit(&tRCM::RequestingPermissionToReconfigureSignal);
    ASSERT_TRUE(Click("noButton", Overlay("reconfigureOverlay")));
    EXPECT_EQ(refused.count(), 1);
    EXPECT_EQ(State(), "waitingForDisconnect");
    EXPECT_EQ(Status(), "Disconnecting...");
}

TEST_F(ConnectionTabTest, AFailedAttemptShowsTheReasonUntilAcknowledged)
{
    MakeBackEnd();
    LoadTab();
    using tFailure = void (tRCM::*)();
    // During an attempt these three signals all end in the same failure. Once connected,
    // SurfaceDisconnected means something else: the page then offers to stay with the mix rack, as
    // the test of losses shows.
    for (tFailure failure : {&tRCM::ConnectionAttemptFailedSignal, &tRCM::StageBoxLostCommsSignal,
                             &tRCM::SurfaceDisconnected}) {
        ConnectToTypedAddress("10.1.1.1");
        // The reason travels in a signal of its own and is sent ahead of the failure, so that it
        // is in place when the overlay's message is read.
        emit mManager->ConnectionFailureReasonChanged("No unit answered");
        Emit(failure);
        EXPECT_EQ(State(), "failedToConnect");
        EXPECT_EQ(Status(), "Failed to connect to Custom 10.1.1.1");
        EXPECT_EQ(ShownOverlays(), QStringList{"failedOverlay"});
        EXPECT_EQ(Message("failedOverlay"), "Failed to connect to\nCustom 10.1.1.1\nNo unit answered");
        // The manager's own clean-up does not hide the failure.
        Emit(&tRCM::UnconnectedStateEnteredSignal);
        EXPECT_EQ(State(), "failedToConnect");
        ASSERT_TRUE(Click("okButton", Overlay("failedOverlay")));
        EXPECT_EQ(State(), "disconnected");
        EXPECT_TRUE(ConnectEnabled());
    }
    // An empty reason leaves the last line empty.
    ConnectToTypedAddress("10.1.1.2");
    // The loop has left "No unit answered" behind. The message ending in a bare line break shows
    // that the empty reason replaced the old one and was not ignored.
    emit mManager->ConnectionFailureReasonChanged("");
    Emit(&tRCM::ConnectionAttemptFailedSignal);
    EXPECT_EQ(Message("failedOverlay"), "Failed to connect to\nCustom 10.1.1.2\n");
}

// Keys typed on the page while a question or a failure dims it: they went
// into the address field beneath, so "Yes" to the push warning pushed to
// another address than the one the user had typed and confirmed.
TEST_F(ConnectionTabTest, KeysTypedWhileAnOverlayShowsLeaveTheAddressBeneath)
{
    MakeBackEnd();
    LoadTab();
    // Keys to the view's scene go to the item with its focus, as the
    // computer's keys do.
    const auto typeOnThePage = [&](const QString& text) {
        // The events go to the window and not to a named item, so the scene's focus decides who
        // receives them. The key code is 0 and the character is carried by the event's text, which
        // is what a text field enters.
        for (const QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(mView->quickWindow(), &press);
            QCoreApplication::sendEvent(mView->quickWindow(), &release);
        }
        Settle();
    };
    // The view's window active, so that its scene has an item with the focus.
    mView->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(mView.get(), 2000));
    QQuickItem* field = Item("ipAddressField");
    ClickUnitRow(0);
    typeOnThePage("10.0.0.5");
    // Shows that the keys do reach the field when nothing covers it. Without this, the unchanged
    // text checked later could just as well come from keys that went nowhere.
    ASSERT_EQ(field->property("text").toString(), "10.0.0.5");

    ASSERT_TRUE(Click("pushButton"));
    QSignalSpy starts(mManager.get(), &tRCM::StartConnectToUnitSignal);
    ASSERT_TRUE(Click("connectButton"));
    ASSERT_EQ(ShownOverlays(), QStringList{"pushWarningOverlay"});
    typeOnThePage("9");
    EXPECT_EQ(field->property("text").toString(), "10.0.0.5");
    ASSERT_TRUE(Click("yesButton", Overlay("pushWarningOverlay")));
    EXPECT_EQ(starts.count(), 1);
    EXPECT_EQ(mManager->GetSurfaceHostName(), "10.0.0.5");

    Emit(&tRCM::ConnectionAttemptFailedSignal);
    ASSERT_EQ(ShownOverlays(), QStringList{"failedOverlay"});
    typeOnThePage("7");
    EXPECT_EQ(field->property("text").toString(), "10.0.0.5");
    ASSERT_TRUE(Click("okButton", Overlay("failedOverlay")));
    // The dialog gone, the field types again.
    typeOnThePage("1");
    EXPECT_EQ(field->property("text").toString(), "10.0.0.51");
}

// The wheel over an overlay scrolled the list of found units beneath it.
TEST_F(ConnectionTabTest, AnOverlayKeepsTheWheelFromThePage)
{
    // Thirty units make the list longer than its visible part, so there is something to scroll;
    // the wheel turn without an overlay confirms it.
    for (int unit = 1; unit <= 30; ++unit)
        mFinder->SingleUnitFound(sUnit{QHostAddress(QString("10.0.1.%1").arg(unit)), QString("Rack %1").arg(unit),
                                       "KRX Find"});
    MakeBackEnd();
    LoadTab();
    QQuickItem* list = Item("unitList");
    ASSERT_NE(list, nullptr);
    const QPointF overList = list->mapToScene(QPointF(list->width() / 2, list->height() / 2));
    const auto wheel = [&](int notches) {
        // One notch is 120 units of angle, and a negative count turns towards the end of the list.
        // The position is given in the view's coordinates and in the screen's, as the event is
        // sent to the widget and not to the scene's window.
        QWheelEvent event(overList, mView->mapToGlobal(overList.toPoint()), QPoint(), QPoint(0, 120 * notches),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(mView.get(), &event);
        Settle();
    };
    // A wheel turn flicks the list: it is moving at once, and on from there.
    const auto moved = [&] {
        return list->property("moving").toBool() || list->property("contentY").toReal() != 0;
    };
    // The flick is cancelled first, as it would otherwise carry the list away again after it was
    // put back. Each wheel check needs this start at rest, for moved() looks at the position as
    // well as the motion.
    const auto stop = [&] {
        QMetaObject::invokeMethod(list, "cancelFlick");
        QMetaObject::invokeMethod(list, "positionViewAtBeginning");
        Settle();
        ASSERT_FALSE(moved());
    };
    // Without an overlay the wheel moves the list.
    wheel(-3);
    ASSERT_TRUE(moved());
    stop();

    ClickUnitRow(1);
    ASSERT_TRUE(Click("pushButton"));
    ASSERT_TRUE(Click("connectButton"));
    ASSERT_EQ(ShownOverlays(), QStringList{"pushWarningOverlay"});
    wheel(-3);
    EXPECT_FALSE(moved());
    stop();
    EXPECT_EQ(ShownOverlays(), QStringList{"pushWarningOverlay"});
    ASSERT_TRUE(Click("noButton", Overlay("pushWarningOverlay")));
    EXPECT_EQ(Item("unitRow", nullptr, 1)->property("color").value<QColor>(), QColor(3, 172, 238));
}

TEST_F(ConnectionTabTest, LossesAndWarningsWhileConnected)
{
    MakeBackEnd();
    LoadTab();
    ConnectToTypedAddress("10.1.1.1");
    ConnectedByTheManager();
    // Drops the calls made while connecting, so that the empty lists expected below speak of the
    // problem notice alone.
    TakeTabOnly();
    const QRegularExpression time("^\\d\\d:\\d\\d:\\d\\d$");

    // A low keep-alive on either side: the notice stays until both clear,
    // shown where the user is (no tab is asked for), and the connection
    // counts as up meanwhile. Its end is no new connection.
    emit mManager->SurfaceLowTTLWarning(true);
    Settle();
    EXPECT_EQ(State(), "connectionProblem");
    EXPECT_EQ(Message("connectionProblemOverlay"), "Connection problem\nPlease wait");
    EXPECT_TRUE(Root()->property("connectionProblemShown").toBool());
    EXPECT_TRUE(Root()->property("connectedStateFlag").toBool());
    EXPECT_TRUE(TakeTabOnly().isEmpty());
    emit mManager->StageBoxLowTTLWarning(true);
    emit mManager->SurfaceLowTTLWarning(false);
    Settle();
    // The two sides overlap here: the stage box's warning starts before the surface's ends. If the
    // page kept one flag for both, the surface's false, coming last, would have closed the notice.
    EXPECT_EQ(State(), "connectionProblem");
    emit mManager->StageBoxLowTTLWarning(false);
    Settle();
    EXPECT_EQ(State(), "connected");
    // The problem is over: it dates no later loss.
    EXPECT_FALSE(Root()->property("lostTime").toDateTime().isValid());
    EXPECT_FALSE(Root()->property("connectionProblemShown").toBool());
    EXPECT_TRUE(TakeTabOnly().isEmpty());
    EXPECT_EQ(mConnected->count(), 1);
    EXPECT_TRUE(Status().startsWith("Connected to Custom 10.1.1.1")) << Status().toStdString();
    EXPECT_TRUE(Shown(Item("disconnectButton")));

    // The surface lost: the user may stay with the mix rack.
    Emit(&tRCM::SurfaceLostCommsSignal);
    EXPECT_EQ(State(), "surfaceFailure");
    const QStringList lines = Message("surfaceFailureOverlay").split('\n');
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0], "Connection to the surface");
    EXPECT_EQ(lines[1], "Custom 10.1.1.1");
    EXPECT_TRUE(lines[2].startsWith("failed at "));
    // "failed at " is 10 characters long, so mid(10) leaves just the time, such as "09:15:00". The
    // status line below must show that same time.
    EXPECT_TRUE(time.match(lines[2].mid(10)).hasMatch()) << lines[2].toStdString();
    EXPECT_EQ(lines[3], "Remain connected to the MixRack?");
    EXPECT_EQ(Status(), "Connection to Custom 10.1.1.1 failed at " + lines[2].mid(10));
    ASSERT_TRUE(Click("remainButton", Overlay("surfaceFailureOverlay")));
    EXPECT_EQ(State(), "connected");

    // A problem, then the mix rack lost: the time shown is the problem's,
    // when the unit stopped answering (the mark is moved here as if the
    // problem had begun long before), not the later moment of the loss.
    EXPECT_FALSE(Root()->property("lostTime").toDateTime().isValid()) << "left by the surface's loss";
    const QDateTime before = QDateTime::currentDateTime();
    emit mManager->SurfaceLowTTLWarning(true);
    Settle();
    EXPECT_GE(Root()->property("lostTime").toDateTime(), before.addMSecs(-1));
    // An hour's difference makes the two moments distinct when written as hh:mm:ss. A problem
    // begun at 09:15:00 with the loss at 10:15:00 must show 09:15:00; without the shift both would
    // often read alike.
    const QDateTime began = QDateTime::currentDateTime().addSecs(-3600);
    Root()->setProperty("lostTime", began);
    Emit(&tRCM::StageBoxDisconnected);
    // Losing the mix rack ends the connection outright. There is no offer to remain, unlike the
    // surface's loss above, and the failure is reached straight from the problem notice.
    EXPECT_EQ(State(), "connectionFailure");
    const QString shown = began.toString("hh:mm:ss");
    EXPECT_EQ(Root()->property("lostTime").toDateTime().toString("hh:mm:ss"), shown);
    EXPECT_EQ(Message("connectionFailureOverlay"), "Connection to\nCustom 10.1.1.1\nfailed at " + shown);
    EXPECT_EQ(Status(), "Connection to Custom 10.1.1.1 failed at " + shown);
    EXPECT_EQ(TakeTabOnly().last(), (QVariantList{true, true}));
    ASSERT_TRUE(Click("okButton", Overlay("connectionFailureOverlay")));
    EXPECT_EQ(State(), "disconnected");
    EXPECT_TRUE(Root()->property("lostTime").isNull() || !Root()->property("lostTime").isValid());

    // The surface lost, then "Disconnect".
    ConnectToTypedAddress("10.1.1.1");
    // The surface's last warning was never taken back with a false. Reaching "connected" here also
    // shows that the ended connection's warning is not carried into the new one.
    ConnectedByTheManager();
    Emit(&tRCM::SurfaceDisconnected);
    QSignalSpy disconnects(mManager.get(), &tRCM::UserDisconnectedSignal);
    ASSERT_TRUE(Click("disconnectButton", Overlay("surfaceFailureOverlay")));
    EXPECT_EQ(disconnects.count(), 1);
    EXPECT_EQ(State(), "waitingForDisconnect");
}

TEST_F(ConnectionTabTest, APageMadeDuringAnAttemptComesBackConnecting)
{
    for (const char* trace : {"Can't find = 10.1.1.", "mSourcePath = ", "SourceParam: "})
        AllowError(trace);
    mManager->ClearupConnectionObjects();
    mManager = std::make_unique<tRCM>();
    // The function given here ignores what it is handed, so the steps the manager passes to it are
    // not run. That keeps the attempt from moving on through them while the page is made.
    mManager->SetSingleShotSeam([](int, std::function<void()>) {});
    mManager->SetIdleWaitLimit(0);
    Settle();
    mManager->ConnectToUnit("Desk", "10.1.1.1", false, tRCM::StageBoxOnly);
    Settle();
    // The attempt must already be under way before the page exists. Signals sent until now cannot
    // have reached the page, so it has to find its state from what the manager holds.
    ASSERT_EQ(mManager->GetConnectionPhase(), 1);
    MakeBackEnd();
    LoadTab();
    // A page made with no attempt running starts in "disconnected"; this one starts in "idle" and
    // asks for the tab straight away, with no click made.
    EXPECT_EQ(State(), "idle");
    EXPECT_EQ(TakeTabOnly(), (QList<QVariantList>{{true, false}}));
    // The unit's name is known to the new page but its address part is empty, so the text ends
    // with the space that would stand before the address.
    EXPECT_EQ(Status(), "Connecting to Desk ");
    ASSERT_TRUE(Shown(Item("progressBar")));
    EXPECT_EQ(Item("progressFill")->width(), 0);
}

} // namespace
