// Every stored file of the common layer, written by the program itself, then
// read back in hundreds of damaged forms: no reader may crash, read past what
// it holds, or touch another file. A failure names the damaged file.
#include "KRX/KRXCommon/Configuration/InputConfigurationSettings.h"
#include "KRX/KRXCommon/Configuration/MixerConfigurationSettings.h"
#include "KRX/KRXCommon/EventLog/FileEventLogger.h"
#include "KRX/KRXCommon/FileLocations.h"
#include "KRX/KRXCommon/Scene/KRXSceneStorageManager.h"
#include "KRX/KRXCommon/Scene/StageBoxScene.h"
#include "KRX/KRXCommon/Scene/SurfaceScene.h"
#include "KRX/KRXCommon/Storage/NonVolatileStorageManager.h"
#include "KRX/KRXCommon/Surface/LibraryData.h"

#include "support/DamagedFiles.h"
#include "support/MixerConfigurations.h"
#include "support/QZTestFixture.h"
#include "support/TraceEvents.h"

#include <QDirIterator>
#include <QMap>
#include <QFileInfo>
#include <QTextStream>

#include <cstring>
#include <functional>
#include <memory>

namespace {

constexpr std::uint32_t kDamageSeed = 20270104;

class DamagedFileStormTest : public cTraceTest
{
protected:
    void SetUp() override
    {
        cTraceTest::SetUp();
        // Every damaged file is meant to be refused or read in part with a
        // logged error: what is checked is what the readers do, not that they log.
        AllowError("");
    }

    // The scene files' common start: the header's sentinel, then the filter
    // block (its first byte a count), the body's four length bytes and the
    // first record's two.
    // A surface scene is cut at every length, a rack scene (seven times longer) at a sample.
    static sDamageOptions SceneOptions(int bodyStart)
    {
        sDamageOptions options;
        options.mCuts = 700;
        options.mFlips = 64;
        options.mFields = {{328, 1}, {329, 1}, {bodyStart, 1}, {bodyStart + 1, 4}, {bodyStart + 5, 2}};
        // The body one byte past the scene buffer, and the first record past the body.
        options.mPresentSizes = {{{bodyStart + 1, 4}, 300001u}, {{bodyStart + 5, 2}, 0xFFFFu}};
        options.mForeignHeaders = {MixerConfigurationCodec::ToFile(WorkedExampleMixerConfiguration()),
                                   QByteArray("[Library Data Version]\n2\n")};
        return options;
    }

    template <typename tScene>
    void StormScenes(int location, tScene& good, int bodyStart)
    {
        cKRXSceneStorageManager store(location);
        ASSERT_TRUE(store.SaveScene(0, good));
        const QByteArray goodBytes = DamagedFiles::Read(store.FileName(0));
        ASSERT_FALSE(goodBytes.isEmpty());
        for (const sDamagedFile& damaged : DamagedFiles::Versions(goodBytes, kDamageSeed, SceneOptions(bodyStart))) {
            SCOPED_TRACE(damaged.mWhat);
            ASSERT_TRUE(DamagedFiles::Write(store.FileName(1), damaged.mBytes));
            tScene loaded;
            store.LoadScene(1, loaded);
            EXPECT_LE(loaded.mData.GetLength(), 300000u);
            // A recall walks the records and looks them up by name.
            sSceneRecord record;
            for (ULONG offset = 0; loaded.mData.RecordAt(offset, record); offset = record.NextOffset())
                EXPECT_LE(record.NextOffset(), loaded.mData.GetLength());
            loaded.mData.FindRecord("Gate, Input Channel 12", record);
            loaded.mData.CountRecords("Digital Attenuator Input Channel 05");
            cSceneHeader header;
            store.LoadSceneHeader(1, header);
            EXPECT_LE(header.mName.size(), 20u);
            EXPECT_LE(header.mDescription.size(), 300u);
            // The damaged file is read, never rewritten, and the good one beside it stays.
            EXPECT_EQ(DamagedFiles::Read(store.FileName(1)), damaged.mBytes);
            ASSERT_EQ(DamagedFiles::Read(store.FileName(0)), goodBytes);
        }
        ASSERT_TRUE(DamagedFiles::FolderInstead(store.FileName(1)));
        tScene loaded;
        store.LoadScene(1, loaded);
        EXPECT_EQ(loaded.mData.GetLength(), 0u);
        cSceneHeader header;
        store.LoadSceneHeader(1, header);
        EXPECT_TRUE(header.mName.empty());

        // What was stored still reads back whole after the storm.
        tScene again;
        ASSERT_TRUE(store.LoadScene(0, again));
        EXPECT_EQ(again.mHeader.mName, good.mHeader.mName);
        EXPECT_EQ(again.mData.GetLength(), good.mData.GetLength());
    }

    // Each damaged file at `path`, loaded as at a show's recall: the file is
    // read and never rewritten, and a folder in its place loads nothing.
    template <typename tLoad>
    static void StormLoads(const QString& path, const std::vector<sDamagedFile>& versions, tLoad load)
    {
        for (const sDamagedFile& damaged : versions) {
            SCOPED_TRACE(damaged.mWhat);
            ASSERT_TRUE(DamagedFiles::Write(path, damaged.mBytes));
            load(path);
            EXPECT_EQ(DamagedFiles::Read(path), damaged.mBytes);
        }
        ASSERT_TRUE(DamagedFiles::FolderInstead(path));
        EXPECT_FALSE(load(path).has_value());
    }

    // The file logger started on the test thread exactly as its own thread
    // starts it; the historic list is what the event log view would show.
    static std::unique_ptr<cFileEventLogger> StartFileLogger(tTraceEventList& historic)
    {
        auto logger = std::make_unique<cFileEventLogger>(QDir(cFileLocations::EventLogDirectory()),
                                                         cFileLocations::EventLogFileName(),
                                                         QDir(cFileLocations::EventExportDirectory()));
        logger->InitOnThread();
        QObject context;
        QObject::connect(logger.get(), &cBaseEventLogger::HistoricEventList, &context,
                         [&historic](const tTraceEventList& events, UWORD, UWORD, UWORD) { historic = events; },
                         Qt::DirectConnection);
        logger->RequestHistoricEventListSlot(0, 1, 0);
        return logger;
    }

    static sTraceEvent StormEvent(const char* text, SLONG level, SLONG number)
    {
        return MakeTraceEvent(text, level, number, QDateTime(QDate(2026, 12, 31), QTime(23, 59, 58, 7)));
    }

    // Every file below the temporary folder but the event log's own folders,
    // each with its size: a reader or an export that writes elsewhere shows
    // here. Folders are left out: an export makes its folder's parents.
    std::string FilesOutsideEventLogs() const
    {
        QStringList out;
        QDirIterator it(TempPath(), QDir::Files | QDir::NoDotAndDotDot | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (path.contains("/EventLogs") || path.contains("/ExportedEventLogs"))
                continue;
            out << path + " " + QString::number(QFileInfo(path).size());
        }
        out.sort();
        return out.join('\n').toStdString();
    }

    static void FillScene(cScene& scene)
    {
        scene.mHeader.SetName("Chorus 2");
        scene.mHeader.SetDescription("Horns in, keys down");
        scene.mHeader.mCrossFadeTime = 0x0456;
        scene.mHeader.mHasData = true;
        const UBYTE a[] = {1, 0x80, 0x00, 0, 1, 7, 7};
        const UBYTE b[] = {9, 3};
        scene.mData.AppendRecord("Digital Attenuator Input Channel 05", a, sizeof(a));
        scene.mData.AppendRecord("Gate, Input Channel 12", b, sizeof(b));
    }
};

} // namespace

TEST_F(DamagedFileStormTest, RackScenes)
{
    cStageBoxScene scene;
    FillScene(scene);
    scene.mFilter.mFX[2].SetAll(true);
    StormScenes(cKRXSceneStorageManager::eStageBoxScenes, scene, 329 + 3306);
}

TEST_F(DamagedFileStormTest, SurfaceScenes)
{
    cSurfaceScene scene;
    FillScene(scene);
    scene.mFilter.mSoftKey[3] = true;
    StormScenes(cKRXSceneStorageManager::eSurfaceScenes, scene, 329 + 173);
}

TEST_F(DamagedFileStormTest, MixerConfiguration)
{
    const QString path = TempPath() + "/MixConfig.dat";
    sMixerConfigurationSettings stored = MakeMixerConfiguration(2, 1, 3, 1, 4, 2, eMainMixLCR, 3, 2, 1);
    ASSERT_TRUE(MixerConfigurationCodec::Save(path, stored));
    const QByteArray good = DamagedFiles::Read(path);
    sDamageOptions options;
    options.mFlips = 40;
    for (int at = 0; at < good.size(); ++at)
        options.mFields.push_back({at, 1});
    options.mForeignHeaders = {QByteArray("1\n0\n1\n")};
    // A record read whole keeps its bytes as they are: judging them is the recall's.
    StormLoads(path, DamagedFiles::Versions(good, kDamageSeed, options), &MixerConfigurationCodec::Load);
}

TEST_F(DamagedFileStormTest, InputConfiguration)
{
    const QString path = TempPath() + "/InputConfig.dat";
    sInputConfigurationSettings stored;
    for (int i = 1; i < 64; i += 5)
        stored.mIPStereoConfiguration.mStereo[i] = 1;
    ASSERT_TRUE(InputConfigurationCodec::Save(path, stored));
    const QByteArray good = DamagedFiles::Read(path);
    sDamageOptions options;
    options.mTextLines = 12;
    const std::vector<sDamagedFile> all = DamagedFiles::Versions(good, kDamageSeed, options);
    StormLoads(path, all, &InputConfigurationCodec::Load);
}

TEST_F(DamagedFileStormTest, LibraryTexts)
{
    // Libraries of several kinds one after another, as a library file holds them.
    cLibraryData comp(QStringLiteral("Vocal"), eLibraryLocationUser, eLibraryTypeComp);
    QList<UBYTE> compBytes = {0x01, 0xA0, 0x00, 0x33};
    comp.AddLibraryData(compBytes, eLibraryObjectCompressor);
    cLibraryData peq(QStringLiteral("Air"), eLibraryLocationUser, eLibraryTypePEQ);
    QList<UBYTE> peqBytes = {9, 8, 7, 6, 5};
    peq.AddLibraryData(peqBytes, eLibraryObjectChannelPEQ);
    cLibraryData mix(QStringLiteral("Monitor"), eLibraryLocationUser, eLibraryTypeMix);
    QList<QList<UBYTE>> mixBytes = {{1}, {}, {2, 3}, {0xff}, {4}, {5, 6, 7}};
    mix.AddAllLibraryData(mixBytes);
    cLibraryData input(QStringLiteral("Kick"), eLibraryLocationUser, eLibraryTypeInput);
    QString text;
    {
        QTextStream out(&text);
        out << comp << peq << mix << input;
    }
    const QByteArray good = text.toUtf8();
    sDamageOptions options;
    options.mCuts = 1000; // every length
    options.mFlips = 60;
    options.mTextLines = 20;
    std::vector<sDamagedFile> all = DamagedFiles::Versions(good, kDamageSeed, options);
    for (const sDamagedFile& damaged : all) {
        SCOPED_TRACE(damaged.mWhat);
        QString copy = QString::fromUtf8(damaged.mBytes);
        QTextStream in(&copy);
        for (int i = 0; i < 4; ++i) {
            cLibraryData read(QStringLiteral("NoNameSetYet"), eLibraryLocationUser, eLibraryTypeInvalid);
            in >> read;
            EXPECT_LE(read.GetAllLibraryData().size(), 64);
        }
    }
}

TEST_F(DamagedFileStormTest, NonVolatileImage)
{
    constexpr ULONG kSize = 2048;
    const QString path = cFileLocations::SurfaceSRAMFilePath();
    struct sBlock
    {
        UWORD* mHead;
        SLONG* mLevel;
        UWORD* mTail;
        bool mDefaults;
        sBlock(cNonVolatileStorageManager& storage, const sStorageGuardPair& pair)
        {
            mHead = storage.Allocate<UWORD>();
            mLevel = storage.Allocate<SLONG>();
            mTail = storage.Allocate<UWORD>();
            mDefaults = !storage.AreSentinelsCorrect(mHead, mTail, pair);
            if (mDefaults) {
                *mLevel = -1;
                cNonVolatileStorageManager::WriteSentinels(mHead, mTail, pair);
            }
        }
    };
    {
        cNonVolatileStorageManager storage(path, kSize, false, true);
        sBlock gate(storage, StorageGuards::kGate);
        sBlock delay(storage, StorageGuards::kDelay);
        *gate.mLevel = 41;
        *delay.mLevel = 42;
    }
    const QByteArray good = DamagedFiles::Read(path);
    ASSERT_EQ(good.size(), int(kSize));
    sDamageOptions options;
    options.mCuts = 24;
    options.mFlips = 24;
    options.mFields = {{0, 2, false}, {8, 2, false}};
    for (const sDamagedFile& damaged : DamagedFiles::Versions(good, kDamageSeed, options)) {
        SCOPED_TRACE(damaged.mWhat);
        ASSERT_TRUE(DamagedFiles::Write(path, damaged.mBytes));
        cNonVolatileStorageManager storage(path, kSize, false, true);
        sBlock gate(storage, StorageGuards::kGate);
        sBlock delay(storage, StorageGuards::kDelay);
        EXPECT_TRUE(storage.HasImage());
        // An image cut short is grown and zeroed: every block starts again.
        if (damaged.mBytes.size() < good.size()) {
            EXPECT_TRUE(gate.mDefaults);
            EXPECT_TRUE(delay.mDefaults);
        }
        if (gate.mDefaults) {
            EXPECT_EQ(*gate.mLevel, -1);
        }
    }
    EXPECT_EQ(QFileInfo(path).size(), qint64(kSize));
    ASSERT_TRUE(DamagedFiles::FolderInstead(path));
    cNonVolatileStorageManager storage(path, kSize, false, true);
    sBlock gate(storage, StorageGuards::kGate);
    EXPECT_TRUE(gate.mDefaults);
}

TEST_F(DamagedFileStormTest, EventLogFilesAtStart)
{
    const QDir logs(cFileLocations::EventLogDirectory());
    const QString current = logs.absoluteFilePath(cFileLocations::EventLogFileName());
    const QString older = current + ".1";
    tTraceEventList historic;
    {
        // The good file, as the logger itself writes it: every kind of event,
        // texts that need escaping, one of the longest text.
        auto logger = StartFileLogger(historic);
        const QByteArray longest(sTraceEvent::kTextSize - 1, 'w');
        logger->AddEventSlot(StormEvent("System Started", EventLogger::eEvent, -1));
        logger->AddEventSlot(StormEvent("Fader 12 :: stuck & cleaning", EventLogger::eNotification, 517));
        logger->AddEventSlot(StormEvent("ERROR: Failed to open file\t(Storm.cpp:12)", EventLogger::eError, -1));
        logger->AddEventSlot(StormEvent(longest.constData(), EventLogger::eEvent, -1));
        for (int i = 0; i < 30; ++i)
            logger->AddEventSlot(StormEvent(qPrintable(QString("Scene %1 recalled").arg(i)), EventLogger::eEvent, i));
        logger->Flush();
    }
    const QByteArray good = DamagedFiles::Read(current);
    ASSERT_GT(good.size(), 1000);
    const std::string outside = FilesOutsideEventLogs();

    sDamageOptions options;
    options.mCuts = 40;
    options.mFlips = 40;
    options.mTextLines = 6;
    std::vector<sDamagedFile> all = DamagedFiles::Versions(good, kDamageSeed, options);
    for (sDamagedFile& damaged : DamagedFiles::LineFileVersions(good, kDamageSeed))
        all.push_back(std::move(damaged));
    const sTraceEvent added = StormEvent("Storm check", EventLogger::eEvent, -1);
    const QByteArray addedLine = TraceEventLine(added).toLatin1() + "\n";
    for (size_t i = 0; i < all.size(); ++i) {
        const sDamagedFile& damaged = all[i];
        // Each damaged file once as the current file, once as the older one.
        for (const bool damagedIsCurrent : {true, false}) {
            SCOPED_TRACE(damaged.mWhat + (damagedIsCurrent ? ", current file" : ", file .1"));
            QDir(logs).removeRecursively();
            QDir().mkpath(logs.absolutePath());
            ASSERT_TRUE(DamagedFiles::Write(damagedIsCurrent ? current : older, damaged.mBytes));
            ASSERT_TRUE(DamagedFiles::Write(damagedIsCurrent ? older : current, good));
            {
                auto logger = StartFileLogger(historic);
                EXPECT_LE(historic.size(), 2 * cFileEventLogger::kMaxReadEvents);
                for (const sTraceEvent& event : historic) {
                    ASSERT_LT(qstrnlen(event.mText, sTraceEvent::kTextSize), uint(sTraceEvent::kTextSize));
                    // The event log server sends each one in this form.
                    EXPECT_LT(TraceEventLine(event).size(), 4 * sTraceEvent::kTextSize);
                }
                logger->AddEventSlot(added);
                logger->Flush();
            }
            // What was stored stays: a file that grew past the rotation size
            // moved down one place, the current one only had events added.
            const QByteArray now = DamagedFiles::Read(current);
            EXPECT_TRUE(now.endsWith(addedLine));
            if (!damagedIsCurrent) {
                EXPECT_EQ(DamagedFiles::Read(older), damaged.mBytes);
                EXPECT_TRUE(now.startsWith(good));
            } else if (damaged.mBytes.size() >= cFileEventLogger::kRotateSize) {
                EXPECT_EQ(DamagedFiles::Read(older), damaged.mBytes);
                EXPECT_EQ(DamagedFiles::Read(current + ".2"), good);
                EXPECT_EQ(now, addedLine);
            } else {
                EXPECT_TRUE(now.startsWith(damaged.mBytes));
                EXPECT_EQ(DamagedFiles::Read(older), good);
            }
        }
    }
    EXPECT_EQ(FilesOutsideEventLogs(), outside);
}

TEST_F(DamagedFileStormTest, EventLogFoldersAndMissingFiles)
{
    const QDir logs(cFileLocations::EventLogDirectory());
    const QString current = logs.absoluteFilePath(cFileLocations::EventLogFileName());
    const QDir exports(cFileLocations::EventExportDirectory());
    tTraceEventList historic;
    {
        auto logger = StartFileLogger(historic);
        logger->AddEventSlot(StormEvent("Kept event", EventLogger::eEvent, -1));
        logger->Flush();
    }
    const QByteArray good = DamagedFiles::Read(current);
    ASSERT_FALSE(good.isEmpty());
    // Big enough to be rotated at start.
    QByteArray big;
    while (big.size() < cFileEventLogger::kRotateSize)
        big += good;
    const std::string outside = FilesOutsideEventLogs();

    struct sLayout
    {
        const char* mWhat;
        std::function<void()> mMake;
    };
    auto older = [&](int depth) { return current + "." + QString::number(depth); };
    const std::vector<sLayout> layouts = {
        {"a folder in place of the current file", [&] { DamagedFiles::FolderInstead(current);
                                                         DamagedFiles::Write(older(1), good); }},
        {"a folder in place of file .1", [&] { DamagedFiles::Write(current, good);
                                               DamagedFiles::FolderInstead(older(1)); }},
        {"file .1 missing, .2 to .10 there", [&] { DamagedFiles::Write(current, good);
                                                   for (int d = 2; d <= 10; ++d)
                                                       DamagedFiles::Write(older(d), good); }},
        {"a folder in place of file .10, a big current file", [&] { DamagedFiles::Write(current, big);
                                                                    for (int d = 1; d < 10; ++d)
                                                                        DamagedFiles::Write(older(d), good);
                                                                    DamagedFiles::FolderInstead(older(10)); }},
        {"a folder in place of file .5, a big current file", [&] { DamagedFiles::Write(current, big);
                                                                   for (int d = 1; d < 5; ++d)
                                                                       DamagedFiles::Write(older(d), good);
                                                                   DamagedFiles::FolderInstead(older(5)); }},
        {"the log folder a file", [&] { QDir(logs).removeRecursively();
                                        DamagedFiles::Write(logs.absolutePath(), good); }},
    };
    for (const sLayout& layout : layouts) {
        SCOPED_TRACE(layout.mWhat);
        QDir(logs).removeRecursively();
        QFile::remove(logs.absolutePath());
        QDir().mkpath(logs.absolutePath());
        layout.mMake();
        QMap<QString, QByteArray> before;
        for (int d = 0; d <= 10; ++d)
            before[d ? older(d) : current] = DamagedFiles::Read(d ? older(d) : current);
        {
            auto logger = StartFileLogger(historic);
            EXPECT_LE(historic.size(), 2 * cFileEventLogger::kMaxReadEvents);
            logger->AddEventSlot(StormEvent("Storm check", EventLogger::eEvent, -1));
            logger->Flush();
            // An export over a folder that holds a folder where a log file goes.
            DamagedFiles::FolderInstead(exports.absoluteFilePath(cFileLocations::EventLogFileName()));
            logger->CopyEventLogsSlot();
        }
        // Nothing stored is lost: every file that was there is still there
        // whole, at its place or one place down after a rotation.
        QList<QByteArray> after;
        for (int d = 0; d <= 11; ++d)
            after << DamagedFiles::Read(d ? older(d) : current);
        for (auto it = before.begin(); it != before.end(); ++it) {
            if (it.value().isEmpty())
                continue;
            bool kept = false;
            for (const QByteArray& bytes : after)
                kept = kept || bytes.startsWith(it.value());
            EXPECT_TRUE(kept) << qPrintable(it.key());
        }
        QDir(exports).removeRecursively();
    }
    EXPECT_EQ(FilesOutsideEventLogs(), outside);
}
