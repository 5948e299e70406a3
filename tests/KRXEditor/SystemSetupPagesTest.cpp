// The "System" tab, its "Offline" tab and the first-run dialog, clicked as
// a user clicks them: help and about, the USB folder line, the coupling of
// the connection page with the window's tabs, the offline choice applied
// through the offline system manager, and the first-run choice.
#include "support/QmlEngineRelease.h"
#include "SystemPagesFixture.h"

#include "KRX/KRXEditor/ApplicationLauncher.h"
#include "KRX/KRXEditor/EditorMain.h"
#include "KRX/KRXEditor/InitialSystemSetupDialog.h"
#include "QtGUIComponents/qml/QMLEngineManager.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QQmlContext>
#include <QSettings>
#include <QSignalSpy>
#include <QTimer>

namespace {

using tRCM = cRemoteConnectionManager;

class SystemSetupPageTest : public cSystemPagesTest
{
protected:
    void TearDown() override
    {
        cApplicationLauncher::ClearRestartRequest();
        cSystemPagesTest::TearDown();
    }
    QQuickItem* LoadPage()
    {
        MakeBackEnd();
        QQuickItem* root = Load("SystemSetupPage { backEnd: _backEnd }", QSize(1366, 980), false);
        mTabRequests = std::make_unique<QSignalSpy>(root, SIGNAL(windowTabRequested(int)));
        mBlocks = std::make_unique<QSignalSpy>(root, SIGNAL(windowTabBarBlocked(bool)));
        Settle();
        return root;
    }
    QQuickItem* Connection() const { return Item("connectionTab"); }
    int PageTab() const { return Item("pageTabView")->property("currentIndex").toInt(); }
    bool PageBlocked() const { return Item("pageTabBarBlockingLayer")->isEnabled(); }
    static QList<int> Ints(QSignalSpy& spy)
    {
        QList<int> values;
        while (!spy.isEmpty())
            values << spy.takeFirst().at(0).toInt();
        return values;
    }
    static QList<bool> Bools(QSignalSpy& spy)
    {
        QList<bool> values;
        while (!spy.isEmpty())
            values << spy.takeFirst().at(0).toBool();
        return values;
    }
    // A folder of exactly `length` characters under the test's folder.
    QString FolderOfLength(int length)
    {
        QString path = TempPath() + "/usb";
        path += QString(length - path.size(), 'd');
        EXPECT_TRUE(QDir().mkpath(path));
        return path;
    }

    // The file dialog the page's folder chooser has put on the screen; null when none is shown.
    static QFileDialog* ShownFileDialog()
    {
        QFileDialog* shown = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<QFileDialog*>(widget))
                if (dialog->isVisible())
                    shown = dialog;
        return shown;
    }

    std::unique_ptr<QSignalSpy> mTabRequests;
    std::unique_ptr<QSignalSpy> mBlocks;
};

TEST_F(SystemSetupPageTest, ManualAndAboutActOnRelease)
{
    LoadPage();
    EXPECT_EQ(Root()->property("color").value<QColor>(), QColor(75, 89, 91));
    EXPECT_EQ(Item("manualButton")->property("buttonName").toString(), "Manual");
    EXPECT_EQ(Item("aboutButton")->property("buttonName").toString(), "About");

    // A press alone does nothing; the release inside acts.
    QQuickItem* manual = Item("manualButton");
    const QPointF centre = manual->mapToScene(QPointF(manual->width() / 2, manual->height() / 2));
    Mouse(QEvent::MouseButtonPress, centre);
    EXPECT_EQ(mApplication.mManualCalls, 0);
    Mouse(QEvent::MouseButtonRelease, centre);
    EXPECT_EQ(mApplication.mManualCalls, 1);
    // Released outside: nothing.
    Mouse(QEvent::MouseButtonPress, centre);
    Mouse(QEvent::MouseButtonRelease, centre + QPointF(0, manual->height() * 3));
    EXPECT_EQ(mApplication.mManualCalls, 1);
    ASSERT_TRUE(Click("aboutButton"));
    EXPECT_EQ(mApplication.mAboutCalls, 1);
    EXPECT_EQ(mApplication.mManualCalls, 1);
}

TEST_F(SystemSetupPageTest, TheUSBFolderLineShortensLongPathsAndMarksMissingOnes)
{
    const QString path85 = FolderOfLength(85);
    QSettings().setValue("Setup/USBDrive", QUrl::fromLocalFile(path85));
    LoadPage();
    EXPECT_EQ(Text("usbPathText"), path85);

    const QString path86 = FolderOfLength(86);
    QSettings().setValue("Setup/USBDrive", QUrl::fromLocalFile(path86));
    mView.reset();
    LoadPage();
    EXPECT_EQ(Text("usbPathText"), path86.left(41) + "..." + path86.mid(86 - 42, 41));
    EXPECT_EQ(Text("usbPathText").size(), 85);

    // A folder that is gone is marked, and shortened like any other text.
    const QString gone = TempPath() + "/gone";
    QSettings().setValue("Setup/USBDrive", QUrl::fromLocalFile(gone));
    mView.reset();
    LoadPage();
    EXPECT_EQ(Text("usbPathText"), gone + " (Unplugged)");

    // The chooser asks for a folder, from the current one.
    QObject* chooser = Root()->findChild<QObject*>("folderChooser");
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->property("title").toString(), "Select your USB drive or directory");
    EXPECT_TRUE(chooser->property("selectFolder").toBool());
    EXPECT_EQ(chooser->property("folder").toUrl(), QUrl::fromLocalFile(gone));
    EXPECT_FALSE(chooser->property("visible").toBool());
    ASSERT_TRUE(Click("selectUSBDriveButton"));
    EXPECT_TRUE(chooser->property("visible").toBool());
    QMetaObject::invokeMethod(chooser, "close");
    Settle();
    EXPECT_FALSE(chooser->property("visible").toBool());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    // The file dialog the user sees opens in the current folder, at its
    // first opening as at the next (not in the program's working folder).
    QSettings().setValue("Setup/USBDrive", QUrl::fromLocalFile(path85));
    mView.reset();
    LoadPage();
    chooser = Root()->findChild<QObject*>("folderChooser");
    ASSERT_NE(chooser, nullptr);
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        ASSERT_TRUE(Click("selectUSBDriveButton"));
        QFileDialog* shown = ShownFileDialog();
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(QDir(shown->directory()).absolutePath(), QDir(path85).absolutePath());
        QMetaObject::invokeMethod(chooser, "close");
        Settle();
    }
}

// The user picks a second folder in the chooser the page opens: the line
// shows it, drawn as a fresh page (as the next start) shows that choice, and
// the choice is the stored one. A name with blanks, '#' and '%' goes through
// the URL whole.
TEST_F(SystemSetupPageTest, AFolderPickedInTheChooserIsTheLineAFreshPageShows)
{
    const QString first = TempPath() + "/first drive";
    const QString second = TempPath() + "/second drive #2 100%";
    ASSERT_TRUE(QDir().mkpath(first));
    ASSERT_TRUE(QDir().mkpath(second));
    QSettings().setValue("Setup/USBDrive", QUrl::fromLocalFile(first));
    LoadPage();
    ASSERT_EQ(Text("usbPathText"), first);
    const QImage before = mView->grabFramebuffer();

    ASSERT_TRUE(Click("selectUSBDriveButton"));
    QFileDialog* shown = ShownFileDialog();
    ASSERT_NE(shown, nullptr);
    shown->setDirectory(second);
    static_cast<QDialog*>(shown)->accept();
    Settle();
    EXPECT_EQ(QSettings().value("Setup/USBDrive").toUrl(), QUrl::fromLocalFile(second));
    EXPECT_EQ(Text("usbPathText"), second);
    const QImage chosen = mView->grabFramebuffer();
    EXPECT_NE(chosen, before) << "the line is drawn anew";

    mView.reset();
    LoadPage();
    EXPECT_EQ(Text("usbPathText"), second);
    EXPECT_EQ(mView->grabFramebuffer(), chosen);
}

TEST_F(SystemSetupPageTest, AConnectionKeepsTheWindowOnOnlineUntilConnected)
{
    LoadPage();
    ASSERT_NE(Connection(), nullptr);
    EXPECT_EQ(Bools(*mBlocks), QList<bool>{false});
    EXPECT_TRUE(Ints(*mTabRequests).isEmpty());
    EXPECT_FALSE(PageBlocked());

    // The user connects from "Online" of the window's "System" tab.
    Root()->setProperty("windowCurrentTab", 1);
    Item("ipAddressField")->setProperty("text", "10.1.1.1");
    Settle();
    ASSERT_TRUE(Click("connectButton"));
    EXPECT_EQ(Ints(*mTabRequests), QList<int>{1});
    EXPECT_EQ(Bools(*mBlocks), QList<bool>{true});
    EXPECT_TRUE(PageBlocked());

    // Connected: the window goes to "Main"; "Online" stays blocked.
    emit mManager->ConnectedStateEnteredSignal();
    Settle();
    EXPECT_TRUE(Root()->property("connectedStateFlag").toBool());
    EXPECT_EQ(Bools(*mBlocks), QList<bool>{false});
    EXPECT_EQ(Ints(*mTabRequests), QList<int>{0});
    EXPECT_TRUE(PageBlocked());

    // A problem while the window shows "Main" or "System": it is shown
    // there, nothing asks for another tab or blocks the tab bar, "Online"
    // stays held (the unit is still connected), and once it clears the user
    // is where they were.
    for (int tab : {0, 1}) {
        SCOPED_TRACE(tab);
        Root()->setProperty("windowCurrentTab", tab);
        Settle();
        emit mManager->StageBoxLowTTLWarning(true);
        Settle();
        EXPECT_TRUE(Root()->property("connectionProblemShown").toBool());
        EXPECT_TRUE(Ints(*mTabRequests).isEmpty());
        EXPECT_TRUE(Bools(*mBlocks).isEmpty());
        EXPECT_TRUE(PageBlocked());
        emit mManager->StageBoxLowTTLWarning(false);
        Settle();
        EXPECT_FALSE(Root()->property("connectionProblemShown").toBool());
        EXPECT_TRUE(Ints(*mTabRequests).isEmpty());
        EXPECT_TRUE(Bools(*mBlocks).isEmpty());
        EXPECT_EQ(PageTab(), 0);
    }
    Root()->setProperty("windowCurrentTab", 1);

    // Disconnected: nothing holds the page any more.
    ASSERT_TRUE(Click("disconnectButton"));
    emit mManager->UnconnectedStateEnteredSignal();
    Settle();
    EXPECT_FALSE(Root()->property("connectedStateFlag").toBool());
    EXPECT_FALSE(PageBlocked());
}

class OfflineSetupPageTest : public cSystemPagesTest
{
protected:
    void TearDown() override
    {
        cApplicationLauncher::ClearRestartRequest();
        cSystemPagesTest::TearDown();
    }
    QQuickItem* LoadPage(bool connected = false)
    {
        return Load(QByteArray("OfflineSetupPage { connectedStateFlag: ") + (connected ? "true" : "false") + " }",
                    QSize(1400, 900));
    }
    int ComboRow(const char* name) const { return Item(name)->property("currentIndex").toInt(); }
    void SetComboRow(const char* name, int row)
    {
        Item(name)->setProperty("currentIndex", row);
        Settle();
    }
    bool ApplyEnabled() const { return Item("applyButton")->property("enabled").toBool(); }
    // Clicks "Apply" inside an event loop, as the program runs it: true when
    // the click ended the loop for a restart.
    bool ApplyEndsTheLoop()
    {
        constexpr int kNoRestart = 7;
        QTimer start, end;
        start.setSingleShot(true);
        end.setSingleShot(true);
        QObject::connect(&start, &QTimer::timeout, [&] {
            Click("applyButton");
            end.start(0);
        });
        QObject::connect(&end, &QTimer::timeout, [] { QCoreApplication::exit(kNoRestart); });
        start.start(0);
        return QCoreApplication::exec() != kNoRestart;
    }
    QQuickItem* Zv(int port) const { return Item(QString("zvPort%1").arg(port)); }
};

TEST_F(OfflineSetupPageTest, DefaultSettingsShowTheDefaultModelsAndNoCards)
{
    LoadPage();
    EXPECT_EQ(ComboRow("mixRackCombo"), 2);
    EXPECT_EQ(Item("mixRackCombo")->property("currentText").toString(), "Restavo");
    EXPECT_EQ(ComboRow("surfaceCombo"), 0);
    EXPECT_EQ(Item("surfaceCombo")->property("currentText").toString(), "Kestrow");
    for (const char* port : {"ioPort1Combo", "ioPort2Combo", "ioPort3Combo", "ioPort4Combo", "ioPort5Combo"})
        EXPECT_EQ(ComboRow(port), -1) << port;
    EXPECT_FALSE(ApplyEnabled());
    EXPECT_TRUE(Item("showInitialSetupBox")->property("checked").toBool());

    // The expander ports and their switches.
    const char* titles[] = {"Zv32 - Zv Port 1/2", "Zv32 - Zv Port 3/4", "Zv32 - Zv Port 5/6"};
    for (int port = 0; port < 3; ++port) {
        ASSERT_NE(Zv(port), nullptr);
        EXPECT_EQ(Zv(port)->property("title").toString(), titles[port]);
        EXPECT_FALSE(Item("zvSwitch", Zv(port))->property("checked").toBool());
        for (int slot = 0; slot < 4; ++slot) {
            QQuickItem* combo = Item("cardCombo", Zv(port), slot);
            EXPECT_EQ(combo->property("currentText").toString(), "Empty");
            EXPECT_FALSE(combo->isEnabled());
        }
    }
    QQuickItem* groove = Item("zvSwitchGroove", Zv(0));
    ASSERT_NE(groove, nullptr);
    EXPECT_EQ(groove->width(), 200);
    EXPECT_EQ(groove->height(), 30);
    EXPECT_EQ(groove->property("color").value<QColor>(), QColor(30, 30, 30));
}

TEST_F(OfflineSetupPageTest, AnExpanderChangeAppliesAtOnceWithoutARestart)
{
    LoadPage();
    ASSERT_TRUE(Click("zvSwitch", Zv(2)));
    EXPECT_TRUE(Item("zvSwitch", Zv(2))->property("checked").toBool());
    EXPECT_TRUE(Item("cardCombo", Zv(2), 0)->isEnabled());
    EXPECT_TRUE(ApplyEnabled());
    Item("cardCombo", Zv(2), 1)->setProperty("currentIndex", 3);
    Settle();

    EXPECT_FALSE(ApplyEndsTheLoop());
    QSettings settings;
    EXPECT_TRUE(settings.value("Zv32 2 Connected").toBool());
    EXPECT_EQ(settings.value("Zv32 2/Slot 1 CardId").toUInt(), 1u);
    EXPECT_EQ(settings.value("Zv32 2/Slot 0 CardId").toUInt(), 0u);
    EXPECT_FALSE(settings.contains("Zv32 0 Connected"));
    EXPECT_FALSE(settings.contains("Zv32 1 Connected"));
    EXPECT_FALSE(settings.contains("Setup/MixRackID"));
    EXPECT_FALSE(settings.contains("Setup/MixRackOptionCards"));
    EXPECT_FALSE(cApplicationLauncher::IsRestartRequested());
}

TEST_F(OfflineSetupPageTest, ModelsAndCardsApplyAfterTheExpandersAndRestart)
{
    LoadPage();
    SetComboRow("mixRackCombo", 0);
    EXPECT_TRUE(ApplyEnabled());
    SetComboRow("mixRackCombo", 2);
    EXPECT_FALSE(ApplyEnabled());
    SetComboRow("mixRackCombo", 1);
    SetComboRow("ioPort2Combo", 2);
    SetComboRow("ioPort5Combo", 8);
    ASSERT_TRUE(Click("zvSwitch", Zv(0)));

    // The expander is loaded first (no restart of its own), then the rest is
    // stored and the system restarts.
    EXPECT_TRUE(ApplyEndsTheLoop());
    QSettings settings;
    EXPECT_TRUE(settings.value("Zv32 0 Connected").toBool());
    EXPECT_EQ(settings.value("Setup/MixRackID").toInt(), 2);
    EXPECT_EQ(settings.value("Setup/ConsoleID").toInt(), 8);
    // Ports showing no card store none.
    EXPECT_EQ(settings.value("Setup/MixRackOptionCards").toStringList(), (QStringList{"0", "4", "0"}));
    EXPECT_EQ(settings.value("Setup/SurfaceOptionCards").toStringList(), (QStringList{"0", "12"}));
    EXPECT_TRUE(cApplicationLauncher::IsRestartRequested());
}

TEST_F(OfflineSetupPageTest, NothingIsAppliedWhileConnected)
{
    LoadPage(true);
    SetComboRow("surfaceCombo", 2);
    ASSERT_TRUE(Click("zvSwitch", Zv(1)));
    EXPECT_FALSE(ApplyEnabled());
    EXPECT_FALSE(ApplyEndsTheLoop());
    EXPECT_FALSE(QSettings().contains("Setup/ConsoleID"));
    EXPECT_FALSE(QSettings().contains("Zv32 1 Connected"));
    EXPECT_FALSE(cApplicationLauncher::IsRestartRequested());
}

TEST_F(OfflineSetupPageTest, StoredChoicesTheListsDoNotOfferShowEmpty)
{
    QSettings settings;
    settings.setValue("Setup/MixRackID", 5);
    settings.setValue("Setup/MixRackOptionCards", QStringList{"8", "3f", "77"});
    settings.setValue("Setup/SurfaceOptionCards", QStringList{"12", "zz"});
    settings.setValue("Zv32 1 Connected", true);
    settings.setValue("Zv32 1/Slot 2 CardId", 9);
    LoadPage();
    EXPECT_EQ(ComboRow("mixRackCombo"), -1);
    EXPECT_EQ(Item("ioPort1Combo")->property("currentText").toString(), "Ethersound");
    EXPECT_EQ(Item("ioPort2Combo")->property("currentText").toString(), "None");
    EXPECT_EQ(ComboRow("ioPort3Combo"), -1);
    EXPECT_EQ(Item("ioPort4Combo")->property("currentText").toString(), "Waves 3");
    EXPECT_EQ(ComboRow("ioPort5Combo"), -1);
    EXPECT_TRUE(Item("zvSwitch", Zv(1))->property("checked").toBool());
    EXPECT_EQ(Item("cardCombo", Zv(1), 2)->property("currentIndex").toInt(), -1);

    // Without a mix-rack model to store, a card change cannot be applied.
    SetComboRow("ioPort3Combo", 1);
    EXPECT_FALSE(ApplyEnabled());
    SetComboRow("mixRackCombo", 0);
    EXPECT_TRUE(ApplyEnabled());
}

TEST_F(OfflineSetupPageTest, TheFirstRunBoxIsStoredAtOnce)
{
    LoadPage();
    ASSERT_TRUE(Click("showInitialSetupBox"));
    EXPECT_FALSE(QSettings().value("Setup/ShowInitialSetup", true).toBool());
    EXPECT_FALSE(ApplyEnabled());
    ASSERT_TRUE(Click("showInitialSetupBox"));
    EXPECT_TRUE(QSettings().value("Setup/ShowInitialSetup", false).toBool());
}

class InitialSystemSetupDialogTest : public cSystemPagesTest
{
protected:
    // The dialog as the program shows it, answered from inside its own loop.
    bool ShowAndAnswer(const std::function<void(QDialog*, cInitialSystemSetupDialog*)>& answer)
    {
        ForgetPendingQuit();
        bool answered = false;
        // Looks for the dialog on every pass of the event loop until it runs
        // its own loop (a bounded number of passes).
        QTimer poll;
        poll.setInterval(0);
        int passes = 0;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QDialog* dialog = nullptr;
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                auto* candidate = qobject_cast<QDialog*>(widget);
                if (candidate && candidate->isVisible() && candidate->findChild<cInitialSystemSetupDialog*>())
                    dialog = candidate;
            }
            if (!dialog) {
                if (++passes > 100000) {
                    poll.stop();
                    for (QWidget* widget : QApplication::topLevelWidgets())
                        if (auto* other = qobject_cast<QDialog*>(widget); other && other->isVisible())
                            other->reject();
                }
                return;
            }
            poll.stop();
            answered = true;
            answer(dialog, dialog->findChild<cInitialSystemSetupDialog*>());
            // Whatever the answer did, the dialog ends here.
            if (dialog->isVisible())
                dialog->reject();
        });
        poll.start();
        const bool shown = cInitialSystemSetupDialog::ShowIfRequested();
        EXPECT_TRUE(shown);
        EXPECT_TRUE(answered);
        return shown && answered;
    }
    // A quit that code run earlier asked for while no loop ran (the
    // application's shutdown in another test) stays pending and would end the
    // dialog's loop before it showed. The program shows the dialog before its
    // main loop with none pending: the application's loop, run once, forgets it.
    static void ForgetPendingQuit()
    {
        QTimer end;
        end.setSingleShot(true);
        QObject::connect(&end, &QTimer::timeout, [] { QCoreApplication::exit(); });
        end.start(0);
        QCoreApplication::exec();
    }
    static QQuickItem* ItemOf(cInitialSystemSetupDialog* content, const char* name)
    {
        return FindItem(content->rootObject(), name);
    }
    void ClickIn(cInitialSystemSetupDialog* content, const char* name)
    {
        QQuickItem* item = ItemOf(content, name);
        ASSERT_NE(item, nullptr) << name;
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(content, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
        Settle();
    }
};

TEST_F(InitialSystemSetupDialogTest, OKStoresTheDefaultChoiceAndCloses)
{
    QRect geometry;
    QSize hint;
    Qt::WindowFlags flags;
    int result = -1;
    ASSERT_TRUE(ShowAndAnswer([&](QDialog* dialog, cInitialSystemSetupDialog* content) {
        Settle();
        flags = dialog->windowFlags();
        geometry = dialog->geometry();
        hint = content->sizeHint();
        EXPECT_EQ(ItemOf(content, "mixRackCombo")->property("currentText").toString(), "Restavo");
        EXPECT_EQ(ItemOf(content, "surfaceCombo")->property("currentText").toString(), "Kestrow");
        EXPECT_TRUE(ItemOf(content, "showAgainBox")->property("checked").toBool());
        // Nothing is stored before "OK".
        EXPECT_FALSE(QSettings().contains("Setup/MixRackID"));
        ClickIn(content, "okButton");
        result = dialog->isVisible() ? -1 : dialog->result();
    }));
    EXPECT_TRUE(flags.testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(geometry.size(), hint);
    EXPECT_FALSE(hint.isEmpty());
    EXPECT_EQ(result, int(QDialog::Accepted));
    QSettings settings;
    EXPECT_EQ(settings.value("Setup/MixRackID").toInt(), 3);
    EXPECT_EQ(settings.value("Setup/ConsoleID").toInt(), 8);
    EXPECT_TRUE(settings.value("Setup/ShowInitialSetup").toBool());
}

// At the dialog's own size and drawn larger on a dense screen (1.8 times on
// a 3840 x 2160 screen): each combo box stands inside its group, each group
// inside the dialog, and each group's title on its frame's top edge, clear of
// the combo box under it. The title had grown with the dialog while its place
// and the group's margins had not, and the combo box hid its lower half.
TEST_F(InitialSystemSetupDialogTest, TextFitEachComboStandsInsideItsGroupAndTheDialog)
{
    // The shared engine's scale is given back however the test ends.
    struct sScaleRestorer {
        QQmlContext* mRoot;
        QVariant mBefore;
        ~sScaleRestorer() { mRoot->setContextProperty(cQMLEngineManager::kScreenScalingFactorProperty, mBefore); }
    };
    QQmlContext* root = cQMLEngineManager::Instance()->GetEngine()->rootContext();
    const sScaleRestorer restorer{root, root->contextProperty(cQMLEngineManager::kScreenScalingFactorProperty)};
    for (const double scale : {1.0, 1.8, 2.5}) {
        SCOPED_TRACE(scale);
        root->setContextProperty(cQMLEngineManager::kScreenScalingFactorProperty, scale);
        ASSERT_TRUE(ShowAndAnswer([&](QDialog* dialog, cInitialSystemSetupDialog* content) {
            Settle();
            const auto sceneRect = [](QQuickItem* item) {
                return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
            };
            const QRectF all = sceneRect(content->rootObject());
            EXPECT_EQ(all.size().toSize(), dialog->size());
            for (const auto& pair : {std::make_pair("mixRackGroup", "mixRackCombo"),
                                     std::make_pair("surfaceGroup", "surfaceCombo")}) {
                QQuickItem* group = ItemOf(content, pair.first);
                QQuickItem* combo = ItemOf(content, pair.second);
                ASSERT_NE(group, nullptr) << pair.first;
                ASSERT_NE(combo, nullptr) << pair.second;
                QQuickItem* plate = FindItem(group, "groupBoxTitlePlate");
                QQuickItem* frame = FindItem(group, "groupBoxFrame");
                ASSERT_NE(plate, nullptr) << pair.first;
                ASSERT_NE(frame, nullptr) << pair.first;
                const QRectF groupRect = sceneRect(group), comboRect = sceneRect(combo),
                             plateRect = sceneRect(plate), frameRect = sceneRect(frame);
                EXPECT_TRUE(groupRect.contains(comboRect))
                    << pair.second << " at " << comboRect.x() << ".." << comboRect.right() << " in its group at "
                    << groupRect.x() << ".." << groupRect.right();
                EXPECT_TRUE(all.contains(groupRect)) << pair.first;
                EXPECT_LE(plateRect.bottom(), comboRect.top())
                    << pair.first << ": title down to " << plateRect.bottom() << ", combo from " << comboRect.top();
                // On the frame's top edge, not above or below it.
                EXPECT_LT(plateRect.top(), frameRect.top()) << pair.first;
                EXPECT_GT(plateRect.bottom(), frameRect.top()) << pair.first;
            }
        }));
    }
}

TEST_F(InitialSystemSetupDialogTest, UntickedTheDialogIsNotShownAgain)
{
    ASSERT_TRUE(ShowAndAnswer([&](QDialog*, cInitialSystemSetupDialog* content) {
        Settle();
        ItemOf(content, "surfaceCombo")->setProperty("currentIndex", 2);
        ClickIn(content, "showAgainBox");
        EXPECT_FALSE(ItemOf(content, "showAgainBox")->property("checked").toBool());
        ClickIn(content, "okButton");
    }));
    QSettings settings;
    EXPECT_EQ(settings.value("Setup/ConsoleID").toInt(), 10);
    EXPECT_FALSE(settings.value("Setup/ShowInitialSetup").toBool());
    EXPECT_FALSE(cInitialSystemSetupDialog::ShowIfRequested());
}

// A quit left pending from before does not end the dialog unanswered.
TEST_F(InitialSystemSetupDialogTest, AQuitAskedForOutsideAnyLoopDoesNotEndTheDialog)
{
    QCoreApplication::quit();
    EXPECT_TRUE(ShowAndAnswer([&](QDialog*, cInitialSystemSetupDialog* content) { ClickIn(content, "okButton"); }));
    EXPECT_TRUE(QSettings().contains("Setup/ConsoleID"));
}

// The boot report counts from the program's start: the time the first-run
// dialog stood open (two minutes on the dialog's clock here) is left out.
TEST_F(InitialSystemSetupDialogTest, TheTimeInTheDialogIsNotCountedAsStartUp)
{
    static qint64 fakeNow = 1000000;
    const auto realClock = cInitialSystemSetupDialog::sClock;
    cInitialSystemSetupDialog::sClock = [] { return fakeNow; };
    const qint64 startBefore = gApplicationStartTime;
    gApplicationStartTime = 990000;
    const bool answered = ShowAndAnswer([&](QDialog*, cInitialSystemSetupDialog* content) {
        Settle();
        fakeNow += 120000;
        ClickIn(content, "okButton");
    });
    EXPECT_EQ(gApplicationStartTime, 990000 + 120000);
    gApplicationStartTime = startBefore;
    cInitialSystemSetupDialog::sClock = realClock;
    EXPECT_TRUE(answered);
}

} // namespace
