// Store and recall of whole shows: the archive as tar sees it, the order of
// the areas, the wait for the rack's two reports, progress, and every refusal.
#include "ShowManagerFixture.h"
#include "ShowTestSupport.h"

#include "KRX/KRXCommon/Diagnostics/DiskUtilities.h"
#include "QZNet/Core/QZNetMethods.h"

#include <QFile>
#include <QFileInfo>
#include <QSignalBlocker>

#include <archive_entry.h>

namespace {

// Runs stores and recalls through the show file manager by message, as a client would, and checks
// the replies, the announcements and the files on disk. A store first collects the areas, then
// packs the temporary folder; the request is answered before the packing, whose own result arrives
// later as 0x1003. A recall unpacks, sends the mixer and input configurations to the rack, and
// restores the remaining areas once the rack has reported. The fake areas First and Last write to
// mJournal, which shows the order; mLast can be held back to keep an operation open between ticks.
class ShowArchiveTest : public cShowManagerFixture, protected cShowTestFiles
{
protected:
    QString User(const QString& name) const { return cFileLocations::UserShowDirectory() + name; }
    QString TempShow() const { return cShowFileManager::TempShowFolderPath(); }
    // Stores a show and lets the packing run; the result of the request.
    int Store(const char* name, UBYTE location)
    {
        // The result covers the request alone: 0 means accepted, even if the packing that Pump()
        // runs afterwards fails.
        const int result = RequestResult(257, KeyBytes(name, location), 263);
        Pump();
        return result;
    }
    // A show folder packed by tar itself, listed as a user show.
    void MakeUserShow(const char* name, const QByteArray& version, bool withInput = true)
    {
        const QString folder = TempPath() + "/build/Show";
        // Removes what an earlier call built, so a file left out this time, such as the input
        // configuration, is not packed from the last show.
        QDir(folder).removeRecursively();
        // A null version leaves the file out, while an empty one writes an empty file. The two are
        // refused with different results, 2 and 3.
        if (!version.isNull())
            WriteFile(folder + "/Version.dat", version);
        sMixerConfigurationSettings settings;
        // Two values that differ from the defaults, so they can be found again in the bytes sent
        // to the rack.
        settings.mNumberOfMonoAuxes = 4;
        settings.mMainMixMode = 1;
        WriteFile(folder + "/MixConfig/MixConfig.dat", MixerConfigurationCodec::ToFile(settings));
        if (withInput)
            WriteFile(folder + "/InputConfig/InputConfig.dat", "1\n1\n");
        WriteFile(folder + "/First/First.dat", "first area");
        WriteFile(folder + "/Last/Last.dat", "last area");
        WriteFile(folder + "/MIDI/MIDISettings.dat", "1\n9\n");
        QDir().mkpath(cFileLocations::UserShowDirectory());
        // Packed from the parent folder, so that the entry names begin with "Show" as in a stored
        // archive.
        RunTar({"--format=ustar", "-czf", User(QString(name) + ".tar.gz"), "-C", TempPath() + "/build", "Show"});
    }
    int Recall(const char* name, bool force = false)
    {
        // Looks in location 1, the user shows, which is where MakeUserShow() puts its archives.
        return RequestResult(258, RecallBytes(name, 1, force), 265);
    }
    std::vector<std::vector<UBYTE>> ProgressBytes(UWORD method) const { return mClient->DataReceivedWithMethod(method); }
};

TEST_F(ShowArchiveTest, AStoredShowHoldsTheVersionAndEveryAreaBelowShow)
{
    Make();
    // Set before the store, so that the 5 found in the archived MIDI file proves the live value
    // was written.
    Discovery()->SetMIDIChannelNumber(5);
    EXPECT_EQ(Store("Mine", 1), 0);
    const QString archive = User("Mine.tar.gz");
    EXPECT_EQ(TarList(archive),
              QStringList({"Show/First/", "Show/First/First.dat", "Show/InputConfig/",
                           "Show/InputConfig/InputConfig.dat", "Show/Last/", "Show/Last/Last.dat", "Show/MIDI/",
                           "Show/MIDI/MIDISettings.dat", "Show/MixConfig/", "Show/MixConfig/MixConfig.dat",
                           "Show/Version.dat"}));
    EXPECT_EQ(RunTar({"-xzOf", archive, "Show/Version.dat"}), QByteArray("6\n"));
    EXPECT_EQ(RunTar({"-xzOf", archive, "Show/MIDI/MIDISettings.dat"}), QByteArray("1\n5\n"));
    EXPECT_EQ(RunTar({"-xzOf", archive, "Show/MixConfig/MixConfig.dat"}).size(), 13);
    EXPECT_EQ(mJournal, (std::vector<std::string>{"archive First", "archive Last"}));
    // 0x1001 announces the new show by name and location; 0x1003 carries the result of the
    // packing.
    EXPECT_EQ(KeysReceived(0x1001), std::vector<std::string>{"Mine@1"});
    EXPECT_EQ(mClient->DataReceivedWithMethod(0x1003), std::vector<std::vector<UBYTE>>{{0}});
    EXPECT_EQ(ListNames(eShowLocationUser), std::vector<std::string>{"Mine"});
    EXPECT_FALSE(QFileInfo::exists(TempShow()));
    EXPECT_FALSE(mManager->IsStoring());
    EXPECT_FALSE(mManager->IsPacking());
    // mLast accounts for the 1000 steps and the other areas for one each. A store has one such
    // area more than a recall, so the totals are 1003 and 1004.
    EXPECT_EQ(mManager->GetTotalRestoreSteps(), 1 + 1 + 1 + 1000);
    EXPECT_EQ(mManager->GetTotalArchiveSteps(), 1 + 1 + 1 + 1 + 1000);
}

TEST_F(ShowArchiveTest, StoreProgressWaitsForTheSlowestAreaThenFollowsThePacking)
{
    Make();
    mLast->mHoldBack = true;
    // Half of mLast's 1000 steps are reported as done; the four single-step areas have finished.
    mLast->mPartial = 500;
    EXPECT_EQ(RequestResult(257, KeyBytes("Slow", 4), 263), 0);
    EXPECT_TRUE(mManager->IsStoring());
    mClient->ClearReceived();
    Tick();
    // (4 + 500) * 255 / 1004 = 128; three quarters of it, nothing packed yet.
    EXPECT_EQ(ProgressBytes(0x1007), std::vector<std::vector<UBYTE>>{{96}});
    mLast->mArchiveDone = true;
    mClient->ClearReceived();
    Tick(); // complete: three quarters of 255, then the packing runs and ends
    // 255 * 3 / 4 = 191 after truncation. The areas fill three quarters of the range, and the last
    // quarter is left to the packing.
    EXPECT_EQ(ProgressBytes(0x1007), std::vector<std::vector<UBYTE>>{{191}});
    EXPECT_EQ(mClient->DataReceivedWithMethod(0x1003), std::vector<std::vector<UBYTE>>{{0}});
    mClient->ClearReceived();
    // Once the store has ended, further ticks must send no progress.
    Tick(2);
    EXPECT_TRUE(ProgressBytes(0x1007).empty());
    EXPECT_TRUE(QFileInfo::exists(cFileLocations::InternalShowDirectory() + "Slow.tar.gz"));
}

TEST_F(ShowArchiveTest, AnAreaThatNeverFinishesIsLeftOutAfterItsBound)
{
    Make();
    mLast->mHoldBack = true;
    EXPECT_EQ(RequestResult(257, KeyBytes("Late", 1), 263), 0);
    // Exactly at the bound the store still waits; it is the ticks after it that give up on the
    // area.
    Tick(cShowFileManager::kAreaWaitTicks);
    EXPECT_TRUE(mManager->IsStoring());
    ExpectError("was not stored within");
    Tick(2);
    EXPECT_FALSE(mManager->IsStoring());
    // The area is told to abandon its work, and the show is still packed and announced without it.
    EXPECT_EQ(mJournal.back(), "abandon archive Last");
    EXPECT_EQ(KeysReceived(0x1001), std::vector<std::string>{"Late@1"});
}

TEST_F(ShowArchiveTest, StoreRefusals)
{
    // On disk before Make(), so the manager finds the name already taken.
    WriteFile(User("Taken.tar.gz"), "t");
    Make();
    AllowError("Show details: ");
    AllowError("Cannot store show");
    AllowError("not a show file name");
    AllowError("refused");
    AllowError("Show name in message");
    AllowError("Unhandled show location");
    AllowError("malformed show key");
    AllowError("in message is unknown");
    const struct {
        const char* mName;
        UBYTE mLocation;
        int mResult;
    } cases[] = {
        {"Taken", 1, 1},     {"Dot.ted", 1, 3}, {"..", 1, 3},        {"a/b", 1, 3},   {"a\\b", 4, 3},
        {"bell\a", 1, 3},    {"", 1, 3},        {"Factory", 0, 3},   {"Invalid", 3, 3}, {"Five", 5, 3},
        {"Max", 255, 3},     {"NoStick", 2, 3},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Store(c.mName, c.mLocation), c.mResult) << c.mName;
        EXPECT_FALSE(mManager->IsStoring()) << c.mName;
    }
    // Locations 0 and 3 are read and refused by the store; 5 and 255 name no location at all.
    EXPECT_GE(ErrorCount("Unhandled show location"), 2);
    EXPECT_EQ(ErrorCount("in message is unknown"), 2);
    EXPECT_EQ(ErrorCount("no drive present"), 1);
    EXPECT_EQ(ReadFile(User("Taken.tar.gz")), QByteArray("t"));
    // No refused name may leave a file behind, not even a partial one.
    EXPECT_EQ(TreeBelow(cFileLocations::UserShowDirectory()), QStringList{"Taken.tar.gz"});
    EXPECT_TRUE(mClient->DataReceivedWithMethod(0x1003).empty());

    // A completion no store of the manager sent lists nothing.
    ExpectError("archive completion that no store of this manager sent");
    // The manager is idle here, so a success byte from a client must not be taken for the end of a
    // store.
    mClient->Send(0, mManager->GetHandle(), 264, {0});
    Pump();
    EXPECT_TRUE(mClient->DataReceivedWithMethod(0x1003).empty());

    // "Version.dat" cannot be written: the temporary folder is a file.
    RecursivelyRemoveDirectory(cFileLocations::TempShowDirectory());
    // The trailing slash is dropped to get the folder's own path, and the folder is removed first,
    // since a file cannot be written where a directory stands.
    WriteFile(cFileLocations::TempShowDirectory().chopped(1), "in the way");
    ExpectError("Could not open file");
    EXPECT_EQ(Store("NoVersion", 1), 2);
    EXPECT_FALSE(mManager->IsStoring());
}

TEST_F(ShowArchiveTest, InternalShowsAreOverwrittenAndAFailedPackKeepsTheEarlierShow)
{
    Make();
    EXPECT_EQ(Store("Auto", 4), 0);
    const QString archive = cFileLocations::InternalShowDirectory() + "Auto.tar.gz";
    const QByteArray first = ReadFile(archive);
    EXPECT_EQ(Store("Auto", 4), 0);
    EXPECT_EQ(ListNames(eShowLocationInternal), (std::vector<std::string>{"Auto", "Auto"}));

    const QByteArray second = ReadFile(archive);
    // The packing writes to a ".partial" file beside the archive. A non-empty directory of that
    // name makes opening it fail, which is how the failed pack is brought about.
    QDir().mkpath(archive + ".partial/blocker");
    mClient->ClearReceived();
    ExpectError("Could not open archive");
    ExpectError("could not be written");
    // Still 0: the failure comes in the packing, after the request was answered, and shows up as 1
    // in 0x1003.
    EXPECT_EQ(Store("Auto", 4), 0);
    EXPECT_EQ(mClient->DataReceivedWithMethod(0x1003), std::vector<std::vector<UBYTE>>{{1}});
    EXPECT_TRUE(KeysReceived(0x1001).empty());
    EXPECT_EQ(ListNames(eShowLocationInternal).size(), 2u);
    // The archive of the second store is untouched byte for byte, since the failed pack never got
    // to replace it.
    EXPECT_EQ(ReadFile(archive), second);
    EXPECT_FALSE(first.isEmpty());
}

TEST_F(ShowArchiveTest, ShowsGoToTheDriveOnlyWhileItIsThere)
{
    Make();
    PlugUSB(true);
    EXPECT_EQ(Store("OnStick", 2), 0);
    EXPECT_EQ(TarList(DriveShows() + "OnStick.tar.gz").filter("Version.dat"), QStringList{"Show/Version.dat"});
    EXPECT_EQ(ListNames(eShowLocationUSB), std::vector<std::string>{"OnStick"});

    // The drive goes while an area is still being stored.
    mLast->mHoldBack = true;
    // Accepted because the drive is present at this moment; mLast then keeps the store from
    // reaching the packing.
    EXPECT_EQ(Store("Pulled", 2), 0);
    PlugUSB(false);
    mClient->ClearReceived();
    mLast->mArchiveDone = true;
    ExpectError("the USB drive has gone");
    ExpectError("could not be written");
    // This tick finds mLast finished and moves on to the packing, which has to notice by itself
    // that the drive is no longer there.
    Tick();
    Pump();
    EXPECT_EQ(mClient->DataReceivedWithMethod(0x1003), std::vector<std::vector<UBYTE>>{{1}});
    EXPECT_TRUE(KeysReceived(0x1001).empty());
    // A path without a drive in front of it would be taken relative to the current directory, so
    // that place is checked for a stray archive.
    EXPECT_FALSE(QFileInfo::exists(QDir::currentPath() + "/" + cFileLocations::USBShowDirectory() + "Pulled.tar.gz"));
}

TEST_F(ShowArchiveTest, StoreAndRecallCannotOverlap)
{
    MakeUserShow("Old", "6\n");
    Make();
    mLast->mHoldBack = true;
    EXPECT_EQ(RequestResult(257, KeyBytes("Busy", 4), 263), 0);
    ExpectError("a show store or recall is running");
    // A busy manager answers 2 to a store and 1 to a recall; both stem from the same check.
    EXPECT_EQ(RequestResult(257, KeyBytes("Other", 4), 263), 2);
    EXPECT_EQ(Recall("Old"), 1);
    mLast->mArchiveDone = true;
    mLast->mHoldBack = false;
    Tick();
    Pump();
    EXPECT_FALSE(mManager->IsPacking());

    // The rack's reports are not sent in this test, so this recall stays open and the two requests
    // after it must be refused.
    EXPECT_EQ(Recall("Old"), 0);
    EXPECT_EQ(RequestResult(257, KeyBytes("During", 4), 263), 2);
    EXPECT_EQ(Recall("Old"), 1);
    EXPECT_EQ(ListNames(eShowLocationInternal), std::vector<std::string>{"Busy"});
}

// Only the manager's own post ends a store: a completion that another object
// sends while the archive is still being packed would list and announce a
// show whose file is not yet written, and leave the real end unheard.
TEST_F(ShowArchiveTest, AnArchiveCompletionFromAnotherObjectIsIgnored)
{
    Make();
    {
        // While the manager's signals are blocked, the one that starts the packing goes nowhere.
        // The store is left in the packing state with nothing written, the window in which a
        // forged completion would do harm.
        const QSignalBlocker holdThePacking(mManager.get());
        EXPECT_EQ(RequestResult(257, KeyBytes("Forged", 4), 263), 0);
    }
    ASSERT_TRUE(mManager->IsPacking());
    ExpectError("archive completion that no store of this manager sent: ignored");
    mClient->ClearReceived();
    mClient->Send(0, mManager->GetHandle(), 264, {0});
    Pump();
    EXPECT_TRUE(KeysReceived(0x1001).empty());
    EXPECT_TRUE(mClient->DataReceivedWithMethod(0x1003).empty());
    EXPECT_TRUE(ListNames(eShowLocationInternal).empty());
    EXPECT_TRUE(mManager->IsPacking());

    // Lifting the block does not repeat the lost signal, so the packing is started by hand. Its
    // completion is then the manager's own and ends the store in the normal way.
    mManager->CompressNewShow();
    Pump();
    EXPECT_FALSE(mManager->IsPacking());
    EXPECT_EQ(KeysReceived(0x1001), std::vector<std::string>{"Forged@4"});
    EXPECT_EQ(mClient->DataReceivedWithMethod(0x1003), std::vector<std::vector<UBYTE>>{{0}});
    EXPECT_TRUE(QFileInfo::exists(cFileLocations::InternalShowDirectory() + "Forged.tar.gz"));
}

TEST_F(ShowArchiveTest, ARecallSendsTheConfigurationsAndRestoresTheRestOnceTheRackReportsBoth)
{
    MakeUserShow("Gig", "6\n");
    Make();
    mIdentity->ClearReceived();
    EXPECT_EQ(Recall("Gig"), 0);
    EXPECT_EQ(Logger().Count(cTestEventLogger::eEvent, "Recalling Show: Gig"), 1);
    // The scenes are told at the start of the recall; no area is restored until the rack has
    // reported.
    EXPECT_EQ(mJournal, std::vector<std::string>{"scenes told"});
    // 11 configuration bytes and the show-recall flag, then the 64 input bytes.
    const auto mixer = mIdentity->DataReceivedWithMethod(264);
    ASSERT_EQ(mixer.size(), 1u);
    // The fifth byte holds the 4 mono auxes and the ninth the main mix mode 1, both set in
    // MakeUserShow(); the final 1 is the show-recall flag.
    EXPECT_EQ(mixer[0], (std::vector<UBYTE>{0, 0, 0, 0, 4, 0, 0, 0, 1, 0, 0, 1}));
    std::vector<UBYTE> input(64, 0);
    input[0] = 1;
    EXPECT_EQ(mIdentity->DataReceivedWithMethod(265), std::vector<std::vector<UBYTE>>{input});
    std::vector<UWORD> order;
    // DataReceivedWithMethod() looks at one method at a time and loses the order between two. The
    // raw list is walked instead, to show that the mixer configuration is sent before the input
    // configuration.
    for (const auto& m : mIdentity->Received())
        if (m.mMethod == 264 || m.mMethod == 265)
            order.push_back(m.mMethod);
    EXPECT_EQ(order, (std::vector<UWORD>{264, 265}));

    mClient->ClearReceived();
    Tick();
    EXPECT_EQ(ProgressBytes(0x1008), std::vector<std::vector<UBYTE>>{{0}});
    ReportMixer(false); // not from the recall: does not count
    ReportInput();
    // Still just the entry about the scenes: the input report counts, but a mixer report without
    // the recall flag does not complete the pair.
    EXPECT_EQ(mJournal.size(), 1u);
    ReportMixer(true);
    EXPECT_EQ(mJournal, (std::vector<std::string>{"scenes told", "restore First v6 first area",
                                                   "restore Last v6 last area"}));
    // The 9 comes from the show's MIDI file.
    EXPECT_EQ(Discovery()->GetMIDIChannel(), 9);
    Pump();
    // 18 bytes: the result 0, then the show name from the second byte on, padded with zeros.
    std::vector<UBYTE> complete(18, 0);
    memcpy(complete.data() + 1, "Gig", 3);
    EXPECT_EQ(mClient->DataReceivedWithMethod(0x1004), std::vector<std::vector<UBYTE>>{complete});
    EXPECT_EQ(mLastShow->GetLastShowName(), "Gig");
    EXPECT_FALSE(mManager->IsRecallInProgress());
    EXPECT_EQ(mRecallEndings, 1);
    EXPECT_FALSE(QFileInfo::exists(TempShow()));
    mClient->ClearReceived();
    Tick();
    EXPECT_TRUE(ProgressBytes(0x1008).empty());
}

TEST_F(ShowArchiveTest, TheReportsMayComeInEitherOrderAndProgressStaysBelowTheTop)
{
    MakeUserShow("Gig", "6\n");
    Make();
    mLast->mHoldBack = true;
    EXPECT_EQ(Recall("Gig"), 0);
    ReportInput();
    // The input report by itself restores nothing, whichever of the two arrives first.
    EXPECT_EQ(mJournal.size(), 1u);
    ReportMixer(true);
    EXPECT_EQ(mJournal.size(), 3u);
    mClient->ClearReceived();
    Tick();
    // First and MIDI restored: 2 of 1003 steps.
    EXPECT_EQ(ProgressBytes(0x1008), std::vector<std::vector<UBYTE>>{{0}});
    EXPECT_EQ(mRecallEndings, 0);
    mLast->mRestoreDone = true;
    mClient->ClearReceived();
    Tick();
    EXPECT_TRUE(ProgressBytes(0x1008).empty()); // the tick that finds it complete sends none
    EXPECT_FALSE(mManager->IsRecallInProgress());
    EXPECT_EQ(mRecallEndings, 1);
    // A late report changes nothing.
    ReportMixer(true);
    ReportInput();
    // The recall is over, so late reports must not restore the areas a second time.
    EXPECT_EQ(mJournal.size(), 3u);
}

TEST_F(ShowArchiveTest, WithoutAnInputConfigurationOnlyTheMixerReportIsAwaited)
{
    MakeUserShow("NoInput", "6\n", false);
    Make();
    mIdentity->ClearReceived();
    EXPECT_EQ(Recall("NoInput"), 0);
    EXPECT_TRUE(mIdentity->DataReceivedWithMethod(265).empty());
    ReportMixer(true);
    // Three entries are the scenes and the two restored areas. With no input configuration in the
    // show, waiting for a report about it would hold the recall until the bound.
    EXPECT_EQ(mJournal.size(), 3u);
}

TEST_F(ShowArchiveTest, TheWaitForTheRackIsBounded)
{
    MakeUserShow("Silent", "6\n");
    Make();
    EXPECT_EQ(Recall("Silent"), 0);
    // Up to and including this tick the recall goes on waiting; the next one gives up and restores
    // the areas without the rack's answer.
    Tick(cShowFileManager::kConfigurationWaitTicks);
    EXPECT_EQ(mJournal.size(), 1u);
    EXPECT_EQ(mRecallEndings, 0);
    ExpectError("did not report its configurations");
    Tick();
    EXPECT_EQ(mJournal.size(), 3u);
    EXPECT_FALSE(mManager->IsRecallInProgress());
    // Given up on the rack, the recall still ends: the surface applies what it put off.
    EXPECT_EQ(mRecallEndings, 1);
}

TEST_F(ShowArchiveTest, VersionsAndForce)
{
    Make();
    const struct {
        QByteArray mVersion;
        bool mForce;
        int mResult;
        const char* mRestored; // the version the areas receive
    } cases[] = {
        {"6\n", false, 0, "v6"},   {"5\n", false, 5, nullptr}, {"5\n", true, 0, "v5"},  {"2", true, 0, "v2"},
        {"262\n", false, 0, "v6"}, {"1\n", true, 3, nullptr},  {"7\n", true, 3, nullptr}, {"six\n", true, 3, nullptr},
        {"", true, 3, nullptr},    {QByteArray(), true, 2, nullptr},
    };
    int n = 0;
    for (const auto& c : cases) {
        const std::string name = "V" + std::to_string(n++);
        MakeUserShow(name.c_str(), c.mVersion);
        // The archive was written after Make(), so the list is rebuilt to let the recall find it.
        mManager->BuildFileListForLocation(cFileLocations::UserShowDirectory(), eShowLocationUser);
        mJournal.clear();
        EXPECT_EQ(Recall(name.c_str(), c.mForce), c.mResult) << c.mVersion.toStdString();
        if (c.mRestored) {
            ReportMixer(true);
            ReportInput();
            ASSERT_EQ(mJournal.size(), 3u) << c.mVersion.toStdString();
            EXPECT_NE(mJournal[1].find(c.mRestored), std::string::npos) << mJournal[1];
        } else {
            // The scenes are told before the version is read, so even a refused recall leaves this
            // one entry.
            EXPECT_EQ(mJournal, std::vector<std::string>{"scenes told"}) << c.mVersion.toStdString();
            EXPECT_FALSE(mManager->IsRecallInProgress());
        }
    }

    // A "Version.dat" that cannot be opened as a file.
    WriteRawArchive(User("Folder.tar.gz"), {{"Show/Version.dat", AE_IFDIR, "", "", "", 0755}});
    mManager->BuildFileListForLocation(cFileLocations::UserShowDirectory(), eShowLocationUser);
    ExpectError("Could not open file");
    EXPECT_EQ(Recall("Folder", true), 2);
    EXPECT_FALSE(mManager->IsRecallInProgress());
}

TEST_F(ShowArchiveTest, DamagedOrHostileArchivesAreRefusedAndWriteNothingOutside)
{
    MakeUserShow("Good", "6\n");
    Make();
    const QByteArray good = ReadFile(User("Good.tar.gz"));
    // Loses the end of the compressed data, so the archive starts well and fails part of the way
    // through.
    WriteFile(User("Cut.tar.gz"), good.left(good.size() - 40));
    WriteFile(User("Text.tar.gz"), QByteArray("not an archive\n").repeated(100));
    // A few lines of mtree text declare files of any size without holding them.
    WriteFile(User("Mtree.tar.gz"), QByteArray("#mtree\nShow type=dir\nShow/Version.dat type=file size=2\n"
                                               "Show/Big.dat type=file size=50000000\n"));
    // The name begins with the expected "Show/" and only then climbs out, so checking the start of
    // the name would not be enough. The valid Version.dat before it ensures that the version is
    // not the reason for the refusal.
    WriteRawArchive(User("Escape.tar.gz"), {{"Show/Version.dat", AE_IFREG, "6\n", "", ""},
                                            {"Show/../../../../escaped.txt", AE_IFREG, "x", "", ""}});
    // The link comes first and the file after it is named through the link. If the link were
    // created, First.dat would be written at its target, outside the show folder.
    WriteRawArchive(User("Link.tar.gz"), {{"Show/Version.dat", AE_IFREG, "6\n", "", ""},
                                          {"Show/First", AE_IFLNK, "", TempPath().toStdString(), ""},
                                          {"Show/First/First.dat", AE_IFREG, "x", "", ""}});
    WriteRawArchive(User("Abs.tar.gz"), {{(TempPath() + "/escaped.txt").toStdString(), AE_IFREG, "x", "", ""}});
    WriteRawArchive(User("Fifo.tar.gz"), {{"Show/Version.dat", AE_IFREG, "6\n", "", ""},
                                          {"Show/pipe", AE_IFIFO, "", "", ""}});
    WriteRawArchive(User("Beside.tar.gz"), {{"Show/Version.dat", AE_IFREG, "6\n", "", ""},
                                            {"Other/x.dat", AE_IFREG, "x", "", ""}});
    mManager->BuildFileListForLocation(cFileLocations::UserShowDirectory(), eShowLocationUser);
    // Taken after the archives are in place, so any path that is new afterwards was made by a
    // recall.
    const QStringList before = TreeBelow(TempPath());
    AllowError("Error reading");
    AllowError("Error extracting");
    AllowError("Fatal error");
    AllowError("Could not open tar file");
    AllowError("refused");
    for (const char* name : {"Cut", "Text", "Mtree", "Escape", "Link", "Abs", "Fifo", "Beside"}) {
        mIdentity->ClearReceived();
        EXPECT_EQ(Recall(name), 1) << name;
        EXPECT_FALSE(mManager->IsRecallInProgress()) << name;
        // A refused archive must not reach the rack: no mixer configuration may be sent from it.
        EXPECT_TRUE(mIdentity->DataReceivedWithMethod(264).empty()) << name;
    }
    EXPECT_FALSE(QFileInfo::exists(TempPath() + "/escaped.txt"));
    EXPECT_EQ(TreeBelow(TempPath()).filter(QStringLiteral("Big.dat")), QStringList());
    // Nothing new anywhere except below the temporary folder.
    for (const QString& path : TreeBelow(TempPath())) {
        if (!before.contains(path)) {
            EXPECT_TRUE(path.endsWith("/Tmp") || path.contains("/Tmp/")) << path.toStdString();
        }
    }
    EXPECT_EQ(ReadFile(User("Good.tar.gz")), good);
    // After eight refusals the manager still accepts a good show, so none of them left it busy.
    EXPECT_EQ(Recall("Good"), 0);
}

TEST_F(ShowArchiveTest, UnlistedShowsAndInvalidMixerConfigurations)
{
    Make();
    AllowError("Show details: ");
    ExpectError("Cannot recall show, no show with this name exists.");
    ExpectError("Show not found for Key");
    EXPECT_EQ(Recall("Nobody"), 4);

    // A show whose mixer configuration is not usable sends the rack's own.
    MakeUserShow("Bad", "6\n");
    const QString folder = TempPath() + "/build/Show";
    sMixerConfigurationSettings tooMany;
    tooMany.mNumberOfMonoAuxes = 65;
    // Replaces one file in the folder MakeUserShow() has just built; the tar call below packs it
    // again over the same archive.
    WriteFile(folder + "/MixConfig/MixConfig.dat", MixerConfigurationCodec::ToFile(tooMany));
    RunTar({"--format=ustar", "-czf", User("Bad.tar.gz"), "-C", TempPath() + "/build", "Show"});
    mManager->BuildFileListForLocation(cFileLocations::UserShowDirectory(), eShowLocationUser);
    // Without a scene intermediary an error is logged, and the recall goes ahead all the same.
    mHasScenes = false;
    ExpectError("Could not get SceneManagerIntermediate");
    ExpectError("Show: \"Bad\" contained an invalid mixer configuration");
    mIdentity->ClearReceived();
    EXPECT_EQ(Recall("Bad"), 0);
    // The bytes carry none of the show's 65 auxes, while the final 1 still marks the message as
    // part of a recall.
    EXPECT_EQ(mIdentity->DataReceivedWithMethod(264),
              (std::vector<std::vector<UBYTE>>{{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}}));
}

} // namespace
