/*
 * Tests discovery over UDP on the loopback: a finder asks with a find string, a responder answers
 * with its unit name, and the finder signals units as found or lost. Some tests pair the real
 * classes, while others put a plain QUdpSocket on one side to control the exact bytes. Signals are
 * gathered in vectors, and datagrams arrive only while the event loop runs, so most checks come
 * after a WaitUntil. Where ageing must be exact, the timer's period is made very long and
 * TimerFired is called directly.
 */
#include "NetworkTestSupport.h"

#include "QZNet/QT/UnitFinder.h"

#include <QUdpSocket>

#include <memory>
#include <vector>

namespace {
// In milliseconds; short, so that the five silent periods before a loss pass quickly.
constexpr int kPeriod = 20;
}

class UnitFinderTest : public cTraceTest {};

TEST_F(UnitFinderTest, FinderFindsAResponderOnceAndLosesItAfterFivePeriods)
{
    // Held by pointer so that the test can destroy it midway and silence the unit. Port 0 asks for
    // any free port, which the finder is then aimed at.
    auto responder = std::make_unique<cFindMe>("KRX Find", "Stage 1", nullptr, 0);
    ASSERT_NE(responder->GetLocalPort(), 0);
    cUnitFinder finder("KRX Find", nullptr, QHostAddress::LocalHost, responder->GetLocalPort(), kPeriod);
    std::vector<sUnit> found, lost;
    QObject::connect(&finder, &cUnitFinder::UnitFound, [&](sUnit u) { found.push_back(u); });
    QObject::connect(&finder, &cUnitFinder::UnitLost, [&](sUnit u) { lost.push_back(u); });

    ASSERT_TRUE(WaitUntil([&] { return !found.empty(); }));
    EXPECT_EQ(found[0].mUnitName, "Stage 1");
    EXPECT_EQ(found[0].mFindString, "KRX Find");
    EXPECT_EQ(found[0].mHostAddress.toIPv4Address(), QHostAddress(QHostAddress::LocalHost).toIPv4Address());
    EXPECT_EQ(finder.GetHostAddressByUnitName("Stage 1"), found[0].mHostAddress);
    EXPECT_TRUE(finder.GetHostAddressByUnitName("Stage 2").isNull());
    // Answers every period keep the unit without further signals.
    WaitUntil([] { return false; }, 10 * kPeriod);
    EXPECT_EQ(found.size(), 1u);
    EXPECT_TRUE(lost.empty());

    // From here nothing answers, so the finder's own timer has to age the unit out.
    responder.reset();
    ASSERT_TRUE(WaitUntil([&] { return !lost.empty(); }));
    // The lost signal must carry the same unit that was reported as found.
    EXPECT_EQ(lost[0], found[0]);
    EXPECT_TRUE(finder.GetFoundUnits().isEmpty());
}

// The periods are counted by hand here: a unit is kept through four periods
// without a reply and lost at the fifth.
TEST_F(UnitFinderTest, AUnitWithoutRepliesIsLostAtTheFifthPeriod)
{
    // A period long enough that the timer never fires by itself.
    cUnitFinder finder("KRX Find", nullptr, QHostAddress::LocalHost, 9, 60000);
    std::vector<sUnit> found, lost;
    QObject::connect(&finder, &cUnitFinder::UnitFound, [&](sUnit u) { found.push_back(u); });
    QObject::connect(&finder, &cUnitFinder::UnitLost, [&](sUnit u) { lost.push_back(u); });
    QUdpSocket unit;
    ASSERT_TRUE(unit.bind(QHostAddress(QHostAddress::LocalHost), 0));
    // The length is given so that the closing zero is sent too: seven characters and the zero make
    // 8 bytes.
    unit.writeDatagram(QByteArray("Stage 1\0", 8), QHostAddress::LocalHost, finder.GetLocalPort());
    ASSERT_TRUE(WaitUntil([&] { return !found.empty(); }));

    for (int period = 1; period <= 4; ++period)
        finder.TimerFired();
    EXPECT_TRUE(lost.empty());
    EXPECT_EQ(finder.GetFoundUnits().size(), 1);
    // A reply waiting in the socket when a period ends counts before the
    // aging, though its notice has not been handled yet (on the loopback it
    // is there once sent).
    unit.writeDatagram(QByteArray("Stage 1\0", 8), QHostAddress::LocalHost, finder.GetLocalPort());
    // This call both takes in the waiting reply and counts as the first period after it. The loop
    // below therefore starts at 2, and the call after the loop is the fifth, which loses the unit.
    finder.TimerFired();
    EXPECT_TRUE(lost.empty()) << "the waiting reply renewed the unit";
    for (int period = 2; period <= 4; ++period)
        finder.TimerFired();
    EXPECT_TRUE(lost.empty());
    // The renewal raised no second found signal.
    EXPECT_EQ(found.size(), 1u);
    finder.TimerFired();
    ASSERT_EQ(lost.size(), 1u);
    EXPECT_EQ(lost[0], found[0]);
    EXPECT_TRUE(finder.GetFoundUnits().isEmpty());
}

TEST_F(UnitFinderTest, RepliesAreNamesUpToTheirFirstZeroAndTheListHoldsAtMost256)
{
    // A period long enough that nothing ages during the test.
    cUnitFinder finder("KRX Surface Find", nullptr, QHostAddress::LocalHost, 9, 60000);
    std::vector<sUnit> found;
    QObject::connect(&finder, &cUnitFinder::UnitFound, [&](sUnit u) { found.push_back(u); });
    QUdpSocket unit;
    ASSERT_TRUE(unit.bind(QHostAddress(QHostAddress::LocalHost), 0));
    unit.writeDatagram(QByteArray("Desk A", 6), QHostAddress::LocalHost, finder.GetLocalPort());
    // The 11 bytes are six of name, a zero and four of junk. Cut at the zero, the name equals that
    // of the datagram before.
    unit.writeDatagram(QByteArray("Desk A\0junk", 11), QHostAddress::LocalHost, finder.GetLocalPort());
    ASSERT_TRUE(WaitUntil([&] { return !found.empty(); }));
    // A wait on a condition that never holds just runs the event loop for that time, here so that
    // a wrong second signal could still show up.
    WaitUntil([] { return false; }, 50);
    ASSERT_EQ(found.size(), 1u) << "the same name from the same address is one unit";
    EXPECT_EQ(found[0].mUnitName, "Desk A");

    // Desk A already takes one place, so 255 of these 300 names fit and the rest must be dropped
    // without a signal.
    for (int i = 0; i < 300; ++i) {
        unit.writeDatagram(QString("Desk %1").arg(i).toLatin1(), QHostAddress::LocalHost, finder.GetLocalPort());
        // Pausing after every 50 sends lets the finder empty its socket; UDP discards datagrams
        // that overflow the receive buffer.
        if (i % 50 == 0)
            WaitUntil([] { return false; }, 20);
    }
    WaitUntil([&] { return finder.GetFoundUnits().size() >= 256; });
    // Gives names beyond the limit time to arrive, so that the exact count below would catch a
    // list that grew past 256.
    WaitUntil([] { return false; }, 100);
    EXPECT_EQ(finder.GetFoundUnits().size(), 256);
    EXPECT_EQ(found.size(), 256u);
}

TEST_F(UnitFinderTest, ResponderAnswersOnlyItsOwnFindString)
{
    cFindMe responder("KRX Find", "Rack", nullptr, 0);
    QUdpSocket asker;
    ASSERT_TRUE(asker.bind(QHostAddress(QHostAddress::LocalHost), 0));
    // The second string merely begins with the responder's own, so a prefix match would wrongly
    // answer it. The matching one goes last, and a single reply is expected for all three.
    for (const QByteArray& ask : {QByteArray("KRX Surface Find"), QByteArray("KRX Findx"), QByteArray("KRX Find")})
        asker.writeDatagram(ask, QHostAddress::LocalHost, responder.GetLocalPort());
    ASSERT_TRUE(WaitUntil([&] { return asker.hasPendingDatagrams(); }));
    WaitUntil([] { return false; }, 50);
    QByteArray reply(int(asker.pendingDatagramSize()), 0);
    asker.readDatagram(reply.data(), reply.size());
    // The reply carries its closing zero: four letters and the zero make 5 bytes.
    EXPECT_EQ(reply, QByteArray("Rack\0", 5));
    EXPECT_FALSE(asker.hasPendingDatagrams());
    responder.SetUnitName("Rack 2");
    // Text after the first zero is ignored in a question as well, so these 13 bytes still match.
    asker.writeDatagram(QByteArray("KRX Find\0more", 13), QHostAddress::LocalHost, responder.GetLocalPort());
    ASSERT_TRUE(WaitUntil([&] { return asker.hasPendingDatagrams(); }));
    // The buffer must grow from 5 to 7 bytes, or readDatagram would cut off the longer new name.
    reply.resize(int(asker.pendingDatagramSize()));
    asker.readDatagram(reply.data(), reply.size());
    EXPECT_EQ(reply, QByteArray("Rack 2\0", 7));
}

TEST_F(UnitFinderTest, MultiFinderMergesAndStopsPerFindString)
{
    cFindMe rack("KRX Find", "Rack", nullptr, 0);
    cFindMe surface("KRX Surface Find", "Surface", nullptr, 0);
    // Both responders cannot share a port here, so each finder is aimed at its own.
    cMultiUnitFinder multi;
    std::vector<sUnit> found, lost;
    QObject::connect(&multi, &cMultiUnitFinder::UnitFound, [&](sUnit u) { found.push_back(u); });
    QObject::connect(&multi, &cMultiUnitFinder::UnitLost, [&](sUnit u) { lost.push_back(u); });
    // The target is set before each start, since the two finders need different ports.
    multi.SetTarget(QHostAddress::LocalHost, rack.GetLocalPort(), kPeriod);
    multi.StartFindingUnits("KRX Find");
    // Starting the same string again must not add a second finder or report the unit twice; the
    // three starts are expected to yield two found signals.
    multi.StartFindingUnits("KRX Find");
    multi.SetTarget(QHostAddress::LocalHost, surface.GetLocalPort(), kPeriod);
    multi.StartFindingUnits("KRX Surface Find");
    ASSERT_TRUE(WaitUntil([&] { return found.size() == 2; }));
    EXPECT_EQ(multi.GetFoundUnitsOfFindString("KRX Find").size(), 1);
    ASSERT_NE(multi.GetUnitFinderForFindString("KRX Surface Find"), nullptr);
    // A string that was never started has no finder.
    EXPECT_EQ(multi.GetUnitFinderForFindString("Wexo Find"), nullptr);

    // Stopping reports the units of that string as lost before the call returns, so no wait is
    // needed, and leaves the other string's unit in place.
    multi.StopFindingUnits("KRX Find");
    ASSERT_EQ(lost.size(), 1u);
    EXPECT_EQ(lost[0].mUnitName, "Rack");
    ASSERT_EQ(multi.GetFoundUnits().size(), 1);
    EXPECT_EQ(multi.GetFoundUnits()[0].mUnitName, "Surface");
    // Surface was the one unit left, which brings the lost signals to two.
    multi.StopFindingAllUnits();
    EXPECT_EQ(lost.size(), 2u);
    EXPECT_TRUE(multi.GetFoundUnits().isEmpty());
}
