#include "QtGUIComponents/qml/QMLEngineManager.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "QtGUIComponents/Widgets/BlockingLayerColour.h"
#include "QtGUIComponents/Widgets/TFTActiveColour.h"
#include "QtGUIComponents/qml/QMLFXImageProvider.h"
#include "QtGUIComponents/qml/QMLFactoryImageProvider.h"
#include "QtGUIComponents/qml/QMLIncubationController.h"
#include "QtGUIComponents/qml/QMLProcessingImageProvider.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>

#include <atomic>
#include <mutex>

namespace QMLEngineManagerLocal {
std::atomic<cQMLEngineManager*> gInstance{nullptr};
std::mutex gMutex;
} // namespace QMLEngineManagerLocal

cQMLEngineManager* cQMLEngineManager::Instance()
{
    using namespace QMLEngineManagerLocal;
    cQMLEngineManager* instance = gInstance.load(std::memory_order_acquire);
    if (instance)
        return instance;
    std::unique_lock<std::mutex> lock(gMutex);
    instance = gInstance.load(std::memory_order_acquire);
    if (instance) {
        lock.unlock();
        QZ_ERROR("cQMLEngineManager creation contested. access may NULL");
        return instance;
    }
    // Published only once its engine is built, so no caller ever sees a
    // manager without one. The engine is built under the lock: a second
    // caller waits for it rather than making another.
    instance = new cQMLEngineManager();
    instance->Init();
    gInstance.store(instance, std::memory_order_release);
    return instance;
}

bool cQMLEngineManager::HasInstance() { return QMLEngineManagerLocal::gInstance.load() != nullptr; }

void cQMLEngineManager::DeleteInstance()
{
    cQMLEngineManager* instance = nullptr;
    {
        std::lock_guard<std::mutex> lock(QMLEngineManagerLocal::gMutex);
        instance = QMLEngineManagerLocal::gInstance.exchange(nullptr);
    }
    delete instance;
}

cQMLEngineManager::cQMLEngineManager() : mEngine(nullptr), mIncubationController(nullptr) {}

void cQMLEngineManager::Init()
{
    // Texts are drawn from glyphs rasterised at their pixel size, as the
    // touch screen's widgets draw theirs, rather than from distance fields:
    // the interface's small texts (a key's 9-pixel label) come out sharper,
    // and every text pixel costs Mesa's software rasteriser a plain texture
    // read instead of the distance field's shading, the dearest part of a
    // frame of the main window. Set before the first text is made.
    QQuickWindow::setTextRenderType(QQuickWindow::NativeTextRendering);
    mEngine = new QQmlEngine();
    mIncubationController = new cQMLIncubationController();
    mEngine->setIncubationController(mIncubationController);

    // The engine owns the providers and deletes them with itself.
    mEngine->addImageProvider(kGraphicsFactoryProvider, new cQMLFactoryImageProvider());
    mEngine->addImageProvider(kFXImagesProvider, new cQMLFXImageProvider());
    mEngine->addImageProvider(kProcessingImagesProvider, new cQMLProcessingImageProvider());

    // Read once: a later change of the scaling is not published again.
    QQmlContext* root = mEngine->rootContext();
    root->setContextProperty(kEditorProperty, true);
    root->setContextProperty(kScreenScalingFactorProperty, cScreenScaling::GetScalingFactor());
    root->setContextProperty(kFontScalingFactorProperty, cScreenScaling::GetQMLFontScalingFactor());
    root->setContextProperty(kBlockingLayerColourProperty, BLOCKING_LAYER_COLOUR);
    root->setContextProperty(kTftActiveColourProperty, TFT_ACTIVE_COLOUR);
}

cQMLEngineManager::~cQMLEngineManager()
{
    if (mEngine) {
        mEngine->clearComponentCache();
        mEngine->collectGarbage();
        delete mEngine;
    }
    delete static_cast<cQMLIncubationController*>(mIncubationController);
}
