#pragma once
// What the mixer and input configuration pages need of the rest of the system
// to apply a whole configuration: the busy flag, the store and recall of the
// current settings around a reconfiguration, and the mix rack to send to.
// cConfigApplySystemServices is the program's: the touch screen's busy client,
// the UI manager holder's scene client and the current mix-rack discovery
// object. Tests give their own.
#include "KRX/KRXCommon/Configuration/InputConfigurationSettings.h"
#include "KRX/KRXCommon/Configuration/MixerConfigurationSettings.h"

#include <QObject>
#include <QPointer>

class cSceneManagerIntermediateClient;
class cSystemBusyStatusClient;

class cConfigApplyServices : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual bool IsSystemBusy() const = 0;
    virtual void SetSystemBusy() = 0;
    virtual void StoreCurrentSettings() = 0;
    virtual void RecallCurrentSettings() = 0;
    // False when there is no mix rack to send to.
    virtual bool SendMixerConfiguration(const sMixerConfigurationSettings& settings) = 0;
    virtual bool SendInputConfiguration(const sInputConfigurationSettings& settings) = 0;

signals:
    void SystemBusyChanged(bool Busy);
    void CurrentSettingsStored();
    void SceneCurrentSettingsRecalled();
};

class cConfigApplySystemServices : public cConfigApplyServices
{
    Q_OBJECT
public:
    // Either may be null: then the system is never busy, or nothing is stored
    // and recalled (the answers never come).
    cConfigApplySystemServices(cSystemBusyStatusClient* busy, cSceneManagerIntermediateClient* scenes,
                               QObject* parent);

    bool IsSystemBusy() const override;
    void SetSystemBusy() override;
    void StoreCurrentSettings() override;
    void RecallCurrentSettings() override;
    bool SendMixerConfiguration(const sMixerConfigurationSettings& settings) override;
    bool SendInputConfiguration(const sInputConfigurationSettings& settings) override;

private:
    QPointer<cSystemBusyStatusClient> mBusy;
    QPointer<cSceneManagerIntermediateClient> mScenes;
};
