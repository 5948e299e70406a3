#pragma once
// The four-band parametric EQ of the selected channel: in channel mode the
// PEQ tab of inputs and mixes, with the preamp's filters on the graph and a
// setup popup of PEQ options; in FX unit mode the FX return's own EQ, with
// neither. Every control is linked once to the surface's channel selector,
// which always stands for the selected channel, so a channel change only
// moves the meter, shows or hides the filter bands and guards the page.
#include "Common/Qt/QZTypes.h"
#include "KRX/KRXCommon/UserProfile/UserProfile.h"
#include "KRX/TouchScreen/Forms/Processing/ChannelPageBase.h"

#include <QSize>

#include <array>
#include <memory>

class cCPRHighlightWidget;
class cEQTypeSwitchDriverWrapper;
class cEQUserControlVisibilityManager;
class cLibraryForm;
class cListenHighlightWidget;
class cPEQOptionsForm;
class cParametricWidget;
class cPermissionBlockingWidget;
class cQZCCFormat;
class cStereoReadyMeterContainer;
class cStereoReadyMeterDriverWrapper;
class cStyledPanel;
class cSwitchControlDriverWrapper;
class cSwitchWidget;
class cUserControlDataRepresenter;
class cUserControlDriverWrapper;
class cUserControlVisibilityDriver;
class cValueWidget;

// The page's widget tree as its designer laid it out: names, places, sizes.
class Ui_cParametricForm
{
public:
    static constexpr int kBands = 4;
    void setupUi(QWidget* form);

    cParametricWidget* mPEQGraph = nullptr;
    cStereoReadyMeterContainer* mPEQOutputMeter = nullptr;
    cStyledPanel* mInOutComponentPanel = nullptr;
    cSwitchWidget* mLFBandTypeSwitch = nullptr;
    cSwitchWidget* mHFBandTypeSwitch = nullptr;
    // Per band, LF, LM, HM, HF.
    std::array<cValueWidget*, kBands> mFrequencyFields{};
    std::array<cValueWidget*, kBands> mWidthFields{};
    std::array<cValueWidget*, kBands> mGainFields{};
    std::array<cSwitchWidget*, kBands> mBypassSwitches{};
};

class cParametricForm : public cChannelPageBase
{
    Q_OBJECT
public:
    static constexpr int kBands = Ui_cParametricForm::kBands;

    cParametricForm(bool fxReturn, QWidget* parent);
    ~cParametricForm() override;

    bool IsFXReturnPage() const { return mFXReturn; }
    const Ui_cParametricForm& GetUi() const { return *mUi; }
    cPermissionBlockingWidget* GetPermissionBlock() const { return mPermissionBlock; }
    cPEQOptionsForm* GetOptionsForm() const { return mOptionsForm; }
    cLibraryForm* GetLibraryForm() const { return mLibraryForm; }
    cCPRHighlightWidget* GetBandHighlight(int band) const { return mBandHighlights.at(size_t(band)); }
    cCPRHighlightWidget* GetEQHighlight() const { return mEQHighlight; }
    cStereoReadyMeterDriverWrapper* GetMeterDriver() const { return mMeterDriver; }
    cUserControlDriverWrapper* GetGainDriver(int band) const { return mGainDrivers.at(size_t(band)); }
    QSize GetSetupMenuSize() const { return mSetupMenuSize; }
    // The prefix of the page's driver names: "Channel" or "FX Unit".
    const char* DriverPrefix() const { return mFXReturn ? "FX Unit" : "Channel"; }
    // The guarded permission of a strip type; false for a type the page
    // does not guard.
    static bool PermissionOfStripType(int stripType, eUserPermissions& permission);

signals:
    void RequestPEQGraphBandSelection(UBYTE Band);
    void RequestHPFGraphBandSelection();

public slots:
    void GraphRepresentedTextFieldSelected(bool ConnectedToExternalControl);

protected:
    void ChannelShown(cChannel* channel) override;

private:
    void CreateUI();
    void CreateBand(int band);
    void CreateSetupMenuPopup();
    void CreateStaticAssignments();
    void UpdatePermissionsBlocks();
    void UpdateTFTConnectedControls();
    QByteArray Name(const char* format) const;
    QByteArray BandName(const char* format, int band) const;

    const bool mFXReturn;
    std::unique_ptr<Ui_cParametricForm> mUi;
    QSize mSetupMenuSize;
    std::unique_ptr<cQZCCFormat> mFrequencyFormat;
    std::unique_ptr<cQZCCFormat> mGainFormat;
    cSwitchControlDriverWrapper* mInOutDriver = nullptr;
    cSwitchWidget* mInOutSwitch = nullptr;
    cEQTypeSwitchDriverWrapper* mLFTypeDriver = nullptr;
    cEQTypeSwitchDriverWrapper* mHFTypeDriver = nullptr;
    std::array<cUserControlDriverWrapper*, kBands> mFrequencyDrivers{};
    std::array<cUserControlDataRepresenter*, kBands> mWidthDrivers{};
    std::array<cUserControlDriverWrapper*, kBands> mGainDrivers{};
    std::array<cSwitchControlDriverWrapper*, kBands> mBypassDrivers{};
    std::array<cCPRHighlightWidget*, kBands> mBandHighlights{};
    cCPRHighlightWidget* mEQHighlight = nullptr;
    cListenHighlightWidget* mListenHighlight = nullptr;
    cEQUserControlVisibilityManager* mLFVisibility = nullptr;
    cEQUserControlVisibilityManager* mHFVisibility = nullptr;
    cUserControlVisibilityDriver* mLFVisibilityDriver = nullptr;
    cUserControlVisibilityDriver* mHFVisibilityDriver = nullptr;
    cStereoReadyMeterDriverWrapper* mMeterDriver = nullptr;
    cLibraryForm* mLibraryForm = nullptr;
    cPermissionBlockingWidget* mPermissionBlock = nullptr;
    cPEQOptionsForm* mOptionsForm = nullptr;
};
