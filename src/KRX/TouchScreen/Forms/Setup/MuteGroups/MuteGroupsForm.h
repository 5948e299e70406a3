#pragma once
// The page of one of the eight mute groups: its title, a "Mute" switch for
// the whole group, a "PAFL" switch that puts the group on this surface's PAFL
// bus, a jump to the soft key setup, and the member grid. One page serves all
// eight groups; the shown group's switches are linked to its entry of the
// mix rack's "DCA Levels and Mutes" (entries 24 to 31), and the PAFL switch
// follows the surface's PAFL number.
#include "Common/Qt/QZTypes.h"
#include "KRX/KRXQtGUIComponents/FormBase.h"

class cMuteGroupsQuickWidget;
class cStyledPanel;
class cSwitchControlDriverWrapper;
class cSwitchWidget;
class cSwitchWidgetDriver;
class cTextDisplay;

class Ui_cMuteGroupsForm
{
public:
    cStyledPanel* mMainPanel = nullptr;
    cMuteGroupsQuickWidget* mMuteGroupsQuickWidget = nullptr;
    cTextDisplay* mTitleLabel = nullptr;
    cSwitchWidget* mMuteSwitch = nullptr;
    cSwitchWidget* mPAFLSwitch = nullptr;
    cSwitchWidget* mJumpToSoftKeyButton = nullptr;

    void setupUi(QWidget* form);
};

class cMuteGroupsForm : public cFormBase
{
    Q_OBJECT
public:
    static constexpr const char* kEngineObject = "DCA Levels and Mutes";
    static constexpr const char* kBankSwitcherManager = "Bank Switcher Manager";
    static constexpr UWORD kSurfacePAFLParameter = 0x1015;
    static constexpr int kFirstMuteGroupEntry = 24;
    static constexpr const char* kMuteDriverName = "Mute Group Mute Switch";
    static constexpr const char* kPAFLDriverName = "Mute Group PAFL Switch";
    static constexpr const char* kSurfacePAFLDriverName = "Mute Group Surface PAFL Driver";

    static UWORD MuteParameter(UBYTE group) { return UWORD(0x1020 + kFirstMuteGroupEntry + group); }
    static UWORD PAFLParameter(UBYTE group, UBYTE bus)
    {
        return UWORD(0x1040 + 10 * (kFirstMuteGroupEntry + group) + bus);
    }

    explicit cMuteGroupsForm(QWidget* parent);
    ~cMuteGroupsForm() override;

    void SetMuteGroupNumber(UBYTE number);
    void LinkMuteSwitch(UBYTE group, UBYTE remove);
    void LinkPAFLSwitch(UBYTE bus, UBYTE group, UBYTE remove);

    UBYTE GetMuteGroupNumber() const { return mMuteGroupNumber; }
    UBYTE GetPAFLNumber() const { return mPAFLNumber; }
    const Ui_cMuteGroupsForm& Ui() const { return *mUi; }
    cSwitchWidgetDriver* GetSurfacePAFLDriver() const { return mSurfacePAFLDriver; }

public slots:
    void JumpToSoftKeysPressed();
    void PAFLChannelChanged(UBYTE PAFLNumber);

private:
    void CreateUI();
    void CreateSurfacePAFLDriver();
    QByteArray EnginePath() const;

    Ui_cMuteGroupsForm* mUi;
    UBYTE mMuteGroupNumber = 0;
    UBYTE mPAFLNumber = 0;
    cSwitchControlDriverWrapper* mMuteDriver = nullptr;
    cSwitchControlDriverWrapper* mPAFLDriver = nullptr;
    cSwitchWidgetDriver* mSurfacePAFLDriver = nullptr;
    bool mMuteLinked = false;
    bool mPAFLLinked = false;
    bool mSurfacePAFLLinked = false;
};
