/*
 * Edits one soft page in detail, showing the controls that fit its pair of block types and keeping
 * all settings in members until the form collects them. Cancel loads the cached page into the
 * members and controls, the change handlers update the members from touches and drivers, and
 * CalculateNewSoftPage turns the members back into a page. Order matters throughout: block types
 * come first, then the channel type list, then the number, because each handler reads what the one
 * before has set. While a page or a view's defaults are being loaded, mUpdating keeps the dirty
 * test quiet.
 */
#include "KRX/TouchScreen/Forms/East/EastSetupOptionsWidget.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/FX/FXSoftRotaryUtility.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/FXRack.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/FXUnit.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/FXGUIIdentity.h"
#include "KRX/KRXQtGUIComponents/ProjectFontManager.h"
#include "KRX/KRXQtGUIComponents/SwitchStyleByName.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "KRX/TouchScreen/Forms/East/EastSetupForm.h"
#include "KRX/KRXQtGUIComponents/FormBase.h"
#include "KRX/KRXQtGUIComponents/ProjectUIUtility.h"
#include "QtGUIComponents/QZNetDrivers/ListboxControlDriverWrapper.h"
#include "QtGUIComponents/QZNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/ListboxWidget.h"
#include "QtGUIComponents/Widgets/RadioButtonContainer.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QCoreApplication>

#include <cstdio>

namespace EastSetupOptionsWidgetLocal {
// The order is the row order of the list box, and a row index is turned back into a type through
// the same table. Inputs must stay first: the gate views hide this list and rely on index 0
// meaning an input channel.
const eChannelStripType kLockedList[] = {eInputChannelStrip,     eMonoGroupChannelStrip,  eStereoGroupChannelStrip,
                                         eMonoAuxChannelStrip,   eStereoAuxChannelStrip,  eMainChannelStrip,
                                         eMonoMatrixChannelStrip, eStereoMatrixChannelStrip};
// Eleven entries, indices 0 to 10, used for the six send rows and for the locked channel on the
// sends view. An index here means another type than in the table above: 5 is a mono aux here and
// the main strip there.
const eChannelStripType kSendsList[] = {eInputChannelStrip,      eMonoGroupChannelStrip,    eStereoGroupChannelStrip,
                                        eMonoFXSendChannelStrip, eStereoFXSendChannelStrip, eMonoAuxChannelStrip,
                                        eStereoAuxChannelStrip,  eMainChannelStrip,         eMonoMatrixChannelStrip,
                                        eStereoMatrixChannelStrip, eFXReturnChannelStrip};

// A view's ring colours, upper 1-3 then lower 1-3.
struct sView {
    // The pair is the key; one half is not enough, as type 1 and type 3 each occur in two views.
    UBYTE upper, lower;
    const char* title;
    UBYTE colours[6];
};
// Titles are only marked for translation here and translated when shown, so the context string has
// to match the one used in SetSoftRotaryBlockTypes. The colours become part of the saved page and
// of the dirty test, so changing one makes pages stored with the old colour read as changed.
const sView kViews[] = {
    {1, 2, QT_TRANSLATE_NOOP("cEastSetupOptionsWidget", "Detailed Gate Setup"), {6, 3, 1, 6, 5, 2}},
    {1, 3, QT_TRANSLATE_NOOP("cEastSetupOptionsWidget", "Detailed Gate and Compressor Setup"), {6, 3, 1, 6, 2, 1}},
    {3, 4, QT_TRANSLATE_NOOP("cEastSetupOptionsWidget", "Detailed Compressor Setup"), {6, 2, 1, 6, 5, 3}},
    {5, 6, QT_TRANSLATE_NOOP("cEastSetupOptionsWidget", "Detailed FX Setup"), {6, 3, 1, 4, 5, 2}},
    {7, 7, QT_TRANSLATE_NOOP("cEastSetupOptionsWidget", "Detailed Send Levels Setup"), {6, 3, 1, 4, 5, 2}},
    {8, 8, QT_TRANSLATE_NOOP("cEastSetupOptionsWidget", "Detailed Scene Setup"), {6, 3, 1, 6, 3, 1}},
};

// The layout at a scaling factor of 1, within the 800 x 610 widget and its
// 36-pixel title bar: the behaviour choice and locked channel on the left, the
// view's own panel on the right.
const QColor kRuleColour(35, 31, 32);
const QRect kTitleRule(0, 36, 800, 1);
const QRect kLeftArea(15, 53, 240, 540);
const QRect kAreaRule(265, 37, 1, 573);
const QRect kRightArea(275, 53, 510, 540);
// Within the left area.
const QRect kBehaviourButton(45, 20, 150, 30);
constexpr int kButtonPitch = 40;
const QRect kLockedPanel(15, 150, 210, 150);
// Within the channel-locked panel: a list, its caption, the number and the channel's name.
const QRect kLockedListArea(5, 5, 200, 35);
const QRect kLockedCaption(5, 45, 200, 22);
const QRect kLockedValue(5, 70, 76, 40);
const QRect kLockedName(5, 115, 200, 22);
// Within the sends panel, relative to a row's top.
const QRect kSendList(30, 2, 170, 35);
const QRect kSendValue(215, 0, 76, 40);
const QRect kSendName(305, 9, 120, 22);
// Each caption stands 30 above the first row of its group: 15 above row 0 at 45, and 285 above row
// 3 at 315.
const int kSendCaptionY[2] = {15, 285};
constexpr int kCaptionHeight = 22;
constexpr int kSendCaptionWidth = 180;
// Within the FX panel: caption, program and three parameter names per block.
const QRect kFXText(20, 20, 400, 24);
// The second block's texts start at 20 + 260 = 280 and its fifth at 280 + 4 * 30 = 400, inside the
// panel's height of 540.
constexpr int kFXBlockPitch = 260;
constexpr int kFXTextPitch = 30;

// Rows of a group 75 apart, the lower group a further 45 below.
int SendRowY(int row)
{
    // Rows 0 to 2 fall at 45, 120 and 195, rows 3 to 5 at 315, 390 and 465; the last 40-high value
    // box ends at 505, within the panel.
    return 45 + 75 * row + (row >= 3 ? 45 : 0);
}

cStyledPanel* MakeInset(QWidget* parent, const char* name, QRect area)
{
    auto* panel = new cStyledPanel(parent);
    panel->setObjectName(name);
    panel->SetStyle("INSET");
    panel->setGeometry(cScreenScaling::GetScaledGeometry(area));
    return panel;
}

// Returns null for a pair that is not in the table, which includes 0 with 0, so the caller has to
// handle a page without a view.
const sView* ViewOf(UBYTE upper, UBYTE lower)
{
    for (const sView& view : kViews)
        if (view.upper == upper && view.lower == lower)
            return &view;
    return nullptr;
}
} // namespace EastSetupOptionsWidgetLocal

// An index outside the list gives eNoChannelStrip instead of reading past the table.
eChannelStripType cEastSetupOptionsWidget::LockedListType(int index)
{
    return index >= 0 && index < kLockedListSize ? EastSetupOptionsWidgetLocal::kLockedList[index] : eNoChannelStrip;
}

eChannelStripType cEastSetupOptionsWidget::SendsListType(int index)
{
    return index >= 0 && index < kSendsListSize ? EastSetupOptionsWidgetLocal::kSendsList[index] : eNoChannelStrip;
}

// A type that is not in the list maps to entry 0, so the list box can always show a selection. The
// result therefore does not prove that the type was found.
int cEastSetupOptionsWidget::LockedListIndex(eChannelStripType type)
{
    for (int i = 0; i < kLockedListSize; ++i)
        if (EastSetupOptionsWidgetLocal::kLockedList[i] == type)
            return i;
    return 0;
}

int cEastSetupOptionsWidget::SendsListIndex(eChannelStripType type)
{
    for (int i = 0; i < kSendsListSize; ++i)
        if (EastSetupOptionsWidgetLocal::kSendsList[i] == type)
            return i;
    return 0;
}

// Builds the controls of all views at once and stacks those that share a place;
// SetSoftRotaryBlockTypes later picks which are visible. Nothing is loaded from a page here, which
// is left to Cancel.
cEastSetupOptionsWidget::cEastSetupOptionsWidget(cEastSetupForm* form, UBYTE pageIndex)
    : QWidget(form), mForm(form), mPageIndex(pageIndex)
{
    setObjectName(QString("cEastSetupOptionsWidget%1").arg(pageIndex + 1));
    setFixedSize(cScreenScaling::GetScaledGeometry(0, 0, 800, 610).size());
    cProjectFontManager* fonts = cProjectFontManager::Instance();
    mPanel = new cStyledPanel(this);
    mPanel->setGeometry(rect());
    mPanel->SetStyle("POPUP_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER");
    // Titled in the popup's own title font, as the setup form around it.
    if (cTouchScreenFontManager* titles = cTouchScreenFontManager::Instance())
        mPanel->SetFont(titles->mPanelTitleStyle);
    mPanel->SetTitle(QString(), UBYTE(36 * cScreenScaling::GetScalingFactor()));
    mBack = new cSwitchWidget(mPanel);
    mBack->setObjectName("mBackButton");
    mBack->setGeometry(cScreenScaling::GetScaledGeometry(690, 3, 100, 30));
    mBack->SetMomentary(true);
    ApplySwitchStyleByName(mBack, "MOMENTARY_BLUE");
    const QString back = QCoreApplication::translate("cUICommonTr", "Back", "Button label");
    mBack->SetLabelText(back, back);
    connect(mBack, &cSwitchWidget::Released, this, &cEastSetupOptionsWidget::Back);

    using namespace EastSetupOptionsWidgetLocal;
    // Rules under the title and between the two areas.
    mTitleRule = new cColouredWidget(mPanel, kRuleColour);
    mTitleRule->setObjectName("mTitleRule");
    mTitleRule->setGeometry(cScreenScaling::GetScaledGeometry(kTitleRule));
    mAreaRule = new cColouredWidget(mPanel, kRuleColour);
    mAreaRule->setObjectName("mAreaRule");
    mAreaRule->setGeometry(cScreenScaling::GetScaledGeometry(kAreaRule));
    mLeftArea = MakeInset(mPanel, "mLeftArea", kLeftArea);

    // The radio group's order is the behaviour's value; the buttons stand
    // Follow Sel, Follow Mix, Channel Locked from the top.
    mBehaviourGroup = new cRadioButtonContainer(this);
    const char* const labels[] = {QT_TRANSLATE_NOOP("cEastSetupOptionsWidget", "Channel Locked"),
                                  QT_TRANSLATE_NOOP("cEastSetupOptionsWidget", "Follow Sel"),
                                  QT_TRANSLATE_NOOP("cEastSetupOptionsWidget", "Follow Mix")};
    // Indexed by behaviour value, giving the row from the top: value 0 sits in row 2 at y = 20 +
    // 80 = 100, value 1 at 20 and value 2 at 60. The buttons are still added in value order, which
    // SelectBehaviour relies on when it indexes mBehaviourButtons.
    const int rows[] = {2, 0, 1};
    for (int b = 0; b < 3; ++b) {
        auto* button = new cSwitchWidget(mLeftArea);
        button->setObjectName(QString("mBehaviour%1").arg(b));
        button->setGeometry(cScreenScaling::GetScaledGeometry(kBehaviourButton.translated(0, kButtonPitch * rows[b])));
        ApplySwitchStyleByName(button, "LATCHING_GREY_GREEN");
        const QString label = QCoreApplication::translate("cEastSetupOptionsWidget", labels[b]);
        button->SetLabelText(label, label);
        mBehaviourGroup->AddButton(button);
        mBehaviourButtons[b] = button;
    }
    connect(mBehaviourGroup, QOverload<UBYTE>::of(&cRadioButtonContainer::SelectedButtonChanged), this,
            &cEastSetupOptionsWidget::SetBehaviour);

    mLockedPanel = MakeInset(mLeftArea, "mChannelLockedPanel", kLockedPanel);
    mCaption = new cTextDisplay(QString(), fonts->mStyleArial12_D1D3D4, mLockedPanel);
    mCaption->setObjectName("mCaption");
    mCaption->setGeometry(cScreenScaling::GetScaledGeometry(kLockedCaption));
    mChannelName = new cTextDisplay(QString(), fonts->mStyleArial12_D1D3D4, mLockedPanel);
    mChannelName->setObjectName("mChannelName");
    mChannelName->setGeometry(cScreenScaling::GetScaledGeometry(kLockedName));

    // The right-hand panels share one place; the view shows one of them.
    const char* const panelNames[] = {"mDynamicsPanel", "mSendsPanel", "mFXPanel", "mScenesPanel"};
    // Created in the order of the panel constants, since ShowRightPanel and the two pointers below
    // address the panels by index.
    for (int panel = 0; panel < kRightPanels; ++panel)
        mRightPanels[panel] = MakeInset(mPanel, panelNames[panel], kRightArea);
    mSendsPanel = mRightPanels[eSendsPanel];
    mFXPanel = mRightPanels[eFXPanel];
    for (int group = 0; group < 2; ++group) {
        const int y = kSendCaptionY[group];
        auto* type = new cTextDisplay(tr("Channel Type"), fonts->mStyleArial12_D1D3D4, mSendsPanel);
        type->setGeometry(cScreenScaling::GetScaledGeometry(kSendList.x(), y, kSendList.width(), kCaptionHeight));
        auto* number = new cTextDisplay(tr("Channel Number"), fonts->mStyleArial12_D1D3D4, mSendsPanel);
        number->setGeometry(cScreenScaling::GetScaledGeometry(kSendValue.x(), y, kSendCaptionWidth, kCaptionHeight));
        for (cTextDisplay* caption : {type, number})
            caption->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        mSendCaptions[group][0] = type;
        mSendCaptions[group][1] = number;
    }
    for (int row = 0; row < kSends; ++row) {
        mSendNames[row] = new cTextDisplay(QString(), fonts->mStyleArial12_D1D3D4, mSendsPanel);
        mSendNames[row]->setObjectName(QString("mSendName%1").arg(row + 1));
        mSendNames[row]->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        mSendNames[row]->setGeometry(cScreenScaling::GetScaledGeometry(kSendName.translated(0, SendRowY(row))));
    }
    for (int block = 0; block < 2; ++block)
        for (int t = 0; t < 5; ++t) {
            mFXTexts[block][t] = new cTextDisplay(QString(), fonts->mStyleArial12_D1D3D4, mFXPanel);
            mFXTexts[block][t]->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            mFXTexts[block][t]->setGeometry(
                cScreenScaling::GetScaledGeometry(kFXText.translated(0, kFXBlockPitch * block + kFXTextPitch * t)));
        }
    // Both lists lie on the same spot in the locked panel. They are two boxes because their
    // contents differ, and the view shows at most one of them.
    mLockedList = MakeList(mLockedPanel, false, DriverName("East Setup Channel Locked List Driver %d %s"),
                           kLockedListArea, &mLockedListDriver);
    mSendsLockedList = MakeList(mLockedPanel, true, DriverName("East Setup Sends Channel Locked List Driver %d %s"),
                                kLockedListArea, &mSendsLockedListDriver);
    connect(mLockedList, &cListboxWidget::SelectedItemChanged, this,
            [this](bool) { ChannelLockedListChanged(mLockedList->GetSelectedIndex()); });
    connect(mSendsLockedList, &cListboxWidget::SelectedItemChanged, this,
            [this](bool) { SendsChannelLockedListChanged(mSendsLockedList->GetSelectedIndex()); });
    mNumberValue = MakeValue(mLockedPanel, DriverName("East Setup Channel Locked DataRep Driver %d %s"),
                             kLockedValue, &mNumberData);
    connect(mNumberData, &cUserControlDataRepresenter::SelectedDataChanged, this,
            &cEastSetupOptionsWidget::ChannelLockedChannelNumberChanged);
    // Shares its place with the number box: an FX page locks a unit, the dynamics and sends pages
    // lock a channel.
    mFXValue = MakeValue(mLockedPanel, DriverName("East Setup Channel Locked FX Unit Driver %d %s"),
                         kLockedValue, &mFXData);
    mFXData->SetDataSet(cProjectUIUtility::GetFXUnitRepresentedData(), 0);
    connect(mFXData, &cUserControlDataRepresenter::SelectedDataChanged, this,
            &cEastSetupOptionsWidget::ChannelLockedFXChanged);
    for (int row = 0; row < kSends; ++row) {
        const int y = SendRowY(row);
        char format[96];
        // The name is filled in three passes, each removing one level of doubled percent signs.
        // For row 4 this call gives "East Setup Sends Bottom 2 Channel %s Driver %%d %%s", the
        // next pair turns that into "... Channel List Driver %d %s" or its DataRep twin, and
        // DriverName puts in the page number and screen code.
        std::snprintf(format, sizeof(format), "East Setup Sends %s %d Channel %%s Driver %%%%d %%%%s",
                      row < 3 ? "Top" : "Bottom", row % 3 + 1);
        char listFormat[96], valueFormat[96];
        std::snprintf(listFormat, sizeof(listFormat), format, "List");
        std::snprintf(valueFormat, sizeof(valueFormat), format, "DataRep");
        mSendLists[row] = MakeList(mSendsPanel, true, DriverName(listFormat), kSendList.translated(0, y),
                                   &mSendListDrivers[row]);
        mSendValues[row] = MakeValue(mSendsPanel, DriverName(valueFormat), kSendValue.translated(0, y),
                                     &mSendData[row]);
        // The row is captured by value, because the handler runs long after the loop variable is
        // gone.
        connect(mSendLists[row], &cListboxWidget::SelectedItemChanged, this,
                [this, row](bool) { SendsChannelListChanged(row, mSendLists[row]->GetSelectedIndex()); });
        connect(mSendData[row], &cUserControlDataRepresenter::SelectedDataChanged, this,
                [this, row](UWORD number) { SendsChannelChannelNumberChanged(row, number); });
    }
    ShowRightPanel(eDynamicsPanel);
    hide();
}

// The page number in the name counts from 1. The cast relies on the form's parent widget being the
// owner passed to its constructor, which holds while this widget is being constructed; without a
// parent the code is an empty string.
QByteArray cEastSetupOptionsWidget::DriverName(const char* format) const
{
    const char* code = mForm && mForm->parentWidget()
                           ? static_cast<cFormBaseTouchScreenTypeAware*>(mForm->parentWidget())->GetTouchScreenTypeString()
                           : "";
    char name[128];
    std::snprintf(name, sizeof(name), format, mPageIndex + 1, code);
    return QByteArray(name);
}

// Returns the list and hands its driver back through the last parameter. The items are filled in
// before the caller connects its handler, so building the list does not run the change handlers.
cListboxWidget* cEastSetupOptionsWidget::MakeList(QWidget* parent, bool sends, const QByteArray& name, QRect area,
                                                  cListboxControlDriverWrapper** driver)
{
    auto* list = new cListboxWidget(parent);
    list->setGeometry(cScreenScaling::GetScaledGeometry(area));
    const int size = sends ? kSendsListSize : kLockedListSize;
    for (int i = 0; i < size; ++i)
        list->AddItem(cProjectUIUtility::GetChannelTypeFullName(sends ? SendsListType(i) : LockedListType(i), true));
    list->UpdateList();
    *driver = new cListboxControlDriverWrapper(list, name.constData(),
                                               cUIManagerHolder::Instance()->GetExternalControllerManager(),
                                               cListboxControlDriverWrapper::SWITCH_DRIVER);
    return list;
}

// Starts with the input channels as its data; the list handlers swap in the numbers of the chosen
// type, and the constructor replaces them with FX units for the FX box.
cValueWidget* cEastSetupOptionsWidget::MakeValue(QWidget* parent, const QByteArray& name, QRect area,
                                                 cUserControlDataRepresenter** data)
{
    cProjectFontManager* fonts = cProjectFontManager::Instance();
    auto* value = new cValueWidget(fonts->mStyleArial12_D1D3D4, fonts->mStyleArial12_D1D3D4,
                                   cValueWidgetBase::DISPLAY_STYLE_NORMAL, parent);
    value->setGeometry(cScreenScaling::GetScaledGeometry(area));
    *data = new cUserControlDataRepresenter(value, name.constData(),
                                            cProjectUIUtility::GetRepresentedData(eInputChannelStrip),
                                            cUIManagerHolder::Instance()->GetExternalControllerManager(),
                                            cUserControl::LINEAR_DELTA, false, value->GetTextDisplay());
    return value;
}

QString cEastSetupOptionsWidget::GetTitle() const
{
    return mPanel->GetTitle();
}

// Looks the channel up under its pair entry, so either side of a stereo pair shows the same name.
// A key without a channel reads "Invalid".
QString cEastSetupOptionsWidget::ChannelName(sChannelStripKey key) const
{
    cChannel* channel = cUIManagerHolder::Instance()->GetChannel(PairEntry(key));
    return channel ? channel->GetName() : QString("Invalid");
}

// A stereo pair is one entry of the channel numbers, under its left-hand
// side; a page may still name the right-hand side (stored before the two were
// paired), which the soft rotaries take as the pair.
sChannelStripKey cEastSetupOptionsWidget::PairEntry(sChannelStripKey key)
{
    return cUIManagerHolder::Instance()->SelectableKey(key);
}

// The number box reports the pair's entry when it shows a stored right-hand
// side: that is the same channel, so the stored side is kept and the page
// does not read as changed.
sChannelStripKey cEastSetupOptionsWidget::Chosen(sChannelStripKey current, sChannelStripKey reported)
{
    // If the stored side's pair entry is number 4 and the box reports 4, the stored key is kept; a
    // report of 6 is a real change and replaces it.
    return current != reported && PairEntry(current) == reported ? current : reported;
}

void cEastSetupOptionsWidget::ShowRightPanel(int panel)
{
    for (int i = 0; i < kRightPanels; ++i)
        mRightPanels[i]->setVisible(i == panel);
}

// Sets the pair and everything that depends on it: ring colours, title, visible controls and
// caption. It does not touch the channels, the sends or the behaviour, which SelectView and Cancel
// set afterwards.
void cEastSetupOptionsWidget::SetSoftRotaryBlockTypes(UBYTE upper, UBYTE lower)
{
    mUpperType = upper;
    mLowerType = lower;
    const EastSetupOptionsWidgetLocal::sView* view = EastSetupOptionsWidgetLocal::ViewOf(upper, lower);
    if (!view) {
        // Without a view the colours are cleared, as they would be saved with the page. The title
        // and the visible controls stay as they were.
        for (UBYTE& colour : mColours)
            colour = 0;
        return;
    }
    for (int i = 0; i < kSends; ++i)
        mColours[i] = view->colours[i];
    mPanel->SetTitle(QCoreApplication::translate("cEastSetupOptionsWidget", view->title),
                     UBYTE(36 * cScreenScaling::GetScalingFactor()));
    // In the table above, types 1 to 4 in the upper block belong to the gate and compressor views,
    // so the upper type is enough here.
    const bool dynamics = upper >= 1 && upper <= 4;
    const bool sends = IsSends(upper, lower);
    // FX and scene pages offer no choice of behaviour, so all three buttons are hidden there.
    // Follow Mix is offered for sends alone.
    mBehaviourButtons[eSoftRotaryChannelLocked]->setVisible(dynamics || sends);
    mBehaviourButtons[eSoftRotaryFollowSel]->setVisible(dynamics || sends);
    mBehaviourButtons[eSoftRotaryFollowMix]->setVisible(sends);
    ShowRightPanel(sends                    ? eSendsPanel
                   : IsFX(upper, lower)    ? eFXPanel
                   : IsScene(upper, lower) ? eScenesPanel
                                           : eDynamicsPanel);
    // Gate views take inputs only: their list stays hidden.
    mLockedList->setVisible(IsComp(upper, lower));
    mSendsLockedList->setVisible(sends);
    mNumberValue->setVisible(dynamics || sends);
    // The name belongs to the channel number: an FX page locks a unit, not a
    // channel, and would otherwise keep the last channel's name under it.
    mChannelName->setVisible(dynamics || sends);
    mFXValue->setVisible(IsFX(upper, lower));
    if (IsGate(upper, lower) || IsGateAndComp(upper, lower))
        mCaption->SetText(tr("Input Channel"));
    else if (IsComp(upper, lower) || sends)
        mCaption->SetText(tr("Channel"));
    else if (IsFX(upper, lower))
        mCaption->SetText(tr("FX"));
    else
        mCaption->SetText(QString());
}

namespace EastSetupOptionsWidgetLocal {
// Shows the index in the list and takes it as a touch would.
void ShowIndex(cListboxWidget* list, int index)
{
    // Nothing is set when the index is already shown, so no change signal can be counted on. That
    // is why SelectView and Cancel also call the matching handler themselves.
    if (list->GetSelectedIndex() != index)
        list->SetSelectedIndex(index);
}
} // namespace EastSetupOptionsWidgetLocal

// Calls SetBehaviour directly, so the result does not depend on whether the group signals a change
// made from code. The value indexes the button array, so it must be 0 to 2; Cancel checks a stored
// value before passing it.
void cEastSetupOptionsWidget::SelectBehaviour(UBYTE behaviour)
{
    mBehaviourGroup->SetSelectedButton(mBehaviourButtons[behaviour]);
    SetBehaviour(behaviour);
}

// Switches to a view and fills in its defaults: the first list entry, number 0 and FX unit 0. The
// lists are set before the numbers, because a number is read with the type the list has chosen.
void cEastSetupOptionsWidget::SelectView(UBYTE upper, UBYTE lower, UBYTE behaviour, bool sends)
{
    // Choosing the view that is already active changes nothing, so the user's settings are not
    // overwritten by the defaults.
    if (mUpperType == upper && mLowerType == lower)
        return;
    // Until the defaults are complete the members are a mixture of two views; the flag makes
    // TestForDirtyStatus return false in the meantime.
    mUpdating = true;
    SetSoftRotaryBlockTypes(upper, lower);
    SelectBehaviour(behaviour);
    using EastSetupOptionsWidgetLocal::ShowIndex;
    // A scene page uses no channel, so the locked channel and FX unit keep their last values.
    if (!IsScene(upper, lower)) {
        ShowIndex(sends ? mSendsLockedList : mLockedList, 0);
        if (sends)
            SendsChannelLockedListChanged(0);
        else
            ChannelLockedListChanged(0);
        // The box is set without a signal and the handler is then called once by hand, so the
        // member and the name are updated even if the box already stood at 0.
        mNumberData->SetSelectedDataNoEmit(0);
        ChannelLockedChannelNumberChanged(0);
        mFXData->SetSelectedDataNoEmit(0);
        ChannelLockedFXChanged(0);
    }
    if (sends)
        for (int row = 0; row < kSends; ++row) {
            // The six rows start out distinct: rows 0 to 2 get mono auxes 0, 1 and 2, rows 3 to 5
            // get stereo auxes 0, 1 and 2.
            const int index = SendsListIndex(row < 3 ? eMonoAuxChannelStrip : eStereoAuxChannelStrip);
            ShowIndex(mSendLists[row], index);
            SendsChannelListChanged(row, index);
            mSendData[row]->SetSelectedDataNoEmit(UWORD(row % 3));
            SendsChannelChannelNumberChanged(row, UWORD(row % 3));
        }
    mUpdating = false;
}

// Clears just the block types and the colours. Channels, sends and behaviour remain in the
// members, and the dirty test ignores them when the stored page has no view either.
void cEastSetupOptionsWidget::NoneSelected()
{
    if (IsNone(mUpperType, mLowerType))
        return;
    SetSoftRotaryBlockTypes(0, 0);
}

// The pairs must match rows of kViews, or the page would get no title and no colours. A user's
// choice on the quick form arrives here through the form's PageTypeChanged.
void cEastSetupOptionsWidget::GateAndCompSelected() { SelectView(1, 3, eSoftRotaryFollowSel, false); }
void cEastSetupOptionsWidget::GateSelected() { SelectView(1, 2, eSoftRotaryFollowSel, false); }
void cEastSetupOptionsWidget::CompSelected() { SelectView(3, 4, eSoftRotaryFollowSel, false); }
void cEastSetupOptionsWidget::SendsSelected() { SelectView(7, 7, eSoftRotaryFollowSel, true); }
// Locked from the start, because this is the behaviour that shows the panel with the unit box and
// the one under which CalculateNewSoftPage saves mFXUnit.
void cEastSetupOptionsWidget::FXSelected() { SelectView(5, 6, eSoftRotaryChannelLocked, false); }
void cEastSetupOptionsWidget::SceneSelected() { SelectView(8, 8, eSoftRotaryFollowSel, false); }

// Values above Follow Mix are ignored and leave the earlier behaviour in place. The locked-channel
// panel is visible for Channel Locked and hidden for the two behaviours that follow a selection.
void cEastSetupOptionsWidget::SetBehaviour(UBYTE Behaviour)
{
    if (Behaviour > eSoftRotaryFollowMix)
        return;
    mBehaviour = Behaviour;
    mLockedPanel->setVisible(Behaviour == eSoftRotaryChannelLocked);
}

void cEastSetupOptionsWidget::ChannelLockedListChanged(int ListIndex)
{
    if (ListIndex < 0 || ListIndex >= kLockedListSize) {
        QZ_ERROR("Unhandled ListIndex: %d", ListIndex);
        return;
    }
    mLockedListIndex = ListIndex;
    // The number box serves both lists, so a list may change its data only while its own kind of
    // view is active. The check for null is needed because the lists are connected before the
    // number box is made.
    if (mNumberData && mUpperType != eSoftRotaryBlockSendLevels)
        mNumberData->SetDataSet(cProjectUIUtility::GetRepresentedData(LockedListType(ListIndex)), 0);
}

void cEastSetupOptionsWidget::SendsChannelLockedListChanged(int ListIndex)
{
    if (ListIndex < 0 || ListIndex >= kSendsListSize) {
        QZ_ERROR("Unhandled ListIndex: %d", ListIndex);
        return;
    }
    mSendsLockedListIndex = ListIndex;
    if (mNumberData && mUpperType == eSoftRotaryBlockSendLevels)
        mNumberData->SetDataSet(cProjectUIUtility::GetRepresentedData(SendsListType(ListIndex)), 0);
}

// Combines the number with the type chosen in the current view's list, so the block types and the
// list index have to be set first. With index 5 and number 3, a sends page locks mono aux 3, while
// a compressor page locks entry 3 of the main strips.
void cEastSetupOptionsWidget::ChannelLockedChannelNumberChanged(UWORD ChannelNumber)
{
    const bool sends = mUpperType == eSoftRotaryBlockSendLevels;
    const int index = sends ? mSendsLockedListIndex : mLockedListIndex;
    if (index >= (sends ? kSendsListSize : kLockedListSize)) {
        QZ_ERROR("Unhandled ChannelLockedList ListIndex: %d", index);
        mChannelName->SetText("Invalid");
        return;
    }
    mLocked = Chosen(mLocked, sChannelStripKey(sends ? SendsListType(index) : LockedListType(index), UBYTE(ChannelNumber)));
    mChannelName->SetText(ChannelName(mLocked));
}

// Stores the row's type and gives the number box that type's channels. The send itself changes in
// SendsChannelChannelNumberChanged, so code that sets a row must call that next, as SelectView and
// Cancel do.
void cEastSetupOptionsWidget::SendsChannelListChanged(int row, int ListIndex)
{
    if (row < 0 || row >= kSends)
        return;
    if (ListIndex < 0 || ListIndex >= kSendsListSize) {
        QZ_ERROR("Unhandled ListIndex: %d", ListIndex);
        return;
    }
    mSendListIndex[row] = ListIndex;
    if (mSendData[row])
        mSendData[row]->SetDataSet(cProjectUIUtility::GetRepresentedData(SendsListType(ListIndex)), 0);
}

void cEastSetupOptionsWidget::SendsChannelChannelNumberChanged(int row, UWORD ChannelNumber)
{
    if (row < 0 || row >= kSends)
        return;
    // 10 is the last index of kSendsList; this bound has to grow with the table.
    if (mSendListIndex[row] > 10) {
        QZ_ERROR("Unhandled SendsChannelList ListIndex: %d", mSendListIndex[row]);
        mSendNames[row]->SetText("Invalid");
        return;
    }
    mSends[row] = Chosen(mSends[row], sChannelStripKey(SendsListType(mSendListIndex[row]), UBYTE(ChannelNumber)));
    mSendNames[row]->SetText(ChannelName(mSends[row]));
}

// Keeps the unit on any view, but writes texts just for a block that currently has its FX type, so
// the block types must be set before. Units count from 0 and are shown from 1: unit 0 reads "FX:
// 1". If the rack or unit is missing, the program and parameter texts are emptied.
void cEastSetupOptionsWidget::ChannelLockedFXChanged(UWORD FXUnit)
{
    mFXUnit = UBYTE(FXUnit);
    cFXRack* rack = cUIManagerHolder::Instance()->GetFXRack();
    cFXUnit* unit = rack ? rack->GetFXUnit(mFXUnit) : nullptr;
    for (int block = 0; block < 2; ++block) {
        const UBYTE type = block == 0 ? mUpperType : mLowerType;
        if (type != (block == 0 ? eSoftRotaryBlockFXUpper : eSoftRotaryBlockFXLower))
            continue;
        mFXTexts[block][0]->SetText(tr("FX: %1").arg(mFXUnit + 1));
        mFXTexts[block][1]->SetText(unit ? unit->GetProgramName() : QString());
        for (UBYTE c = 0; c < 3; ++c)
            mFXTexts[block][2 + c]->SetText(GetFXParamName(type, c));
    }
}

QString cEastSetupOptionsWidget::GetFXParamName(UBYTE SRBT, UBYTE ControlIndex) const
{
    cFXRack* rack = cUIManagerHolder::Instance()->GetFXRack();
    cFXUnit* unit = rack ? rack->GetFXUnit(mFXUnit) : nullptr;
    if (!unit)
        return QString();
    const eIFXDSPProgType program = unit->GetIFXDSPProgType();
    // The two blocks share one run of six rotaries: control 1 is rotary 1 in the upper block and 1
    // + 3 = 4 in the lower one.
    const UBYTE rotary = UBYTE(SRBT == eSoftRotaryBlockFXUpper ? ControlIndex : ControlIndex + 3);
    const sIFXCCParameter parameter = cFXSoftRotaryUtility::GetSoftRotaryIFXParameter(program, rotary);
    // A slot without a parameter in this program gives an empty name, as does a missing unit.
    if (parameter == cFXSoftRotaryUtility::EmptyFixedSlot())
        return QString();
    return cFXGUIIdentity::GetUIParameterNameAsQString(program, parameter);
}

// Returns every control and member to the cached page, which it does not fetch anew; the form
// refreshes the cache beforehand when it wants the stored page.
void cEastSetupOptionsWidget::Cancel()
{
    mUpdating = true;
    // Done before any value is written, so that a connected control does not work against the
    // values being restored.
    DisconnectControls();
    const sSoftControlBlock& upper = mCached.mUpper;
    const sSoftControlBlock& lower = mCached.mLower;
    // Comes before the lists and numbers, since their handlers read mUpperType to decide which
    // list is meant.
    SetSoftRotaryBlockTypes(upper.Field(sSoftControlBlock::eBlockType), lower.Field(sSoftControlBlock::eBlockType));
    if (upper.Field(sSoftControlBlock::eBehaviour) <= eSoftRotaryFollowMix)
        SelectBehaviour(upper.Field(sSoftControlBlock::eBehaviour));
    using EastSetupOptionsWidgetLocal::ShowIndex;
    // The locked channel, FX unit and behaviour are read from the upper block alone;
    // CalculateNewSoftPage writes the same choice into both.
    const eChannelStripType lockedType = upper.LockedChannel().mType;
    if (mUpperType == eSoftRotaryBlockSendLevels) {
        ShowIndex(mSendsLockedList, SendsListIndex(lockedType));
        SendsChannelLockedListChanged(SendsListIndex(lockedType));
    } else {
        ShowIndex(mLockedList, LockedListIndex(lockedType));
        ChannelLockedListChanged(LockedListIndex(lockedType));
    }
    // The box gets the pair's entry, as it has no right-hand sides, while the handler gets the
    // number as stored. The stored side therefore stays in mLocked and the page does not turn
    // dirty by being opened.
    mNumberData->SetSelectedDataNoEmit(PairEntry(upper.LockedChannel()).mNumber);
    ChannelLockedChannelNumberChanged(upper.LockedChannel().mNumber);
    mFXData->SetSelectedDataNoEmit(upper.Field(sSoftControlBlock::eFXUnit));
    ChannelLockedFXChanged(upper.Field(sSoftControlBlock::eFXUnit));
    for (int row = 0; row < kSends; ++row) {
        // Rows 0 to 2 are the upper block's sends and rows 3 to 5 the lower block's: row 4 is send
        // 1 of the lower block.
        const sChannelStripKey send = (row < 3 ? upper : lower).SendChannel(row % 3);
        // A type that this check rejects is shown as list entry 0 with number 0, so the row still
        // has a valid index and number.
        const bool known = send.mType >= 1 && send.mType <= 12 && send.mType != 9;
        const int index = known ? SendsListIndex(send.mType) : 0;
        ShowIndex(mSendLists[row], index);
        SendsChannelListChanged(row, index);
        mSendData[row]->SetSelectedDataNoEmit(known ? PairEntry(send).mNumber : 0);
        SendsChannelChannelNumberChanged(row, known ? send.mNumber : 0);
    }
    mUpdating = false;
}

// Builds a page from the members. Fields that the present behaviour does not use are copied from
// the base page, so they survive an Apply and are still there when the behaviour is switched back.
sSoftPage cEastSetupOptionsWidget::CalculateNewSoftPage(const sSoftPage& base) const
{
    sSoftPage page;
    sSoftControlBlock* blocks[] = {&page.mUpper, &page.mLower};
    const sSoftControlBlock* bases[] = {&base.mUpper, &base.mLower};
    for (int b = 0; b < 2; ++b) {
        UBYTE* f = blocks[b]->mFields;
        const UBYTE* from = bases[b]->mFields;
        f[sSoftControlBlock::eBlockType] = b == 0 ? mUpperType : mLowerType;
        f[sSoftControlBlock::eBehaviour] = mBehaviour;
        if (mBehaviour == eSoftRotaryFollowSel || mBehaviour == eSoftRotaryFollowMix) {
            f[sSoftControlBlock::eLockedStripType] = from[sSoftControlBlock::eLockedStripType];
            f[sSoftControlBlock::eLockedNumber] = from[sSoftControlBlock::eLockedNumber];
            f[sSoftControlBlock::eFXUnit] = from[sSoftControlBlock::eFXUnit];
        } else if (mBehaviour == eSoftRotaryChannelLocked && IsFX(mUpperType, mLowerType)) {
            f[sSoftControlBlock::eLockedStripType] = from[sSoftControlBlock::eLockedStripType];
            f[sSoftControlBlock::eLockedNumber] = from[sSoftControlBlock::eLockedNumber];
            f[sSoftControlBlock::eFXUnit] = mFXUnit;
        } else if (mBehaviour == eSoftRotaryChannelLocked) {
            f[sSoftControlBlock::eLockedStripType] = UBYTE(mLocked.mType);
            f[sSoftControlBlock::eLockedNumber] = mLocked.mNumber;
            f[sSoftControlBlock::eFXUnit] = from[sSoftControlBlock::eFXUnit];
        }
        for (int r = 0; r < 3; ++r) {
            // The index 3 * b + r runs through six rows: the lower block's last send is 3 + 2 = 5.
            // In the block a type and a number alternate, hence the step of 2, while the colours
            // lie side by side.
            const sChannelStripKey& send = mSends[3 * b + r];
            f[sSoftControlBlock::eSend1ChannelStripType + 2 * r] = UBYTE(send.mType);
            f[sSoftControlBlock::eSend1ChannelNumber + 2 * r] = send.mNumber;
            f[sSoftControlBlock::eLEDColour1 + r] = mColours[3 * b + r];
        }
    }
    return page;
}

// Compares the members with a given page, looking at just those fields that matter for the view
// and behaviour. Fields that CalculateNewSoftPage would carry over must not count here, or a page
// could stay dirty after Apply.
bool cEastSetupOptionsWidget::TestForDirtyStatus(const sSoftPage& page) const
{
    if (mUpdating)
        return false;
    const UBYTE pageUpper = page.mUpper.Field(sSoftControlBlock::eBlockType);
    const UBYTE pageLower = page.mLower.Field(sSoftControlBlock::eBlockType);
    const bool fx = IsFX(mUpperType, mLowerType);
    bool channelDiffers = false;
    for (const sSoftControlBlock* block : {&page.mUpper, &page.mLower}) {
        const sChannelStripKey locked = block->LockedChannel();
        const UBYTE unit = block->Field(sSoftControlBlock::eFXUnit);
        // When following a selection, the locked channel and unit are carried over unchanged, so a
        // difference in them is no edit.
        if (mBehaviour == eSoftRotaryFollowSel || mBehaviour == eSoftRotaryFollowMix)
            continue;
        // Both blocks are compared with the same member, so one block with another unit or channel
        // is enough to make the page differ.
        if (mBehaviour == eSoftRotaryChannelLocked && fx)
            channelDiffers = channelDiffers || unit != mFXUnit;
        else if (mBehaviour == eSoftRotaryChannelLocked)
            channelDiffers = channelDiffers || locked != mLocked;
        else
            channelDiffers = channelDiffers || locked.mType != 0 || locked.mNumber != 0 || unit != 0;
    }
    // Two pages without a view are equal whatever channels or colours they still hold; the same
    // goes for two scene pages below.
    if (IsNone(mUpperType, mLowerType) && IsNone(pageUpper, pageLower))
        return false;
    if (IsScene(mUpperType, mLowerType) && IsScene(pageUpper, pageLower))
        return false;
    // For two FX pages the unit decides by itself. This must come before the general comparison,
    // which would also count leftover sends and colours.
    if (fx && IsFX(pageUpper, pageLower))
        return channelDiffers;
    if (channelDiffers)
        return true;
    const sSoftControlBlock* blocks[] = {&page.mUpper, &page.mLower};
    for (int b = 0; b < 2; ++b) {
        const sSoftControlBlock& block = *blocks[b];
        // The colours follow the view, so a change of view often shows here already: a gate page
        // with the table's lower colours 6, 5, 2 differs from gate and compressor's 6, 2, 1 at the
        // second. The types are still compared below.
        for (int r = 0; r < 3; ++r)
            if (block.SendChannel(r) != mSends[3 * b + r] || block.LEDColour(r) != mColours[3 * b + r])
                return true;
        if (block.Field(sSoftControlBlock::eBehaviour) != mBehaviour ||
            block.Field(sSoftControlBlock::eBlockType) != (b == 0 ? mUpperType : mLowerType))
            return true;
    }
    return false;
}

// Leaves the details without applying or dropping anything: the edits stay in the members, and the
// form updates its buttons and this page's marker to show them.
void cEastSetupOptionsWidget::Back()
{
    DisconnectControls();
    if (mForm) {
        mForm->SetApplyCancelState();
        mForm->UpdateOptionsDirty(mPageIndex);
    }
    hide();
}

// Releases the eight value boxes from whatever control is connected to them. It runs before values
// are reloaded, on Back and when the form closes, so that a control is not left attached to a
// hidden box.
void cEastSetupOptionsWidget::DisconnectControls()
{
    for (cValueWidget* value : {mNumberValue, mFXValue})
        value->PublicRequestDisconnection();
    for (cValueWidget* value : mSendValues)
        value->PublicRequestDisconnection();
}
