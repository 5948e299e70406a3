// Libraries: storing one library (a store request replacing an existing
// input library's data) into a user file of 500 libraries, the whole file
// rewritten aside and renamed. Baseline in the same run: the same bytes
// written with QSaveFile alone.
#include "KRX/KRXCommon/Surface/LibraryData.h"
#include "KRX/Surface/Core/ShowManagement/LibraryFileManager.h"
#include "QZNet/Core/QZNetMessage.h"
#include "QZNet/Core/Syscall.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstring>

namespace {

constexpr int kLibraryBenchCount = 500;
constexpr int kLibraryBenchEntryBytes = 40;

// The constructor brings the message system up and the destructor takes it down, so an instance
// must outlive every net object made while it runs.
struct sLibraryBenchNetwork {
    sLibraryBenchNetwork() { InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eSearchAgain, true); }
    ~sLibraryBenchNetwork() { UninitialiseSyscall(); }
};

// Builds one entry of kLibraryBenchEntryBytes bytes for each object of an input library, in the
// order GetLibraryObjects gives them. The same seed gives the same bytes, so a library can be made
// again later with equal contents. For seed 250, object 1 and b 0 the sum is 7757, and its low
// byte is 77.
QList<QList<UBYTE>> LibraryBenchEntries(int seed)
{
    QList<QList<UBYTE>> entries;
    for (int object = 0; object < sLibraryKey::GetLibraryObjects(eLibraryTypeInput).size(); ++object) {
        QList<UBYTE> bytes;
        for (int b = 0; b < kLibraryBenchEntryBytes; ++b)
            bytes.append(static_cast<UBYTE>((seed * 31 + object * 7 + b) & 0xFF));
        entries.append(bytes);
    }
    return entries;
}

// The user file of 500 input libraries, as the manager writes it.
QByteArray LibraryBenchFile()
{
    QByteArray text;
    QTextStream stream(&text, QIODevice::WriteOnly);
    stream << 2 << '\n';
    for (int i = 0; i < kLibraryBenchCount; ++i) {
        cLibraryData library(QString("Input %1").arg(i), eLibraryLocationUser, eLibraryTypeInput);
        QList<QList<UBYTE>> entries = LibraryBenchEntries(i);
        library.AddAllLibraryData(entries);
        stream << "[Library]" << '\n' << library << '\n';
    }
    // QTextStream buffers what it is given; without the flush the returned array could lack the
    // end of the text.
    stream.flush();
    return text;
}

void BM_LibraryStore_UserFile500(benchmark::State& state)
{
    // Declared first, so it is destroyed last, after the manager.
    sLibraryBenchNetwork network;
    QTemporaryDir dir;
    const QString userFile = dir.path() + "/User/Library.dat";
    {
        QDir().mkpath(dir.path() + "/User");
        // The inner block closes the file, which writes out its buffered bytes before the manager
        // opens the same path.
        QFile file(userFile);
        file.open(QIODevice::WriteOnly);
        file.write(LibraryBenchFile());
    }
    cLibraryFileManager manager(nullptr, dir.path() + "/Factory/Library.dat", userFile);
    // Timing a store into a shorter list would say nothing about 500 libraries, so the run stops
    // here unless all of them were read.
    if (manager.GetLibrariesList(eLibraryLocationUser)->size() != kLibraryBenchCount) {
        state.SkipWithError("the user file did not load");
        return;
    }
    // Name and seed are both those of library 250 in the file, so the store meets an existing
    // entry and the number of libraries stays at 500.
    cLibraryData stored(QString("Input %1").arg(kLibraryBenchCount / 2), eLibraryLocationUser, eLibraryTypeInput);
    QList<QList<UBYTE>> entries = LibraryBenchEntries(kLibraryBenchCount / 2);
    stored.AddAllLibraryData(entries);
    cQZNetMessage request;
    stored.PutLibraryInMessage(request, cLibraryFileManager::M_ADD);
    request.mConnectionId = 0;
    request.mSource = 0xFFFE;
    request.mDestination = manager.GetHandle();
    for (auto _ : state) {
        // Each pass hands over a message made afresh from the request, as the entry point takes it
        // by non-const reference.
        cQZNetMessage message(request);
        manager.EntrypointMessage(message);
    }
    state.counters["file_bytes"] = static_cast<double>(QFileInfo(userFile).size());
}
BENCHMARK(BM_LibraryStore_UserFile500)->Unit(benchmark::kMillisecond);

void BM_LibraryStore_QSaveFileBaseline(benchmark::State& state)
{
    QTemporaryDir dir;
    // Built once outside the loop, so the baseline times only the file work and not the formatting
    // of the libraries.
    const QByteArray bytes = LibraryBenchFile();
    const QString path = dir.path() + "/Library.dat";
    for (auto _ : state) {
        QSaveFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        // Until commit the bytes are in a temporary file; commit renames it to the path, and
        // without it QSaveFile would discard them.
        benchmark::DoNotOptimize(file.commit());
    }
    state.counters["file_bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_LibraryStore_QSaveFileBaseline)->Unit(benchmark::kMillisecond);

} // namespace
