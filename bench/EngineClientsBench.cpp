// Engine clients of the touch screen.
// - A history chunk of about 40,000 characters (the size the event-log server
//   sends) read into events and emitted by the event-log client, against
//   QString::split of the same text into lines in the same run.
// - 1,000 show reports (each a 41-byte key message) taken into the show
//   client's sorted list, against inserting the same keys into a plain QList
//   kept sorted by binary search.
#include "KRX/KRXCommon/EventLog/TraceEvent.h"
#include "KRX/KRXCommon/Surface/ShowKey.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/ShowManagerClient.h"
#include "KRX/TouchScreen/Core/EventLogClient.h"
#include "QZNet/Core/QZNetMessage.h"
#include "QZNet/Core/Syscall.h"

#include <benchmark/benchmark.h>

#include <QDateTime>
#include <QList>
#include <QString>

#include <algorithm>
#include <memory>
#include <random>

namespace {

// Brings the messaging layer up for one benchmark and takes it down on every way out of it.
// Declare it before any client, so that reverse destruction order removes the client first.
struct sEngineClientsBenchNetwork {
    sEngineClientsBenchNetwork() { InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eSearchAgain, true); }
    ~sEngineClientsBenchNetwork() { UninitialiseSyscall(); }
};

// Event lines as the server writes them, up to about 40,000 characters.
QByteArray HistoryText(int& count)
{
    QByteArray text;
    count = 0;
    const QDateTime start(QDate(2026, 3, 2), QTime(9, 0));
    while (true) {
        sTraceEvent event;
        // Events lie 1,234 ms apart, so the third (count 2) is stamped 09:00:02.468. The time,
        // scene number and level all derive from count, so each call builds the same text.
        event.mTime = start.addMSecs(qint64(count) * 1234);
        event.SetText(QByteArray("Scene ") + QByteArray::number(count % 500) + " recalled from the surface");
        event.mLevel = count % 3;
        const QByteArray line = TraceEventLine(event).toUtf8() + '\n';
        // Tested before appending, so the text holds whole lines only, count matches them exactly,
        // and the 4 extra bytes of the chunk message still fit a 16-bit length.
        if (text.size() + line.size() > 40000)
            break;
        text += line;
        ++count;
    }
    return text;
}

void BM_HistoryChunkReadAndEmitted(benchmark::State& state)
{
    sEngineClientsBenchNetwork network;
    auto client = std::make_unique<cEventLogClient>("Bench Event Log Client");
    int received = 0;
    QObject::connect(client.get(), &cEventLogClient::HistoricEventsOccurred,
                     [&received](QList<sTraceEvent> events, bool) { received += events.size(); });
    int count = 0;
    const QByteArray text = HistoryText(count);
    // One flag byte, two bytes of event count, the text from byte 3 and a closing zero: text size
    // + 4 in all.
    cQZNetMessage message(UWORD(text.size() + 4));
    message.SetDataBufferUBYTE(0, 0); // never the last chunk, so every one is read
    message.SetDataBufferUWORD(UWORD(count), 1);
    std::memcpy(message.GetDataBuffer() + 3, text.constData(), size_t(text.size()));
    message.GetDataBuffer()[3 + text.size()] = 0;
    message.mMethod = cEventLogClient::M_HISTORIC_LIST;
    // Handed straight to the client on this thread, not posted through the router, so no queueing
    // enters the figure.
    for (auto _ : state)
        client->EntrypointMessage(message);
    state.SetItemsProcessed(state.iterations() * count);
    state.counters["events"] = count;
    state.counters["chars"] = text.size();
    // 1 only if the events received add up to count for every iteration; a shortfall shows as 0
    // but does not fail the run.
    state.counters["all_read"] = received == int(state.iterations()) * count ? 1 : 0;
    // The connected lambda holds a reference to received, which is declared after client and would
    // otherwise be destroyed before it.
    client.reset();
}

void BM_HistoryChunkSplitBaseline(benchmark::State& state)
{
    int count = 0;
    const QString text = QString::fromUtf8(HistoryText(count));
    for (auto _ : state) {
        // Every line ends in a newline, so the split leaves an empty last piece; skipping it makes
        // the number of lines equal count.
        const QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        benchmark::DoNotOptimize(lines.size());
    }
    state.SetItemsProcessed(state.iterations() * count);
}

constexpr int kShowReports = 1000;

std::vector<sShowKey> ShowKeys()
{
    std::vector<sShowKey> keys;
    // The fixed seed gives the client and the baseline the same keys in the same order.
    std::mt19937 random(54);
    for (int i = 0; i < kShowReports; ++i) {
        // Padded to five digits, so 42 becomes "Show 00042". Draws may repeat; the index passed
        // below still differs for each key.
        QString name = QString("Show %1").arg(random() % 100000, 5, 10, QLatin1Char('0'));
        // Every second name is lower case, so the two spellings interleave only under an order
        // that ignores case.
        if (i % 2)
            name = name.toLower();
        keys.emplace_back(name, eShowLocationUser, UWORD(i), QStringLiteral("2 Mar 2026"));
    }
    return keys;
}

void BM_ShowReportsIntoClient(benchmark::State& state)
{
    sEngineClientsBenchNetwork network;
    auto client = std::make_unique<cShowManagerClient>();
    std::vector<cQZNetMessage> reports;
    for (const sShowKey& key : ShowKeys()) {
        reports.emplace_back();
        key.PutShowKeyInMessage(reports.back(), cShowManagerClient::P_SHOW_ADDED);
    }
    int listed = 0;
    for (auto _ : state) {
        for (cQZNetMessage& report : reports)
            client->EntrypointMessage(report);
        // Off the clock, the list is read back and emptied, so that each round inserts into an
        // empty list instead of one already holding these keys.
        state.PauseTiming();
        QList<sShowKey> shows;
        client->GetShows(shows, eShowLocationUser);
        listed = shows.size();
        client->RemoveShowsByLocation(eShowLocationUser);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kShowReports);
    state.counters["listed"] = listed;
    client.reset();
}

void BM_ShowSortedInsertBaseline(benchmark::State& state)
{
    const std::vector<sShowKey> keys = ShowKeys();
    int listed = 0;
    for (auto _ : state) {
        QList<sShowKey> list;
        // upper_bound puts a key after those that compare equal, so repeats are kept and listed
        // comes to 1,000 here.
        for (const sShowKey& key : keys)
            list.insert(std::upper_bound(list.begin(), list.end(), key, sShowKey::CaseInsensitiveShowCompare) -
                            list.begin(),
                        key);
        listed = list.size();
        benchmark::DoNotOptimize(list.size());
    }
    state.SetItemsProcessed(state.iterations() * kShowReports);
    state.counters["listed"] = listed;
}

} // namespace

BENCHMARK(BM_HistoryChunkReadAndEmitted)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HistoryChunkSplitBaseline)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShowReportsIntoClient)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShowSortedInsertBaseline)->Unit(benchmark::kMicrosecond);
