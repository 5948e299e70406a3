#pragma once
// The one QML engine of the process. Every QML view of the interface runs on
// it, so types, image providers and the root context's values are set up once
// and survive restarts of the system; it is deleted once, at program end,
// after every view is gone.
#include <QObject>

class QQmlEngine;
class QQmlIncubationController;

class cQMLEngineManager
{
public:
    static constexpr const char* kEditorProperty = "_editor";
    static constexpr const char* kScreenScalingFactorProperty = "_screenScalingFactor";
    static constexpr const char* kFontScalingFactorProperty = "_fontScalingFactor";
    static constexpr const char* kBlockingLayerColourProperty = "_blockingLayerColour";
    static constexpr const char* kTftActiveColourProperty = "_tftActiveColour";
    static constexpr const char* kGraphicsFactoryProvider = "graphicsfactory";
    static constexpr const char* kFXImagesProvider = "fximages";
    static constexpr const char* kProcessingImagesProvider = "processingimages";

    // Creates the manager and its engine on first use. GUI thread only: the
    // engine and its timer live there.
    static cQMLEngineManager* Instance();
    static bool HasInstance();
    // Destroys the manager and its engine; nothing when there is none.
    static void DeleteInstance();

    QQmlEngine* GetEngine() const { return mEngine; }
    QQmlIncubationController* GetIncubationController() const { return mIncubationController; }

private:
    cQMLEngineManager();
    ~cQMLEngineManager();
    cQMLEngineManager(const cQMLEngineManager&) = delete;
    cQMLEngineManager& operator=(const cQMLEngineManager&) = delete;

    // Builds the engine, its incubation controller, providers and root values.
    void Init();

    QQmlEngine* mEngine;
    QQmlIncubationController* mIncubationController;
};
