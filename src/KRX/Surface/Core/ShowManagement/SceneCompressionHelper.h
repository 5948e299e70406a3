#pragma once
// Packs scene files into their own gzip archives on the thread that owns it:
// every request is queued to that thread's event loop, so the scenes that are
// still being fetched and written overlap with the packing. An abort queued
// behind the requests lets those run first and then counts the store done.
#include <QObject>
#include <QString>

#include <atomic>

class cSceneCompressionHelper : public QObject
{
    Q_OBJECT
public:
    static constexpr qint16 kScenesPerShow = 1002;

    cSceneCompressionHelper();

    void StartCompressingScenes() { mCompressedScenes.store(0, std::memory_order_relaxed); }
    bool AreAllScenesCompressed() const { return GetCompressedSceneCount() >= kScenesPerShow; }
    qint16 GetCompressedSceneCount() const { return mCompressedScenes.load(std::memory_order_relaxed); }
    void RequestCompressScene(const QString& fileName) { emit CompressScene(fileName); }
    void AbortCompressingScenes() { emit AbortSceneCompression(); }

signals:
    void CompressScene(QString fileName);
    void AbortSceneCompression();

public slots:
    void PerformSceneCompression(QString fileName);
    void SceneCompressionAborted();

private:
    // Counted on the helper's own thread, read by the store's completion poll
    // on the dispatch thread.
    std::atomic<qint16> mCompressedScenes{0};
};
