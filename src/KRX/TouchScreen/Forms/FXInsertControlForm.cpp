/*
 * Builds a strip of insert controls and ties it to one FX unit at a time. The constructor makes
 * empty panels, CreateComponents fills them and creates the drivers, and SetFXUnit then moves
 * those drivers from the old unit's engine objects to the new one's. Later changes of input
 * configuration or dual mono state arrive through slots that redo only the layout and the meter
 * links. A non-null mPEQSwitch marks the controls as built, and the methods that link or lay out
 * check it first. CreateComponents has to precede the first SetFXUnit, because level links and
 * unit signals are set up only when the unit changes.
 */
#include "KRX/TouchScreen/Forms/FXInsertControlForm.h"

#include "KRX/KRXCommon/CopyPaste/CopyPasteResetTypes.h"
#include "KRX/KRXCommon/MeteringDefines/MeterPoint.h"
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/AudioReceivePoint.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/FXUnit.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/GUIMeteringUtility.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/RotaryImages.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UICopyPasteResetManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/BlockingWidget.h"
#include "KRX/KRXQtGUIComponents/FaderLookups.h"
#include "KRX/KRXQtGUIComponents/ProjectFontManager.h"
#include "KRX/KRXQtGUIComponents/SwitchStyleByName.h"
#include "KRX/KRXQtGUIComponents/SwitchableColouredPanel.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "KRX/TouchScreen/Highlights/CPRHighlightWidget.h"
#include "QtGUIComponents/QZNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/QZNetDrivers/QZCCFormat.h"
#include "QtGUIComponents/QZNetDrivers/QZCCValueInterpreterQObject.h"
#include "QtGUIComponents/QZNetDrivers/StereoReadyMeterDriverWrapper.h"
#include "QtGUIComponents/QZNetDrivers/SwitchControlDriverWrapper.h"
#include "QtGUIComponents/QZNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/StereoReadyMeterContainer.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

#include <QCoreApplication>

namespace FXInsertControlFormLocal {
// Bounds given to every meter by MakeMeter, so the send and return scales stay comparable.
constexpr GAIN kMeterMinimum = -12288;
constexpr GAIN kMeterMaximum = 0;
// Parameter numbers on the FX manager object, used by CreateStaticAssignments; the next one down
// belongs to the return EQ object instead.
constexpr UWORD kWetDry = 4194;
constexpr UWORD kWet = 4195;
constexpr UWORD kDry = 4196;
constexpr UWORD kReturnEQInOut = 4099;
constexpr UWORD kInsertSwitch = 0x1001;
constexpr UWORD kValue = 4096;
// FX send meters (left or stereo, right, mono) and the return's, after its EQ.
constexpr ULONG kSendMeter = 26;
constexpr ULONG kSecondSendMeter = 27;
constexpr ULONG kMonoSendMeter = 28;
constexpr ULONG kReturnMeter = 33;
constexpr ULONG kSecondReturnMeter = 34;

// x and width are unscaled layout units and the height is fixed at 162. The constructor's values
// leave a gap of 5 between neighbours: the panel at 139 is 133 wide and ends at 272, and the next
// starts at 277.
cStyledPanel* MakePanel(QWidget* parent, const char* name, int x, int width)
{
    auto* panel = new cStyledPanel(parent);
    panel->setObjectName(name);
    panel->SetStyle("GREY_BLUE_BACKGROUND_SILVER_BORDER");
    panel->setGeometry(cScreenScaling::GetScaledGeometry(x, 0, width, 162));
    return panel;
}

// Callers pass only the horizontal alignment, as vertical centring is added here. A null style
// falls back to the label style. The display is a child of parent, which deletes it, so callers
// may drop the returned pointer, as the fixed captions do.
cTextDisplay* MakeText(QWidget* parent, const char* name, const QString& text, QRect rect, Qt::Alignment alignment,
                       const sFontStyle* style = nullptr)
{
    const cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    auto* display = new cTextDisplay(parent);
    display->setObjectName(name);
    display->SetFontStyle(style ? *style : fonts->mLabelStyle);
    display->SetAlignment(alignment | Qt::AlignVCenter);
    display->SetText(text);
    display->setGeometry(cScreenScaling::GetScaledGeometry(rect));
    return display;
}

// Shared by both insert switches so that they get the same size, style, labels and inversion. The
// position is in unscaled units relative to the panel, and Reset later moves the first switch.
cSwitchWidget* MakeInSwitch(QWidget* parent, const char* name, QPoint at)
{
    auto* key = new cSwitchWidget(parent);
    key->setObjectName(name);
    key->setGeometry(cScreenScaling::GetScaledGeometry(at.x(), at.y(), 55, 30));
    ApplySwitchStyleByName(key, "LATCHING_GREY_GREEN");
    key->SetLabelText("Out", "In");
    key->SetInverted(true);
    return key;
}

cStereoReadyMeterContainer* MakeMeter(QWidget* parent, const char* name, int x)
{
    auto* meter = new cStereoReadyMeterContainer(parent);
    meter->setObjectName(name);
    meter->setGeometry(cScreenScaling::GetScaledGeometry(x, 15, 16, 131));
    meter->Init(kMeterMinimum, kMeterMaximum);
    meter->ShowScaleNumbers(true);
    return meter;
}

// Gives null while no UI manager holder exists; CreateComponents hands the result on to the level
// drivers either way.
cExternalControllerManagerBase* Controllers()
{
    return cUIManagerHolder::HasInstance() ? cUIManagerHolder::Instance()->GetExternalControllerManager() : nullptr;
}

// Looks the prefix up on each call instead of caching it. With no stage box object the result is
// empty, and the engine names built from it start directly with their own text.
QByteArray RackPrefix()
{
    if (cStageBoxDiscoveryObjectBase* rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject())
        return rack->GetHostPrefix();
    return QByteArray();
}
} // namespace FXInsertControlFormLocal

// Only the panels exist after construction. mInsertPanel and mUnitPanel take the same place at the
// left, and insert decides which one is visible: the In switches when false, the unit details when
// true.
cFXInsertControlForm::cFXInsertControlForm(cFormBase* form, bool insert)
    : cFormBase(form), mForm(form), mIsChannelInsert(insert)
{
    using namespace FXInsertControlFormLocal;
    setObjectName("cFXInsertControlForm");
    mInsertPanel = MakePanel(this, "mInsertPanel", 0, 134);
    mUnitPanel = MakePanel(this, "mUnitPanel", 0, 134);
    mSendPanel = MakePanel(this, "mSendMetersPanel", 139, 133);
    mFXUnitPanel = MakePanel(this, "mFXUnitPanel", 277, 81);
    mDryWetPanel = MakePanel(this, "mDryWetPanel", 363, 133);
    mReturnPanel = MakePanel(this, "mReturnMetersPanel", 501, 133);
    mInsertPanel->setVisible(!insert);
    mUnitPanel->setVisible(insert);
}

cFXInsertControlForm::~cFXInsertControlForm() = default;

// Joins a fixed start, the form's name and a role that brings its own leading space: name "3" and
// role " In" give "FX Insert Control 3 In". mName is set in CreateComponents, so a call before
// that yields a name without it.
QByteArray cFXInsertControlForm::Named(const char* role) const
{
    return QByteArray("FX Insert Control ") + mName + role;
}

void cFXInsertControlForm::CreateComponents(const char* name)
{
    using namespace FXInsertControlFormLocal;
    // Makes a second call harmless: without this test it would create a second set of widgets and
    // drivers and connect the signals again.
    if (mPEQSwitch)
        return;
    // Must be set before the first driver is created, because Named builds every driver name from
    // it. A null name is taken as empty.
    mName = QByteArray(name ? name : "");
    setObjectName(QString("cFXInsertControlForm - %1").arg(QString::fromLatin1(mName)));
    const cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    cExternalControllerManagerBase* controllers = Controllers();

    MakeText(mInsertPanel, "mInsertTitle", tr("Insert"), QRect(5, 3, 124, 18), Qt::AlignLeft);
    mSourceNames[0] = MakeText(mInsertPanel, "mFirstSourceName", QString(), QRect(5, 21, 124, 18), Qt::AlignLeft);
    mSourceNames[1] =
        MakeText(mInsertPanel, "mSecondSourceName", tr("Second Name"), QRect(5, 84, 124, 18), Qt::AlignLeft);
    // These are the positions for an ordinary insert. The first switch covers 65 to 95 and would
    // overlap the second source name at 84, so Reset raises it when both sources are shown.
    mInSwitches[0] = MakeInSwitch(mInsertPanel, "mInSwitch", QPoint(39, 65));
    mInSwitches[1] = MakeInSwitch(mInsertPanel, "mSecondInSwitch", QPoint(39, 112));
    mInDrivers[0] = new cSwitchControlDriverWrapper(mInSwitches[0], Named(" In").constData());
    mInDrivers[1] = new cSwitchControlDriverWrapper(mInSwitches[1], Named(" Second In").constData());
    // Shares its space with the second In switch, which starts at 112; Reset shows one or the
    // other according to the dual mono state.
    mBypassText = MakeText(mInsertPanel, "mBypassText", QString(), QRect(5, 110, 124, 18), Qt::AlignHCenter,
                           &fonts->mTextEntryStyle);
    new cPermissionBlockingWidget(mInsertPanel, this, eUP_OutputAndFXPatchbay);

    mUnitNumber = MakeText(mUnitPanel, "mUnitNumber", tr("FX Unit: "), QRect(5, 3, 124, 18), Qt::AlignLeft);
    mDualMonoSide = MakeText(mUnitPanel, "mDualMonoSide", QString(), QRect(5, 33, 124, 18), Qt::AlignLeft);
    mProgramName = MakeText(mUnitPanel, "mProgramName", tr("Insert"), QRect(5, 63, 124, 18), Qt::AlignLeft);
    mProgramName->hide();

    MakeText(mSendPanel, "mSendCaption1", tr("Insert"), QRect(5, 62, 73, 18), Qt::AlignHCenter);
    MakeText(mSendPanel, "mSendCaption2", tr("Send"), QRect(5, 80, 73, 18), Qt::AlignHCenter);
    // The second meter is needed only for dual mono. A stereo source uses the first container
    // alone, switched to stereo through its driver.
    mSendMeters[0] = MakeMeter(mSendPanel, "mSendMeter", 78);
    mSendMeters[1] = MakeMeter(mSendPanel, "mSecondSendMeter", 103);
    mSendMeterDrivers[0] = new cStereoReadyMeterDriverWrapper(mSendMeters[0], Named(" Send Meter").constData());
    mSendMeterDrivers[1] = new cStereoReadyMeterDriverWrapper(mSendMeters[1], Named(" Second Send Meter").constData());

    MakeText(mFXUnitPanel, "mFXUnitCaption", tr("FX Unit"), QRect(5, 3, 71, 18), Qt::AlignLeft);
    MakeText(mFXUnitPanel, "mOutputCaption", tr("Output"), QRect(5, 23, 71, 16), Qt::AlignLeft,
             &fonts->mButtonStyle);
    // The EQ's in/out state is linked to this coloured panel, not to the button on it. The 55 by
    // 30 button sits at 2, 2 inside the 59 by 34 panel, so a rim of 2 units stays visible around
    // it to show the state.
    mPEQInOut = new cSwitchableColouredPanel(mFXUnitPanel, QColor(255, 255, 0), QColor(180, 180, 180));
    mPEQInOut->setObjectName("mPEQInOutPanel");
    mPEQInOut->setGeometry(cScreenScaling::GetScaledGeometry(11, 64, 59, 34));
    mPEQInOutDriver = new cSwitchControlDriverWrapper(mPEQInOut, Named(" PEQ Switch").constData());
    mPEQSwitch = new cSwitchWidget(mPEQInOut);
    mPEQSwitch->setObjectName("mPEQSwitch");
    mPEQSwitch->setGeometry(cScreenScaling::GetScaledGeometry(2, 2, 55, 30));
    ApplySwitchStyleByName(mPEQSwitch, "LATCHING_GREY_GREEN");
    mPEQSwitch->SetLabelText(QCoreApplication::translate("cUICommonTr", "PEQ", "Processing control"));
    // Spans the whole FX unit panel, not just the button. Its channel is not known yet; SetFXUnit
    // sets it for each new unit.
    mPEQHighlight =
        new cCPRHighlightWidget(mFXUnitPanel, eCPRTargetFXPEQ, QString(), QString(), QColor(0, 0, 0, 0));
    mPEQHighlight->setObjectName("mCPRParametricHighlightWidget");
    mPEQHighlight->setGeometry(mFXUnitPanel->rect());
    mPEQHighlight->SetIndicatorIconSize(cScreenScaling::GetScaledGeometry(0, 0, 240, 40).size());
    if (cUIManagerHolder::HasInstance())
        if (cUICopyPasteResetManager* manager = cUIManagerHolder::Instance()->GetUICopyPasteResetManager())
            manager->ConnectCPRHighlightWidget(mPEQHighlight);

    // Created without a parent and then handed to the labelled component's Init. The pot images
    // come from the UI manager holder, so they are set only when both the holder and its image
    // store exist.
    mWetDryRotary = new cRotaryWidget();
    mWetDryRotary->setObjectName("mWetDryRotary");
    if (cUIManagerHolder::HasInstance())
        if (cRotaryImages* images = cUIManagerHolder::Instance()->GetRotaryImages())
            mWetDryRotary->SetAffinePotImages(images->GetGreyRotary(cRotaryWidget::STANDARD_ROTARY_MEDIUM), false);
    mWetDryRotary->SetStandardSize(cRotaryWidget::STANDARD_ROTARY_MEDIUM);
    mWetDryRotary->EnableExternalControlEffect(true);
    mWetDryComponent = new cLabeledComponent(mDryWetPanel);
    mWetDryComponent->setObjectName("mWetDryComponent");
    mWetDryComponent->Init(tr("Dry / Wet"), fonts->mLabelStyle, mWetDryRotary);
    mWetDryComponent->setGeometry(cScreenScaling::GetScaledGeometry(5, 45, 123, 70));
    mWetDryComponent->hide();
    mWetDryDriver = new cUserControlDriverWrapper(&FORMAT_NO_UNITS, mWetDryRotary, Named(" Wet Dry").constData(), 0,
                                                  44, true, controllers, cUserControl::LINEAR);
    const char* levelNames[2] = {"mParallelDryTextField", "mParallelWetTextField"};
    const char* levelLabels[2] = {"Dry", "Wet"};
    const char* levelRoles[2] = {" Dry", " Wet"};
    // Index 0 is dry and 1 is wet in all three name tables, in mLevelFields and in mLevelDrivers.
    // CreateStaticAssignments relies on that order when it links each driver to its parameter. The
    // dry field spans 10 to 75 and the wet one starts at 85.
    for (int i = 0; i < 2; ++i) {
        auto* field = new cValueWidget(fonts->mProjectFontManager->mStyleArial14_FFFFFF,
                                       cScreenScaling::GetScaledGeometry(0, 0, 68, 40).size(),
                                       cValueWidget::DISPLAY_STYLE_SLIDER);
        auto* component = new cLabeledComponent(mDryWetPanel);
        component->setObjectName(levelNames[i]);
        component->Init(QCoreApplication::translate("cUICommonTr", levelLabels[i], "Processing control"),
                        fonts->mLabelStyle, field);
        component->setGeometry(cScreenScaling::GetScaledGeometry(31, i ? 85 : 10, 71, 65));
        mLevelDrivers[size_t(i)] = new cUserControlDriverWrapper(&FORMAT_GAIN_1DP, field, Named(levelRoles[i]).constData(),
                                                                 &FADER_LOOKUP_196, controllers);
        // The driver has to exist by now, since the field takes its value interpreter from it.
        field->ConnectToValueInterpreter(mLevelDrivers[size_t(i)]->GetValueInterpreter());
        mLevelFields[size_t(i)] = field;
    }

    MakeText(mReturnPanel, "mReturnCaption1", tr("Insert"), QRect(5, 62, 73, 18), Qt::AlignHCenter);
    MakeText(mReturnPanel, "mReturnCaption2", tr("Return"), QRect(5, 80, 73, 18), Qt::AlignHCenter);
    mReturnMeters[0] = MakeMeter(mReturnPanel, "mReturnMeter", 78);
    mReturnMeters[1] = MakeMeter(mReturnPanel, "mSecondReturnMeter", 103);
    mReturnMeterDrivers[0] = new cStereoReadyMeterDriverWrapper(mReturnMeters[0], Named(" Return Meter").constData());
    mReturnMeterDrivers[1] =
        new cStereoReadyMeterDriverWrapper(mReturnMeters[1], Named(" Second Return Meter").constData());

    // Only the first switch drives the bypass text, because that text is hidden whenever the
    // second switch is in use.
    connect(mInSwitches[0], &cSwitchWidget::StateChangedSignal, this, &cFXInsertControlForm::InsertStateChanged);
    // Connects signal to signal: a press is passed on to whoever listens to this form, and nothing
    // is opened here.
    connect(mPEQSwitch, &cSwitchWidget::Pressed, this, &cFXInsertControlForm::FXUnitPEQPressed);
    if (cUIManagerHolder::HasInstance())
        connect(cUIManagerHolder::Instance(), &cUIManagerHolder::InputConfigurationChanged, this,
                &cFXInsertControlForm::InputConfigurationChanged);
    // Connecting does not report the present state, so the text is set once by hand to match the
    // switch from the start.
    InsertStateChanged(mInSwitches[0]->GetCurrentState());
}

// Unit numbers count from zero while engine names count from one in two digits: unit 0 gives "FX
// Manager 01" after the rack prefix. The unit must not be null.
QByteArray cFXInsertControlForm::FXManagerName(const cFXUnit* unit)
{
    return FXInsertControlFormLocal::RackPrefix() +
           QString::asprintf("FX Manager %02d", int(unit->GetFXUnitNumber()) + 1).toLatin1();
}

// Uses the same one-based numbering, so unit 4 gives "Parametric EQ, FX Return 05 - Intermediate"
// after the prefix. The unit must not be null here either.
QByteArray cFXInsertControlForm::ReturnEQName(const cFXUnit* unit)
{
    return FXInsertControlFormLocal::RackPrefix() +
           QString::asprintf("Parametric EQ, FX Return %02d - Intermediate", int(unit->GetFXUnitNumber()) + 1)
               .toLatin1();
}

// Follows the unit's first input back to the send point feeding it and judges that point's audio
// source. A null unit or an unconnected input counts as not stereo.
bool cFXInsertControlForm::SourceIsStereo(const cFXUnit* unit)
{
    const cAudioSendPoint* source = unit ? unit->GetSendPointForFirstAudioReceivePoint() : nullptr;
    return source && cFXUnit::TreatSourceAsStereo(source->GetAudioSource());
}

// Drops the stored connections before making any new ones, so repeated calls never leave a signal
// connected twice. Keeping the handles lets it remove just these four and leave other connections
// to the unit alone.
void cFXInsertControlForm::ConnectUnit(bool connectIt)
{
    for (const QMetaObject::Connection& connection : mUnitConnections)
        disconnect(connection);
    mUnitConnections.clear();
    if (!connectIt || !mFXUnit || !mPEQSwitch)
        return;
    mUnitConnections << connect(mFXUnit, &cFXUnit::FirstReceivePointNameChanged, mSourceNames[0],
                                &cTextDisplay::TextChanged)
                     << connect(mFXUnit, &cFXUnit::SecondReceivePointNameChanged, mSourceNames[1],
                                &cTextDisplay::TextChanged)
                     << connect(mFXUnit, &cFXUnit::FXIsDualMonoInsert, this,
                                &cFXInsertControlForm::DualMonoInsertChanged)
                     << connect(mFXUnit, &cFXUnit::ProgramNameChanged, mProgramName, &cTextDisplay::TextChanged);
}

// Accepts a null unit to let go of the present one. Passing the same unit again is a refresh:
// layout and meters are redone, while static links, signal connections and texts stay as they are.
void cFXInsertControlForm::SetFXUnit(cFXUnit* unit, cChannel* channel)
{
    const bool sameUnit = unit == mFXUnit;
    if (!sameUnit) {
        // Has to run before mFXUnit is replaced, since the engine names to unlink are built from
        // the old unit's number. That unit must therefore still exist at this point.
        if (mFXUnit && mPEQSwitch)
            CreateStaticAssignments(FXManagerName(mFXUnit).constData(), ReturnEQName(mFXUnit).constData(), 0xFF);
        ConnectUnit(false);
        mFXUnit = unit;
    }
    mChannel = channel;
    if (!mFXUnit || !mPEQSwitch)
        return;
    // Worked out again even for the same unit, because its source may have changed between mono
    // and stereo since the last call.
    const bool stereo = SourceIsStereo(mFXUnit);
    Reset(mFXUnit, channel);
    RelinkMeters(stereo);
    if (sameUnit)
        return;
    // The same parameters that were given 0xFF for the outgoing unit are linked here with 0 for
    // the new one.
    CreateStaticAssignments(FXManagerName(mFXUnit).constData(), ReturnEQName(mFXUnit).constData(), 0);
    ConnectUnit(true);
    // The connections made just above report only later changes, so the present texts are copied
    // once here.
    mSourceNames[0]->SetText(mFXUnit->GetFirstReceivePointName());
    mSourceNames[1]->SetText(mFXUnit->GetSecondReceivePointName());
    mUnitNumber->SetText(QString("FX Unit: %1").arg(int(mFXUnit->GetFXUnitNumber()) + 1));
    mProgramName->SetText(mFXUnit->GetProgramName());
    // The strip key takes the unit number as it is, counted from zero, unlike the text above,
    // which adds one.
    mPEQHighlight->SetChannelLocked(sChannelStripKey{eFXReturnChannelStrip, mFXUnit->GetFXUnitNumber()});
}

// Both resets come first because they set mono or stereo on the first drivers and drop their old
// links; linking without them would leave the previous unit's or mode's meter points attached.
void cFXInsertControlForm::RelinkMeters(bool stereo)
{
    ResetSendPointMeters(stereo);
    ResetReceivePointMeters(stereo);
    LinkSendPointMeters(mFXUnit, stereo);
    LinkReceivePointMeters(mFXUnit, stereo);
}

// Adapts the layout to the unit's dual mono state and makes no links. The unit is read but not
// stored, whereas the channel is kept even if the controls do not exist yet. A null unit gives the
// ordinary layout.
void cFXInsertControlForm::Reset(cFXUnit* unit, cChannel* channel)
{
    mChannel = channel;
    if (!mPEQSwitch)
        return;
    const bool dualMono = unit && unit->IsFXDualMonoInsert();
    // In dual mono the switch moves up to 45 and ends at 75, clear of the second source name at
    // 84. Only the top left corner is used, so the zero size passed for scaling has no effect.
    mInSwitches[0]->move(cScreenScaling::GetScaledGeometry(39, dualMono ? 45 : 65, 0, 0).topLeft());
    mBypassText->setVisible(!dualMono);
    mSourceNames[1]->setVisible(dualMono);
    mInSwitches[1]->setVisible(dualMono);
    mSendMeters[1]->setVisible(dualMono);
    mReturnMeters[1]->setVisible(dualMono);
    // The side can be told only by comparing a channel with the two inputs, so without a channel
    // the label is hidden.
    if (!dualMono || !channel) {
        mDualMonoSide->hide();
        return;
    }
    const sChannelStripKey key = channel->GetChannelStripKey();
    // True when the source feeding the given input has the same strip type and number as the
    // channel. An input with no receive point or no source does not match.
    auto sourceKeyIs = [&](UBYTE input) {
        const cAudioReceivePoint* receive = unit->GetAudioReceivePoint(input);
        const cAudioSendPoint* source = receive ? receive->GetSendPoint() : nullptr;
        if (!source)
            return false;
        const sChannelStripKey sourceKey = source->CurrentChannelStripKey();
        return sourceKey.mType == key.mType && sourceKey.mNumber == key.mNumber;
    };
    // Input 0 is tested first, so a channel feeding both inputs is shown as left. If neither input
    // matches, the question marks say that the side is unknown.
    if (sourceKeyIs(0))
        mDualMonoSide->SetText("Dual Mono Left");
    else if (sourceKeyIs(1))
        mDualMonoSide->SetText("Dual Mono Right");
    else
        mDualMonoSide->SetText("Dual Mono ??");
    mDualMonoSide->show();
}

// Links or unlinks the parameters whose target depends only on the unit number. Removal must name
// the same two engine objects as the earlier link, so both calls in SetFXUnit build them with the
// same helpers. The insert switches are not touched here.
void cFXInsertControlForm::CreateStaticAssignments(const char* fxManager, const char* returnEQ, UBYTE remove)
{
    using namespace FXInsertControlFormLocal;
    if (!mPEQSwitch)
        return;
    mWetDryDriver->Link(fxManager, kWetDry, remove, true);
    mLevelDrivers[0]->Link(fxManager, kDry, remove, true);
    mLevelDrivers[1]->Link(fxManager, kWet, remove, true);
    mPEQInOutDriver->Link(returnEQ, kReturnEQInOut, remove, 1);
}

// Only describes the link from the insert intermediate to the first In switch; the caller has to
// carry it out. The role " In" must stay the same as the one given to mInDrivers[0], as the
// command finds the switch by that name.
sParameterLinkingCommand cFXInsertControlForm::CreateInsertLinkingCommand(const char* insertIntermediate) const
{
    return CreateLinkingCommand(insertIntermediate, FXInsertControlFormLocal::kInsertSwitch, Named(" In").constData(),
                                FXInsertControlFormLocal::kValue, true, 0, 1);
}

// Does the same for the second input of a dual mono unit, so its role has to match the name of
// mInDrivers[1].
sParameterLinkingCommand cFXInsertControlForm::CreateInsertSecondLinkingCommand(const char* insertIntermediate) const
{
    return CreateLinkingCommand(insertIntermediate, FXInsertControlFormLocal::kInsertSwitch,
                                Named(" Second In").constData(), FXInsertControlFormLocal::kValue, true, 0, 1);
}

// Only the first driver gets the stereo setting, as the second meter serves just the other half of
// a dual mono pair. Both are unlinked, so a meter that the new mode does not use keeps no source.
void cFXInsertControlForm::ResetSendPointMeters(bool stereo)
{
    if (!mPEQSwitch)
        return;
    mSendMeterDrivers[0]->SetStereo(stereo);
    for (cStereoReadyMeterDriverWrapper* driver : mSendMeterDrivers)
        driver->UnlinkMeters();
}

// Expects ResetSendPointMeters to have run with the same stereo value. Stereo is tested first and
// so wins over the dual mono flag. For unit index 2, stereo links point 26, dual mono links 26 and
// 27 to separate meters, and plain mono links 28, each with index 2.
void cFXInsertControlForm::LinkSendPointMeters(cFXUnit* unit, bool stereo)
{
    using namespace FXInsertControlFormLocal;
    if (!unit || !mPEQSwitch)
        return;
    const UBYTE index = unit->GetFXUnitNumber();
    if (stereo) {
        cGUIMeteringUtility::LinkToMeteringRepeater(mSendMeterDrivers[0], sMeterPoint{eMeterType(kSendMeter), index});
    } else if (unit->IsFXDualMonoInsert()) {
        cGUIMeteringUtility::LinkToMeteringRepeater(mSendMeterDrivers[0], sMeterPoint{eMeterType(kSendMeter), index});
        cGUIMeteringUtility::LinkToMeteringRepeater(mSendMeterDrivers[1],
                                                    sMeterPoint{eMeterType(kSecondSendMeter), index});
    } else {
        cGUIMeteringUtility::LinkToMeteringRepeater(mSendMeterDrivers[0],
                                                    sMeterPoint{eMeterType(kMonoSendMeter), index});
    }
}

// Counterpart of ResetSendPointMeters for the return side; it has to come before
// LinkReceivePointMeters for the same reasons.
void cFXInsertControlForm::ResetReceivePointMeters(bool stereo)
{
    if (!mPEQSwitch)
        return;
    mReturnMeterDrivers[0]->SetStereo(stereo);
    for (cStereoReadyMeterDriverWrapper* driver : mReturnMeterDrivers)
        driver->UnlinkMeters();
}

// Unlike the send side there is no separate mono point: the first meter takes 33 in every mode.
// Dual mono adds 34 on the second meter, so unit index 2 then uses 33 and 34, both with index 2.
void cFXInsertControlForm::LinkReceivePointMeters(cFXUnit* unit, bool stereo)
{
    using namespace FXInsertControlFormLocal;
    if (!unit || !mPEQSwitch)
        return;
    const UBYTE index = unit->GetFXUnitNumber();
    cGUIMeteringUtility::LinkToMeteringRepeater(mReturnMeterDrivers[0], sMeterPoint{eMeterType(kReturnMeter), index});
    if (!stereo && unit->IsFXDualMonoInsert())
        cGUIMeteringUtility::LinkToMeteringRepeater(mReturnMeterDrivers[1],
                                                    sMeterPoint{eMeterType(kSecondReturnMeter), index});
}

// Reports 0 until CreateComponents has made the switch.
UBYTE cFXInsertControlForm::GetPEQSwitchState() const { return mPEQSwitch ? mPEQSwitch->GetCurrentState() : 0; }

// Sets the button itself, not the coloured panel that follows the EQ's in/out parameter. Before
// the controls exist the state is dropped, not remembered.
void cFXInsertControlForm::SetPEQSwitchState(UBYTE state)
{
    if (mPEQSwitch)
        mPEQSwitch->SetState(state);
}

// Any non-zero state counts as bypassed; zero replaces the text with a single space. The test
// allows this public slot to be called before the text exists.
void cFXInsertControlForm::InsertStateChanged(UBYTE State)
{
    if (mBypassText)
        mBypassText->SetText(State ? "Insert Bypassed" : " ");
}

// Passing the stored unit back takes the refresh path of SetFXUnit, so the stereo state, layout
// and meter links are renewed without touching the static links. With no unit set it changes
// nothing.
void cFXInsertControlForm::InputConfigurationChanged() { SetFXUnit(mFXUnit, mChannel); }

// Reads the new state from the unit instead of from the signal. The level and EQ links depend on
// the unit number alone, so layout and meters are all that need renewing.
void cFXInsertControlForm::DualMonoInsertChanged()
{
    if (!mFXUnit)
        return;
    const bool stereo = SourceIsStereo(mFXUnit);
    Reset(mFXUnit, mChannel);
    RelinkMeters(stereo);
}
