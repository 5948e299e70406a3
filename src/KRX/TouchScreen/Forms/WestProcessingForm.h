#pragma once
// The west panel of a processing screen: the selected channel's preamp gain,
// trim with its meters, and the high- and low-pass filter frequencies, in four
// stacked areas. Values come through links to the surface's channel selector,
// made once; the form follows the selected channel only for what it shows and
// which meter points feed its meters. Releasing a touch in an area asks the
// processing screen for that area's tab.
#include "KRX/KRXQtGUIComponents/FormBase.h"

#include <QPoint>

#include <memory>

class cChannel;
class cColouredWidget;
class cPreampModelTypeWatcher;
class cQZCCExponentSwitcher;
class cQZCCFormat;
class cRotaryWidget;
class cSocket;
class cStereoReadyMeterContainer;
class cStereoReadyMeterDriverWrapper;
class cStyledPanel;
class cUserControlDriverWrapper;
class cValueWidget;

class cWestProcessingForm : public cFormBase
{
    Q_OBJECT
public:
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
    cStereoReadyMeterContainer* GetTrimMeter() const { return mTrimMeter; }
    cStereoReadyMeterContainer* GetPreampModelMeter() const { return mPreampModelMeter; }
    QWidget* GetPreampModelLogo() const { return mPreampModelLogo; }
    cValueWidget* GetHPFValue() const { return mHPFValue; }
    cValueWidget* GetLPFValue() const { return mLPFValue; }
    cColouredWidget* GetArea(int index) const { return mAreas[index]; }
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

    bool mInitialised = false;
    cStyledPanel* mWestPanel = nullptr;
    cColouredWidget* mAreas[4] = {};
    cRotaryWidget* mGainRotary = nullptr;
    cRotaryWidget* mTrimRotary = nullptr;
    cStereoReadyMeterContainer* mTrimMeter = nullptr;
    cStereoReadyMeterContainer* mPreampModelMeter = nullptr;
    QWidget* mPreampModelLogo = nullptr;
    cValueWidget* mHPFValue = nullptr;
    cValueWidget* mLPFValue = nullptr;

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
