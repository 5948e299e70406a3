#pragma once
// The merged event log of the touch screen: one tagged client per source,
// linked to the right "Event Log Server", their events and notices passed on
// as one set of signals (in arrival order, neither sorted nor filtered), and
// the copy of every log, which for the mix rack ends by fetching its log
// archive over HTTP and unpacking it into the exported mix-rack logs folder.
#include "KRX/KRXCommon/EventLog/TraceEvent.h"
#include "KRX/KRXCommon/FileLocations.h"
#include "KRX/KRXCommon/EventLog/EventLogSources.h"

#include <QObject>
#include <QPointer>
#include <QString>

class cTaggedEventLogClient;
class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

class cEventLogAggregator : public QObject
{
    Q_OBJECT
public:
    static constexpr const char* kServerName = "Event Log Server";
    static constexpr const char* kRemoteLogsPath = "/StageBoxEventLogs.tar";
    static constexpr const char* kRemoteLogsFile = "StageBoxLogs.tar";
    static constexpr int kDefaultRemoteLogsPort = 80;
    // The mix rack's archive is small; anything much larger is not a log archive.
    static constexpr qint64 kDefaultRemoteLogsMaxBytes = qint64(64) << 20;
    static constexpr int kRemoteLogsTimeoutMsec = 30000;

    // The application type decides which sources exist; this program is the editor.
    explicit cEventLogAggregator(const char* prefix, eAppType appType = eAppTypeEditor);
    ~cEventLogAggregator() override;

    void Link(bool historic, bool copyControls);
    void RetrieveRemoteLogs(QString host);

    cTaggedEventLogClient* GetClient(eEventLogSources source) const;
    bool IsStageBoxNotLinked() const { return mStageBoxNotLinked; }
    bool IsSurfaceNotLinked() const { return mSurfaceNotLinked; }
    bool IsCopyRunning() const;
    bool GetReceivedRemoteLogs() const { return mReceivedRemoteLogs; }

    // Seams: where the archive is asked for, and how much of it is taken.
    void SetRemoteLogsPort(int port) { mRemoteLogsPort = port; }
    void SetRemoteLogsMaxBytes(qint64 bytes) { mRemoteLogsMaxBytes = bytes; }
    QTimer* GetRemoteLogsTimer() const { return mRemoteLogsTimer; }

signals:
    void EventOccurred(sTraceEvent Event, eEventLogSources Source, QString DisplayName);
    void RecentEventsOccurred(QList<sTraceEvent> EventList, bool EndOfRecentHistory, eEventLogSources Source,
                              QString DisplayName);
    void HistoricEventsOccurred(QList<sTraceEvent> EventList, bool EndOfHistory, eEventLogSources Source,
                                QString DisplayName);
    void EventLogsCleared(eEventLogSources Source);
    void AllEventLogsCopied(bool ReceivedRemoteLogs);

public slots:
    void RemoveAllEvents();
    void SafeCopyLogFiles();
    void EventLogsCopiedSlot(eEventLogSources Source);
    void RetrieveRemoteLogsReply();
    // The retrieval took too long (the timer's slot): abandoned as failed.
    void RemoteLogsTimedOut();

private:
    cTaggedEventLogClient* MakeClient(const char* prefix, eEventLogSources source, const char* displayName);
    void RemoteLogsFailed(const QString& reason);
    // Writes and unpacks the archive; false (logged) when it could not.
    bool StoreRemoteLogs(const QByteArray& body);
    void RemoteLogsDone();
    void EmitIfAllCopied();

    // Sources 4 to 7 (the editor), 0 to 2 (a console's touch screen), 3 (always).
    cTaggedEventLogClient* mEditorClients[4] = {};
    cTaggedEventLogClient* mStageBoxClient = nullptr;
    cTaggedEventLogClient* mSurfaceClient = nullptr;
    cTaggedEventLogClient* mOtherTouchScreenClient = nullptr;
    cTaggedEventLogClient* mLocalClient = nullptr;
    // Per source 0 to 3: true while no copy of that source is outstanding.
    bool mCopyFinished[4] = {true, true, true, true};
    bool mReceivedRemoteLogs = true;
    bool mStageBoxNotLinked = false;
    bool mSurfaceNotLinked = false;
    eAppType mAppType;

    int mRemoteLogsPort = kDefaultRemoteLogsPort;
    qint64 mRemoteLogsMaxBytes = kDefaultRemoteLogsMaxBytes;
    QNetworkAccessManager* mNetwork = nullptr;
    QPointer<QNetworkReply> mRemoteLogsReply;
    QTimer* mRemoteLogsTimer;
};
