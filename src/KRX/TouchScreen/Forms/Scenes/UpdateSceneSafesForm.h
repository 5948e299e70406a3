#pragma once
// "Update Scene Range": a recall filter form whose marks say which items an
// update writes into a range of stored scenes ("Update") and which it leaves
// as stored ("Ignore"). Apply sends every run of unlocked scenes of the range
// to the scene client with the two filters; locked scenes are skipped and the
// user told once. The filters persist in "SceneUpdateFilters.dat": loaded
// when the pull-out opens, saved when it closes. The file is written aside
// and renamed into place, and a file that cannot be read whole leaves the
// filters as they are.
#include "KRX/TouchScreen/Forms/Scenes/RecallSceneSafesFormBase.h"
#include "KRX/TouchScreen/Forms/Scenes/RecallSceneSafesTableModelBase.h"

class QIODevice;
class cPopupMessage;
class cSceneManagerIntermediateClient;
class cSwitchWidget;
class cUpdateSceneSafesFormPopup;
class cUserControlDataRepresenter;
class cValueWidget;

// Names and colours are never part of a scene update.
class cUpdateSceneSafesTableModel : public cRecallSceneSafesTableModelBase
{
    Q_OBJECT
public:
    explicit cUpdateSceneSafesTableModel(QObject* parent = nullptr);

    // Copies the filter and fits it to the mix rack's current configuration.
    void SetStageBoxSceneSafesOrRecallFilter(const cStageBoxSceneSafesOrRecallFilter& filter);

    bool InputSafeTypeEnabled(tTypes::eInputSafeType item) const override;
    bool MixSafeTypeEnabled(tTypes::eMixSafeType item) const override;
    bool FXSendSafeTypeEnabled(tTypes::eFXSendSafeType item) const override;
    bool FXReturnSafeTypeEnabled(tTypes::eFXReturnSafeType item) const override;
    bool MIDISafeTypeEnabled(tTypes::eMIDIStripSafeType item) const override;
    bool DCASafeTypeEnabled(tTypes::eDCASafeType item) const override;

public slots:
    void MixerConfigurationChanged() override;
};

class cUpdateSceneSafesForm : public cRecallSceneSafesFormBase
{
    Q_OBJECT
public:
    // `client` defaults to the holder's; the file path to the installation's.
    explicit cUpdateSceneSafesForm(cUpdateSceneSafesFormPopup* popup, cSceneManagerIntermediateClient* client = nullptr);

    void SetStartScene(UWORD scene);
    UWORD GetStartScene() const;
    void SetEndScene(UWORD scene);
    UWORD GetEndScene() const;
    cValueWidget* GetStartField() const { return mStartField; }
    cValueWidget* GetEndField() const { return mEndField; }

    void LoadFilters();
    void SaveFilters();
    void SetFiltersFilePath(const QString& path) { mFilePath = path; }
    QString GetFiltersFilePath() const { return mFilePath; }
    // The file body; false (logged) when it cannot be taken whole, the filters then unchanged.
    bool ReadFilters(QIODevice& device);
    void WriteFilters(QIODevice& device) const;

    cUpdateSceneSafesTableModel* GetUpdateModel() const { return mModelTyped; }
    cPopupMessage* GetConfirmation() const { return mConfirmation; }
    cPopupMessage* GetBusyMessage() const { return mBusyMessage; }
    cPopupMessage* GetLockedMessage() const { return mLockedMessage; }
    cSwitchWidget* GetApplyButton() const { return mApplyButton; }
    int GetBusyMaximum() const { return mBusyMaximum; }

    void AddToLocalLayer(QWidget* widget, QRect rect, eUILayer layer, bool blocking) override;
    void RemoveFromLocalLayer(QWidget* widget) override;
    void AddToGlobalLayer(QWidget* widget, QRect rect, eUILayer layer, bool blocking) override;
    void RemoveFromGlobalLayer(QWidget* widget) override;

signals:
    void ApplyPressed();

public slots:
    void StartSceneSelectedDataChanged(UWORD SceneNumber);
    void EndSceneSelectedDataChanged(UWORD SceneNumber);
    void PopupResult(cPopupMessage* Source, eMessageResult Result);
    void DisplaySceneAddingObjectsBusyStatusSlot();
    void RemoveSceneAddingObjectsBusyStatusSlot();
    void SceneAddingObjectsBusyStatusChangedSlot(int NumberOfAddObjects);
    void UpdateScenesClosing();
    void UpdateScenesApply();

protected:
    // The scene client's answers and requests, a seam for the tests.
    virtual bool SceneLocked(UWORD scene) const;
    virtual void SendUpdate(UWORD first, UWORD last, const cStageBoxSceneSafesOrRecallFilter& rack,
                            const cSurfaceSceneSafesOrRecallFilter& surface);

private:
    void DisplayConfirmUpdateScenesMessage();
    void PerformUpdateScenes();
    void SetBlocked(bool blocked);
    void ReleaseExternalControl();
    void RefreshFromFilters();

    cUpdateSceneSafesFormPopup* mPopup;
    cUpdateSceneSafesTableModel* mModelTyped;
    cSceneManagerIntermediateClient* mClient;
    cValueWidget* mStartField = nullptr;
    cValueWidget* mEndField = nullptr;
    cUserControlDataRepresenter* mStartRepresenter = nullptr;
    cUserControlDataRepresenter* mEndRepresenter = nullptr;
    cSwitchWidget* mApplyButton = nullptr;
    cPopupMessage* mConfirmation = nullptr;
    cPopupMessage* mLockedMessage = nullptr;
    int mBusyMaximum = 0;
    cPopupMessage* mBusyMessage = nullptr;
    QString mFilePath;
};

QIODevice& operator>>(QIODevice& device, cUpdateSceneSafesForm& form);
QIODevice& operator<<(QIODevice& device, const cUpdateSceneSafesForm& form);
