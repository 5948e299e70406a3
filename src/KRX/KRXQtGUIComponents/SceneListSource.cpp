/*
 * Holds the published source in one atomic pointer, its release store paired with the readers'
 * acquire load.
 */
#include "KRX/KRXQtGUIComponents/SceneListSource.h"

#include <atomic>

namespace {
std::atomic<cSceneListSource*> gSceneListSource{nullptr};
} // namespace

void cSceneListSource::Publish(cSceneListSource* source) { gSceneListSource.store(source, std::memory_order_release); }

cSceneListSource* cSceneListSource::Instance() { return gSceneListSource.load(std::memory_order_acquire); }
