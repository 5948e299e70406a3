#pragma once
// The four-band return EQ of one FX unit, bound parameter by parameter to the
// mix rack's "Parametric EQ, FX Return %02d - Intermediate": an In/Out key,
// meters before and after the EQ, and either the curve or a frequency, width
// and gain box per band with shelf keys for LF and HF. The page that owns it
// places it on its layer and calls Show and Hide.
#include "Common/Qt/QZTypes.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"

#include <QByteArray>

#include <array>
#include <memory>

class cChannel;
class cCPRHighlightWidget;
class cEQTypeSwitchDriverWrapper;
class cEQUserControlVisibilityManager;
class cExternalControllerManagerBase;
class cFormBase;
class cParametricWidget;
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

class cFXPEQObject : public cColouredWidget
{
    Q_OBJECT
public:
    static constexpr int kBands = 4;
    static constexpr UBYTE kNoUnit = 255;

    // Made by a page that follows its own unit: no links until SetFXUnit.
    cFXPEQObject(cFormBase* form, const char* name);
    // Made for one unit of the rack, linked at once.
    cFXPEQObject(cFormBase* form, UBYTE unit);
    ~cFXPEQObject() override;

    void SetFXUnit(UBYTE unit);
    UBYTE GetFXUnit() const { return mFXUnit; }
    void Show();
    void Hide();
    void DisconnectWidgets();
    void CreateAssignments(UBYTE remove);

    const QByteArray& GetName() const { return mName; }
    cChannel* GetChannel() const { return mChannel; }
    cSwitchWidget* GetGraphModeSwitch() const { return mGraphModeSwitch; }
    cSwitchWidget* GetInOutSwitch() const { return mInOutSwitch; }
    cParametricWidget* GetGraph() const { return mGraph; }
    cStyledPanel* GetBandPanel(int band) const { return mBandPanels[size_t(band)]; }
    cStyledPanel* GetShelfPanel(bool high) const { return mShelfPanels[high ? 1 : 0]; }
    cValueWidget* GetFrequencyBox(int band) const { return mFrequencyBoxes[size_t(band)]; }
    cValueWidget* GetWidthBox(int band) const { return mWidthBoxes[size_t(band)]; }
    cValueWidget* GetGainBox(int band) const { return mGainBoxes[size_t(band)]; }
    cStereoReadyMeterContainer* GetMeter(bool out) const { return mMeters[out ? 1 : 0]; }
    cCPRHighlightWidget* GetGainHighlight(int band) const { return mGainHighlights[size_t(band)]; }

public slots:
    void GraphModeSwitchChanged();

private:
    void Build(cFormBase* form);
    void CreateUI();
    void CreateShelf(bool high);
    void CreateBandDrivers(int band);
    cCPRHighlightWidget* MakeHighlight(QWidget* parent, int target, const QRect& rect);
    QByteArray Named(const char* format) const;
    QByteArray BandNamed(const char* format, int band) const;
    QByteArray IntermediateName() const;

    cFormBase* mOwnerForm = nullptr;
    UBYTE mFXUnit = kNoUnit;
    QByteArray mName;
    cChannel* mChannel = nullptr;
    cExternalControllerManagerBase* mControllers = nullptr;
    std::unique_ptr<cQZCCFormat> mFrequencyFormat;
    std::unique_ptr<cQZCCFormat> mGainFormat;

    cStyledPanel* mBackground = nullptr;
    cParametricWidget* mGraph = nullptr;
    std::array<cStereoReadyMeterContainer*, 2> mMeters{};
    std::array<cStyledPanel*, kBands> mBandPanels{};
    std::array<cValueWidget*, kBands> mFrequencyBoxes{};
    std::array<cValueWidget*, kBands> mWidthBoxes{};
    std::array<cValueWidget*, kBands> mGainBoxes{};
    std::array<cStyledPanel*, 2> mShelfPanels{};
    std::array<cSwitchWidget*, 2> mShelfSwitches{};
    cSwitchWidget* mGraphModeSwitch = nullptr;
    cSwitchWidget* mInOutSwitch = nullptr;

    cSwitchControlDriverWrapper* mInOutDriver = nullptr;
    std::array<cUserControlDriverWrapper*, kBands> mFrequencyDrivers{};
    std::array<cUserControlDataRepresenter*, kBands> mWidthDrivers{};
    std::array<cUserControlDriverWrapper*, kBands> mGainDrivers{};
    std::array<cEQTypeSwitchDriverWrapper*, 2> mShelfDrivers{};
    std::array<cEQUserControlVisibilityManager*, 2> mVisibilityManagers{};
    std::array<cUserControlVisibilityDriver*, 2> mVisibilityDrivers{};
    std::array<cStereoReadyMeterDriverWrapper*, 2> mMeterDrivers{};

    cCPRHighlightWidget* mGraphHighlight = nullptr;
    cCPRHighlightWidget* mGraphSwitchHighlight = nullptr;
    std::array<cCPRHighlightWidget*, kBands> mGainHighlights{};
};
