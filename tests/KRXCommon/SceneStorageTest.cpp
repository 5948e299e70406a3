/*
 * Saves rack and surface scenes through a cKRXSceneStorageManager and compares the files with
 * blocks built by hand, so that a change of layout is caught even when saving and loading still
 * agree. A scene file holds a header block of 329 bytes, a filter block whose size depends on the
 * kind of scene, and a body block with its own length and end byte. The damage tests start from
 * one good file, alter or cut it, and check which blocks survive loading. Others cover file names,
 * scene numbers that are not stored, missing files and failed writes.
 */
#include "KRX/KRXCommon/FileLocations.h"
#include "KRX/KRXCommon/Scene/KRXSceneStorageManager.h"
#include "KRX/KRXCommon/Scene/SceneNumbers.h"
#include "KRX/KRXCommon/Scene/StageBoxScene.h"
#include "KRX/KRXCommon/Scene/SurfaceScene.h"

#include "support/MixerConfigurations.h"
#include "support/QZTestFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstring>

#include <string>
#include <vector>

namespace {

class SceneStorageTest : public cTraceTest
{
protected:
    // A file that cannot be opened reads as empty, so a missing file turns up as a size or content
    // mismatch in the caller.
    static QByteArray Read(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static void Write(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // Header block of a scene file, built byte by byte.
    static QByteArray HeaderBytes(const QByteArray& name, const QByteArray& description, UWORD crossFade,
                                  bool locked, bool hasData, bool hasFilters, bool hasEmbedded)
    {
        QByteArray bytes;
        bytes += char(1);              // scene file version
        bytes += char(1);              // header version
        // Texts are padded with zeros to exactly 20 and 300 bytes, with no room for a closing
        // zero, unlike the 21 and 301 in a header message. Name and description must not be
        // longer, or the later bytes shift. The block comes to 1 + 1 + 20 + 300 + 2 + 4 + 1 = 329
        // bytes.
        bytes += name + QByteArray(20 - name.size(), '\0');
        bytes += description + QByteArray(300 - description.size(), '\0');
        bytes += char(crossFade >> 8);
        bytes += char(crossFade & 0xFF);
        bytes += char(locked);
        bytes += char(hasData);
        bytes += char(hasFilters);
        bytes += char(hasEmbedded);
        bytes += char(59);
        return bytes;
    }
    // Adds 6 bytes around the body: the leading 1, the length in four bytes with the high byte
    // first, and the closing 73. An empty body still gives a block of 6.
    static QByteArray BodyBytes(const QByteArray& body)
    {
        QByteArray bytes;
        bytes += char(1);
        const int n = body.size();
        bytes += char(n >> 24);
        bytes += char(n >> 16);
        bytes += char(n >> 8);
        bytes += char(n);
        bytes += body;
        bytes += char(73);
        return bytes;
    }
    static QByteArray Record(const QByteArray& name, const QByteArray& status)
    {
        // Counts the name, its zero and the status but not the two length bytes: the 22-character
        // gate name with one status byte gives 24, stored as 0 and 24.
        const int length = name.size() + 1 + status.size();
        return QByteArray(1, char(length >> 8)) + QByteArray(1, char(length)) + name + QByteArray(1, '\0') + status;
    }
    // Overwrites header fields but appends to the body, so it expects a scene whose body is empty;
    // otherwise the records pile up. The two records take 43 + 26 = 69 bytes, and the first has
    // zeros inside its status, where a text-style copy would stop.
    static void Fill(cScene& scene)
    {
        scene.mHeader.SetName("Verse \xC3\xA9t\xC3\xA9");
        scene.mHeader.SetDescription("Band on, choir off");
        scene.mHeader.mCrossFadeTime = 0x1234;
        scene.mHeader.mHasData = true;
        const UBYTE a[] = {1, 0x80, 0x00, 0, 1};
        const UBYTE b[] = {9};
        scene.mData.AppendRecord("Digital Attenuator Input Channel 01", a, sizeof(a));
        scene.mData.AppendRecord("Gate, Input Channel 02", b, sizeof(b));
    }
};

TEST_F(SceneStorageTest, FoldersAndFileNamesAreCaseExact)
{
    cKRXSceneStorageManager rack(cKRXSceneStorageManager::eStageBoxScenes);
    cKRXSceneStorageManager surface(cKRXSceneStorageManager::eSurfaceScenes);
    EXPECT_EQ(rack.GetFolder(), cFileLocations::StageBoxScenesDirectory());
    EXPECT_EQ(surface.GetFolder(), cFileLocations::SurfaceScenesDirectory());
    EXPECT_TRUE(rack.GetFolder().endsWith("/Scenes/StageBox/"));
    EXPECT_TRUE(QDir(rack.GetFolder()).exists());
    EXPECT_TRUE(QDir(surface.GetFolder()).exists());
    // The name carries the scene number plus one: 499 gives 500, and kClipboard gives 65533.
    EXPECT_EQ(rack.FileName(0), rack.GetFolder() + "Scene 1.dat");
    EXPECT_EQ(rack.FileName(499), rack.GetFolder() + "Scene 500.dat");
    EXPECT_EQ(rack.FileName(SceneNumbers::kLoopbackTest), rack.GetFolder() + "Scene 502.dat");
    EXPECT_EQ(rack.FileName(SceneNumbers::kClipboard), rack.GetFolder() + "Scene 65533.dat");
}

TEST_F(SceneStorageTest, RackSceneFileHasTheExactLayout)
{
    cKRXSceneStorageManager store(cKRXSceneStorageManager::eStageBoxScenes);
    cStageBoxScene scene;
    Fill(scene);
    scene.mHeader.mHasFilters = true;
    scene.mFilter.mMixerConfiguration = WorkedExampleMixerConfiguration();
    scene.mFilter.mInput[0].mFlag[sInputSceneSafeRecallFilter::eGain] = true;
    ASSERT_TRUE(store.SaveScene(4, scene));

    // The filter block adds up to 1 + 1 + 11 + 1 + 3291 + 1 = 3306 bytes. The configuration bytes
    // are given with their count of 11 because one of them is zero, where a plain C string would
    // end.
    QByteArray filter;
    filter += char(5);
    filter += char(1);
    // The configuration's file form: counts, stereo-mains flag, main mode, matrices, PAFLs.
    filter += QByteArray("\x02\x01\x02\x01\x02\x01\x00\x01\x01\x02\x01", 11);
    filter += char(23);
    QByteArray flags(3291, '\0');
    flags[0] = 1; // input 0 Gain, first in record order
    filter += flags + QByteArray(1, char(0x86));
    ASSERT_EQ(filter.size(), 3306);

    const QByteArray body = Record("Digital Attenuator Input Channel 01", QByteArray("\x01\x80\x00\x00\x01", 5)) +
                            Record("Gate, Input Channel 02", QByteArray(1, 9));
    const QByteArray expected =
        HeaderBytes("Verse \xC3\xA9t\xC3\xA9", "Band on, choir off", 0x1234, false, true, true, false) + filter +
        BodyBytes(body);
    const QByteArray actual = Read(store.GetFolder() + "Scene 5.dat");
    // Sizes are matched first so that the index stays inside both arrays; the loop then stops at
    // the first differing byte and names its position.
    ASSERT_EQ(actual.size(), expected.size());
    for (int i = 0; i < actual.size(); ++i)
        ASSERT_EQ(static_cast<UBYTE>(actual[i]), static_cast<UBYTE>(expected[i])) << "at byte " << i;

    cStageBoxScene loaded;
    ASSERT_TRUE(store.LoadScene(4, loaded));
    EXPECT_EQ(loaded.mHeader.mName, "Verse \xC3\xA9t\xC3\xA9");
    EXPECT_EQ(loaded.mHeader.mCrossFadeTime, 0x1234);
    EXPECT_TRUE(loaded.mFilter == scene.mFilter);
    ASSERT_EQ(loaded.mData.GetLength(), scene.mData.GetLength());
    EXPECT_EQ(0, std::memcmp(loaded.mData.GetData(), scene.mData.GetData(), scene.mData.GetLength()));
}

TEST_F(SceneStorageTest, ABodyLengthIsStoredInFourBytesHighByteFirst)
{
    cKRXSceneStorageManager store(cKRXSceneStorageManager::eStageBoxScenes);
    cStageBoxScene scene;
    // Two records of 0x012345 bytes in all: every byte of the length differs.
    const std::vector<UBYTE> status(0xFFFF, 0x3C);
    ASSERT_EQ(scene.mData.AppendRecord("a", status.data(), 0xFFFF - 2), cSceneData::eAppended);
    // The first record takes 2 + 2 + 65,533 = 65,537 bytes. Of 74,565 that leaves 9,028, less 4
    // for the second record's length word, name and zero: 9,024 status bytes.
    const ULONG rest = 0x012345 - scene.mData.GetLength() - 2 - 2;
    ASSERT_EQ(scene.mData.AppendRecord("b", status.data(), rest), cSceneData::eAppended);
    ASSERT_EQ(scene.mData.GetLength(), 0x012345u);
    ASSERT_TRUE(store.SaveScene(9, scene));

    const QByteArray file = Read(store.FileName(9));
    const int bodyStart = 329 + 3306;
    ASSERT_EQ(file.size(), bodyStart + 5 + 0x012345 + 1);
    // The leading 1, then 00 01 23 45: a swapped byte order or a length cut to 16 bits could not
    // give this.
    EXPECT_EQ(file.mid(bodyStart, 5), QByteArray("\x01\x00\x01\x23\x45", 5));

    cStageBoxScene loaded;
    ASSERT_TRUE(store.LoadScene(9, loaded));
    ASSERT_EQ(loaded.mData.GetLength(), 0x012345u);
    EXPECT_EQ(0, std::memcmp(loaded.mData.GetData(), scene.mData.GetData(), 0x012345));
}

TEST_F(SceneStorageTest, SurfaceSceneFileHasTheExactLayout)
{
    cKRXSceneStorageManager store(cKRXSceneStorageManager::eSurfaceScenes);
    cSurfaceScene scene;
    scene.mHeader.SetName(std::string(20, 'N')); // exactly 20: no terminator in the file
    scene.mHeader.SetDescription(std::string(300, 'D'));
    scene.mHeader.mLocked = true;
    scene.mFilter.mSoftKey[0] = true;
    ASSERT_TRUE(store.SaveScene(0, scene));

    QByteArray filter(173, '\0');
    filter[0] = 5;
    // Index 10 is the leading byte plus the nine bytes that come before the first soft key.
    filter[1 + 9] = 1;
    filter[172] = char(0x92);
    const QByteArray expected = HeaderBytes(QByteArray(20, 'N'), QByteArray(300, 'D'), 0, true, false, false, false) +
                                filter + BodyBytes(QByteArray());
    EXPECT_EQ(expected.size(), 335 + 173);
    EXPECT_EQ(Read(store.GetFolder() + "Scene 1.dat"), expected);

    cSurfaceScene loaded;
    ASSERT_TRUE(store.LoadScene(0, loaded));
    // The name fills its 20 bytes and is followed directly by 'D', so reading on past its end
    // would show here.
    EXPECT_EQ(loaded.mHeader.mName, std::string(20, 'N'));
    EXPECT_EQ(loaded.mHeader.mDescription, std::string(300, 'D'));
    EXPECT_TRUE(loaded.mHeader.mLocked);
    EXPECT_TRUE(loaded.mFilter.mSoftKey[0]);
    EXPECT_EQ(loaded.mData.GetLength(), 0u);
    cSceneHeader header;
    ASSERT_TRUE(store.LoadSceneHeader(0, header));
    EXPECT_EQ(header.mName, std::string(20, 'N'));
}

TEST_F(SceneStorageTest, OnlyStorableNumbersAreWritten)
{
    cKRXSceneStorageManager store(cKRXSceneStorageManager::eStageBoxScenes);
    cStageBoxScene scene;
    Fill(scene);
    // These two numbers succeed without leaving a file, as the empty folder shows, so a caller
    // cannot take true to mean that a file exists.
    EXPECT_TRUE(store.SaveScene(SceneNumbers::kUndo, scene));
    EXPECT_TRUE(store.SaveScene(SceneNumbers::kCurrentSettings, scene));
    EXPECT_TRUE(QDir(store.GetFolder()).entryList(QDir::Files).isEmpty());
    ExpectError("SaveScene called with unhandled scene number: 500");
    EXPECT_FALSE(store.SaveScene(500, scene));
    EXPECT_TRUE(store.SaveScene(SceneNumbers::kLoopbackTest, scene));
    EXPECT_TRUE(store.SaveScene(SceneNumbers::kClipboard, scene));
    EXPECT_EQ(QDir(store.GetFolder()).entryList(QDir::Files), QStringList({"Scene 502.dat", "Scene 65533.dat"}));
}

TEST_F(SceneStorageTest, MissingFilesResetAndDeleteRemoves)
{
    cKRXSceneStorageManager store(cKRXSceneStorageManager::eStageBoxScenes);
    cStageBoxScene scene;
    Fill(scene);
    scene.mFilter.mDCA[0].SetAll(true);
    // Loading a missing file returns false and also empties header, filter and body, so settings
    // of an earlier scene do not linger.
    EXPECT_FALSE(store.LoadScene(7, scene));
    EXPECT_EQ(scene.mData.GetLength(), 0u);
    EXPECT_TRUE(scene.mHeader.mName.empty());
    EXPECT_FALSE(scene.mFilter.mDCA[0].AreAnyFiltersSet());
    cSceneHeader header;
    header.SetName("x");
    EXPECT_FALSE(store.LoadSceneHeader(7, header));
    EXPECT_TRUE(header.mName.empty());

    Fill(scene);
    ASSERT_TRUE(store.SaveScene(7, scene));
    EXPECT_TRUE(QFile::exists(store.FileName(7)));
    store.DeleteScene(7);
    EXPECT_FALSE(QFile::exists(store.FileName(7)));
    store.DeleteScene(7); // a missing file is no error
}

TEST_F(SceneStorageTest, DamagedFilesLoadWhatTheyCanAndNothingElse)
{
    cKRXSceneStorageManager store(cKRXSceneStorageManager::eStageBoxScenes);
    cStageBoxScene scene;
    Fill(scene);
    scene.mFilter.mFX[1].SetAll(true);
    ASSERT_TRUE(store.SaveScene(0, scene));
    const QByteArray good = Read(store.FileName(0));
    const int bodyStart = 329 + 3306;

    {   // Last byte not 73: header and filter stay, the body is empty.
        QByteArray bad = good;
        bad[bad.size() - 1] = 72;
        Write(store.FileName(1), bad);
        cStageBoxScene loaded;
        ExpectError("Invalid Scene SentinelData: 72");
        ASSERT_TRUE(store.LoadScene(1, loaded));
        EXPECT_EQ(loaded.mHeader.mName, scene.mHeader.mName);
        EXPECT_TRUE(loaded.mFilter.mFX[1].AreAllFiltersSet());
        EXPECT_EQ(loaded.mData.GetLength(), 0u);
    }
    {   // Shorter than its stated body.
        // Cutting 10 bytes takes the closing 73 and nine body bytes, while the header and filter
        // blocks lie before the cut and still load.
        Write(store.FileName(2), good.left(good.size() - 10));
        cStageBoxScene loaded;
        ExpectError("Invalid Scene SentinelData");
        store.LoadScene(2, loaded);
        EXPECT_EQ(loaded.mData.GetLength(), 0u);
        EXPECT_EQ(loaded.mHeader.mCrossFadeTime, 0x1234);
    }
    {   // A body length past the buffer is never copied.
        QByteArray bad = good;
        // Changes the high byte of the length, turning 69 into 0x7F000045. The limit has to be
        // checked before copying, since the file holds nowhere near that much.
        bad[bodyStart + 1] = 0x7F;
        Write(store.FileName(3), bad);
        cStageBoxScene loaded;
        ExpectError("Scene exceeds maximum size");
        store.LoadScene(3, loaded);
        EXPECT_EQ(loaded.mData.GetLength(), 0u);
    }
    {   // One byte past the buffer, every byte of it present and the sentinel after.
        const QByteArray body(300001, '\x11');
        Write(store.FileName(3), good.left(bodyStart) + BodyBytes(body));
        cStageBoxScene loaded;
        Fill(loaded);
        ExpectError("Scene exceeds maximum size");
        store.LoadScene(3, loaded);
        EXPECT_EQ(loaded.mData.GetLength(), 0u);
        EXPECT_EQ(loaded.mHeader.mName, scene.mHeader.mName);
    }
    {   // Wrong scene version: the scene is reset, and the header alone too.
        QByteArray bad = good;
        bad[0] = 2;
        Write(store.FileName(4), bad);
        cStageBoxScene loaded;
        Fill(loaded);
        ExpectError("Invalid Scene Version: 2");
        ExpectError("Invalid Scene Version: 2, Num: 4");
        // True comes back although the scene was reset, so the result alone does not tell a
        // rejected version from a good load; the content does.
        EXPECT_TRUE(store.LoadScene(4, loaded));
        EXPECT_EQ(loaded.mData.GetLength(), 0u);
        EXPECT_TRUE(loaded.mHeader.mName.empty());
        cSceneHeader header;
        header.SetName("x");
        store.LoadSceneHeader(4, header);
        EXPECT_TRUE(header.mName.empty());
    }
    {   // Wrong header sentinel: logged, the fields read stay.
        QByteArray bad = good;
        // Index 328 is the last of the header's 329 bytes. Unlike a bad body sentinel, this one
        // costs no data: the body still loads.
        bad[328] = 58;
        Write(store.FileName(5), bad);
        cStageBoxScene loaded;
        ExpectError("Unexpected SceneHeader Data sentinel: 58");
        store.LoadScene(5, loaded);
        EXPECT_EQ(loaded.mHeader.mName, scene.mHeader.mName);
        EXPECT_EQ(loaded.mData.GetLength(), scene.mData.GetLength());
    }
    {   // Cut inside the header or the filter block: nothing half-loaded.
        // 100 falls inside the 329-byte header and 2000 inside the filter block, which ends at
        // 3635. In the second case the header is complete, yet it is dropped as well.
        for (int cut : {100, 2000}) {
            Write(store.FileName(6), good.left(cut));
            cStageBoxScene loaded;
            Fill(loaded);
            AllowError("Truncated");
            store.LoadScene(6, loaded);
            EXPECT_TRUE(loaded.mHeader.mName.empty());
            EXPECT_EQ(loaded.mData.GetLength(), 0u);
        }
    }
}

TEST_F(SceneStorageTest, FailedWritesAreReportedAndKeepTheOldFile)
{
    cKRXSceneStorageManager store(cKRXSceneStorageManager::eStageBoxScenes);
    cStageBoxScene scene;
    Fill(scene);
    ASSERT_TRUE(store.SaveScene(0, scene));
    const QByteArray before = Read(store.FileName(0));
    // A folder where the file should go cannot be replaced.
    ASSERT_TRUE(QDir().mkpath(store.FileName(1)));
    AllowError("Could not");
    EXPECT_FALSE(store.SaveScene(1, scene));
    VerifyAndClearErrors();

    // The folder made read-only: the new file cannot be written, the old stays.
    QFile::setPermissions(store.GetFolder(), QFile::ReadOwner | QFile::ExeOwner);
    // Some accounts, such as root, can write in spite of the permission bits. The checks run only
    // if opening a probe file for writing really fails.
    if (!QFileInfo(store.GetFolder() + "probe").isWritable() && !QFile(store.GetFolder() + "probe").open(QIODevice::WriteOnly)) {
        scene.mHeader.SetName("Changed");
        AllowError("Could not");
        EXPECT_FALSE(store.SaveScene(0, scene));
        EXPECT_EQ(Read(store.FileName(0)), before);
    }
    // Write permission goes back so that the folder can be changed again. The checks above are
    // EXPECTs, which do not return from the test, so this line is reached even when they fail.
    QFile::setPermissions(store.GetFolder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST_F(SceneStorageTest, AStoreWithoutAFolderRefusesToSave)
{
    ExpectError("Unknown scene storage location");
    cKRXSceneStorageManager store(7);
    EXPECT_TRUE(store.GetFolder().isEmpty());
    cStageBoxScene scene;
    Fill(scene);
    ExpectError("No scene folder: scene 0 not saved");
    EXPECT_FALSE(store.SaveScene(0, scene));
    // With an empty folder the path would be the bare file name, relative to the working
    // directory; nothing may land there.
    EXPECT_FALSE(QFile::exists("Scene 1.dat"));
    EXPECT_FALSE(store.LoadScene(0, scene));
}

} // namespace
