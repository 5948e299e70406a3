// Drives the editor program for the setup hubs' end-to-end test: once the
// window is up and its links are made it opens the utility screen and reports
// its title, meta-tabs and the two show panels with a grab; once the test
// has its picture it brings the USB folder in, stores a show "Encore" through
// "Store Show" and the name keyboard, copies it with "Copy To USB >>" and
// reports both lists; renames the copy "Finale" and deletes the stored show,
// reporting the lists again; then it opens the mix-rack screen's "Mute Groups" tab
// "1" and reports its tiles and switches, waits for the test's picture;
// then it opens every audio and control setup page through its hub, each
// shown with the builder idle after it (so no page's links hold the
// builder), reports the surface's PAFL page and the mix rack's audio sync
// page and ends.
#include "EditorDrivers.h"
#include "KRX/KRXCommon/Surface/USBHotPlugFileManager.h"
#include "KRX/KRXEditor/Application.h"
#include "KRX/KRXEditor/ApplicationLauncher.h"
#include "KRX/KRXEditor/EditorMain.h"
#include "KRX/KRXQtGUIComponents/FormHolder.h"
#include "KRX/KRXQtGUIComponents/KRXListboxWidget.h"
#include "KRX/KRXQtGUIComponents/LibraryListWidgetPainters.h"
#include "KRX/KRXQtGUIComponents/PopupMessage.h"
#include "KRX/KRXQtGUIComponents/Tab.h"
#include "KRX/KRXQtGUIComponents/ToolbarWidget.h"
#include "KRX/TouchScreen/Core/UserInterfaceDialog.h"
#include "KRX/TouchScreen/Forms/KeyboardForm.h"
#include "KRX/TouchScreen/Forms/MixrackSetupForm.h"
#include "KRX/TouchScreen/Forms/Setup/Audio/AudioSyncForm.h"
#include "KRX/TouchScreen/Forms/Setup/Audio/PAFLForm.h"
#include "KRX/TouchScreen/Forms/Setup/Audio/USBAudioManagerForm.h"
#include "KRX/TouchScreen/Forms/Setup/Memory/ShowManagerForm.h"
#include "KRX/TouchScreen/Forms/Setup/MuteGroups/MuteGroupsForm.h"
#include "KRX/TouchScreen/Forms/Setup/MuteGroups/MuteGroupsQuickWidget.h"
#include "KRX/TouchScreen/Forms/Setup/SetupHubTabs.h"
#include "KRX/TouchScreen/Forms/Setup/TabbedForm.h"
#include "KRX/TouchScreen/Forms/SurfaceSetupForm.h"
#include "KRX/TouchScreen/Forms/UtilitySetupForm.h"
#include "QZNet/Core/SystemBuilder.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include "EditorDriverSupport.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QSettings>
#include <QTimer>
#include <QUrl>

#include <iterator>

namespace {

using namespace EditorDriverSupport;

QString HubsRect(const QWidget* widget)
{
    const QPoint origin = widget->mapToGlobal(QPoint(0, 0));
    return QString("%1 %2 %3 %4").arg(origin.x()).arg(origin.y()).arg(widget->width()).arg(widget->height());
}

// A touch on a button: press and release at its centre.
void HubsTouch(QWidget* button)
{
    const QPoint centre = button->rect().center();
    QMouseEvent press(QEvent::MouseButtonPress, centre, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(button, &press);
    QCoreApplication::sendEvent(button, &release);
}

QStringList HubsShows(const cKRXListboxWidget* list)
{
    QStringList names;
    for (cAbstractListItem* item : list->GetItems())
        names << static_cast<cShowListWidgetPainter*>(item)->GetShowKey().mName;
    return names;
}

// The setup pages toured through their hubs, in order.
struct sHubsTourStop {
    eTFTSwitchStates mScreen;
    const char* mMetaTab;
    const char* mTab;
};
const sHubsTourStop kHubsTour[] = {
    {TFT_SWITCH_SETUP_MIXRACK, "Config", "I/O Ports"},
    {TFT_SWITCH_SETUP_MIXRACK, "Audio", "Audio Sync"},      {TFT_SWITCH_SETUP_MIXRACK, "Talkback", "Assign"},
    {TFT_SWITCH_SETUP_MIXRACK, "Talkback", "Settings"},     {TFT_SWITCH_SETUP_MIXRACK, "SigGen", "Assign"},
    {TFT_SWITCH_SETUP_SURFACE, "Control", "Strip Assign"},  {TFT_SWITCH_SETUP_SURFACE, "Control", "Name & Colour"},
    {TFT_SWITCH_SETUP_SURFACE, "Control", "SoftKeys"},
    {TFT_SWITCH_SETUP_SURFACE, "Control", "Surface Prefs"}, {TFT_SWITCH_SETUP_SURFACE, "Control", "Dimmer"},
    {TFT_SWITCH_SETUP_SURFACE, "Audio", "Audio Sync"},      {TFT_SWITCH_SETUP_SURFACE, "Audio", "PAFL"},
    {TFT_SWITCH_SETUP_SURFACE, "Audio", "USB Audio"},       {TFT_SWITCH_SETUP_SURFACE, "Config", "VGA"},
    {TFT_SWITCH_SETUP_SURFACE, "Config", "I/O Ports"},
    {TFT_SWITCH_SETUP_UTILITY, "Utility", "Calibration"},   {TFT_SWITCH_SETUP_UTILITY, "Control", "MIDI"},
};

// The tabs of the hub shown in the main area, if it is the one asked for.
cSetupHubTabs* HubsTabsOf(cFormBase* shown, eTFTSwitchStates screen)
{
    switch (screen) {
    case TFT_SWITCH_SETUP_MIXRACK:
        if (auto* hub = qobject_cast<cMixrackSetupForm*>(shown))
            return hub->GetTabs();
        return nullptr;
    case TFT_SWITCH_SETUP_SURFACE:
        if (auto* hub = qobject_cast<cSurfaceSetupForm*>(shown))
            return hub->GetTabs();
        return nullptr;
    case TFT_SWITCH_SETUP_UTILITY:
        if (auto* hub = qobject_cast<cUtilitySetupForm*>(shown))
            return hub->GetTabs();
        return nullptr;
    default: return nullptr;
    }
}

} // namespace

int EditorSetupHubsDriverMain(int argc, char** argv)
{
    enum eStep { eWaitWindow, eWaitUtility, eWaitUtilityPicture, eWaitUSB, eWaitKeyboard, eWaitStored, eWaitCopied,
                 eWaitCopyPicture, eWaitRenameKeyboard, eWaitRenamed, eWaitDeleteConfirmation, eWaitDeleted,
                 eWaitMuteGroups, eWaitPicture, eTour, eDone };
    const qint64 limitMs = 90000;
    eStep step = eWaitWindow;
    size_t stop = 0;
    qint64 stepStart = QDateTime::currentMSecsSinceEpoch();
    qint64 idleSince = 0;
    const QString utilityTaken = QDir::tempPath() + "/hubs-utility-taken";
    const QString copyTaken = QDir::tempPath() + "/hubs-copy-taken";
    const QString pictureTaken = QDir::tempPath() + "/hubs-picture-taken";
    return RunEditor(argc, argv, [&](cApplicationLauncher& launcher) {
        auto* timer = new QTimer(&launcher);
        timer->setInterval(20);
        QObject::connect(timer, &QTimer::timeout, [&] {
            const qint64 now = QDateTime::currentMSecsSinceEpoch();
            auto next = [&](eStep s) {
                step = s;
                stepStart = now;
                idleSince = 0;
            };
            if (step != eDone && now - stepStart > limitMs) {
                if (step == eTour && stop < std::size(kHubsTour))
                    Say(QString("tour stop %1/%2 not shown with the builder idle; builder at: %3")
                            .arg(kHubsTour[stop].mMetaTab, kHubsTour[stop].mTab,
                                 gSystemBuilder ? QString::fromStdString(gSystemBuilder->DescribeCurrentLink())
                                                : QString("none")));
                Say(QString("step %1 did not complete in time").arg(int(step)));
                QCoreApplication::exit(3);
                return;
            }
            cApplication* app = cApplication::Instance();
            if (!app || !app->IsMainQmlLoaded() || !app->GetUserInterfaceDialog())
                return;
            cUserInterfaceDialog* dialog = app->GetUserInterfaceDialog();
            cFormHolder* main = dialog->GetFormAt(FORM_POSITION_MAIN);
            cFormBase* shown = main && main->isVisible() ? main->GetForm() : nullptr;
            auto* utility = qobject_cast<cUtilitySetupForm*>(shown);
            auto* shows = utility ? qobject_cast<cShowManagerForm*>(utility->GetTabs()->GetPage("Show Manager")) : nullptr;
            auto* mixrack = qobject_cast<cMixrackSetupForm*>(shown);
            switch (step) {
            case eWaitWindow:
                if (!BuilderIdleFor(idleSince, now, 2000))
                    return;
                dialog->SetTFTState(TFT_SWITCH_SETUP_UTILITY);
                next(eWaitUtility);
                return;
            case eWaitUtility: {
                if (!shows || !shows->isVisible() || !BuilderIdleFor(idleSince, now, 1000))
                    return;
                const Ui_cShowManagerForm& ui = shows->Ui();
                Say(QString("utility title %1 metatabs %2 left %3 at %4 right %5 at %6")
                        .arg(utility->Ui().mTitleToolbar->GetTitle(), utility->GetTabs()->GetMetaTabLabels().join(','),
                             ui.mSBC.mPanel->GetTitle().replace(' ', '_'), HubsRect(ui.mSBC.mPanel),
                             ui.mUSB.mPanel->GetTitle().replace(' ', '_'), HubsRect(ui.mUSB.mPanel)));
                next(eWaitUtilityPicture);
                return;
            }
            case eWaitUtilityPicture: {
                if (!QFile::exists(utilityTaken))
                    return;
                // The drive comes: its folder (the marker) appears.
                const QString drive = QUrl(QSettings().value("Setup/USBDrive").toString()).toLocalFile();
                QDir().mkpath(drive);
                next(eWaitUSB);
                return;
            }
            case eWaitUSB:
                if (!shows || !shows->IsUSBPresent())
                    return;
                HubsTouch(shows->Ui().mArchiveNewShowButton);
                next(eWaitKeyboard);
                return;
            case eWaitKeyboard: {
                cKeyboardForm* keyboard = shows ? shows->GetStoreKeyboard() : nullptr;
                if (!keyboard || !keyboard->IsOpen())
                    return;
                keyboard->SetText("Encore");
                emit keyboard->KeyboardResult(keyboard, MESSAGE_RESULT_POSITIVE_ACTION);
                next(eWaitStored);
                return;
            }
            case eWaitStored: {
                const QStringList internal = shows ? HubsShows(shows->Ui().mSBC.mList) : QStringList();
                if (!internal.contains("Encore") || !BuilderIdleFor(idleSince, now, 1000))
                    return;
                // "Store complete" is acknowledged as the user would.
                if (cPopupMessage* done = shows->GetPopup(cShowManagerForm::ePopupStoreDone))
                    if (done->IsDisplaying())
                        done->Close();
                shows->Ui().mSBC.mList->SetSelectedIndex(internal.indexOf("Encore"));
                HubsTouch(shows->Ui().mCopyToUSBButton);
                next(eWaitCopied);
                return;
            }
            case eWaitCopied: {
                const QStringList usb = shows ? HubsShows(shows->Ui().mUSB.mList) : QStringList();
                if (!usb.contains("Encore") || shows->GetPopup(cShowManagerForm::ePopupCopyNote)->IsDisplaying() ||
                    !BuilderIdleFor(idleSince, now, 1000))
                    return;
                Say(QString("copied internal %1 usb %2 right %3")
                        .arg(HubsShows(shows->Ui().mSBC.mList).join(','), usb.join(','),
                             shows->Ui().mUSB.mPanel->GetTitle().replace(' ', '_')));
                next(eWaitCopyPicture);
                return;
            }
            case eWaitCopyPicture: {
                if (!QFile::exists(copyTaken))
                    return;
                // The copy on the drive is renamed, the show in the store deleted.
                const QStringList usb = HubsShows(shows->Ui().mUSB.mList);
                shows->Ui().mUSB.mList->SetSelectedIndex(usb.indexOf("Encore"));
                HubsTouch(shows->Ui().mUSB.mRenameButton);
                next(eWaitRenameKeyboard);
                return;
            }
            case eWaitRenameKeyboard: {
                cKeyboardForm* keyboard = shows ? shows->GetRenameKeyboard(true) : nullptr;
                if (!keyboard || !keyboard->IsOpen())
                    return;
                keyboard->SetText("Finale");
                emit keyboard->KeyboardResult(keyboard, MESSAGE_RESULT_POSITIVE_ACTION);
                next(eWaitRenamed);
                return;
            }
            case eWaitRenamed: {
                const QStringList usb = shows ? HubsShows(shows->Ui().mUSB.mList) : QStringList();
                if (!usb.contains("Finale") || !BuilderIdleFor(idleSince, now, 500))
                    return;
                const QStringList internal = HubsShows(shows->Ui().mSBC.mList);
                shows->Ui().mSBC.mList->SetSelectedIndex(internal.indexOf("Encore"));
                HubsTouch(shows->Ui().mSBC.mDeleteButton);
                next(eWaitDeleteConfirmation);
                return;
            }
            case eWaitDeleteConfirmation: {
                cPopupMessage* confirmation = shows ? shows->GetPopup(cShowManagerForm::ePopupDeleteSBCConfirm) : nullptr;
                if (!confirmation || !confirmation->IsDisplaying() || confirmation->GetButtons().isEmpty())
                    return;
                HubsTouch(confirmation->GetButtons().at(0));
                next(eWaitDeleted);
                return;
            }
            case eWaitDeleted: {
                const QStringList internal = shows ? HubsShows(shows->Ui().mSBC.mList) : QStringList();
                if (internal.contains("Encore") || shows->GetPopup(cShowManagerForm::ePopupDeleteNote)->IsDisplaying() ||
                    !BuilderIdleFor(idleSince, now, 500))
                    return;
                Say(QString("roundtrip internal %1 usb %2")
                        .arg(internal.isEmpty() ? QString("-") : internal.join(','),
                             HubsShows(shows->Ui().mUSB.mList).join(',')));
                dialog->SetTFTState(TFT_SWITCH_SETUP_MIXRACK);
                next(eWaitMuteGroups);
                return;
            }
            case eWaitMuteGroups: {
                if (!mixrack)
                    return;
                if (!mixrack->GetTabs()->GetPage("Mute Groups")) {
                    mixrack->GetTabs()->RequestTab("Mute Groups", "1");
                    return;
                }
                auto* page = qobject_cast<cMuteGroupsForm*>(mixrack->GetTabs()->GetPage("Mute Groups"));
                if (!page || !page->isVisible() || !BuilderIdleFor(idleSince, now, 1500))
                    return;
                cMuteGroupsQuickWidget* grid = page->Ui().mMuteGroupsQuickWidget;
                Say(QString("mutegroups title %1 tiles %2 mute %3 pafl %4 grid %5")
                        .arg(page->Ui().mTitleLabel->GetText().replace(' ', '_'))
                        .arg(grid->GetModel(0) ? grid->GetModel(0)->count() : 0)
                        .arg(page->Ui().mMuteSwitch->GetLabelText(), page->Ui().mPAFLSwitch->GetLabelText(),
                             HubsRect(grid)));
                next(eWaitPicture);
                return;
            }
            case eWaitPicture:
                if (!QFile::exists(pictureTaken))
                    return;
                next(eTour);
                return;
            case eTour: {
                const sHubsTourStop& at = kHubsTour[stop];
                cSetupHubTabs* tabs = HubsTabsOf(shown, at.mScreen);
                if (!tabs) {
                    if (dialog->GetCurrentTFTState() != at.mScreen)
                        dialog->SetTFTState(at.mScreen);
                    return;
                }
                cTab* tab = tabs->GetTab(at.mMetaTab, at.mTab);
                if (tabs->GetActiveTab() != tab) {
                    tabs->RequestTab(at.mMetaTab, at.mTab);
                    return;
                }
                auto* page = static_cast<cFormBase*>(tab->GetUserData());
                if (!page || !page->isVisible() || !BuilderIdleFor(idleSince, now, 500))
                    return;
                Say(QString("toured %1/%2 %3")
                        .arg(QString(at.mMetaTab).replace(' ', '_'), QString(at.mTab).replace(' ', '_'),
                             page->metaObject()->className()));
                // The two pages of the milestone.
                if (auto* pafl = qobject_cast<cPAFLForm*>(page))
                    Say(QString("pafl %1 %2 bus %3")
                            .arg(pafl->GetUi().mSettingsPanel->GetTitle().replace(' ', '_'),
                                 pafl->GetUi().mMainsToPAFLPanel->GetTitle().replace(' ', '_'))
                            .arg(pafl->GetPAFLNumber() + 1));
                if (auto* usb = qobject_cast<cUSBAudioManagerForm*>(page))
                    Say(QString("usb %1").arg(usb->GetUSBStatusText().replace(' ', '_')));
                if (auto* sync = qobject_cast<cAudioSyncForm*>(page))
                    Say(QString("sync %1").arg(sync->GetClockSourceList()->GetSelectedItemText().replace(' ', '_')));
                if (++stop < std::size(kHubsTour)) {
                    next(eTour);
                    return;
                }
                next(eDone);
                app->CloseApplication();
                return;
            }
            case eDone: return;
            }
        });
        timer->start();
    });
}
