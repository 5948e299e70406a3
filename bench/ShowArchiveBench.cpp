// Shows: packing a full show's temporary folder (1,002 nested scene archives
// and the area files) through the archive manager, and unpacking it with the
// manager's checks (regular files and folders below "Show" only, caps on
// entries and bytes, no owner or set-id bits). Baselines in the same run:
// the same entries written and read back with libarchive alone, from a file
// list made beforehand, without any check.
#include "KRX/Surface/Core/ShowManagement/ArchiveManager.h"
#include "KRX/KRXCommon/Storage/ArchiveProgressListener.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <archive.h>
#include <archive_entry.h>

#include <memory>
#include <random>
#include <vector>

namespace {

// The count is even so that the scenes split in two: 0 to 500 become StageBox files and 501 to
// 1001 Surface files, 501 each. The literal 501 in the folder's constructor has to follow if this
// number changes.
constexpr int kShowBenchScenes = 1002;
// 1002 files of 6000 bytes make 6,012,000 bytes of scene data, by far the largest part of what
// each round packs or unpacks.
constexpr int kShowBenchSceneBytes = 6000;

struct sShowBenchListener : cArchiveProgressListener {
    // Scales progress to 0 to 255, so 500 of 1000 gives 127. A total of zero gives 0 instead of a
    // division by zero.
    void ProgressUpdate(qint64 done, qint64 total) override { mLast = total ? done * 255 / total : 0; }
    void Finished() override { mLast = 255; }
    qint64 mLast = 0;
};

// One show folder, made once for every benchmark of this file.
struct sShowBenchFolder {
    // Owns everything on disk. The packed and unpacked copies also lie under this path, so they go
    // with it when the folder object is destroyed.
    QTemporaryDir mDir;
    QString mShow;
    QString mArchive;
    std::vector<QString> mPaths; // absolute, in traversal order
    // Runs parallel to mPaths: index i is the same file or folder in both, and the pack baseline
    // relies on that.
    std::vector<QString> mNames; // entry names, "Show/..."

    sShowBenchFolder()
    {
        mShow = mDir.path() + "/Tmp/Show";
        // The fixed seed gives the same file contents in every run, so timings and archive sizes
        // can be compared between runs.
        std::mt19937 random(7);
        // The parent folders are made first because QFile creates the file but not the path
        // leading to it.
        auto write = [](const QString& path, const QByteArray& bytes) {
            QDir().mkpath(QFileInfo(path).absolutePath());
            QFile file(path);
            if (file.open(QIODevice::WriteOnly))
                file.write(bytes);
        };
        write(mShow + "/Version.dat", "6\n");
        const char* areas[] = {"MixConfig",     "InputConfig", "Libraries",    "CustomMetering", "QuickName",
                               "Preferences",   "SignalGenerator", "Talkback", "PEQAttributes",  "AudioClockSource",
                               "WordClockOut",  "SurfaceAESSampleRate", "MIDI", "SceneSafes",    "BankSwitcher",
                               "PAFLSettings",  "PreAmpOption", "ProcessingOrdering", "MeteringRepeater", "IPController"};
        // Each area gets a folder and a file of its own name, such as MIDI/MIDI.dat, holding 400
        // decimal numbers from 0 to 255. Unlike the scenes, this text does compress.
        for (const char* area : areas) {
            QByteArray text = "1\n";
            for (int i = 0; i < 400; ++i)
                text += QByteArray::number(static_cast<int>(random() % 256)) + ',';
            write(mShow + "/" + area + "/" + area + ".dat", text + "\n");
        }
        // Scene archives are already compressed: their bytes do not shrink.
        for (int s = 0; s < kShowBenchScenes; ++s) {
            QByteArray bytes(kShowBenchSceneBytes, 0);
            for (char& c : bytes)
                c = static_cast<char>(random());
            const char* side = s < 501 ? "StageBox" : "Surface";
            // The numbering starts again on each side: s = 500 gives StageBox scene 501, s = 501
            // gives Surface scene 1 and s = 1001 gives Surface scene 501.
            write(QString("%1/Scenes/%2/Scene %3.tar.gz").arg(mShow).arg(side).arg(s % 501 + 1), bytes);
        }
        // The walk starts inside Show and does not list Show itself. It finds Version.dat, 20 area
        // folders with 20 files, Scenes with its two side folders and 1002 scenes: 1046 entries.
        QDirIterator it(mShow, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            mPaths.push_back(it.next());
            // Taken relative to the folder above Show, so that every name begins with "Show/", as
            // in "Show/Version.dat".
            mNames.push_back(QDir(mDir.path() + "/Tmp").relativeFilePath(mPaths.back()));
        }
        // The path given to ArchiveDirectory carries no suffix, while mArchive spells it out. Both
        // unpack benchmarks open mArchive, so the two must go on naming the same file.
        mArchive = mDir.path() + "/Shows/Bench.tar.gz";
        cArchiveManager::ArchiveDirectory(mShow, mDir.path() + "/Shows/Bench", cArchiveManager::eCompressionGzip,
                                          nullptr);
    }
};

// The folder is built on the first call, by whichever benchmark runs first. Each benchmark calls
// this before its timed loop, so writing the files is never measured.
sShowBenchFolder& ShowBenchFolder()
{
    static sShowBenchFolder folder;
    return folder;
}

void ShowBenchPack(benchmark::State& state)
{
    sShowBenchFolder& show = ShowBenchFolder();
    sShowBenchListener listener;
    for (auto _ : state) {
        const bool ok = cArchiveManager::ArchiveDirectory(show.mShow, show.mDir.path() + "/Out/Packed",
                                                          cArchiveManager::eCompressionGzip, &listener);
        benchmark::DoNotOptimize(ok);
    }
    state.counters["entries"] = static_cast<double>(show.mPaths.size());
}

void ShowBenchPackBaseline(benchmark::State& state)
{
    sShowBenchFolder& show = ShowBenchFolder();
    // Opening the archive for writing does not create folders, and this benchmark may run without
    // the pack benchmark before it.
    QDir().mkpath(show.mDir.path() + "/Out");
    const QByteArray target = QFile::encodeName(show.mDir.path() + "/Out/Baseline.tar.gz");
    std::vector<char> buffer(8192);
    for (auto _ : state) {
        archive* writer = archive_write_new();
        archive_write_add_filter_gzip(writer);
        archive_write_set_format_ustar(writer);
        archive_write_open_filename(writer, target.constData());
        for (size_t i = 0; i < show.mPaths.size(); ++i) {
            const QFileInfo info(show.mPaths[i]);
            archive_entry* entry = archive_entry_new();
            archive_entry_set_pathname(entry, QFile::encodeName(show.mNames[i]).constData());
            archive_entry_set_filetype(entry, info.isDir() ? AE_IFDIR : AE_IFREG);
            archive_entry_set_perm(entry, info.isDir() ? 0755 : 0644);
            // The size must be set before the header is written, since a tar header stores it
            // ahead of the data. Folders carry no data and get 0.
            archive_entry_set_size(entry, info.isDir() ? 0 : info.size());
            archive_write_header(writer, entry);
            if (!info.isDir()) {
                QFile file(show.mPaths[i]);
                file.open(QIODevice::ReadOnly);
                qint64 n = 0;
                // Ends on 0 at the end of the file and on a negative result alike. A 6000 byte
                // scene fits the 8192 byte buffer in one read.
                while ((n = file.read(buffer.data(), static_cast<qint64>(buffer.size()))) > 0)
                    archive_write_data(writer, buffer.data(), static_cast<size_t>(n));
            }
            archive_entry_free(entry);
        }
        // Closing writes the end of the archive and flushes the gzip stream, so it belongs inside
        // the timed round.
        archive_write_close(writer);
        archive_write_free(writer);
    }
}

void ShowBenchUnpack(benchmark::State& state)
{
    sShowBenchFolder& show = ShowBenchFolder();
    const QString out = show.mDir.path() + "/Unpacked";
    cArchiveManager::sExtractLimits limits;
    // Only the required folder is set; the caps keep the defaults of the limits structure.
    limits.mRequiredFolder = "Show";
    for (auto _ : state) {
        // Deleting the previous round's output is kept out of the time, and every round extracts
        // to a place without old files.
        state.PauseTiming();
        QDir(out).removeRecursively();
        state.ResumeTiming();
        const bool ok = cArchiveManager::Extract(show.mArchive, out, limits);
        benchmark::DoNotOptimize(ok);
    }
}

void ShowBenchUnpackBaseline(benchmark::State& state)
{
    sShowBenchFolder& show = ShowBenchFolder();
    const QString out = show.mDir.path() + "/UnpackedBaseline";
    const QByteArray archivePath = QFile::encodeName(show.mArchive);
    for (auto _ : state) {
        state.PauseTiming();
        QDir(out).removeRecursively();
        QDir().mkpath(out);
        state.ResumeTiming();
        archive* reader = archive_read_new();
        archive_read_support_format_all(reader);
        archive_read_support_filter_all(reader);
        archive_read_open_filename(reader, archivePath.constData(), 10240);
        archive* disk = archive_write_disk_new();
        archive_write_disk_set_options(disk, ARCHIVE_EXTRACT_TIME | ARCHIVE_EXTRACT_PERM);
        archive_entry* entry = nullptr;
        while (archive_read_next_header(reader, &entry) == ARCHIVE_OK) {
            // Entry names are relative and the disk writer would resolve them against the working
            // directory, so each is rewritten to a full path below the output folder before its
            // header is written.
            const QByteArray path = QFile::encodeName(out + "/" + QFile::decodeName(archive_entry_pathname(entry)));
            archive_entry_set_pathname(entry, path.constData());
            archive_write_header(disk, entry);
            const void* block = nullptr;
            size_t size = 0;
            la_int64_t offset = 0;
            // Folders yield no blocks and pass straight through. The offset is handed on so that
            // each block lands at its own position in the file.
            while (archive_read_data_block(reader, &block, &size, &offset) == ARCHIVE_OK)
                archive_write_data_block(disk, block, size, offset);
            archive_write_finish_entry(disk);
        }
        // Freeing the disk writer also closes it, which applies folder times and permissions held
        // back until the contents were written.
        archive_write_free(disk);
        archive_read_free(reader);
    }
}

} // namespace

// Wall clock time is used for all four because much of the work is file access, and waiting for
// the disk does not count as CPU time.
BENCHMARK(ShowBenchPack)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ShowBenchPackBaseline)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ShowBenchUnpack)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ShowBenchUnpackBaseline)->Unit(benchmark::kMillisecond)->UseRealTime();
