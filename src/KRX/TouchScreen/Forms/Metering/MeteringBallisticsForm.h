#pragma once
// How the surface's meters move: attack, release and peak hold of the
// surface's "Metering Repeater", which feeds every meter, a key that clears
// all held peaks and a key that opens the ballistics library. The repeater
// keeps attack and release as gain steps per 20 ms frame and the hold as a
// number of frames; the page shows times, and sends nothing for a setting
// before the repeater has told it the current value.
#include "KRX/KRXQtGUIComponents/FormBase.h"
#include "QZNet/Core/NetObject.h"

class cCPRHighlightWidget;
class cLabeledComponent;
class cLibraryForm;
class cStyledPanel;
class cSwitchControlDriverWrapper;
class cSwitchWidget;
class cUserControlDriverWrapper;
class cValueWidget;

class Ui_cMeteringBallisticsForm
{
public:
    void setupUi(QWidget* form);

    cStyledPanel* mMainPanel = nullptr;
    cLabeledComponent* mAttackTextField = nullptr;
    cLabeledComponent* mReleaseTextField = nullptr;
    cLabeledComponent* mPeakHoldFramesTextField = nullptr;
    cLabeledComponent* mPeakHoldResetButton = nullptr;
    cLabeledComponent* mLibraryButton = nullptr;
};

class cMeteringBallisticsForm : public cFormBase, public cNetObject
{
    Q_OBJECT
public:
    static constexpr const char* kObjectName = "Metering Ballistics Form";
    static constexpr UWORD kAttackParameter = 0x1000;
    static constexpr UWORD kPeakHoldFramesParameter = 0x1001;
    static constexpr UWORD kRepeaterAttack = 0x194F;
    static constexpr UWORD kRepeaterRelease = 0x1950;
    static constexpr UWORD kRepeaterPeakHold = 0x1951;
    static constexpr UWORD kRepeaterPeakHoldReset = 0x1952;
    static constexpr UWORD kAttackLowest = 22038;  // 5 ms per 10 dB
    static constexpr UWORD kAttackHighest = 32633; // 300 ms per 10 dB
    static constexpr UWORD kReleaseLowest = 31744;
    static constexpr UWORD kReleaseHighest = 32743;
    static constexpr UWORD kPeakHoldHighest = 500; // shown "Inf": held for ever

    explicit cMeteringBallisticsForm(QWidget* parent);
    ~cMeteringBallisticsForm() override;

    void EntrypointMessage(cQZNetMessage& message) override;

    // x dB per frame to seconds per 10 dB, and back.
    static double DBPerFRameToSecPer10DB(double x);
    static double SecPer10DBToDBPerFrame(double x);
    // The attack time word shown for a repeater step; a step that does not
    // rise shows the slowest attack.
    static UWORD AttackTimeWordForStep(UWORD step);
    // The repeater step for a shown attack time word.
    static UWORD AttackStepForTimeWord(UWORD word);

    cValueWidget* GetAttackField() const { return mAttackField; }
    cValueWidget* GetReleaseField() const { return mReleaseField; }
    cValueWidget* GetPeakHoldField() const { return mPeakHoldField; }
    cSwitchWidget* GetPeakHoldResetSwitch() const { return mPeakHoldResetSwitch; }
    cSwitchWidget* GetLibraryButton() const { return mLibraryButtonWidget; }
    cLibraryForm* GetLibraryForm() const { return mLibraryForm; }
    cUserControlDriverWrapper* GetAttackDriver() const { return mAttackDriver; }
    cUserControlDriverWrapper* GetReleaseDriver() const { return mReleaseDriver; }
    cUserControlDriverWrapper* GetPeakHoldDriver() const { return mPeakHoldDriver; }
    cCPRHighlightWidget* GetHighlight() const { return mCPRHighlight; }

signals:
    void IncomingAttackValueChangedSignal(UWORD Value);
    void IncomingPeakHoldFramesValueChangedSignal(UWORD Value);

public slots:
    void AttackWidgetValueChanged();
    void IncomingAttackValueChanged(UWORD Value);
    void PeakHoldFramesWidgetValueChanged();
    void IncomingPeakHoldFramesValueChanged(UWORD Value);

private:
    void CreateDrivers();
    void CreateAssignments();
    void CreateLibraryPopup();
    void SendWord(UWORD parameter, UWORD value);

    Ui_cMeteringBallisticsForm* mUI;
    cValueWidget* mAttackField = nullptr;
    cValueWidget* mReleaseField = nullptr;
    cValueWidget* mPeakHoldField = nullptr;
    cUserControlDriverWrapper* mAttackDriver = nullptr;
    cUserControlDriverWrapper* mReleaseDriver = nullptr;
    cUserControlDriverWrapper* mPeakHoldDriver = nullptr;
    cSwitchWidget* mPeakHoldResetSwitch = nullptr;
    cSwitchControlDriverWrapper* mPeakHoldResetDriver = nullptr;
    UWORD mLastAttackStep = 43008;
    UWORD mLastPeakHoldFrames = 25;
    bool mAttackReceived = false;
    bool mPeakHoldReceived = false;
    // What the page last showed for a received value: the widget reporting it
    // back is no change of the user's.
    int mShownAttackWord = -1;
    int mShownPeakHoldValue = -1;
    cSwitchWidget* mLibraryButtonWidget = nullptr;
    cLibraryForm* mLibraryForm = nullptr;
    cCPRHighlightWidget* mCPRHighlight = nullptr;
};
