/*
 * Runs the USB audio driver and its network object against a scripted board, so that no hardware
 * is needed. A test queues board replies, and a transfer first lets the driver send its pending
 * command and then feeds it those replies. Pumping the object network afterwards carries the
 * resulting parameter messages to a probe that plays the touch screen, where states, names and
 * records are checked. A request leaves a command pending until a status reply echoes the
 * command's code with a result, so most tests alternate request, transfer and status.
 */
#include "KRX/KRXCommon/FileLocations.h"
#include "KRX/KRXCommon/SettingsKeys.h"
#include "KRX/KRXCommon/Surface/USBHotPlugFileManager.h"
#include "KRX/Surface/Core/AudioIO/SurfaceUSBAudioDriver.h"
#include "KRX/Surface/Core/AudioIO/SurfaceUSBAudioTransport.h"
#include "KRX/Surface/Core/AudioIO/USBAudioSurfaceNetObject.h"

#include "support/NetObjectFixture.h"

#include <QDir>
#include <QFile>
#include <QDirIterator>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>
#include <QUrl>

#include <cstring>
#include <deque>
#include <string>

namespace {

using tNet = cUSBAudioSurfaceNetObject;

// Stands in for the board: records each command it is given and answers
// with the replies the test queued.
class cSyntheticUSBAudioBoard : public cSurfaceUSBAudioTransport
{
public:
    // Selects the driver entry point that a queued reply is handed to.
    enum eKind { eStatus, eRecName, ePlayName };
    struct sCommand {
        UBYTE mCode;
        std::vector<UBYTE> mArgument;
    };

    void SendCommand(UBYTE code, UWORD statusWord, const UBYTE* argument, UWORD length) override
    {
        // The argument bytes are copied because the pointer is the caller's; tests look at them
        // long after the call.
        mCommands.push_back({code, std::vector<UBYTE>(argument, argument + length)});
    }
    void CollectReplies(cSurfaceUSBAudioDriver& driver) override
    {
        while (!mReplies.empty()) {
            // Taken as a copy, since removing the front element would leave a reference to it
            // dangling.
            const auto reply = mReplies.front();
            mReplies.pop_front();
            if (reply.first == eStatus)
                driver.StatusReplyReceived(reply.second.data(), UWORD(reply.second.size()));
            else if (reply.first == eRecName)
                driver.RecNameReplyReceived(reply.second.data(), UWORD(reply.second.size()));
            else
                driver.PlayNameReplyReceived(reply.second.data(), UWORD(reply.second.size()));
        }
    }

    std::vector<sCommand> mCommands;
    std::deque<std::pair<eKind, std::vector<UBYTE>>> mReplies;
};

// Tests fill this with positional brace lists, so the member order is part of how they read: {2,
// 2, 0, code, 4, 1} is key, file system, folder, command, result and playback active. Moving a
// member would silently change what those lists mean. With nothing given it describes a usable key
// and no command in progress.
struct sStatus {
    // The tests use 0 for no key, 1 for a key the driver calls incompatible and 2 for one it goes
    // on to list.
    UBYTE key = 2;
    UBYTE fileSystem = 2;
    UBYTE folder = 0;
    UBYTE command = 0;
    // Replies here carry 4 when the echoed command has completed and 1 while a format is still
    // running.
    UBYTE result = 0;
    UBYTE playbackActive = 0;
    UBYTE recordingActive = 0;
    UBYTE formatting = 0;
    UBYTE diskFull = 0;
    ULONG position = 0;
    ULONG length = 0;
    ULONG capacity = 0;
    ULONG formatDone = 0;
    ULONG formatTotal = 0;

    std::vector<UBYTE> Bytes() const
    {
        // 43 is the shortest status the driver accepts; one byte less is refused. Offsets not
        // written below stay zero.
        std::vector<UBYTE> b(43, 0);
        // Writes n bytes with the lowest first: 48000 is 0xBB80, so its four bytes are 80 BB 00
        // 00.
        auto put = [&](int at, ULONG v, int n) {
            for (int i = 0; i < n; ++i)
                b[at + i] = UBYTE(v >> (8 * i));
        };
        put(0, formatDone, 4);
        put(4, formatTotal, 4);
        put(8, position, 4);
        put(12, length, 4);
        put(16, 48000, 4);
        put(24, capacity, 4);
        put(28, 24, 2);
        b[32] = folder;
        b[33] = formatting;
        b[34] = playbackActive;
        b[35] = recordingActive;
        b[36] = diskFull;
        b[37] = key;
        b[38] = fileSystem;
        b[41] = command;
        b[42] = result;
        return b;
    }
};

// A directory entry as the board reads it: 8 + 3 characters, terminator.
std::vector<UBYTE> NameReply(const char* entry11, UBYTE attributes, const std::string& display = "")
{
    // Attributes sit at byte 4 and the name at bytes 5 to 15, which leaves byte 16 as its zero
    // terminator. The entry must hold at least 11 characters, spaces included, because the copy
    // below does not stop at a shorter string.
    std::vector<UBYTE> b(18, 0);
    b[4] = attributes;
    std::memcpy(&b[5], entry11, 11);
    // A display name begins at byte 18, straight after the fixed part, and brings its own
    // terminator. Without one the reply stays 18 bytes long.
    if (!display.empty()) {
        b.insert(b.end(), display.begin(), display.end());
        b.push_back(0);
    }
    return b;
}

// A reply with no name, whose attribute byte is a signal to the listing: after 0xFF the driver
// asks for the same index again, and 0xFE ends the folder.
std::vector<UBYTE> Marker(UBYTE attributes)
{
    std::vector<UBYTE> b(18, 0);
    b[4] = attributes;
    return b;
}

class SurfaceUSBAudioTest : public cNetObjectFixture
{
protected:
    // The fixture owns the driver and the driver supplies the network object, so both pointers
    // kept here are borrowed and go stale once the driver is dropped. A null transport stands for
    // a unit without a board.
    cSurfaceUSBAudioDriver* MakeDriver(cSurfaceUSBAudioTransport* transport)
    {
        mDriver = Own(std::make_unique<cSurfaceUSBAudioDriver>(nullptr, transport));
        mNet = mDriver->GetNetObject();
        return mDriver;
    }
    // One transfer: the queued command goes out, then the board's replies come back.
    void Transfer()
    {
        // Sending comes before collecting, so a command that the driver queues while it handles a
        // reply waits for the following transfer. Tests rely on this when they check a pending
        // command before it has gone out.
        mDriver->USBSetup();
        mDriver->USBReturn();
    }
    // Queues one status, runs the transfer that delivers it, then pumps so that the messages it
    // caused have reached the screen probe on return.
    void Status(const sStatus& status)
    {
        mBoard.mReplies.push_back({cSyntheticUSBAudioBoard::eStatus, status.Bytes()});
        Transfer();
        Pump();
    }
    void Name(cSyntheticUSBAudioBoard::eKind kind, const std::vector<UBYTE>& bytes)
    {
        mBoard.mReplies.push_back({kind, bytes});
        Transfer();
        Pump();
    }
    // Gives 0 when the board has recorded no command.
    UBYTE LastCommand() const { return mBoard.mCommands.empty() ? 0 : mBoard.mCommands.back().mCode; }
    // Collects the first byte of each state message in order of arrival, which gives the path the
    // driver took and not just where it ended.
    std::vector<UBYTE> States() const
    {
        std::vector<UBYTE> states;
        for (const auto& data : mScreen->DataReceivedWithMethod(tNet::P_STATE))
            states.push_back(data.at(0));
        return states;
    }
    // Links the 15 parameters 0x1000 to 0x100E. It looks the manager up by name, so MakeDriver
    // comes first. The starting state is not reported, which is why the recorded path begins with
    // 2 and not 0.
    void ListenToScreen()
    {
        mScreen = Probe("Touch Screen USB Audio", 15);
        Listen("Surface USB Audio Manager", mScreen, 0x1000, 15);
    }
    // Inserts a key whose record folder holds VORDA007 and VORDA012 and whose
    // play folder holds three files, and walks the listing to state 7.
    void InsertListedKey()
    {
        Status({});                                   // 0 -> 2
        Status({});                                   // 2 -> 4
        Status({});                                   // record listing starts
        ASSERT_EQ(mDriver->GetCommandCode(), cSurfaceUSBAudioDriver::eReadRecName) << "queued, sent next transfer";
        // The read command queued by the last status goes out in the same transfer that brings
        // this answer.
        Name(cSyntheticUSBAudioBoard::eRecName, NameReply("VORDA007WAV", 0x20));
        Name(cSyntheticUSBAudioBoard::eRecName, Marker(0xFF));
        Name(cSyntheticUSBAudioBoard::eRecName, NameReply("NOTES   TXT", 0x20));
        // 0xE5 as the first character marks a deleted FAT entry. If it were counted, the highest
        // recording number would be 99 and not 12.
        Name(cSyntheticUSBAudioBoard::eRecName, NameReply("\xE5ORDA099WAV", 0x20));
        Name(cSyntheticUSBAudioBoard::eRecName, NameReply("VORDA012WAV", 0x00));
        // Attribute 0x10 is a directory, which is left out although its extension is WAV.
        Name(cSyntheticUSBAudioBoard::eRecName, NameReply("SUBDIR  WAV", 0x10));
        Name(cSyntheticUSBAudioBoard::eRecName, Marker(0xFE));
        Status({});                                   // 4 -> 5, in the play folder
        Status({});                                   // play listing starts
        for (const char* entry : {"TRACK1  WAV", "TRACK2  WAV", "TRACK3  WAV"})
            Name(cSyntheticUSBAudioBoard::ePlayName, NameReply(entry, 0x20, std::string("Long ") + entry));
        Name(cSyntheticUSBAudioBoard::ePlayName, Marker(0xFE));
        Status({});                                   // 5 -> 7
        // The listing is complete but no track has been chosen yet, hence the state without a
        // playback file.
        ASSERT_EQ(mDriver->GetState(), eUSBAudioNoPlaybackFile);
    }
    // Chooses a track; the board sets it up.
    void SetUpTrack(UWORD index)
    {
        cProbeNetObject* screen = mScreen;
        // The data is the folder, then the track index with its high byte first: index 2 is sent
        // as 0, 0, 2.
        Send(screen, mNet, tNet::P_SET_TRACK, {0, UBYTE(index >> 8), UBYTE(index)});
        Transfer();
        // The set-up counts as done when the status repeats the command's code with result 4.
        Status({2, 2, 0, cSurfaceUSBAudioDriver::eSetPlaybackFile, 4});
    }

    cSyntheticUSBAudioBoard mBoard;
    cSurfaceUSBAudioDriver* mDriver = nullptr;
    tNet* mNet = nullptr;
    cProbeNetObject* mScreen = nullptr;
};

QByteArray ModeFile()
{
    // A file that cannot be opened gives a marker text, so it is not mistaken for one that exists
    // but is empty.
    QFile file(cFileLocations::PlaybackModeFilePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void WriteModeFile(const QByteArray& text)
{
    const QString path = cFileLocations::PlaybackModeFilePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Opening for writing alone truncates, so nothing of a longer earlier content remains, and the
    // file is closed when this object goes out of scope, before a test reads it.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

} // namespace

TEST_F(SurfaceUSBAudioTest, WithNoDeviceTheStateIsNoKeyAndEveryRequestIsRefusedWithItsText)
{
    MakeDriver(nullptr);
    EXPECT_STREQ(mNet->GetObjectName(), "Surface USB Audio Manager");
    EXPECT_EQ(ModeFile(), "0") << "a missing mode file is created";
    EXPECT_FALSE(mDriver->USBSetup()) << "nothing to send without a board";

    struct sCase { const char* text; bool (*request)(cSurfaceUSBAudioDriver&); };
    // The functions capture nothing, so they convert to plain function pointers. Folder 2 gets its
    // own text and not the state's, which shows that the range is checked before the state.
    const sCase cases[] = {
        {"Cannot start play during state 0", [](cSurfaceUSBAudioDriver& d) { return d.Play(); }},
        {"Cannot pause play during state 0", [](cSurfaceUSBAudioDriver& d) { return d.Pause(); }},
        {"Cannot stop play during state 0", [](cSurfaceUSBAudioDriver& d) { return d.Stop(); }},
        {"Cannot seek during state 0", [](cSurfaceUSBAudioDriver& d) { return d.Seek(10); }},
        {"Cannot arm recording during state 0", [](cSurfaceUSBAudioDriver& d) { return d.ArmRecording(); }},
        {"Cannot start recording during state 0", [](cSurfaceUSBAudioDriver& d) { return d.Record(); }},
        {"Cannot format during state 0", [](cSurfaceUSBAudioDriver& d) { return d.FormatKey(); }},
        {"Cannot change folder during state 0", [](cSurfaceUSBAudioDriver& d) { return d.SetPlaybackFolder(1); }},
        {"2 is not a valid playback folder.", [](cSurfaceUSBAudioDriver& d) { return d.SetPlaybackFolder(2); }},
        {"Cannot set file during state 0", [](cSurfaceUSBAudioDriver& d) { return d.SetPlaybackFile("A"); }},
    };
    // Errors are verified inside the loop so that a missing text is blamed on its own case. A
    // refused request must also leave no command pending and the state unchanged.
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.text);
        ExpectError(c.text);
        EXPECT_FALSE(c.request(*mDriver));
        VerifyAndClearErrors();
        EXPECT_FALSE(mDriver->GetCommandPending());
        EXPECT_EQ(mDriver->GetState(), eUSBAudioNoKey);
    }

    // A new link gets state 0, the mode, no file names and position 0.
    cProbeNetObject* screen = Probe("Touch Screen USB Audio", 15);
    // The last argument asks for the current value when the link is made. Parameters that have
    // nothing to tell send no message at all, not an empty one.
    for (UWORD p : {0x1000, 0x1002, 0x1004, 0x1005, 0x100A, 0x100B, 0x100D, 0x100E})
        CreateAssignmentsUtility("Surface USB Audio Manager", p, screen->GetObjectName(), p, false, 0, 1);
    LinkAll();
    EXPECT_EQ(screen->DataReceivedWithMethod(0x1000), (std::vector<std::vector<UBYTE>>{{0}}));
    EXPECT_EQ(screen->DataReceivedWithMethod(0x1002), (std::vector<std::vector<UBYTE>>{{0}}));
    EXPECT_EQ(screen->DataReceivedWithMethod(0x100B), (std::vector<std::vector<UBYTE>>{{0, 0, 0, 0}}));
    for (UWORD p : {0x1004, 0x1005, 0x100A, 0x100D, 0x100E})
        EXPECT_TRUE(screen->DataReceivedWithMethod(p).empty()) << p;

    // The screen's transport commands reach the driver's checks.
    ExpectError("Cannot start play during state 0");
    Send(screen, mNet, tNet::P_TRANSPORT, {1});
    EXPECT_TRUE(mNet->GetPlayRequested()) << "follows the command whether or not it is taken";
    ExpectError("Unknown Transport state");
    Send(screen, mNet, tNet::P_TRANSPORT, {5});
    AllowError("too short");
    // One byte where a track request needs three: folder and a two-byte index.
    Send(screen, mNet, tNet::P_SET_TRACK, {0});
}

TEST_F(SurfaceUSBAudioTest, TheModeFileIsReadAndBadContentIsReplacedBySingle)
{
    struct sCase { QByteArray stored; UBYTE mode; QByteArray after; bool error; };
    const sCase cases[] = {{"3", 3, "3", false}, {"7", 0, "0", true}, {"abc", 0, "0", true}, {"", 0, "0", true}};
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.stored.toStdString());
        WriteModeFile(c.stored);
        if (c.error)
            ExpectError("Unknown PlaybackMode. Using PLAY_SINGLE_MODE instead...");
        // The file is read while the object is constructed, so the expected error is announced
        // beforehand. The object ends with the loop body, which frees its name for the next case.
        tNet object("Surface USB Audio Manager", nullptr);
        EXPECT_EQ(object.GetPlaybackMode(), c.mode);
        EXPECT_EQ(ModeFile(), c.after);
        VerifyAndClearErrors();
    }
    tNet object("Surface USB Audio Manager", nullptr);
    cProbeNetObject* screen = Probe("Screen");
    // A mode set from the screen is written to the file at once; a value out of range is stored as
    // 0, not as sent.
    Send(screen, &object, tNet::P_SET_MODE, {2});
    EXPECT_EQ(ModeFile(), "2");
    ExpectError("Unknown PlaybackMode. Using PLAY_SINGLE_MODE instead...");
    Send(screen, &object, tNet::P_SET_MODE, {9});
    EXPECT_EQ(ModeFile(), "0");
    EXPECT_EQ(object.GetPlaybackMode(), 0);
    ExpectError("Driver is NULL");
    // Without a driver the object still accepts the message, and reports the missing driver
    // instead of calling it.
    Send(screen, &object, tNet::P_TRANSPORT, {1});
}

TEST_F(SurfaceUSBAudioTest, AKeyIsListedAndTheNextRecordingIsNumberedFromTheHighestFound)
{
    MakeDriver(&mBoard);
    ListenToScreen();
    InsertListedKey();
    EXPECT_EQ(States(), (std::vector<UBYTE>{2, 4, 5, 7}));
    EXPECT_EQ(mNet->GetFileCount(eRecordFolder), 2);
    EXPECT_STREQ(mNet->GetFileName(eRecordFolder, 1), "VORDA012WAV");
    EXPECT_EQ(mNet->GetFileCount(ePlayFolder), 3);
    EXPECT_STREQ(mNet->GetDisplayName(ePlayFolder, 2), "Long TRACK3  WAV");
    EXPECT_EQ(mScreen->DataReceivedWithMethod(0x1005).size(), 2u);
    EXPECT_EQ(mScreen->DataReceivedWithMethod(0x1004).at(0).back(), 0) << "sent with the terminator";
    EXPECT_EQ(mDriver->GetHighestRecordingNumber(), 12);

    // The name read that is asked again keeps its index.
    const auto& commands = mBoard.mCommands;
    std::vector<UBYTE> recIndexes;
    for (const auto& c : commands)
        if (c.mCode == cSurfaceUSBAudioDriver::eReadRecName)
            recIndexes.push_back(c.mArgument.at(0));
    // Index 0 is VORDA007, 1 is answered by the 0xFF marker and asked again, then 1 to 4 are the
    // text file, the deleted entry, VORDA012 and the directory, and 5 meets the end marker.
    // Entries that are passed over still use up an index.
    EXPECT_EQ(recIndexes, (std::vector<UBYTE>{0, 1, 1, 2, 3, 4, 5}));

    EXPECT_TRUE(mDriver->ArmRecording());
    // The highest number found is 12, so the new file is 12 + 1 with three digits. Names made here
    // have a dot, unlike those read from the directory.
    EXPECT_STREQ(mDriver->GetArgumentName(), "VORDA013.WAV");
    EXPECT_EQ(mDriver->GetState(), eUSBAudioRecordArming);
    // Arming is still waiting to be sent, and one pending command blocks a further request.
    ExpectError("Cannot play. Command 3 already requested.");
    EXPECT_FALSE(mDriver->Play());
    Transfer();
    // The twelfth value, 5000, is the capacity.
    Status({2, 2, 0, cSurfaceUSBAudioDriver::eArmRecording, 4, 0, 0, 0, 0, 0, 0, 5000});
    EXPECT_EQ(mDriver->GetState(), eUSBAudioRecordingArmed);
    const auto armed = mScreen->DataReceivedWithMethod(tNet::P_RECORDING_ARMED);
    ASSERT_EQ(armed.size(), 1u);
    // Eight bytes come before the name; the name has 12 characters and a terminator, giving 21.
    EXPECT_EQ(armed[0].size(), 9u + 12u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&armed[0][8])), "VORDA013.WAV");

    // Disarming needs no command; arming again, recording and stopping add the file.
    EXPECT_TRUE(mDriver->Stop());
    EXPECT_EQ(mDriver->GetState(), eUSBAudioStopped);
    EXPECT_FALSE(mDriver->GetCommandPending());
    // The disarmed recording added no file, so the number 13 is used again.
    ASSERT_TRUE(mDriver->ArmRecording());
    Transfer();
    Status({2, 2, 0, cSurfaceUSBAudioDriver::eArmRecording, 4});
    ASSERT_TRUE(mDriver->Record());
    Transfer();
    Status({2, 2, 0, cSurfaceUSBAudioDriver::eRecord, 4, 0, 1});
    EXPECT_EQ(mDriver->GetState(), eUSBAudioRecording);
    // Stopping a running recording does need the board, unlike disarming, and the file joins the
    // list after the board has confirmed.
    ASSERT_TRUE(mDriver->Stop());
    EXPECT_EQ(mDriver->GetCommandCode(), cSurfaceUSBAudioDriver::eStopRecording);
    Transfer();
    Status({2, 2, 0, cSurfaceUSBAudioDriver::eStopRecording, 4, 0, 0});
    EXPECT_EQ(mDriver->GetState(), eUSBAudioNoPlaybackFile) << "no file set up";
    EXPECT_EQ(mNet->GetFileCount(eRecordFolder), 3);
    EXPECT_STREQ(mNet->GetFileName(eRecordFolder, 2), "VORDA013.WAV");
    EXPECT_EQ(mDriver->GetHighestRecordingNumber(), 13);
}

TEST_F(SurfaceUSBAudioTest, PlayModesDecideWhatFollowsTheEndOfATrack)
{
    struct sCase { UBYTE mode; UWORD nextTrack; bool replays; bool playRequestedAfter; };
    const sCase cases[] = {
        {ePlayAll, 2, false, false},    // the last track is set up again and stays stopped
        {eRepeatAll, 0, true, true},    // wraps and plays
        {eRepeatSingle, 2, true, true}, // plays the same file again
        {ePlaySingle, 2, false, true},  // stops
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(int(c.mode));
        MakeDriver(&mBoard);
        ListenToScreen();
        InsertListedKey();
        Send(mScreen, mNet, tNet::P_SET_MODE, {c.mode});
        // The last of the three tracks, so that the end of this one is also the end of the list.
        SetUpTrack(2);
        ASSERT_EQ(mDriver->GetState(), eUSBAudioStopped);
        const auto fileSet = mScreen->DataReceivedWithMethod(tNet::P_FILE_SET);
        ASSERT_EQ(fileSet.size(), 1u);
        EXPECT_EQ(fileSet[0].size(), 19u);
        EXPECT_EQ(fileSet[0][18], 2) << "track index";
        Send(mScreen, mNet, tNet::P_TRANSPORT, {1});
        Transfer();
        Status({2, 2, 0, cSurfaceUSBAudioDriver::ePlay, 4, 1});
        ASSERT_EQ(mDriver->GetState(), eUSBAudioPlaying);
        // Emptied so that the check on the last command sees just what follows the end of the
        // track.
        mBoard.mCommands.clear();

        // No command is echoed here; playback that was active and now is not is what tells the
        // driver that the track ended.
        Status({2, 2, 0, 0, 0, 0}); // the track ends: playback no longer active
        if (c.mode == ePlayAll || c.mode == eRepeatAll) {
            ASSERT_EQ(LastCommand(), 0) << "nothing sent yet";
            EXPECT_EQ(mDriver->GetCommandCode(), cSurfaceUSBAudioDriver::eSetPlaybackFile);
            EXPECT_EQ(mNet->GetTrackIndex(), c.nextTrack);
            EXPECT_EQ(States().back(), eUSBAudioNoPlaybackFile) << "the screen sees the state the driver is in";
            Transfer();
            Status({2, 2, 0, cSurfaceUSBAudioDriver::eSetPlaybackFile, 4});
        }
        // Repeating a single file goes straight to a play command, while repeating the folder
        // plays after the wrapped track has been set up.
        EXPECT_EQ(mDriver->GetCommandPending(), c.replays);
        if (c.replays) {
            EXPECT_EQ(mDriver->GetCommandCode(), cSurfaceUSBAudioDriver::ePlay);
        }
        EXPECT_EQ(mNet->GetPlayRequested(), c.playRequestedAfter);
        // The driver goes first, as it still points to the board that is replaced below, and the
        // next round makes objects of the same names.
        Drop(mDriver);
        mProbes.clear();
        mBoard = cSyntheticUSBAudioBoard();
    }
}

TEST_F(SurfaceUSBAudioTest, TrackRequestsOutOfBoundsKeepThePreviousFileAndNewLinksSeeOnlyValidRecords)
{
    MakeDriver(&mBoard);
    ListenToScreen();
    InsertListedKey();
    SetUpTrack(1);
    ExpectError("Track Index 5 out of bounds");
    Send(mScreen, mNet, tNet::P_SET_TRACK, {0, 0, 5});
    // The requested index is kept as asked although the file is not changed.
    EXPECT_EQ(mNet->GetTrackIndex(), 5);
    EXPECT_STREQ(mDriver->GetArgumentName(), "TRACK2  WAV") << "the previous file asked for again";

    // A folder other than the current one changes folder first.
    Transfer();
    // Completes the pending command, which would otherwise block the next request.
    Status({2, 2, 0, cSurfaceUSBAudioDriver::eSetPlaybackFile, 4});
    Send(mScreen, mNet, tNet::P_SET_TRACK, {1, 0, 0});
    EXPECT_EQ(mDriver->GetState(), eUSBAudioChangingFolder);
    EXPECT_EQ(mDriver->GetCommandCode(), cSurfaceUSBAudioDriver::eChangeFolder);

    cProbeNetObject* late = Probe("Late Screen", 15);
    CreateAssignmentsUtility("Surface USB Audio Manager", 0x100A, late->GetObjectName(), 0x100A, false, 0, 1);
    CreateAssignmentsUtility("Surface USB Audio Manager", 0x1004, late->GetObjectName(), 0x1004, false, 0, 1);
    LinkAll();
    EXPECT_TRUE(late->DataReceivedWithMethod(0x100A).empty()) << "no file record while changing folder";
    // A new link to a name parameter is sent the whole list, one message for each of the three
    // files.
    EXPECT_EQ(late->DataReceivedWithMethod(0x1004).size(), 3u);
}

TEST_F(SurfaceUSBAudioTest, FormattingReportsProgressAndAKeyRemovalClearsEverythingButResetting)
{
    MakeDriver(&mBoard);
    ListenToScreen();
    InsertListedKey();
    ASSERT_TRUE(mDriver->FormatKey());
    Transfer();
    sStatus progress{2, 2, 0, cSurfaceUSBAudioDriver::eFormatKey, 1};
    progress.formatting = 1;
    progress.formatDone = 50;
    progress.formatTotal = 200;
    Status(progress);
    // 50 of 200 is reported as 25 percent, in one byte.
    EXPECT_EQ(mScreen->DataReceivedWithMethod(tNet::P_FORMAT_PROGRESS), (std::vector<std::vector<UBYTE>>{{25}}));
    // Result 4 ends the format while the formatting byte is still set. The driver then waits for
    // the key to come back and has already emptied its lists.
    Status({2, 2, 0, cSurfaceUSBAudioDriver::eFormatKey, 4, 0, 0, 1});
    EXPECT_EQ(mDriver->GetState(), eUSBAudioResetting);
    EXPECT_EQ(mNet->GetFileCount(ePlayFolder), 0);
    Status({0});
    EXPECT_EQ(mDriver->GetState(), eUSBAudioResetting) << "a key not seen while resetting is expected";
    Status({2, 2, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(mDriver->GetState(), eUSBAudioCheckingFileSystem);
    // The same report as above now counts as a removal, because the driver has left the resetting
    // state. The command and the status word are cleared with it.
    Status({0});
    EXPECT_EQ(mDriver->GetState(), eUSBAudioNoKey);
    EXPECT_EQ(mDriver->GetCommandCode(), cSurfaceUSBAudioDriver::kNoCommand);
    EXPECT_EQ(mDriver->GetStatusWord(), 0);
}

// The editor's USB drive is a host folder the user chose; its driver has no
// board. A format request, refused in the no-key state the editor stays in or
// taken in a state that allows it, never touches that folder or its files.
TEST_F(SurfaceUSBAudioTest, AFormatRequestLeavesTheChosenDriveFolderAndItsFilesInPlace)
{
    const QString drive = TempPath() + "/stick";
    const QStringList files = {"TavroVesko-Vorda/Shows/Encore.tar.gz", "TavroVesko-Vorda/USBPlayback/TRACK1.WAV",
                               "TavroVesko-Vorda/USBRecord/VORDA001.WAV", "notes.txt"};
    for (const QString& name : files) {
        const QString path = drive + "/" + name;
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("kept");
    }
    // Stored before the drive manager is made, so that its directory is the chosen folder from the
    // start.
    QSettings().setValue(SETTING_USB_DRIVE, QUrl::fromLocalFile(drive));
    auto* hotPlug = Own(std::make_unique<cUSBHotPlugFileManager>());
    ASSERT_EQ(hotPlug->GetUSBDriveDirectory(), drive + "/");
    // Relative paths are sorted because the iterator promises no order; the expected list is
    // sorted in the same way.
    auto listing = [&] {
        QStringList found;
        for (QDirIterator it(drive, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
            found << QDir(drive).relativeFilePath(it.next());
        found.sort();
        return found;
    };
    QStringList expected = files;
    expected.sort();
    // Taken before any format request, so a later difference can be put down to the request.
    ASSERT_EQ(listing(), expected);

    MakeDriver(nullptr);
    ListenToScreen();
    cProbeNetObject* screen = mScreen;
    ExpectError("Cannot format during state 0");
    Send(screen, mNet, tNet::P_FORMAT, {});
    VerifyAndClearErrors();
    EXPECT_EQ(mDriver->GetState(), eUSBAudioNoKey);
    EXPECT_FALSE(mDriver->GetCommandPending());

    // A key the board would call incompatible: formatting is allowed, the
    // request is taken and reported, and with no board nothing goes out.
    const std::vector<UBYTE> incompatible = sStatus{1}.Bytes();
    // Handed to the driver directly, since there is no transport to carry the reply.
    mDriver->StatusReplyReceived(incompatible.data(), UWORD(incompatible.size()));
    Pump();
    ASSERT_EQ(mDriver->GetState(), eUSBAudioKeyIncompatible);
    Send(screen, mNet, tNet::P_FORMAT, {});
    EXPECT_EQ(mDriver->GetState(), eUSBAudioFormatting);
    EXPECT_FALSE(mDriver->USBSetup());
    // Also called without a board, so that a complete transfer is tried with the format request
    // taken.
    mDriver->USBReturn();
    Tick(3);

    EXPECT_TRUE(QFileInfo(drive).isDir());
    EXPECT_EQ(listing(), expected);
    QFile kept(drive + "/TavroVesko-Vorda/Shows/Encore.tar.gz");
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("kept"));
}

TEST_F(SurfaceUSBAudioTest, ShortRepliesAreRefusedAndLongNamesAreCutBeforeTheyEnterAList)
{
    MakeDriver(&mBoard);
    ListenToScreen();
    ExpectError("USB audio status reply too short: 42 bytes");
    std::vector<UBYTE> shortStatus = sStatus{}.Bytes();
    shortStatus.pop_back();
    mDriver->StatusReplyReceived(shortStatus.data(), UWORD(shortStatus.size()));
    // The refused status described a usable key, so staying in the no-key state shows that none of
    // it was applied.
    EXPECT_EQ(mDriver->GetState(), eUSBAudioNoKey);
    ExpectError("USB audio name reply too short: 17 bytes");
    // The length passed counts, not the size of the buffer behind it, which holds 18 bytes.
    mDriver->RecNameReplyReceived(Marker(0xFE).data(), 17);
    ExpectError("USB audio name reply too short: 0 bytes");
    // A null pointer with length 0 must be refused on the length, before the data is read.
    mDriver->PlayNameReplyReceived(nullptr, 0);

    const std::string longName(300, 'x');
    mNet->AddFileToList(longName.c_str(), longName.c_str(), ePlayFolder);
    EXPECT_EQ(std::strlen(mNet->GetFileName(ePlayFolder, 0)), 254u);
    EXPECT_EQ(std::strlen(mNet->GetDisplayName(ePlayFolder, 0)), 254u);
    Pump();
    // The message carries the 254 characters that were kept plus the terminator.
    EXPECT_EQ(mScreen->DataReceivedWithMethod(0x1004).at(0).size(), 255u);
    ExpectError("Unknown folder type.");
    mNet->AddFileToList("A", "A", 2);

    // A play-folder display name without its terminator ends with the reply.
    InsertListedKey();
    std::vector<UBYTE> unterminated = NameReply("TRACK4  WAV", 0x20);
    // The reply is now 20 bytes with no zero after the display name, so reading must stop at the
    // given length.
    unterminated.insert(unterminated.end(), {'A', 'B'});
    mDriver->PlayNameReplyReceived(unterminated.data(), UWORD(unterminated.size()));
    // The long name took index 0 and the listed key 1 to 3, so this entry is the fifth.
    EXPECT_STREQ(mNet->GetDisplayName(ePlayFolder, 4), "AB");
}

TEST_F(SurfaceUSBAudioTest, FullFoldersRefuseArmingAndAnEmptyListCannotBeAdvanced)
{
    MakeDriver(&mBoard);
    ListenToScreen();
    Status({});
    Status({});
    Status({});
    // A recording numbered 999 leaves no three-digit name for the next one.
    Name(cSyntheticUSBAudioBoard::eRecName, NameReply("VORDA999WAV", 0x20));
    Name(cSyntheticUSBAudioBoard::eRecName, Marker(0xFE));
    Status({});
    Status({});
    Name(cSyntheticUSBAudioBoard::ePlayName, Marker(0xFE));
    Status({});
    // The listing reaches the same state even when the play folder is empty.
    ASSERT_EQ(mDriver->GetState(), eUSBAudioNoPlaybackFile);
    ExpectError("Cannot arm recording. Recordings folder is full.");
    EXPECT_FALSE(mDriver->ArmRecording());
    EXPECT_TRUE(mDriver->GetRecordingsFull());
    // A refused request leaves the state as it was, though the folder is now flagged as full.
    EXPECT_EQ(mDriver->GetState(), eUSBAudioNoPlaybackFile);

    // With no file in the play folder there is nothing to advance to.
    Send(mScreen, mNet, tNet::P_SET_MODE, {eRepeatAll});
    ExpectError("No track to advance to in folder 0.");
    // Called directly, since with no track there is no playback whose end could trigger it.
    mNet->AutoSetNextTrack();
    EXPECT_EQ(mNet->GetTrackIndex(), tNet::kNoTrack);
    EXPECT_FALSE(mDriver->GetCommandPending());

    // A thousandth file is not added.
    tNet& net = *mNet;
    for (int i = 0; i < 999; ++i)
        net.AddFileToList("F", "F", eRecordFolder);
    ExpectError("Max Rec file count already reached!");
    net.AddFileToList("F", "F", eRecordFolder);
    EXPECT_EQ(net.GetFileCount(eRecordFolder), 999);
}
