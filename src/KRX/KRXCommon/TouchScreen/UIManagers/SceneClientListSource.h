#pragma once
// The scene lists' source over the touch screen's scene client: the mix
// rack's and the surface's cached headers, the last recalled scene and the
// go-on-touch preference. The holder makes and publishes it with the client,
// so every scene list of the screens shows names and status.
#include "KRX/KRXQtGUIComponents/SceneListSource.h"

class cPreferencesManagerClient;
class cSceneManagerIntermediateClient;

class cSceneClientListSource : public cSceneListSource
{
    Q_OBJECT
public:
    // Both must outlive the source; the preferences may be null.
    cSceneClientListSource(cSceneManagerIntermediateClient* client, cPreferencesManagerClient* preferences,
                           QObject* parent = nullptr);

    QString GetSceneName(UWORD scene) const override;
    bool SceneExistsWithData(UWORD scene) const override;
    bool SceneLocked(UWORD scene) const override;
    bool SceneHasFilters(UWORD scene) const override;
    UWORD SceneCrossFadeTime(UWORD scene) const override;
    bool SceneHasEmbeddedRecalls(UWORD scene) const override;
    int GetLastSceneRecalled() const override;
    bool GetSceneGoOnTouch() const override;

private:
    cSceneManagerIntermediateClient* mClient;
    cPreferencesManagerClient* mPreferences;
};
