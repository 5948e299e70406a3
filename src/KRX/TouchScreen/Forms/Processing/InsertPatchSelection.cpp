// The insert page's patch editor: the send and return panels, the pairing
// rules between them, reading the current patch, the points "Apply" hands
// over and the dirty test behind Apply and Cancel.
#include "KRX/TouchScreen/Forms/Processing/InsertForm.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/AudioReceivePoint.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/AudioSendReceivePointManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/FXRack.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/FXUnit.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Socket.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SocketManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/ProjectUIUtility.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "QtGUIComponents/QZNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

#include <QCoreApplication>

namespace InsertPatchLocal {
// The values of each list's items, top to bottom.
const std::vector<eSourceSelection> kWithNone = {
    eSourceUnassigned,     eSourceRackFX,         eSourceSurfaceSockets, eSourceSurfaceZv56,
    eSourceSurfaceIOPort4, eSourceSurfaceIOPort5, eSourceMixRackSockets, eSourceMixRackZv12,
    eSourceMixRackZv34,    eSourceMixRackIOPort1, eSourceMixRackIOPort2, eSourceMixRackIOPort3};
// Dropping the first two entries leaves the socket values alone, so an index here is two lower
// than in the full table: eSourceSurfaceSockets is index 0 in this one and index 2 in the other.
// It is built from the table above at start-up and therefore has to stay defined after it.
const std::vector<eSourceSelection> kSocketsOnly(kWithNone.begin() + 2, kWithNone.end());

// The socket location of each selection 1 to 10.
const int kLocationOfSelection[] = {-1,
                                    cSocket::LOC_SURFACE_LOCAL,
                                    cSocket::LOC_SURFACE_CORVEX,
                                    cSocket::LOC_SURFACE_IO_PORT_A,
                                    cSocket::LOC_SURFACE_IO_PORT_B,
                                    cSocket::LOC_MIXRACK_LOCAL,
                                    cSocket::LOC_MIXRACK_CORVEX_12,
                                    cSocket::LOC_MIXRACK_CORVEX_34,
                                    cSocket::LOC_MIXRACK_IO_PORT_A,
                                    cSocket::LOC_MIXRACK_IO_PORT_B,
                                    cSocket::LOC_MIXRACK_IO_PORT_C};

// The range check relies on the enumerators from eSourceSurfaceSockets to eSourceMixRackIOPort3
// being consecutive. It also guards the index into kLocationOfSelection, so a new socket type
// needs a place inside this range and an entry in that table.
bool IsSocketSelection(int selection)
{
    return selection >= eSourceSurfaceSockets && selection <= eSourceMixRackIOPort3;
}

// The text is looked up in the translation context cUICommonTr. Calling tr() in the form would
// search the form's own context and miss these shared entries.
QString CommonText(const char* text)
{
    return QCoreApplication::translate("cUICommonTr", text);
}

// A null point and a point whose target type is INVALID_TARGET both count as unassigned, so
// callers may pass the result of a lookup unchecked.
bool IsAssigned(const cAudioReceivePoint* point)
{
    return point && point->GetAudioTarget().meType != INVALID_TARGET;
}

// On the source side the muted channel is the mark for "nothing patched", which is why this
// overload compares with another constant than the one for receive points.
bool IsAssigned(const cAudioSendPoint* point)
{
    return point && point->GetAudioSource().meType != SOURCE_MUTED_CHANNEL;
}

// Gives null for a null point, for a point owned by something else and for a failed cast. Two null
// results compare equal, so a caller that compares units has to make sure that one of them is not
// null.
template <typename tPoint> cFXUnit* UnitOf(const tPoint* point)
{
    return point && point->GetParentType() == PARENT_FX_UNIT ? dynamic_cast<cFXUnit*>(point->GetParent()) : nullptr;
}

// The counterpart of UnitOf for sockets. A point has one parent type, so at most one of the two
// gives a result for the same point.
template <typename tPoint> cSocket* SocketOf(const tPoint* point)
{
    return point && point->GetParentType() == PARENT_SOCKET ? dynamic_cast<cSocket*>(point->GetParent()) : nullptr;
}

// A send can feed several points and this looks at the first alone. The dirty test reads the full
// list where the number of destinations matters.
cAudioReceivePoint* FirstDestination(const cAudioSendPoint* send)
{
    return send ? send->GetFirstReceivePoint() : nullptr;
}

// A source that feeds an FX unit counts as stereo when the channel whose
// insert send it is is one side of a stereo pair.
bool TreatSourceAsStereo(const cAudioSendPoint* source)
{
    if (!source || source->GetParentType() != PARENT_CHANNEL)
        return false;
    // The cast may still give null although the parent type fits, so the channel is checked before
    // it is asked.
    auto* channel = dynamic_cast<cChannel*>(source->GetParent());
    return channel && channel->IsStereo();
}

// A unit is a dual-mono insert while its two inputs are fed by the insert
// sends of two different mono channels.
bool IsDualMonoInsert(const cFXUnit* unit)
{
    if (!unit)
        return false;
    // The sends are found backwards, from each input to the point that feeds it. A missing input
    // and an input without a feed both end as null and rule out dual mono below.
    cAudioSendPoint* first = unit->GetAudioReceivePoint(0) ? unit->GetAudioReceivePoint(0)->GetSendPoint() : nullptr;
    cAudioSendPoint* second = unit->GetAudioReceivePoint(1) ? unit->GetAudioReceivePoint(1)->GetSendPoint() : nullptr;
    if (!first || !second || first == second || first->GetParentType() != PARENT_CHANNEL ||
        second->GetParentType() != PARENT_CHANNEL)
        return false;
    // One mono channel feeding both inputs through different sends is no dual-mono insert either,
    // hence the comparison of the channels in addition to that of the sends.
    auto* left = dynamic_cast<cChannel*>(first->GetParent());
    auto* right = dynamic_cast<cChannel*>(second->GetParent());
    return left && right && left != right && !left->IsStereo() && !right->IsStereo();
}

cFXUnit* FXUnit(UWORD number)
{
    cFXRack* rack = cUIManagerHolder::Instance()->GetFXRack();
    // The number is compared before it is narrowed to a UBYTE. The other way round 256 would
    // become 0 and pick the first unit instead of none.
    return rack && number < cInsertForm::kNumberOfFXUnits ? rack->GetFXUnit(UBYTE(number)) : nullptr;
}
} // namespace InsertPatchLocal

// ---- lists and sockets ----------------------------------------------------------

int cInsertForm::SocketLocationFromSelection(eSourceSelection selection)
{
    // NUMBER_OF_SOCKET_LOCATIONS serves as the "no location" result. OutputSockets and
    // InputSockets compare with it before they cast the value to a location.
    if (!InsertPatchLocal::IsSocketSelection(selection)) {
        QZ_ERROR("Selection is not a socket type");
        return cSocket::NUMBER_OF_SOCKET_LOCATIONS;
    }
    return InsertPatchLocal::kLocationOfSelection[selection];
}

eSourceSelection cInsertForm::SelectionFromSocketLocation(int location)
{
    // The search starts at the first socket selection, so the -1 that fills index 0 of the table
    // cannot match. Callers have to treat eSourceUnassigned as "not found".
    for (int selection = eSourceSurfaceSockets; selection <= eSourceMixRackIOPort3; ++selection)
        if (InsertPatchLocal::kLocationOfSelection[selection] == location)
            return eSourceSelection(selection);
    QZ_ERROR("Invalid socket for insert");
    return eSourceUnassigned;
}

QList<cSocket*> cInsertForm::OutputSockets(eSourceSelection selection) const
{
    cSocketManager* sockets = cUIManagerHolder::Instance()->GetSocketManager();
    // A selection that is no socket type is logged by this call and ends in an empty list, which
    // the range code then turns into a field with the single value 0.
    const int location = SocketLocationFromSelection(selection);
    if (!sockets || location >= cSocket::NUMBER_OF_SOCKET_LOCATIONS)
        return {};
    return sockets->GetOutputSockets(cSocket::eSocketLocation(location));
}

QList<cSocket*> cInsertForm::InputSockets(eSourceSelection selection) const
{
    cSocketManager* sockets = cUIManagerHolder::Instance()->GetSocketManager();
    const int location = SocketLocationFromSelection(selection);
    if (!sockets || location >= cSocket::NUMBER_OF_SOCKET_LOCATIONS)
        return {};
    return sockets->GetInputSockets(cSocket::eSocketLocation(location));
}

void cInsertForm::CreateSelectionLists()
{
    Ui_cInsertForm& ui = *mUi;
    cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    struct sList {
        cListSelectionWidget* list;
        const std::vector<eSourceSelection>* items;
        const char* help;
    };
    // Items are added in the order of the table, because GetSelection and SetSelection translate
    // between index and value through the same table. Adding or sorting items in the widget alone
    // would shift the meaning of the entries behind them.
    for (const sList& entry :
         {sList{ui.mSendLeftTargetSelect, &InsertPatchLocal::kWithNone, "InsertSendTargetSelect"},
          sList{ui.mSendRightTargetSelect, &InsertPatchLocal::kSocketsOnly, "InsertSendTargetSelect"},
          sList{ui.mReturnSourceSelect, &InsertPatchLocal::kWithNone, "InsertReturnSourceSelect"}}) {
        entry.list->Init(this, this, fonts->mListStyle, fonts->mListSelectedStyle, fonts->mListStyle,
                         fonts->mListPopupStyle);
        if (entry.list->GetPopup())
            entry.list->GetPopup()->SetHelpTag(entry.help);
        for (eSourceSelection selection : *entry.items)
            entry.list->AddItem(new cSourcesListItem(selection, entry.list), true);
        // Index 0 means unassigned in the two full lists but the surface sockets in the right send
        // list, which has no unassigned entry.
        entry.list->SetCurrentIndex(0);
    }
    cSocketManager* sockets = cUIManagerHolder::Instance()->GetSocketManager();
    const QList<cSocket*> rack = sockets ? sockets->GetInputSockets(cSocket::LOC_MIXRACK_LOCAL) : QList<cSocket*>();
    mSendLeftSockets = mSendRightSockets = mReturnSockets = rack;
}

eSourceSelection cInsertForm::GetSelection(cListSelectionWidget* list) const
{
    // The list has to be paired with the table it was filled from. Index 0 of the right send list
    // read through the full table would come out as unassigned.
    const std::vector<eSourceSelection>& items =
        list == mUi->mSendRightTargetSelect ? InsertPatchLocal::kSocketsOnly : InsertPatchLocal::kWithNone;
    const int index = list->CurrentIndex();
    // An index of -1 or one past the table reads as unassigned. The index is tested for being
    // negative first, since the cast to size_t would turn -1 into a huge number.
    return index >= 0 && size_t(index) < items.size() ? items[size_t(index)] : eSourceUnassigned;
}

void cInsertForm::SetSelection(eSourceSelection selection, cListSelectionWidget* list)
{
    const std::vector<eSourceSelection>& items =
        list == mUi->mSendRightTargetSelect ? InsertPatchLocal::kSocketsOnly : InsertPatchLocal::kWithNone;
    // A value the list does not offer leaves the list as it is, for example eSourceRackFX given to
    // the right send list.
    for (size_t index = 0; index < items.size(); ++index)
        if (items[index] == selection) {
            list->SetCurrentIndex(int(index));
            return;
        }
}

bool cInsertForm::SetSocketRange(cUserControlDataRepresenter* field, sRepresentedData*& last, sRepresentedData* set,
                                 int highest)
{
    // An empty socket list arrives as -1, which would become 65535 as a UWORD. Raising it to 0
    // first keeps the field on the single value 0.
    const UWORD top = UWORD(std::max(0, highest));
    // Here last is the caller's member for this one field, so each field remembers its own data
    // set. With a new set the old value has lost its meaning, for example a unit number turning
    // into a socket index, and the field starts at 0.
    if (set != last) {
        last = set;
        field->SetDataSet(set);
        field->SetMinMaxDataAndValue(0, top, 0);
        return true;
    }
    // While the patch is being read, a field whose range already fits keeps its value, and false
    // tells the caller that the value still counts. A choice made by hand does not get here with
    // mUpdatingToPatch set, so it starts again at 0.
    if (mUpdatingToPatch && field->DoesRangeMatch(field->GetValue(0), std::max(field->GetValue(top), field->GetValue(0))))
        return false;
    field->SetMinMaxDataAndValue(0, top, 0);
    return true;
}

void cInsertForm::SetFXUnitRange(cUserControlDataRepresenter* field, sRepresentedData*& last)
{
    sRepresentedData* set = cProjectUIUtility::GetFXUnitRepresentedData();
    // Storing the set in last also matters for the way back: the next SetSocketRange sees a
    // different set and replaces the unit range with a socket range.
    if (set != last) {
        last = set;
        field->SetDataSet(set, 0);
        return;
    }
    // A list choice by hand starts at the first unit. During a patch read the value is left alone,
    // because the caller sets the unit's number right after the list.
    if (!mUpdatingToPatch)
        field->SetSelectedData(0);
}

void cInsertForm::ShowRightSend(bool show)
{
    Ui_cInsertForm& ui = *mUi;
    for (QWidget* widget : {static_cast<QWidget*>(ui.mSendRightTargetSelect), static_cast<QWidget*>(ui.mSendRightSocketLabel),
                            static_cast<QWidget*>(ui.mSendRightSocketValue), static_cast<QWidget*>(ui.mSendRightDescription)})
        widget->setVisible(show);
}

// ---- the lists' handlers ---------------------------------------------------------

void cInsertForm::SendLeftTargetSelectChanged(int)
{
    // The index argument is unused and the selection is read from the list itself. That lets
    // UpdateToSendPoint call this handler directly with 0 to bring the sockets and the range in
    // line with the list.
    if (!mChannel)
        return;
    using InsertPatchLocal::CommonText;
    // The lists and fields pass through half-changed states below, which the dirty test must not
    // judge. The result has to reach PerformTestForDirtyStatus at the end, so there must be no
    // early return from here on.
    const bool own = SuspendTestForDirtyStatus();
    Ui_cInsertForm& ui = *mUi;
    const eSourceSelection selection = GetSelection(ui.mSendLeftTargetSelect);
    if (InsertPatchLocal::IsSocketSelection(selection)) {
        if (IsStereo()) {
            ui.mSendLeftSocketLabel->SetText(CommonText("Left Socket"));
            ui.mSendRightSocketLabel->SetText(CommonText("Right Socket"));
            ShowRightSend(true);
            mSendRightSockets = OutputSockets(GetSelection(ui.mSendRightTargetSelect));
        } else {
            // A mono channel has one send, so the right controls go away.
            // CreateChannelInsertTargetAndSourcePoints ignores their value as long as the channel
            // is not stereo.
            ui.mSendLeftSocketLabel->SetText(CommonText("Socket"));
            ShowRightSend(false);
        }
        ui.mSendLeftSocketLabel->show();
        ui.mSendLeftSocketValue->show();
        ui.mSendLeftDescription->show();
        ui.mSendLeftSecondDescription->hide();
        mSendLeftSockets = OutputSockets(selection);
        // An FX unit is only used at both ends. Once the send leaves the rack, a return that still
        // stands on it is set to unassigned and has to be chosen again.
        if (GetSelection(ui.mReturnSourceSelect) == eSourceRackFX)
            SetSelection(eSourceUnassigned, ui.mReturnSourceSelect);
        // The field's driver takes a new value on its next delivery: the
        // socket it was asked for is the one the right side starts after.
        const bool reset = SetSocketRange(mSendLeftSocketRepresenter, mSendLeftDataSet,
                                          cProjectUIUtility::GetDefaultRepresentedData(), mSendLeftSockets.size() - 1);
        // A stereo pair starts on two neighbouring sockets.
        SetSelection(selection, ui.mSendRightTargetSelect);
        // After a reset the left side counts as 0 and the right side is asked for 1. When the
        // range was kept and the left field stands on 6, the right side gets 7.
        const UWORD next = UWORD((reset ? 0 : mSendLeftSocketRepresenter->GetSelectedData()) + 1);
        // The right side stays within its list. With 8 sockets the top is 7, so a left value of 7
        // gives 7 on the right as well. TestForDirtyStatus then sees both sends on one socket and
        // keeps Apply disabled.
        const int rightTop = std::max(0, mSendRightSockets.size() - 1);
        mSendRightSocketRepresenter->SetSelectedData(UWORD(std::min<int>(next, rightTop)));
    } else if (selection == eSourceRackFX) {
        ui.mSendLeftSocketLabel->SetText(CommonText("FX Unit"));
        for (QWidget* widget : {static_cast<QWidget*>(ui.mSendLeftSocketLabel), static_cast<QWidget*>(ui.mSendLeftSocketValue),
                                static_cast<QWidget*>(ui.mSendLeftDescription),
                                static_cast<QWidget*>(ui.mSendLeftSecondDescription)})
            widget->show();
        // One unit number covers both sides, since the points handed over take inputs 0 and 1 of
        // that unit. A field for the right side would have nothing to choose.
        ShowRightSend(false);
        // The return follows onto the rack. ReturnSourceSelectChanged does the same in the other
        // direction, and testing for a difference first lets the mutual update end once both lists
        // agree.
        if (GetSelection(ui.mReturnSourceSelect) != eSourceRackFX)
            SetSelection(eSourceRackFX, ui.mReturnSourceSelect);
        SetFXUnitRange(mSendLeftSocketRepresenter, mSendLeftDataSet);
    } else if (selection == eSourceUnassigned) {
        // The field is hidden but keeps its value. That does no harm, as the value is not read
        // while the list stands on unassigned.
        for (QWidget* widget : {static_cast<QWidget*>(ui.mSendLeftSocketLabel), static_cast<QWidget*>(ui.mSendLeftSocketValue),
                                static_cast<QWidget*>(ui.mSendLeftDescription),
                                static_cast<QWidget*>(ui.mSendLeftSecondDescription)})
            widget->hide();
        ShowRightSend(false);
        if (GetSelection(ui.mReturnSourceSelect) == eSourceRackFX)
            SetSelection(eSourceUnassigned, ui.mReturnSourceSelect);
    } else {
        QZ_ERROR("Unhandled selection: %d", int(selection));
    }
    PerformTestForDirtyStatus(own);
}

void cInsertForm::SendRightTargetSelectChanged(int)
{
    if (!mChannel)
        return;
    const bool own = SuspendTestForDirtyStatus();
    Ui_cInsertForm& ui = *mUi;
    // Only a stereo channel refreshes the right socket list. In mono the list keeps its former
    // content, and the range set below is that of a hidden field.
    if (IsStereo()) {
        ui.mSendRightSocketLabel->SetText(InsertPatchLocal::CommonText("Right Socket"));
        ShowRightSend(true);
        mSendRightSockets = OutputSockets(GetSelection(ui.mSendRightTargetSelect));
    } else {
        ShowRightSend(false);
    }
    SetSocketRange(mSendRightSocketRepresenter, mSendRightDataSet, cProjectUIUtility::GetDefaultRepresentedData(),
                   mSendRightSockets.size() - 1);
    PerformTestForDirtyStatus(own);
}

void cInsertForm::ReturnSourceSelectChanged(int)
{
    if (!mChannel)
        return;
    using InsertPatchLocal::CommonText;
    const bool own = SuspendTestForDirtyStatus();
    Ui_cInsertForm& ui = *mUi;
    const eSourceSelection selection = GetSelection(ui.mReturnSourceSelect);
    if (InsertPatchLocal::IsSocketSelection(selection)) {
        ui.mReturnSocketLabel->SetText(CommonText("Socket"));
        ui.mReturnSocketLabel->show();
        ui.mReturnSocketValue->show();
        ui.mReturnDescription->show();
        ui.mReturnSecondDescription->setVisible(IsStereo());
        // The sockets have to be fetched before the range is set, because the top of the range
        // comes from the size of this list.
        mReturnSockets = InputSockets(selection);
        if (GetSelection(ui.mSendLeftTargetSelect) == eSourceRackFX)
            SetSelection(eSourceUnassigned, ui.mSendLeftTargetSelect);
        // A stereo return takes socket n and its neighbour n + 1, so the last start is two below
        // the size. With 8 sockets the field runs from 0 to 6, and 6 stands for sockets 6 and 7.
        if (IsStereo())
            SetSocketRange(mReturnSocketRepresenter, mReturnDataSet, cProjectUIUtility::GetStereoRepresentedData(),
                           mReturnSockets.size() - 2);
        else
            SetSocketRange(mReturnSocketRepresenter, mReturnDataSet, cProjectUIUtility::GetDefaultRepresentedData(),
                           mReturnSockets.size() - 1);
    } else if (selection == eSourceRackFX) {
        ui.mReturnSocketLabel->SetText(CommonText("FX Unit"));
        for (QWidget* widget : {static_cast<QWidget*>(ui.mReturnSocketLabel), static_cast<QWidget*>(ui.mReturnSocketValue),
                                static_cast<QWidget*>(ui.mReturnDescription),
                                static_cast<QWidget*>(ui.mReturnSecondDescription)})
            widget->show();
        // This is the other half of the rule that a unit is used at both ends: choosing the rack
        // for the return moves the send there too.
        if (GetSelection(ui.mSendLeftTargetSelect) != eSourceRackFX)
            SetSelection(eSourceRackFX, ui.mSendLeftTargetSelect);
        SetFXUnitRange(mReturnSocketRepresenter, mReturnDataSet);
    } else if (selection == eSourceUnassigned) {
        for (QWidget* widget : {static_cast<QWidget*>(ui.mReturnSocketLabel), static_cast<QWidget*>(ui.mReturnSocketValue),
                                static_cast<QWidget*>(ui.mReturnDescription),
                                static_cast<QWidget*>(ui.mReturnSecondDescription)})
            widget->hide();
        if (GetSelection(ui.mSendLeftTargetSelect) == eSourceRackFX)
            SetSelection(eSourceUnassigned, ui.mSendLeftTargetSelect);
    } else {
        QZ_ERROR("Unhandled selection: %d", int(selection));
    }
    PerformTestForDirtyStatus(own);
}

// ---- the socket fields' handlers and what their descriptions follow -------------

void cInsertForm::Follow(QMetaObject::Connection& connection, cAudioSendPoint* point, cTextDisplay* display)
{
    // The old connection has to go before the new one is made. Otherwise the display would still
    // receive texts from the point it showed before.
    disconnect(connection);
    connection = {};
    if (!point) {
        display->SetText(QString());
        return;
    }
    connection = connect(point, &cAudioSendPoint::DescriptionChanged, display, &cTextDisplay::TextChanged);
    // The signal reports later changes only, so the present description is written once by hand.
    display->SetText(point->GetDescription());
}

void cInsertForm::Follow(QMetaObject::Connection& connection, cAudioReceivePoint* point, cTextDisplay* display)
{
    // The same steps for a receive point: the send panel shows what feeds a target, the return
    // panel shows where a source already goes.
    disconnect(connection);
    connection = {};
    if (!point) {
        display->SetText(QString());
        return;
    }
    connection = connect(point, &cAudioReceivePoint::DescriptionChanged, display, &cTextDisplay::TextChanged);
    display->SetText(point->GetDescription());
}

void cInsertForm::SendLeftSocketViewChanged(QString)
{
    if (!mChannel)
        return;
    const bool own = SuspendTestForDirtyStatus();
    Ui_cInsertForm& ui = *mUi;
    // Both connections are dropped before the selection is looked at, because the unassigned
    // branch does not call Follow. Without this the previous points would go on writing into the
    // descriptions.
    disconnect(mSendLeftFollowed);
    disconnect(mSendLeftSecondFollowed);
    const eSourceSelection selection = GetSelection(ui.mSendLeftTargetSelect);
    // The same number is a socket index or an FX unit number, depending on the list. It therefore
    // has to be read together with the selection.
    const UWORD data = mSendLeftSocketRepresenter->GetSelectedData();
    if (InsertPatchLocal::IsSocketSelection(selection)) {
        // An index past the list gives a null socket, and Follow then clears the description. This
        // can matter while the list has changed and the field has not caught up yet.
        cSocket* socket = data < mSendLeftSockets.size() ? mSendLeftSockets[data] : nullptr;
        cAudioReceivePoint* receive = socket ? socket->GetReceivePoint() : nullptr;
        // The text names the send that feeds this output socket now, so the user sees what is
        // already patched there before applying.
        Follow(mSendLeftFollowed, receive ? receive->GetSendPoint() : nullptr, ui.mSendLeftDescription);
    } else if (selection == eSourceRackFX) {
        if (cFXUnit* unit = InsertPatchLocal::FXUnit(data)) {
            // Both inputs are followed separately, since two different channels can feed them.
            Follow(mSendLeftFollowed, unit->GetAudioReceivePoint(0)->GetSendPoint(), ui.mSendLeftDescription);
            Follow(mSendLeftSecondFollowed, unit->GetAudioReceivePoint(1)->GetSendPoint(),
                   ui.mSendLeftSecondDescription);
            // A unit chosen by touch is chosen for the return as well.
            if (mSendLeftSocketRepresenter->IsChangeByDrag() && mReturnSocketRepresenter->GetSelectedData() != data)
                mReturnSocketRepresenter->SetSelectedData(data);
        }
    } else if (selection != eSourceUnassigned) {
        QZ_ERROR("Unhandled selection: %d", int(selection));
    }
    PerformTestForDirtyStatus(own);
}

void cInsertForm::SendRightSocketViewChanged(QString)
{
    if (!mChannel)
        return;
    const bool own = SuspendTestForDirtyStatus();
    disconnect(mSendRightFollowed);
    // The right list offers sockets only, so the value needs no look at the selection. An index
    // past the list leaves the text unchanged.
    const UWORD data = mSendRightSocketRepresenter->GetSelectedData();
    if (data < mSendRightSockets.size()) {
        cAudioReceivePoint* receive = mSendRightSockets[data]->GetReceivePoint();
        Follow(mSendRightFollowed, receive ? receive->GetSendPoint() : nullptr, mUi->mSendRightDescription);
    }
    PerformTestForDirtyStatus(own);
}

void cInsertForm::ReturnSocketViewChanged(QString)
{
    if (!mChannel)
        return;
    const bool own = SuspendTestForDirtyStatus();
    Ui_cInsertForm& ui = *mUi;
    disconnect(mReturnFollowed);
    disconnect(mReturnSecondFollowed);
    const eSourceSelection selection = GetSelection(ui.mReturnSourceSelect);
    const UWORD data = mReturnSocketRepresenter->GetSelectedData();
    if (InsertPatchLocal::IsSocketSelection(selection)) {
        if (data < mReturnSockets.size()) {
            // An input socket is a source, so the panel shows where its signal goes already,
            // limited to the first destination.
            cAudioSendPoint* send = mReturnSockets[data]->GetSendPoint();
            Follow(mReturnFollowed, InsertPatchLocal::FirstDestination(send), ui.mReturnDescription);
            if (IsStereo() && data + 1 < mReturnSockets.size())
                Follow(mReturnSecondFollowed,
                       InsertPatchLocal::FirstDestination(mReturnSockets[data + 1]->GetSendPoint()),
                       ui.mReturnSecondDescription);
            else
                ui.mReturnSecondDescription->SetText(QString());
        }
    } else if (selection == eSourceRackFX) {
        if (cFXUnit* unit = InsertPatchLocal::FXUnit(data)) {
            Follow(mReturnFollowed, InsertPatchLocal::FirstDestination(unit->GetAudioSendPoint(0)),
                   ui.mReturnDescription);
            // The second output is followed only while its destination is assigned. Otherwise its
            // line is left blank instead of showing the description of an unassigned point.
            cAudioReceivePoint* second = InsertPatchLocal::FirstDestination(unit->GetAudioSendPoint(1));
            if (InsertPatchLocal::IsAssigned(second))
                Follow(mReturnSecondFollowed, second, ui.mReturnSecondDescription);
            else
                ui.mReturnSecondDescription->SetText(QString());
            // A drag on the return moves the send field to the same unit. Values set by code do
            // not pass this test, and comparing first keeps the two fields from setting each other
            // again and again.
            if (mReturnSocketRepresenter->IsChangeByDrag() && mSendLeftSocketRepresenter->GetSelectedData() != data)
                mSendLeftSocketRepresenter->SetSelectedData(data);
        }
    } else if (selection != eSourceUnassigned) {
        QZ_ERROR("Unhandled selection: %d", int(selection));
    }
    PerformTestForDirtyStatus(own);
}

// ---- reading the current patch ---------------------------------------------------

void cInsertForm::UpdateToSendPoint()
{
    if (!mChannel)
        return;
    using InsertPatchLocal::CommonText;
    const bool own = SuspendTestForDirtyStatus();
    // The flag makes SetSocketRange and SetFXUnitRange keep fitting values while the handlers run
    // below. It has to be cleared on the way out, or later choices by hand would no longer start
    // at the first entry.
    mUpdatingToPatch = true;
    Ui_cInsertForm& ui = *mUi;
    cAudioReceivePoint* dest = InsertPatchLocal::FirstDestination(mChannel->GetInsertSendPoint(mInsertPoint));
    // The "current" texts come from the patch itself and not from the panels, so they stay the
    // same while the user edits the choice.
    ui.mCurrentSendLeftDescription->SetText(dest ? dest->GetDescription() : QString());
    // The partner's send counts for a stereo channel only. In mono this stays null even if
    // mPairedSendPoint is set.
    cAudioReceivePoint* partnerDest = IsStereo() ? InsertPatchLocal::FirstDestination(mPairedSendPoint) : nullptr;
    if (IsStereo()) {
        ui.mCurrentSendRightDescription->SetText(partnerDest ? partnerDest->GetDescription() : QString());
        ui.mCurrentSendRightDescription->show();
        ui.mCurrentSendRightLabel->show();
        ui.mCurrentSendLeftLabel->SetText(tr("Current Left:"));
    } else {
        ui.mCurrentSendRightDescription->hide();
        ui.mCurrentSendRightLabel->hide();
        ui.mCurrentSendLeftLabel->SetText(tr("Current:"));
    }

    if (cSocket* socket = InsertPatchLocal::SocketOf(dest)) {
        const eSourceSelection selection = SelectionFromSocketLocation(socket->GetLocation());
        if (selection == eSourceUnassigned)
            QZ_ERROR("Invalid Insert Location: %d", int(socket->GetLocation()));
        else
            SetSelection(selection, ui.mSendLeftTargetSelect);
        // The handler has to run before the index is set, because it fetches the sockets and may
        // put the field back to 0. Setting the index first could lose it.
        SendLeftTargetSelectChanged(0);
        mSendLeftSocketRepresenter->SetSelectedData(UWORD(socket->GetSocketIndex()));
        if (IsStereo()) {
            // The left handler has just moved the right side to the same socket type and the next
            // index. The partner's real patch now replaces that guess, as the two sides may sit on
            // different socket types.
            if (cSocket* right = InsertPatchLocal::SocketOf(partnerDest)) {
                const eSourceSelection rightSelection = SelectionFromSocketLocation(right->GetLocation());
                if (rightSelection == eSourceUnassigned)
                    QZ_ERROR("Invalid Insert Location: %d", int(right->GetLocation()));
                else
                    SetSelection(rightSelection, ui.mSendRightTargetSelect);
                SendRightTargetSelectChanged(0);
                mSendRightSocketRepresenter->SetSelectedData(UWORD(right->GetSocketIndex()));
            } else {
                // The partner's send goes to no socket, so the right field falls back to the first
                // entry. The dirty test reports such a mixed pair as inconsistent.
                mSendRightSocketRepresenter->SetSelectedData(0);
            }
        }
    } else if (cFXUnit* unit = InsertPatchLocal::UnitOf(dest)) {
        SetSelection(eSourceRackFX, ui.mSendLeftTargetSelect);
        mSendLeftSocketRepresenter->SetSelectedData(unit->GetFXUnitNumber());
    } else if (!dest || !InsertPatchLocal::IsAssigned(dest)) {
        SetSelection(eSourceUnassigned, ui.mSendLeftTargetSelect);
        mSendLeftSocketRepresenter->SetSelectedData(0);
        if (IsStereo())
            mSendRightSocketRepresenter->SetSelectedData(0);
    } else {
        // Reached when the destination is assigned but belongs to neither a socket nor an FX unit.
        // The lists then keep what they showed before.
        QZ_ERROR("I don't think we should get this far.");
    }
    // Cleared before the closing call, so that whatever the dirty test leads to no longer counts
    // as part of reading the patch.
    mUpdatingToPatch = false;
    PerformTestForDirtyStatus(own);
}

void cInsertForm::UpdateToReceivePoint()
{
    if (!mChannel)
        return;
    const bool own = SuspendTestForDirtyStatus();
    mUpdatingToPatch = true;
    Ui_cInsertForm& ui = *mUi;
    // A return has one source at most, so no list of points has to be read here as on the send
    // side.
    cAudioSendPoint* src = mChannel->GetInsertReturnPoint(mInsertPoint)->GetSendPoint();
    ui.mCurrentReturnDescription->SetText(src ? src->GetDescription() : QString());
    if (!src || !InsertPatchLocal::IsAssigned(src)) {
        SetSelection(eSourceUnassigned, ui.mReturnSourceSelect);
        mReturnSocketRepresenter->SetSelectedData(0);
    } else if (cFXUnit* unit = InsertPatchLocal::UnitOf(src)) {
        SetSelection(eSourceRackFX, ui.mReturnSourceSelect);
        mReturnSocketRepresenter->SetSelectedData(unit->GetFXUnitNumber());
    } else if (cSocket* socket = InsertPatchLocal::SocketOf(src)) {
        const eSourceSelection selection = SelectionFromSocketLocation(socket->GetLocation());
        if (selection == eSourceUnassigned)
            QZ_ERROR("Invalid Insert Location: %d", int(socket->GetLocation()));
        else
            SetSelection(selection, ui.mReturnSourceSelect);
        // As with the send, the sockets and the range come first and the index last, since the
        // handler may set the field to 0.
        ReturnSourceSelectChanged(0);
        mReturnSocketRepresenter->SetSelectedData(UWORD(socket->GetSocketIndex()));
    } else {
        QZ_ERROR("I don't think we should get this far.");
    }
    mUpdatingToPatch = false;
    PerformTestForDirtyStatus(own);
}

// ---- what Apply hands over and the dirty test ------------------------------------

cChannel::sChannelInsertTargetAndSourcePoints cInsertForm::CreateChannelInsertTargetAndSourcePoints() const
{
    cChannel::sChannelInsertTargetAndSourcePoints points;
    // Starting with unassigned points means that an index out of range, an unknown selection or a
    // mono channel's right side still yields a complete result.
    points.mInsertSendTargetLHS = points.mInsertSendTargetRHS = UnassignedTarget();
    points.mInsertReturnSourceLHS = points.mInsertReturnSourceRHS = UnassignedSource();
    const Ui_cInsertForm& ui = *mUi;

    const eSourceSelection send = GetSelection(ui.mSendLeftTargetSelect);
    const UWORD left = mSendLeftSocketRepresenter->GetSelectedData();
    if (InsertPatchLocal::IsSocketSelection(send)) {
        if (left < mSendLeftSockets.size())
            points.mInsertSendTargetLHS = mSendLeftSockets[left]->GetReceivePoint();
        // The right field matters in stereo only. For a mono channel sent to a socket the right
        // target stays unassigned.
        const UWORD right = mSendRightSocketRepresenter->GetSelectedData();
        if (IsStereo() && right < mSendRightSockets.size())
            points.mInsertSendTargetRHS = mSendRightSockets[right]->GetReceivePoint();
    } else if (send == eSourceRackFX) {
        if (cFXUnit* unit = InsertPatchLocal::FXUnit(left)) {
            // Both inputs are handed over even for a mono channel. The dirty test relies on this
            // when it asks for the same unit on the left and right targets.
            points.mInsertSendTargetLHS = unit->GetAudioReceivePoint(0);
            points.mInsertSendTargetRHS = unit->GetAudioReceivePoint(1);
        }
    } else if (send != eSourceUnassigned) {
        QZ_ERROR("Unhandled selection: %d", int(send));
        return points;
    }

    const eSourceSelection ret = GetSelection(ui.mReturnSourceSelect);
    const UWORD n = mReturnSocketRepresenter->GetSelectedData();
    if (InsertPatchLocal::IsSocketSelection(ret)) {
        if (n < mReturnSockets.size()) {
            // A stereo return uses two neighbouring sockets: with n at 4 the left side comes from
            // index 4 and the right side from index 5.
            points.mInsertReturnSourceLHS = mReturnSockets[n]->GetSendPoint();
            if (IsStereo() && n + 1 < mReturnSockets.size())
                points.mInsertReturnSourceRHS = mReturnSockets[n + 1]->GetSendPoint();
        }
    } else if (ret == eSourceRackFX) {
        if (cFXUnit* unit = InsertPatchLocal::FXUnit(n)) {
            points.mInsertReturnSourceLHS = unit->GetAudioSendPoint(0);
            points.mInsertReturnSourceRHS = unit->GetAudioSendPoint(1);
        }
    } else if (ret != eSourceUnassigned) {
        QZ_ERROR("Unhandled selection: %d", int(ret));
    }
    // A point the model could not give stays unassigned.
    if (!points.mInsertSendTargetLHS)
        points.mInsertSendTargetLHS = UnassignedTarget();
    if (!points.mInsertSendTargetRHS)
        points.mInsertSendTargetRHS = UnassignedTarget();
    if (!points.mInsertReturnSourceLHS)
        points.mInsertReturnSourceLHS = UnassignedSource();
    if (!points.mInsertReturnSourceRHS)
        points.mInsertReturnSourceRHS = UnassignedSource();
    return points;
}

void cInsertForm::TestForDirtyStatus()
{
    // The handlers suspend the test while they work, so the buttons are judged on finished panels
    // only. Without a channel there is no patch to compare with.
    if (mSuspendDirtyTest || !mChannel)
        return;
    using namespace InsertPatchLocal;
    const cChannel::sChannelInsertTargetAndSourcePoints p = CreateChannelInsertTargetAndSourcePoints();
    cAudioSendPoint* send = mChannel->GetInsertSendPoint(mInsertPoint);
    // A send that feeds nothing feeds the unassigned target.
    auto destinations = [this](cAudioSendPoint* point) {
        // Without the substitute an unpatched send would give an empty list. That list could not
        // contain the unassigned target the panels produce, and a page with nothing patched would
        // look changed.
        QList<cAudioReceivePoint*> list = point ? point->GetReceivePoints() : QList<cAudioReceivePoint*>();
        if (list.isEmpty())
            list.append(UnassignedTarget());
        return list;
    };
    QList<cAudioReceivePoint*> current = destinations(send);
    cAudioSendPoint* source = mChannel->GetInsertReturnPoint(mInsertPoint)->GetSendPoint();
    const bool stereo = IsStereo();

    // 1. The panels differ from the patch.
    bool dirty = false;
    // This asks for the unit chosen in the panel, not the one in the patch. For a stereo channel
    // the destinations of both sides are put into one list before they are counted.
    if (cFXUnit* unit = UnitOf(p.mInsertSendTargetLHS)) {
        if (stereo && mPairedSendPoint)
            current += destinations(mPairedSendPoint);
        const int n = current.size();
        // In a dual-mono unit this channel owns a single input, so either input counts as a match
        // and a second destination makes the page dirty. Otherwise two destinations are normal: a
        // stereo pair on inputs 0 and 1 gives a count of 2 and stays clean, while choosing another
        // unit misses input 0 and is dirty.
        if (IsDualMonoInsert(unit))
            dirty = (!current.contains(p.mInsertSendTargetLHS) && !current.contains(p.mInsertSendTargetRHS)) || n > 1;
        else
            dirty = !current.contains(p.mInsertSendTargetLHS) || n > 2 ||
                    (stereo && !current.contains(p.mInsertSendTargetRHS));
    } else {
        dirty = source != p.mInsertReturnSourceLHS || !current.contains(p.mInsertSendTargetLHS) || current.size() > 1;
        if (stereo && mPairedSendPoint) {
            // On sockets each side needs exactly its own target, so the partner is compared
            // separately. In one merged list a pair with left and right swapped would pass as
            // unchanged.
            const QList<cAudioReceivePoint*> partner = destinations(mPairedSendPoint);
            dirty = dirty || partner.size() > 1 || !partner.contains(p.mInsertSendTargetRHS);
        }
    }

    // 2. The panels hold a combination that may be applied.
    bool valid = IsAssigned(p.mInsertSendTargetLHS) || !IsAssigned(p.mInsertReturnSourceLHS);
    // So far a return without a send is ruled out, while both ends unassigned passes, so an insert
    // can be cleared this way. A unit further needs all four points to belong to it.
    if (cFXUnit* unit = UnitOf(p.mInsertSendTargetLHS)) {
        valid = valid && UnitOf(p.mInsertSendTargetRHS) == unit && UnitOf(p.mInsertReturnSourceLHS) == unit &&
                UnitOf(p.mInsertReturnSourceRHS) == UnitOf(p.mInsertReturnSourceLHS);
    } else if (SocketOf(p.mInsertSendTargetLHS)) {
        // A send to a socket needs a return from a socket. Stereo asks for this on both sides, so
        // one missing right point is enough to keep Apply disabled.
        if (stereo)
            valid = valid && SocketOf(p.mInsertSendTargetRHS) && SocketOf(p.mInsertReturnSourceLHS) &&
                    SocketOf(p.mInsertReturnSourceRHS);
        else
            valid = valid && SocketOf(p.mInsertReturnSourceLHS);
    }

    // 3. Both sends of a stereo pair on one socket.
    const bool sameAsLeft =
        stereo && IsAssigned(p.mInsertSendTargetLHS) && p.mInsertSendTargetLHS == p.mInsertSendTargetRHS;

    // 4. A current patch the panels cannot show.
    bool inconsistent = false;
    if (!stereo) {
        cAudioReceivePoint* d = FirstDestination(send);
        const bool sendAssigned = IsAssigned(d);
        const bool returnAssigned = IsAssigned(source);
        // A mono insert must be patched at both ends or at neither. A send without a return, or
        // the reverse, is a state to be reported.
        inconsistent = sendAssigned != returnAssigned;
        cFXUnit* du = UnitOf(d);
        cFXUnit* su = UnitOf(source);
        if (du || su) {
            // Testing du for null first also protects the loop below, which reads the unit's
            // inputs.
            bool consistent = du && du == su;
            if (consistent)
                for (UBYTE input = 0; input < 2; ++input) {
                    // Each input that has a feed must come from something that does not count as
                    // stereo. A mono channel sharing the unit with one side of a stereo pair is
                    // inconsistent even though its own two ends match.
                    cAudioReceivePoint* feed = du->GetAudioReceivePoint(input);
                    if (feed && TreatSourceAsStereo(feed->GetSendPoint()))
                        consistent = false;
                }
            inconsistent = inconsistent || !consistent;
        }
    } else {
        cChannel* partner = Partner();
        cAudioReceivePoint* dL = FirstDestination(send);
        cAudioReceivePoint* dR = FirstDestination(mPairedSendPoint);
        cAudioSendPoint* sL = source;
        // Without a partner the right return is null and counts as unassigned in the sum below.
        cAudioSendPoint* sR = partner ? partner->GetInsertReturnPoint(mInsertPoint)->GetSendPoint() : nullptr;
        // The four ends are added up, and only 0 and 4 are complete states. A pair with both sends
        // and the left return patched gives 3 and is inconsistent.
        const int assigned = int(IsAssigned(dL)) + int(IsAssigned(dR)) + int(IsAssigned(sL)) + int(IsAssigned(sR));
        inconsistent = assigned != 0 && assigned != 4;
        if (UnitOf(dL) || UnitOf(dR) || UnitOf(sL) || UnitOf(sR)) {
            cFXUnit* unit = UnitOf(dL);
            // As soon as one of the four ends touches a unit, all four have to be on the same one.
            // The first test keeps four null results from counting as agreement.
            bool consistent = unit && UnitOf(dR) == unit && UnitOf(sL) == unit && UnitOf(sR) == unit;
            if (consistent) {
                cAudioSendPoint* first = unit->GetAudioReceivePoint(0)->GetSendPoint();
                cAudioSendPoint* second = unit->GetAudioReceivePoint(1)->GetSendPoint();
                // A missing feed gets the number 0, which looks like a real even number. The check
                // below therefore asks for both pointers as well.
                const UWORD a = first ? first->GetAudioSource().mNumber : 0;
                const UWORD b = second ? second->GetAudioSource().mNumber : 0;
                // The feeds must be an even source number and the one after it, in that order.
                // Numbers 4 and 5 pass, while 5 and 6 or 5 and 4 do not.
                consistent = first && second && a % 2 == 0 && b == a + 1;
            }
            inconsistent = inconsistent || !consistent;
        }
        // Both sides also have to go to the same type of target. A null side is skipped here
        // because the sum of assigned ends has dealt with it already.
        if (dL && dR && dL->GetAudioTarget().meType != dR->GetAudioTarget().meType)
            inconsistent = true;
        if (sL && sR && sL->GetAudioSource().meType != sR->GetAudioSource().meType)
            inconsistent = true;
    }
    // Cancel puts the panels back to the patch, so it is offered only if there is a difference and
    // the panels are able to show that patch.
    const bool cancel = dirty && !inconsistent;

    Ui_cInsertForm& ui = *mUi;
    ui.mCancelCross->setVisible(inconsistent);
    ui.mSendLeftSameAsRightLabel->setVisible(sameAsLeft);
    ui.mCancelButton->setEnabled(cancel);
    // An inconsistent patch does not block Apply, so the user can replace it with a valid choice.
    // The shared socket is blocked separately because the validity check accepts two sends on one
    // socket.
    ui.mApplyButton->setEnabled(dirty && valid && !sameAsLeft);
}
