/*
 * Collects trace events from several sources into one list, and exports or clears the logs behind
 * it. The aggregator's queued signals bring live events straight into the per-source main table,
 * while recent and historic batches wait in tables of their own until their last batch arrives.
 * They are then merged, sorted, cut to the limit and shown. The tables own the rows and the list
 * box only refers to them, so a row must leave the list box before it is deleted. An export runs
 * from the button through the aggregator to a finished signal, with one flag and one timer
 * deciding whether that signal still counts.
 */
#include "KRX/TouchScreen/Forms/EventLogForm.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/FileLocations.h"
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "KRX/KRXCommon/Surface/USBHotPlugFileManager.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIFirmwareVersions.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/BlockingWidget.h"
#include "KRX/KRXQtGUIComponents/PopupMessage.h"
#include "KRX/KRXQtGUIComponents/ProgressBar.h"
#include "KRX/KRXQtGUIComponents/SwitchStyleByName.h"
#include "KRX/Surface/Core/ShowManagement/ArchiveManager.h"
#include "KRX/TouchScreen/Core/EventLogAggregator.h"
#include "KRX/TouchScreen/Core/SystemInfoPanel.h"
#include "KRX/TouchScreen/Core/TouchScreenApplicationServices.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "KRX/TouchScreen/Forms/EventLogListItem.h"
#include "KRX/TouchScreen/Forms/HomeScreen.h"
#include "KRX/TouchScreen/Forms/Unconnected/UnconnectedRootForm.h"
#include "QZNet/Core/Syscall.h"
#include "QtGUIComponents/QZNetDrivers/ListboxControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QTextStream>
#include <QTimer>

#include <algorithm>

namespace {

// Copies the folder's tree into the target, leaving files already there.
void EventLogFormCopyTree(const QString& source, const QString& target)
{
    const QDir from(source);
    // Subfolders come first, and mkpath on a deeper folder also creates its missing parents, so
    // the target often exists by the time the check below is reached. An empty source folder still
    // gets an empty counterpart.
    for (const QString& folder : from.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        EventLogFormCopyTree(from.filePath(folder), QDir(target).filePath(folder));
    if (!QDir(target).exists())
        QDir().mkpath(target);
    for (const QString& file : from.entryList(QDir::Files | QDir::NoDotAndDotDot)) {
        const QString to = QDir(target).filePath(file);
        // A file that is already in the target wins over the one in the source. A copy that fails
        // is passed over and the rest of the tree goes on.
        if (!QFile::exists(to))
            QFile::copy(from.filePath(file), to);
    }
}

// The mode is unsigned, so only the upper bound needs a test: 4 gives "L C R", 5 the last entry,
// and 6 or more the fallback text. A new entry in the table needs the bound raised with it.
const char* EventLogFormMainMixModeText(UBYTE mode)
{
    static const char* const texts[] = {"None", "LR", "LR+Msum", "LR+M", "L C R", "5.1 Surround"};
    return mode <= 5 ? texts[mode] : "Unknown or Invalid";
}

} // namespace

cEventLogForm::cEventLogForm(QWidget* parent) : cFormBase(parent)
{
    setObjectName("cEventLogForm");
    SetHelpTag("EventLogs");
    // Everything below works on the widgets made here, so this comes before the scaling, the fonts
    // and the signal connections.
    CreateUI();
    // The page keeps its design size, so that size is scaled with the list
    // and the buttons it holds; else it cuts them off above 1.0.
    cScreenScaling::ScaleWidget(this);
    cScreenScaling::ScaleWidgetUIChildren(this);

    cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    mListbox->SetFontStyles(fonts->mListSelectedStyle, fonts->mListStyle, fonts->mListStyle);
    mListbox->SetInverted(true);
    for (int source = 0; source <= 6; ++source) {
        mMain[source];
        mRecent[source];
        mHistoric[source];
    }
    {
        // Its clients are net objects: made and linked with no message delivered meanwhile.
        cSyscallPollLocker lock;
        mEventLogAggregator = new cEventLogAggregator(kEventLogPrefix);
        // Queued, like the four connections after it: the slot runs from the form's event loop
        // with copies of the arguments, not inside the aggregator's call. The list and tables are
        // therefore not changed in the middle of the signal's sender.
        connect(mEventLogAggregator, &cEventLogAggregator::EventOccurred, this, &cEventLogForm::EventSlot,
                Qt::QueuedConnection);
        connect(mEventLogAggregator, &cEventLogAggregator::RecentEventsOccurred, this,
                &cEventLogForm::RecentEventsSlot, Qt::QueuedConnection);
        connect(mEventLogAggregator, &cEventLogAggregator::HistoricEventsOccurred, this,
                &cEventLogForm::HistoricEventsSlot, Qt::QueuedConnection);
        connect(mEventLogAggregator, &cEventLogAggregator::EventLogsCleared, this, &cEventLogForm::ClearLogs,
                Qt::QueuedConnection);
        connect(mEventLogAggregator, &cEventLogAggregator::AllEventLogsCopied, this,
                &cEventLogForm::LogsFinishedCopyingToUSB, Qt::QueuedConnection);
        // Linking comes after all five connections, so that nothing the clients report once linked
        // is emitted before a slot is there to take it.
        mEventLogAggregator->Link(true, true);
    }

    // Clearing needs a surface that works and answers: decided once.
    cSurfaceDiscoveryObjectBase* surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
    if (surface && surface->GetBootStatus() == 0 && surface->GetState() == cSurfaceDiscoveryObjectBase::eFinished) {
        mListDriver = new cListboxControlDriverWrapper(
            mListbox, "Event Log List",
            cUIManagerHolder::HasInstance() ? cUIManagerHolder::Instance()->GetExternalControllerManager() : nullptr,
            cListboxControlDriverWrapper::eListboxType(1));
    } else {
        // The button is hidden rather than left out, so the code below can set it up the same way
        // in both cases.
        mClearLogsButton->hide();
    }

    ApplySwitchStyleByName(mCopyToUSBButton, "MOMENTARY_DEFAULT");
    mCopyToUSBButton->SetLabelText(tr("Copy Logs To USB Key"));
    connect(mCopyToUSBButton, &cSwitchWidget::Released, this, &cEventLogForm::CopyLogsToUSBPressed);
    ApplySwitchStyleByName(mClearLogsButton, "MOMENTARY_DEFAULT");
    mClearLogsButton->SetLabelText(tr("Clear Logs"));
    connect(mClearLogsButton, &cSwitchWidget::Released, this, &cEventLogForm::ClearLogsButtonPressed);
    // Made once and kept, since ActionPopupResult recognises the question by comparing against
    // this pointer.
    mClearPopup = new cPopupMessage(this, tr("Clear Event Logs?"), tr("Permanently delete event logs.\nContinue?"),
                                    POPUP_BUTTONS_YES_NO, MESSAGE_ICON_QUESTION, true, true);
    new cPermissionBlockingWidget(mCopyToUSBButton, this, eUP_Utility);
    new cPermissionBlockingWidget(mClearLogsButton, this, eUP_Utility);

    // Single shot, as one export has one deadline. Starting it again for the next export begins
    // the full interval anew.
    mCopyTimer = new QTimer(this);
    mCopyTimer->setSingleShot(true);
    mCopyTimer->setInterval(kCopyTimeoutMs);
    connect(mCopyTimer, &QTimer::timeout, this, &cEventLogForm::CopyTimedOut);
    cTouchScreenApplicationServices* application = cTouchScreenApplicationServices::Instance();
    // Comes after CreateUI because it sets the copy button's state at once. With no application
    // services the manager is null and the button stays disabled.
    SetUSBHotPlugFileManager(application ? application->GetTouchScreenUSBHotPlugFileManager() : nullptr);
}

// The rows are owned by the tables, while the list box is a child widget that outlives this body.
// It is emptied first so that it holds no pointers to deleted rows.
cEventLogForm::~cEventLogForm()
{
    mListbox->RemoveAllItems();
    // The pending tables are included because a history whose last batch never came still has its
    // rows there.
    for (tTable* table : {&mMain, &mRecent, &mHistoric})
        for (QList<cEventLogListItem*>& items : *table)
            qDeleteAll(items);
    // The aggregator's net objects are taken down under the same lock they were made under, so no
    // message is delivered to them halfway.
    cSyscallPollLocker lock;
    delete mEventLogAggregator;
    mEventLogAggregator = nullptr;
}

// Sizes here are unscaled design pixels; the constructor scales them afterwards, so scaling them
// here as well would apply the factor twice. The list ends at 7 + 450 = 457, just above the button
// row at 460, and two buttons of 180 with the gap of 20 take 380 of the row's 406 before spacing.
void cEventLogForm::CreateUI()
{
    setFixedSize(780, 527);
    mListbox = new cSortedListboxWidget(this);
    mListbox->setObjectName("mListbox");
    mListbox->setGeometry(7, 7, 757, 450);
    const QString sheet = QStringLiteral("background-color: rgb(0, 220, 120);");
    mListbox->setStyleSheet(sheet);
    auto* row = new QWidget(this);
    row->setObjectName("layoutWidget");
    row->setGeometry(170, 460, 406, 34);
    auto* layout = new QHBoxLayout(row);
    layout->setObjectName("horizontalLayout");
    layout->setSpacing(2);
    layout->setContentsMargins(0, 3, 0, 0);
    mCopyToUSBButton = new cSwitchWidget(row);
    mCopyToUSBButton->setObjectName("mCopyToUSBButton");
    mCopyToUSBButton->setMinimumSize(180, 30);
    mClearLogsButton = new cSwitchWidget(row);
    mClearLogsButton->setObjectName("mClearLogsButton");
    mClearLogsButton->setMinimumSize(180, 30);
    mCopyToUSBButton->setStyleSheet(sheet);
    mClearLogsButton->setStyleSheet(sheet);
    layout->addWidget(mCopyToUSBButton);
    layout->addSpacerItem(new QSpacerItem(20, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    layout->addWidget(mClearLogsButton);
}

// May be called again with another manager or with null. The old manager's connections to this
// form are dropped first, so a replaced manager can no longer switch the button or fail an export.
void cEventLogForm::SetUSBHotPlugFileManager(cUSBHotPlugFileManager* manager)
{
    if (mUSB)
        disconnect(mUSB, nullptr, this, nullptr);
    mUSB = manager;
    // The signal reports only changes, so the present state is read here; a stick already plugged
    // in would otherwise leave the button disabled.
    mCopyToUSBButton->setEnabled(mUSB && mUSB->IsUSBPresent());
    if (mUSB)
        connect(mUSB, &cUSBHotPlugFileManager::USBHotplugChanged, this, &cEventLogForm::USBHotplugChanged);
}

// --- Merging ------------------------------------------------------------------

void cEventLogForm::EventSlot(sTraceEvent Event, eEventLogSources Source, QString Prefix)
{
    auto* item = new cEventLogListItem(Event, Prefix, false);
    mMain[Source].append(item);
    // Remembered as a row and not as an index, because adding and pruning can both shift the
    // indices.
    cAbstractListItem* selected = mListbox->GetSelectedItem();
    mListbox->AddItem(item);
    PruneList(Source, false);
    // The remembered row may be the one the pruning has just deleted, so it is looked up in the
    // list before it is selected again. If it has gone, the selection is cleared rather than
    // passed to a neighbouring row.
    if (selected && mListbox->ContainsItem(selected))
        mListbox->SetSelectedItem(selected);
    else if (selected)
        mListbox->SetNoSelectedItem();
}

void cEventLogForm::RecentEventsSlot(QList<sTraceEvent> EventList, bool EndOfRecentHistory, eEventLogSources Source,
                                     QString Prefix)
{
    // Batches gather here unseen until one carries the end flag. With batches of 50, 50 and 20,
    // the last one flagged, all 120 rows are merged in one go and the list is sorted once instead
    // of three times. An empty batch with the flag still completes the merge.
    QList<cEventLogListItem*>& pending = mRecent[Source];
    for (const sTraceEvent& event : EventList)
        pending.append(new cEventLogListItem(event, Prefix, false));
    if (EndOfRecentHistory)
        SyncRecentHistoryComplete(Source);
}

void cEventLogForm::HistoricEventsSlot(QList<sTraceEvent> EventList, bool EndOfHistory, eEventLogSources Source,
                                       QString Prefix)
{
    // Works as for recent events but with a separate table, so the two histories may arrive
    // interleaved without one's end flag releasing the other's unfinished rows.
    QList<cEventLogListItem*>& pending = mHistoric[Source];
    for (const sTraceEvent& event : EventList)
        pending.append(new cEventLogListItem(event, Prefix, true));
    if (EndOfHistory)
        SyncHistoryComplete(Source);
}

// Appending copies the pointers and clearing the pending list drops them without deleting the
// rows, so ownership passes to the main table. The sort is needed because live events may have
// been added before these older ones arrived.
void cEventLogForm::SyncRecentHistoryComplete(eEventLogSources Source)
{
    mMain[Source].append(mRecent[Source]);
    mRecent[Source].clear();
    PruneList(Source, true);
    SyncToMainList(Source);
}

void cEventLogForm::SyncHistoryComplete(eEventLogSources Source)
{
    mMain[Source].append(mHistoric[Source]);
    mHistoric[Source].clear();
    // Pruning comes before the list is filled, so rows beyond the limit are deleted without having
    // been shown.
    PruneList(Source, true);
    SyncToMainList(Source);
}

// Keeps a source's table oldest first and within the limit. Without Sort it relies on that order
// already holding, because it takes the first row as the oldest. When sorting, rows with an
// invalid time move to the front and are the first to go.
void cEventLogForm::PruneList(eEventLogSources Source, bool Sort)
{
    QList<cEventLogListItem*>& items = mMain[Source];
    if (Sort)
        std::stable_sort(items.begin(), items.end(),
                         [](cEventLogListItem* a, cEventLogListItem* b) {
                             return EventLogTimeLess(a->GetTime(), b->GetTime());
                         });
    while (items.size() > kMaximumEventsPerSource) {
        cEventLogListItem* oldest = items.takeFirst();
        // The row leaves the list box before it is deleted. It may never have been there, as
        // merged rows are pruned before they are added.
        mListbox->RemoveItemLater(oldest);
        delete oldest;
    }
    mListbox->RepaintList();
}

// Adds the source's rows that the list does not show yet; rows shown earlier, such as live events,
// are skipped so that none appears twice. The additions are made without a repaint each, and the
// sort then orders the rows of all sources together.
void cEventLogForm::SyncToMainList(eEventLogSources Source)
{
    for (cEventLogListItem* item : qAsConst(mMain[Source]))
        if (!mListbox->ContainsItem(item))
            mListbox->AddItemLater(item);
    mListbox->SortList();
    mListbox->RepaintList();
}

void cEventLogForm::CentreOnMostRecentError(eEventLogSources Source)
{
    // The tables run oldest first, so searching from the end meets the newest error first. Reading
    // with value() gives an empty list for a source that has no entry, and the result is then
    // null.
    auto newestError = [this](int source) -> cEventLogListItem* {
        const QList<cEventLogListItem*> items = mMain.value(source);
        for (int i = items.size() - 1; i >= 0; --i)
            if (items[i]->GetLevel() == EventLogger::eError)
                return items[i];
        return nullptr;
    };
    cEventLogListItem* found = nullptr;
    // These three sources are treated as one group: asking for any of them selects the newest
    // error among all three. With errors at 10:00 in source 1 and 10:05 in source 3, a request for
    // source 2 selects the one at 10:05. Between equal valid times the lower source number wins.
    if (Source == 1 || Source == 2 || Source == 3) {
        for (int source = 1; source <= 3; ++source) {
            cEventLogListItem* candidate = newestError(source);
            if (candidate && (!found || CompareLessThan(found, candidate)))
                found = candidate;
        }
    } else if (Source >= 0 && Source <= 7) {
        found = newestError(Source);
    }
    if (found)
        mListbox->SetSelectedItem(found);
    else
        mListbox->SetNoSelectedItem();
}

// --- Clearing -------------------------------------------------------------------

void cEventLogForm::ClearLogsButtonPressed()
{
    // The popup is reused, so its progress is set back before it is shown. Nothing is cleared
    // here; the answer comes back through ActionPopupResult.
    mClearPopup->UpdateProgress(0);
    mClearPopup->Display();
}

void cEventLogForm::ClearLogs(eEventLogSources Source)
{
    // The list lets go of its rows before the source's rows are deleted, since it would otherwise
    // paint deleted ones.
    mListbox->RemoveAllItems();
    qDeleteAll(mMain[Source]);
    mMain[Source].clear();
}

// Called for this form's popups, which are told apart by pointer. Any answer other than the
// positive one is ignored here.
void cEventLogForm::ActionPopupResult(cPopupMessage* popup, eMessageResult result)
{
    if (result != MESSAGE_RESULT_POSITIVE_ACTION)
        return;
    // Only asks for the removal. The rows stay until the aggregator reports the logs cleared, and
    // that signal leads to ClearLogs.
    if (popup == mClearPopup)
        mEventLogAggregator->RemoveAllEvents();
    else if (popup == mErrorPopup || popup == mCopyFailedPopup)
        popup->Close();
}

// --- Showing ----------------------------------------------------------------------

void cEventLogForm::AboutToShowForm()
{
    // Opening the page counts as having seen the errors, so the home screen's notifications are
    // cleared. The cast gives null when there is no home screen or it is of another type, and the
    // step is then skipped.
    if (cUIManagerHolder::HasInstance())
        if (auto* home = qobject_cast<cHomeScreen*>(cUIManagerHolder::Instance()->GetHomeScreen()))
            home->GetSystemInfoPanel()->ClearErrorNotifications();
    cFormBase::AboutToShowForm();
}

void cEventLogForm::AboutToHideForm()
{
    // The selection is dropped on leaving, so the page next opens at the newest row with nothing
    // selected.
    mListbox->DeSelect();
    cFormBase::AboutToHideForm();
}

// --- Export -----------------------------------------------------------------------

void cEventLogForm::USBHotplugChanged(bool USBPresent)
{
    mCopyToUSBButton->setEnabled(USBPresent);
    // The drive went while an export was running: it cannot be finished.
    if (!USBPresent && mCopying)
        CloseProgressWithError();
}

void cEventLogForm::CopyLogsToUSBPressed()
{
    // Made at the first export and reused, so other code has to allow for a null pointer until
    // then.
    if (!mProgressPopup)
        mProgressPopup = new cPopupMessage(this, tr("Copying"), tr("This may take a few seconds..."),
                                           POPUP_BUTTONS_NONE, MESSAGE_ICON_INFORMATION, true, true, nullptr, true);
    mProgressPopup->UpdateProgress(0);
    mProgressPopup->Display();
    // The flag and the timer are set before the request goes out, so an answer, however quick,
    // finds the export marked as running.
    mCopying = true;
    mCopyTimer->start();
    mEventLogAggregator->SafeCopyLogFiles();
}

void cEventLogForm::CopyTimedOut()
{
    // Guards against a timeout that comes when the export has already ended.
    if (mCopying)
        CloseProgressWithError();
}

// The common end for a lost drive, a timeout and a failed check. Clearing the flag makes a
// finished signal that arrives later count for nothing, so the user does not get an archive after
// being told the copy failed.
void cEventLogForm::CloseProgressWithError()
{
    mCopying = false;
    mCopyTimer->stop();
    if (mProgressPopup)
        mProgressPopup->Close();
    ShowCopyFailed();
}

void cEventLogForm::ShowCopyFailed()
{
    if (!mCopyFailedPopup)
        mCopyFailedPopup = new cPopupMessage(this, tr("Error"), tr("The logs could not be copied to USB"),
                                             POPUP_BUTTONS_OK, MESSAGE_ICON_ERROR, true, true);
    mCopyFailedPopup->Display();
}

void cEventLogForm::DeleteExportFolder()
{
    // Only the export folder itself: never a relative or empty path, nor
    // another folder of that name's parent.
    const QString folder = cFileLocations::EventExportParentDirectory();
    // All three tests must pass before anything is removed recursively. A path such as
    // /data/ExportedEventLogs is accepted; the bare name is refused as relative, and the same path
    // with a trailing slash is refused because its file name is then empty.
    const QFileInfo info(folder);
    if (folder.isEmpty() || !info.isAbsolute() || info.fileName() != "ExportedEventLogs") {
        QZ_ERROR("Export folder %s not deleted", folder.toUtf8().constData());
        return;
    }
    QDir(folder).removeRecursively();
}

void cEventLogForm::LogsFinishedCopyingToUSB(bool ReceivedRemoteLogs)
{
    // Kept aside because the flag is cleared at once, whichever way out is taken below.
    const bool wasCopying = mCopying;
    mCopying = false;
    mCopyTimer->stop();
    // If the drive went during the export, USBHotplugChanged has already shown the error, so only
    // the progress popup is closed here.
    if (!mUSB || !mUSB->IsUSBPresent()) {
        if (mProgressPopup)
            mProgressPopup->Close();
        return;
    }
    // The export was already given up, by the timeout for instance, and the user has been told.
    if (!wasCopying)
        return;
    // The drive is checked once more just before the work begins, since the presence flag follows
    // hotplug signals and those may lag behind.
    if (!mUSB->IsDriveThereNow()) {
        QZ_ERROR("Logs not copied: the USB drive has gone");
        CloseProgressWithError();
        return;
    }
    // Written into the export folder before it is packed, so it ends up in the same archive. The
    // result is not used: logs without this text are still worth exporting.
    DumpSystemInfo();
    cSurfaceDiscoveryObjectBase* surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
    const QString exportFolder = cFileLocations::EventExportParentDirectory();
    // Without a surface in the finished state, its logs are taken directly from their directory
    // into a "Surface" subfolder. Files the export has already put there are kept.
    if (!surface || surface->GetState() != cSurfaceDiscoveryObjectBase::eFinished)
        EventLogFormCopyTree(cFileLocations::SurfaceEventLogDirectory(), QDir(exportFolder).filePath("Surface"));
    // The time goes into the name with hyphens, 14:07:09 becoming 14-07-09, because FAT file
    // systems do not allow colons. Exports made in different seconds get different names.
    const QString archive =
        mUSB->GetUSBDriveDirectory() +
        cFileLocations::USBEventLogArchive().arg(QDateTime::currentDateTime().toString("yyyy-MM-dd HH-mm-ss"));
    // A stick whose logs folder is a link leading elsewhere would have the
    // unit's logs packed wherever it leads.
    if (!mUSB->IsOnDrive(archive)) {
        QZ_ERROR("Logs not copied: %s leads off the USB drive", qPrintable(archive));
        DeleteExportFolder();
        CloseProgressWithError();
        return;
    }
    const bool archived = cArchiveManager::ArchiveDirectory(exportFolder, archive, cArchiveManager::eCompressionGzip,
                                                            mProgressPopup ? mProgressPopup->GetProgressBar() : nullptr);
    // Removed whether or not the packing worked, so that the next export does not pick up this
    // one's files.
    DeleteExportFolder();
    if (mProgressPopup)
        mProgressPopup->Close();
    if (!archived) {
        ShowCopyFailed();
        return;
    }
    // The archive is already on the drive at this point; the popup only tells the user that the
    // MixRack's part is missing from it.
    if (!ReceivedRemoteLogs) {
        if (!mErrorPopup)
            mErrorPopup = new cPopupMessage(this, tr("Error"),
                                            tr("There was a problem retrieving the\nlogs from the MixRack.\nOnly the "
                                               "Surface and TouchScreen\nlogs have been copied to USB"),
                                            POPUP_BUTTONS_OK, MESSAGE_ICON_ERROR, true, true);
        mErrorPopup->Display();
    }
}

// Builds the report from whatever can be reached at the moment. Each missing object has a
// substitute text, so the report can also be made with nothing connected.
QString cEventLogForm::SystemInfoText()
{
    QString text;
    auto line = [&text](const QString& content) { text += content + "\r\n"; };
    line("System Info");
    line("===========");
    {
        cUIFirmwareVersions versions;
        text += versions.GetAllVersionInfo();
    }
    line(QString());
    cTouchScreenApplicationServices* application = cTouchScreenApplicationServices::Instance();
    line("TouchScreen State: " + (application ? application->GetTouchScreenApplicationStateDescription() : "NYI"));
    cSurfaceDiscoveryObjectBase* surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
    line(QString("Surface State: ") +
         (surface ? surface->GetReportedSurfaceApplicationStateDescription() : "Unknown or Invalid State"));
    line(QString());
    cStageBoxDiscoveryObjectBase* rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
    // The rest of the report is read from the rack, so without one it ends here, after the version
    // and state lines.
    if (!rack) {
        line("Could not get Input or Mixer configuration");
        return text;
    }
    text += MixRackInfoText(rack->GetBootStatus(), rack->GetMixerConfiguration(), rack->GetInputConfiguration());
    return text;
}

// Works from the values passed in and does not look up the rack itself, so it can be given any
// configuration.
QString cEventLogForm::MixRackInfoText(ULONG bootStatus, const sMixerConfigurationSettings& mixer,
                                       const sInputConfigurationSettings& inputs)
{
    QString text;
    auto line = [&text](const QString& content) { text += content + "\r\n"; };
    line("MixRack Hardware State:");
    line(cUnconnectedRootForm::GetErrorString(bootStatus));
    line(QString());
    line("Mixer Configuration");
    line("===================");
    line(QString("Number of PAFLs: %1").arg(mixer.mNumberOfPAFLs));
    line(QString("Number of Mono Groups: %1").arg(mixer.mNumberOfMonoGroups));
    line(QString("Number of Stereo Groups: %1").arg(mixer.mNumberOfStereoGroups));
    line(QString("Number of Mono FX Sends: %1").arg(mixer.mNumberOfMonoFXSends));
    line(QString("Number of Stereo FX Sends: %1").arg(mixer.mNumberOfStereoFXSends));
    line(QString("Number of Mono Auxes: %1").arg(mixer.mNumberOfMonoAuxes));
    line(QString("Number of Stereo Auxes: %1").arg(mixer.mNumberOfStereoAuxes));
    line(QString("Main Mix Mode: ") + EventLogFormMainMixModeText(mixer.mMainMixMode));
    // Only the lowest bit counts: 1 and 3 read as stereo, 0 and 2 as mono.
    line(QString("Main LR channels are ") + ((mixer.mMainLRStereo & 1) ? "Stereo" : "Mono"));
    line(QString("Number of Mono Matrix: %1").arg(mixer.mNumberOfMonoMatrices));
    line(QString("Number of Stereo Matrix: %1").arg(mixer.mNumberOfStereoMatrices));
    line(QString());
    line("Input Stereo Configuration");
    line("==========================");
    // Pairs count from 0 and inputs from 1, so pair 0 is printed as 1/2 and pair 63 as 127/128.
    for (int pair = 0; pair < 64; ++pair)
        line(QString("Inputs %1/%2 are %3")
                 .arg(2 * pair + 1)
                 .arg(2 * pair + 2)
                 .arg(inputs.IsPairStereo(pair) ? "stereo" : "mono"));
    return text;
}

bool cEventLogForm::DumpSystemInfo()
{
    const QString folder = cFileLocations::EventExportParentDirectory();
    // The folder is deleted after an export, so it may have to be created again before the file
    // can be opened in it.
    QDir().mkpath(folder);
    QFile file(QDir(folder).filePath("SystemInfo"));
    // Opened without the text flag, so the "\r\n" line ends of the report are written unchanged on
    // every platform. An older file is overwritten.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QTextStream stream(&file);
    stream << SystemInfoText();
    // The stream buffers its output, so it is emptied into the file while the file is still open.
    stream.flush();
    file.close();
    return true;
}
