#pragma once
// What the scene lists read of the touch screen's scene client: the cached
// scene headers of the mix rack and of the surface, the last recalled scene
// and the go-on-touch preference, with the signals that tell of changes. The
// client lives above this library and publishes itself here; lists made
// while none is published draw scene numbers without names or status.
#include "Common/Qt/QZTypes.h"

#include <QObject>
#include <QString>

class cSceneListSource : public QObject
{
    Q_OBJECT
public:
    // No scene recalled yet.
    static constexpr int kNoScene = -1;

    explicit cSceneListSource(QObject* parent = nullptr) : QObject(parent) {}

    // The mix rack's cached name of the scene.
    virtual QString GetSceneName(UWORD scene) const = 0;
    // The scene holds data in the mix rack's or the surface's scene data.
    virtual bool SceneExistsWithData(UWORD scene) const = 0;
    // Locked in the mix rack's scene data.
    virtual bool SceneLocked(UWORD scene) const = 0;
    // Recall filters in the mix rack's or the surface's scene data.
    virtual bool SceneHasFilters(UWORD scene) const = 0;
    // The mix rack's cross-fade time of the scene.
    virtual UWORD SceneCrossFadeTime(UWORD scene) const = 0;
    // Embedded recalls in the mix rack's or the surface's scene data.
    virtual bool SceneHasEmbeddedRecalls(UWORD scene) const = 0;
    virtual int GetLastSceneRecalled() const = 0;
    // The preference that recalls a scene when its row is touched.
    virtual bool GetSceneGoOnTouch() const = 0;

    // GUI thread; null withdraws it. The published source outlives the lists.
    static void Publish(cSceneListSource* source);
    static cSceneListSource* Instance();

signals:
    void SceneHeaderChanged(UWORD Scene);
    void SceneGoOnTouchChange(bool On);
};
