/*
 * Joins a list of source points and two switches to the rack's settings by two different paths.
 * The switches are linked through their drivers and need no further code here. A row picked in the
 * list goes through SourcePointComboChanged to InformBytes, while a value from the net arrives in
 * EntrypointMessage and is queued to ShowSourcePoint, which moves the list. Both directions end in
 * SourcePointChanged. The row index is itself the value sent, so the order of the text table is
 * part of the protocol.
 */
#include "KRX/TouchScreen/Forms/Processing/DirectOutSourceSelectMenu.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXCommon/UserProfile/UserProfile.h"
#include "KRX/KRXQtGUIComponents/BlockingWidget.h"
#include "KRX/KRXQtGUIComponents/SwitchStyleByName.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/QZNetMessage.h"
#include "QZNet/Core/Syscall.h"
#include "QtGUIComponents/QZNetDrivers/ListboxControlDriverWrapper.h"
#include "QtGUIComponents/QZNetDrivers/SwitchControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"

#include <QCoreApplication>

namespace {

// This number is used at both ends of the link: for the rack's setting and for the menu's own net
// object, where EntrypointMessage compares incoming methods with it.
constexpr UWORD kDirectOutSourcePoint = 0x1000;
constexpr UWORD kDirectOutFollowFader = 0x1001;
constexpr UWORD kDirectOutFollowMute = 0x1002;

// The rows of the list and the source point each sends, in order.
const char* const kDirectOutSourceTexts[cDirectOutSourceSelectMenu::kNumberOfSourcePoints] = {
    QT_TRANSLATE_NOOP("Audio Source Points", "Post PreAmp"),   QT_TRANSLATE_NOOP("Audio Source Points", "Post LPF"),
    QT_TRANSLATE_NOOP("Audio Source Points", "Post Gate"),     QT_TRANSLATE_NOOP("Audio Source Points", "Post Ins A Ret"),
    QT_TRANSLATE_NOOP("Audio Source Points", "Post PEQ"),      QT_TRANSLATE_NOOP("Audio Source Points", "Post Comp"),
    QT_TRANSLATE_NOOP("Audio Source Points", "Post Ins B Ret"), QT_TRANSLATE_NOOP("Audio Source Points", "Post Delay")};

} // namespace

void Ui_cDirectOutSourceSelectMenu::setupUi(QWidget* menu)
{
    if (menu->objectName().isEmpty())
        menu->setObjectName("cDirectOutSourceSelectMenu");
    menu->resize(270, 180);
    menu->setWindowTitle(QString());
    mSourcesCombo = new cLabeledComponent(menu);
    mSourcesCombo->setObjectName("mSourcesCombo");
    mSourcesCombo->setGeometry(30, 53, 211, 50);
    mFollowFaderButton = new cSwitchWidget(menu);
    mFollowFaderButton->setObjectName("mFollowFaderButton");
    mFollowFaderButton->setGeometry(30, 124, 100, 35);
    mFollowMuteButton = new cSwitchWidget(menu);
    mFollowMuteButton->setObjectName("mFollowMuteButton");
    mFollowMuteButton->setGeometry(140, 124, 100, 35);
    QMetaObject::connectSlotsByName(menu);
}

cDirectOutSourceSelectMenu::cDirectOutSourceSelectMenu(QWidget* parent)
    : cFormBase(parent), cNetObject("Direct Out Source Menu", 1, false, false), mUI(new Ui_cDirectOutSourceSelectMenu)
{
    setObjectName("cDirectOutSourceSelectMenu");
    mUI->setupUi(this);
    const cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    cUIManagerHolder* holder = cUIManagerHolder::Instance();

    mSourceList = new cListSelectionWidget(this);
    mSourceList->Init(this, this, fonts->mListStyle, fonts->mListSelectedStyle, fonts->mListStyle,
                      fonts->mListPopupStyle);
    AddListSelectionWidget(mSourceList);
    // QT_TRANSLATE_NOOP only marks the texts for extraction; the lookup happens here, with the
    // same context string. Rows are added in table order, which keeps index and value equal.
    for (const char* text : kDirectOutSourceTexts)
        mSourceList->AddItem(QCoreApplication::translate("Audio Source Points", text), true);
    // The first row is selected before the signal is connected, so this default does not run
    // SourcePointComboChanged and is not sent to the rack.
    mSourceList->SetCurrentIndex(0);
    connect(mSourceList, &cListSelectionWidget::CurrentIndexChanged, this,
            &cDirectOutSourceSelectMenu::SourcePointComboChanged);
    // The labelled frame comes from setupUi and the list from this constructor, so both must exist
    // before they are joined here.
    mUI->mSourcesCombo->Init(tr("Global Direct Output Source"), fonts->mLabelStyle, mSourceList, 2, LABEL_ABOVE);
    mListDriver = new cListboxControlDriverWrapper(mSourceList->GetUserControl(), "Direct Out Source List",
                                                   holder->GetExternalControllerManager(),
                                                   cListboxControlDriverWrapper::SWITCH_DRIVER);

    ApplySwitchStyleByName(mUI->mFollowFaderButton, "LATCHING_GREY_GREEN");
    mUI->mFollowFaderButton->SetLabelText(tr("Follow Fader"));
    mFollowFaderDriver = new cSwitchControlDriverWrapper(mUI->mFollowFaderButton, "Direct Out Follow Fader Switch");
    ApplySwitchStyleByName(mUI->mFollowMuteButton, "LATCHING_GREY_GREEN");
    mUI->mFollowMuteButton->SetLabelText(tr("Follow Mute"));
    mFollowMuteDriver = new cSwitchControlDriverWrapper(mUI->mFollowMuteButton, "Direct Out Follow Mute Switch");

    char rack[64];
    const char* prefix = "";
    if (cStageBoxDiscoveryObjectBase* object = cDiscovery::Instance()->GetStageBoxDiscoveryObject())
        prefix = object->GetHostPrefix();
    // All three links below use this one name. snprintf cuts it to 63 characters and a terminator
    // if the prefix is long.
    snprintf(rack, sizeof rack, "%s%s", prefix, "Global Direct Outputs");
    // Linked after the list is made, because a reported value ends in ShowSourcePoint, which uses
    // mSourceList.
    CreateAssignmentsUtility(rack, kDirectOutSourcePoint, GetObjectName(), kDirectOutSourcePoint, true, 0, 1);
    mFollowFaderDriver->Link(rack, kDirectOutFollowFader, 0, 1);
    mFollowMuteDriver->Link(rack, kDirectOutFollowMute, 0, 1);

    mPermissionBlock = new cPermissionBlockingWidget(this, eUP_AudioSettings);
}

cDirectOutSourceSelectMenu::~cDirectOutSourceSelectMenu()
{
    // Unregister comes first, while the object is still whole, since EntrypointMessage needs a
    // live object to queue its call to.
    Unregister();
    delete mUI;
}

void cDirectOutSourceSelectMenu::SourcePointComboChanged(int ComboIndex)
{
    // Indexes below 0 or from 8 up are neither sent nor announced.
    if (ComboIndex < 0 || ComboIndex >= kNumberOfSourcePoints)
        return;
    // Row 2, "Post Gate", goes out as the single byte 2.
    const UBYTE value = UBYTE(ComboIndex);
    {
        // The inner braces end the lock before the signal is emitted, so slots connected to it do
        // not run under it.
        cSyscallPollLocker lock;
        InformBytes(kDirectOutSourcePoint, &value, 1);
    }
    emit SourcePointChanged();
}

void cDirectOutSourceSelectMenu::EntrypointMessage(cQZNetMessage& message)
{
    // Only the source point is handled here; other methods are left to the base class.
    if (message.mMethod != kDirectOutSourcePoint) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    // A message without its one byte is dropped before byte 0 is read, and is not passed on
    // either.
    if (!message.RequireLength(1, GetObjectName()))
        return;
    // Widgets may be touched only on the GUI thread, so the change is queued there. The byte is
    // read now and stored as an int in the queued call, which therefore does not depend on the
    // message staying alive. The slot is found by its name at run time, so renaming it without
    // changing this string would still compile.
    QMetaObject::invokeMethod(this, "ShowSourcePoint", Qt::QueuedConnection,
                              Q_ARG(int, message.GetDataBufferUBYTE(0)));
    InformOtherObjects(message);
}

void cDirectOutSourceSelectMenu::ShowSourcePoint(int SourcePoint)
{
    // A point outside the list selects no row.
    if (SourcePoint < kNumberOfSourcePoints)
        mSourceList->SetCurrentIndex(SourcePoint);
    // Emitted for a point without a row too: 9 leaves the list where it was and still announces a
    // change. The value comes from an unsigned byte, so only the upper bound needs a test.
    emit SourcePointChanged();
}
