#pragma once
// Packs scene files into their own gzip archives on the thread that owns it:
// every request is queued to that thread's event loop, so the scenes that are
// still being fetched and written overlap with the packing. An abort queued
// behind the requests lets those run first and then counts the store done.
#include <QObject>
#include <QString>

class cSceneCompressionHelper : public QObject
{
    Q_OBJECT
public:
    static constexpr qint16 kScenesPerShow = 1002;

    cSceneCompressionHelper();

    void StartCompressingScenes() { mCompressedScenes = 0; }
    bool AreAllScenesCompressed() const { return mCompressedScenes >= kScenesPerShow; }
    qint16 GetCompressedSceneCount() const { return mCompressedScenes; }
    void RequestCompressScene(const QString& fileName) { emit CompressScene(fileName); }
    void AbortCompressingScenes() { emit AbortSceneCompression(); }

signals:
    void CompressScene(QString fileName);
    void AbortSceneCompression();

public slots:
    void PerformSceneCompression(QString fileName);
    void SceneCompressionAborted();

private:
    qint16 mCompressedScenes = 0;
};
