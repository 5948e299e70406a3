#pragma once
// The surface's audio sync page: the word clock output rate (the mix rack's,
// which the surface follows), the rate of the surface's AES outputs, and
// whether the sample rate converters of its AES inputs 9/10 and 11/12 are in
// use. Turning a converter off asks first that the sources be synchronised
// with the internal clock; turning it back on does not.
#include "KRX/KRXQtGUIComponents/FormBase.h"

#include <memory>

class cColouredWidget;
class cLabeledComponent;
class cListSelectionWidget;
class cListboxControlDriverWrapper;
class cPermissionBlockingWidget;
class cStyledPanel;
class cSwitchControlDriverWrapper;
class cSwitchWidget;
class cTextDisplay;

class Ui_cSurfaceAudioSyncForm
{
public:
    void setupUi(QWidget* form);

    cStyledPanel* mMainPanel = nullptr;
    cStyledPanel* mAESPanel = nullptr;
    cLabeledComponent* mAESSampleRateSelect = nullptr;
    cTextDisplay* mAESIn9_10SRCLabel = nullptr;
    cSwitchWidget* m9_10SRCSwitch = nullptr;
    cTextDisplay* mAESIn11_12SRCLabel = nullptr;
    cSwitchWidget* m11_12SRCSwitch = nullptr;
    cLabeledComponent* mWordClockOutSelect = nullptr;
};

class cSurfaceAudioSyncForm : public cFormBase
{
    Q_OBJECT
public:
    static constexpr int kWidth = 844;
    static constexpr int kHeight = 524;

    explicit cSurfaceAudioSyncForm(QWidget* parent);
    ~cSurfaceAudioSyncForm() override;

    void ActionPopupResult(cPopupMessage* popup, eMessageResult result) override;

    const Ui_cSurfaceAudioSyncForm& GetUi() const { return *mUi; }
    cListSelectionWidget* GetWordClockList() const { return mWordClockList; }
    cListSelectionWidget* GetSampleRateList() const { return mSampleRateList; }
    cColouredWidget* GetOverlay910() const { return mOverlay910; }
    cColouredWidget* GetOverlay1112() const { return mOverlay1112; }
    cPopupMessage* GetPopup910() const { return mPopup910; }
    cPopupMessage* GetPopup1112() const { return mPopup1112; }

public slots:
    void SRCSwitchStateChanged(UBYTE NewState);

private:
    void CreateUI();
    void CreatePopups();
    void CreateAssignments();

    std::unique_ptr<Ui_cSurfaceAudioSyncForm> mUi;
    cListSelectionWidget* mWordClockList = nullptr;
    cListSelectionWidget* mSampleRateList = nullptr;
    cListboxControlDriverWrapper* mWordClockDriver = nullptr;
    cListboxControlDriverWrapper* mSampleRateDriver = nullptr;
    cSwitchControlDriverWrapper* mSRC910Driver = nullptr;
    cSwitchControlDriverWrapper* mSRC1112Driver = nullptr;
    cColouredWidget* mOverlay910 = nullptr;
    cColouredWidget* mOverlay1112 = nullptr;
    cPopupMessage* mPopup910 = nullptr;
    cPopupMessage* mPopup1112 = nullptr;
    cPermissionBlockingWidget* mBlock = nullptr;
};
