// One source's event-log client: its net object named after the form and the
// source, and everything its client reports passed on with the source's tag
// and display name, the end-of-history flags as they came.
#include "KRX/TouchScreen/Core/EventLogClient.h"
#include "KRX/TouchScreen/Core/TaggedEventLogClient.h"
#include "QZNet/Core/RegistryRouter.h"
#include "support/QZTestFixture.h"

#include <QSignalSpy>

namespace {

using TaggedEventLogClientTest = cQZNetTest;

// The inner client's signals are emitted by hand, so the test checks the forwarding alone: which
// signal comes out, with which arguments, and how often.
TEST_F(TaggedEventLogClientTest, WhatItsClientReportsComesOutTaggedWithItsFlagsAsTheyCame)
{
    cTaggedEventLogClient tagged("Home Screen", EVENT_LOG_SOURCE_EDITOR_SURFACE, "Surface");
    // The registered name is the form's name, the display name and a fixed ending joined by
    // spaces, so two sources on one form get different names.
    EXPECT_NE(gRegistryRouter->FindObjectByName("Home Screen Surface Event Log Client"), nullptr);
    cEventLogClient* client = tagged.GetClient();
    // A QSignalSpy records only what is emitted after it is constructed, so all five have to exist
    // before the first emit below.
    QSignalSpy live(&tagged, &cTaggedEventLogClient::EventOccurredTagged);
    QSignalSpy recent(&tagged, &cTaggedEventLogClient::RecentEventsOccurredTagged);
    QSignalSpy historic(&tagged, &cTaggedEventLogClient::HistoricEventsOccurredTagged);
    QSignalSpy cleared(&tagged, &cTaggedEventLogClient::EventLogsCleared);
    QSignalSpy copied(&tagged, &cTaggedEventLogClient::EventLogsCopied);

    sTraceEvent event;
    event.SetText("Fader 3 touched");
    emit client->EventOccurred(event);
    // With false sent first and true second, entry i of the recent and historic spies must carry
    // the flag i == 1, which is what the loop further down compares.
    for (bool end : {false, true}) {
        emit client->RecentEventsOccurred({event, event}, end);
        emit client->HistoricEventsOccurred({event}, end);
    }
    emit client->EventLogsCleared();
    emit client->EventLogsCopied();

    // sourceAt is the position of the source argument: 1 after a single event, 2 after a list and
    // its flag, 0 where nothing precedes it. The display name is compared only if the signal has
    // an argument after the source.
    const auto taggedAsSurface = [](const QList<QVariant>& signal, int sourceAt) {
        EXPECT_EQ(signal[sourceAt].value<eEventLogSources>(), EVENT_LOG_SOURCE_EDITOR_SURFACE);
        if (sourceAt + 1 < signal.size())
            EXPECT_EQ(signal[sourceAt + 1].toString(), "Surface");
    };
    ASSERT_EQ(live.count(), 1);
    EXPECT_STREQ(live[0][0].value<sTraceEvent>().mText, "Fader 3 touched");
    taggedAsSurface(live[0], 1);
    for (QSignalSpy* spy : {&recent, &historic}) {
        // An ASSERT, because the loop indexes both entries and must not run on a shorter spy.
        ASSERT_EQ(spy->count(), 2);
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ((*spy)[i][1].toBool(), i == 1) << "the end of the history is where the client said";
            taggedAsSurface((*spy)[i], 2);
        }
    }
    // The two lists were sent with different lengths, two and one, so a recent list passed on as a
    // historic one would show here.
    EXPECT_EQ(recent[0][0].value<QList<sTraceEvent>>().size(), 2);
    EXPECT_EQ(historic[0][0].value<QList<sTraceEvent>>().size(), 1);
    ASSERT_EQ(cleared.count(), 1);
    taggedAsSurface(cleared[0], 0);
    ASSERT_EQ(copied.count(), 1);
    taggedAsSurface(copied[0], 0);
}

} // namespace
