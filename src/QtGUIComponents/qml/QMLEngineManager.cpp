#include "QtGUIComponents/qml/QMLEngineManager.h"

#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"

#include <QQmlContext>
#include <QQmlEngine>

#include <atomic>
#include <mutex>

namespace QMLEngineManagerLocal {
std::atomic<cQMLEngineManager*> gInstance{nullptr};
std::mutex gMutex;
} // namespace QMLEngineManagerLocal

cQMLEngineManager* cQMLEngineManager::Instance()
{
    cQMLEngineManager* instance = QMLEngineManagerLocal::gInstance.load(std::memory_order_acquire);
    if (instance)
        return instance;
    std::lock_guard<std::mutex> lock(QMLEngineManagerLocal::gMutex);
    instance = QMLEngineManagerLocal::gInstance.load(std::memory_order_relaxed);
    if (!instance) {
        instance = new cQMLEngineManager();
        QMLEngineManagerLocal::gInstance.store(instance, std::memory_order_release);
    }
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

cQMLEngineManager::cQMLEngineManager() : mEngine(new QQmlEngine())
{
    mEngine->rootContext()->setContextProperty(kScreenScalingFactorProperty, cScreenScaling::GetScalingFactor());
}

cQMLEngineManager::~cQMLEngineManager() { delete mEngine; }
