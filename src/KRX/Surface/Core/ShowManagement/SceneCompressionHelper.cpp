/*
 * Packs scene files one by one and counts them for the store's completion check. Both signals use
 * queued connections, so emitting one returns at once and the work runs later from the event loop
 * of the helper's thread.
 */
#include "KRX/Surface/Core/ShowManagement/SceneCompressionHelper.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/Surface/Core/ShowManagement/ArchiveManager.h"

#include <QFile>
#include <QFileInfo>

cSceneCompressionHelper::cSceneCompressionHelper()
{
    connect(this, &cSceneCompressionHelper::CompressScene, this, &cSceneCompressionHelper::PerformSceneCompression,
            Qt::QueuedConnection);
    connect(this, &cSceneCompressionHelper::AbortSceneCompression, this,
            &cSceneCompressionHelper::SceneCompressionAborted, Qt::QueuedConnection);
}

void cSceneCompressionHelper::PerformSceneCompression(QString fileName)
{
    if (QFileInfo(fileName).isFile()) {
        if (cArchiveManager::ArchiveFile(fileName, cArchiveManager::eCompressionGzip))
            QFile::remove(fileName);
        else
            QZ_ERROR("Could not archive file %s", qPrintable(fileName));
    } else {
        QZ_ERROR("File not found: %s", qPrintable(fileName));
    }
    // Counted after a failure too, or the store would wait forever. Relaxed order suffices, as the
    // counter publishes no other data.
    mCompressedScenes.fetch_add(1, std::memory_order_relaxed);
}

void cSceneCompressionHelper::SceneCompressionAborted()
{
    mCompressedScenes.store(kScenesPerShow, std::memory_order_relaxed);
}
