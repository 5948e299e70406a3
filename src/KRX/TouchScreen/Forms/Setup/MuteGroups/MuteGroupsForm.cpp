/*
 * Keeps one page's switches bound to whichever mute group is on show. Choosing a group unlinks the
 * Mute and PAFL switches from the previous group's parameters, links them to the new group's, and
 * passes the number on to the member grid. A separate driver without a widget listens to the
 * surface's PAFL number and moves the PAFL switch to the matching bus parameter when it changes.
 * The linked flags record whether there is an old link to remove, so each unlink has to use the
 * group and bus that the link was made with.
 */
#include "KRX/TouchScreen/Forms/Setup/MuteGroups/MuteGroupsForm.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UnitPrefixes.h"
#include "KRX/KRXQtGUIComponents/SwitchStyleByName.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "KRX/TouchScreen/Core/UserInterfaceDialog.h"
#include "KRX/TouchScreen/Forms/Setup/MuteGroups/MuteGroupsQuickWidget.h"
#include "QZNet/Core/Syscall.h"
#include "QtGUIComponents/QZNetDrivers/SwitchControlDriverWrapper.h"
#include "QtGUIComponents/QZNetDrivers/SwitchWidgetDriver.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

// Coordinates are for the unscaled 770 x 502 page; the constructor scales them afterwards. The
// grid ends at 3 + 764 = 767 and 70 + 429 = 499, which leaves a 3 pixel margin at the right and
// bottom.
void Ui_cMuteGroupsForm::setupUi(QWidget* form)
{
    form->resize(770, 502);
    mMainPanel = new cStyledPanel(form);
    mMainPanel->setObjectName("mMainPanel");
    mMainPanel->setGeometry(0, 0, 770, 502);
    mMuteGroupsQuickWidget = new cMuteGroupsQuickWidget(mMainPanel);
    mMuteGroupsQuickWidget->setObjectName("mMuteGroupsQuickWidget");
    mMuteGroupsQuickWidget->setGeometry(3, 70, 764, 429);
    mTitleLabel = new cTextDisplay(QString(), cTouchScreenFontManager::Instance()->mPanelTitleStyle, mMainPanel);
    mTitleLabel->setObjectName("mTitleLabel");
    mTitleLabel->setGeometry(19, 20, 301, 30);
    // Each row holds the address of a member pointer, so the loop below stores the new switch
    // straight into the Ui field.
    const struct {
        cSwitchWidget** mSwitch;
        const char* mName;
        QRect mPlace;
    } switches[] = {{&mMuteSwitch, "mMuteSwitch", {439, 20, 55, 30}},
                    {&mPAFLSwitch, "mPAFLSwitch", {505, 20, 55, 30}},
                    {&mJumpToSoftKeyButton, "mJumpToSoftKeyButton", {610, 20, 140, 30}}};
    for (const auto& s : switches) {
        *s.mSwitch = new cSwitchWidget(mMainPanel);
        (*s.mSwitch)->setObjectName(s.mName);
        (*s.mSwitch)->setGeometry(s.mPlace);
    }
}

cMuteGroupsForm::cMuteGroupsForm(QWidget* parent) : cFormBase(parent), mUi(new Ui_cMuteGroupsForm)
{
    mUi->setupUi(this);
    cScreenScaling::ScaleWidget(this);
    setObjectName("Mute Groups Form");
    SetHelpTag("MuteGroups");
    // Without a discovery object the PAFL number stays 0 until the surface driver reports one.
    if (cSurfaceDiscovery* discovery = cSurfaceDiscovery::Instance())
        if (cSurfaceDiscoveryObjectBase* object = discovery->GetSurfaceDiscoveryObject())
            mPAFLNumber = object->GetPAFLNumber();
    CreateUI();
    CreateSurfacePAFLDriver();
    cScreenScaling::ScaleWidgetUIChildren(this);
}

cMuteGroupsForm::~cMuteGroupsForm()
{
    {
        // The lock keeps the dispatch thread from delivering to the driver while it is being
        // deleted.
        cSyscallPollLocker lock;
        delete mSurfacePAFLDriver;
        mSurfacePAFLDriver = nullptr;
    }
    // Frees just the struct of pointers; the widgets belong to the form through their Qt parents.
    delete mUi;
}

QByteArray cMuteGroupsForm::EnginePath() const { return QByteArray(UnitPrefixes::StageBox()) + kEngineObject; }

void cMuteGroupsForm::CreateUI()
{
    mUi->mMainPanel->SetStyle("GREY_BLUE_BACKGROUND_SILVER_BORDER");
    mUi->mTitleLabel->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    mUi->mTitleLabel->SetText(tr("Mute Group %1").arg(mMuteGroupNumber + 1));
    ApplySwitchStyleByName(mUi->mMuteSwitch, "LATCHING_GREY_RED");
    mUi->mMuteSwitch->SetLabelText(tr("Mute"));
    ApplySwitchStyleByName(mUi->mPAFLSwitch, "LATCHING_GREY_YELLOW");
    mUi->mPAFLSwitch->SetLabelText(tr("PAFL"));
    ApplySwitchStyleByName(mUi->mJumpToSoftKeyButton, "MOMENTARY_YELLOW");
    mUi->mJumpToSoftKeyButton->SetLabelText(tr("SoftKey Setup"));
    // Held to the end of the function, so both drivers are created while polling is locked out.
    // They are not linked to a group until SetMuteGroupNumber or, for PAFL, PAFLChannelChanged.
    cSyscallPollLocker lock;
    mMuteDriver = new cSwitchControlDriverWrapper(mUi->mMuteSwitch, kMuteDriverName);
    mPAFLDriver = new cSwitchControlDriverWrapper(mUi->mPAFLSwitch, kPAFLDriverName);
    connect(mUi->mJumpToSoftKeyButton, &cSwitchWidget::Released, this, &cMuteGroupsForm::JumpToSoftKeysPressed);
}

void cMuteGroupsForm::CreateSurfacePAFLDriver()
{
    // A second driver would overwrite the pointer, leaving the first one undeleted and still
    // calling PAFLChannelChanged.
    if (mSurfacePAFLDriver) {
        QZ_ERROR("Surface PAFL Driver alredy exists");
        return;
    }
    cSyscallPollLocker lock;
    mSurfacePAFLDriver = new cSwitchWidgetDriver(kSurfacePAFLDriverName, nullptr, nullptr);
    // Connected before the link is made, so that no value arriving through the link is missed.
    connect(mSurfacePAFLDriver, &cSwitchWidgetDriver::Pressed, this, &cMuteGroupsForm::PAFLChannelChanged);
    const QByteArray manager = QByteArray(UnitPrefixes::Surface()) + kBankSwitcherManager;
    mSurfacePAFLDriver->Link(manager.constData(), kSurfacePAFLParameter, 0, 0);
    mSurfacePAFLLinked = true;
}

// A `remove` of 0 makes the link and 1 takes it away. The group is passed in rather than read from
// mMuteGroupNumber, because on a change the old group is unlinked after the member already holds
// the new one.
void cMuteGroupsForm::LinkMuteSwitch(UBYTE group, UBYTE remove)
{
    mMuteDriver->Link(EnginePath().constData(), MuteParameter(group), remove, 1);
    mMuteLinked = remove == 0;
}

void cMuteGroupsForm::LinkPAFLSwitch(UBYTE bus, UBYTE group, UBYTE remove)
{
    // The parameter depends on both group and bus: group 2 on bus 3 gives 0x1040 + 10 * 26 + 3 =
    // 0x1147. Unlinking with a different bus would name another parameter.
    mPAFLDriver->Link(EnginePath().constData(), PAFLParameter(group, bus), remove, 1);
    mPAFLLinked = remove == 0;
}

void cMuteGroupsForm::SetMuteGroupNumber(UBYTE number)
{
    // Groups count from 0, so 7 is the last; the title shows number + 1. A refused number leaves
    // the page and its links as they were.
    if (number > 7) {
        QZ_ERROR("Invalid Mute Group - %i", int(number));
        return;
    }
    // Kept because the unlinks below must name the group the switches are still linked to.
    const UBYTE previous = mMuteGroupNumber;
    mMuteGroupNumber = number;
    if (mMuteLinked)
        LinkMuteSwitch(previous, 1);
    if (mPAFLLinked)
        LinkPAFLSwitch(mPAFLNumber, previous, 1);
    LinkMuteSwitch(number, 0);
    LinkPAFLSwitch(mPAFLNumber, number, 0);
    mUi->mMuteGroupsQuickWidget->SetMuteGroupNumber(number);
    mUi->mTitleLabel->SetText(tr("Mute Group %1").arg(number + 1));
}

void cMuteGroupsForm::PAFLChannelChanged(UBYTE PAFLNumber)
{
    // The old link goes while mPAFLNumber still holds the old bus; after the assignment its
    // parameter could no longer be worked out.
    if (mPAFLLinked)
        LinkPAFLSwitch(mPAFLNumber, mMuteGroupNumber, 1);
    mPAFLNumber = PAFLNumber;
    LinkPAFLSwitch(mPAFLNumber, mMuteGroupNumber, 0);
}

void cMuteGroupsForm::JumpToSoftKeysPressed()
{
    // The dialog is looked up through the parents at the time of the press; if none of them is
    // one, the press does nothing.
    for (QObject* p = parent(); p; p = p->parent())
        if (auto* dialog = qobject_cast<cUserInterfaceDialog*>(p)) {
            dialog->SetTFTState(TFT_SWITCH_SETUP_SURFACE);
            dialog->SetScreenState(SCREEN_STATE_SOFT_KEYS);
            return;
        }
}
