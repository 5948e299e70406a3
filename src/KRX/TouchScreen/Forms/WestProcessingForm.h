#pragma once
// The west panel of a processing screen: the selected channel's preamp gain,
// trim with its meters, and the high- and low-pass filters, in four stacked
// areas. Values come through links to the surface's channel selector, made
// once; the form follows the selected channel only for what it shows and
// which meter points feed its meters. Releasing a touch in an area asks the
// processing screen for that area's tab.
#include "KRX/KRXQtGUIComponents/FormBase.h"

#include <QPoint>

#include <memory>

class cCPRHighlightWidget;
class cChannel;
class cColouredWidget;
class cHighlightWidget;
class cImageWidget;
class cLabeledComponent;
class cListenHighlightWidget;
class cParametricWidget;
class cPermissionBlockingWidget;
class cPreampModelTypeWatcher;
class cQZCCExponentSwitcher;
class cQZCCFormat;
class cRotaryWidget;
class cSocket;
class cStereoReadyMeterContainer;
class cStereoReadyMeterDriverWrapper;
class cStyledPanel;
class cSwitchControlDriverWrapper;
class cSwitchWidget;
class cUserControlDriverWrapper;
class cValueWidget;
class cWidgetWithValue;

class cWestProcessingForm : public cFormBase
{
    Q_OBJECT
public:
    // The four areas, top to bottom.
    enum eArea { eGainArea = 0, eTrimArea = 1, eHPFArea = 2, eLPFArea = 3, eAreaCount = 4 };
    // Processing tabs the areas ask for.
    static constexpr int kPreampTab = 0;
    static constexpr int kFiltersTab = 10;
    // The pad shows the gain 20 dB lower (1/256 dB).
    static constexpr double kPadExponent = -5120;

    explicit cWestProcessingForm(QWidget* parent);
    ~cWestProcessingForm() override;

    void Init();
    bool IsInitialised() const { return mInitialised; }

    void Link();
    void ShowWidgets();

    cRotaryWidget* GetGainRotary() const { return mGainRotary; }
    cRotaryWidget* GetTrimRotary() const { return mTrimRotary; }
    cPermissionBlockingWidget* GetGainBlocker() const { return mGainBlocker; }
    cLabeledComponent* GetGainControl() const { return mGainControl; }
    cLabeledComponent* GetTrimControl() const { return mTrimControl; }
    cStereoReadyMeterContainer* GetTrimMeter() const { return mTrimMeter; }
    cStereoReadyMeterContainer* GetPreampModelMeter() const { return mPreampModelMeter; }
    QWidget* GetPreampModelLogo() const { return mPreampModelLogo; }
    cImageWidget* GetPreampModelLogoImage() const { return mLogoImage; }
    cLabeledComponent* GetHPFGraphControl() const { return mHPFGraphControl; }
    cLabeledComponent* GetLPFGraphControl() const { return mLPFGraphControl; }
    cParametricWidget* GetHPFGraph() const { return mHPFGraph; }
    cParametricWidget* GetLPFGraph() const { return mLPFGraph; }
    cValueWidget* GetHPFValue() const { return mHPFValue; }
    cValueWidget* GetLPFValue() const { return mLPFValue; }
    cUserControlDriverWrapper* GetGainDriver() const { return mGainDriver; }
    cUserControlDriverWrapper* GetTrimDriver() const { return mTrimDriver; }
    cUserControlDriverWrapper* GetHPFFreqDriver() const { return mHPFFreqDriver; }
    cUserControlDriverWrapper* GetLPFFreqDriver() const { return mLPFFreqDriver; }
    cColouredWidget* GetArea(int index) const { return mAreas[index]; }
    cCPRHighlightWidget* GetCPRHighlight(int area) const { return mCPRHighlights[area]; }
    cListenHighlightWidget* GetListenHighlight(int area) const { return mListenHighlights[area]; }
    cSwitchWidget* GetSelSwitch(int area) const { return mSelSwitches[area]; }
    cSocket* GetFollowedSocket() const { return mSocket; }
    cPreampModelTypeWatcher* GetPreampModelTypeWatcher() const { return mModelWatcher; }

public slots:
    void ChangeChannel(cChannel* channel);
    void GainSelPressed(QPoint) {}
    void GainSelReleased(QPoint) { RequestTab(kPreampTab); }
    void TrimSelPressed(QPoint) {}
    void TrimSelReleased(QPoint) { RequestTab(kPreampTab); }
    void HPFSelPressed(QPoint) {}
    void HPFSelReleased(QPoint) { RequestTab(kFiltersTab); }
    void LPFSelPressed(QPoint) {}
    void LPFSelReleased(QPoint) { RequestTab(kFiltersTab); }
    void ReceivePointUpdated(cChannel* channel);
    void SocketStatusUpdated();
    void PreampModelModeChanged();

signals:
    // The processing tab an area's release asks for; the touch-screen dialog
    // holding the form changes to it.
    void ProcessingTabRequested(int state);

private:
    void RequestTab(int state);
    void FollowSocket(cSocket* socket);
    void InitRotaries();
    void InitMeters();
    void InitFilter(bool hpf);
    void InitAreas();
    void InitHighlights();
    // Shows or hides an area's controls; its highlights ignore visibility
    // changes while they are hidden.
    void ShowArea(int area, bool show);

    bool mInitialised = false;
    cStyledPanel* mWestPanel = nullptr;
    cColouredWidget* mAreas[eAreaCount] = {};
    cLabeledComponent* mGainControl = nullptr;
    cLabeledComponent* mTrimControl = nullptr;
    cRotaryWidget* mGainRotary = nullptr;
    cRotaryWidget* mTrimRotary = nullptr;
    // The gain rotary asks for the same right as the preamp page.
    cPermissionBlockingWidget* mGainBlocker = nullptr;
    cWidgetWithValue* mGainWithValue = nullptr;
    cWidgetWithValue* mTrimWithValue = nullptr;
    cStereoReadyMeterContainer* mTrimMeter = nullptr;
    cStereoReadyMeterContainer* mPreampModelMeter = nullptr;
    QWidget* mPreampModelLogo = nullptr;
    cImageWidget* mLogoImage = nullptr;
    cLabeledComponent* mHPFGraphControl = nullptr;
    cLabeledComponent* mLPFGraphControl = nullptr;
    cParametricWidget* mHPFGraph = nullptr;
    cParametricWidget* mLPFGraph = nullptr;
    cValueWidget* mHPFValue = nullptr;
    cValueWidget* mLPFValue = nullptr;
    cCPRHighlightWidget* mCPRHighlights[eAreaCount] = {};
    cListenHighlightWidget* mListenHighlights[eAreaCount] = {};
    cSwitchWidget* mSelSwitches[eAreaCount] = {};
    cSwitchControlDriverWrapper* mSelDrivers[eAreaCount] = {};

    std::unique_ptr<cQZCCFormat> mGainFormat, mTrimFormat, mFreqFormat;
    cUserControlDriverWrapper* mGainDriver = nullptr;
    cUserControlDriverWrapper* mTrimDriver = nullptr;
    cUserControlDriverWrapper* mHPFFreqDriver = nullptr;
    cUserControlDriverWrapper* mLPFFreqDriver = nullptr;
    cQZCCExponentSwitcher* mPadExponentSwitcher = nullptr;
    cStereoReadyMeterDriverWrapper* mTrimMeterDriver = nullptr;
    cStereoReadyMeterDriverWrapper* mModelMeterDriver = nullptr;
    cPreampModelTypeWatcher* mModelWatcher = nullptr;

    cChannel* mChannel = nullptr;
    cSocket* mSocket = nullptr;
};
