#pragma once
// The one QML engine of the process. Every QML view of the interface runs on
// it, so types, image providers and the root context's values are set up once
// and survive restarts of the system; it is deleted once, at program end,
// after every view is gone.
#include <QObject>

class QQmlEngine;

class cQMLEngineManager
{
public:
    static constexpr const char* kScreenScalingFactorProperty = "_screenScalingFactor";

    // Creates the manager and its engine on first use (GUI thread).
    static cQMLEngineManager* Instance();
    static bool HasInstance();
    static void DeleteInstance();

    QQmlEngine* GetEngine() const { return mEngine; }

private:
    cQMLEngineManager();
    ~cQMLEngineManager();

    QQmlEngine* mEngine;
};
