// Drives the editor program for the touch screen's end-to-end test. It never
// presses anything itself: it tells the test where the login list, the
// Login key, the picture's Meters key, a Sel key and the scene Next key stand
// on the screen, and reports each change of what the touch screen shows (the
// screen-select state, the main area's form, the Meters LED, the selected
// channel, the north-west corner's scene panel). With each report of the main
// area it saves a picture of that form as the dialog itself draws it, so that
// the test can compare the screen with it. The test presses the keys from
// outside, as a user would, and ends the program with SIGTERM. For the FX
// units (EditorTouchScreenFX.h) it loads the programs the test asks for into
// unit 1 and reports what the FX Unit page and the FX page show of them. For
// a scene range update and an FX unit's wet level across a scene recall
// (EditorTouchScreenScenes.h) it reports the Update Scene Range pull-out, the
// rack's scene files and the insert page's Wet, and sets what the test asks.
//
// With VORDA_DRIVER_PREPARE_USERS set it plays the session before: the Admin
// is given a password and a second user without one is made, as on the user
// profiles page, and the rack is given two mono FX sends, as the Mixer Config
// page applies them; then the program is closed. The next start finds the
// saved user (the Admin) needing a password, so nobody is logged in, and the
// rack with its FX sends.
#include "EditorDrivers.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/NotificationWidgetState.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "KRX/KRXEditor/Application.h"
#include "KRX/KRXEditor/ApplicationLauncher.h"
#include "KRX/KRXEditor/EditorMain.h"
#include "KRX/KRXQtGUIComponents/FormBase.h"
#include "KRX/KRXQtGUIComponents/FormHolder.h"
#include "KRX/TouchScreen/Core/UserInterfaceDialog.h"
#include "KRX/KRXQtGUIComponents/KRXListboxWidget.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/PreferencesManagerClient.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "KRX/KRXCommon/Surface/SceneManagement/StageBoxSceneManagerIntermediateData.h"
#include "KRX/KRXQtGUIComponents/PopupMessage.h"
#include "KRX/KRXQtGUIComponents/ScenesListboxWidget.h"
#include "KRX/KRXQtGUIComponents/Tab.h"
#include "KRX/StageBox/Core/MIDI/TCPMidiServerThread.h"
#include "KRX/StageBox/Core/NolbaBox.h"
#include "KRX/TouchScreen/Core/DeviceStatusWidget.h"
#include "KRX/TouchScreen/Core/SystemInfoPanel.h"
#include "KRX/TouchScreen/Forms/HomeScreen.h"
#include "KRX/TouchScreen/Forms/LoginForm.h"
#include "KRX/TouchScreen/Forms/Scenes/ScenesForm.h"
#include "KRX/TouchScreen/Forms/Scenes/ScenesTabForm.h"
#include "KRX/TouchScreen/Forms/Scenes/GlobalSceneSafesForm.h"
#include "KRX/TouchScreen/Forms/Scenes/ScenePlaylistForm.h"
#include "KRX/TouchScreen/Forms/Scenes/SceneSafesTableItemDelegate.h"
#include "KRX/KRXQtGUIComponents/TabBar.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/TableView.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QZNet/Core/SystemBuilder.h"
#include "QtGUIComponents/Widgets/ListboxWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/qml/QQuickWidgetWithOwnContext.h"

#include "EditorDriverSupport.h"
#include "EditorStillPicture.h"
#include "EditorTouchScreenFX.h"
#include "EditorTouchScreenScenes.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QImage>
#include <QPixmap>
#include <QQuickItem>
#include <QTcpSocket>
#include <QTimer>

#include <cmath>
#include <cstdio>

namespace {

using namespace EditorDriverSupport;

QString RectText(const QRect& r)
{
    return QString("%1 %2 %3 %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QRect GlobalRect(const QWidget* widget)
{
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

QRect ItemRect(const cQQuickWidgetWithOwnContext* view, const QQuickItem* item)
{
    const QPointF at = item->mapToScene(QPointF(0, 0));
    return QRect(view->mapToGlobal(QPoint(int(std::lround(at.x())), int(std::lround(at.y())))),
                 QSize(int(item->width()), int(item->height())));
}

// The background the main widget is given, made the same way: the picture
// scaled by the screen factor, each side to the nearest whole point.
QImage ExpectedBackground()
{
    const double s = cScreenScaling::GetScalingFactor();
    const QPixmap art(":/Backgrounds/Background01.png");
    return art.scaled(int(std::lround(art.width() * s)), int(std::lround(art.height() * s)), Qt::IgnoreAspectRatio,
                      Qt::SmoothTransformation)
        .toImage();
}

struct sShown {
    int mState = -1;
    QString mMain;
    int mLed = -1;
    QString mChannel;
    int mNorthWest = 1 << 30;
    bool mLarge = false;
    // The scenes screen, when shown: its tabs, whether scene 1 holds data,
    // the question open on it ("-" none) and the Scenes LED.
    QString mScenes;
    // Unit 1's program and the effect screens of the FX Unit page.
    QString mFX;
    // The scene range and the pull-out that updates it; unit 1 on an insert.
    QString mRange;
    // Where the keys the test presses stand now: the picture moves them.
    QString mKeys;
    bool operator==(const sShown& o) const
    {
        return mState == o.mState && mMain == o.mMain && mLed == o.mLed && mChannel == o.mChannel &&
               mNorthWest == o.mNorthWest && mLarge == o.mLarge && mScenes == o.mScenes && mFX == o.mFX &&
               mRange == o.mRange && mKeys == o.mKeys;
    }
};

// The scenes screen's report and the places of its row 1, Store and Go.
void DescribeScenes(cFormHolder* main, QQuickItem* scenesKey, QString& scenes, QStringList& keys)
{
    auto* screen = main ? qobject_cast<cScenesTabForm*>(main->GetForm()) : nullptr;
    cScenesForm* page = screen ? screen->GetScenesForm() : nullptr;
    if (!page) {
        scenes = "-";
        return;
    }
    QStringList tabs;
    for (int tab = 0; tab < 3; ++tab)
        tabs << screen->GetTab(tab)->GetLabel().replace(' ', '_');
    cSceneManagerIntermediateClient* client = cUIManagerHolder::Instance()->GetSceneManagerIntermediateClient();
    const bool marked = client && client->GetStageBoxIntermediateData()->GetSceneExistsWithData(0);
    // The question shown, if any: a displayed popup sits on its holder's layer.
    cPopupMessage* shownQuestion = nullptr;
    for (cPopupMessage* question : {page->GetRecallPopup(), page->GetStorePopup(), page->GetDeletePopup(),
                                    page->GetPastePopup(), page->GetUnlockPopup()})
        if (question && question->IsDisplaying())
            shownQuestion = question;
    const QString popup = shownQuestion ? shownQuestion->GetTitleLabel()->GetText().replace(' ', '_') : QString("-");
    const Ui_cScenesForm& ui = page->Ui();
    const QString row1 = ui.mSceneList->GetItemDescriptionAtIndex(0).replace(' ', '_');
    cPreferencesManagerClient* preferences = cUIManagerHolder::Instance()->GetPreferencesManagerClient();
    scenes = QString("tabs=%1 row1=%2 marked=%3 popup=%4 sled=%5 confirm=%6")
                 .arg(tabs.join(','), row1)
                 .arg(int(marked))
                 .arg(popup)
                 .arg(scenesKey ? int(scenesKey->property("value").toBool()) : -1)
                 .arg(preferences ? int(preferences->GetSceneEditingConifmration()) : -1);
    const int rowHeight = ui.mSceneList->GetItemHeight();
    const QRect list = GlobalRect(ui.mSceneList);
    keys << QString("sceneRow1 %1").arg(RectText(QRect(list.topLeft(), QSize(list.width(), rowHeight))));
    keys << QString("sceneStore %1").arg(RectText(GlobalRect(ui.mStoreButton)));
    keys << QString("sceneGo %1").arg(RectText(GlobalRect(ui.mRecallButton)));
    keys << QString("sceneUpdate %1").arg(RectText(GlobalRect(ui.mUpdateScenesButton)));
    if (shownQuestion && shownQuestion->GetButtons().size() > 1)
        keys << QString("sceneNo %1").arg(RectText(GlobalRect(shownQuestion->GetButtons()[1])));
    // The tabs, and the cue list editor's and the global safes' pages when shown.
    for (cStyledTab* tab : screen->findChildren<cStyledTab*>())
        for (int i = 0; i < 3; ++i)
            if (tab->GetTab() == screen->GetTab(i) && tab->isVisible())
                keys << QString("sceneTab%1 %2").arg(i + 1).arg(RectText(GlobalRect(tab)));
    QString cues = "-", cue1 = "-", safes = "-";
    if (cScenePlaylistForm* editor = screen->GetScenePlaylistForm(); editor && editor->isVisible()) {
        const Ui_cScenePlaylistForm& cue = editor->Ui();
        cues = cue.mDropHelpLabel->isVisible() ? "help" : QString::number(cue.mCurrentPlaylistListbox->GetItemCount());
        if (cue.mCurrentPlaylistListbox->GetItemCount() > 0)
            cue1 = cue.mCurrentPlaylistListbox->GetItemDescriptionAtIndex(0).replace(' ', '_');
        const QRect all = GlobalRect(cue.mAllScenesListBox);
        keys << QString("allRow1 %1").arg(
            RectText(QRect(all.topLeft(), QSize(all.width(), cue.mAllScenesListBox->GetItemHeight()))));
        keys << QString("cueList %1").arg(RectText(GlobalRect(cue.mCurrentPlaylistListbox)));
    }
    if (cGlobalSceneSafesForm* global = screen->GetGlobalSceneSafesForm(); global && global->isVisible()) {
        auto* delegate = qobject_cast<cSceneSafesTableItemDelegate*>(global->Ui().mSafesTable->itemDelegate());
        const QAbstractItemModel* model = global->Ui().mSafesTable->model();
        safes = QString("%1,%2").arg(delegate ? "Safe" : "-").arg(model ? model->rowCount() : 0);
    }
    scenes += QString(" cues=%1 cue1=%2 safes=%3").arg(cues, cue1, safes);
}

// The rack listens on its MIDI port, or the home page has been told that it
// cannot. Then the error, which belongs to the program beside this one that
// holds the port, is cleared and its panel closed, as a user would: the home
// page is the one a free port gives, whenever the error came.
bool MIDIPortDecided(cApplication* app, cUserInterfaceDialog* dialog)
{
    cTCPMidiServerThread* midi = app->GetStageBox() ? app->GetStageBox()->GetTCPMIDIServerThread() : nullptr;
    if (!midi)
        return true;
    if (const quint16 port = midi->WaitForListening(0); port != 0) {
        // The offline rack answers this machine only: bound to loopback, and
        // a program here reaches it there.
        QTcpSocket client;
        client.connectToHost(QHostAddress(QHostAddress::LocalHost), port);
        const bool connected = client.waitForConnected(5000);
        Say(QString("midi over tcp bound %1 port %2 connect %3")
                .arg(midi->ListeningAddress().toString())
                .arg(port)
                .arg(connected ? "ok" : client.errorString()));
        return true;
    }
    const cHomeScreen* home = dialog->findChild<cHomeScreen*>();
    cSystemInfoPanel* panel = home ? home->GetSystemInfoPanel() : nullptr;
    if (!panel || !panel->GetSurfaceStatus()->GetGenericErrorWrapper())
        return false;
    panel->ClearErrorNotifications();
    if (cNotificationWidgetState* state = cUIManagerHolder::Instance()->GetNotificationWidgetState())
        state->NotificationsChecked();
    if (cSwitchWidget* pressed = panel->GetPressedButton()) {
        pressed->SetState(0);
        panel->HandleDeviceButtonPress(pressed);
        panel->DisplaySelectedDevice();
    }
    Say("the rack's MIDI port is held by another program: its error cleared");
    return true;
}

} // namespace

int EditorTouchScreenDriverMain(int argc, char** argv)
{
    enum eStep { eWaitLogin, eWaitInterface, eWatch, ePrepared };
    const bool prepare = qEnvironmentVariableIsSet("VORDA_DRIVER_PREPARE_USERS");
    // Every wait is bounded: a step that does not complete in its time ends
    // the program with 3.
    const qint64 limitMs = 90000;
    const QString out = qEnvironmentVariable("VORDA_DRIVER_OUT", QDir::tempPath());
    eStep step = eWaitLogin;
    qint64 stepStart = QDateTime::currentMSecsSinceEpoch();
    qint64 idleSince = 0;
    qint64 lastReport = 0;
    int grabs = 0;
    sShown shown;
    // The state waiting for its page to stand still, and its pictures. A page
    // fills in after it is shown (pictures decoded on Qt's image thread,
    // values arriving over its links), so the state is told once nothing on
    // the page moves and two grabs 300 ms apart agree, or after 5 s whatever
    // the page shows.
    sShown pendingFor;
    cEditorStillPicture pending(300, 5000);
    EditorTouchScreenFX::cProgramRequest programRequest(out + "/fx-program");
    EditorTouchScreenFX::cSettledPlaces sendPlaces;
    bool patched = false;
    bool metered = false;
    bool fxSendsSent = false;
    qint64 interfaceSince = 0;
    bool midiDecided = false;
    EditorTouchScreenScenes::cSceneSeeder seeder(out + "/scene-seed");
    int inserted = 0;
    EditorTouchScreenScenes::cRangeSetter rangeSetter(out + "/scene-range");
    EditorTouchScreenScenes::cRequest wetRequest(out + "/fx-wet");
    bool inputTwo = false;
    // Scene recalls the rack reports, counted on the GUI thread.
    int recalls = 0;
    bool recallsCounted = false;
    return RunEditor(argc, argv, [&](cApplicationLauncher& launcher) {
        auto* timer = new QTimer(&launcher);
        timer->setInterval(20);
        QObject::connect(timer, &QTimer::timeout, [&] {
            const qint64 now = QDateTime::currentMSecsSinceEpoch();
            if (step != eWatch && now - stepStart > limitMs) {
                Say(step == ePrepared ? QString("the rack did not report the mixer configuration with two mono FX sends "
                                                "and an idle builder in time")
                                      : QString("step %1 did not complete in time").arg(int(step)));
                QCoreApplication::exit(3);
                return;
            }
            cApplication* app = cApplication::Instance();
            cUserInterfaceDialog* dialog = app ? app->GetUserInterfaceDialog() : nullptr;
            if (!dialog || !app->IsMainQmlLoaded() || !app->GetQmlView() || !app->GetQmlView()->rootObject()) {
                if (now - lastReport > 5000) {
                    lastReport = now;
                    Say("waiting for the main window");
                }
                return;
            }
            // Drawn and linked once the builder has been idle a while.
            if (!gSystemBuilder || gSystemBuilder->IsBusy()) {
                idleSince = 0;
                return;
            }
            if (idleSince == 0)
                idleSince = now;
            const bool settled = now - idleSince >= 1500;
            const cQQuickWidgetWithOwnContext* view = app->GetQmlView();
            QQuickItem* root = view->rootObject();
            switch (step) {
            case eWaitLogin: {
                cFormHolder* full = dialog->GetFormAt(FORM_POSITION_FULL_SCREEN);
                auto* login = full && full->isVisible() ? qobject_cast<cLoginForm*>(full->GetForm()) : nullptr;
                if (!login) {
                    // Somebody may be logged in already: the interface comes at once.
                    if (dialog->GetNorthWestCornerFormHolder() && settled)
                        step = eWaitInterface;
                    return;
                }
                if (!settled || !pending.Still(full, now, [&] { return full->grab().toImage(); }))
                    return;
                cListboxWidget* list = login->GetUi().mUserProfileSelect;
                const QString grab = out + "/login.png";
                pending.Picture().save(grab);
                pending.Reset();
                Say(QString("login grab %7 dialog %1 list %2 rowheight %3 selected %4 rows %5 key %6")
                        .arg(RectText(GlobalRect(dialog)), RectText(GlobalRect(list)))
                        .arg(list->GetItemHeight())
                        .arg(list->GetSelectedIndex())
                        .arg(list->GetItemCount())
                        .arg(RectText(GlobalRect(login->GetUi().mLoginButton)), grab));
                step = eWaitInterface;
                stepStart = now;
                return;
            }
            case eWaitInterface: {
                if (dialog->GetLoginMenuHandler() || !dialog->GetFormAt(FORM_POSITION_MAIN) ||
                    !LeftmostItem(root, "modeMeters") || !settled)
                    return;
                // Another program on the machine (an editor of a test beside
                // this one) may hold the rack's MIDI port: the error then comes
                // to the home page's Surface panel, which it changes. The home
                // page is told once that is decided, or after a while.
                if (interfaceSince == 0)
                    interfaceSince = now;
                if (!midiDecided)
                    midiDecided = MIDIPortDecided(app, dialog) || now - interfaceSince >= 60000;
                if (!midiDecided || !settled)
                    return;
                const double s = cScreenScaling::GetScalingFactor();
                // Points in the gaps between the corner, the West panel and
                // the main area, in the dialog's own coordinates.
                const QImage background = ExpectedBackground();
                QStringList gaps;
                for (const QPoint base : {QPoint(113, 300), QPoint(115, 450), QPoint(50, 56), QPoint(100, 58)}) {
                    const QPoint at(int(base.x() * s), int(base.y() * s));
                    if (background.rect().contains(at))
                        gaps << QString("%1,%2,%3").arg(at.x()).arg(at.y()).arg(QColor(background.pixel(at)).name());
                }
                Say(QString("interface dialog %1 scale %2 gaps %3").arg(RectText(GlobalRect(dialog))).arg(s).arg(gaps.join(' ')));
                step = eWatch;
                if (!prepare)
                    return;
                cUIUserProfileManager* profiles = cUIManagerHolder::Instance()->GetUIUserProfileManager();
                cUserProfile admin = profiles->GetUserProfile(0);
                admin.SetPasswordHash(0x2468ACE0);
                profiles->SetUserProfile(0, admin);
                cUserProfile guest;
                guest.SetName("Guest");
                guest.SetActive(true);
                profiles->SetUserProfile(1, guest);
                Say("users prepared");
                step = ePrepared;
                stepStart = now;
                return;
            }
            case ePrepared:
                // The profiles go to the rack on its next ticks; it keeps them, and
                // the mixer configuration once it has rebuilt its mixes.
                if (!EditorTouchScreenFX::GiveRackFXSends(fxSendsSent) || !settled || now - stepStart < 3000)
                    return;
                Say("mixer configuration with two mono FX sends");
                step = eWatch;
                app->CloseApplication();
                return;
            case eWatch: {
                sShown now;
                now.mState = int(dialog->GetCurrentTFTState());
                cFormHolder* main = dialog->GetFormAt(FORM_POSITION_MAIN);
                const bool mainShown = main && main->isVisible() && main->GetForm();
                now.mMain = mainShown ? QString(main->GetForm()->metaObject()->className()) : QString("none");
                QQuickItem* meters = LeftmostItem(root, "modeMeters");
                now.mLed = meters ? int(meters->property("value").toBool()) : -1;
                cChannel* channel =
                    cUIManagerHolder::HasInstance() ? cUIManagerHolder::Instance()->GetCurrentlySelectedChannel() : nullptr;
                now.mChannel = channel ? channel->GetName().simplified().replace(' ', '_') : QString("none");
                const QWidget* panel =
                    dialog->GetNorthWestCornerForm() ? dialog->GetNorthWestCornerForm()->findChild<QWidget*>("mCurrentWidget") : nullptr;
                now.mNorthWest = panel ? panel->y() : 1 << 30;
                QQuickItem* image = LeftmostItem(root, "touchScreenImage");
                now.mLarge = !image || image->state() == "large";
                QStringList keys;
                DescribeScenes(mainShown ? main : nullptr, LeftmostItem(root, "modeScenes"), now.mScenes, keys);
                // Asked for by the test: the Scene Editing Confirmation preference on while its
                // file is there, as the option's switch would set it; off again once it is gone.
                if (cUIManagerHolder::HasInstance())
                    if (cPreferencesManagerClient* preferences =
                            cUIManagerHolder::Instance()->GetPreferencesManagerClient())
                        preferences->SetSceneEditingConifmration(QFile::exists(out + "/scenes-confirm") ? 1 : 0);
                programRequest.Poll();
                seeder.Poll();
                EditorTouchScreenScenes::InsertUnitOnInputTwo(dialog, out + "/fx-insert", inserted);
                EditorTouchScreenScenes::SelectInputTwo(out + "/select-input2", inputTwo);
                rangeSetter.Poll(dialog);
                EditorTouchScreenScenes::SetWet(mainShown ? main->GetForm() : nullptr, wetRequest);
                if (!recallsCounted && cUIManagerHolder::HasInstance())
                    if (cSceneManagerIntermediateClient* client =
                            cUIManagerHolder::Instance()->GetSceneManagerIntermediateClient()) {
                        QObject::connect(client, &cSceneManagerIntermediateClient::SceneRecalledSignal, dialog,
                                         [&recalls] { ++recalls; });
                        recallsCounted = true;
                    }
                now.mRange = EditorTouchScreenScenes::DescribeRange(dialog, keys) +
                             EditorTouchScreenScenes::DescribeInsert(mainShown ? main->GetForm() : nullptr, recalls, keys);
                EditorTouchScreenFX::PatchFXSendOneToUnitOne(out + "/fx-patch", patched);
                EditorTouchScreenFX::PostDynamicEQMeters(mainShown ? main->GetForm() : nullptr, out + "/fx-meters",
                                                         metered);
                now.mFX = EditorTouchScreenFX::Describe(dialog, mainShown ? main->GetForm() : nullptr, keys);
                {
                    // Only while the banks are in front: under a large touch screen's
                    // blocking layer no key of theirs takes a press.
                    QStringList sendKeys;
                    if (!now.mLarge)
                        EditorTouchScreenFX::DescribeSendKeys(app, sendKeys);
                    keys << sendPlaces.Settled(sendKeys, QDateTime::currentMSecsSinceEpoch());
                }
                for (const char* name : {"modeMeters", "modeFX", "modeScenes", "selKey", "nextKey", "newKey", "storeKey",
                                         "touchScreenImageFrame"}) {
                    QQuickItem* item = LeftmostItem(root, name);
                    keys << QString("%1 %2").arg(name, item ? RectText(ItemRect(view, item)) : QString("0 0 0 0"));
                }
                keys << QString("dialog %1").arg(RectText(GlobalRect(dialog)));
                const QWidget* east = dialog->findChild<QWidget*>("mEastFormHolder");
                keys << QString("eastPanel %1").arg(east && east->isVisible() ? RectText(GlobalRect(east)) : QString("0 0 0 0"));
                now.mKeys = keys.join(' ');
                if (now == shown)
                    return;
                QString grab = "-";
                if (mainShown && (now.mMain != shown.mMain || now.mState != shown.mState || now.mChannel != shown.mChannel ||
                                  now.mScenes != shown.mScenes || EditorTouchScreenFX::PageOf(now.mFX) != EditorTouchScreenFX::PageOf(shown.mFX) ||
                                  (now.mLarge != shown.mLarge && now.mFX.contains("fxpage=c")))) {
                    // As the screen shows it: the main widget's background through the holder.
                    if (!(pendingFor == now)) {
                        pendingFor = now;
                        pending.Reset();
                    }
                    if (!pending.Still(main, QDateTime::currentMSecsSinceEpoch(), [&] {
                            return dialog->grab(QRect(main->mapTo(dialog, QPoint(0, 0)), main->size())).toImage();
                        }))
                        return;
                    grab = QString("%1/main-%2.png").arg(out).arg(++grabs);
                    pending.Picture().save(grab);
                    pendingFor = sShown();
                    pending.Reset();
                }
                shown = now;
                Say(QString("state tft=%1 main=%2 led=%3 channel=%4 nw=%5 large=%6 %10 %11%12 at %7 grab %8 keys %9")
                        .arg(now.mState)
                        .arg(now.mMain)
                        .arg(now.mLed)
                        .arg(now.mChannel)
                        .arg(now.mNorthWest)
                        .arg(int(now.mLarge))
                        .arg(mainShown ? RectText(GlobalRect(main)) : QString("0 0 0 0"), grab, now.mKeys,
                             "scenes " + now.mScenes, now.mFX, now.mRange));
                return;
            }
            }
        });
        timer->start();
    });
}
