/*
 * Feeds MIDI bytes to a match manager and checks which patterns it reports, with which bytes and
 * in what order. Patterns become paths in a tree with one node per nibble, and attempts walk down
 * that tree as bytes arrive; reaching an endpoint calls the listener, which records a report. The
 * tests look at the reports, at the shape of the tree and at the number of attempts still running,
 * also after patterns are removed. The last test compares random runs with a brute-force model of
 * the same rules.
 */
#include "MIDIMatchTestSupport.h"
#include "support/QZTestFixture.h"

#include "Common/MIDI/MIDIMatch/MIDIMatchBranchNode.h"
#include "Common/MIDI/MIDIMatch/MIDIMatchBranchNodeEndpoint.h"
#include "Common/MIDI/MIDIMatch/MIDIMatchManager.h"

#include <algorithm>
#include <memory>
#include <string>

using MIDIMatchTestSupport::Pattern;
using MIDIMatchTestSupport::tReport;

namespace {

typedef std::vector<UBYTE> tMatchBytes;

class MIDIMatchManagerTest : public cTraceTest
{
protected:
    void SetUp() override
    {
        cTraceTest::SetUp();
        mManager = std::make_unique<cMIDIMatchManager>(&mListener);
    }

    // Two characters stand for one byte, high nibble first, and '*' fits any nibble: "B007**" is
    // B0, 07 and then any byte.
    void Add(int identifier, const std::string& text)
    {
        mManager->AddMIDIMatchNibbleListIdentifierToTree(Pattern(identifier, text));
    }
    // Attempts live on in the manager between calls, so a message may be split over two of them.
    void Feed(const tMatchBytes& bytes)
    {
        for (UBYTE byte : bytes)
            mManager->ProcessByte(byte);
    }
    // The swap empties the listener, so each call returns only what was reported since the last
    // one.
    std::vector<tReport> TakeReports()
    {
        std::vector<tReport> reports;
        reports.swap(mListener.mReports);
        return reports;
    }

    // Declared before the manager, which is given its address, and so destroyed after it.
    MIDIMatchTestSupport::cRecordingListener mListener;
    std::unique_ptr<cMIDIMatchManager> mManager;
};

struct sMatchCase {
    const char* mWhat;
    std::vector<std::pair<int, std::string>> mPatterns; // added in this order
    tMatchBytes mStream;
    std::vector<tReport> mReports;
};

} // namespace

TEST_F(MIDIMatchManagerTest, StreamsReportTheCompletedPatternsInOrder)
{
    const std::pair<int, std::string> controller{1, "B007**"};
    // Shares the nibbles B, 0, 0, 7 with the pattern above and forks at the fifth, so B0 07 00
    // completes both while B0 07 05 completes only the open one.
    const std::pair<int, std::string> controllerZero{2, "B00700"};
    const std::pair<int, std::string> noteOnAnyChannel{3, "9*3C**"};
    // In the case of four F8 bytes, the first two give a report. The attempt begun at the second
    // byte was already under way then, so the third byte reports nothing; the attempt begun at the
    // third byte gives the second report at the fourth.
    const std::vector<sMatchCase> cases = {
        {"value byte", {controller}, {0xB0, 0x07, 0x64}, {{1, {0xB0, 0x07, 0x64}}}},
        {"the matcher takes a real-time byte as any other", {controller}, {0xB0, 0x07, 0xF8, 0x64},
         {{1, {0xB0, 0x07, 0xF8}}}},
        {"a status byte ends the attempt it does not fit", {controller}, {0xB0, 0x90, 0x3C, 0x7F}, {}},
        {"other status, other controller", {controller}, {0xB1, 0x07, 0x10, 0xB0, 0x08, 0x10}, {}},
        {"repeated pattern reports each whole repeat once", {{4, "F8F8"}}, {0xF8, 0xF8, 0xF8, 0xF8},
         {{4, {0xF8, 0xF8}}, {4, {0xF8, 0xF8}}}},
        {"shared beginning, open pattern added first", {controller, controllerZero}, {0xB0, 0x07, 0x00},
         {{1, {0xB0, 0x07, 0x00}}, {2, {0xB0, 0x07, 0x00}}}},
        {"shared beginning, fixed pattern added first", {controllerZero, controller}, {0xB0, 0x07, 0x00},
         {{1, {0xB0, 0x07, 0x00}}, {2, {0xB0, 0x07, 0x00}}}},
        {"shared beginning, only the open one fits", {controller, controllerZero}, {0xB0, 0x07, 0x05},
         {{1, {0xB0, 0x07, 0x05}}}},
        {"open nibble: note on of 3C on any channel", {noteOnAnyChannel},
         {0x90, 0x3C, 0x7F, 0x9F, 0x3C, 0x01, 0x95, 0x3D, 0x01, 0x85, 0x3C, 0x00},
         {{3, {0x90, 0x3C, 0x7F}}, {3, {0x9F, 0x3C, 0x01}}}},
        {"an attempt begins at every byte", {noteOnAnyChannel}, {0x90, 0x90, 0x3C, 0x40},
         {{3, {0x90, 0x3C, 0x40}}}},
        {"a match may begin inside the bytes of another", {{5, "**"}}, {0x01, 0xF2},
         {{5, {0x01}}, {5, {0xF2}}}},
        {"an empty pattern never fires", {{6, ""}}, {0x00, 0xFF, 0x90}, {}},
        {"nothing fits", {controller, noteOnAnyChannel}, {0xC0, 0x05, 0xF0, 0x7E, 0xF7}, {}},
        {"two messages in one pattern", {{7, "C0**B007**"}}, {0xC0, 0x01, 0xB0, 0x07, 0x7F, 0xC0, 0x02, 0xB0, 0x06, 0x00},
         {{7, {0xC0, 0x01, 0xB0, 0x07, 0x7F}}}},
        {"SysEx pattern with an open byte", {{8, "F043**F7"}}, {0xF0, 0x43, 0x10, 0xF7, 0xF0, 0x44, 0x10, 0xF7},
         {{8, {0xF0, 0x43, 0x10, 0xF7}}}},
    };
    for (const sMatchCase& c : cases) {
        SCOPED_TRACE(c.mWhat);
        // A new manager for each case, so that no pattern or unfinished attempt carries over; the
        // listener is shared and is emptied by TakeReports.
        mManager = std::make_unique<cMIDIMatchManager>(&mListener);
        for (const auto& pattern : c.mPatterns)
            Add(pattern.first, pattern.second);
        Feed(c.mStream);
        EXPECT_EQ(TakeReports(), c.mReports);
    }
}

TEST_F(MIDIMatchManagerTest, ReportsComeAtTheLowNibbleOfTheLastByte)
{
    Add(1, "B007**");
    Feed({0xB0, 0x07});
    mManager->ProcessByte(0x64);
    EXPECT_EQ(TakeReports(), (std::vector<tReport>{{1, {0xB0, 0x07, 0x64}}}));
    // Nothing is left running once the pattern's last node is reached.
    EXPECT_EQ(mManager->GetAttempts().Size(), 0u);
}

TEST_F(MIDIMatchManagerTest, TreeSharesBeginningsAndPutsTheOpenChildFirst)
{
    Add(2, "B00700");
    Add(1, "B007**");
    const cMIDIMatchBranchNode* node = mManager->GetRootNode();
    // Follows the shared nibbles B, 0, 0 and 7 and stops at the node of the 7, where the two
    // patterns part.
    for (int depth = 1; depth <= 4; ++depth) {
        // An ASSERT, since the next line takes the first child and needs it to exist.
        ASSERT_EQ(node->GetChildBranchNodes().size(), 1u) << "depth " << depth;
        node = node->GetChildBranchNodes()[0];
        EXPECT_EQ(node->GetDepth(), unsigned(depth));
    }
    ASSERT_EQ(node->GetChildBranchNodes().size(), 2u);
    // The open child stands first although its pattern was added second; this is what makes
    // reports for the same byte come out in the same order whichever pattern was added first.
    EXPECT_TRUE(node->GetChildBranchNodes()[0]->GetMIDIMatchByte().mAnyNibble);
    EXPECT_FALSE(node->GetChildBranchNodes()[1]->GetMIDIMatchByte().mAnyNibble);
    EXPECT_EQ(node->GetChildBranchNodes()[0]->GetParentBranchNode(), node);

    // Every endpoint is listed below each of its ancestors, the root included.
    const auto& below = mManager->GetRootNode()->GetAllChildrensBranchNodeEndpoints();
    ASSERT_EQ(below.size(), 2u);
    // The endpoints are listed in the order the patterns were added, unlike the children above.
    EXPECT_EQ(below[0]->GetIdentifier(), 2);
    EXPECT_EQ(below[1]->GetIdentifier(), 1);
    EXPECT_EQ(below[0]->GetStringToMatch(), "B00700");
    EXPECT_EQ(below[1]->GetStringToMatch(), "B007**");
    EXPECT_EQ(node->GetAllChildrensBranchNodeEndpoints().size(), 2u);
}

TEST_F(MIDIMatchManagerTest, RemovingPrunesOnlyTheNodesThePatternAloneUsed)
{
    Add(1, "B007**");
    Add(2, "B01000");
    // The two patterns share only B and 0. The four nodes 1, 0, 0, 0 belong to pattern 2 alone and
    // must go with it.
    mManager->RemoveMIDIMatchIdentifierFromTree(2);
    EXPECT_FALSE(mManager->EndpointIdentifierExists(2));
    EXPECT_TRUE(mManager->EndpointIdentifierExists(1));

    // What is left is the single path of pattern 1.
    const cMIDIMatchBranchNode* node = mManager->GetRootNode();
    // Checks the six nodes from the root to depth 5 and ends on the node at depth 6, the leaf that
    // holds the endpoint.
    for (unsigned depth = 0; depth < 6; ++depth) {
        ASSERT_EQ(node->GetChildBranchNodes().size(), 1u) << "depth " << depth;
        EXPECT_EQ(node->GetAllChildrensBranchNodeEndpoints().size(), 1u) << "depth " << depth;
        node = node->GetChildBranchNodes()[0];
    }
    EXPECT_FALSE(node->HasChildBranchNodes());
    EXPECT_TRUE(node->HasBranchNodeEndpoints());
    // The first three bytes would have completed the removed pattern and must now pass without a
    // report.
    Feed({0xB0, 0x10, 0x00, 0xB0, 0x07, 0x01});
    EXPECT_EQ(TakeReports(), (std::vector<tReport>{{1, {0xB0, 0x07, 0x01}}}));

    // The last pattern gone, the tree is the bare root; unknown identifiers change nothing.
    mManager->RemoveMIDIMatchIdentifierFromTree(1);
    mManager->RemoveMIDIMatchIdentifierFromTree(1);
    mManager->RemoveMIDIMatchIdentifierFromTree(99);
    EXPECT_FALSE(mManager->GetRootNode()->HasChildBranchNodes());
    EXPECT_TRUE(mManager->GetRootNode()->GetAllChildrensBranchNodeEndpoints().empty());
}

TEST_F(MIDIMatchManagerTest, RemovingAPatternDropsTheAttemptsInsideItsBranch)
{
    Add(1, "B007**");
    Add(2, "B0100000");
    Add(3, "B010**");
    // These bytes complete pattern 3 and also take an attempt six nibbles down pattern 2, which
    // still waits for two more.
    Feed({0xB0, 0x10, 0x00});
    EXPECT_EQ(TakeReports(), (std::vector<tReport>{{3, {0xB0, 0x10, 0x00}}}));
    ASSERT_EQ(mManager->GetAttempts().Size(), 1u); // inside the branch only 2 uses

    // The attempt stands on a node that goes away with the pattern, so it has to be dropped at the
    // same time.
    mManager->RemoveMIDIMatchIdentifierFromTree(2);
    EXPECT_EQ(mManager->GetAttempts().Size(), 0u);
    Feed({0x00});
    EXPECT_TRUE(TakeReports().empty());

    // The patterns sharing its beginning keep matching.
    Feed({0xB0, 0x10, 0x05, 0xB0, 0x07, 0x06, 0xB0, 0x10, 0x00, 0x00});
    EXPECT_EQ(TakeReports(), (std::vector<tReport>{
                                 {3, {0xB0, 0x10, 0x05}}, {1, {0xB0, 0x07, 0x06}}, {3, {0xB0, 0x10, 0x00}}}));
}

TEST_F(MIDIMatchManagerTest, AnIdentifierInUseIsLoggedAndBothPatternsStay)
{
    Add(1, "B007**");
    ExpectError("Identifier 1 is alread in use");
    Add(1, "C0**");
    EXPECT_EQ(ErrorCount("Identifier 1 is alread in use"), 1);
    Feed({0xB0, 0x07, 0x01, 0xC0, 0x05});
    EXPECT_EQ(TakeReports(), (std::vector<tReport>{{1, {0xB0, 0x07, 0x01}}, {1, {0xC0, 0x05}}}));

    // The index points at the newer pattern; the older one keeps reporting.
    mManager->RemoveMIDIMatchIdentifierFromTree(1);
    EXPECT_FALSE(mManager->EndpointIdentifierExists(1));
    // C0 05 is silent now because the removal took the newer pattern, while B0 07 still reports
    // under identifier 1.
    Feed({0xB0, 0x07, 0x02, 0xC0, 0x05});
    EXPECT_EQ(TakeReports(), (std::vector<tReport>{{1, {0xB0, 0x07, 0x02}}}));
}

TEST_F(MIDIMatchManagerTest, AReportedPatternIsNotReportedAgainByAttemptsUnderWay)
{
    // "9*9*" fits both 99 99 at bytes 1-2 and 99 99 at bytes 2-3: the attempt
    // begun at byte 2 was under way when byte 2 completed the pattern.
    Add(1, "9*9*");
    Feed({0x99, 0x99, 0x99});
    EXPECT_EQ(TakeReports(), (std::vector<tReport>{{1, {0x99, 0x99}}}));
    // An attempt begun after the report may report it again.
    Feed({0x99});
    // Bytes 3 and 4 make this report: the attempt begun at byte 3 came after the report at byte 2,
    // so it is not held back.
    EXPECT_EQ(TakeReports(), (std::vector<tReport>{{1, {0x99, 0x99}}}));
}

TEST_F(MIDIMatchManagerTest, AListenerlessManagerMatchesQuietly)
{
    // A manager of its own, since the fixture's has a listener.
    cMIDIMatchManager manager(nullptr);
    manager.AddMIDIMatchNibbleListIdentifierToTree(Pattern(1, "B007**"));
    for (UBYTE byte : {0xB0, 0x07, 0x01})
        manager.ProcessByte(byte);
    // The attempt ends at the pattern's last nibble just as it does with a listener.
    EXPECT_EQ(manager.GetAttempts().Size(), 0u);
}

namespace {

// The reporting rules restated by brute force, for one pattern: a message
// ending at byte e is reported when every nibble fits, unless the same
// pattern was reported at an earlier byte e' while this match was already
// under way (its first byte s <= e').
std::vector<std::pair<size_t, tReport>> MIDIMatchModelReports(const sMIDIMatchByteListIdentifier& pattern,
                                                               const tMatchBytes& stream, size_t removedAt)
{
    // Each entry pairs the index of the byte that ended the message with the report itself, so
    // that the moment of a report is compared too.
    std::vector<std::pair<size_t, tReport>> reports;
    const size_t length = pattern.mNibbles.size() / 2;
    std::vector<size_t> reportedAt;
    // A pattern removed before byte removedAt can end at the byte before it at the latest, so that
    // index is excluded. For an empty pattern, length - 1 wraps to the largest value and the loop
    // does not run, which agrees with such a pattern never firing.
    for (size_t end = length - 1; end < stream.size() && end < removedAt; ++end) {
        const size_t start = end + 1 - length;
        bool fits = true;
        // The high nibble is compared first: 3C is tested as 3 against the even entry and as C
        // against the odd one.
        for (size_t i = 0; i < length && fits; ++i)
            fits = pattern.mNibbles[2 * i].Fits(UBYTE(stream[start + i] >> 4)) &&
                   pattern.mNibbles[2 * i + 1].Fits(UBYTE(stream[start + i] & 0x0F));
        if (!fits)
            continue;
        bool barred = false;
        // With "9*9*" and four bytes 99, the match on bytes 0-1 is reported at 1. The one on 1-2
        // starts at 1 and is barred; the one on 2-3 starts at 2 and is reported. A barred match is
        // not recorded, so it bars nothing itself.
        for (size_t earlier : reportedAt)
            barred = barred || start <= earlier;
        if (barred)
            continue;
        reportedAt.push_back(end);
        reports.push_back({end, {pattern.mIdentifier, tMatchBytes(stream.begin() + long(start), stream.begin() + long(end + 1))}});
    }
    return reports;
}

} // namespace

TEST_F(MIDIMatchManagerTest, RandomPatternsAndStreamsFollowTheRules)
{
    // Few nibble values, so that patterns share beginnings, fork and overlap often.
    unsigned seed = 12345;
    auto next = [&seed](unsigned range) {
        seed = seed * 1103515245u + 12345u;
        // Takes the upper bits, because the low bits of such a generator repeat after a few steps.
        return (seed >> 16) % range;
    };
    const char kNibbleChoices[] = {'0', '1', 'F', '*'};
    for (int trial = 0; trial < 300; ++trial) {
        SCOPED_TRACE("trial " + std::to_string(trial));
        mManager = std::make_unique<cMIDIMatchManager>(&mListener);
        std::vector<sMIDIMatchByteListIdentifier> patterns;
        // One to six patterns of one to three bytes each. The same text may be drawn twice, but
        // the identifiers differ and equal the index in the list, which the removal and the model
        // below rely on.
        const int count = 1 + int(next(6));
        for (int id = 0; id < count; ++id) {
            std::string text;
            const unsigned bytes = 1 + next(3);
            for (unsigned i = 0; i < 2 * bytes; ++i)
                text += kNibbleChoices[next(4)];
            patterns.push_back(Pattern(id, text));
            mManager->AddMIDIMatchNibbleListIdentifierToTree(patterns.back());
        }
        tMatchBytes stream;
        for (int i = 0; i < 40; ++i)
            stream.push_back(UBYTE((next(3) == 0 ? 0xF0 : (next(2) << 4)) | (next(2) ? 0x0F : next(2))));
        // One pattern is removed part way, between two bytes.
        const size_t removedPattern = next(unsigned(count));
        // May be 0, which removes the pattern before the first byte, so that it never reports.
        const size_t removedAt = next(unsigned(stream.size()));

        std::vector<std::pair<size_t, tReport>> actual;
        for (size_t i = 0; i < stream.size(); ++i) {
            // Removed before the byte is processed, which matches the excluded end index in the
            // model.
            if (i == removedAt)
                mManager->RemoveMIDIMatchIdentifierFromTree(int(removedPattern));
            mManager->ProcessByte(stream[i]);
            // Collected after every byte, so that each report can be tagged with the byte that
            // caused it.
            for (tReport& report : TakeReports())
                actual.push_back({i, report});
        }
        std::vector<std::pair<size_t, tReport>> expected;
        for (size_t p = 0; p < patterns.size(); ++p) {
            auto reports = MIDIMatchModelReports(patterns[p], stream, p == removedPattern ? removedAt : stream.size());
            expected.insert(expected.end(), reports.begin(), reports.end());
        }
        // The manager reports byte by byte and the model pattern by pattern, so both lists are
        // sorted first. The order of reports for the same byte is therefore not checked here, but
        // in the table of streams above.
        std::sort(actual.begin(), actual.end());
        std::sort(expected.begin(), expected.end());
        ASSERT_EQ(actual, expected);
    }
}
