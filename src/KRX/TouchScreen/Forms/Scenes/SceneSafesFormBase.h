#pragma once
// The form behind every screen that edits one on/off flag per scene item:
// the global scene safes, a scene's recall filter and the scene range update.
// Eleven latching type buttons on the left, each with a dot that lights while
// anything of its type is set; a table of flags for the first ten types and,
// for "Others", a panel of labelled rows of switches. The base knows nothing
// of where the flags live: the table's model reads and writes them, and the
// derived form wires the other-safes switches to its store.
#include "KRX/KRXQtGUIComponents/FormBase.h"

#include <QList>
#include <QMap>
#include <vector>

class QGridLayout;
class QSignalMapper;
class cFlickableScrollArea;
class cImageWidget;
class cRadioButtonContainer;
class cSceneSafesTableModelBase;
class cStyledPanel;
class cSwitchWidget;
class cTableView;
struct sFontStyle;

struct Ui_cSceneSafesForm
{
    cStyledPanel* mMainPanel = nullptr;
    cSwitchWidget* mCloseButton = nullptr;
    cSwitchWidget* mInputButton = nullptr;
    cSwitchWidget* mMixButton = nullptr;
    cSwitchWidget* mFXButton = nullptr;
    cSwitchWidget* mFXSendButton = nullptr;
    cSwitchWidget* mFXReturnButton = nullptr;
    cSwitchWidget* mDCAButton = nullptr;
    cSwitchWidget* mMuteGroupButton = nullptr;
    cSwitchWidget* mSoftkeyButton = nullptr;
    cSwitchWidget* mMIDIStripButton = nullptr;
    cSwitchWidget* mIPControllerButton = nullptr;
    cSwitchWidget* mOtherButton = nullptr;
    cImageWidget* mInputSafeIcon = nullptr;
    cImageWidget* mMixSafeIcon = nullptr;
    cImageWidget* mFXSafeIcon = nullptr;
    cImageWidget* mFXSendSafeIcon = nullptr;
    cImageWidget* mFXReturnSafeIcon = nullptr;
    cImageWidget* mDCASafeIcon = nullptr;
    cImageWidget* mMuteGroupSafeIcon = nullptr;
    cImageWidget* mSoftkeySafeIcon = nullptr;
    cImageWidget* mMIDIStripSafeIcon = nullptr;
    cImageWidget* mIPControllerSafeIcon = nullptr;
    cImageWidget* mOtherSafeIcon = nullptr;
    cSwitchWidget* mSetAllButton = nullptr;
    cSwitchWidget* mResetAllButton = nullptr;
    QWidget* mSeparator = nullptr;
    cStyledPanel* mSafesTableBorder = nullptr;
    cTableView* mSafesTable = nullptr;
    cSwitchWidget* mToggleAllButton = nullptr;

    void setupUi(QWidget* form);
};

class cSceneSafesFormBase : public cFormBase
{
    Q_OBJECT
public:
    // Indexes of the other-safes state switches.
    enum eOtherSwitch {
        OS_PATCHBAY = 0,
        OS_STAGEBOX_IO_PORT_1 = 1,
        OS_SURFACE_IO_PORT_1 = 4,
        OS_STAGEBOX_POLARITY = 6,
        OS_SURFACE_POLARITY = 7,
        OS_STAGEBOX_SAMPLE_RATE = 8,
        OS_SURFACE_SAMPLE_RATE = 9,
        OS_TALKBACK_HPF = 10,
        OS_GANGING = 11,
        OS_XQ_STEREO = 12,
        OS_GLOBAL_DIRECT_OUTPUT = 13,
        OS_FX_GLOBAL_TAP = 14,
        OS_STRIP_ASSIGN_BANK_0 = 15,
        OS_SURFACE_ILLUMINATION = 18,
        OS_SOFT_ROTARY_CONTROLS = 19,
        OS_COUNT = 20,
    };

    cSceneSafesFormBase(cSceneSafesTableModelBase* model, QString iconStyle, QWidget* parent);
    ~cSceneSafesFormBase() override;

    virtual void CreateUI(const QString& onText, const QString& offText, const QString& switchStyle);
    virtual void CreateOtherSafesPanelConnections() = 0;

    bool eventFilter(QObject* watched, QEvent* event) override;

    const Ui_cSceneSafesForm& Ui() const { return *mUi; }
    cSceneSafesTableModelBase* GetModel() const { return mModel; }
    cStyledPanel* GetOtherSafesPanel() const { return mOtherSafesPanel; }
    QGridLayout* GetOtherSafesGrid() const { return mGrid; }
    const QList<cSwitchWidget*>& GetOtherStateSwitches() const { return mStateSwitches; }
    const QList<cSwitchWidget*>& GetOtherLabelSwitches() const { return mLabelSwitches; }
    const QList<cImageWidget*>& GetOtherRowDots() const { return mRowDots; }
    cImageWidget* GetDotOfSwitch(cSwitchWidget* stateSwitch) const { return mDotOfSwitch.value(stateSwitch); }
    cRadioButtonContainer* GetTypeGroup() const { return mTypeGroup; }
    const std::vector<int>& GetBanks() const { return mBanks; }

signals:
    void RequestToClose();

public slots:
    void SelectedTypeChanged(cSwitchWidget* SwitchWidget);
    void OtherSafesLabelSwitchPressed(int Row);
    void OtherSafesStateChanged(int Index);
    void ToggleAllButtonPressed();
    void SetAllButtonPressed();
    void ResetAllButtonPressed();
    void SetAllOtherSafes(bool Safe);
    void UpdateHeaders();
    void InputSafeChanged();
    void MixSafeChanged();
    void FXSafeChanged();
    void FXSendSafeChanged();
    void FXReturnSafeChanged();
    void DCASafeChanged();
    void MuteGroupSafeChanged();
    void SoftkeySafeChanged();
    void MIDIStripSafeChanged();
    void IPControllerSafeChanged();
    virtual void OtherSafeChanged();
    void UpdateTable();

protected:
    // Shows a type's dot when anything of `types` is set, and repaints the
    // headers when that type's table is up.
    void UpdateTypeDot(cImageWidget* dot, cSwitchWidget* button, std::initializer_list<int> types);

    Ui_cSceneSafesForm* mUi;
    cSceneSafesTableModelBase* mModel;
    QString mIconStyle;
    cRadioButtonContainer* mTypeGroup = nullptr;
    cStyledPanel* mOtherSafesPanel = nullptr;
    cFlickableScrollArea* mScrollArea = nullptr;
    QGridLayout* mGrid = nullptr;
    QList<cSwitchWidget*> mStateSwitches;
    QList<cSwitchWidget*> mLabelSwitches;
    QList<cImageWidget*> mRowDots;
    QMap<cSwitchWidget*, cImageWidget*> mDotOfSwitch;
    QSignalMapper* mLabelMapper = nullptr;
    QSignalMapper* mStateMapper = nullptr;
    std::vector<int> mBanks;
    cSwitchWidget* mPatchbaySwitch = nullptr;
    QList<cSwitchWidget*> mIOPortSwitches;
    cSwitchWidget* mStageBoxPolaritySwitch = nullptr;
    cSwitchWidget* mSurfacePolaritySwitch = nullptr;
    cSwitchWidget* mStageBoxSampleRateSwitch = nullptr;
    cSwitchWidget* mSurfaceSampleRateSwitch = nullptr;
    cSwitchWidget* mTalkbackHPFSwitch = nullptr;
    cSwitchWidget* mGangingSwitch = nullptr;
    cSwitchWidget* mXqStereoSwitch = nullptr;
    cSwitchWidget* mGlobalDirectOutputSwitch = nullptr;
    cSwitchWidget* mFXGlobalTapSwitch = nullptr;
    QList<cSwitchWidget*> mBankSwitches;
    cSwitchWidget* mSurfaceIlluminationSwitch = nullptr;
    cSwitchWidget* mSoftRotaryControlsSwitch = nullptr;

private:
    void CreateOtherSafesPanel(const QString& onText, const QString& offText, const QString& switchStyle);
    void CreateOtherSafesIcon(cSwitchWidget* label, const QList<cSwitchWidget*>& switches);
};

// The text styles of the scene tables' buttons, headers and row captions.
struct sSceneSafesFonts
{
    static const sFontStyle& TableButtonOn();
    static const sFontStyle& TableButtonOff();
    static const sFontStyle& TableButtonDisabled();
    static const sFontStyle& HeaderButton();
    static const sFontStyle& RowCaption();
};
