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
// builder) and the program settled (cEditorSettleWatch), reports the
// surface's PAFL page and the mix rack's audio sync page; then walks the
// milestones of the audio, surface-control and configuration pages
// (cHubsMilestones below), each reported with a grab, and ends.
#include "EditorDrivers.h"
#include "KRX/KRXCommon/Surface/USBHotPlugFileManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXEditor/SurfaceQmlBackEnd.h"
#include "KRX/KRXEditor/SurfaceQmlBank.h"
#include "KRX/KRXEditor/SurfaceQmlStrip.h"
#include "KRX/KRXQtGUIComponents/ChannelStrips/ChannelStripDropReceiverBase.h"
#include "KRX/KRXQtGUIComponents/ChannelStrips/ChannelStripWidget.h"
#include "KRX/KRXQtGUIComponents/ChannelStrips/LayerWidget.h"
#include "KRX/KRXQtGUIComponents/ChannelStrips/StripDragSourcesFrame.h"
#include "KRX/TouchScreen/AssignGrid/ChannelStripAssignContainerWidget.h"
#include "KRX/TouchScreen/Core/ChannelColourSelectWidget.h"
#include "KRX/TouchScreen/Forms/Setup/Audio/TalkbackAssignmentForm.h"
#include "KRX/TouchScreen/Forms/Setup/Config/MixerConfigForm.h"
#include "KRX/TouchScreen/Forms/Setup/Config/NetworkFormParent.h"
#include "KRX/TouchScreen/Forms/Setup/Config/UserProfilesForm.h"
#include "KRX/TouchScreen/Forms/Setup/Control/BankWidget.h"
#include "KRX/TouchScreen/Forms/Setup/Control/NameAndColourForm.h"
#include "KRX/TouchScreen/Forms/Setup/Control/SoftkeySetupForm/SoftkeySetupForm.h"
#include "KRX/TouchScreen/Forms/Setup/Control/StripAssignmentsForm.h"
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotStringDriver.h"
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotSwitchDriver.h"
#include "QtGUIComponents/QZNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/QZNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/LEDWidget.h"
#include "QtGUIComponents/qml/QQuickWidgetWithOwnContext.h"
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
#include "KRX/TouchScreen/Forms/ShowRecallSplashScreen.h"
#include "KRX/TouchScreen/Forms/SurfaceSetupForm.h"
#include "KRX/TouchScreen/Forms/UtilitySetupForm.h"
#include "QZNet/Core/SystemBuilder.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

#include "EditorDriverSupport.h"
#include "EditorHubPages.h"
#include "EditorStillPicture.h"
#include "EditorSettleWatch.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QMouseEvent>
#include <QSettings>
#include <QTimer>
#include <QUrl>

#include <QQuickItem>

#include <algorithm>
#include <functional>
#include <iterator>
#include <vector>

namespace {

using namespace EditorDriverSupport;

// The corner is in global screen coordinates, so the test can cut the widget out of a picture of
// the whole screen. The four numbers are x, y, width and height: a widget of 800 by 600 whose
// corner stands at (100, 50) gives "100 50 800 600".
QString HubsRect(const QWidget* widget)
{
    const QPoint origin = widget->mapToGlobal(QPoint(0, 0));
    return QString("%1 %2 %3 %4").arg(origin.x()).arg(origin.y()).arg(widget->width()).arg(widget->height());
}

// A touch on a button: press and release at its centre.
void HubsTouch(QWidget* button)
{
    // sendEvent delivers each event before it returns, so the press has been handled before the
    // release is sent, and what the button's handlers do directly is done when this function
    // returns. Callers therefore note old values, say their report or install a watch before they
    // touch, not after. The events live on the stack, which sendEvent allows and postEvent would
    // not.
    const QPoint centre = button->rect().center();
    QMouseEvent press(QEvent::MouseButtonPress, centre, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(button, &press);
    QCoreApplication::sendEvent(button, &release);
}

// The names stand in row order, so an index found in this list can be given to SetSelectedIndex of
// the same listbox as long as its rows have not changed in between.
QStringList HubsShows(const cKRXListboxWidget* list)
{
    QStringList names;
    // The cast is not checked: the function may be given only a listbox whose items are all
    // cShowListWidgetPainter, as the two lists of the show manager are here.
    for (cAbstractListItem* item : list->GetItems())
        names << static_cast<cShowListWidgetPainter*>(item)->GetShowKey().mName;
    return names;
}

// Whether a widget it watches has been shown since it was last reset.
class cHubsShownWatch : public QObject
{
public:
    // Stays set until the user of the watch clears it; hiding the widget again does not. It is
    // cleared before the action that may show the widget.
    bool mShown = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            mShown = true;
        return QObject::eventFilter(watched, event);
    }
};

// Runs its action once, as the widget it watches is shown: a popup that
// may stand for less than a tick of the driver is seen while it stands.
class cHubsShowCatcher : public QObject
{
public:
    // Runs inside the delivery of the show event, before the widget itself has handled that event.
    // Work that needs the popup complete has to be queued by the action. An empty function is
    // allowed and does nothing.
    std::function<void()> mAction;
    bool mCaught = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && !mCaught) {
            // The flag is set and the filter removed before the action runs, so that a show event
            // raised from within the action cannot start it a second time. To use the catcher
            // again, clear mCaught and install the filter anew.
            mCaught = true;
            watched->removeEventFilter(this);
            if (mAction)
                mAction();
        }
        return QObject::eventFilter(watched, event);
    }
};

// The setup pages toured through their hubs, in order.
struct sHubsTourStop {
    // The screen is part of the stop because labels repeat: "Audio" / "Audio Sync" is toured once
    // on the mix rack's screen and once on the surface's.
    eTFTSwitchStates mScreen;
    const char* mMetaTab;
    const char* mTab;
};
// The driver walks the table by index and takes its length from std::size, so a stop is added by
// adding a row. The test receives one "toured" line for each row, in this order, and each row has
// the full step limit to itself.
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

// The page once the program has settled after it was shown (what the page
// asked for handled and drawn), or null while it has not; `settling` holds
// whether the watch was started for this page.
cFormBase* HubsSettledPage(cFormBase* page, cEditorSettleWatch& settle, bool& settling)
{
    // A page that goes away while it is being waited for ends the wait. When a page is there again
    // the watch is started afresh, so that quiet time gathered for the earlier one does not count.
    if (!page) {
        settling = false;
        return nullptr;
    }
    // Start() must run once for a page and not on every tick: it posts a new marker, which can
    // come back only through the event loop, and it restarts both clocks. Started again before
    // each question, the watch would never answer that the program has settled.
    if (!settling) {
        settle.Start();
        settling = true;
    }
    if (!settle.Settled())
        return nullptr;
    // Cleared as soon as the answer is yes, since each yes of Settled() adds to its counts. The
    // next call with a page begins a new wait.
    settling = false;
    return page;
}

// A report's fields are separated by spaces, so a text must stay one word and must not vanish:
// "Audio Sync" becomes "Audio_Sync" and an empty text becomes "-". Without the dash, the fields
// after an empty one would move up by one place.
QString HubsText(QString text) { return text.isEmpty() ? QString("-") : text.replace(' ', '_').replace('\n', '_'); }

// A widget's place inside another (a grab's coordinates).
QString HubsRectIn(const QWidget* outer, const QWidget* widget)
{
    // Both corners are taken in global coordinates and subtracted, so the widget need not be a
    // direct child of the outer one. With the outer corner at (100, 50) and the widget's at (340,
    // 170), the place is 240 120.
    const QPoint origin = widget->mapToGlobal(QPoint(0, 0)) - outer->mapToGlobal(QPoint(0, 0));
    return QString("%1 %2 %3 %4").arg(origin.x()).arg(origin.y()).arg(widget->width()).arg(widget->height());
}

QString HubsRectText(const QRect& rect)
{
    return QString("%1 %2 %3 %4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

// The name displays of the surface picture's strips, left to right.
QList<QQuickItem*> HubsNameDisplays(const QQuickWidget* view)
{
    // A view that is missing, or whose scene has no root yet, gives an empty list; callers must
    // check the size before they index.
    QList<QQuickItem*> found;
    if (view && view->rootObject())
        CollectItems(view->rootObject(), "nameDisplay", found);
    // The order in which the items are collected need not be their order on the screen. An item's
    // own x counts from its parent, so the positions are compared in the scene, where displays in
    // different strips share one origin.
    std::sort(found.begin(), found.end(), [](QQuickItem* a, QQuickItem* b) {
        return a->mapToScene(QPointF(0, 0)).x() < b->mapToScene(QPointF(0, 0)).x();
    });
    return found;
}

// The milestone walk through the configuration, audio and surface-control
// pages after the tour: each stage runs on every tick until it is done; a
// report comes with a grab of the touch screen (and, where the surface
// picture follows, of the window's picture) and, where the test compares the
// screen with the grab, the stage after it waits for the test's capture.
class cHubsMilestones
{
public:
    // What a stage may use during one tick. It is built anew in each Run and must not be kept: a
    // stage that defers work copies the pointers it needs out of it.
    struct sTick {
        cApplication* mApp;
        cUserInterfaceDialog* mDialog;
        // Null while the main form holder is missing or hidden, as between two screens.
        cFormBase* mShown;
        qint64 mNow;
        // Refers to the driver's own variable, so that the idle time a stage is measuring lasts
        // from one tick to the next.
        qint64& mIdleSince;
    };

    // The stages capture this object and references to its page pointers, so it must stay where it
    // was built and not be copied. Build() only lists the stages; nothing in the editor is touched
    // until Run is called.
    cHubsMilestones() : mOut(qEnvironmentVariable("VORDA_DRIVER_OUT", QDir::tempPath())) { Build(); }

    // Whether every stage is done; a stage done starts the step's clock again.
    bool Run(cApplication* app, cUserInterfaceDialog* dialog, cFormBase* shown, qint64 now, qint64& stepStart,
             qint64& idleSince)
    {
        if (mAt >= mStages.size())
            return true;
        const sTick tick{app, dialog, shown, now, idleSince};
        // At most one stage is finished in a tick. A stage that returns false is called again from
        // its start on the next tick, so its reports and its one-time actions must stand after all
        // its conditions, or they would be repeated.
        if (mStages[mAt].mRun(tick)) {
            ++mAt;
            // Each stage gets the driver's whole time limit to itself, and idle time measured for
            // the stage just finished does not count for the next one.
            stepStart = now;
            idleSince = 0;
        }
        return mAt >= mStages.size();
    }
    int Stage() const { return int(mAt); }
    // What tells when the program has settled after a page is shown.
    void SetSettleWatch(cEditorSettleWatch* settle) { mSettle = settle; }
    // Used in the report of a timeout. Once the walk is over there is no stage to name, hence the
    // check of the index.
    QString WaitingFor() const { return mAt < mStages.size() ? mStages[mAt].mWaitingFor : QString("nothing"); }

private:
    using tRun = std::function<bool(const sTick&)>;
    // mRun returns true when the stage is done. mWaitingFor completes the sentence "timed out
    // waiting for", so it names the awaited thing and not the action.
    struct sStage {
        QString mWaitingFor;
        tRun mRun;
    };
    void Add(const QString& waitingFor, tRun run) { mStages.push_back({waitingFor, std::move(run)}); }
    // Opens a page; the page is kept for the stages after it.
    template <class tPage>
    void Open(tPage*& page, eTFTSwitchStates screen, const char* metaTab, const char* tabName)
    {
        // `page` is captured by reference so that the member itself is set: a copy would leave the
        // later stages with a null pointer. The two labels are captured as plain pointers and must
        // outlive the stages, which string literals do.
        Add(QString("%1/%2 shown with the builder idle").arg(metaTab, tabName), [=, &page](const sTick& t) {
            // If a page of another class stands at that tab, the cast gives null and the stage
            // goes on waiting until the time limit reports it.
            page = qobject_cast<tPage*>(HubsSettledPage(
                HubsOpenPage(t.mDialog, t.mShown, screen, metaTab, tabName, t.mIdleSince, t.mNow, 150), *mSettle,
                mSettling));
            return page != nullptr;
        });
    }
    // Waits for the test's picture of the milestone.
    void Taken(const char* name)
    {
        // The test signals by creating a file: for "pafl" the stage waits for "hubs-pafl-taken" in
        // the output directory. The driver does not remove these files, so none may be there when
        // the run starts.
        const QString file = QString("%1/hubs-%2-taken").arg(mOut, name);
        Add(QString("the test's picture %1").arg(name), [file](const sTick&) { return QFile::exists(file); });
    }
    // Whether the touch screen (and, with `view`, the window's picture)
    // stands still: a milestone whose grab the test finds on the screen is
    // reported only then, with the still pictures.
    bool Still(const sTick& t, bool view = false)
    {
        // Both pictures are asked about before the results are combined, so that the window's
        // stillness is measured during the same ticks as the dialog's. Joined directly with &&,
        // the second would not be looked at until the first stood still.
        const bool dialog = mDialogStill.Still(t.mDialog, t.mNow, [&] { return t.mDialog->grab().toImage(); });
        const bool window =
            !view || mViewStill.Still(t.mApp->GetQmlView(), t.mNow, [&] { return t.mApp->GetQmlView()->grab().toImage(); });
        return dialog && window;
    }
    // The touch screen as the dialog draws it (its still picture, where
    // Still() was asked), and where it stands.
    QString GrabDialog(cUserInterfaceDialog* dialog, const char* name)
    {
        // A caller that did not wait for stillness, as for the short "applying" popup, gets a
        // picture grabbed at this moment instead.
        const QString file = QString("%1/hubs-%2.png").arg(mOut, name);
        (mDialogStill.Picture().isNull() ? dialog->grab().toImage() : mDialogStill.Picture()).save(file);
        // The picture belongs to one milestone; the next must wait for stillness of its own and
        // not save this picture again.
        mDialogStill.Reset();
        return QString("%1 at %2").arg(file, HubsRect(dialog));
    }
    // The window's still picture, and where it stands.
    QString GrabView(cApplication* app, const char* name)
    {
        // The suffix keeps the two pictures of one milestone apart: "assigned" gives
        // hubs-assigned.png for the touch screen and hubs-assigned-view.png for the window.
        const QString file = QString("%1/hubs-%2-view.png").arg(mOut, name);
        (mViewStill.Picture().isNull() ? app->GetQmlView()->grab().toImage() : mViewStill.Picture()).save(file);
        mViewStill.Reset();
        return QString("%1 at %2").arg(file, HubsRect(app->GetQmlView()));
    }
    // The surface picture's strip of the bank shown on the strip page.
    cSurfaceQmlStrip* PictureStrip(cApplication* app, int strip) const
    {
        // The bank is found by its identity and not by its place in the list. The result is null
        // when the bank is not in the list or has too few strips, which callers treat as not there
        // yet.
        QQmlObjectListModel<cSurfaceQmlBank>* banks = app->GetSurfaceQmlBackEnd()->GetBankList();
        for (int b = 0; b < banks->count(); ++b)
            if (banks->at(b)->GetBank() == mBank && strip < banks->at(b)->GetChannelStripList()->count())
                return banks->at(b)->GetChannelStripList()->at(strip);
        return nullptr;
    }
    QString PictureName(cApplication* app, int strip) const
    {
        // "none" means that the strip or its name driver is missing, while "-" from HubsText means
        // that the strip is there with an empty name.
        cSurfaceQmlStrip* s = PictureStrip(app, strip);
        return s && s->GetChannelNameDriver() ? HubsText(s->GetChannelNameDriver()->GetValue()) : QString("none");
    }
    int PictureColour(cApplication* app, int strip) const
    {
        // -1 stands for a strip or colour driver that is not there, so the list of colours keeps
        // its eight places.
        cSurfaceQmlStrip* s = PictureStrip(app, strip);
        return s && s->GetChannelColorDriver() ? s->GetChannelColorDriver()->GetIntegerValue() : -1;
    }
    QString PictureColours(cApplication* app) const
    {
        // Joined by commas without spaces, so that the eight colours remain one field of the
        // report.
        QStringList colours;
        for (int n = 0; n < kColouredStrips; ++n)
            colours << QString::number(PictureColour(app, n));
        return colours.join(',');
    }
    // Where the picture's first strips stand in the window's picture: the
    // bank's strips are the first on the left.
    QString PictureStripsRect(cApplication* app, int count) const
    {
        // The rectangles are united in scene coordinates and then widened to whole pixels: a left
        // edge of 10.4 with a width of 20.2 ends at 30.6 and becomes 10 with a width of 21. With
        // fewer displays than asked for, the rectangle covers those there are, and with none it is
        // "0 0 0 0".
        const QList<QQuickItem*> names = HubsNameDisplays(app->GetQmlView());
        QRectF all;
        for (int n = 0; n < count && n < names.size(); ++n)
            all |= names[n]->mapRectToScene(QRectF(0, 0, names[n]->width(), names[n]->height()));
        return HubsRectText(all.toAlignedRect());
    }

    void Build();
    void BuildAudio();
    void BuildControl();
    void BuildConfig();
    void BuildRecalls();
    void AddRecall(const char* label, bool renameFirst);
    static cChannel* HubsInput2();

    // Used both for the channel range set on the page and for the number of picture strips
    // checked, so the two stay equal.
    static constexpr int kColouredStrips = 8;
    const QString mOut;
    std::vector<sStage> mStages;
    size_t mAt = 0;
    // Not owned. It must be set before the first Run, since every stage made by Open dereferences
    // it.
    cEditorSettleWatch* mSettle = nullptr;
    // One flag serves all the Open stages: they run one after another, and HubsSettledPage has
    // cleared it by the time a stage gets its page.
    bool mSettling = false;
    // The touch screen and the window's picture, waiting to stand still; a
    // page that moves at rest (a clock) is grabbed as it is after 5 s.
    cEditorStillPicture mDialogStill{100, 5000};
    cEditorStillPicture mViewStill{100, 5000};
    // These page pointers are not owned and are null until the Open stage for each has finished.
    // The stages after it use them unchecked, so they must stay behind their Open stage in the
    // list.
    cPAFLForm* mPAFL = nullptr;
    cAudioSyncForm* mSync = nullptr;
    cTalkbackAssignmentForm* mTalkback = nullptr;
    cUSBAudioManagerForm* mUSB = nullptr;
    cSoftkeySetupForm* mSoftkeys = nullptr;
    cStripAssignmentsForm* mStrips = nullptr;
    cNameAndColourForm* mNames = nullptr;
    cMixerConfigForm* mMixer = nullptr;
    cNetworkFormParent* mNetwork = nullptr;
    cUserProfilesForm* mUsers = nullptr;
    cShowManagerForm* mShows = nullptr;
    cHubsShownWatch mSplashWatch;
    cHubsShowCatcher mWaitCatcher;
    // Empty until the first recall reads Input 2's name, which then serves as the expected name
    // for both recalls.
    QString mRecallName;
    qint64 mRecallStart = 0;
    // When the recall's end was seen: its names may still be on their way.
    qint64 mRecallEnd = 0;
    // Counted from the moment the recall is seen to have ended, not from the touch on Yes.
    static constexpr qint64 kRecallNameWaitMs = 5000;
    eBank mBank = eBankLeft;
    // The values before an action, kept because the action and the check of its effect are
    // separate stages.
    QString mNameBefore;
    QString mColoursBefore;
    int mAuxesBefore = 0;
};

// The order matters. The colour stage needs the strip assignment before it, and the recalls at the
// end need the changed mixer configuration as well as the show "Finale" that the driver left on
// the drive.
void cHubsMilestones::Build()
{
    BuildAudio();
    BuildControl();
    BuildConfig();
}

void cHubsMilestones::BuildAudio()
{
    Open(mPAFL, TFT_SWITCH_SETUP_SURFACE, "Audio", "PAFL");
    Add("the PAFL report", [this](const sTick& t) {
        // Still() is asked last wherever other conditions stand beside it, since it may have to
        // grab the whole dialog, and stillness matters only once the rest holds.
        if (!Still(t))
            return false;
        const Ui_cPAFLForm& ui = mPAFL->GetUi();
        // Each arg() fills the lowest-numbered markers still open: the three texts take %1 to %3,
        // the number takes %4 and the last call takes %5 to %7. A new field must be added at the
        // same place in the text and in the chain. The PAFL number counts from 0 and is reported
        // from 1.
        Say(QString("milestone pafl title %1 number %2 mains %3 bus %4 grab %5 settings %6 mainsPanel %7")
                .arg(HubsText(ui.mSettingsPanel->GetTitle()), HubsText(ui.mPaflNumberLabel->GetText()),
                     HubsText(ui.mMainsToPAFLPanel->GetTitle()))
                .arg(mPAFL->GetPAFLNumber() + 1)
                .arg(GrabDialog(t.mDialog, "pafl"), HubsRectIn(t.mDialog, ui.mSettingsPanel),
                     HubsRectIn(t.mDialog, ui.mMainsToPAFLPanel)));
        return true;
    });
    Taken("pafl");

    Open(mSync, TFT_SWITCH_SETUP_MIXRACK, "Audio", "Audio Sync");
    Add("the audio sync lock icon shown", [this](const sTick& t) {
        cLEDWidget* lock = mSync->GetLockLED();
        // The stage does not report until the LED is visible, so the field "lock" reads 1 in this
        // report and the LED's own state is told by the field after it.
        if (!lock->isVisible() || !Still(t))
            return false;
        Say(QString("milestone sync source %1 lock %2 state %3 grab %4 list %5 lockAt %6")
                .arg(HubsText(mSync->GetClockSourceList()->GetSelectedItemText()))
                .arg(int(lock->isVisible()))
                .arg(int(lock->GetState()))
                .arg(GrabDialog(t.mDialog, "sync"), HubsRectIn(t.mDialog, mSync->GetClockSourceList()),
                     HubsRectIn(t.mDialog, lock)));
        return true;
    });
    Taken("sync");

    Open(mTalkback, TFT_SWITCH_SETUP_MIXRACK, "Talkback", "Assign");
    Add("the talkback grid's tiles", [this](const sTick& t) {
        cChannelStripAssignContainerWidget* grid = mTalkback->GetContainer();
        // The container, or the tiles in it, may not be there yet when the page is first shown; an
        // empty grid is waited for and not reported.
        if (!grid || grid->GetTiles().isEmpty() || !Still(t))
            return false;
        Say(QString("milestone talkback tiles %1 grab %2 grid %3")
                .arg(grid->GetTiles().size())
                .arg(GrabDialog(t.mDialog, "talkback"), HubsRectIn(t.mDialog, grid->GetPanel())));
        return true;
    });
    Taken("talkback");

    Open(mUSB, TFT_SWITCH_SETUP_SURFACE, "Audio", "USB Audio");
    Add("the USB audio report", [this](const sTick& t) {
        if (!Still(t))
            return false;
        Say(QString("milestone usb status %1 grab %2 page %3")
                .arg(HubsText(mUSB->GetUSBStatusText()), GrabDialog(t.mDialog, "usb"), HubsRectIn(t.mDialog, mUSB)));
        return true;
    });
    Taken("usb");
}

void cHubsMilestones::BuildControl()
{
    Open(mSoftkeys, TFT_SWITCH_SETUP_SURFACE, "Control", "SoftKeys");
    Add("the soft key report", [this](const sTick& t) {
        if (!Still(t))
            return false;
        const Ui_cSoftkeySetupForm* ui = mSoftkeys->GetUI();
        Say(QString("milestone softkeys keys %1 function %2 functions %3 apply %4 grab %5 list %6 dropdown %7")
                .arg(ui->mSoftkeyListbox->GetItems().size())
                .arg(HubsText(mSoftkeys->GetFunctionSelect()->GetSelectedItemText()))
                .arg(mSoftkeys->GetFunctionSelect()->Count())
                .arg(int(ui->mApplyButton->isEnabled()))
                .arg(GrabDialog(t.mDialog, "softkeys"), HubsRectIn(t.mDialog, ui->mSoftkeyListbox),
                     HubsRectIn(t.mDialog, mSoftkeys->GetFunctionSelect())));
        return true;
    });
    Taken("softkeys");
    Add("the second key", [this](const sTick&) {
        // The second key gets "Mute", as the drop-down's choice.
        mSoftkeys->GetUI()->mSoftkeyListbox->SetSelectedIndex(1);
        // The row of Mute is looked up through FunctionAt, so the order of the drop-down may
        // change. The key must already be selected, because the function chosen applies to the
        // selected key; index 1 is the second key.
        for (int i = 0; i < mSoftkeys->GetFunctionSelect()->Count(); ++i)
            if (cSoftkeySetupForm::FunctionAt(i) == eSoftFunctionMute)
                mSoftkeys->GetFunctionSelect()->SetCurrentIndex(i);
        return true;
    });
    Add("the channel picker of Mute", [this](const sTick& t) {
        const Ui_cSoftkeySetupForm* ui = mSoftkeys->GetUI();
        // isHidden() looks at the frame's own flag, while the isVisible() in the report also needs
        // every parent to be shown. The two can therefore differ, and the reported value says
        // whether the picker can really be seen.
        if (ui->mChannelSelectFrame->isHidden() || !BuilderIdleFor(t.mIdleSince, t.mNow, 300) || !Still(t))
            return false;
        Say(QString("milestone mute key %1 function %2 picker %3 dirty %4 valid %5 apply %6 grab %7 pickerAt %8 "
                    "applyAt %9 dropdownAt %10")
                .arg(mSoftkeys->GetCurrentSoftkey())
                .arg(HubsText(mSoftkeys->GetFunctionSelect()->GetSelectedItemText()))
                .arg(int(ui->mChannelSelectFrame->isVisible()))
                .arg(int(mSoftkeys->IsDirty()))
                .arg(int(mSoftkeys->IsValid()))
                .arg(int(ui->mApplyButton->isEnabled()))
                .arg(GrabDialog(t.mDialog, "mute"), HubsRectIn(t.mDialog, ui->mChannelSelectFrame),
                     HubsRectIn(t.mDialog, ui->mApplyButton), HubsRectIn(t.mDialog, mSoftkeys->GetFunctionSelect())));
        return true;
    });
    Taken("mute");
    // Cancel puts the stored key back: nothing to apply, nothing to ask on leaving.
    Add("the Cancel key", [this](const sTick&) {
        HubsTouch(mSoftkeys->GetUI()->mResetButton);
        return true;
    });
    Add("the soft key back unchanged", [this](const sTick& t) {
        // The touch on Cancel and this check are separate stages, so the 300 ms of idle builder
        // are counted after the touch.
        if (mSoftkeys->IsDirty() || !BuilderIdleFor(t.mIdleSince, t.mNow, 300))
            return false;
        Say(QString("milestone cancelled function %1 dirty %2 apply %3")
                .arg(HubsText(mSoftkeys->GetFunctionSelect()->GetSelectedItemText()))
                .arg(int(mSoftkeys->IsDirty()))
                .arg(int(mSoftkeys->GetUI()->mApplyButton->isEnabled())));
        return true;
    });

    Open(mStrips, TFT_SWITCH_SETUP_SURFACE, "Control", "Strip Assign");
    Add("layer A of the shown bank", [this](const sTick& t) {
        // Read again on each tick until the drag is made, then left alone: the check after it and
        // PictureStrip use the same bank.
        mBank = mStrips->GetCurrentBank();
        cBankWidget* bank = mStrips->GetBankWidget(mBank);
        if (!bank)
            return false;
        // The layer button is touched, and the selection is looked at again on the next tick. The
        // drag must not begin on another layer, since the check afterwards reads layer 0.
        if (bank->GetSelectedLayer() != 0) {
            HubsTouch(mStrips->GetUI()->mLayerAButton);
            return false;
        }
        if (!BuilderIdleFor(t.mIdleSince, t.mNow, 500) || !PictureStrip(t.mApp, 0))
            return false;
        // Noted before the drag. The next stage takes a changed name as the sign that the picture
        // has followed, so the first strip must not show Input 5 already.
        mNameBefore = PictureName(t.mApp, 0);
        // Input 5 is dragged from the first store onto the layer's first strip.
        cChannelStripDragSource* from = mStrips->GetInputFrames().value(0)->GetStrips().value(4);
        cChannelStripDropReceiverBase* onto = bank->GetLayer(0)->GetReceiver(0);
        // The start and the end lie in different widgets, so the path is kept in global
        // coordinates and turned into local ones for each event.
        const QPoint start = from->mapToGlobal(from->rect().center());
        const QPoint end = onto->mapToGlobal(onto->rect().center());
        // All the events go to the drag's source, even when the pointer is over the target, as Qt
        // delivers them while the widget pressed first holds the mouse.
        auto send = [from](QEvent::Type type, QPoint global) {
            // Qt tells the button that caused an event from the buttons held after it. A press has
            // left as both, a move has no cause but left held, and a release is caused by left
            // with nothing held.
            const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
            const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
            QMouseEvent event(type, QPointF(from->mapFromGlobal(global)), QPointF(global), QPointF(global), button,
                              held, Qt::NoModifier);
            QCoreApplication::sendEvent(from, &event);
        };
        send(QEvent::MouseButtonPress, start);
        // A short move of 20 pixels comes before the jump to the target, so the source sees the
        // pointer leave its starting point step by step. For reference, Qt's default distance for
        // starting a drag is 10 pixels.
        send(QEvent::MouseMove, start + QPoint(20, 0));
        send(QEvent::MouseMove, end);
        send(QEvent::MouseButtonRelease, end);
        return true;
    });
    Add("Input 5 on strip 1 and in the surface picture", [this](const sTick& t) {
        cChannelStripDropReceiverBase* onto = mStrips->GetBankWidget(mBank)->GetLayer(0)->GetReceiver(0);
        const sChannelStripKey input5(eInputChannelStrip, 4);
        // The assignment must have arrived in three places: the receiver's key, the tile drawn in
        // it and the name in the surface picture. Strip keys count from 0, so 4 is Input 5. The
        // window's picture must stand still too, since it is saved with this milestone.
        if (!(onto->GetKey() == input5) || !onto->GetTile() || !(onto->GetTile()->GetGivenKey() == input5) ||
            PictureName(t.mApp, 0) == mNameBefore || !BuilderIdleFor(t.mIdleSince, t.mNow, 500) || !Still(t, true))
            return false;
        Say(QString("milestone assigned key %1 %2 tile %3 picture %4 was %5 grab %6 tileAt %7 view %8 strip %9")
                .arg(int(onto->GetKey().mType))
                .arg(onto->GetKey().mNumber + 1)
                .arg(onto->GetTile()->GetGivenKey().mNumber + 1)
                .arg(PictureName(t.mApp, 0), mNameBefore, GrabDialog(t.mDialog, "assigned"),
                     HubsRectIn(t.mDialog, onto), GrabView(t.mApp, "assigned"), PictureStripsRect(t.mApp, 1)));
        return true;
    });
    Taken("assigned");

    Open(mNames, TFT_SWITCH_SETUP_SURFACE, "Control", "Name & Colour");
    Add("the input range 1 to 8", [this](const sTick& t) {
        // The type is settled first and the range after it. Each correction returns false, so that
        // the form's own value is read again on the next tick and not assumed.
        if (mNames->GetChannelType() != eInputChannelStrip) {
            mNames->GetTypeList()->SetCurrentIndex(0);
            return false;
        }
        // The channels count from 0: inputs 1 to 8 are 0 to 7, hence kColouredStrips - 1. The
        // report adds 1 to both ends again.
        if (mNames->GetStartChannel() != 0 || mNames->GetEndChannel() != kColouredStrips - 1) {
            mNames->GetEndRepresenter()->SetSelectedData(kColouredStrips - 1);
            mNames->GetStartRepresenter()->SetSelectedData(0);
            return false;
        }
        if (!BuilderIdleFor(t.mIdleSince, t.mNow, 300))
            return false;
        // Must be read before the touch, as the handlers of the colour button may run inside it.
        mColoursBefore = PictureColours(t.mApp);
        HubsTouch(mNames->GetUi().mColourSelect->GetButton(eLCDBacklightMagenta));
        return true;
    });
    Add("the picture's strips in the range's new colour", [this](const sTick& t) {
        // The picture's first strips show inputs 5, 2, 3 … 8 now: all in the range.
        for (int n = 0; n < kColouredStrips; ++n)
            if (PictureColour(t.mApp, n) != eLCDBacklightMagenta)
                return false;
        if (!BuilderIdleFor(t.mIdleSince, t.mNow, 500) || !Still(t, true))
            return false;
        Say(QString("milestone coloured range %1 %2 selected %3 strips %4 was %5 grab %6 colours %7 view %8 "
                    "strip %9")
                .arg(mNames->GetStartChannel() + 1)
                .arg(mNames->GetEndChannel() + 1)
                .arg(int(mNames->GetUi().mColourSelect->GetSelectedColour()))
                .arg(PictureColours(t.mApp), mColoursBefore, GrabDialog(t.mDialog, "coloured"),
                     HubsRectIn(t.mDialog, mNames->GetUi().mColourSelect), GrabView(t.mApp, "coloured"),
                     PictureStripsRect(t.mApp, kColouredStrips)));
        return true;
    });
    Taken("coloured");
}

void cHubsMilestones::BuildConfig()
{
    Open(mMixer, TFT_SWITCH_SETUP_MIXRACK, "Config", "Mixer Config");
    Add("the mixer configuration report", [this](const sTick& t) {
        if (!Still(t))
            return false;
        const Ui_cMixerConfigForm& ui = *mMixer->GetUi();
        int fields = 0;
        // isVisible() adds 1 for each field shown, so the sum is the number of visible fields out
        // of NUMBER_OF_FIELDS.
        for (int f = 0; f < cMixerConfigForm::NUMBER_OF_FIELDS; ++f)
            fields += mMixer->GetFieldWidget(cMixerConfigForm::eField(f))->isVisible();
        mAuxesBefore = mMixer->GetEditedConfiguration().mNumberOfStereoAuxes;
        Say(QString("milestone mixer fields %1 mixes %2 %3 fx %4 %5 auxes %6 apply %7 grab %8 remaining %9")
                .arg(fields)
                .arg(HubsText(ui.mMixesRemainingLabel->GetText()), ui.mMixesRemainingField->GetText(),
                     HubsText(ui.mFXRemainingLabel->GetText()), ui.mFXRemainingField->GetText())
                .arg(mAuxesBefore)
                .arg(int(ui.mApplyButton->isEnabled()))
                .arg(GrabDialog(t.mDialog, "mixer"), HubsRectIn(t.mDialog, ui.mDisplayConfigPanel)));
        return true;
    });
    Taken("mixer");
    Add("one more stereo aux", [this](const sTick&) {
        // The value goes in through the field's driver and not straight into the configuration.
        // With 2 stereo auxes before, 3 is posted, and the next stage waits until the edited
        // configuration holds 3.
        mMixer->GetFieldDriver(cMixerConfigForm::AUX_STEREO)->PostContinuousControllerValue(UWORD(mAuxesBefore + 1));
        return true;
    });
    Add("Apply on for the edit", [this](const sTick&) {
        const Ui_cMixerConfigForm& ui = *mMixer->GetUi();
        if (mMixer->GetEditedConfiguration().mNumberOfStereoAuxes != mAuxesBefore + 1 || !ui.mApplyButton->isEnabled())
            return false;
        Say(QString("milestone edited auxes %1 mixes %2 apply %3 cancel %4")
                .arg(mMixer->GetEditedConfiguration().mNumberOfStereoAuxes)
                .arg(ui.mMixesRemainingField->GetText())
                .arg(int(ui.mApplyButton->isEnabled()))
                .arg(int(ui.mResetButton->isEnabled())));
        // Touched after the report, which has to show Apply and Cancel as they stand with the edit
        // still open.
        HubsTouch(ui.mApplyButton);
        return true;
    });
    // The wait stands only while the rack takes the configuration, which may
    // be less than a tick of this driver: it is grabbed as it is shown.
    auto sayApplying = [this](cUserInterfaceDialog* dialog) {
        // A wait popup without message lines is reported with "-" as its text.
        cPopupMessage* wait = mMixer->GetWaitPopup();
        Say(QString("milestone applying title %1 text %2 state %3 grab %4 popup %5")
                .arg(HubsText(wait->GetTitleLabel()->GetText()), HubsText(wait->GetMessageLines().isEmpty() ? QString() : wait->GetMessageLines().first()->GetText()))
                .arg(mMixer->GetTaskState())
                .arg(GrabDialog(dialog, "applying"), HubsRectIn(dialog, wait)));
    };
    // sayApplying is a local of BuildConfig, which has long returned when the stages run, so the
    // stages hold copies of it. What it captures itself is this object, which outlives them.
    Add("the question before applying", [this, sayApplying](const sTick& t) {
        cPopupMessage* question = mMixer->GetConfirmationPopup();
        if (!question->IsDisplaying())
            return false;
        // The button is found by its label, so the order of the buttons does not matter. If none
        // reads "Yes", the stage keeps waiting until the time limit.
        for (cSwitchWidget* button : question->GetButtons())
            if (button->GetLabelText() == "Yes") {
                Say(QString("milestone confirm title %1").arg(HubsText(question->GetTitleLabel()->GetText())));
                // Copied out of the tick, because the queued report runs after this tick and its
                // sTick are gone.
                cUserInterfaceDialog* dialog = t.mDialog;
                mWaitCatcher.mCaught = false;
                // Said once the touch that showed it has been handled (the
                // form marks its task after showing the wait); the rack's
                // answer, which closes it, can only come after that.
                mWaitCatcher.mAction = [this, sayApplying, dialog] {
                    QMetaObject::invokeMethod(
                        &mWaitCatcher, [sayApplying, dialog] { sayApplying(dialog); }, Qt::QueuedConnection);
                };
                // Installed before the touch, since the popup may be shown while HubsTouch is
                // still running.
                mMixer->GetWaitPopup()->installEventFilter(&mWaitCatcher);
                HubsTouch(button);
                return true;
            }
        return false;
    });
    Add("the Applying Config wait", [this, sayApplying](const sTick& t) {
        // The catcher has seen the popup and queued its report, so nothing is said here; a second
        // report would give the test the milestone twice.
        if (mWaitCatcher.mCaught)
            return true;
        if (!mMixer->GetWaitPopup()->IsDisplaying())
            return false;
        // Shown before the catcher was set: seen here.
        mWaitCatcher.mCaught = true;
        mMixer->GetWaitPopup()->removeEventFilter(&mWaitCatcher);
        sayApplying(t.mDialog);
        return true;
    });
    Add("the wait closed and the apply done", [this](const sTick& t) {
        const Ui_cMixerConfigForm& ui = *mMixer->GetUi();
        // A closed popup alone is not the end: the form's task must be idle again, and the builder
        // must have been idle for a second, before the fields are read as the applied
        // configuration.
        if (mMixer->GetWaitPopup()->IsDisplaying() || mMixer->GetTaskState() != cMixerConfigForm::TASK_IDLE ||
            !BuilderIdleFor(t.mIdleSince, t.mNow, 1000) || !Still(t))
            return false;
        Say(QString("milestone applied auxes %1 mixes %2 apply %3 cancel %4 grab %5 remaining %6 applyAt %7")
                .arg(mMixer->GetEditedConfiguration().mNumberOfStereoAuxes)
                .arg(ui.mMixesRemainingField->GetText())
                .arg(int(ui.mApplyButton->isEnabled()))
                .arg(int(ui.mResetButton->isEnabled()))
                .arg(GrabDialog(t.mDialog, "applied"), HubsRectIn(t.mDialog, ui.mDisplayConfigPanel),
                     HubsRectIn(t.mDialog, ui.mApplyButton)));
        return true;
    });
    Taken("applied");

    Open(mNetwork, TFT_SWITCH_SETUP_MIXRACK, "Config", "Network");
    Add("the offline notice", [this](const sTick& t) {
        cUnavailableNetworkForm* notice = mNetwork->GetUnavailableNetworkForm();
        // The notice may be missing or hidden when the network page is first shown, so it is
        // waited for.
        if (!notice || !notice->isVisible() || !Still(t))
            return false;
        Say(QString("milestone network notice %1 grab %2 text %3")
                .arg(HubsText(notice->GetUi()->mUnavailableLabel->GetText()), GrabDialog(t.mDialog, "network"),
                     HubsRectIn(t.mDialog, notice->GetUi()->mUnavailableLabel)));
        return true;
    });
    Taken("network");

    Open(mUsers, TFT_SWITCH_SETUP_MIXRACK, "Config", "User Profiles");
    Add("the user profiles report", [this](const sTick& t) {
        if (!Still(t))
            return false;
        const cKRXListboxWidget* list = mUsers->GetUi()->mUserProfileSelect;
        Say(QString("milestone profiles rows %1 rowHeight %2 grab %3 list %4")
                .arg(list->GetItems().size())
                .arg(list->GetItemHeight())
                .arg(GrabDialog(t.mDialog, "profiles"), HubsRectIn(t.mDialog, list)));
        return true;
    });
    Taken("profiles");
    // Comes last because a recall replaces the mixer configuration that the stages above have
    // changed and reported.
    BuildRecalls();
}

// The show on the drive, stored before the mixer configuration above was
// changed, is recalled twice: first with a configuration that differs from
// the current one, then, Input 2 renamed meanwhile, with the same one. Each
// recall must end: the splash goes, the home page is back and Input 2 has
// the show's name again.
void cHubsMilestones::BuildRecalls()
{
    // The order of the two matters: the first recall brings back the show's configuration, and
    // that makes the second one a recall onto the same configuration.
    AddRecall("differs", false);
    AddRecall("same", true);
}

// `label` also names the files, so "differs" gives hubs-differs.png and waits for
// hubs-differs-taken. It is captured as a pointer and must be a string literal.
void cHubsMilestones::AddRecall(const char* label, bool renameFirst)
{
    Open(mShows, TFT_SWITCH_SETUP_UTILITY, "Memory", "Show Manager");
    Add(QString("the %1 recall's question").arg(label), [this, renameFirst](const sTick&) {
        cChannel* input = HubsInput2();
        if (!input)
            return false;
        // Taken once, by the first recall. The second must not read it again, as Input 2 has been
        // renamed by then and the new name would pass for the expected one.
        if (mRecallName.isEmpty())
            mRecallName = input->GetName();
        // After renaming, the stage leaves and looks again on the next tick; the recall starts
        // only once the channel itself gives another name. Otherwise a name that was never changed
        // could pass for one the recall restored.
        if (renameFirst && input->GetName() == mRecallName) {
            input->SetName("Renamed");
            return false;
        }
        const QStringList usb = HubsShows(mShows->Ui().mUSB.mList);
        if (!usb.contains("Finale"))
            return false;
        mShows->Ui().mUSB.mList->SetSelectedIndex(usb.indexOf("Finale"));
        HubsTouch(mShows->Ui().mUSB.mRecallButton);
        return true;
    });
    Add(QString("the %1 recall's Yes").arg(label), [this, label](const sTick& t) {
        cPopupMessage* question = mShows->GetPopup(cShowManagerForm::ePopupRecallConfirm);
        if (!question || !question->IsDisplaying())
            return false;
        for (cSwitchWidget* button : question->GetButtons())
            if (button->GetLabelText() == "Yes") {
                Say(QString("milestone recall %1 renamed %2").arg(label, HubsText(HubsInput2()->GetName())));
                // The recall's time runs from the tick in which Yes is touched.
                mRecallStart = t.mNow;
                // The splash may come and go between two of these ticks: it is watched.
                mSplashWatch.mShown = false;
                // Installed for each recall. Qt keeps a filter once per object, so the second call
                // does not make events arrive twice. Clearing the flag, installing and only then
                // touching ensures that a splash shown during the touch itself is seen.
                t.mDialog->GetShowRecallSplash()->installEventFilter(&mSplashWatch);
                HubsTouch(button);
                return true;
            }
        return false;
    });
    Add(QString("the %1 recall's end").arg(label), [this, label](const sTick& t) {
        // Without the watch's flag the stage could pass before the recall has begun, when no
        // splash is visible and nothing is in progress either. A splash that is no longer there
        // counts as gone.
        if (!mSplashWatch.mShown || t.mDialog->IsShowRecallInProgress() || !t.mDialog->GetMainWidget() ||
            (t.mDialog->GetShowRecallSplash() && t.mDialog->GetShowRecallSplash()->isVisible()))
            return false;
        cChannel* input = HubsInput2();
        if (!input || !t.mShown)
            return false;
        // The names come back in the rack's name messages, apart from the
        // show manager's end of the recall: on a loaded machine they can
        // reach the touch screen some ticks after the splash has gone. They
        // are waited for, within a bound, and the wait is reported.
        if (mRecallEnd == 0)
            mRecallEnd = t.mNow;
        // If the splash is gone at 3000 ms and the name is back at 3600, "nameafter" is 600 while
        // "ms" still ends at 3000. When the bound passes, the milestone is reported all the same
        // with the name as it stands, and the test can compare it with the field "was".
        if (input->GetName() != mRecallName && t.mNow - mRecallEnd < kRecallNameWaitMs)
            return false;
        Say(QString("milestone recalled %1 ms %2 form %3 name %4 was %5 nameafter %6 grab %7")
                .arg(label)
                .arg(mRecallEnd - mRecallStart)
                .arg(t.mShown->metaObject()->className(), HubsText(input->GetName()), HubsText(mRecallName))
                .arg(t.mNow - mRecallEnd)
                .arg(GrabDialog(t.mDialog, label)));
        // 0 means that the end has not been seen, so it must be cleared for the second recall.
        mRecallEnd = 0;
        return true;
    });
    Taken(label);
}

cChannel* cHubsMilestones::HubsInput2()
{
    // Null while the managers are not up or there are fewer than two inputs: value(1) gives null
    // past the end of the list, where at(1) would not be allowed.
    if (!cUIManagerHolder::HasInstance() || !cUIManagerHolder::Instance()->GetChannelManager())
        return nullptr;
    return cUIManagerHolder::Instance()->GetChannelManager()->GetAllInputChannels().value(1);
}

} // namespace

// The result is that of RunEditor. A step that runs out of time ends the event loop with code 3,
// which tells it from a normal end.
int EditorSetupHubsDriverMain(int argc, char** argv)
{
    // The steps run in this order. A timeout reports the step as its number, for example 3 for
    // eWaitUSB, so inserting a step changes the numbers of those after it.
    enum eStep { eWaitWindow, eWaitUtility, eWaitUtilityPicture, eWaitUSB, eWaitKeyboard, eWaitStored, eWaitCopied,
                 eWaitCopyPicture, eWaitRenameKeyboard, eWaitRenamed, eWaitDeleteConfirmation, eWaitDeleted,
                 eWaitMuteGroups, eWaitPicture, eTour, eMilestones, eDone };
    // The limit holds for one step, one tour stop or one milestone stage, not for the whole run:
    // each of them starts the clock again.
    const qint64 limitMs = 90000;
    eStep step = eWaitWindow;
    size_t stop = 0;
    qint64 stepStart = QDateTime::currentMSecsSinceEpoch();
    qint64 idleSince = 0;
    // These three signals are looked for in the temporary directory itself, while the milestones'
    // signals are in the directory given by VORDA_DRIVER_OUT.
    const QString utilityTaken = QDir::tempPath() + "/hubs-utility-taken";
    const QString copyTaken = QDir::tempPath() + "/hubs-copy-taken";
    const QString pictureTaken = QDir::tempPath() + "/hubs-picture-taken";
    cHubsMilestones milestones;
    cEditorSettleWatch* settle = nullptr;
    bool tourSettling = false;
    return RunEditor(argc, argv, [&](cApplicationLauncher& launcher) {
        // Made here and not earlier, because its constructor installs a filter on the application
        // object, which must exist by then. The launcher owns it as its parent.
        settle = new cEditorSettleWatch(&launcher);
        milestones.SetSettleWatch(settle);
        auto* timer = new QTimer(&launcher);
        timer->setInterval(20);
        // The lambda runs long after this callback has returned. It may use by reference the
        // variables of EditorSetupHubsDriverMain, whose frame lasts while RunEditor runs, but not
        // locals of the callback such as `timer`.
        QObject::connect(timer, &QTimer::timeout, [&] {
            const qint64 now = QDateTime::currentMSecsSinceEpoch();
            auto next = [&](eStep s) {
                step = s;
                stepStart = now;
                // Each step has to see the builder idle for its full time anew; idle time from the
                // step before does not count.
                idleSince = 0;
            };
            // Checked before the application and its window are looked for, so that a window that
            // never appears also ends the run. The last step is exempt, since closing the program
            // has no limit here.
            if (step != eDone && now - stepStart > limitMs) {
                if (step == eTour && stop < std::size(kHubsTour))
                    Say(QString("tour stop %1/%2 not shown with the builder idle; builder at: %3")
                            .arg(kHubsTour[stop].mMetaTab, kHubsTour[stop].mTab,
                                 gSystemBuilder ? QString::fromStdString(gSystemBuilder->DescribeCurrentLink())
                                                : QString("none")));
                if (step == eMilestones)
                    Say(QString("milestone stage %1 timed out waiting for %2")
                            .arg(milestones.Stage())
                            .arg(milestones.WaitingFor()));
                Say(QString("step %1 did not complete in time").arg(int(step)));
                QCoreApplication::exit(3);
                return;
            }
            cApplication* app = cApplication::Instance();
            if (!app || !app->IsMainQmlLoaded() || !app->GetUserInterfaceDialog())
                return;
            cUserInterfaceDialog* dialog = app->GetUserInterfaceDialog();
            cFormHolder* main = dialog->GetFormAt(FORM_POSITION_MAIN);
            // Everything below hangs on this pointer: with the main form hidden or another screen
            // shown, the casts give null and the steps that check for it wait.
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
                // The setting holds a URL, so it is turned into a local path first. mkpath also
                // creates missing parent folders and accepts a folder that exists already.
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
                // The result signal is emitted directly, in place of a touch on the keyboard's own
                // key, so the text must be set before it.
                emit keyboard->KeyboardResult(keyboard, MESSAGE_RESULT_POSITIVE_ACTION);
                next(eWaitStored);
                return;
            }
            case eWaitStored: {
                const QStringList internal = shows ? HubsShows(shows->Ui().mSBC.mList) : QStringList();
                // While the show manager is not the shown page, `internal` is empty and this test
                // leaves before `shows` is used further down.
                if (!internal.contains("Encore") || !BuilderIdleFor(idleSince, now, 1000))
                    return;
                // "Store complete" is acknowledged as the user would.
                if (cPopupMessage* done = shows->GetPopup(cShowManagerForm::ePopupStoreDone))
                    if (done->IsDisplaying())
                        done->Close();
                // The row is looked up in this same tick and selected before the touch, because
                // the copy button acts on the selected show.
                shows->Ui().mSBC.mList->SetSelectedIndex(internal.indexOf("Encore"));
                HubsTouch(shows->Ui().mCopyToUSBButton);
                next(eWaitCopied);
                return;
            }
            case eWaitCopied: {
                const QStringList usb = shows ? HubsShows(shows->Ui().mUSB.mList) : QStringList();
                // The name in the list is not enough: the copy's note must have closed too, so
                // that it does not stand over the lists in the test's picture. With no show
                // manager shown, the list is empty and the first test already leaves.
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
                // The first button is taken as the one that confirms; the next step then waits for
                // the show to leave the list.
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
                    // The page does not exist until its tab has been asked for. The request is
                    // repeated on each tick until GetPage returns it, and visibility and an idle
                    // builder are waited for after that.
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
                // Each page is shown with the builder idle, then the program
                // has settled: what the page asked for is handled and drawn.
                const sHubsTourStop& at = kHubsTour[stop];
                // Null until the hub shows this stop's page and the program has settled; the same
                // stop is then tried again on the next tick.
                cFormBase* page = HubsSettledPage(
                    HubsOpenPage(dialog, shown, at.mScreen, at.mMetaTab, at.mTab, idleSince, now, 150), *settle,
                    tourSettling);
                if (!page)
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
                // These extra lines depend on the class of the page and not on the stop, so each
                // stop whose page is of that class reports them.
                if (auto* sync = qobject_cast<cAudioSyncForm*>(page))
                    Say(QString("sync %1").arg(sync->GetClockSourceList()->GetSelectedItemText().replace(' ', '_')));
                if (++stop < std::size(kHubsTour)) {
                    // Enters the same step again on purpose, to restart the time limit and the
                    // idle time for the next stop.
                    next(eTour);
                    return;
                }
                next(eMilestones);
                return;
            }
            case eMilestones:
                // The clock and the idle time are passed by reference, because Run restarts them
                // itself between its stages; next() is not called until the whole walk is done.
                if (!milestones.Run(app, dialog, shown, now, stepStart, idleSince))
                    return;
                // Set before closing, so that ticks arriving while the program shuts down do
                // nothing and cannot run into the time limit.
                next(eDone);
                app->CloseApplication();
                return;
            case eDone: return;
            }
        });
        timer->start();
    });
}
