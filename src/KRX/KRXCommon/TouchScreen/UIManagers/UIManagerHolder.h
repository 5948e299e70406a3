#pragma once
// The holder of the touch screen's user-interface managers, made on first use
// and deleted with each pass of the system. The managers make their models and
// engine clients only once the mix rack has answered (InitialEnquiryComplete).
#include "KRX/KRXCommon/UserProfile/UserProfile.h"

#include <QObject>

class cAudioSendReceivePointManager;
class cChannelManager;
class cFXRack;
class cRoutingManager;
class cSocketManager;
class cUserPermissionSource;
class cUINameColourManager;
class cPAFLManager;

class cUIManagerHolder : public QObject
{
    Q_OBJECT
public:
    static cUIManagerHolder* Instance();
    static bool HasInstance();
    static void DeleteInstance();

    void InitialEnquiryComplete();
    bool IsInitialEnquiryComplete() const { return mInitialEnquiryComplete; }
    // The point manager (linked to the mix rack's channel mapper) and the
    // point owners; made once the mix rack has answered and its channel
    // mapper is there to link to.
    void CreatePatchModel();
    // The point owners of the patch model (null until it is made) and the
    // routing manager (made with the holder).
    cFXRack* GetFXRack() const { return mFXRack; }
    cChannelManager* GetChannelManager() const { return mChannelManager; }
    cSocketManager* GetSocketManager() const { return mSocketManager; }
    cRoutingManager* GetRoutingManager() const { return mRoutingManager; }
    // Whether the current user may; nobody may before a source is given.
    bool GetCurrentUserPermission(eUserPermissions permission) const;
    void SetUserPermissionSource(cUserPermissionSource* source) { mUserPermissionSource = source; }

    cUINameColourManager* GetUINameColourManager() const { return mUINameColourManager; }
    // Null until the mix rack has answered its first enquiry.
    cAudioSendReceivePointManager* GetAudioSendReceivePointManager() const { return mAudioSendReceivePointManager; }
    cPAFLManager* GetPAFLManager() const { return mPAFLManager; }

signals:
    // The managers have made their models.
    void ModelsCreated();
    void MixerConfigurationChanged(bool);
    void InputConfigurationChanged();

private:
    cUIManagerHolder();
    ~cUIManagerHolder() override;
    static cRoutingManager* MakeRoutingManager();

    cFXRack* mFXRack = nullptr;
    cChannelManager* mChannelManager = nullptr;
    cSocketManager* mSocketManager = nullptr;
    cRoutingManager* mRoutingManager = MakeRoutingManager();
    cUserPermissionSource* mUserPermissionSource = nullptr;

    bool mInitialEnquiryComplete = false;
    cUINameColourManager* mUINameColourManager = nullptr;
    cAudioSendReceivePointManager* mAudioSendReceivePointManager = nullptr;
    cPAFLManager* mPAFLManager = nullptr;
};
