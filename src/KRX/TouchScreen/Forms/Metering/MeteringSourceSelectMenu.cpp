/*
 * Lets the user choose the point in the signal path where input or mix meters are taken, and keeps
 * both lists in step with a global network object. The channel type decides which list can be
 * edited; the other one is disabled but still follows received values. A user's choice goes from
 * the list's index signal through a row table to SendSourcePoint as one byte. In the other
 * direction EntrypointMessage queues a call to one of the New slots, which looks the row up and
 * selects it with the list's signals blocked, so that it is not sent back.
 */
#include "KRX/TouchScreen/Forms/Metering/MeteringSourceSelectMenu.h"

#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/GUIMeteringUtility.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/MeteringSourcesSlaveQObject.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/QZNetMessage.h"
#include "QZNet/Core/Syscall.h"
#include "QtGUIComponents/QZNetDrivers/ListboxControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"

// The position in each table is the row in its list. MakeList fills the list from it, the combo
// slots index it and SourceMenuRowOf searches it, so reordering a table moves all three together.
const eMeterType cMeteringSourceSelectMenu::kInputRowTypes[kInputRows] = {
    eMeterInputPostPreamp, eMeterInputPostPEQ, eMeterInputPostComp, eMeterInputPostDelay};
const eMeterType cMeteringSourceSelectMenu::kMixRowTypes[kMixRows] = {
    eMeterMixPostExt,  eMeterMixPostInsertReturn, eMeterMixPostPEQ,
    eMeterMixPostGEQ, eMeterMixPostComp,         eMeterMixPostFader};

namespace {

// The name depends on the type, so an input menu and a mix menu register under different network
// names.
const char* SourceMenuObjectName(cMeteringSourceSelectMenu::eChannelType type)
{
    return type == cMeteringSourceSelectMenu::MIX_CHANNEL ? "Mix Metering Source Point Menu"
                                                           : "Input Metering Source Point Menu";
}

// Returns -1 for a type the list does not offer, which callers take as leaving the selection
// alone. For example, eMeterInputPostComp is row 2 of the input table.
int SourceMenuRowOf(const eMeterType* types, int rows, eMeterType type)
{
    for (int row = 0; row < rows; ++row)
        if (types[row] == type)
            return row;
    return -1;
}

} // namespace

void Ui_cMeteringSourceSelectMenu::setupUi(QWidget* menu)
{
    if (menu->objectName().isEmpty())
        menu->setObjectName("cMeteringSourceSelectMenu");
    mInputSourcesCombo = new cLabeledComponent(menu);
    mInputSourcesCombo->setObjectName("mInputSourcesCombo");
    mInputSourcesCombo->setGeometry(20, 46, 220, 55);
    mMixSourcesCombo = new cLabeledComponent(menu);
    mMixSourcesCombo->setObjectName("mMixSourcesCombo");
    mMixSourcesCombo->setGeometry(20, 123, 220, 55);
}

cMeteringSourceSelectMenu::cMeteringSourceSelectMenu(eChannelType type, QWidget* parent)
    : cFormBase(parent), cNetObject(SourceMenuObjectName(type), 2, false, false), mChannelType(type),
      mUI(new Ui_cMeteringSourceSelectMenu)
{
    // EntrypointMessage passes this type through a queued call by name, and Qt can only copy such
    // an argument once its type is registered.
    qRegisterMetaType<eMeterType>("eMeterType");
    if (parent)
        setFixedSize(parent->size());
    mUI->setupUi(this);
    cScreenScaling::ScaleWidgetUIChildren(this);
    const cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    cUIManagerHolder* holder = cUIManagerHolder::Instance();

    const bool input = type == INPUT_CHANNEL;
    // MakeList selects row 0 before the index signal is connected, so building the menu does not
    // send the first row over the stored source point.
    mInputList = MakeList(kInputRowTypes, kInputRows, input);
    if (input)
        connect(mInputList, &cListSelectionWidget::CurrentIndexChanged, this,
                &cMeteringSourceSelectMenu::InputSourcePointComboChanged);
    mUI->mInputSourcesCombo->Init(tr("Input Metering Source Point"), fonts->mLabelStyle, mInputList, 2, LABEL_ABOVE);
    // Only the editable list gets a driver, and with it a link to the external controllers.
    // Without a manager holder the driver is given a null controller manager.
    if (input)
        mInputListDriver = new cListboxControlDriverWrapper(mInputList->GetUserControl(),
                                                            "Input Metering Source Point List",
                                                            holder ? holder->GetExternalControllerManager() : nullptr,
                                                            cListboxControlDriverWrapper::SWITCH_DRIVER);

    mMixList = MakeList(kMixRowTypes, kMixRows, !input);
    if (!input)
        connect(mMixList, &cListSelectionWidget::CurrentIndexChanged, this,
                &cMeteringSourceSelectMenu::MixSourcePointComboChanged);
    mUI->mMixSourcesCombo->Init(tr("Mix Metering Source Point"), fonts->mLabelStyle, mMixList, 2, LABEL_ABOVE);
    if (!input)
        mMixListDriver = new cListboxControlDriverWrapper(mMixList->GetUserControl(), "Mix Metering Source Point List",
                                                          holder ? holder->GetExternalControllerManager() : nullptr,
                                                          cListboxControlDriverWrapper::SWITCH_DRIVER);

    // A starting value that is in neither row table, so the first real input source point is not
    // taken for a repeat.
    mLastInputSourceType = eMeterNone;
    char global[sParameterLinkingCommand::kPathSize];
    const char* prefix = "";
    if (cStageBoxDiscoveryObjectBase* rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject())
        prefix = rack->GetHostPrefix();
    // Without a discovered rack the prefix stays empty and the path is the bare global name.
    snprintf(global, sizeof global, "%s%s", prefix, kGlobalObjectName);
    // Both parameters are assigned whatever the channel type, which is how the disabled list gets
    // its values too.
    CreateAssignmentsUtility(global, kInputSourceParameter, GetObjectName(), kInputSourceParameter, true, 0, 1);
    CreateAssignmentsUtility(global, kMixSourceParameter, GetObjectName(), kMixSourceParameter, true, 0, 1);
}

cMeteringSourceSelectMenu::~cMeteringSourceSelectMenu()
{
    // The struct holds just pointers; the components it names are children of this menu and are
    // deleted by Qt.
    delete mUI;
    Unregister();
}

cListSelectionWidget* cMeteringSourceSelectMenu::MakeList(const eMeterType* types, int rows, bool editable)
{
    const cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    auto* list = new cListSelectionWidget(this);
    list->Init(this, this, fonts->mListStyle, fonts->mListSelectedStyle, fonts->mListStyle,
               fonts->mListPopupStyle);
    AddListSelectionWidget(list);
    // Adds rows in table order, so a row number can index the table directly.
    for (int row = 0; row < rows; ++row)
        list->AddItem(cGUIMeteringUtility::GetMeterSourceDescription(types[row]), true);
    list->setEnabled(editable);
    list->SetCurrentIndex(0);
    return list;
}

void cMeteringSourceSelectMenu::SendSourcePoint(UWORD parameter, eMeterType type)
{
    // The type travels as a single byte, matching the one-byte length that EntrypointMessage
    // requires.
    const UBYTE value = UBYTE(type);
    cSyscallPollLocker lock;
    InformBytes(parameter, &value, 1);
}

void cMeteringSourceSelectMenu::InputSourcePointComboChanged(int ComboIndex)
{
    // An index without a table entry, such as -1 for no selection, is ignored before it can be
    // used to read the table.
    if (ComboIndex < 0 || ComboIndex >= kInputRows)
        return;
    SendSourcePoint(kInputSourceParameter, kInputRowTypes[ComboIndex]);
}

void cMeteringSourceSelectMenu::MixSourcePointComboChanged(int ComboIndex)
{
    if (ComboIndex < 0 || ComboIndex >= kMixRows)
        return;
    SendSourcePoint(kMixSourceParameter, kMixRowTypes[ComboIndex]);
}

void cMeteringSourceSelectMenu::EntrypointMessage(cQZNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (method != kInputSourceParameter && method != kMixSourceParameter) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    // Checked before the byte is read; a message that fails goes no further, neither to the slots
    // nor to other objects.
    if (!message.RequireLength(1, GetObjectName()))
        return;
    const eMeterType type = eMeterType(message.GetDataBufferUBYTE(0));
    // The slot is looked up by this text at run time, so renaming a slot without changing the
    // string still compiles but the call no longer arrives. Being queued, it touches the list from
    // the menu's own event loop.
    QMetaObject::invokeMethod(this, method == kInputSourceParameter ? "NewInputSourcePoint" : "NewMixSourcePoint",
                              Qt::QueuedConnection, Q_ARG(eMeterType, type));
    InformOtherObjects(message);
}

void cMeteringSourceSelectMenu::NewInputSourcePoint(eMeterType Type)
{
    if (Type == mLastInputSourceType)
        return;
    const int row = SourceMenuRowOf(kInputRowTypes, kInputRows, Type);
    if (row >= 0) {
        // Selecting a row sends it: the point came from the global object.
        const QSignalBlocker quiet(mInputList);
        mInputList->SetCurrentIndex(row);
    }
    // Recorded even when no row matched: the list then keeps its old selection, and a repeat of
    // the unknown type returns early.
    mLastInputSourceType = Type;
}

// Works like the input slot but remembers no last type, so a repeated value simply selects the
// same row again. For example, eMeterMixPostComp selects row 4.
void cMeteringSourceSelectMenu::NewMixSourcePoint(eMeterType Type)
{
    const int row = SourceMenuRowOf(kMixRowTypes, kMixRows, Type);
    if (row >= 0) {
        // Blocks the index signal for this scope, which would otherwise send the received point
        // out again through MixSourcePointComboChanged.
        const QSignalBlocker quiet(mMixList);
        mMixList->SetCurrentIndex(row);
    }
}
