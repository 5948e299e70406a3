#pragma once
// The scene-update key's questions and notices answered from the holder's
// managers, read when the key is pressed (the managers are made around the
// scene client and may be replaced): the scene preference that disables the
// surface's controls, the current user's right to store scenes, and the two
// notices that refuse the key. The scene-update pull-out belongs to a
// screen's dialog, so a screen that has one hands its toggle in; without one
// the key opens nothing.
#include "KRX/KRXCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"

#include <QObject>

#include <functional>

class cUIManagerHolder;

class cHolderSceneUpdateKeyServices : public QObject, public cSceneUpdateKeyServices
{
    Q_OBJECT
public:
    explicit cHolderSceneUpdateKeyServices(cUIManagerHolder* holder);

    bool SurfaceControlsDisabled() override;
    void ShowControlBlocked() override;
    bool CurrentUserMayStoreScenes() override;
    void ShowPermissionBlocked() override;
    void ToggleSceneUpdatePullOut() override;

    void SetSceneUpdatePullOutToggle(std::function<void()> toggle) { mTogglePullOut = std::move(toggle); }

private:
    cUIManagerHolder* mHolder;
    std::function<void()> mTogglePullOut;
};
