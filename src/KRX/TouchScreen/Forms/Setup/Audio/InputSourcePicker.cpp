/*
 * Lets a page choose which socket, effects output or nothing feeds one audio receive point, and
 * shows the controls of the chosen socket's preamp. Picking a type or number changes only the
 * widgets; Validate compares them with the actual source and enables Apply and Cancel when they
 * differ. Apply asks the point manager to patch, and the display then follows the receive point's
 * change signal through Refresh and UpdateSource. The PAFL and talkback pages share this code and
 * differ where mKind is tested. Links depend on the current mSocket, so the old ones are removed
 * before it changes.
 */
#include "KRX/TouchScreen/Forms/Setup/Audio/InputSourcePicker.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/AudioReceivePoint.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/AudioSendReceivePointManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/GlobalStageBoxSceneSafesNetObject.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/GlobalSurfaceSceneSafesNetObject.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Socket.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SocketManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/FormBase.h"
#include "KRX/KRXQtGUIComponents/ProjectFontManager.h"
#include "KRX/KRXQtGUIComponents/ProjectUIUtility.h"
#include "KRX/KRXQtGUIComponents/SwitchStyleByName.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "KRX/TouchScreen/Forms/Processing/PreampForm.h"
#include "QtGUIComponents/QZNetDrivers/ListboxControlDriverWrapper.h"
#include "QtGUIComponents/QZNetDrivers/MeterWidgetDriverWrapper.h"
#include "QtGUIComponents/QZNetDrivers/QZCCExponentSwitcher.h"
#include "QtGUIComponents/QZNetDrivers/QZCCFormat.h"
#include "QtGUIComponents/QZNetDrivers/SwitchControlDriverWrapper.h"
#include "QtGUIComponents/QZNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/QZNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/MeterWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/UIUtility.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

#include <QCoreApplication>
#include <QFrame>

namespace InputSourcePickerLocal {
// These three are parameters of the preamp's object, linked in CreateDynamicChannelAssignments.
constexpr UWORD kPreampGain = 0x1001;
constexpr UWORD kPreamp48V = 0x1002;
constexpr UWORD kPreampPad = 0x1003;
constexpr double kPadExponent = -5120;

// The list entry of each socket location; -1: no entry (MixRack Xq).
const int kTypeOfLocation[cSocket::NUMBER_OF_SOCKET_LOCATIONS] = {2, 3, 4, 5, 1, 7, 8, -1, 9, 10, 11, 6};

QString CommonText(const char* text, const char* comment)
{
    return QCoreApplication::translate("cUICommonTr", text, comment);
}

cSocketManager* Sockets()
{
    return cUIManagerHolder::Instance()->GetSocketManager();
}

cAudioSendReceivePointManager* Points()
{
    return cUIManagerHolder::Instance()->GetAudioSendReceivePointManager();
}

cExternalControllerManagerBase* Controllers()
{
    return cUIManagerHolder::Instance()->GetExternalControllerManager();
}

QByteArray SurfacePrefix()
{
    // Either the discovery or its object may be absent; the prefix is then empty, as in
    // RackPrefix.
    if (cSurfaceDiscovery* discovery = cSurfaceDiscovery::Instance())
        if (cSurfaceDiscoveryObjectBase* object = discovery->GetSurfaceDiscoveryObject())
            return object->GetHostPrefix();
    return QByteArray();
}

QByteArray RackPrefix()
{
    if (cStageBoxDiscoveryObjectBase* object = cDiscovery::Instance()->GetStageBoxDiscoveryObject())
        return object->GetHostPrefix();
    return QByteArray();
}
} // namespace InputSourcePickerLocal

cInputSourcePicker::cInputSourcePicker(ePageKind kind, const sInputSourcePickerWidgets& widgets, cFormBase* page,
                                       const sInputSourcePickerNames& names)
    : QObject(page), mKind(kind), mWidgets(widgets), mPage(page)
{
    // The drivers wrap widgets that StyleWidgets has initialised, and the connections need the
    // socket representer that CreateDrivers makes, so the three steps keep this order.
    StyleWidgets();
    CreateDrivers(names);
    connect(mWidgets.mSourceList, &cListSelectionWidget::CurrentIndexChanged, this,
            &cInputSourcePicker::SourceTypeChanged);
    connect(mSocketRepresenter, &cUserControlDataRepresenter::TextChanged, this,
            &cInputSourcePicker::SocketNumberChanged);
    connect(mWidgets.mApplyButton, &cSwitchWidget::Released, this, &cInputSourcePicker::Apply);
    connect(mWidgets.mCancelButton, &cSwitchWidget::Released, this, &cInputSourcePicker::Cancel);
    // StyleWidgets selected the unassigned row before the signal was connected, so the matching
    // state, with a hidden socket frame and an empty socket list, is set up by hand here.
    SourceTypeChanged(eUnassigned);
}

cInputSourcePicker::~cInputSourcePicker()
{
    // The switcher is a net object of its own, not a widget's driver.
    delete mPadExponentSwitcher;
}

void cInputSourcePicker::StyleWidgets()
{
    using InputSourcePickerLocal::CommonText;
    cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    const sInputSourcePickerWidgets& w = mWidgets;

    w.mSourceList->Init(mPage, mPage, fonts->mListStyle, fonts->mListSelectedStyle, fonts->mListStyle,
                        fonts->mListPopupStyle);
    // Only the PAFL page has its list height and help tag set here.
    if (mKind == ePAFLPage) {
        w.mSourceList->setFixedHeight(35);
        if (w.mSourceList->GetPopup())
            w.mSourceList->GetPopup()->SetHelpTag("SocketTypeSelect");
    }
    // Rows are added in the order of the source type values, so a row number is used directly as a
    // type everywhere else. Inserting a row means changing the enumeration, the location table and
    // the getter table together.
    for (UBYTE index = 0; index < kNumberOfSourceTypes; ++index)
        w.mSourceList->AddItem(SourceTypeText(index), true);
    w.mSourceList->SetCurrentIndex(eUnassigned);

    w.mSocketField->Init(fonts->mProjectFontManager->mStyleArial14_FFFFFF, cValueWidget::DISPLAY_STYLE_NORMAL);
    w.mSocketField->setFixedSize(80, 40);
    for (cTextDisplay* label : {w.mSocketLabel, w.mSocketDescription})
        label->SetFontStyle(fonts->mLabelStyle);
    w.mSocketLabel->SetText(CommonText("Socket", "Processing control"));

    ApplySwitchStyleByName(w.mApplyButton, "MOMENTARY_GREEN");
    w.mApplyButton->SetLabelText(CommonText("Apply", "Button label"));
    ApplySwitchStyleByName(w.mCancelButton, "MOMENTARY_RED");
    w.mCancelButton->SetLabelText(CommonText("Cancel", "Button label"));
    // Nothing has been changed yet, so both keys start disabled; from here on Validate decides.
    w.mApplyButton->setEnabled(false);
    w.mCancelButton->setEnabled(false);

    const sFontStyle& label = fonts->mLabelStyle;
    ApplySwitchStyleByName(w.m48VSwitch, "LATCHING_GREY_RED");
    w.m48VSwitch->SetPressAndHoldMode(true);
    // The caption component made here becomes what ShowLabelled shows or hides, so caption and
    // control disappear together.
    cUIUtility::Label(w.m48VSwitch, CommonText("48V (Hold)", "Processing control"), label, QSize(55, 30));
    w.mGainValue->Init(fonts->mProjectFontManager->mStyleArial14_FFFFFF, cValueWidget::DISPLAY_STYLE_SLIDER);
    cUIUtility::Label(w.mGainValue, CommonText("Gain", "Processing control"), label, QSize(80, 40));
    ApplySwitchStyleByName(w.mPadSwitch, "LATCHING_GREY_GREEN");
    cUIUtility::Label(w.mPadSwitch, CommonText("PAD", "Processing control"), label, QSize(55, 30));

    cProjectFontManager* project = fonts->mProjectFontManager;
    ApplySwitchStyleByName(w.mSceneSafeSwitch, "LATCHING_GREY_BLUE");
    w.mSceneSafeSwitch->SetFonts(project->mStyleArial12_1D1D1D, project->mStyleArial12_D1D3D4,
                                 project->mStyleArial12_505050);
    // The talkback page translates the button's text, the PAFL page keeps it as it is.
    w.mSceneSafeSwitch->SetLabelText(mKind == eTalkbackPage ? CommonText("Safe", "Processing control")
                                                            : QStringLiteral("Safe"));
    cUIUtility::Label(w.mSceneSafeSwitch, CommonText("Scene Recall", "Button label"), label, QSize(55, 30));

    w.mTrimValue->Init(fonts->mProjectFontManager->mStyleArial14_FFFFFF, cValueWidget::DISPLAY_STYLE_SLIDER);
    cUIUtility::Label(w.mTrimValue, CommonText("Trim", "Processing control"), label, QSize(80, 40));
    w.mTrimMeter->Init(-12288, 0, cMeterWidget::eMeterStyle(0), nullptr, 4608);
}

void cInputSourcePicker::CreateDrivers(const sInputSourcePickerNames& names)
{
    using namespace InputSourcePickerLocal;
    const sInputSourcePickerWidgets& w = mWidgets;
    // The driver names come from the page, so each picker can register its controls under names of
    // its own.
    mSourceDriver = new cListboxControlDriverWrapper(w.mSourceList->GetUserControl(),
                                                     names.mSourceList, Controllers(),
                                                     cListboxControlDriverWrapper::SWITCH_DRIVER);
    // Starts on default data; SourceTypeChanged swaps in the numbering that belongs to the chosen
    // source type.
    mSocketRepresenter = new cUserControlDataRepresenter(w.mSocketField, names.mSocketField,
                                                         cProjectUIUtility::GetDefaultRepresentedData(), Controllers(),
                                                         cUserControl::LINEAR_DELTA, false, nullptr);
    m48VDriver = new cSwitchControlDriverWrapper(w.m48VSwitch, names.m48VSwitch);
    // The driver receives only a raw pointer to the format, so a member of the picker holds it.
    mGainFormat =
        std::make_unique<cQZCCFormat>(cQZCCFormat::PADDED_GAIN_OFFSET_DB, cQZCCFormat::NO_DECIMAL_PLACES, false);
    mGainDriver = new cUserControlDriverWrapper(mGainFormat.get(), w.mGainValue, names.mGainValue,
                                                0x8500, 0xBC00, false, Controllers(), cUserControl::LINEAR);
    // The value box and the pad's exponent switcher below both use the gain driver's interpreter,
    // which is how the pad can affect the gain shown. The gain driver therefore has to be created
    // before either.
    w.mGainValue->ConnectToValueInterpreter(mGainDriver->GetValueInterpreter());
    mPadDriver = new cSwitchControlDriverWrapper(w.mPadSwitch, names.mPadSwitch);
    mPadExponentSwitcher = new cQZCCExponentSwitcher(names.mPadExponentSwitcher,
                                                     mGainDriver->GetValueInterpreter(), 0, kPadExponent, nullptr);
    mSceneSafeDriver = new cSwitchControlDriverWrapper(w.mSceneSafeSwitch, names.mSceneSafeSwitch);
    mTrimFormat =
        std::make_unique<cQZCCFormat>(cQZCCFormat::GAIN_OFFSET_DB_FORCE_ZERO, cQZCCFormat::ONE_DECIMAL_PLACE, false);
    mTrimDriver = new cUserControlDriverWrapper(mTrimFormat.get(), w.mTrimValue, names.mTrimValue, 0x6800,
                                                0x9800, false, Controllers(), cUserControl::LINEAR);
    w.mTrimValue->ConnectToValueInterpreter(mTrimDriver->GetValueInterpreter());
    mMeterDriver = new cMeterWidgetDriverWrapper(w.mTrimMeter, names.mTrimMeter);
}

QString cInputSourcePicker::SourceTypeText(UBYTE index)
{
    // The first thirteen entries of the channel source lists, in their order.
    return index < kNumberOfSourceTypes ? cPreampForm::SourceSelectText(index) : QString();
}

int cInputSourcePicker::SourceTypeOfLocation(int location)
{
    // Gives -1 both for a location out of range and for one without a list entry: location 4 gives
    // type 1, location 11 gives type 6, location 7 gives -1.
    if (location < 0 || location >= cSocket::NUMBER_OF_SOCKET_LOCATIONS)
        return -1;
    return InputSourcePickerLocal::kTypeOfLocation[location];
}

QList<cSocket*> cInputSourcePicker::GetInputSocketsBySourceSelectIndex(UBYTE index) const
{
    // The talkback page lists USB through the socket manager's own USB list,
    // which is the same list; only the entries without a socket list refuse.
    int location = -1;
    // Searches the location table backwards, from type to location. Each type stands in it once,
    // so type 6 finds location 11, while unassigned and the effects entry find nothing and leave
    // -1.
    for (int candidate = 0; candidate < cSocket::NUMBER_OF_SOCKET_LOCATIONS; ++candidate)
        if (InputSourcePickerLocal::kTypeOfLocation[candidate] == index)
            location = candidate;
    if (location < 0) {
        if (mKind == ePAFLPage)
            QZ_ERROR("Unhandeled Source Select Index: %d", int(index));
        else
            QZ_ERROR("Unhandeled Source Select Index");
        return {};
    }
    cSocketManager* sockets = InputSourcePickerLocal::Sockets();
    // The list is empty when there is no socket manager, and callers have to cope with that.
    return sockets ? sockets->GetInputSockets(cSocket::eSocketLocation(location)) : QList<cSocket*>();
}

sRepresentedData* cInputSourcePicker::GetInputSocketsDataRepresenterBySourceSelectIndex(UBYTE index) const
{
    // Without a socket manager the default numbering is returned, so the representer always has
    // data to show.
    cSocketManager* sockets = InputSourcePickerLocal::Sockets();
    if (!sockets)
        return cProjectUIUtility::GetDefaultRepresentedData();
    using tGetter = sRepresentedData* (cSocketManager::*)(bool);
    // The numbering of each entry's sockets, entry 1 first.
    static const tGetter kGetters[] = {&cSocketManager::GetMixRackInputSocketsRepresentedData,
                                       &cSocketManager::GetSurfaceInputSocketsRepresentedData,
                                       &cSocketManager::GetSurfaceCorvexInputSocketsRepresentedData,
                                       &cSocketManager::GetSurfaceIOPortAInputSocketsRepresentedData,
                                       &cSocketManager::GetSurfaceIOPortBInputSocketsRepresentedData,
                                       &cSocketManager::GetSurfaceUSBInputSocketsRepresentedData,
                                       &cSocketManager::GetMixRackCorvex12InputSocketsRepresentedData,
                                       &cSocketManager::GetMixRackCorvex34InputSocketsRepresentedData,
                                       &cSocketManager::GetMixRackIOPortAInputSocketsRepresentedData,
                                       &cSocketManager::GetMixRackIOPortBInputSocketsRepresentedData,
                                       &cSocketManager::GetMixRackIOPortCInputSocketsRepresentedData};
    if (index >= eMixRackSockets && index <= eMixRackIOPort3) {
        // The talkback page numbers every location but its own two plainly.
        if (mKind == eTalkbackPage && index != eMixRackSockets && index != eSurfaceSockets)
            return cProjectUIUtility::GetDefaultRepresentedData();
        // The getter is taken out of the table before the call: unoptimised
        // GCC with the bounds check evaluates an index inside a call through
        // a member pointer on one branch only and checks garbage on the other.
        const tGetter getter = kGetters[index - eMixRackSockets];
        // The table follows the order of the source types, with the first entry at position 0:
        // type 3 takes the getter at position 2. A new type in this range needs its getter at the
        // same place.
        return (sockets->*getter)(false);
    }
    if (mKind == ePAFLPage)
        QZ_ERROR("Unhandeled Source Select Index: %d", int(index));
    else
        QZ_ERROR("Unhandeled Source Select Index");
    return sockets->GetDefaultRepresentedData(false);
}

void cInputSourcePicker::SetReceivePoint(cAudioReceivePoint* point, bool follow)
{
    // Without this a point shown earlier would go on refreshing the picker after another one has
    // been set.
    if (mReceivePoint)
        disconnect(mReceivePoint, nullptr, this, nullptr);
    mReceivePoint = point;
    // Without follow the source is shown once, by the Refresh below, and later changes are not
    // tracked. The queued connection runs the slot from the event loop, after the point has
    // finished its own change, and Refresh then reads the source anew.
    if (point && follow)
        connect(point, &cAudioReceivePoint::SendPointHasChanged, this, &cInputSourcePicker::SendPointHasChanged,
                Qt::QueuedConnection);
    Refresh();
}

// ---- choosing -------------------------------------------------------------------

void cInputSourcePicker::SourceTypeChanged(int index)
{
    using InputSourcePickerLocal::CommonText;
    const sInputSourcePickerWidgets& w = mWidgets;
    // This first check sees the new type with the old number. It keeps the keys up to date even
    // when an unknown index returns early; the check at the end covers the replaced numbering.
    Validate();
    if (index >= eMixRackSockets && index <= eMixRackIOPort3) {
        w.mSocketLabel->SetText(CommonText("Socket", "Processing control"));
        w.mSocketFrame->show();
        w.mSocketLabel->show();
        // List and numbering are fetched for the same type, since the number shown is used as a
        // position in mSocketList.
        mSocketList = GetInputSocketsBySourceSelectIndex(UBYTE(index));
        mSocketRepresenter->SetDataSet(GetInputSocketsDataRepresenterBySourceSelectIndex(UBYTE(index)));
        // The talkback page leaves its own two locations unrestricted.
        const bool restrict =
            mKind == ePAFLPage || (index != eMixRackSockets && index != eSurfaceSockets);
        // The range ends at the last position and the choice returns to the first: 16 sockets give
        // 0 to 15. An empty list gives 0 to 0 instead of a wrapped -1, and Apply then refuses
        // position 0.
        if (restrict)
            mSocketRepresenter->SetMinMaxDataAndValue(0, UWORD(std::max(0, mSocketList.size() - 1)), 0);
    } else if (index == eRackFX) {
        w.mSocketLabel->SetText(CommonText("FX Output", "Processing control"));
        w.mSocketFrame->show();
        // Effects outputs are not sockets; Apply uses the number itself, so no socket list is
        // kept.
        mSocketList.clear();
        mSocketRepresenter->SetDataSet(cProjectUIUtility::GetFXUnitOutputRepresentedData());
    } else if (index == eUnassigned) {
        // The number field gives up its connection before its frame is hidden, as there is no
        // number to choose without a source.
        w.mSocketField->PublicRequestDisconnection();
        w.mSocketFrame->hide();
        mSocketList.clear();
        mSocketRepresenter->SetDataSet(cProjectUIUtility::GetDefaultRepresentedData());
    } else {
        if (mKind == ePAFLPage)
            QZ_ERROR("Unhandled source type selection: %d", index);
        else
            QZ_ERROR("Unhandled selection, %d", index);
        // An unknown index leaves the socket list and the numbering as they were.
        return;
    }
    Validate();
}

void cInputSourcePicker::SocketNumberChanged()
{
    Validate();
    QString description;
    const UWORD selected = mSocketRepresenter->GetSelectedData();
    // Only USB sockets show a description. The bounds check also covers 0xFFFF, which UpdateSource
    // sets for a socket missing from the list; the text is then empty.
    if (mWidgets.mSourceList->CurrentIndex() == eUSB && selected < mSocketList.size())
        description = mSocketList[selected]->GetLocationDescription();
    mWidgets.mSocketDescription->SetText(description);
}

void cInputSourcePicker::CurrentSourceOf(int& type, int& number) const
{
    // A missing receive point, a missing source and a source without a parent all report type 0
    // and number 0, the same as the unassigned row.
    type = 0;
    number = 0;
    cAudioSendPoint* source = mReceivePoint ? mReceivePoint->GetSendPoint() : nullptr;
    const int parent = source ? int(source->GetParentType()) : int(PARENT_NONE);
    if (parent == PARENT_NONE)
        return;
    if (parent == PARENT_FX_UNIT) {
        type = eRackFX;
        // For effects the number comes straight from the audio source and not from a list
        // position.
        number = source->GetAudioSource().mNumber;
        return;
    }
    if (parent == PARENT_SOCKET) {
        auto* socket = dynamic_cast<cSocket*>(source->GetParent());
        // A parent that is not a cSocket gives location -1, which SourceTypeOfLocation refuses, so
        // the null pointer is never used further.
        const int location = socket ? int(socket->GetLocation()) : -1;
        const int index = SourceTypeOfLocation(location);
        if (index < 0) {
            if (mKind == ePAFLPage)
                QZ_ERROR("Unknown Socket Type %d", location);
            // Marks a source that has no row in the list, as distinct from type 0, which means no
            // source.
            type = kNoType;
            number = 0;
            return;
        }
        type = index;
        // The position is looked up in the list now on display. While another type is selected the
        // socket is normally not found, but the types already differ then, so the keys are enabled
        // anyway.
        number = mSocketList.indexOf(socket);
        return;
    }
    if (mKind == ePAFLPage)
        QZ_ERROR("Unhandled cAudioSendPoint ParentType: %d", parent);
    else
        QZ_ERROR("Unhandled cAudioSendPoint ParentType");
    type = kNoType;
}

void cInputSourcePicker::Validate()
{
    int type = 0;
    int number = 0;
    CurrentSourceOf(type, number);
    // A difference in either type or number is enough: with socket position 3 patched and 5 shown
    // for the same type, both keys are enabled; going back to 3 disables them again.
    const bool dirty =
        type != mWidgets.mSourceList->CurrentIndex() || number != int(mSocketRepresenter->GetSelectedData());
    mWidgets.mApplyButton->setEnabled(dirty);
    mWidgets.mCancelButton->setEnabled(dirty);
}

void cInputSourcePicker::Apply()
{
    cAudioSendReceivePointManager* points = InputSourcePickerLocal::Points();
    // Without a manager or a receive point there is nothing to patch, and the widgets stay as they
    // are.
    if (!points || !mReceivePoint)
        return;
    // The talkback page releases the number field before the choice is read.
    if (mKind == eTalkbackPage)
        mWidgets.mSocketField->PublicRequestDisconnection();
    const int index = mWidgets.mSourceList->CurrentIndex();
    const UWORD selected = mSocketRepresenter->GetSelectedData();
    cAudioSendPoint* source = nullptr;
    if (index >= eMixRackSockets && index <= eMixRackIOPort3) {
        // A position past the list (a location without sockets) is never patched.
        if (selected >= mSocketList.size()) {
            QZ_ERROR("No socket %d of source type %d to patch", int(selected), index);
            return;
        }
        source = mSocketList[selected]->GetSendPoint();
    } else if (index == eRackFX) {
        // The selected number is passed on as the effects output number, matching what
        // CurrentSourceOf reports for such a source.
        source = points->GetSendPoint(eAudioSourceFXOutput, selected);
    } else if (index == eUnassigned) {
        // Unassigning is also a patch: the receive point is given the manager's muted send point.
        source = points->GetMutedChannelSendPoint();
    } else {
        if (mKind == ePAFLPage)
            QZ_ERROR("Unhandled source type selection: %d", index);
        else
            QZ_ERROR("Unhandled selection, %d", index);
        return;
    }
    // A missing send point is logged and the present patch is left alone.
    if (!source) {
        QZ_ERROR("No send point for source type %d, number %d", index, int(selected));
        return;
    }
    // The new source comes back through the receive point's SendPointHasChanged.
    points->PerformTaskSetTargetToHaveSource(mReceivePoint, source);
}

void cInputSourcePicker::Cancel()
{
    // Shows the source that is really patched again, which puts type and number back and so
    // disables the keys through Validate. Nothing is sent to the point manager.
    UpdateSource(mReceivePoint ? mReceivePoint->GetSendPoint() : nullptr);
}

void cInputSourcePicker::UpdateSource(cAudioSendPoint* source)
{
    // The scene safe link is found through mSocket, so it has to be removed while mSocket is still
    // the old socket. The call with 0 near the end makes the link for the new one.
    CreateDynamicSocketAssignments(mKind == ePAFLPage ? 255 : 1);
    // The connection to HasPreampChanged is renewed on each pass; without this disconnect a socket
    // shown repeatedly would call the slot several times per change.
    if (mSocket)
        disconnect(mSocket, nullptr, this, nullptr);
    const int parent = source ? int(source->GetParentType()) : int(PARENT_NONE);
    bool hasSource = true;
    if (parent == PARENT_SOCKET) {
        auto* socket = dynamic_cast<cSocket*>(source->GetParent());
        mSocket = socket;
        const int location = socket ? int(socket->GetLocation()) : -1;
        const int index = SourceTypeOfLocation(location);
        if (index < 0) {
            // A socket whose location has no row is shown as unassigned. The PAFL page keeps it as
            // mSocket, so its preamp controls can still appear; the talkback page drops it.
            mWidgets.mSourceList->SetCurrentIndex(eUnassigned);
            if (mKind == ePAFLPage)
                QZ_ERROR("Unknown Socket Type %d", location);
            else
                mSocket = nullptr;
            mSocketRepresenter->SetSelectedData(0);
        } else {
            mWidgets.mSourceList->SetCurrentIndex(index);
            // The talkback page refills list and numbering itself, even if the row did not change;
            // the PAFL page relies on the list's CurrentIndexChanged. Either way this must happen
            // before the socket is looked up in mSocketList.
            if (mKind == eTalkbackPage)
                SourceTypeChanged(index);
            const int position = mSocketList.indexOf(socket);
            // A socket missing from the list becomes 0xFFFF, a position past any offered one, so
            // it is not mistaken for the first socket.
            mSocketRepresenter->SetSelectedData(position < 0 ? UWORD(0xFFFF) : UWORD(position));
        }
    } else if (parent == PARENT_FX_UNIT) {
        mSocket = nullptr;
        mWidgets.mSourceList->SetCurrentIndex(eRackFX);
        if (mKind == eTalkbackPage)
            SourceTypeChanged(eRackFX);
        mSocketRepresenter->SetSelectedData(source->GetAudioSource().mNumber);
    } else if (parent == PARENT_NONE) {
        mSocket = nullptr;
        // Only a source without a parent counts as none. An unhandled parent type is logged,
        // leaves the selection alone and still counts as a source.
        hasSource = false;
        mWidgets.mSourceList->SetCurrentIndex(eUnassigned);
        if (mKind == eTalkbackPage)
            SourceTypeChanged(eUnassigned);
        mSocketRepresenter->SetSelectedData(0);
    } else {
        mSocket = nullptr;
        if (mKind == ePAFLPage)
            QZ_ERROR("Unhandled cAudioSendPoint ParentType: %d", parent);
        else
            QZ_ERROR("Unhandled cAudioSendPoint ParentType");
    }
    // On the PAFL page trim is available for any source; on the talkback page it follows the
    // preamp, through ShowPreamp.
    if (mKind == ePAFLPage)
        ShowTrim(hasSource);
    // With no socket the preamp controls are hidden, as they are for a socket that has no preamp
    // at the moment.
    ShowPreamp(mSocket && mSocket->HasPreamp());
    if (mSocket)
        connect(mSocket, &cSocket::HasPreampChanged, this, &cInputSourcePicker::HasPreampHasChanged);
    CreateDynamicSocketAssignments(0);
    // Called directly because setting the same type and number again need not raise a signal; it
    // brings the description and the two keys up to date.
    SocketNumberChanged();
    // Comes last, so a receiver finds the widgets, the links and mSocket already settled.
    emit SourceShown(hasSource);
}

void cInputSourcePicker::SendPointHasChanged()
{
    Refresh();
}

void cInputSourcePicker::HasPreampHasChanged()
{
    // A preamp that appears or disappears needs a full pass, since both the visible controls and
    // the links may change.
    Refresh();
}

void cInputSourcePicker::Refresh()
{
    // The preamp links are removed through the old mSocket, UpdateSource may then replace it, and
    // the last call links the new one. In another order the controls would stay tied to the preamp
    // of the socket left behind.
    CreateDynamicChannelAssignments(1);
    UpdateSource(mReceivePoint ? mReceivePoint->GetSendPoint() : nullptr);
    CreateDynamicChannelAssignments(0);
}

// ---- the preamp -----------------------------------------------------------------

void cInputSourcePicker::CreateDynamicChannelAssignments(UBYTE remove)
{
    using namespace InputSourcePickerLocal;
    // Tests whether the socket could have a preamp, not whether it has one now; ShowPreamp decides
    // on visibility separately. A socket without a preamp name is skipped for removing as well as
    // for adding.
    if (!mSocket || !mSocket->CouldHavePreamp() || !mSocket->GetPreampName())
        return;
    const char* preamp = mSocket->GetPreampName();
    m48VDriver->Link(preamp, kPreamp48V, remove, 1);
    mPadDriver->Link(preamp, kPreampPad, remove, 1);
    // The pad parameter feeds two receivers, the key and the exponent switcher, so the gain
    // reading follows the pad as well as the key does.
    mPadExponentSwitcher->Link(preamp, kPreampPad, remove);
    mGainDriver->Link(preamp, kPreampGain, remove, true);
}

void cInputSourcePicker::CreateDynamicSocketAssignments(UBYTE remove)
{
    using namespace InputSourcePickerLocal;
    // The same test is used for adding and removing, so both calls act on the same sockets.
    if (!mSocket || !mSocket->CouldHavePreamp())
        return;
    QByteArray target;
    // The location tells which unit keeps the socket's scene safe: rack sockets use the rack's
    // manager object, surface sockets the surface's, each with its own host prefix. Other
    // locations are logged and get no link.
    switch (mSocket->GetLocation()) {
    case cSocket::LOC_MIXRACK_LOCAL:
    case cSocket::LOC_MIXRACK_CORVEX_12:
    case cSocket::LOC_MIXRACK_CORVEX_34:
        target = RackPrefix() + cGlobalStageBoxSceneSafesNetObject::kManagerName;
        break;
    case cSocket::LOC_SURFACE_LOCAL:
    case cSocket::LOC_SURFACE_CORVEX:
        target = SurfacePrefix() + cGlobalSurfaceSceneSafesNetObject::kManagerName;
        break;
    default:
        QZ_ERROR("Unhandled Socket");
        return;
    }
    // The manager object is shared by many sockets; the socket's own parameter selects its entry.
    // The byte array stays alive until the call has returned.
    mSceneSafeDriver->Link(target.constData(), mSocket->GetSceneSafeParam(), remove, 1);
}

void cInputSourcePicker::ShowLabelled(QWidget* control, bool show)
{
    // A labelled control lives in its caption's component.
    QWidget* wrapper = control->parentWidget();
    (wrapper ? wrapper : control)->setVisible(show);
}

void cInputSourcePicker::ShowPreamp(bool show)
{
    const sInputSourcePickerWidgets& w = mWidgets;
    // The casts give the braced list a single element type; without them the loop would not
    // compile, as the widgets have different classes.
    for (QWidget* control : {static_cast<QWidget*>(w.m48VSwitch), static_cast<QWidget*>(w.mGainValue),
                             static_cast<QWidget*>(w.mPadSwitch), static_cast<QWidget*>(w.mSceneSafeSwitch)})
        ShowLabelled(control, show);
    // On the talkback page trim comes and goes with the preamp controls. The PAFL page sets it
    // from UpdateSource instead, so this call must not override it there.
    if (mKind == eTalkbackPage)
        ShowTrim(show);
}

void cInputSourcePicker::ShowTrim(bool show)
{
    mTrimShown = show;
    // Goes through the caption's component, so the trim label is hidden together with its value.
    ShowLabelled(mWidgets.mTrimValue, show);
    // The talkback page's meter stands in the HPF panel and stays.
    if (mKind == ePAFLPage)
        mWidgets.mTrimMeter->setVisible(show);
}
