#pragma once
// The holder of the touch screen's user-interface managers, made on first use
// and deleted with each pass of the system. The managers make their models and
// engine clients only once the mix rack has answered (InitialEnquiryComplete).
#include <QObject>

class cAudioSendReceivePointManager;
class cUINameColourManager;
class cPAFLManager;
class cQuickNameManagerClient;
class cUISetupSwitchManager;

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

    cUINameColourManager* GetUINameColourManager() const { return mUINameColourManager; }
    // Null until the mix rack has answered its first enquiry.
    cAudioSendReceivePointManager* GetAudioSendReceivePointManager() const { return mAudioSendReceivePointManager; }
    cPAFLManager* GetPAFLManager() const { return mPAFLManager; }
    // Null until the mix rack has answered its first enquiry.
    cQuickNameManagerClient* GetQuickNameManagerClient() const { return mQuickNameManagerClient; }
    // Null until the mix rack has answered its first enquiry.
    cUISetupSwitchManager* GetUISetupSwitchManager() const { return mUISetupSwitchManager; }

signals:
    // The managers have made their models.
    void ModelsCreated();

private:
    cUIManagerHolder();
    ~cUIManagerHolder() override;

    bool mInitialEnquiryComplete = false;
    cUINameColourManager* mUINameColourManager = nullptr;
    cAudioSendReceivePointManager* mAudioSendReceivePointManager = nullptr;
    cPAFLManager* mPAFLManager = nullptr;
    cQuickNameManagerClient* mQuickNameManagerClient = nullptr;
    cUISetupSwitchManager* mUISetupSwitchManager = nullptr;
};
