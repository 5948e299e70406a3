#pragma once
// The event log page: the logged events of every unit, newest first, at most
// 100 per source, with the export of every log to the USB drive and the
// clearing of every log. Its aggregator's clients ("Event Log Form <source>
// Event Log Client") take the whole history and the copy controls, and are
// what a remote connection links the unit's logs to. Histories arrive in
// chunks and are merged into the list when their end arrives.
#include "KRX/KRXCommon/EventLog/EventLogSources.h"
#include "KRX/KRXCommon/Configuration/InputConfigurationSettings.h"
#include "KRX/KRXCommon/Configuration/MixerConfigurationSettings.h"
#include "KRX/KRXCommon/EventLog/TraceEvent.h"
#include "KRX/KRXQtGUIComponents/FormBase.h"

#include <QList>
#include <QMap>

class QTimer;
class cEventLogAggregator;
class cEventLogListItem;
class cListboxControlDriverWrapper;
class cPermissionBlockingWidget;
class cSortedListboxWidget;
class cSwitchWidget;
class cUSBHotPlugFileManager;

class cEventLogForm : public cFormBase
{
    Q_OBJECT
public:
    static constexpr const char* kEventLogPrefix = "Event Log Form";
    static constexpr int kMaximumEventsPerSource = 100;
    // The longest an export may take before the progress gives way to an error.
    static constexpr int kCopyTimeoutMs = 120000;

    explicit cEventLogForm(QWidget* parent);
    ~cEventLogForm() override;

    void AboutToHideForm() override;
    void AboutToShowForm() override;
    void ActionPopupResult(cPopupMessage* popup, eMessageResult result) override;

    void PruneList(eEventLogSources Source, bool Sort);
    void SyncToMainList(eEventLogSources Source);
    void SyncRecentHistoryComplete(eEventLogSources Source);
    void SyncHistoryComplete(eEventLogSources Source);
    // Writes "SystemInfo" into the export folder; false when it cannot.
    bool DumpSystemInfo();
    // The system information text, each line ended by "\r\n".
    static QString SystemInfoText();
    // The mix rack's part of it.
    static QString MixRackInfoText(ULONG bootStatus, const sMixerConfigurationSettings& mixer,
                                   const sInputConfigurationSettings& inputs);

    cEventLogAggregator* GetEventLogAggregator() const { return mEventLogAggregator; }
    cSortedListboxWidget* GetList() const { return mListbox; }
    cSwitchWidget* GetCopyButton() const { return mCopyToUSBButton; }
    cSwitchWidget* GetClearButton() const { return mClearLogsButton; }
    cListboxControlDriverWrapper* GetListDriver() const { return mListDriver; }
    cPopupMessage* GetClearPopup() const { return mClearPopup; }
    cPopupMessage* GetProgressPopup() const { return mProgressPopup; }
    cPopupMessage* GetErrorPopup() const { return mErrorPopup; }
    cPopupMessage* GetCopyFailedPopup() const { return mCopyFailedPopup; }
    QTimer* GetCopyTimer() const { return mCopyTimer; }
    const QList<cEventLogListItem*> GetItems(eEventLogSources source) const { return mMain.value(source); }
    const QList<cEventLogListItem*> GetPendingRecent(eEventLogSources source) const { return mRecent.value(source); }
    const QList<cEventLogListItem*> GetPendingHistoric(eEventLogSources source) const
    {
        return mHistoric.value(source);
    }
    // The USB drive the export writes to; the application's by default.
    void SetUSBHotPlugFileManager(cUSBHotPlugFileManager* manager);

public slots:
    void EventSlot(sTraceEvent Event, eEventLogSources Source, QString Prefix);
    void RecentEventsSlot(QList<sTraceEvent> EventList, bool EndOfRecentHistory, eEventLogSources Source,
                          QString Prefix);
    void HistoricEventsSlot(QList<sTraceEvent> EventList, bool EndOfHistory, eEventLogSources Source, QString Prefix);
    void ClearLogs(eEventLogSources Source);
    void CentreOnMostRecentError(eEventLogSources Source);
    void ClearLogsButtonPressed();
    void CopyLogsToUSBPressed();
    void LogsFinishedCopyingToUSB(bool ReceivedRemoteLogs);
    void USBHotplugChanged(bool USBPresent);
    // The export took too long: the progress gives way to the error.
    void CopyTimedOut();

private:
    using tTable = QMap<int, QList<cEventLogListItem*>>;

    void CreateUI();
    void CloseProgressWithError();
    void ShowCopyFailed();
    static void DeleteExportFolder();

    cSortedListboxWidget* mListbox = nullptr;
    cSwitchWidget* mCopyToUSBButton = nullptr;
    cSwitchWidget* mClearLogsButton = nullptr;
    cListboxControlDriverWrapper* mListDriver = nullptr;
    cPopupMessage* mClearPopup = nullptr;
    cPopupMessage* mProgressPopup = nullptr;
    cPopupMessage* mErrorPopup = nullptr;
    cPopupMessage* mCopyFailedPopup = nullptr;
    cEventLogAggregator* mEventLogAggregator = nullptr;
    cUSBHotPlugFileManager* mUSB = nullptr;
    QTimer* mCopyTimer = nullptr;
    bool mCopying = false;
    tTable mMain;
    tTable mRecent;
    tTable mHistoric;
};
