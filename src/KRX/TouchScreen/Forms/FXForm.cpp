/*
 * Builds and runs the touch screen page for the FX rack: a scrolling strip of unit buttons, the
 * selected unit's front or back panel, and a bottom row that shows that unit's routing. The bottom
 * widgets are built for all units at construction and stacked in the same places, while front and
 * back panels are built when first needed. mSelectedFXUnit and mShowingBackPanel decide what is on
 * show, so code that hides the old panels has to run before either changes. ResetBottomPanels
 * picks the bottom row from the unit's source and target types. A change of effect type goes
 * through a pending set, which waits a bounded time for the system builder before the front panel
 * is reset or replaced.
 */
#include "KRX/TouchScreen/Forms/FXForm.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/CopyPaste/CopyPasteResetTypes.h"
#include "KRX/KRXCommon/FX/FXTapUtility.h"
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/BucketBrigadeControlUnit.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/DeEsserControlUnit.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/DigitalDelaySubTsControlUnit.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/DynamicEQ4ControlUnit.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/EchoControlUnit.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXUniversalBackPanel.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/GatedVerbControlUnit.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/ModulatorControlUnits.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/ModulatorFlangerControlUnit.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/MultiBCompressorControlUnits.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/NullFXControlUnit.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/PitchDoublerControlUnit.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/RotarySpeakerControlUnit.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/SDRAMTestFXControlUnits.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/StereoBeatDelayControlUnit.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/StereoDelayControlUnit.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/SubHarmonicFXControlUnit.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/TapeDelayControlUnit.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/TestFXControlUnit.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/TransientDesignerControlUnit.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/VocalShifterControlUnit.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/Zorel1FXControlUnit.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/AudioReceivePoint.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/FXRack.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/FXUnit.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/RotaryImages.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UICopyPasteResetManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UINameColourManager.h"
#include "KRX/KRXCommon/UserProfile/UserProfile.h"
#include "KRX/KRXQtGUIComponents/BlockingWidget.h"
#include "KRX/KRXQtGUIComponents/FXCCFormat.h"
#include "KRX/KRXQtGUIComponents/FXGUIIdentity.h"
#include "KRX/KRXQtGUIComponents/FaderLookups.h"
#include "KRX/KRXQtGUIComponents/FaderStyles.h"
#include "KRX/KRXQtGUIComponents/ProjectUIUtility.h"
#include "KRX/KRXQtGUIComponents/SwitchStyleByName.h"
#include "KRX/KRXQtGUIComponents/SwitchableColouredPanel.h"
#include "KRX/KRXQtGUIComponents/ToolbarWidget.h"
#include "KRX/TouchScreen/Core/TouchScreenApplicationServices.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "KRX/TouchScreen/Core/UserInterfaceDialog.h"
#include "KRX/TouchScreen/Forms/FXInsertControlForm.h"
#include "KRX/TouchScreen/Forms/FXLibraryForm.h"
#include "KRX/TouchScreen/Forms/FXPEQObject.h"
#include "KRX/TouchScreen/Highlights/CPRHighlightWidget.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/Syscall.h"
#include "QZNet/Core/SystemBuilder.h"
#include "QtGUIComponents/QZNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/QZNetDrivers/QZCCFormat.h"
#include "QtGUIComponents/QZNetDrivers/QZCCValueInterpreterQObject.h"
#include "QtGUIComponents/QZNetDrivers/StereoReadyMeterDriverWrapper.h"
#include "QtGUIComponents/QZNetDrivers/SwitchControlDriverWrapper.h"
#include "QtGUIComponents/QZNetDrivers/SwitchWidgetDriver.h"
#include "QtGUIComponents/QZNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/FaderWidget.h"
#include "QtGUIComponents/Widgets/FlickableScrollArea.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/StereoReadyMeterContainer.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/TwinTextWidget.h"
#include "QtGUIComponents/Widgets/UIUtility.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include <QCoreApplication>
#include <QDateTime>
#include <QScrollBar>
#include <QSignalMapper>
#include <QTimer>


namespace FXFormLocal {
constexpr GAIN kMeterMinimum = -12288;
constexpr GAIN kMeterMaximum = 0;
// The timer is single-shot, so CheckPendingTypeChanges has to start it again after each look at a
// busy builder.
constexpr int kBuilderPollMs = 1;
constexpr UWORD kTapParameter = 4096;
// The pick-off points of the global direct outputs, by the source driver's value.
const char* const kDirectOutSources[8] = {"Post PreAmp",    "Post LPF",  "Post Gate",      "Post Ins A Ret",
                                          "Post PEQ",       "Post Comp", "Post Ins B Ret", "Post Delay"};
// The order is fixed by the constructor, which connects entries 0 to 3 to their slots by position.
// Swapping entries 1 and 2, for example, would write the follow-mute state into the follow-fader
// text.
const char* const kDriverNames[4] = {"FX Direct Out Source", "FX Direct Out Follow Fader",
                                     "FX Direct Out Follow Mute", "FX Surface PAFL Driver"};

// A function-local static, so the one clock is shared by all forms in the process. It starts out
// empty, and Now() then falls back to the system time.
cFXForm::tClock& Clock()
{
    static cFXForm::tClock clock;
    return clock;
}
// Milliseconds. Only the difference between two readings is used, to bound the wait for the
// builder, so a replacement clock may start from any value.
qint64 Now() { return Clock() ? Clock()() : QDateTime::currentMSecsSinceEpoch(); }

QRect Scaled(int x, int y, int w, int h) { return cScreenScaling::GetScaledGeometry(x, y, w, h); }

// Panels start hidden because those of all units lie on top of each other; ResetBottomPanels shows
// the ones that the selected unit needs.
cStyledPanel* MakePanel(QWidget* parent, const QString& name)
{
    auto* panel = new cStyledPanel(parent);
    panel->setObjectName(name);
    panel->SetStyle("GREY_BLUE_BACKGROUND_SILVER_BORDER");
    panel->hide();
    return panel;
}

// The rectangle is in unscaled design units and is scaled here, so callers must not pass it
// through Scaled() first. Vertical centring is added to whatever horizontal alignment is asked
// for.
cTextDisplay* MakeText(QWidget* parent, const QString& text, QRect rect, const sFontStyle& style,
                       Qt::Alignment alignment = Qt::AlignLeft)
{
    auto* display = new cTextDisplay(text, style, parent);
    display->SetAlignment(alignment | Qt::AlignVCenter);
    display->setGeometry(cScreenScaling::GetScaledGeometry(rect));
    return display;
}

// Null when there is no UI manager holder, so a caller that dereferences the result has to test it
// first, as FXUnitSelected does.
cExternalControllerManagerBase* Controllers()
{
    return cUIManagerHolder::HasInstance() ? cUIManagerHolder::Instance()->GetExternalControllerManager() : nullptr;
}

// Looks the text up in the shared "cUICommonTr" context instead of this form's own. Context, text
// and comment together form the key, so changing any of them at a call loses the existing
// translation.
QString Common(const char* text, const char* comment) { return QCoreApplication::translate("cUICommonTr", text, comment); }

// Insert sends of inputs (A, B) and of mixes.
bool IsInsertSend(int type) { return type == 8 || type == 9 || (type >= 21 && type <= 27); }
} // namespace FXFormLocal

// Replaces the clock for the whole process, not for one form. Passing an empty clock brings back
// the system time.
void cFXForm::SetClockForTests(tClock clock) { FXFormLocal::Clock() = std::move(clock); }

// The order of the steps matters: the rack comes before anything that calls Unit(), the containers
// before their contents, and the selection before the first front panel. ResetBottomPanels and
// Resize come near the end because they touch widgets of every earlier step.
cFXForm::cFXForm(QWidget* parent) : cFormBase(parent)
{
    using namespace FXFormLocal;
    SetHelpTag("FX");
    SetHelpSubTag("FXFrontPanel");
    setObjectName("cFXForm");
    if (cSurfaceDiscovery* surface = cSurfaceDiscovery::Instance())
        if (cSurfaceDiscoveryObjectBase* object = surface->GetSurfaceDiscoveryObject())
            mSurfacePAFLNumber = object->GetPAFLNumber();
    setAutoFillBackground(true);
    if (cUIManagerHolder::HasInstance())
        mFXRack = cUIManagerHolder::Instance()->GetFXRack();

    // From here on Unit() must give its final answer, since the button strip and the unit widgets
    // are built from it. If mFXRack is null, the page is still built, but without buttons or
    // effect panels.
    CreateTopRow();
    CreateButtonStrip();
    mFXLibraryForm = new cFXLibraryForm("FXForm", 130, 162, this);
    AddChildForm(mFXLibraryForm);
    // Has to exist before CreateUnitWidgets, which registers each unit's two PEQ sources with it.
    mPEQMapper = new QSignalMapper(this);
    // This first pass makes the empty containers and insert forms; the second loop fills them.
    // CreateUnitWidgets uses the panels as parents and dereferences the insert form, so it cannot
    // run before its unit has passed through here.
    for (int unit = 0; unit < kUnits; ++unit) {
        sUnitWidgets& w = mUnits[size_t(unit)];
        w.mSend.mPanel = MakePanel(this, QString("mSendPanel:%1").arg(unit));
        w.mFXUnitPanel = MakePanel(this, QString("mFXUnitPanel:%1").arg(unit));
        w.mReturn.mPanel = MakePanel(this, QString("mReturnPanel:%1").arg(unit));
        w.mMixPanel = MakePanel(this, QString("mCurrentMixPanel:%1").arg(unit));
        auto* insert = new cFXInsertControlForm(this, false);
        AddChildForm(insert);
        insert->hide();
        mFXInsertControlForms[size_t(unit)] = insert;
    }
    for (int unit = 0; unit < kUnits; ++unit)
        CreateUnitWidgets(unit);

    // Unit 0 is set up by hand because FXUnitSelected returns at once when asked for the unit that
    // is already selected. Both values must be set before CreateFXFrontPanel, which compares the
    // new panel's index with the selection. Other units get their front panel when they are first
    // chosen.
    mSelectedFXUnit = 0;
    mShowingBackPanel = false;
    CreateFXFrontPanel(Unit(0));
    if (mFXButton[0])
        mFXButton[0]->SetOn(true);
    if (mFrontPanels[0]) {
        mFrontPanels[0]->show();
        UpdateActiveChildAndInform(mFrontPanels[0]);
    }

    {
        // The drivers are made under the same poll lock that the destructor takes to delete them.
        // The enclosing block releases it before the signals are connected.
        cSyscallPollLocker lock;
        for (size_t i = 0; i < mDirectOutDrivers.size(); ++i)
            mDirectOutDrivers[i] = new cSwitchWidgetDriver(kDriverNames[i], nullptr, nullptr);
    }
    // The drivers hear the rack on the syscall thread.
    connect(mDirectOutDrivers[0], &cSwitchWidgetDriver::Pressed, this, &cFXForm::DirectOutSource, Qt::QueuedConnection);
    // Queued delivery runs the slot in this form's own thread, which it needs because the slots
    // set widget text. A direct connection would run them in the thread that emits the signal.
    connect(mDirectOutDrivers[1], &cSwitchWidgetDriver::Pressed, this, &cFXForm::DirectOutFollowFader,
            Qt::QueuedConnection);
    connect(mDirectOutDrivers[2], &cSwitchWidgetDriver::Pressed, this, &cFXForm::DirectOutFollowMute,
            Qt::QueuedConnection);
    for (int unit = 0; unit < kUnits; ++unit)
        if (cFXUnit* fx = Unit(unit)) {
            // Connected for each unit, not just the selected one; the handlers compare the unit
            // number or the panel's visibility to see whether anything on screen is affected.
            connect(fx, &cFXUnit::ExpandedIOTypeChanged, this, &cFXForm::ExpandedIOTypeChanged);
            connect(fx, &cFXUnit::IFXDSPProgTypeChanged, this, &cFXForm::IFXDSPProgTypeChanged);
        }
    // A press of the tap widget is handled as a time stamp: GlobalTapPressed turns the gap between
    // two presses into the tempo value.
    connect(mTapWidget, &cValueWidget::MousePressTime, this, &cFXForm::GlobalTapPressed);
    connect(mFrontPanelButton, &cSwitchWidget::Released, this, &cFXForm::FrontPanelButton);
    connect(mBackPanelButton, &cSwitchWidget::Released, this, &cFXForm::BackPanelButton);
    connect(mPEQMapper, &QSignalMapper::mappedInt, this,
            &cFXForm::PEQButtonPressedRequested);
    // The library form is told about unit 0 here because FXUnitSelected, which does this for later
    // choices, has not run.
    mFXLibraryForm->SetFXUnit(0);
    // The signals tell only of what happens after the connection, so each value is read once to
    // fill the labels. This needs the texts made by CreateUnitWidgets.
    DirectOutSource(mDirectOutDrivers[0]->ReadSwitch());
    DirectOutFollowFader(mDirectOutDrivers[1]->ReadSwitch());
    DirectOutFollowMute(mDirectOutDrivers[2]->ReadSwitch());
    connect(mDirectOutDrivers[3], &cSwitchWidgetDriver::Pressed, this, &cFXForm::SurfacePAFLChanged,
            Qt::QueuedConnection);
    for (int unit = 0; unit < kUnits; ++unit)
        if (cFXUnit* fx = Unit(unit)) {
            // The cast picks the overload of the signal that carries the unit; without it the
            // address of the overloaded member would be ambiguous.
            connect(fx, static_cast<void (cFXUnit::*)(cFXUnit*)>(&cFXUnit::ReceivePointUpdated), this, &cFXForm::ReceivePointUpdated);
            connect(fx, static_cast<void (cFXUnit::*)(cFXUnit*)>(&cFXUnit::SendPointUpdated), this, &cFXForm::SendPointUpdated);
        }
    if (cUIManagerHolder::HasInstance()) {
        cUIManagerHolder* holder = cUIManagerHolder::Instance();
        connect(holder, &cUIManagerHolder::MixerConfigurationChanged, this, &cFXForm::MixerConfigurationChanged);
        connect(holder, &cUIManagerHolder::InputConfigurationChanged, this, &cFXForm::InputConfigurationChanged);
        connect(holder, &cUIManagerHolder::MixChannelChanged, this, &cFXForm::MixChannelChanged);
        // An emission made before the connection above is not heard, so the current mix channel is
        // handed over once by hand.
        MixChannelChanged(holder->GetCurrentMixChannel());
    }
    CreateStaticAssignments();
    for (int unit = 0; unit < kUnits; ++unit)
        if (cFXUnit* fx = Unit(unit)) {
            ResetSendPointMeters(fx);
            ResetReceivePointMeters(fx);
            CreateDynamicSendAssignments(fx);
            CreateDynamicReturnAssignments(fx);
            CreateInsertInAssignments(fx);
        }

    // Stays idle until a type change finds the builder busy. CheckPendingTypeChanges starts and
    // stops it.
    mBuilderWaitTimer = new QTimer(this);
    mBuilderWaitTimer->setSingleShot(true);
    mBuilderWaitTimer->setInterval(kBuilderPollMs);
    connect(mBuilderWaitTimer, &QTimer::timeout, this, &cFXForm::CheckPendingTypeChanges);

    // The bottom panels are all still hidden at this point; this shows the ones that fit unit 0's
    // routing.
    ResetBottomPanels();
    connect(mFXLibraryForm, &cFXLibraryForm::LibraryPopupAreaResized, this, &cFXForm::UpdateFXPanel);
    // Gives the stacked panels and insert forms their geometry, so every one of them must have
    // been made by now.
    Resize();
}

// The four direct-out and PAFL drivers are deleted by hand under the poll lock, before the base
// class takes the widgets apart, so their slots cannot be called into a half-destroyed form.
cFXForm::~cFXForm()
{
    cSyscallPollLocker lock;
    for (cSwitchWidgetDriver*& driver : mDirectOutDrivers) {
        delete driver;
        driver = nullptr;
    }
}

// Returns null without a rack, and callers have to allow for that. The index is narrowed to UBYTE
// without a range check, so 256 would ask for unit 0; callers pass 0 to kUnits - 1.
cFXUnit* cFXForm::Unit(int index) const { return mFXRack ? mFXRack->GetFXUnit(UBYTE(index)) : nullptr; }

// Builds the title, the global tap control and the two keys that turn the panel round. The signals
// of the keys and the tap widget are connected later, in the constructor.
void cFXForm::CreateTopRow()
{
    using namespace FXFormLocal;
    const cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    mTitleToolbar = new cTitleToolbar(this);
    mTitleToolbar->setObjectName("mTitleToolbar");
    mTitleToolbar->SetTitle(tr("FX", "Page title"));

    mTapWidget = new cValueWidget(cFontManager::Instance()->mStyleWhite10, Scaled(0, 0, 120, 20).size(),
                                  cValueWidget::DISPLAY_STYLE_NORMAL);
    mTapWidget->setObjectName("mGlobalTapWidget");
    // These settings turn the value widget into a tap pad: a press reports its time and dragging
    // does not alter the value. The tempo comes from GlobalTapPressed, which posts through
    // mTapDriver.
    mTapWidget->SetDontToggleConnection(true);
    mTapWidget->SetReportMousePressTimes(true);
    mTapWidget->SetMouseMoveControlEnabled(false);
    mTapComponent = new cLabeledComponent(this);
    mTapComponent->setObjectName("mGlobalTapComponent");
    mTapComponent->Init(tr("Global Tap Tempo"), fonts->mLabelStyle, mTapWidget, 2);
    mTapComponent->adjustSize();
    mTapComponent->move(Scaled(255, 2, 0, 0).topLeft());
    // The limits are the same cFXTapUtility values that GlobalTapPressed checks against, so an
    // interval it lets through also fits the driver's range. Keep the two places in step.
    mTapDriver = new cUserControlDriverWrapper(
        sFXCCFormat::GetQZCCFormat(eIFXDSPParamFormat(26)), mTapWidget, "Touchscreen FX Global Tap Tempo",
        cFXTapUtility::GetGlobalMsMin(), cFXTapUtility::GetGlobalMsMax(), false, Controllers(), cUserControl::LINEAR_DELTA);
    mTapWidget->ConnectToValueInterpreter(mTapDriver->GetValueInterpreter());
    // The prefix stays empty when there is no discovery object, and the link then uses the bare
    // control name.
    QByteArray prefix;
    if (cStageBoxDiscoveryObjectBase* rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject())
        prefix = rack->GetHostPrefix();
    mTapDriver->Link((prefix + "FX Global Tap Tempo").constData(), kTapParameter, 0, true);

    // One pass for each key, front first. The keys are 110 wide at x 508 and 622, which leaves a
    // gap of 4 units between them (508 + 110 = 618).
    for (bool back : {false, true}) {
        auto* key = new cSwitchWidget(this);
        key->setObjectName(back ? "mBackPanelButton" : "mFrontPanelButton");
        key->setGeometry(Scaled(back ? 622 : 508, 4, 110, 30));
        ApplySwitchStyleByName(key, "MOMENTARY_DEFAULT");
        key->SetLabelText(back ? tr("Back Panel") : tr("Front Panel"));
        (back ? mBackPanelButton : mFrontPanelButton) = key;
    }
}

// The strip is a fixed window, 772 units wide, over a wider content widget. With buttons 97 units
// apart it shows a little under eight at a time, and the rest are reached by flicking.
void cFXForm::CreateButtonStrip()
{
    using namespace FXFormLocal;
    mButtonPanel = new cStyledPanel(this);
    mButtonPanel->setObjectName("mFXButtonPanel");
    mButtonPanel->SetStyle("TRANSPARENT");
    mScrollArea = new cFlickableScrollArea(mButtonPanel);
    mScrollArea->setObjectName("mFXButtonScrollArea");
    mScrollArea->setGeometry(Scaled(9, 5, 772, 92));
    mScrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mScrollArea->mHorizontalFlick = true;
    // The product is truncated, not rounded: a scaling factor of 1.5 gives 3 pixels and 1.25 gives
    // 2.
    mScrollArea->mHorizontalFlickThreshold = int(2 * cScreenScaling::GetScalingFactor());
    // Made without a parent because setWidget below hands it to the scroll area, which then owns
    // it together with the buttons inside.
    mButtonContent = new QWidget();
    mButtonContent->setObjectName("mFXButtonContent");
    mButtonContent->setStyleSheet("background-color: rgba(0, 0, 0, 0);");
    // The width is a constant and is not worked out from kUnits. A change to the number of units
    // or to the spacing of 97 has to be carried over here, or the last buttons are cut off or
    // followed by a gap.
    mButtonContent->setGeometry(Scaled(0, 0, 1547, 78));
    for (int unit = 0; unit < kUnits; ++unit) {
        // Without a rack (a screen that has none) the strip stays empty.
        if (!Unit(unit))
            continue;
        auto* button = new cFXUnitButton(this, Unit(unit), mButtonContent);
        button->setObjectName(QString("cFXForm::mFXButton:%1").arg(unit));
        // The step is scaled as a whole, so rounding errors do not add up along the strip. Unit 3,
        // for instance, sits at 291 design units.
        button->move(Scaled(97 * unit, 0, 0, 0).topLeft());
        mFXButton[size_t(unit)] = button;
    }
    mScrollArea->setWidget(mButtonContent);
    // With the viewport as tall as its content there is nothing to scroll vertically, so a flick
    // moves the strip sideways only.
    mScrollArea->viewport()->setFixedHeight(mButtonContent->height());
}

// Fills a send or a return panel with PAFL, meter, mute and fader. Each control's name is the
// prefix plus a role that begins with a space: "FXSend 1 Control" and " Mute" give "FXSend 1
// Control Mute". The fader caption and the three direct-out texts are made for a send only, so
// code that handles both kinds of strip must not use them on a return.
void cFXForm::CreateStrip(sStrip& strip, const QByteArray& prefix, bool send)
{
    using namespace FXFormLocal;
    const cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    QWidget* panel = strip.mPanel;
    auto named = [&](const char* role) { return prefix + role; };
    auto makeKey = [&](const char* style, const QString& label, cLabeledComponent*& component) {
        // The key itself is returned for the driver, while its labelled wrapper goes out through
        // component. Show, hide or move the wrapper, not the key, or the label is left behind.
        auto* key = new cSwitchWidget();
        key->setFixedSize(Scaled(0, 0, 40, 28).size());
        ApplySwitchStyleByName(key, style);
        component = new cLabeledComponent(panel);
        component->Init(label, fonts->mLabelStyle, key);
        component->setGeometry(Scaled(send ? 13 : 13, 110, 40, 47));
        return key;
    };
    strip.mPAFL = makeKey("LATCHING_GREY_YELLOW", tr("PAFL"), strip.mPAFLComponent);
    strip.mPAFLComponent->setObjectName("mPAFLComponent");
    strip.mPAFLDriver = new cSwitchControlDriverWrapper(strip.mPAFL, named(" PAFL").constData());
    strip.mMeter = new cStereoReadyMeterContainer(panel);
    strip.mMeter->setObjectName("mMeter");
    strip.mMeter->setGeometry(Scaled(send ? 67 : 68, 22, 16, 132));
    strip.mMeter->Init(kMeterMinimum, kMeterMaximum);
    strip.mMeter->ShowScaleNumbers(true);
    strip.mMeterDriver = new cStereoReadyMeterDriverWrapper(strip.mMeter, named(" Meter").constData());
    strip.mMute = makeKey("LATCHING_GREY_RED", tr("Mute"), strip.mMuteComponent);
    strip.mMuteComponent->setObjectName("mMuteComponent");
    // Overrides the position set by makeKey, which puts every key in the PAFL place; without this
    // the mute key would cover PAFL.
    strip.mMuteComponent->setGeometry(Scaled(98, 110, 40, 47));
    strip.mMuteDriver = new cSwitchControlDriverWrapper(strip.mMute, named(" Mute").constData());

    strip.mFader = new cFaderWidget();
    strip.mFader->setObjectName("mFader");
    cFaderStyles::SetFaderStyle(strip.mFader, "FADER_STYLE_DEFAULT");
    strip.mFader->SetFaderKnobHeight(25);
    strip.mFader->setMinimumSize(Scaled(0, 0, 30, 63).size());
    strip.mFaderDriver = new cUserControlDriverWrapper(&FORMAT_GAIN_1DP, strip.mFader, named(" Fader").constData(),
                                                       &FADER_LOOKUP_255, Controllers());
    // The number under the fader reads from the driver's value interpreter, so the driver has to
    // exist before this wrapper.
    auto* withValue = new cWidgetWithValue(strip.mFader, strip.mFaderDriver->GetValueInterpreter(),
                                           fonts->mTextEntryStyle, fonts->mTextEntryStyle, 2, LABEL_BELOW);
    withValue->setFixedSize(Scaled(0, 0, 60, 114).size());
    // A send wraps the fader once more to gain a caption that can change between "Trim" and blank.
    // That is why its component is 132 high against 114 on a return: 18 units go to the caption.
    if (send) {
        strip.mFaderLabel = new cTextDisplay(QString(), fonts->mTextEntryStyle);
        strip.mFaderLabel->SetAlignment(Qt::AlignCenter);
        auto* component = new cLabeledComponent(panel);
        component->Init(strip.mFaderLabel, withValue);
        component->setGeometry(Scaled(150, 22, 60, 132));
        // Points at the outermost widget in both branches, so one setVisible call covers the
        // fader, its value and any caption.
        strip.mFaderComponent = component;
        for (int i = 0; i < 3; ++i) {
            // The lines stand at y 25, 45 and 65. Their indexes are fixed by the slots: 0 is the
            // source, 1 follow fader and 2 follow mute.
            strip.mDirectOut[size_t(i)] = MakeText(panel, QString(), QRect(10, 25 + 20 * i, 118, 16), fonts->mLabelStyle);
            strip.mDirectOut[size_t(i)]->setObjectName(QString("mDirectOutText%1").arg(i));
        }
    } else {
        withValue->setParent(panel);
        withValue->setGeometry(Scaled(150, 43, 60, 114));
        strip.mFaderComponent = withValue;
    }
    strip.mFaderComponent->setObjectName("mFaderComponent");
}

// Fills the containers made in the constructor for one unit. It also runs when the rack gives no
// unit: names are then blank, the PEQ popup stays unmade and no name signals are connected, but
// the widgets exist, so other code can use them without a test.
void cFXForm::CreateUnitWidgets(int unit)
{
    using namespace FXFormLocal;
    const cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    sUnitWidgets& w = mUnits[size_t(unit)];
    cFXUnit* fx = Unit(unit);
    // Control names count from 1 while the arrays count from 0, so unit 0 is linked to "FXSend 1
    // Control" and "FXReturn 1 Control".
    const int n = unit + 1;

    // Send.
    w.mSend.mName = MakeText(w.mSend.mPanel, fx ? fx->GetFirstReceivePointName() : QString(), QRect(5, 3, 208, 18),
                             fonts->mLabelStyle);
    w.mSend.mName->setObjectName("mSourceName");
    CreateStrip(w.mSend, QString::asprintf("FXSend %d Control", n).toLatin1(), true);

    // FX unit.
    MakeText(w.mFXUnitPanel, tr("FX Unit"), QRect(5, 3, 70, 18), fonts->mLabelStyle);
    MakeText(w.mFXUnitPanel, tr("Output"), QRect(5, 23, 70, 16), fonts->mLabelStyle);
    // This coloured panel, not the key inside it, is linked to the "PEQ In" control. It is 4 units
    // larger than the key each way, so a rim of 2 units stays visible around it and can show the
    // control's state.
    w.mPEQIn = new cSwitchableColouredPanel(w.mFXUnitPanel, QColor(255, 255, 0), QColor(180, 180, 180));
    w.mPEQIn->setObjectName("mPEQInPanel");
    w.mPEQIn->setGeometry(Scaled(10, 64, 55 + 4, 30 + 4));
    w.mPEQInDriver = new cSwitchControlDriverWrapper(w.mPEQIn, QString::asprintf("FXSend %d Control PEQ In", n).toLatin1());
    // Has no driver of its own: its state only says whether the PEQ popup should be open, and
    // ClosePEQPopup sets it back to 0.
    auto* peq = new cSwitchWidget(w.mPEQIn);
    peq->setObjectName("mPEQButton");
    peq->setGeometry(Scaled(2, 2, 55, 30));
    ApplySwitchStyleByName(peq, "LATCHING_GREY_GREEN");
    peq->SetLabelText(Common("PEQ", "Processing control"));
    mPEQButtons[size_t(unit)] = peq;
    // The mapper finds the unit number from the sender of the signal. The cast selects the map()
    // overload without arguments.
    connect(peq, &cSwitchWidget::Pressed, mPEQMapper, static_cast<void (QSignalMapper::*)()>(&QSignalMapper::map));
    mPEQMapper->setMapping(peq, unit);
    if (fx)
        mFXPEQObjects[size_t(unit)] = new cFXPEQObject(this, UBYTE(unit));
    w.mPEQHighlight = new cCPRHighlightWidget(w.mFXUnitPanel, eCPRTargetFXPEQ, QString(), QString(), QColor(0, 0, 0, 0));
    w.mPEQHighlight->setObjectName(QString("mCPRFXUnitPEQHighlightWidget[%1]").arg(unit));
    // The same size as mFXUnitPanel in Resize, so the highlight covers the panel completely;
    // change both together.
    w.mPEQHighlight->setFixedSize(Scaled(0, 0, 80, 162).size());
    w.mPEQHighlight->SetIndicatorIconSize(Scaled(0, 0, 240, 40).size());
    if (cUIManagerHolder::HasInstance())
        if (cUICopyPasteResetManager* manager = cUIManagerHolder::Instance()->GetUICopyPasteResetManager())
            manager->ConnectCPRHighlightWidget(w.mPEQHighlight);
    // Ties the highlight to this unit's FX return strip, since a copy, paste or reset target is
    // named by a strip key.
    w.mPEQHighlight->SetChannelLocked(sChannelStripKey{eFXReturnChannelStrip, UBYTE(unit)});

    // Return.
    auto* nameHolder = new QWidget(w.mReturn.mPanel);
    nameHolder->setStyleSheet("background-color: rgba(0, 0, 0, 0);");
    nameHolder->setGeometry(Scaled(5, 3, 208, 18));
    w.mReturn.mName = new cTextDisplay(fx ? fx->GetFirstSendPointName() : QString(), fonts->mLabelStyle, nameHolder);
    w.mReturn.mName->setObjectName("mTargetName");
    w.mReturn.mSuffix = new cTextDisplay(QString(), fonts->mListPopupStyle, nameHolder);
    w.mReturn.mSuffix->setObjectName("mTargetSuffix");
    // Keeps the suffix directly behind the name, whatever the name's length. ResetBottomPanels
    // fills the suffix when the unit feeds several targets.
    auto* twin = new cTwinTextLayout(nameHolder);
    twin->SetTextDisplays(w.mReturn.mName, w.mReturn.mSuffix, cUIUtility::ALIGN_LEFT);
    CreateStrip(w.mReturn, QString::asprintf("FXReturn %d Control", n).toLatin1(), false);

    // Current mix.
    w.mMixCaption = MakeText(w.mMixPanel, tr("Current Mix"), QRect(5, 3, 93, 18), fonts->mLabelStyle);
    // Both mix texts are left blank here and filled for all units at once by
    // CurrentMixChannelNameChanged.
    w.mMixType = MakeText(w.mMixPanel, QString(), QRect(5, 23, 93, 16), fonts->mLabelStyle);
    w.mMixType->setObjectName("mMixType");
    w.mMixName = MakeText(w.mMixPanel, QString(), QRect(5, 39, 93, 16), fonts->mLabelStyle);
    w.mMixName->setObjectName("mMixName");
    w.mMixSend = new cRotaryWidget();
    w.mMixSend->setObjectName("mMixSendRotary");
    w.mMixSend->setFixedSize(Scaled(0, 0, 50, 40).size());
    if (cUIManagerHolder::HasInstance())
        if (cRotaryImages* images = cUIManagerHolder::Instance()->GetRotaryImages())
            w.mMixSend->SetAffinePotImages(images->GetGreyRotary(cRotaryWidget::STANDARD_ROTARY_MEDIUM), false);
    w.mMixSend->SetIndicatorStyle(cRotaryWidget::eRotaryStyle(1));
    w.mMixSend->SetRadialInset(1.5f);
    w.mMixSend->SetColour(QColor(255, 0, 0));
    w.mMixSend->EnableExternalControlEffect(true);
    w.mMixSendComponent = new cLabeledComponent(w.mMixPanel);
    w.mMixSendComponent->setObjectName("mMixSendComponent");
    w.mMixSendComponent->Init(tr("Send level"), fonts->mLabelStyle, w.mMixSend);
    w.mMixSendComponent->setGeometry(Scaled(5, 70, 93, 70));
    w.mMixSendDriver = new cUserControlDriverWrapper(
        &FORMAT_GAIN_1DP, w.mMixSend, QString::asprintf("FXCurrent Mix %d Control Current Mix Send Level", n).toLatin1(),
        0x5800, 0x8A00, true, Controllers(), cUserControl::LINEAR);

    // Insert.
    cFXInsertControlForm* insert = mFXInsertControlForms[size_t(unit)];
    insert->CreateComponents(QString::asprintf("FXInsert %d Control", n).toLatin1().constData());
    insert->SetFXUnit(fx, nullptr);
    // The insert form has a PEQ key of its own. It is mapped to the same unit number as the key in
    // the FX unit panel, so PEQButtonPressedRequested has to work out which of the two was meant.
    connect(insert, &cFXInsertControlForm::FXUnitPEQPressed, mPEQMapper,
            static_cast<void (QSignalMapper::*)()>(&QSignalMapper::map));
    mPEQMapper->setMapping(insert, unit);

    if (fx) {
        // Later name changes go straight from the unit to the text displays; the names current at
        // construction were read when the displays were made.
        connect(fx, &cFXUnit::FirstReceivePointNameChanged, w.mSend.mName, &cTextDisplay::TextChanged);
        connect(fx, &cFXUnit::FirstSendPointNameChanged, w.mReturn.mName, &cTextDisplay::TextChanged);
    }
}

// Lays out the page from top to bottom: title row, button strip from 46 to 148, effect panel at
// 150 and bottom row at 428. Each unit's panels get the same rectangles, so no more than one
// unit's set may be visible.
void cFXForm::Resize()
{
    using namespace FXFormLocal;
    const QSize screen = cFXGUIIdentity::GetFXSize();
    // Must come before the button panel is placed, because that takes its width from width().
    setFixedSize(screen.width(), screen.height() + cScreenScaling::GetScaledGeometry(0, 0, 0, 326).height());
    mTitleToolbar->setGeometry(Scaled(0, 0, 115, 36));
    mButtonPanel->setGeometry(0, Scaled(0, 46, 0, 0).y(), width(), Scaled(0, 0, 0, 102).height());
    mFXLibraryForm->setGeometry(Scaled(10, 428, 130, 162));
    for (int unit = 0; unit < kUnits; ++unit) {
        sUnitWidgets& w = mUnits[size_t(unit)];
        w.mSend.mPanel->setGeometry(Scaled(145, 428, 218, 162));
        w.mFXUnitPanel->setGeometry(Scaled(368, 428, 80, 162));
        w.mReturn.mPanel->setGeometry(Scaled(453, 428, 218, 162));
        w.mMixPanel->setGeometry(Scaled(676, 428, 103, 162));
        // The insert form runs from x 145 to 785 and so lies over all four panels, which end at
        // 779. ResetBottomPanels therefore shows either the form or the panels.
        mFXInsertControlForms[size_t(unit)]->setGeometry(Scaled(145, 428, 640, 162));
    }
}

// Makes the front panel for the unit's present effect type and leaves it hidden; the caller shows
// it. The slot is overwritten without a look at its old content, so callers first make sure it is
// empty, by a test or through DropScreen.
void cFXForm::CreateFXFrontPanel(cFXUnit* unit)
{
    if (!unit)
        return;
    const UBYTE index = unit->GetFXUnitNumber();
    cFXControlUnitBase* screen = CreateFXControlUnit("FXForm", this, unit);
    mFrontPanels[index] = screen;
    screen->hide();
    screen->move(cScreenScaling::GetScaledGeometry(0, 150, 0, 0).topLeft());
    AddChildForm(screen);
    // Tells a panel made while the page is on show that it is about to appear. During construction
    // the form is not visible, so the first panel gets no such call here.
    if (index == mSelectedFXUnit && isVisible())
        screen->AboutToShowForm();
}

// Works like CreateFXFrontPanel and puts the panel in the same place. The back panel is the same
// class for every effect type, so a type change leaves it alone and it lives as long as the form.
void cFXForm::CreateFXBackPanel(cFXUnit* unit)
{
    if (!unit)
        return;
    const UBYTE index = unit->GetFXUnitNumber();
    auto* panel = new cFXUniversalBackPanel(this, unit);
    mBackPanels[index] = panel;
    panel->hide();
    panel->move(cScreenScaling::GetScaledGeometry(0, 150, 0, 0).topLeft());
    AddChildForm(panel);
    if (index == mSelectedFXUnit && isVisible())
        panel->AboutToShowForm();
}

// Accepts null because creating a panel does nothing when the rack has no such unit.
void cFXForm::ShowPanel(cFormBase* panel)
{
    if (!panel)
        return;
    panel->show();
    UpdateActiveChildAndInform(panel);
}

// Undoes what PEQButtonPressedRequested did: the popup is closed and taken out of the local layer.
// Both PEQ keys go back to 0, since either may have opened it; a key left on would need two
// presses to open the popup again. A popup that is already closed does no harm to these steps.
void cFXForm::ClosePEQPopup(UBYTE index)
{
    if (index >= kUnits)
        return;
    if (cFXPEQObject* popup = mFXPEQObjects[index]) {
        popup->Hide();
        popup->hide();
        RemoveFromLocalLayer(popup);
    }
    mPEQButtons[index]->SetState(0);
    mFXInsertControlForms[index]->SetPEQSwitchState(0);
}

// Acts on the unit and side that are still current, so it has to run before mSelectedFXUnit
// changes. Called afterwards, it would hide the new unit's panels and leave the old ones showing.
void cFXForm::HideSelectedPanels()
{
    const size_t u = mSelectedFXUnit;
    cFormBase* shown = mShowingBackPanel ? static_cast<cFormBase*>(mBackPanels[u]) : mFrontPanels[u];
    if (shown)
        shown->hide();
    if (mFXButton[u])
        mFXButton[u]->SetOn(false);
    sUnitWidgets& w = mUnits[u];
    for (QWidget* panel : {static_cast<QWidget*>(w.mSend.mPanel), static_cast<QWidget*>(w.mFXUnitPanel),
                           static_cast<QWidget*>(w.mReturn.mPanel), static_cast<QWidget*>(w.mMixPanel),
                           static_cast<QWidget*>(mFXInsertControlForms[u])})
        panel->hide();
    ClosePEQPopup(mSelectedFXUnit);
}

// Moves the page to another unit, keeping the side that is on show. The origin of the choice is
// recorded even if the unit is already selected, but nothing else happens in that case. An index
// outside the rack is ignored.
void cFXForm::FXUnitSelected(UBYTE index, bool fromButton)
{
    if (index >= kUnits)
        return;
    mLastSelectionFromButton = fromButton;
    if (index == mSelectedFXUnit)
        return;
    // Only a choice made with a strip button releases the external controller's widget; a
    // selection from elsewhere leaves that connection as it is.
    if (fromButton)
        if (cExternalControllerManagerBase* controllers = FXFormLocal::Controllers())
            controllers->DisconnectCurrentWidget();
    HideSelectedPanels();
    mSelectedFXUnit = index;
    if (mShowingBackPanel) {
        // Built on first use. A front panel may also be missing because a type change dropped it
        // while it was hidden.
        if (!mBackPanels[index])
            CreateFXBackPanel(Unit(index));
        ShowPanel(mBackPanels[index]);
    } else {
        if (!mFrontPanels[index])
            CreateFXFrontPanel(Unit(index));
        ShowPanel(mFrontPanels[index]);
    }
    mFXLibraryForm->SetFXUnit(index);
    // Reads mSelectedFXUnit, so it must follow the assignment above.
    ResetBottomPanels();
    if (cFXUnitButton* button = mFXButton[index]) {
        button->SetOn(true);
        // Needed when the selection did not come from the strip, as the unit's button may be
        // scrolled out of sight.
        mScrollArea->ensureVisible(button->x(), button->y(), button->width(), button->height());
    }
}

// Turns the effect panel round. The PEQ popup and the library popup close even when the requested
// side is already showing, so pressing the same key again still clears them away.
void cFXForm::SetShowingBackPanel(bool back)
{
    ClosePEQPopup(mSelectedFXUnit);
    mFXLibraryForm->SetPopupState(false);
    if (back == mShowingBackPanel)
        return;
    mShowingBackPanel = back;
    const size_t u = mSelectedFXUnit;
    // Both sides are made ready, because one is hidden and the other shown below. The front panel
    // can be missing here if the effect type changed while the back was on show.
    if (!mFrontPanels[u])
        CreateFXFrontPanel(Unit(int(u)));
    if (!mBackPanels[u])
        CreateFXBackPanel(Unit(int(u)));
    (back ? static_cast<cFormBase*>(mFrontPanels[u]) : mBackPanels[u])->hide();
    ShowPanel(back ? static_cast<cFormBase*>(mBackPanels[u]) : mFrontPanels[u]);
}

void cFXForm::FrontPanelButton()
{
    // The help tag is changed first and open help is then closed, since it would belong to the
    // side being left.
    SetHelpSubTag("FXFrontPanel");
    if (cUserInterfaceDialog* dialog = cTouchScreenApplicationServices::Dialog())
        dialog->HideHelp();
    SetShowingBackPanel(false);
}

void cFXForm::BackPanelButton()
{
    SetHelpSubTag(QString());
    if (cUserInterfaceDialog* dialog = cTouchScreenApplicationServices::Dialog())
        dialog->HideHelp();
    SetShowingBackPanel(true);
}

// The send level makes sense only if the current mix is of a relevant kind and the unit returns to
// a target of type 8, 11, 22 or 23. A unit without a target gets type -1, which matches none of
// these.
void cFXForm::SetCurentMixComponentsVisible()
{
    sUnitWidgets& w = mUnits[mSelectedFXUnit];
    const cFXUnit* fx = Unit(mSelectedFXUnit);
    const cAudioReceivePoint* target = fx ? fx->GetReceivePointForFirstAudioSendPoint() : nullptr;
    const int type = target ? int(target->GetAudioTarget().meType) : -1;
    const bool show = IsCurrentMixChannelTypeRelivantForFXSendLevel() && (type == 8 || type == 11 || type == 22 || type == 23);
    for (QWidget* widget : {static_cast<QWidget*>(w.mMixCaption), static_cast<QWidget*>(w.mMixType),
                            static_cast<QWidget*>(w.mMixName), static_cast<QWidget*>(w.mMixSendComponent)})
        widget->setVisible(show);
    // A hidden rotary asks to be disconnected, so that an external control does not go on moving a
    // level the user can no longer see.
    if (!show)
        w.mMixSend->PublicRequestDisconnection();
}

// Chooses the bottom row for the selected unit in a fixed order. Expanded IO comes first and
// leaves just the FX unit panel. An available first source then decides between the four panels
// and the insert form. Failing that, an insert on the second input brings up the insert form, and
// otherwise the row is emptied. Without a unit nothing is changed.
void cFXForm::ResetBottomPanels()
{
    using namespace FXFormLocal;
    const size_t u = mSelectedFXUnit;
    sUnitWidgets& w = mUnits[u];
    cFXInsertControlForm* insert = mFXInsertControlForms[u];
    cFXUnit* fx = Unit(int(u));
    if (!fx)
        return;
    cAudioSendPoint* source = fx->GetSendPointForFirstAudioReceivePoint();
    // Type 20 serves as "no source": a missing send point is given that value, and the test below
    // treats it the same way.
    const int sourceType = source ? int(source->GetAudioSource().meType) : 20;
    auto showFour = [&](bool show) {
        for (QWidget* panel : {static_cast<QWidget*>(w.mSend.mPanel), static_cast<QWidget*>(w.mFXUnitPanel),
                               static_cast<QWidget*>(w.mReturn.mPanel), static_cast<QWidget*>(w.mMixPanel)})
            panel->setVisible(show);
    };
    auto showInsert = [&] {
        w.mSend.mPanel->hide();
        w.mReturn.mPanel->hide();
        w.mMixPanel->hide();
        w.mFXUnitPanel->hide();
        // The form is told and shown before Reset gives it the unit, so it is refreshed even when
        // it was already on show for an earlier source.
        insert->AboutToShowForm();
        insert->show();
        insert->Reset(fx, nullptr);
    };
    if (fx->GetExpandedIOType()) {
        showFour(false);
        insert->hide();
        w.mFXUnitPanel->show();
    } else if (sourceType != 20 && cFXUnit::IsSourceAvailable(source)) {
        if (sourceType == 0 || (sourceType >= 2 && sourceType <= 4) || sourceType == 7 ||
            (sourceType >= 12 && sourceType <= 18) || sourceType == 28 || sourceType == 29) {
            insert->hide();
            sStrip& s = w.mSend;
            // The three flags shape the send panel. Type 7 shows the trim fader, the meter and
            // three texts; type 13 shows PAFL, mute, fader and meter. Type 2 shows the name alone,
            // and type 28, which sets none of the flags, shows the name and meter.
            const bool direct = sourceType == 7;
            const bool channel = (sourceType >= 12 && sourceType <= 18) || sourceType == 29;
            const bool input = sourceType == 0 || (sourceType >= 2 && sourceType <= 4);
            s.mPAFLComponent->setVisible(channel);
            s.mMuteComponent->setVisible(channel);
            s.mMeter->setVisible(!input);
            // The direct-out texts start at 10 and are 118 wide, so they reach 128. The meter
            // moves from 67 to 130 to stay clear of them.
            s.mMeter->move(cScreenScaling::GetScaledGeometry(direct ? 130 : 67, 22, 0, 0).topLeft());
            s.mFaderLabel->SetText(direct ? Common("Trim", "Processing control") : QString(" "));
            for (cTextDisplay* text : s.mDirectOut)
                text->setVisible(direct);
            s.mFaderComponent->setVisible(direct || channel);
            // Sets only the contents of the mix panel; the panel itself becomes visible through
            // showFour.
            SetCurentMixComponentsVisible();
            showFour(true);
        } else if (IsInsertSend(sourceType)) {
            showInsert();
        }
    } else {
        // Reached when the first input has no source or an unavailable one. The unit may still be
        // inserted through its second input, index 1, but only an insert type counts here; any
        // other source leaves the row empty.
        const cAudioReceivePoint* second = fx->GetAudioReceivePoint(1);
        cAudioSendPoint* secondSource = second ? second->GetSendPoint() : nullptr;
        if (secondSource && IsInsertSend(int(secondSource->GetAudioSource().meType)) &&
            cFXUnit::IsSourceAvailable(secondSource)) {
            showInsert();
        } else {
            showFour(false);
            insert->hide();
        }
    }
    // The return panel's contents are updated in every case, even while it is hidden, so they are
    // right whenever it is shown.
    w.mReturn.mSuffix->SetText(fx->CheckIfMultipleTargets() ? QString(" (Multiple)") : QString());
    const cAudioReceivePoint* target = fx->GetReceivePointForFirstAudioSendPoint();
    const int targetType = target ? int(target->GetAudioTarget().meType) : -1;
    // A wider set than the one for the mix send level: a target of type 25, for example, gets
    // return controls but no send rotary.
    const bool returnControls = targetType == 8 || targetType == 11 || targetType == 22 || targetType == 23 ||
                                targetType == 25 || targetType == 26 || (targetType >= 28 && targetType <= 30);
    for (QWidget* widget : {static_cast<QWidget*>(w.mReturn.mPAFLComponent), static_cast<QWidget*>(w.mReturn.mMeter),
                            static_cast<QWidget*>(w.mReturn.mMuteComponent),
                            static_cast<QWidget*>(w.mReturn.mFaderComponent)})
        widget->setVisible(returnControls);
}

// Other units can be ignored, because their bottom row is worked out afresh when they are
// selected.
void cFXForm::ExpandedIOTypeChanged(cFXUnit* FXUnit)
{
    if (FXUnit && FXUnit->GetFXUnitNumber() == mSelectedFXUnit)
        ResetBottomPanels();
}

// Measures the time between two taps and posts it as the tempo in milliseconds. The first tap only
// starts the measurement. Each later tap becomes the new starting point even when its interval is
// rejected, so after a long pause one tap starts again and the next one sets the tempo.
void cFXForm::GlobalTapPressed(long TimeStamp)
{
    const qint64 now = qint64(TimeStamp);
    if (!mTapReceived) {
        mLastTapTime = now;
        mTapReceived = true;
        return;
    }
    // The whole interval: a tap a minute or more after the last must not wrap
    // round into a short one.
    qint64 interval = now - mLastTapTime;
    mLastTapTime = now;
    const qint64 minimum = cFXTapUtility::GetGlobalMsMin();
    const qint64 maximum = cFXTapUtility::GetGlobalMsMax();
    // An interval up to 20 percent too long counts as the maximum. With a maximum of 2000, a gap
    // of 2300 would post 2000, while 2500 is over the 2400 limit and would be dropped.
    if (interval > maximum && double(maximum) * 1.2 >= double(interval))
        interval = maximum;
    if (interval >= minimum && interval <= maximum)
        mTapDriver->PostContinuousControllerValue(UWORD(interval));
}

// Receives the unit number from the mapper for either of the unit's PEQ keys and opens or closes
// the popup to match the key's state. A request for a unit that is not selected is ignored.
void cFXForm::PEQButtonPressedRequested(int FXNumber)
{
    if (FXNumber != mSelectedFXUnit)
        return;
    const size_t u = size_t(FXNumber);
    cFXInsertControlForm* insert = mFXInsertControlForms[u];
    // The form and the panel that hold the two keys are never shown together, so the visible one
    // tells which key was pressed.
    const UBYTE state = insert->isVisible() ? insert->GetPEQSwitchState() : mPEQButtons[u]->GetCurrentState();
    if (!state) {
        ClosePEQPopup(UBYTE(FXNumber));
        return;
    }
    cFXPEQObject* popup = mFXPEQObjects[u];
    if (!popup)
        return;
    // Both calls are needed: show() is the QWidget one and Show() the popup's own. ClosePEQPopup
    // pairs them with Hide() and hide().
    popup->show();
    popup->Show();
    AddToLocalLayer(popup, cScreenScaling::GetScaledGeometry(45, 160, 700, 256), eUILayer(kPEQLayer), false);
}

// The setting is global, so every unit's text is updated, not just the visible one. Value 4 gives
// "Source: Post PEQ"; a value of 8 or more has no entry and leaves the name blank instead of
// reading past the table.
void cFXForm::DirectOutSource(UBYTE Value)
{
    const QString name = Value < 8 ? QCoreApplication::translate("Audio Source Points", FXFormLocal::kDirectOutSources[Value])
                                   : QString();
    const QString text = tr("Source: %1", "%1:Direct out source").arg(name);
    for (sUnitWidgets& w : mUnits)
        w.mSend.mDirectOut[0]->SetText(text);
}

// Any value other than 0 reads as ON. All units are written because selecting a unit does not
// refresh these texts.
void cFXForm::DirectOutFollowFader(UBYTE Value)
{
    const QString text = tr("Follow Fader: %1", "%1:'OFF'/'ON'")
                             .arg(Value ? FXFormLocal::Common("ON", "Button label") : FXFormLocal::Common("OFF", "Button label"));
    for (sUnitWidgets& w : mUnits)
        w.mSend.mDirectOut[1]->SetText(text);
}

// The counterpart of DirectOutFollowFader for the third line, index 2.
void cFXForm::DirectOutFollowMute(UBYTE Value)
{
    const QString text = tr("Follow Mute: %1", "%1:'OFF'/'ON'")
                             .arg(Value ? FXFormLocal::Common("ON", "Button label") : FXFormLocal::Common("OFF", "Button label"));
    for (sUnitWidgets& w : mUnits)
        w.mSend.mDirectOut[2]->SetText(text);
}

// Repaints the visible side when the library popup changes size, since the area it gives up has to
// be drawn again. There is nothing to do when that panel has not been built.
void cFXForm::UpdateFXPanel()
{
    const size_t u = mSelectedFXUnit;
    QWidget* panel = mShowingBackPanel ? static_cast<QWidget*>(mBackPanels[u]) : mFrontPanels[u];
    if (panel)
        cDrawingUtility::Update(panel);
}

// Writes the mix's type and name into every unit's panel, so that switching units needs no
// refresh. Does nothing until a mix channel is known; without a name manager the type is still
// shown and the name is blank.
void cFXForm::CurrentMixChannelNameChanged()
{
    if (!mCurrentMixChannel)
        return;
    const sChannelStripKey key = mCurrentMixChannel->GetChannelStripKey();
    // The number among its kind, as the strips and the top bar show it; the
    // channel's own number is its bus in the mixer.
    const QString type = QString("%1 %2").arg(cProjectUIUtility::GetChannelTypeShortName(key.mType, true))
                             .arg(int(key.mNumber) + 1);
    QString name;
    if (cUIManagerHolder::HasInstance())
        if (cUINameColourManager* names = cUIManagerHolder::Instance()->GetUINameColourManager())
            name = names->GetName(key);
    for (sUnitWidgets& w : mUnits) {
        w.mMixType->SetText(type);
        w.mMixName->SetText(QString("%1").arg(name));
    }
}

// A panel that was never built needs nothing, as it will be made for the new type. A hidden one is
// deleted and rebuilt by FXUnitSelected, SetShowingBackPanel or AboutToShowForm when next needed.
// Only a panel on show goes through the pending set.
void cFXForm::IFXDSPProgTypeChanged(cFXUnit* FXUnit)
{
    if (!FXUnit)
        return;
    const UBYTE unit = FXUnit->GetFXUnitNumber();
    if (unit >= kUnits || !mFrontPanels[unit])
        return;
    if (!mFrontPanels[unit]->isVisible()) {
        DropScreen(unit);
        return;
    }
    // A screen on show changes only once the builder has made the links
    // already queued for it; the GUI thread never sleeps for that, and waits
    // no longer than a bound.
    if (mPendingUnits.isEmpty())
        mWaitStart = FXFormLocal::Now();
    // The wait is timed from the first unit in the set, so units that join later do not extend it.
    // A unit that changes twice during the wait is held once and takes the type it has at the end.
    mPendingUnits.insert(unit);
    CheckPendingTypeChanges();
}

// Called directly by a type change and again by the timer until the builder is idle or the limit
// has passed. A missing builder counts as idle.
void cFXForm::CheckPendingTypeChanges()
{
    if (mPendingUnits.isEmpty())
        return;
    if (gSystemBuilder && gSystemBuilder->IsBusy()) {
        if (FXFormLocal::Now() - mWaitStart < kBuilderWaitLimitMs) {
            // Returning to the event loop between looks keeps the page responsive during the wait.
            mBuilderWaitTimer->start();
            return;
        }
        QZ_ERROR("System builder still busy after %d ms: FX screens changed without waiting", int(kBuilderWaitLimitMs));
    }
    // The set is copied and emptied before any screen is touched, so a change that arrives during
    // the work starts a new wait and does not alter the set being walked.
    const QSet<UBYTE> units = mPendingUnits;
    mPendingUnits.clear();
    // The timer may still be running when a second type change called this function directly.
    mBuilderWaitTimer->stop();
    for (UBYTE unit : units)
        ResetOrReplaceScreen(unit);
}

// Runs once the wait is over, when things may have moved on: the panel can have been hidden and
// dropped since, in which case there is nothing left to replace. The poll lock is held across the
// whole swap.
void cFXForm::ResetOrReplaceScreen(UBYTE unit)
{
    cFXUnit* fx = Unit(unit);
    if (!fx || !mFrontPanels[unit])
        return;
    cSyscallPollLocker lock;
    // The program can change while the effect type stays the same. The existing screen is then
    // reset in place, which saves rebuilding it.
    if (mFrontPanels[unit]->GetFXUnitType() == fx->GetEFXUnitType()) {
        mFrontPanels[unit]->ResetControlUnit();
        return;
    }
    DropScreen(unit);
    CreateFXFrontPanel(fx);
    // The new screen is created hidden. It is shown only if the user has not gone to another unit
    // or to the back panel during the wait.
    if (unit == mSelectedFXUnit && !mShowingBackPanel)
        ShowPanel(mFrontPanels[unit]);
}

// The caller must have checked that the slot is filled. The slot is cleared and the form's child
// entry removed before the delete, so neither is left pointing at a destroyed screen.
void cFXForm::DropScreen(UBYTE unit)
{
    cFXControlUnitBase* screen = mFrontPanels[unit];
    mFrontPanels[unit] = nullptr;
    RemoveChildForm(screen);
    delete screen;
}

// A type change that came while the page was hidden has dropped the front panel, so it is rebuilt
// here. This happens before the base class call so that the new child is already in place. Back
// panels are never dropped and need no such step.
void cFXForm::AboutToShowForm()
{
    const size_t u = mSelectedFXUnit;
    if (!mShowingBackPanel && !mFrontPanels[u]) {
        CreateFXFrontPanel(Unit(int(u)));
        ShowPanel(mFrontPanels[u]);
    }
    cFormBase::AboutToShowForm();
    mFXLibraryForm->AboutToShowForm();
}

void cFXForm::AboutToHideForm()
{
    cFormBase::AboutToHideForm();
    mFXLibraryForm->AboutToHideForm();
}

// A missing unit is treated as an empty rack, so the caller gets a screen in either case.
cFXControlUnitBase* cFXForm::CreateFXControlUnit(const char* ownerName, cFormBase* owner, cFXUnit* unit)
{
    return CreateFXControlUnitOfType(unit ? unit->GetEFXUnitType() : eFXUnitEmptyRack, ownerName, owner, unit);
}

namespace FXFormLocal {
// Makes the bare screen, and the default line means that each type gets one. Use
// CreateFXControlUnitOfType instead of calling this directly, as the permission blocker is added
// there.
cFXControlUnitBase* CreateScreen(eFXUnitType type, const char* ownerName, cFormBase* owner, cFXUnit* unit)
{
    // One line per effect type; Overdrive and any type without a line take
    // the plain parameter panel.
    switch (type) {
    case eFXUnitEmptyRack: return new cNullFXControlUnit(ownerName, owner, unit);
    case eFXUnitZorel: return new cZorel1FXControlUnit(ownerName, owner, unit);
    // Lines that name cTestFXControlUnit give the same result as the default; they matter only as
    // the place to put a dedicated screen for that type.
    case eFXUnitDigitalDelay: return new cTestFXControlUnit(ownerName, owner, unit);
    case eFXUnitFlanger: return new cModulatorFlangerControlUnit(ownerName, owner, unit);
    case eFXUnitChorus: return new cModulatorChorusControlUnit(ownerName, owner, unit);
    case eFXUnitDoubler: return new cModulatorDoublerControlUnit(ownerName, owner, unit);
    case eFXUnitTremelo: return new cTestFXControlUnit(ownerName, owner, unit);
    case eFXUnitTwoTapDigitalDelay: return new cDigitalDelaySubTsControlUnit(ownerName, owner, unit);
    case eFXUnitSymphonic: return new cModulatorSymphonicControlUnit(ownerName, owner, unit);
    case eFXUnitSubHarmonicSynth: return new cSubHarmonicFXControlUnit(ownerName, owner, unit);
    case eFXUnitGatedVerb: return new cGatedVerbControlUnit(ownerName, owner, unit);
    case eFXUnitGatedResonator: return new cTestFXControlUnit(ownerName, owner, unit);
    case eFXUnitPhaser: return new cModulatorPhaserControlUnit(ownerName, owner, unit);
    case eFXUnitSpeakerMatrix: return new cTestFXControlUnit(ownerName, owner, unit);
    case eFXUnitFXV3Test: return new cTestFXControlUnit(ownerName, owner, unit);
    case eFXUnitSDRAMTest: return new cSDRAMTestFXControlUnit(ownerName, owner, unit);
    case eFXUnitSDRAMTestV2: return new cSDRAMTestV2FXControlUnit(ownerName, owner, unit);
    case eFXUnitSDRAMTestV3: return new cSDRAMTestV3FXControlUnit(ownerName, owner, unit);
    case eFXUnitSDRAMTestV4: return new cSDRAMTestV4FXControlUnit(ownerName, owner, unit);
    case eFXUnitVocalShift: return new cVocalShifterControlUnit(ownerName, owner, unit);
    case eFXUnitPitchDoubler: return new cPitchDoublerControlUnit(ownerName, owner, unit);
    case eFXUnitDeEsser: return new cDeEsserControlUnit(ownerName, owner, unit);
    case eFXUnitStereoDelay: return new cStereoDelayControlUnit(ownerName, owner, unit);
    case eFXUnitRotator: return new cRotarySpeakerControlUnit(ownerName, owner, unit);
    case eFXUnitTransient: return new cTransientDesignerControlUnit(ownerName, owner, unit);
    case eFXUnitDynamicEQ4: return new cDynamicEQ4ControlUnit(ownerName, owner, unit);
    case eFXUnitMultiBandCompFour: return new cMultiBCompressorFourControlUnit(ownerName, owner, unit);
    case eFXUnitMultiBandCompThree: return new cMultiBCompressorThreeControlUnit(ownerName, owner, unit);
    case eFXUnitDistortion: return new cTestFXControlUnit(ownerName, owner, unit);
    case eFXUnitChannelModel: return new cTestFXControlUnit(ownerName, owner, unit);
    case eFXUnitTapeDelay: return new cTapeDelayControlUnit(ownerName, owner, unit);
    case eFXUnitBucketBrigade: return new cBucketBrigadeControlUnit(ownerName, owner, unit);
    case eFXUnitStereoTapDelay: return new cStereoBeatDelayControlUnit(ownerName, owner, unit);
    case eFXUnitEcho: return new cEchoControlUnit(ownerName, owner, unit);
    default: return new cTestFXControlUnit(ownerName, owner, unit);
    }
}
} // namespace FXFormLocal

// The single point through which screens are made, so that none with parameters goes without its
// permission blocker. The blocker is added after the screen has built its own controls and is
// attached to it by the constructor argument; no pointer to it is kept here.
cFXControlUnitBase* cFXForm::CreateFXControlUnitOfType(eFXUnitType type, const char* ownerName, cFormBase* owner,
                                                       cFXUnit* unit)
{
    cFXControlUnitBase* screen = FXFormLocal::CreateScreen(type, ownerName, owner, unit);
    // Every effect's parameters are kept from a user without the right to
    // change them; the empty rack has none.
    if (type != eFXUnitEmptyRack)
        new cPermissionBlockingWidget(screen, eUP_FXParameters);
    return screen;
}
