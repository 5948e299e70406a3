/*
 * Answers a scene list's questions by asking the client and its two proxies on each call and keeps
 * no copy of scene data. Names, locks and cross-fade times come from the mix rack's proxy alone,
 * while data, filters and embedded recalls count when either proxy reports them. Change signals
 * are relayed through queued connections, so a list asks again on the GUI thread after the report
 * has been handled.
 */
#include "KRX/KRXCommon/TouchScreen/UIManagers/SceneClientListSource.h"

#include "KRX/KRXCommon/Scene/SceneNumbers.h"
#include "KRX/KRXCommon/Surface/SceneManagement/StageBoxSceneManagerIntermediateData.h"
#include "KRX/KRXCommon/Surface/SceneManagement/SurfaceSceneManagerIntermediateData.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/PreferencesManagerClient.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"

cSceneClientListSource::cSceneClientListSource(cSceneManagerIntermediateClient* client,
                                               cPreferencesManagerClient* preferences, QObject* parent)
    : cSceneListSource(parent), mClient(client), mPreferences(preferences)
{
    // The client reports on the message thread; the lists repaint on the GUI thread.
    connect(mClient, qOverload<UWORD>(&cSceneManagerIntermediateClient::SceneHeaderChanged), this,
            &cSceneListSource::SceneHeaderChanged, Qt::QueuedConnection);
    // Without preferences there is nothing to connect, and GetSceneGoOnTouch then answers false.
    if (mPreferences)
        connect(mPreferences, &cPreferencesManagerClient::SceneGoOnTouchChange, this,
                &cSceneListSource::SceneGoOnTouchChange, Qt::QueuedConnection);
}

QString cSceneClientListSource::GetSceneName(UWORD scene) const
{
    return mClient->GetStageBoxIntermediateData()->GetSceneName(scene);
}

// A scene stored on only one of the two units still counts as holding data.
bool cSceneClientListSource::SceneExistsWithData(UWORD scene) const
{
    return mClient->GetStageBoxIntermediateData()->GetSceneExistsWithData(scene) ||
           mClient->GetSurfaceIntermediateData()->GetSceneExistsWithData(scene);
}

bool cSceneClientListSource::SceneLocked(UWORD scene) const
{
    return mClient->GetStageBoxIntermediateData()->GetSceneLocked(scene);
}

bool cSceneClientListSource::SceneHasFilters(UWORD scene) const
{
    return mClient->GetStageBoxIntermediateData()->GetSceneHasFilters(scene) ||
           mClient->GetSurfaceIntermediateData()->GetSceneHasFilters(scene);
}

UWORD cSceneClientListSource::SceneCrossFadeTime(UWORD scene) const
{
    return mClient->GetStageBoxIntermediateData()->GetCrossFadeTime(scene);
}

bool cSceneClientListSource::SceneHasEmbeddedRecalls(UWORD scene) const
{
    return mClient->GetStageBoxIntermediateData()->GetSceneHasEmbeddedRecalls(scene) ||
           mClient->GetSurfaceIntermediateData()->GetSceneHasEmbeddedRecalls(scene);
}

int cSceneClientListSource::GetLastSceneRecalled() const
{
    const UWORD scene = mClient->GetLastSceneRecalled();
    // Numbers outside the user scenes, such as the one for the current settings, become kNoScene,
    // so a list marks no row for them.
    return SceneNumbers::IsUserScene(scene) ? int(scene) : kNoScene;
}

bool cSceneClientListSource::GetSceneGoOnTouch() const { return mPreferences && mPreferences->GetSceneGoOnTouch(); }
