// Drives the editor for the rights test. With VORDA_DRIVER_PREPARE_USERS set
// it is the session before: the Admin gets a password and "Guest" (password
// 1234) every right but those of the Setup and Memories tabs; then it ends.
// Otherwise it reports the login list and the password keyboard, which the
// test works with the X pointer and the X keyboard, and once Guest is logged
// in it walks the table of guarded pages: each right taken, the page touched
// (the touch lands on the cover, which tells the user so), the right given
// back while Guest stays logged in, the page touched again (the touch reaches
// the page). The show page stores a show by its Store Show key and a typed
// name once the right is back, and none before.
#include "EditorDrivers.h"
#include "KRX/KRXCommon/FileLocations.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UserPermissionGroups.h"
#include "KRX/KRXEditor/Application.h"
#include "KRX/KRXEditor/ApplicationLauncher.h"
#include "KRX/KRXEditor/EditorMain.h"
#include "KRX/KRXQtGUIComponents/BlockingWidget.h"
#include "KRX/KRXQtGUIComponents/FormHolder.h"
#include "KRX/KRXQtGUIComponents/PopupMessage.h"
#include "KRX/KRXQtGUIComponents/ProjectUIUtility.h"
#include "KRX/TouchScreen/Forms/KeyboardForm.h"
#include "KRX/TouchScreen/Core/SystemInfoPanel.h"
#include "KRX/TouchScreen/Forms/HomeScreen.h"
#include "KRX/TouchScreen/Forms/LoginForm.h"
#include "KRX/TouchScreen/Forms/Processing/PreampForm.h"
#include "KRX/TouchScreen/Forms/ProcessingForm.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "KRX/TouchScreen/Forms/SurfaceLockForm.h"
#include "KRX/TouchScreen/Forms/Setup/Config/SetPermissionsForm.h"
#include "KRX/TouchScreen/Forms/Setup/Config/UserProfilesForm.h"
#include "KRX/KRXQtGUIComponents/TabBar.h"
#include "KRX/KRXQtGUIComponents/KRXListboxWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include "EditorDriverSupport.h"
#include "EditorHubPages.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <iterator>

namespace {

using namespace EditorDriverSupport;

// Index of Guest's profile. The preparing session writes the profile there and the later one waits
// for the same number as the current user ID; index 0 is the Admin's.
constexpr UWORD kRightsGuest = 1;

// One guarded page of the walk: what to call it, which right guards it and how to get to it.
struct sRightsRow
{
    // Goes into the report lines and into the picture file names, so it has no spaces.
    const char* mName;
    eUserPermissions mRight;
    eTFTSwitchStates mScreen;
    // Null on the processing row: that page is opened by RightsOpenPreamp, which reads neither tab
    // field.
    const char* mMetaTab;
    const char* mTab;
};

// Walked from first to last. The show row comes first, so the missing file its refused line
// reports is from before the store; the rows after it find the stored show there. That row must
// not stand last, because eStoreTyped goes on to the next row without testing for the end.
const sRightsRow kRightsRows[] = {
    {"show_store", eUP_ShowManager, TFT_SWITCH_SETUP_UTILITY, "Memory", "Show Manager"},
    {"library_store", eUP_LibraryManager, TFT_SWITCH_SETUP_UTILITY, "Memory", "Library Manager"},
    {"mixer_config", eUP_Configuration, TFT_SWITCH_SETUP_MIXRACK, "Config", "Mixer Config"},
    {"date_time", eUP_Utility, TFT_SWITCH_SETUP_UTILITY, "Utility", "Date & Time"},
    {"surface_prefs", eUP_ControlSetup, TFT_SWITCH_SETUP_SURFACE, "Control", "Surface Prefs"},
    // Input 1's preamp on the processing screen: its panel is covered.
    {"input_preamp", eUP_InputPreamp, TFT_SWITCH_PROCESSING, nullptr, "Preamp"},
};

// Input 1 selected and the processing screen's Preamp tab touched: the page
// once it shows.
cPreampForm* RightsOpenPreamp(cUserInterfaceDialog* dialog, cFormBase* shown)
{
    // Takes one step towards the page per call and returns null until the page is up, so the
    // caller repeats it on each tick. The steps are the channel, then the screen, then the tab.
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    cChannel* input = holder->GetChannelManager() ? holder->GetChannelManager()->GetChannel(eInputChannelStrip, 0)
                                                 : nullptr;
    if (!input)
        return nullptr;
    // The selection is left to take effect before anything else is done; a later tick finds the
    // channel selected and goes on.
    if (holder->GetCurrentlySelectedChannel() != input) {
        holder->SetCurrentlySelectedChannel(input);
        return nullptr;
    }
    // A null shown form, as when the main holder is hidden, also ends up here as null and asks for
    // the processing screen.
    auto* processing = qobject_cast<cProcessingForm*>(shown);
    if (!processing) {
        dialog->SetTFTState(TFT_SWITCH_PROCESSING);
        return nullptr;
    }
    if (auto* page = qobject_cast<cPreampForm*>(processing->GetActiveChildForm()); page && page->isVisible())
        return page;
    // A tab that is not there or not visible yet is no failure: the call returns null and the next
    // tick looks again.
    if (auto* tab = processing->findChild<QWidget*>("Preamp Tab Styled"); tab && tab->isVisible())
        QTest::mouseClick(tab->window()->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          tab->mapTo(tab->window(), tab->rect().center()));
    return nullptr;
}

// Where a user touches to act: Store Show on the show page, the preamp
// panel on the preamp page, the page itself elsewhere.
QWidget* RightsTarget(QWidget* page, eUserPermissions right)
{
    // The button is looked up by its object name, so the result is null when the page has none of
    // that name. eRowOpen ends the run on null, while eRowGiven waits for the target.
    if (right == eUP_ShowManager)
        return page->findChild<cSwitchWidget*>("mArchiveNewShowButton");
    if (right == eUP_InputPreamp) {
        // The page may be the preamp form itself, as eRowOpen passes it, or the processing form
        // around it, as eRowGiven passes the main form. The search among the children serves the
        // second case.
        auto* preamp = qobject_cast<cPreampForm*>(page);
        if (!preamp)
            preamp = page->findChild<cPreampForm*>();
        return preamp && preamp->GetPreampBlock() ? preamp->GetPreampBlock()->parentWidget() : nullptr;
    }
    return page;
}

// Gives "x y width height" in screen coordinates, the form in which the report states places to
// click from outside.
QString RightsGlobalRect(const QWidget* w)
{
    const QPoint at = w->mapToGlobal(QPoint(0, 0));
    return QString("%1 %2 %3 %4").arg(at.x()).arg(at.y()).arg(w->width()).arg(w->height());
}

void RightsSetGuest(eUserPermissions right, bool given)
{
    // Changes a single right on a copy of the stored profile and writes the whole profile back, so
    // Guest's name, password and other rights stay as they were.
    cUIUserProfileManager* profiles = cUIManagerHolder::Instance()->GetUIUserProfileManager();
    cUserProfile guest = profiles->GetUserProfile(kRightsGuest);
    guest.SetPermission(given, right);
    profiles->SetUserProfile(kRightsGuest, guest);
}

// A touch at the widget's point as the window system delivers it: to the
// topmost widget there.
void RightsTouch(QWidget* widget, QPoint at)
{
    // The click goes to the native window, and Qt finds the widget under the point. Sent to the
    // widget directly it would pass by a cover lying over it, and the refusal could not be seen.
    QWidget* top = widget->window();
    const QPoint inWindow = widget->mapTo(top, at);
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, Qt::NoModifier, inWindow);
}

// Finds the first cover made for the right, whether it blocks at the moment or not. Null means the
// page has no guard for that right at all.
cPermissionBlockingWidget* RightsCover(QWidget* page, eUserPermissions right)
{
    for (cPermissionBlockingWidget* cover : page->findChildren<cPermissionBlockingWidget*>())
        if (cover->GetPermission() == right)
            return cover;
    return nullptr;
}

// Whether a cover of that right on the page blocks it, or holds the widget.
bool RightsCovered(QWidget* page, eUserPermissions right, const QWidget* holding = nullptr)
{
    // The two questions differ: without a widget a cover counts when it is blocking; with one it
    // counts when the widget is the cover itself or lies inside it, and IsBlocking is not asked.
    for (cPermissionBlockingWidget* cover : page->findChildren<cPermissionBlockingWidget*>())
        if (cover->GetPermission() == right &&
            (holding ? holding == cover || cover->isAncestorOf(holding) : cover->IsBlocking()))
            return true;
    return false;
}

// The cover's notice on the screen, of any cover of that right on the page.
cPopupMessage* RightsNotice(QWidget* page, eUserPermissions right)
{
    for (cPermissionBlockingWidget* cover : page->findChildren<cPermissionBlockingWidget*>())
        if (cover->GetPermission() == right && cover->GetPopup() && cover->GetPopup()->IsDisplaying())
            return cover->GetPopup();
    return nullptr;
}

// Keyboards that exist but are hidden are passed over. Null means none is up, which the steps take
// as a reason to wait or report as 0.
cKeyboardForm* RightsShownKeyboard(QWidget* under)
{
    for (cKeyboardForm* keyboard : under->findChildren<cKeyboardForm*>())
        if (keyboard->isVisible())
            return keyboard;
    return nullptr;
}

// Types the text on the computer's keyboard into the window, then Return.
void RightsType(QWidget* inWindow, const QByteArray& text)
{
    // The keys go to the window, which hands them to its focus widget, so the keyboard's edit must
    // have the focus for the text to arrive there.
    QWindow* window = inWindow->window()->windowHandle();
    for (char c : text)
        QTest::keyClick(window, c);
    QTest::keyClick(window, Qt::Key_Return);
}

// The button of that label on a popup now shown under the widget.
cSwitchWidget* RightsPopupButton(QWidget* under, const QString& label)
{
    // Buttons are told apart by object name, not by the text they show: the label "Yes" matches
    // the name "Yes Button". Popups that are not displayed are skipped, as their buttons cannot be
    // touched.
    for (cPopupMessage* popup : under->findChildren<cPopupMessage*>())
        if (popup->IsDisplaying())
            for (cSwitchWidget* button : popup->GetButtons())
                if (button->objectName() == label + " Button")
                    return button;
    return nullptr;
}

// Null as soon as the full screen holder is hidden or holds another form. eLocked waits for a
// result, and eUnlocked takes null as the sign that the lock has gone.
cSurfaceLockForm* RightsLockForm(cUserInterfaceDialog* dialog)
{
    cFormHolder* full = dialog->GetFormAt(FORM_POSITION_FULL_SCREEN);
    return full && full->isVisible() ? qobject_cast<cSurfaceLockForm*>(full->GetForm()) : nullptr;
}

// The file's presence is the proof of a stored show, so its base name must stay the same as the
// name typed in eRowAllowed.
QString RightsShowFile() { return cFileLocations::UserShowDirectory() + "/GuestShow.tar.gz"; }

} // namespace

// Runs a step machine on a timer. A step either returns, to be tried again on the next tick, or
// acts, reports and calls next. The preparing session goes from eWaitStart to ePrepRead; the other
// starts at eWaitLogin, loops from eRowOpen to eRowAllowed over the table, then locks, unlocks and
// switches the user.
int EditorRightsDriverMain(int argc, char** argv)
{
    // The time-out message prints the step as a number counted from 0: eWaitLogin is 5 and
    // eRowOpen is 9. A step put in the middle shifts the numbers after it.
    enum eStep { eWaitStart, ePrepProfiles, ePrepPermissions, ePrepMemories, ePrepRead, eWaitLogin, eLoginModeKey, eWaitKeyboard, eWaitGuest, eRowOpen, eRowRefused, eRowGiven, eRowAllowed,
                 eStoreTyped, eHome, eLockAsked, eLockPassword, eLocked, eUnlockLogin, eUnlockPassword, eUnlocked,
                 eSwitchLogin, eSwitchPassword, eSwitched, eDone };
    // The variable counts by being set, whatever its value, so setting it to 0 still chooses the
    // preparing session.
    const bool prepare = qEnvironmentVariableIsSet("VORDA_DRIVER_PREPARE_USERS");
    const QString out = qEnvironmentVariable("VORDA_DRIVER_OUT", QDir::tempPath());
    // The limit holds for one step, not for the run, since next restarts the clock. Steps that
    // wait for the test's own clicks and keys must get them within these 90 seconds.
    const qint64 limitMs = 90000;
    eStep step = prepare ? eWaitStart : eWaitLogin;
    qint64 stepStart = QDateTime::currentMSecsSinceEpoch();
    // Start of the idle spell that BuilderIdleFor works with; next clears it, so a new step does
    // not inherit the spell of the one before.
    qint64 idleSince = 0;
    qint64 touchedAt = 0;
    // Index into kRightsRows. It moves on in eRowAllowed, except for the show row, where
    // eStoreTyped moves it.
    size_t row = 0;
    // Running number in the picture names. It is not reset between rows, so two pictures with the
    // same label still get different files.
    int grabs = 0;
    return RunEditor(argc, argv, [&](cApplicationLauncher& launcher) {
        // The launcher owns the timer. The slot uses the variables above by reference, which holds
        // because they live until RunEditor has returned.
        auto* timer = new QTimer(&launcher);
        timer->setInterval(50);
        QObject::connect(timer, &QTimer::timeout, [&] {
            const qint64 now = QDateTime::currentMSecsSinceEpoch();
            // Tested before anything is asked of the application, so a start that never brings up
            // the dialog is ended as well. eDone is exempt because nothing is awaited there.
            if (step != eDone && now - stepStart > limitMs) {
                Say(QString("step %1 of row %2 did not complete in time").arg(int(step)).arg(row));
                QCoreApplication::exit(3);
                return;
            }
            cApplication* app = cApplication::Instance();
            cUserInterfaceDialog* dialog = app ? app->GetUserInterfaceDialog() : nullptr;
            // No step runs until the dialog and the managers exist and the builder has been idle
            // for a second, so the steps below use them without testing again.
            if (!dialog || !cUIManagerHolder::HasInstance() || !BuilderIdleFor(idleSince, now, 1000))
                return;
            cUIUserProfileManager* profiles = cUIManagerHolder::Instance()->GetUIUserProfileManager();
            if (!profiles)
                return;
            // Steps must change through here: setting step alone would leave the old start time,
            // and the new step could run out of time early.
            auto next = [&](eStep to) {
                step = to;
                stepStart = now;
                idleSince = 0;
            };
            // Draws the dialog with its child widgets into a file and returns the name for the
            // report line. The first picture of the login session, for example, is
            // rights-1-login.png.
            auto grab = [&](const QString& what) {
                const QString file = QString("%1/rights-%2-%3.png").arg(out).arg(++grabs).arg(what);
                dialog->grab().save(file);
                return file;
            };
            // Looked up anew on each tick, so no step holds a form from an earlier tick. It is
            // null while the main holder is hidden, which the steps must allow for.
            cFormHolder* main = dialog->GetFormAt(FORM_POSITION_MAIN);
            cFormBase* shown = main && main->isVisible() ? main->GetForm() : nullptr;
            switch (step) {
            case eWaitStart: {
                // The first start logs the Admin in by itself: no password yet.
                if (dialog->GetLoginMenuHandler() || !shown)
                    return;
                // The Admin's profile is read, changed and written back to keep its other
                // settings, whereas Guest's is built from a new one.
                cUserProfile admin = profiles->GetUserProfile(0);
                admin.SetPasswordHash(cProjectUIUtility::EncryptPassword("adminpass"));
                profiles->SetUserProfile(0, admin);
                cUserProfile guest;
                guest.SetName("Guest");
                guest.SetActive(true);
                guest.SetPasswordHash(cProjectUIUtility::EncryptPassword("1234"));
                // Takes away the rights of these two groups one by one; rights outside them stay
                // as a new profile has them.
                for (eUserPermissionGroups group : {eUPG_Setup, eUPG_Memories})
                    for (eUserPermissions right : cUserPermissionGroups::GetPermissionListForGroup(group))
                        guest.SetPermission(false, right);
                profiles->SetUserProfile(kRightsGuest, guest);
                Say("users prepared");
                next(ePrepProfiles);
                return;
            }
            // The Admin looks at Guest's rights as a user would: User Profiles,
            // Guest's row, Set Permissions, the Memories tab.
            case ePrepProfiles: {
                // HubsOpenPage gets a copy, so what it does to the value does not touch the idle
                // spell that the test at the top of the tick uses.
                qint64 pageIdle = idleSince;
                auto* page = qobject_cast<cUserProfilesForm*>(
                    HubsOpenPage(dialog, shown, TFT_SWITCH_SETUP_MIXRACK, "Config", "User Profiles", pageIdle, now, 0));
                if (!page)
                    return;
                cListboxWidget* list = page->GetUi()->mUserProfileSelect;
                // One and a half row heights down is the middle of the second row, which is
                // Guest's: with rows 40 high that is 60, between 40 and 80. The row is touched
                // before the button so that Guest is the user selected.
                RightsTouch(list, QPoint(list->width() / 2, list->GetItemHeight() * 3 / 2));
                RightsTouch(page->GetUi()->mSetPermissionsButton, page->GetUi()->mSetPermissionsButton->rect().center());
                next(ePrepPermissions);
                return;
            }
            case ePrepPermissions: {
                auto* page = qobject_cast<cUserProfilesForm*>(
                    HubsOpenPage(dialog, shown, TFT_SWITCH_SETUP_MIXRACK, "Config", "User Profiles", idleSince, now, 0));
                cSetPermissionsForm* rights = page ? page->GetSetPermissionsForm() : nullptr;
                if (!rights || !rights->isVisible())
                    return;
                // Line breaks in the details become bars to keep the report on one line. The text
                // and the file name go in with a single arg call, so a percent sign followed by a
                // digit in the text is not taken for a place marker.
                Say(QString("permissions of %1 tab %2 says %3 grab %4")
                        .arg(page->GetSelectedUserID())
                        .arg(rights->GetCurrentGroup())
                        .arg(rights->GetUi()->mDetailsTextDisplay->GetText().replace('\n', '|'), grab("permissions-setup")));
                // Tab 1 is the group number that ePrepMemories waits for.
                QWidget* memories = rights->GetUi()->mTabBar->GetStyledTabs().value(1);
                RightsTouch(memories, memories->rect().center());
                next(ePrepMemories);
                return;
            }
            case ePrepMemories: {
                auto* page = qobject_cast<cUserProfilesForm*>(
                    HubsOpenPage(dialog, shown, TFT_SWITCH_SETUP_MIXRACK, "Config", "User Profiles", idleSince, now, 0));
                cSetPermissionsForm* rights = page ? page->GetSetPermissionsForm() : nullptr;
                // The touch on the tab may not have taken effect yet; until it has, the group is
                // still the former one.
                if (!rights || rights->GetCurrentGroup() != 1)
                    return;
                Say(QString("permissions of %1 tab %2 says %3 grab %4")
                        .arg(page->GetSelectedUserID())
                        .arg(rights->GetCurrentGroup())
                        .arg(rights->GetUi()->mDetailsTextDisplay->GetText().replace('\n', '|'), grab("permissions-memories")));
                rights->CancelButtonPressed();
                // A password given while logged in changes nothing for the
                // user logged in: the login list comes with the next start.
                Say(QString("after the password: user %1 login list %2")
                        .arg(profiles->GetCurrentUserProfile().GetName())
                        .arg(dialog->GetLoginMenuHandler() ? 1 : 0));
                // Moving to an idle step keeps the following ticks from repeating this one: at 50
                // ms a tick, about 60 of them pass in the three seconds before the program closes.
                next(ePrepRead);
                // The profiles reach the rack on its next ticks, which keeps them.
                QTimer::singleShot(3000, [] { cApplication::Instance()->CloseApplication(); });
                return;
            }
            // Waits for the close asked for above. The time limit still runs here, so a program
            // that does not close ends with 3.
            case ePrepRead:
                return;
            case eWaitLogin: {
                cFormHolder* full = dialog->GetFormAt(FORM_POSITION_FULL_SCREEN);
                auto* login = full && full->isVisible() ? qobject_cast<cLoginForm*>(full->GetForm()) : nullptr;
                if (!login)
                    return;
                cListboxWidget* list = login->GetUi().mUserProfileSelect;
                // Both the Admin and Guest must be listed before the step goes on, as a form can
                // be visible before its list is filled.
                if (list->GetItemCount() < 2)
                    return;
                // A screen key beside the touch screen, as the FX key sends it.
                dialog->SetTFTState(TFT_SWITCH_FX);
                next(eLoginModeKey);
                return;
            }
            case eLoginModeKey: {
                cFormHolder* full = dialog->GetFormAt(FORM_POSITION_FULL_SCREEN);
                auto* login = full && full->isVisible() ? qobject_cast<cLoginForm*>(full->GetForm()) : nullptr;
                // Reported before the null test, so that a login form driven away by the screen
                // key shows up as "gone" in the report. The step then waits and the time limit
                // ends the run.
                Say(QString("a screen key under the login list: login %1 page %2")
                        .arg(login ? "shown" : "gone", shown ? shown->objectName() : QString("none")));
                if (!login)
                    return;
                cListboxWidget* list = login->GetUi().mUserProfileSelect;
                // The rectangle and the row height together place a row for the test's pointer:
                // with the list's top at 200 and rows 40 high, the middle of the second row is at
                // 200 + 60 = 260.
                Say(QString("login list %1 rowheight %2 rows %3 key %4 grab %5")
                        .arg(RightsGlobalRect(list))
                        .arg(list->GetItemHeight())
                        .arg(list->GetItemCount())
                        .arg(RightsGlobalRect(login->GetUi().mLoginButton), grab("login")));
                next(eWaitKeyboard);
                return;
            }
            case eWaitKeyboard: {
                cKeyboardForm* keyboard = RightsShownKeyboard(dialog);
                if (!keyboard)
                    return;
                // The focus is reported because the test's real key presses go to the focus
                // widget; "elsewhere" would mean the password does not reach the edit.
                Say(QString("password keyboard %1 focus %2 grab %3")
                        .arg(RightsGlobalRect(keyboard))
                        .arg(QApplication::focusWidget() == keyboard->GetUI()->mTextEdit ? "edit" : "elsewhere")
                        .arg(grab("password")));
                next(eWaitGuest);
                return;
            }
            case eWaitGuest:
                // The new user ID alone is not enough: the login must also have been taken down
                // and a main form be showing before pages can be opened.
                if (profiles->GetCurrentUserID() != kRightsGuest || dialog->GetLoginMenuHandler() || !shown)
                    return;
                Say(QString("logged in %1").arg(profiles->GetCurrentUserProfile().GetName()));
                next(eRowOpen);
                return;
            case eRowOpen: {
                const sRightsRow& r = kRightsRows[row];
                qint64 pageIdle = idleSince;
                cFormBase* page = r.mScreen == TFT_SWITCH_PROCESSING
                                      ? RightsOpenPreamp(dialog, shown)
                                      : HubsOpenPage(dialog, shown, r.mScreen, r.mMetaTab, r.mTab, pageIdle, now, 0);
                if (!page)
                    return;
                // Taken, whatever Guest held: refused from this moment.
                RightsSetGuest(r.mRight, false);
                // Looked for after the right is taken and before the touch. A missing cover or
                // target ends the run at once, as waiting is meant for pages that are still
                // opening.
                cPermissionBlockingWidget* cover = RightsCover(page, r.mRight);
                QWidget* target = RightsTarget(page, r.mRight);
                if (!cover || !target) {
                    Say(QString("right %1 has no cover").arg(r.mName));
                    QCoreApplication::exit(3);
                    return;
                }
                // Aims at the target and not at the cover, as a user would; the click meets the
                // cover if that lies on top.
                RightsTouch(target, target->rect().center());
                touchedAt = now;
                next(eRowRefused);
                return;
            }
            case eRowRefused: {
                const sRightsRow& r = kRightsRows[row];
                // Gives the notice half a second to come up before its absence is reported.
                if (now - touchedAt < 500 || !shown)
                    return;
                cPopupMessage* popup = RightsNotice(shown, r.mRight);
                const bool told = popup != nullptr;
                // The picture must be taken before the notice is closed below, or it would not
                // show the refusal.
                const QString picture = grab(QString("%1-refused").arg(r.mName));
                // All rows print the same fields, though keyboard and file matter to the show row:
                // a proper refusal there reads covered 1, told 1, keyboard 0, file 0.
                Say(QString("right %1 without: covered %2 told %3 keyboard %4 file %5 grab %6")
                        .arg(r.mName)
                        .arg(RightsCovered(shown, r.mRight) ? 1 : 0)
                        .arg(told ? 1 : 0)
                        .arg(RightsShownKeyboard(dialog) ? 1 : 0)
                        .arg(QFile::exists(RightsShowFile()) ? 1 : 0)
                        .arg(picture));
                // The notice is cleared away so that it does not catch the second touch.
                if (told)
                    popup->Close();
                // Given back while Guest stays logged in.
                RightsSetGuest(r.mRight, true);
                next(eRowGiven);
                return;
            }
            case eRowGiven: {
                const sRightsRow& r = kRightsRows[row];
                if (!shown)
                    return;
                // Looked up again from the main form, which on the preamp row is the processing
                // form and not the page that eRowOpen had.
                QWidget* target = RightsTarget(shown, r.mRight);
                if (!target)
                    return;
                const QPoint centre = target->rect().center();
                // Asks which widget is topmost at the point before touching it, so the report
                // tells where the touch will land even if it has no visible effect.
                QWidget* reached = QApplication::widgetAt(target->mapToGlobal(centre));
                const bool onCover = reached && RightsCovered(shown, r.mRight, reached);
                Say(QString("right %1 with: covered %2 reaches %3")
                        .arg(r.mName)
                        .arg(RightsCovered(shown, r.mRight) ? 1 : 0)
                        .arg(onCover ? "cover" : "page"));
                RightsTouch(target, centre);
                touchedAt = now;
                next(eRowAllowed);
                return;
            }
            case eRowAllowed: {
                const sRightsRow& r = kRightsRows[row];
                if (now - touchedAt < 500 || !shown)
                    return;
                // A notice now would mean that the right given back has not taken hold, so told
                // should read 0.
                const bool told = RightsNotice(shown, r.mRight) != nullptr;
                // This row needs more than a touch without a notice: the keyboard must appear, and
                // the row is finished in eStoreTyped once the file exists.
                if (r.mRight == eUP_ShowManager) {
                    // Store Show asks for the name on its keyboard: typed on the
                    // computer's keyboard, then Return.
                    cKeyboardForm* keyboard = RightsShownKeyboard(dialog);
                    if (!keyboard)
                        return;
                    QWindow* window = dialog->window()->windowHandle();
                    for (char c : QByteArray("GuestShow"))
                        QTest::keyClick(window, c);
                    QTest::keyClick(window, Qt::Key_Return);
                    Say(QString("right %1 allowed: told %2 keyboard 1 typed %3").arg(r.mName).arg(told ? 1 : 0)
                            .arg(keyboard->GetText()));
                    next(eStoreTyped);
                    return;
                }
                Say(QString("right %1 allowed: told %2 grab %3").arg(r.mName).arg(told ? 1 : 0)
                        .arg(grab(QString("%1-allowed").arg(r.mName))));
                // On the last of the six rows the index goes from 5 to 6, which ends the walk; a
                // later time-out message therefore names row 6.
                if (++row < std::size(kRightsRows)) {
                    next(eRowOpen);
                } else {
                    Say("rights done");
                    next(eHome);
                }
                return;
            }
            case eStoreTyped:
                // The file is the signal here, as storing goes on after Return has been typed.
                if (!QFile::exists(RightsShowFile()))
                    return;
                Say(QString("show stored %1 grab %2").arg(RightsShowFile(), grab("show-stored")));
                ++row;
                next(eRowOpen);
                return;
            // The home page's lock: its question, then the user's own password.
            case eHome: {
                // Asks for the home screen on each tick until it is the main form, then goes on to
                // the lock.
                auto* home = qobject_cast<cHomeScreen*>(shown);
                if (!home) {
                    dialog->SetTFTState(TFT_SWITCH_HOME);
                    return;
                }
                // The slot is called by its name as text, so renaming it in the panel breaks this
                // step at run time and not when compiling.
                QMetaObject::invokeMethod(home->GetSystemInfoPanel(), "LockSurfaceButtonPressed");
                next(eLockAsked);
                return;
            }
            case eLockAsked: {
                cSwitchWidget* yes = RightsPopupButton(dialog, "Yes");
                if (!yes)
                    return;
                Say(QString("lock asked grab %1").arg(grab("lock-asked")));
                RightsTouch(yes, yes->rect().center());
                next(eLockPassword);
                return;
            }
            case eLockPassword: {
                cKeyboardForm* keyboard = RightsShownKeyboard(dialog);
                if (!keyboard)
                    return;
                // The title is reported before typing, since Return finishes the keyboard's entry.
                Say(QString("lock password %1").arg(keyboard->GetUI()->mTitleTextDisplay->GetText()));
                RightsType(keyboard, "1234");
                next(eLocked);
                return;
            }
            case eLocked: {
                cSurfaceLockForm* lock = RightsLockForm(dialog);
                if (!lock)
                    return;
                Say(QString("locked unlock %1 grab %2")
                        .arg(RightsGlobalRect(lock->GetUi()->mUnlockButton), grab("locked")));
                RightsTouch(lock->GetUi()->mUnlockButton, lock->GetUi()->mUnlockButton->rect().center());
                next(eUnlockLogin);
                return;
            }
            case eUnlockLogin: {
                cSurfaceLockForm* lock = RightsLockForm(dialog);
                // This login form belongs to the lock form, unlike the one at the start, which the
                // full screen holder shows itself.
                cLoginForm* login = lock ? lock->GetLoginForm() : nullptr;
                if (!login || !login->isVisible())
                    return;
                // The user who locked it is the one selected.
                Say(QString("unlock login selected %1 grab %2")
                        .arg(login->GetUi().mUserNameDisplay->GetText(), grab("unlock-login")));
                RightsTouch(login->GetUi().mLoginButton, login->GetUi().mLoginButton->rect().center());
                next(eUnlockPassword);
                return;
            }
            case eUnlockPassword: {
                cKeyboardForm* keyboard = RightsShownKeyboard(dialog);
                if (!keyboard)
                    return;
                RightsType(keyboard, "1234");
                next(eUnlocked);
                return;
            }
            case eUnlocked: {
                // Both must hold: the lock form gone and the home page showing again, as the next
                // step works from that page.
                if (RightsLockForm(dialog) || !qobject_cast<cHomeScreen*>(shown))
                    return;
                Say(QString("unlocked user %1 grab %2").arg(profiles->GetCurrentUserProfile().GetName(), grab("unlocked")));
                // Switch user from the same page: the login form, the Admin's row, the Admin's password.
                auto* home = qobject_cast<cHomeScreen*>(shown);
                QMetaObject::invokeMethod(home->GetSystemInfoPanel(), "UsersButtonPressed");
                next(eSwitchLogin);
                return;
            }
            case eSwitchLogin: {
                auto* home = qobject_cast<cHomeScreen*>(shown);
                // For switching users the login form is the system info panel's own, so it is
                // looked for there and not in the full screen holder.
                cLoginForm* login = home ? home->GetSystemInfoPanel()->GetLoginForm() : nullptr;
                if (!login || !login->isVisible())
                    return;
                cListboxWidget* list = login->GetUi().mUserProfileSelect;
                // Half a row height down is the middle of the first row, the Admin's: 20 with rows
                // 40 high. The name is reported after the touch, so it tells whether the selection
                // changed.
                RightsTouch(list, QPoint(list->width() / 2, list->GetItemHeight() / 2));
                RightsTouch(login->GetUi().mLoginButton, login->GetUi().mLoginButton->rect().center());
                Say(QString("switch login selected %1 grab %2")
                        .arg(login->GetUi().mUserNameDisplay->GetText(), grab("switch-login")));
                next(eSwitchPassword);
                return;
            }
            case eSwitchPassword: {
                cKeyboardForm* keyboard = RightsShownKeyboard(dialog);
                if (!keyboard)
                    return;
                RightsType(keyboard, "adminpass");
                next(eSwitched);
                return;
            }
            case eSwitched: {
                // Until the password is accepted the current user is still Guest, so a refused one
                // leaves this step to the time limit.
                if (profiles->GetCurrentUserID() != 0)
                    return;
                Say(QString("switched to %1 grab %2").arg(profiles->GetCurrentUserProfile().GetName(), grab("switched")));
                // Last line of the report. The driver does not close the program in this session;
                // it stays in eDone, where no limit applies.
                Say("lock done");
                next(eDone);
                return;
            }
            case eDone:
                return;
            }
        });
        timer->start();
    });
}
