/*
 * Owns one client per log source and runs the log copy as a set of per-source finished flags. Link
 * finds out which remote sources can be reached and records it; SafeCopyLogFiles relies on that
 * record, so Link comes first, then lowers the flag of each source it asks and returns without
 * waiting. Copied notices raise the flags again, but the stage box's stays down until its HTTP
 * retrieval has ended, by success, error, timeout or size limit. Whichever source finishes last
 * triggers AllEventLogsCopied.
 */
#include "KRX/TouchScreen/Core/EventLogAggregator.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscoveryObjectBase.h"
#include "KRX/Surface/Core/ShowManagement/ArchiveManager.h"
#include "KRX/TouchScreen/Core/TaggedEventLogClient.h"

#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QTimer>
#include <QUrl>

#include <unistd.h>

namespace EventLogAggregatorLocal {
constexpr const char* kProcessing = "Processing TouchScreen";
constexpr const char* kSettings = "Settings TouchScreen";
constexpr const char* kProcessingEcho = "Surface Processing Event Log Echo";
// The unpacked logs are text: far below this.
constexpr qint64 kMaxUnpackedBytes = qint64(256) << 20;

bool IsDottedIPv4(const QString& host)
{
    // The pattern demands four groups of digits, which rules out host names and shortened
    // addresses; the parse after it rejects groups out of range, such as 999.
    static const QRegularExpression dotted(QStringLiteral("^\\d{1,3}\\.\\d{1,3}\\.\\d{1,3}\\.\\d{1,3}$"));
    QHostAddress address;
    return dotted.match(host).hasMatch() && address.setAddress(host) &&
           address.protocol() == QAbstractSocket::IPv4Protocol;
}
} // namespace EventLogAggregatorLocal

cEventLogAggregator::cEventLogAggregator(const char* prefix, eAppType appType)
    : QObject(nullptr), mAppType(appType), mRemoteLogsTimer(new QTimer(this))
{
    using namespace EventLogAggregatorLocal;
    // Without registration these types could not travel through queued signal connections.
    RegisterEventLogMetaTypes();
    qRegisterMetaType<eEventLogSources>("eEventLogSources");
    mRemoteLogsTimer->setSingleShot(true);
    mRemoteLogsTimer->setInterval(kRemoteLogsTimeoutMsec);
    connect(mRemoteLogsTimer, &QTimer::timeout, this, &cEventLogAggregator::RemoteLogsTimedOut);

    const char* localName = "TouchScreen";
    if (appType == eAppTypeEditor) {
        mEditorClients[0] = MakeClient(prefix, EVENT_LOG_SOURCE_EDITOR_STAGEBOX, "StageBox");
        mEditorClients[1] = MakeClient(prefix, EVENT_LOG_SOURCE_EDITOR_SURFACE, "Surface");
        mEditorClients[2] = MakeClient(prefix, EVENT_LOG_SOURCE_EDITOR_PROCESSING_TOUCHSCREEN, kProcessing);
        mEditorClients[3] = MakeClient(prefix, EVENT_LOG_SOURCE_EDITOR_SETTINGS_TOUCHSCREEN, kSettings);
        localName = "Pellanor";
    } else {
        mStageBoxClient = MakeClient(prefix, EVENT_LOG_SOURCE_STAGEBOX, "StageBox");
        mSurfaceClient = MakeClient(prefix, EVENT_LOG_SOURCE_SURFACE, "Surface");
        // Each touch screen labels this client with the other one's name: the settings screen
        // shows "Processing TouchScreen" and the reverse.
        if (appType == eAppTypeProcessing || appType == eAppTypeSettings)
            mOtherTouchScreenClient = MakeClient(prefix, EVENT_LOG_SOURCE_OTHER_TOUCHSCREEN,
                                                 appType == eAppTypeSettings ? kProcessing : kSettings);
        if (appType == eAppTypeProcessing)
            localName = kProcessing;
        else if (appType == eAppTypeSettings)
            localName = kSettings;
    }
    // Made for every application type, which is why Link and SafeCopyLogFiles use it without a
    // null test.
    mLocalClient = MakeClient(prefix, EVENT_LOG_SOURCE_THIS_UNIT, localName);
}

cEventLogAggregator::~cEventLogAggregator()
{
    // abort() emits finished at once. The disconnect has to come first, or RetrieveRemoteLogsReply
    // would run and emit signals from an object being destroyed.
    if (mRemoteLogsReply) {
        disconnect(mRemoteLogsReply, nullptr, this, nullptr);
        mRemoteLogsReply->abort();
    }
    // Clients this application type never made are null, and deleting null does nothing.
    for (cTaggedEventLogClient* client : mEditorClients)
        delete client;
    delete mStageBoxClient;
    delete mSurfaceClient;
    delete mOtherTouchScreenClient;
    delete mLocalClient;
}

cTaggedEventLogClient* cEventLogAggregator::MakeClient(const char* prefix, eEventLogSources source,
                                                       const char* displayName)
{
    auto* client = new cTaggedEventLogClient(prefix, source, displayName);
    // Events, lists and cleared notices are relayed signal to signal; the copied notice alone goes
    // to a slot, because it drives the copy's progress.
    connect(client, &cTaggedEventLogClient::EventOccurredTagged, this, &cEventLogAggregator::EventOccurred);
    connect(client, &cTaggedEventLogClient::RecentEventsOccurredTagged, this,
            &cEventLogAggregator::RecentEventsOccurred);
    connect(client, &cTaggedEventLogClient::HistoricEventsOccurredTagged, this,
            &cEventLogAggregator::HistoricEventsOccurred);
    connect(client, &cTaggedEventLogClient::EventLogsCleared, this, &cEventLogAggregator::EventLogsCleared);
    connect(client, &cTaggedEventLogClient::EventLogsCopied, this, &cEventLogAggregator::EventLogsCopiedSlot);
    return client;
}

cTaggedEventLogClient* cEventLogAggregator::GetClient(eEventLogSources source) const
{
    // The result is null for a source this application type has no client for, so callers have to
    // test it.
    switch (source) {
    case EVENT_LOG_SOURCE_STAGEBOX: return mStageBoxClient;
    case EVENT_LOG_SOURCE_SURFACE: return mSurfaceClient;
    case EVENT_LOG_SOURCE_OTHER_TOUCHSCREEN: return mOtherTouchScreenClient;
    case EVENT_LOG_SOURCE_THIS_UNIT: return mLocalClient;
    case EVENT_LOG_SOURCE_EDITOR_STAGEBOX:
    case EVENT_LOG_SOURCE_EDITOR_SURFACE:
    case EVENT_LOG_SOURCE_EDITOR_PROCESSING_TOUCHSCREEN:
    // Relies on the four editor sources being consecutive and in the order the constructor fills
    // the array: source 6 gives index 2, the processing touch screen.
    case EVENT_LOG_SOURCE_EDITOR_SETTINGS_TOUCHSCREEN: return mEditorClients[source - EVENT_LOG_SOURCE_EDITOR_STAGEBOX];
    }
    return nullptr;
}

void cEventLogAggregator::Link(bool historic, bool copyControls)
{
    char path[128];
    // Assumed unreachable until a link is really made. The flag also stays true when there is no
    // such client, and SafeCopyLogFiles then skips the source.
    mStageBoxNotLinked = true;
    if (mStageBoxClient) {
        cStageBoxDiscoveryObjectBase* rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
        if (rack && rack->IsFirmwareVersionOk()) {
            snprintf(path, sizeof(path), "%s%s", rack->GetHostPrefix(), kServerName);
            mStageBoxClient->LinkToServer(path, historic, copyControls);
            mStageBoxNotLinked = false;
        } else {
            QZ_EVENT("Attempting to link EventLogAggregator, but can't communicate with StageBox");
        }
    }
    mSurfaceNotLinked = true;
    if (mSurfaceClient) {
        cSurfaceDiscoveryObjectBase* surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
        if (surface && surface->GetState() == cSurfaceDiscoveryObjectBase::eFinished) {
            snprintf(path, sizeof(path), "%s%s", surface->GetHostPrefix(), kServerName);
            mSurfaceClient->LinkToServer(path, historic, copyControls);
            mSurfaceNotLinked = false;
            // This client is reached through the surface's host prefix, so it is linked only when
            // the surface's discovery has finished.
            if (mOtherTouchScreenClient) {
                // Both touch screens follow the processing screen's echo.
                snprintf(path, sizeof(path), "%s%s", surface->GetHostPrefix(),
                         EventLogAggregatorLocal::kProcessingEcho);
                mOtherTouchScreenClient->LinkToServer(path, historic, copyControls);
            }
        } else {
            QZ_ERROR("Attempting to link EventLogAggregator, but can't communicate with Surface");
        }
    }
    // No host prefix and no discovery check: this server is addressed by its bare name.
    mLocalClient->LinkToServer(kServerName, historic, copyControls);
}

void cEventLogAggregator::RemoveAllEvents()
{
    for (cTaggedEventLogClient* client : {mStageBoxClient, mSurfaceClient, mOtherTouchScreenClient,
                                          mEditorClients[0], mEditorClients[1], mEditorClients[2],
                                          mEditorClients[3], mLocalClient})
        if (client)
            client->RemoveAllEvents();
}

bool cEventLogAggregator::IsCopyRunning() const
{
    for (bool finished : mCopyFinished)
        if (!finished)
            return true;
    return false;
}

void cEventLogAggregator::SafeCopyLogFiles()
{
    // A second request during a copy is ignored; it would otherwise reset the result the running
    // copy is still to report.
    if (IsCopyRunning())
        return;
    // Each copy reports on its own retrieval, not on one that failed before.
    mReceivedRemoteLogs = true;
    if (!mStageBoxNotLinked && mStageBoxClient) {
        mCopyFinished[EVENT_LOG_SOURCE_STAGEBOX] = false;
        mStageBoxClient->SafeCopyEvents();
    }
    if (!mSurfaceNotLinked && mSurfaceClient) {
        mCopyFinished[EVENT_LOG_SOURCE_SURFACE] = false;
        mSurfaceClient->SafeCopyEvents();
    }
    // With neither remote source linked, this flag alone decides when the copy ends. The other
    // touch screen is not asked, so its flag stays true and holds nothing up.
    mCopyFinished[EVENT_LOG_SOURCE_THIS_UNIT] = false;
    mLocalClient->SafeCopyEvents();
}

void cEventLogAggregator::EventLogsCopiedSlot(eEventLogSources Source)
{
    switch (Source) {
    case EVENT_LOG_SOURCE_STAGEBOX: {
        // Its flag is set once the archive has been fetched, or has failed.
        cStageBoxDiscoveryObjectBase* rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
        // Without a discovery object the host is empty; RetrieveRemoteLogs turns that down as a
        // failure, so the copy still comes to an end.
        RetrieveRemoteLogs(rack ? QString::fromLatin1(rack->GetIPAddress()).trimmed() : QString());
        return;
    }
    case EVENT_LOG_SOURCE_SURFACE:
    case EVENT_LOG_SOURCE_OTHER_TOUCHSCREEN:
    case EVENT_LOG_SOURCE_THIS_UNIT: mCopyFinished[Source] = true; break;
    // Editor sources, 4 to 7, have to leave here: mCopyFinished has just four entries.
    default: return;
    }
    EmitIfAllCopied();
}

void cEventLogAggregator::EmitIfAllCopied()
{
    // A true result means that no retrieval failed, not that an archive arrived: with the stage
    // box unlinked none is attempted and the value stays true.
    if (!IsCopyRunning())
        emit AllEventLogsCopied(mReceivedRemoteLogs);
}

// ---- The mix rack's archive --------------------------------------------

void cEventLogAggregator::RetrieveRemoteLogs(QString host)
{
    if (mRemoteLogsReply)
        return; // one retrieval at a time; the running one ends this copy
    if (!EventLogAggregatorLocal::IsDottedIPv4(host)) {
        RemoteLogsFailed(QStringLiteral("host \"%1\" is not a dotted IPv4 address").arg(host));
        // Needed on the failure path too: without it the stage box's flag would stay down and
        // IsCopyRunning would block later copies.
        RemoteLogsDone();
        return;
    }
    if (!mNetwork)
        mNetwork = new QNetworkAccessManager(this);
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(host);
    url.setPort(mRemoteLogsPort);
    url.setPath(QString::fromLatin1(kRemoteLogsPath));
    QNetworkReply* reply = mNetwork->get(QNetworkRequest(url));
    mRemoteLogsReply = reply;
    connect(reply, &QNetworkReply::downloadProgress, this, [this, reply](qint64 received, qint64 total) {
        // The total is -1 while the size is unknown, so the bytes received are checked as well; a
        // size announced as too large ends the download early.
        if ((received > mRemoteLogsMaxBytes || total > mRemoteLogsMaxBytes) && reply->isRunning()) {
            // Stored before the abort, because finished is emitted from within abort() and its
            // slot reads this property.
            reply->setProperty("abortReason", QStringLiteral("archive larger than %1 bytes").arg(mRemoteLogsMaxBytes));
            reply->abort();
        }
    });
    connect(reply, &QNetworkReply::finished, this, &cEventLogAggregator::RetrieveRemoteLogsReply);
    // Limits the whole transfer, not a pause in it: progress does not restart the timer.
    mRemoteLogsTimer->start();
}

void cEventLogAggregator::RemoteLogsTimedOut()
{
    if (!mRemoteLogsReply || !mRemoteLogsReply->isRunning())
        return;
    mRemoteLogsReply->setProperty("abortReason",
                                  QStringLiteral("no archive within %1 ms").arg(mRemoteLogsTimer->interval()));
    mRemoteLogsReply->abort();
}

void cEventLogAggregator::RemoteLogsFailed(const QString& reason)
{
    QZ_ERROR("Failed to retrieve remote logs: %s", qPrintable(reason));
    // Records the outcome only; the caller still has to end the retrieval with RemoteLogsDone.
    mReceivedRemoteLogs = false;
}

void cEventLogAggregator::RetrieveRemoteLogsReply()
{
    QNetworkReply* reply = qobject_cast<QNetworkReply*>(sender());
    // sender() is null when this is called directly rather than by a signal; the current reply is
    // then used.
    if (!reply)
        reply = mRemoteLogsReply;
    if (!reply)
        return;
    mRemoteLogsTimer->stop();
    const QString abortReason = reply->property("abortReason").toString();
    // Looked at before error(), since an aborted reply also reports an error, whose general text
    // would hide the real cause.
    if (!abortReason.isEmpty()) {
        RemoteLogsFailed(abortReason);
    } else if (reply->error() != QNetworkReply::NoError) {
        RemoteLogsFailed(reply->errorString());
    } else {
        // Asks for one byte beyond the limit to tell full from too large: with a limit of 100, a
        // body of 100 bytes passes and one of 101 is refused.
        const QByteArray body = reply->read(mRemoteLogsMaxBytes + 1);
        if (body.size() > mRemoteLogsMaxBytes)
            RemoteLogsFailed(QStringLiteral("archive larger than %1 bytes").arg(mRemoteLogsMaxBytes));
        else if (!StoreRemoteLogs(body))
            mReceivedRemoteLogs = false;
    }
    // Deferred, because this slot may be running inside the reply's own signal.
    reply->deleteLater();
    // Cleared before RemoteLogsDone: a listener may start a new copy from the final signal, and
    // RetrieveRemoteLogs returns early while a reply is set.
    if (reply == mRemoteLogsReply)
        mRemoteLogsReply = nullptr;
    RemoteLogsDone();
}

bool cEventLogAggregator::StoreRemoteLogs(const QByteArray& body)
{
    const QString folder = cFileLocations::StageBoxEventExportDirectory();
    const QString archive = QDir(folder).filePath(QString::fromLatin1(kRemoteLogsFile));
    QFile file(archive);
    // The folder is created first, as opening a file does not create missing directories.
    if (!QDir().mkpath(folder) || !file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        QZ_ERROR("Failed to open file to write retrieved logs");
        return false;
    }
    // The order matters: flush() moves QFile's buffer to the system, fsync then forces it to disk,
    // and handle() is valid only while the file is open.
    const bool written = file.write(body) == body.size() && file.flush() && ::fsync(file.handle()) == 0;
    file.close();
    bool unpacked = false;
    if (!written) {
        QZ_ERROR("Failed to write retrieved logs to %s", qPrintable(archive));
    } else {
        cArchiveManager::sExtractLimits limits;
        limits.mMaxBytes = EventLogAggregatorLocal::kMaxUnpackedBytes;
        unpacked = cArchiveManager::Extract(archive, folder, limits);
        if (!unpacked)
            QZ_ERROR("Failed to unpack retrieved logs into %s", qPrintable(folder));
    }
    // The archive goes whether or not unpacking worked; only the extracted logs are meant to stay.
    QFile::remove(archive);
    return written && unpacked;
}

void cEventLogAggregator::RemoteLogsDone()
{
    // Raised after failure as well as success, since it says that the retrieval is over; the
    // outcome is kept in mReceivedRemoteLogs.
    mCopyFinished[EVENT_LOG_SOURCE_STAGEBOX] = true;
    EmitIfAllCopied();
}
