// The QML assignment utility: every name and link operation against one
// golden table, the hold-back of links until the main window has loaded, and
// the refusals of bad arguments.
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "KRX/KRXEditor/QmlAssignmentsUtility.h"
#include "QZNet/Core/SystemBuilder.h"
#include "support/ProbeNetObject.h"
#include "support/QZTestFixture.h"

#include "QmlAssignmentsGolden.h"

#include <QMetaMethod>
#include <QStringList>

#include <functional>
#include <set>

namespace {

// One link command as the golden table states it. Paths keep their '$' or '@' marker here, and
// Describe replaces it with a prefix, so the same table serves local and remote units.
struct sExpectedCommand {
    // True when the command must go straight to the builder, false when it must wait in the
    // utility's queue.
    bool mNow;
    QString mSource;
    UWORD mSourceParameter;
    QString mDestination;
    UWORD mDestinationParameter;
    bool mTwoWay;
    bool mSync;
    bool mRemove;
};

// One call from the table with its expected outcome: either a returned text (mIsName) or a list of
// link commands.
struct sGoldenEntry {
    QString mCall;
    QByteArray mMethod;
    QVariantList mArguments;
    bool mIsName = false;
    QString mText;
    std::vector<sExpectedCommand> mCommands;
};

// Reads the table line by line. An unindented line opens an entry, and each line indented by two
// spaces adds a command to the entry opened last, so the order of lines matters. For example,
// "qmlX(1, 2) = Text" gives method "qmlX", arguments 1 and 2 and the text "Text", while
// "createX(3)" followed by two indented lines gives one entry with two commands.
std::vector<sGoldenEntry> ParseGolden()
{
    std::vector<sGoldenEntry> entries;
    const QStringList lines = QString::fromLatin1(kQmlAssignmentsGolden).split('\n', Qt::SkipEmptyParts);
    for (const QString& line : lines) {
        if (line.startsWith("  ")) {
            const QStringList f = line.trimmed().split(" | ");
            // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns
            // a value. The check below therefore has to skip the malformed line itself, before
            // f[7] is read.
            EXPECT_EQ(f.size(), 8) << line.toStdString();
            if (entries.empty() || f.size() != 8)
                continue;
            // Flags are true only on the exact word; any other text counts as false. Parameters
            // are read as hexadecimal, so "1002" becomes 0x1002.
            entries.back().mCommands.push_back({f[0] == "now", f[1], UWORD(f[2].toUInt(nullptr, 16)), f[3],
                                                UWORD(f[4].toUInt(nullptr, 16)), f[5] == "two-way", f[6] == "sync",
                                                f[7] == "remove"});
            continue;
        }
        sGoldenEntry entry;
        // Only the first " = " splits the line, so the expected text may itself contain one.
        const int equals = line.indexOf(" = ");
        entry.mIsName = equals >= 0;
        entry.mCall = entry.mIsName ? line.left(equals) : line;
        entry.mText = entry.mIsName ? line.mid(equals + 3) : QString();
        const int open = entry.mCall.indexOf('(');
        entry.mMethod = entry.mCall.left(open).toLatin1();
        // Takes what lies between the parentheses: for "f(12)" open is 1 and the size 5, so 5 - 1
        // - 2 = 2 characters are kept. "f()" gives an empty string, which the split below turns
        // into no arguments at all.
        const QString inside = entry.mCall.mid(open + 1, entry.mCall.size() - open - 2);
        for (const QString& argument : inside.split(", ", Qt::SkipEmptyParts)) {
            if (argument == "true" || argument == "false")
                entry.mArguments << QVariant(argument == "true");
            else
                entry.mArguments << QVariant(argument.toInt());
        }
        entries.push_back(entry);
    }
    return entries;
}

// Looks a method up by name alone and returns the first match, so overloads would not be told
// apart. An unknown name gives an invalid QMetaMethod, which Invoke turns into false.
QMetaMethod FindInvokable(const QByteArray& name)
{
    const QMetaObject& meta = cQmlAssignmentsUtility::staticMetaObject;
    // Starting at methodOffset leaves out what is inherited from QObject, such as deleteLater.
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        if (meta.method(i).name() == name)
            return meta.method(i);
    }
    return QMetaMethod();
}

// Calls an invokable as QML would, through the meta-object.
bool Invoke(const sGoldenEntry& entry, QString* result)
{
    const QMetaMethod method = FindInvokable(entry.mMethod);
    if (!method.isValid() || method.parameterCount() != entry.mArguments.size())
        return false;
    // Q_ARG keeps only a pointer to its value, so the values live in these arrays until the invoke
    // call is over. Locals inside the loop would be gone by then.
    int ints[2] = {};
    bool bools[2] = {};
    // Slots left unfilled stay empty, and Qt ends the argument list at the first empty one. That
    // lets the same two invoke calls serve methods with none, one or two parameters.
    QGenericArgument arguments[2];
    for (int i = 0; i < entry.mArguments.size() && i < 2; ++i) {
        if (entry.mArguments[i].type() == QVariant::Bool) {
            bools[i] = entry.mArguments[i].toBool();
            arguments[i] = Q_ARG(bool, bools[i]);
        } else {
            ints[i] = entry.mArguments[i].toInt();
            arguments[i] = Q_ARG(int, ints[i]);
        }
    }
    cQmlAssignmentsUtility* utility = cQmlAssignmentsUtility::GetInstance();
    // A direct connection runs the method before invoke returns, so the result text and the queues
    // can be read straight afterwards.
    if (entry.mIsName)
        return method.invoke(utility, Qt::DirectConnection, Q_RETURN_ARG(QString, *result), arguments[0],
                             arguments[1]);
    return method.invoke(utility, Qt::DirectConnection, arguments[0], arguments[1]);
}

class QmlAssignmentsUtilityTest : public cQZNetTest
{
protected:
    void SetUp() override
    {
        cQZNetTest::SetUp();
        // The held links are reached through static functions and are not owned by the fixture, so
        // each test starts by clearing them. Tests that expect exact queue sizes depend on this.
        Drain();
    }

    // Drops both discovery singletons as well, so that units connected in one test do not prefix
    // the names in the next.
    void DestroyObjects() override
    {
        Drain();
        cSurfaceDiscovery::DeleteInstance();
        cDiscovery::DeleteInstance();
    }

    // Leaves the utility as at program start (delaying, nothing held) and the
    // builder empty.
    static void Drain()
    {
        // The order matters: processing moves held links to the builder, aborting then empties the
        // builder, and only then is holding back switched on again. Aborting first would leave the
        // formerly held links queued at the builder.
        cQmlAssignmentsUtility::ProcessDelayedAssignments();
        gSystemBuilder->AbortAllLinksAndExitbusy();
        cQmlAssignmentsUtility::ResetDelayedAssignments();
    }

    // Both helpers return copies, so a result is a snapshot that later calls do not change.
    static std::vector<sParameterLinkingCommand> Held() { return cQmlAssignmentsUtility::GetDelayedAssignments(); }
    static std::vector<sParameterLinkingCommand> AtBuilder() { return gSystemBuilder->GetQueuedCommands(); }

    // Turns a command into one line of text, so that a failed comparison is readable. The overload
    // for expected commands must keep exactly the same format, as the two texts are compared with
    // each other. The datagram field is not part of the text.
    static std::string Describe(const sParameterLinkingCommand& c)
    {
        return QString("%1 0x%2 -> %3 0x%4 %5 %6 %7")
            .arg(c.mSourcePath)
            .arg(c.mSourceParameter, 4, 16, QChar('0'))
            .arg(c.mDestinationPath)
            .arg(c.mDestinationParameter, 4, 16, QChar('0'))
            .arg(c.mBidirectional ? "two-way" : "one-way")
            .arg(c.mSync ? "sync" : "no-sync")
            .arg(c.mRemove ? "remove" : "make")
            .toStdString();
    }

    static std::string Describe(const sExpectedCommand& e, const QString& surfacePrefix, const QString& rackPrefix)
    {
        // '$' stands for the surface prefix and '@' for the rack prefix. With "Surface-7/",
        // "$Talk" becomes "Surface-7/Talk"; with an empty prefix just the marker is removed. A
        // path without a marker is left as it is.
        auto path = [&](QString p) {
            if (p.startsWith('$'))
                return surfacePrefix + p.mid(1);
            if (p.startsWith('@'))
                return rackPrefix + p.mid(1);
            return p;
        };
        return QString("%1 0x%2 -> %3 0x%4 %5 %6 %7")
            .arg(path(e.mSource))
            .arg(e.mSourceParameter, 4, 16, QChar('0'))
            .arg(path(e.mDestination))
            .arg(e.mDestinationParameter, 4, 16, QChar('0'))
            .arg(e.mTwoWay ? "two-way" : "one-way")
            .arg(e.mSync ? "sync" : "no-sync")
            .arg(e.mRemove ? "remove" : "make")
            .toStdString();
    }

    // Runs every entry of the table; held commands are read from the
    // utility's queue, immediate ones from the builder's.
    void CheckGolden(const QString& surfacePrefix, const QString& rackPrefix)
    {
        for (const sGoldenEntry& entry : ParseGolden()) {
            SCOPED_TRACE(entry.mCall.toStdString());
            // The queues are not emptied between entries, so they grow through the whole run. The
            // sizes taken here mark where this entry's own commands begin.
            const size_t heldBefore = Held().size();
            const size_t builderBefore = AtBuilder().size();
            QString text;
            ASSERT_TRUE(Invoke(entry, &text));
            if (entry.mIsName) {
                EXPECT_EQ(text.toStdString(), entry.mText.toStdString());
                EXPECT_EQ(Held().size(), heldBefore);
                continue;
            }
            std::vector<std::string> expectedHeld, expectedNow, gotHeld, gotNow;
            // Splits the expected commands by queue. Order is compared within each queue, but not
            // between the two.
            for (const sExpectedCommand& e : entry.mCommands)
                (e.mNow ? expectedNow : expectedHeld).push_back(Describe(e, surfacePrefix, rackPrefix));
            const std::vector<sParameterLinkingCommand> held = Held();
            const std::vector<sParameterLinkingCommand> now = AtBuilder();
            for (size_t i = heldBefore; i < held.size(); ++i) {
                gotHeld.push_back(Describe(held[i]));
                EXPECT_EQ(held[i].mDatagram, 0);
            }
            for (size_t i = builderBefore; i < now.size(); ++i)
                gotNow.push_back(Describe(now[i]));
            EXPECT_EQ(gotHeld, expectedHeld);
            EXPECT_EQ(gotNow, expectedNow);
        }
    }
};

// Ties the table to the class in both directions: a new invokable without an entry fails, and so
// does an entry whose method is gone.
TEST_F(QmlAssignmentsUtilityTest, TheTableCoversEveryInvokableOnce)
{
    std::set<QByteArray> invokables;
    int names = 0;
    int links = 0;
    const QMetaObject& meta = cQmlAssignmentsUtility::staticMetaObject;
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        const QMetaMethod method = meta.method(i);
        ASSERT_EQ(method.methodType(), QMetaMethod::Method) << method.methodSignature().constData();
        // The set counts each name once, while the two counters below count every method, so an
        // overload would raise a counter but not the set's size.
        invokables.insert(method.name());
        names += method.returnType() == QMetaType::QString;
        links += method.name().startsWith("create");
    }
    // The three totals must be updated with the class. 148 text methods and 164 "create" methods
    // make 312, which leaves one name outside both groups.
    EXPECT_EQ(invokables.size(), 313u);
    EXPECT_EQ(names, 148);
    EXPECT_EQ(links, 164);

    std::set<QByteArray> tabled;
    for (const sGoldenEntry& entry : ParseGolden()) {
        EXPECT_TRUE(invokables.count(entry.mMethod)) << entry.mMethod.constData();
        EXPECT_EQ(entry.mIsName, entry.mMethod.startsWith("qml")) << entry.mMethod.constData();
        EXPECT_EQ(entry.mIsName, entry.mCommands.empty()) << entry.mMethod.constData();
        tabled.insert(entry.mMethod);
    }
    EXPECT_EQ(tabled, invokables);
}

TEST_F(QmlAssignmentsUtilityTest, EveryOperationGivesItsTextsAndCommandsForTheLocalSurface)
{
    CheckGolden("", "");
}

TEST_F(QmlAssignmentsUtilityTest, RemoteUnitsPrefixTheirObjectsButNeverTheQmlSide)
{
    // Both units must be connected before the calls, since the names are expected to carry the
    // prefixes from the first entry on.
    cSurfaceDiscovery::Instance()->Connect("Surface-7", nullptr);
    cDiscovery::Instance()->Connect("Rack-3", nullptr, false);
    CheckGolden("Surface-7/", "Rack-3/");
}

TEST_F(QmlAssignmentsUtilityTest, LinksAreHeldUntilTheMainWindowHasLoadedThenSentInOrder)
{
    cQmlAssignmentsUtility* utility = cQmlAssignmentsUtility::GetInstance();
    ASSERT_TRUE(cQmlAssignmentsUtility::IsDelaying());
    utility->createControlSurfaceGoSwitchLink();
    utility->createControlSurfaceChannelMotorFaderLink(3);
    EXPECT_TRUE(AtBuilder().empty());
    // The fader call yields two commands, 0x1002 one-way ahead of 0x1000 two-way. The surface name
    // pads the channel to "03" while the editor name has a plain "3".
    const std::vector<std::string> expected = {
        "Control Surface Go Switch 0x1000 -> Editor Qml Control Surface Go Switch 0x1000 two-way sync make",
        "Control Surface Motor Fader 03 0x1002 -> Editor Qml Control Surface Motor Fader 3 0x1002 one-way sync make",
        "Control Surface Motor Fader 03 0x1000 -> Editor Qml Control Surface Motor Fader 3 0x1000 two-way sync make",
    };

    cQmlAssignmentsUtility::ProcessDelayedAssignments();
    EXPECT_FALSE(cQmlAssignmentsUtility::IsDelaying());
    EXPECT_TRUE(Held().empty());
    std::vector<std::string> got;
    for (const sParameterLinkingCommand& c : AtBuilder())
        got.push_back(Describe(c));
    EXPECT_EQ(got, expected);

    // From now on a link goes straight to the builder.
    utility->createControlSurfaceAutoLedLink();
    // Three released links plus this one; nothing in this test makes the builder work its queue
    // off.
    ASSERT_EQ(AtBuilder().size(), 4u);
    EXPECT_EQ(Describe(AtBuilder()[3]),
              "Control Surface Auto LED 0x1000 -> Editor Qml Control Surface Auto LED 0x1000 one-way sync make");

    // A new pass of the application holds links back again; what was held
    // stays held until the next ProcessDelayedAssignments.
    cQmlAssignmentsUtility::ResetDelayedAssignments();
    utility->createControlSurfaceStoreSwitchLink();
    // The same link twice is held twice: duplicates are not merged.
    utility->createControlSurfaceStoreSwitchLink();
    EXPECT_EQ(Held().size(), 2u);
    EXPECT_EQ(AtBuilder().size(), 4u);
    cQmlAssignmentsUtility::ResetDelayedAssignments();
    EXPECT_EQ(Held().size(), 2u);
    cQmlAssignmentsUtility::ProcessDelayedAssignments();
    // The 4 already queued plus the 2 released.
    EXPECT_EQ(AtBuilder().size(), 6u);
}

TEST_F(QmlAssignmentsUtilityTest, AFaderLinkBringsTheRangeAndValueAndCarriesMovesBothWays)
{
    // The probes must bear exactly the names that the link uses, or it would find no partner.
    cProbeNetObject surface("Control Surface Motor Fader 03", 4);
    cProbeNetObject qml("Editor Qml Control Surface Motor Fader 3", 4);
    // Both values are set before the link is made, so the editor side can only get them through
    // the link's sync.
    surface.SetParameter(0x1002, {0x00, 0x10, 0xFF, 0xF0}, false);
    surface.SetParameter(0x1000, Word(0x8000), false);
    cQmlAssignmentsUtility::GetInstance()->createControlSurfaceChannelMotorFaderLink(3);
    cQmlAssignmentsUtility::ProcessDelayedAssignments();
    LinkAll();
    EXPECT_EQ(qml.DataReceivedWithMethod(0x1002), (std::vector<std::vector<UBYTE>>{{0x00, 0x10, 0xFF, 0xF0}}));
    EXPECT_EQ(qml.DataReceivedWithMethod(0x1000), (std::vector<std::vector<UBYTE>>{Word(0x8000)}));

    // A move in the editor reaches the surface; one on the surface comes back.
    qml.SetParameter(0x1000, Word(0x7400), true);
    surface.SetParameter(0x1000, Word(0x8C00), true);
    Pump();
    // The full list is compared: the surface gets the editor's move and nothing else, so neither
    // the synced value nor its own move is echoed back.
    EXPECT_EQ(surface.DataReceivedWithMethod(0x1000), (std::vector<std::vector<UBYTE>>{Word(0x7400)}));
    // Only the last message is checked, because the synced 0x8000 is already in the list.
    EXPECT_EQ(qml.DataReceivedWithMethod(0x1000).back(), Word(0x8C00));
}

TEST_F(QmlAssignmentsUtilityTest, TheTalkKeyMovesBetweenTheMappersTalkInputs)
{
    cProbeNetObject mapper("Channel Mapper", 0x5E);
    cProbeNetObject talk("Control Surface Talk Switch", 1);
    mapper.SetParameter(0x105C, {0}, false);
    mapper.SetParameter(0x105D, {0}, false);
    talk.SetParameter(0x1000, {0}, false);
    // Not held back, even before the main window has loaded.
    ASSERT_TRUE(cQmlAssignmentsUtility::IsDelaying());
    // Presses the key and returns the mapper parameters that were reached. Clearing first removes
    // messages left from linking or from an earlier press.
    const auto pressTalk = [&] {
        mapper.ClearReceived();
        talk.SetParameter(0x1000, {1}, true);
        Pump();
        std::vector<UWORD> reached;
        for (const cQZNetMessage& message : Params(&mapper))
            reached.push_back(message.mMethod);
        return reached;
    };

    cQmlAssignmentsUtility::GetInstance()->relinkSurfaceTalkbackSwitch(false);
    LinkAll();
    // Comparing with a one-element list also proves that the other talk input stayed silent, so
    // each relink must take the previous link away.
    EXPECT_EQ(pressTalk(), std::vector<UWORD>{0x105D});
    cQmlAssignmentsUtility::GetInstance()->relinkSurfaceTalkbackSwitch(true);
    LinkAll();
    EXPECT_EQ(pressTalk(), std::vector<UWORD>{0x105C});
    cQmlAssignmentsUtility::GetInstance()->relinkSurfaceTalkbackSwitch(false);
    LinkAll();
    EXPECT_EQ(pressTalk(), std::vector<UWORD>{0x105D});
}

// One refused call, with the error text it is expected to log.
struct sRefusedCase {
    const char* mWhat;
    std::function<void(cQmlAssignmentsUtility*)> mCall;
    const char* mError;
};

TEST_F(QmlAssignmentsUtilityTest, BadArgumentsAreLoggedAndLinkNothing)
{
    // The bank texts show the number less one: bank 0 is reported as -1 and bank 4 as 3.
    const std::vector<sRefusedCase> cases = {
        {"rotary type 0", [](cQmlAssignmentsUtility* u) { u->createControlSurfaceChannelRotaryLink(0, 5); },
         "Unknown rotary type"},
        {"rotary type 8", [](cQmlAssignmentsUtility* u) { u->createControlSurfaceChannelRotaryLink(8, 5); },
         "Unknown rotary type"},
        {"strip name of bank 0", [](cQmlAssignmentsUtility* u) { u->createControlSurfaceChannelNameLink(0, 2); },
         "Unknown Bank -1"},
        {"strip peak of bank 4", [](cQmlAssignmentsUtility* u) { u->createControlSurfaceChannelPeakLEDLink(4, 2); },
         "Unknown Bank 3"},
    };
    for (const sRefusedCase& c : cases) {
        SCOPED_TRACE(c.mWhat);
        // The expectation has to be set before the call, and is verified within the same round so
        // that one case's error cannot satisfy another.
        ExpectError(c.mError);
        c.mCall(cQmlAssignmentsUtility::GetInstance());
        VerifyAndClearErrors();
        EXPECT_TRUE(Held().empty());
    }
}

// Unlike strip names and peaks, keys with a bank out of range are still linked, and no error is
// expected. The switcher is the destination for a switch and the source for an LED.
TEST_F(QmlAssignmentsUtilityTest, KeysOfAnUnknownBankGoToTheLeftBank)
{
    cQmlAssignmentsUtility::GetInstance()->createControlSurfaceChannelOnSwitchLink(7, 1);
    cQmlAssignmentsUtility::GetInstance()->createControlSurfaceChannelOnLEDLink(0, 1);
    const std::vector<sParameterLinkingCommand> held = Held();
    ASSERT_EQ(held.size(), 2u);
    EXPECT_STREQ(held[0].mDestinationPath, "Channel Left Bank Switcher");
    EXPECT_EQ(held[0].mDestinationParameter, 0x1396);
    EXPECT_STREQ(held[1].mSourcePath, "Channel Left Bank Switcher");
    EXPECT_EQ(held[1].mSourceParameter, 0x13BA);
}

TEST_F(QmlAssignmentsUtilityTest, ATooLongNameIsLoggedAndUsedAllTheSame)
{
    cQmlAssignmentsUtility* utility = cQmlAssignmentsUtility::GetInstance();
    // Both numbers fit a 32-bit int and add ten digits each, which lifts the name to the 64
    // characters that count as too long.
    const QString name = utility->qmlControlSurfaceFaderBankLayerPeakLEDName(1000000000, 2000000000);
    ASSERT_GE(name.size(), 64);
    ExpectError(QString("Net object name '%1' too long (%2)").arg(name).arg(name.size()).toStdString());
    utility->createControlSurfaceFaderBankLayerPeakLEDLink(1000000000, 2000000000);
    VerifyAndClearErrors();
    ASSERT_EQ(Held().size(), 1u);
    // The whole name is kept in the command, not a shortened one.
    EXPECT_EQ(QString(Held()[0].mDestinationPath), name);
    // 63 characters are still a valid name: nothing is logged.
    utility->CheckNameLength(std::string(63, 'x').c_str());
}

} // namespace
