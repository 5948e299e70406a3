#pragma once
// A scene source with names set by the test, published in place of the scene
// client's for the forms that show scene names.
#include "KRX/KRXQtGUIComponents/SceneListSource.h"

#include <QMap>

class cTestSceneNames : public cSceneListSource
{
public:
    QString GetSceneName(UWORD scene) const override { return mNames.value(scene); }
    bool SceneExistsWithData(UWORD) const override { return true; }
    bool SceneLocked(UWORD) const override { return false; }
    bool SceneHasFilters(UWORD) const override { return false; }
    UWORD SceneCrossFadeTime(UWORD) const override { return 0; }
    bool SceneHasEmbeddedRecalls(UWORD) const override { return false; }
    int GetLastSceneRecalled() const override { return kNoScene; }
    bool GetSceneGoOnTouch() const override { return false; }

    QMap<UWORD, QString> mNames;
};
