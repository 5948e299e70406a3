/*
 * Builds a narrow strip of four stacked quarters, gain, trim, high-pass and low-pass, for the
 * selected channel. The constructor places and scales the widgets; Init then makes the drivers,
 * meters and highlights and links them to the channel selector. From there parameter values travel
 * through those links, while a new channel, a change of its socket or receive point, or a new
 * preamp model leads to ShowWidgets or PreampModelModeChanged, which decide what is visible.
 * Meters are the exception: ChangeChannel links them to the channel itself.
 */
#include "KRX/TouchScreen/Forms/WestProcessingForm.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/CopyPaste/CopyPasteResetTypes.h"
#include "KRX/KRXCommon/Monitor/MonitorSourcePoint.h"
#include "KRX/KRXCommon/StageBox/PreampModelMode.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/GUIMeteringUtility.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/PreampModelImages.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/RotaryImages.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Socket.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UICopyPasteResetManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIListenManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/BlockingWidget.h"
#include "KRX/KRXQtGUIComponents/ParametricWidget.h"
#include "KRX/KRXQtGUIComponents/PreampModelTypeWatcher.h"
#include "KRX/KRXQtGUIComponents/ProjectFontManager.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "KRX/TouchScreen/Core/UserInterfaceDialog.h"
#include "KRX/TouchScreen/Forms/Processing/ChannelPageBase.h"
#include "KRX/TouchScreen/Forms/Processing/PreampPermission.h"
#include "KRX/TouchScreen/Forms/ProcessingForm.h"
#include "KRX/TouchScreen/Highlights/CPRHighlightWidget.h"
#include "KRX/TouchScreen/Highlights/ListenHighlightWidget.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/Syscall.h"
#include "QtGUIComponents/QZNetDrivers/QZCCExponentSwitcher.h"
#include "QtGUIComponents/QZNetDrivers/QZCCFormat.h"
#include "QtGUIComponents/QZNetDrivers/QZCCValueInterpreterQObject.h"
#include "QtGUIComponents/QZNetDrivers/StereoReadyMeterDriverWrapper.h"
#include "QtGUIComponents/QZNetDrivers/SwitchControlDriverWrapper.h"
#include "QtGUIComponents/QZNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/StereoReadyMeterContainer.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

#include <QCoreApplication>

#include <cmath>

namespace WestProcessingFormLocal {
// Selector parameters of the selected channel's filters and preamp.
constexpr UWORD kHPFFreq = 4098;
constexpr UWORD kHPFOut = 4099;
constexpr UWORD kHPFType = 4100;
constexpr UWORD kLPFFreq = 4101;
constexpr UWORD kLPFOut = 4102;
constexpr UWORD kGain = 4103;
constexpr UWORD kTrim = 4104;
constexpr UWORD kPad = 4106;
constexpr UWORD kModelMode = 4110;
// The meters' range: -48 dB to 0 dB.
constexpr GAIN kMeterBottom = -12288;
// Behind the rotaries' and the frequencies' texts.
constexpr QColor kControlBackground{82, 87, 92};
// Where the trim meter stands beside the model meter, and alone.
const QRect kTrimMeterWithModel(75, 11, 11, 93);
// Alone, the meter lines up with the trim rotary, which also starts at 21 and is 93 high. Beside
// the model meter it starts at 11 and so ends at 104, clear of the logo at 110.
const QRect kTrimMeterAlone(84, 21, 11, 93);

QString Common(const char* text)
{
    // Context and disambiguation text are both part of Qt's lookup key. If either stops matching
    // the translation file, the untranslated text is shown.
    return QCoreApplication::translate("cUICommonTr", text, "Processing control");
}

// Takes unscaled design pixels relative to the parent, which also owns the widget. It suits the
// constructor, where everything placed is scaled at the end.
template <typename tWidget> tWidget* PlaceWest(QWidget* parent, const char* name, int x, int y, int w, int h)
{
    auto* widget = new tWidget(parent);
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(x, y, w, h);
    return widget;
}
} // namespace WestProcessingFormLocal

cWestProcessingForm::cWestProcessingForm(QWidget* parent) : cFormBase(parent)
{
    using WestProcessingFormLocal::PlaceWest;
    setObjectName("cWestProcessingForm");
    resize(111, 541);
    mWestPanel = PlaceWest<cStyledPanel>(this, "mWestPanel", 0, 0, 111, 541);
    // Four areas, each taking the touches of its quarter around its controls.
    const char* const areaNames[eAreaCount] = {"mGainSelInvisible", "mTrimSelInvisible", "mHPFSelInvisible",
                                               "mLPFSelInvisible"};
    // The tops are 136 apart and the areas 135 high, which leaves the pixel rows 135, 271 and 407
    // for the dividers.
    const int areaTops[eAreaCount] = {0, 136, 272, 408};
    for (int i = 0; i < eAreaCount; ++i) {
        // Fully transparent, yet still a visible widget to Qt, so it receives touches.
        mAreas[i] = new cColouredWidget(this, QColor(0, 0, 0, 0));
        mAreas[i]->setObjectName(QLatin1String(areaNames[i]));
        mAreas[i]->setGeometry(0, areaTops[i], 111, 135);
    }
    const char* const dividerNames[3] = {"TopDivider", "MidDivider", "BottomDivider"};
    const int dividerTops[3] = {135, 271, 407};
    for (int i = 0; i < 3; ++i) {
        QWidget* divider = PlaceWest<QWidget>(this, dividerNames[i], 0, dividerTops[i], 110, 1);
        divider->setStyleSheet("background-color:rgb(128, 130, 133)");
    }
    // The gain and trim controls are children of their areas, so they lie above them and get
    // touches first. The filter graphs and values further down are siblings of their areas
    // instead, which is what lets raise() cover them.
    mGainControl = PlaceWest<cLabeledComponent>(mAreas[eGainArea], "mGainRotary", 22, 21, 66, 93);
    mTrimControl = PlaceWest<cLabeledComponent>(mAreas[eTrimArea], "mTrimRotary", 1, 21, 72, 93);
    mTrimMeter = PlaceWest<cStereoReadyMeterContainer>(mAreas[eTrimArea], "mTrimMeter", 75, 11, 11, 93);
    mPreampModelMeter =
        PlaceWest<cStereoReadyMeterContainer>(mAreas[eTrimArea], "mPreampModelMeter", 92, 11, 11, 93);
    mPreampModelLogo = PlaceWest<QWidget>(mAreas[eTrimArea], "mPreampModelLogo", 77, 110, 24, 16);
    mHPFGraphControl = PlaceWest<cLabeledComponent>(this, "mHPFGraph", 10, 282, 90, 85);
    mHPFValue = PlaceWest<cValueWidget>(this, "mHPFValue", 10, 372, 90, 25);
    mLPFGraphControl = PlaceWest<cLabeledComponent>(this, "mLPFGraph", 10, 417, 90, 85);
    mLPFValue = PlaceWest<cValueWidget>(this, "mLPFValue", 10, 508, 90, 25);
    for (cValueWidget* value : {mHPFValue, mLPFValue})
        value->setMinimumSize(70, 25);
    // The filter areas lie over their graphs and values and take every
    // touch in those quarters.
    mAreas[eLPFArea]->raise();
    mAreas[eHPFArea]->raise();
    // Runs once, after the placing. Whatever Init makes later has to scale its own sizes, as the
    // logo image and the trim value's width do.
    cScreenScaling::ScaleWidgetUIChildren(this);
    cScreenScaling::ScaleWidget(this);
}

// The drivers were also given plain pointers to the formats. Those are unique_ptr members, freed
// after this body has run, so they outlive the drivers too.
cWestProcessingForm::~cWestProcessingForm()
{
    // The drivers' net objects go before the widgets they drive.
    delete mGainDriver;
    delete mTrimDriver;
    delete mHPFFreqDriver;
    delete mLPFFreqDriver;
    delete mTrimMeterDriver;
    delete mModelMeterDriver;
}

void cWestProcessingForm::Init()
{
    if (mInitialised)
        return;
    mInitialised = true;
    mWestPanel->SetStyle("WEST_MAIN");
    mWestPanel->SetTitle(QString(), 40, Qt::Horizontal, Qt::AlignHCenter);
    // The formats come before InitRotaries and InitFilter, which hand their plain pointers to the
    // drivers.
    mGainFormat = std::make_unique<cQZCCFormat>(cQZCCFormat::PADDED_GAIN_OFFSET_DB, cQZCCFormat::NO_DECIMAL_PLACES,
                                                false);
    mTrimFormat = std::make_unique<cQZCCFormat>(cQZCCFormat::GAIN_OFFSET_DB_FORCE_ZERO,
                                                cQZCCFormat::ONE_DECIMAL_PLACE, false);
    mFreqFormat = std::make_unique<cQZCCFormat>(cQZCCFormat::FREQ_HZ, cQZCCFormat::NO_DECIMAL_PLACES, false);
    InitRotaries();
    InitMeters();
    {
        cSyscallPollLocker lock;
        // Works on the gain driver's value interpreter, so InitRotaries must have run before this.
        mPadExponentSwitcher = new cQZCCExponentSwitcher("West Preamp Pad Exponent Switcher",
                                                         mGainDriver->GetValueInterpreter(), 0, kPadExponent, this);
        mModelWatcher = new cPreampModelTypeWatcher("West Preamp Model Type", this);
    }
    // Queued, so the slot runs from the event loop and not inside the watcher's own notification.
    connect(mModelWatcher, &cPreampModelTypeWatcher::preampModelTypeChanged, this,
            &cWestProcessingForm::PreampModelModeChanged, Qt::QueuedConnection);
    InitFilter(true);
    InitFilter(false);
    InitAreas();
    InitHighlights();

    cUIManagerHolder* holder = cUIManagerHolder::HasInstance() ? cUIManagerHolder::Instance() : nullptr;
    if (holder) {
        connect(holder, &cUIManagerHolder::ChannelChanged, this, &cWestProcessingForm::ChangeChannel);
        // The signal tells of later changes only, so the channel already selected is taken by
        // hand.
        ChangeChannel(holder->GetCurrentlySelectedChannel());
    } else {
        ChangeChannel(nullptr);
    }
    Link();
    // ChangeChannel has already run this through ShowWidgets, but before the watcher was linked.
    // Running it again after Link takes up the model type the watcher holds by now.
    PreampModelModeChanged();
}

void cWestProcessingForm::InitRotaries()
{
    using namespace WestProcessingFormLocal;
    // Without a manager holder there are no images, and the rotaries are still made and driven,
    // just without the red and yellow pictures.
    cUIManagerHolder* holder = cUIManagerHolder::HasInstance() ? cUIManagerHolder::Instance() : nullptr;
    cRotaryImages* images = holder ? holder->GetRotaryImages() : nullptr;
    cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    const sFontStyle& valueFont = fonts->mProjectFontManager->mStyleArial12_FFFFFF;
    const sFontStyle& unitsFont = fonts->mProjectFontManager->mStyleArial10_FFFFFF;

    mGainRotary = new cRotaryWidget();
    mGainRotary->setObjectName("mGainRotaryWidget");
    mTrimRotary = new cRotaryWidget();
    mTrimRotary->setObjectName("mTrimRotaryWidget");
    if (images) {
        mGainRotary->SetAffinePotImages(images->GetRedRotary(cRotaryWidget::STANDARD_ROTARY_MEDIUM), true);
        mTrimRotary->SetAffinePotImages(images->GetYellowRotary(cRotaryWidget::STANDARD_ROTARY_MEDIUM), true);
    }
    for (cRotaryWidget* rotary : {mGainRotary, mTrimRotary})
        rotary->SetBackground(kControlBackground);
    mGainDriver = new cUserControlDriverWrapper(mGainFormat.get(), mGainRotary, "West Preamp Gain Rotary", 0x8500,
                                                0xBC00, false, nullptr, cUserControl::LINEAR);
    mTrimDriver = new cUserControlDriverWrapper(mTrimFormat.get(), mTrimRotary, "West Preamp Trim Rotary", 0x6800,
                                                0x9800, false, nullptr, cUserControl::LINEAR);
    // The text below the rotary reads the driver's own interpreter, so knob and number show the
    // same value.
    mGainWithValue = new cWidgetWithValue(mGainRotary, mGainDriver->GetValueInterpreter(), valueFont, unitsFont, 4,
                                          LABEL_BELOW);
    mTrimWithValue = new cWidgetWithValue(mTrimRotary, mTrimDriver->GetValueInterpreter(), valueFont, unitsFont, 4,
                                          LABEL_BELOW);
    // Matches the 72 design pixels of the trim control, scaled here because the constructor's
    // scaling is already over.
    mTrimWithValue->setFixedWidth(int(72 * cScreenScaling::GetScalingFactor()));
    for (cWidgetWithValue* withValue : {mGainWithValue, mTrimWithValue})
        withValue->SetTwinTextBackground(kControlBackground);
    mGainControl->Init(Common("Gain"), fonts->mLabelStyle, mGainWithValue, 2, LABEL_ABOVE);
    // Covers the gain rotary alone; trim has no such blocker. The permission given here is a
    // starting value, which ChangeChannel sets again for each selection.
    mGainBlocker = new cPermissionBlockingWidget(mGainRotary, this, eUP_InputPreamp);
    mGainBlocker->SetPopupOnGlobalLayer(true);
    mTrimControl->Init(Common("Trim"), fonts->mLabelStyle, mTrimWithValue, 2, LABEL_ABOVE);
}

void cWestProcessingForm::InitMeters()
{
    const GAIN meterBottom = WestProcessingFormLocal::kMeterBottom;
    mTrimMeter->Init(meterBottom, 0);
    mPreampModelMeter->Init(meterBottom, 0);
    // Touches on the meters pass through to the trim area below, as if the meters were not there.
    mTrimMeter->setAttribute(Qt::WA_TransparentForMouseEvents);
    mPreampModelMeter->setAttribute(Qt::WA_TransparentForMouseEvents);
    mTrimMeterDriver = new cStereoReadyMeterDriverWrapper(mTrimMeter, "West Preamp Trim Meter");
    mModelMeterDriver = new cStereoReadyMeterDriverWrapper(mPreampModelMeter, "West Preamp Model Meter");

    mLogoImage = new cImageWidget(mPreampModelLogo);
    mLogoImage->setObjectName("mPreampModelLogoImage");
    mLogoImage->setGeometry(cScreenScaling::GetScaledGeometry(0, 0, 24, 16));
    cUIManagerHolder* holder = cUIManagerHolder::HasInstance() ? cUIManagerHolder::Instance() : nullptr;
    if (cPreampModelImages* images = holder ? holder->GetPreampModelImages() : nullptr)
        mLogoImage->SetImage(images->GetDualStageValveMiniLogo(), cImageWidget::STRETCHED);
}

// Serves both filters, with hpf choosing the members and names. The two graph modes take the net
// object's name in different arguments of Init, so the branches are not interchangeable.
void cWestProcessingForm::InitFilter(bool hpf)
{
    using namespace WestProcessingFormLocal;
    cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    auto* graph = new cParametricWidget();
    graph->setObjectName(hpf ? "mHPFGraphWidget" : "mLPFGraphWidget");
    if (hpf)
        graph->Init(nullptr, PEQ_MODE_NARROW_HPF, "West Preamp HPF Graph", nullptr);
    else
        graph->Init(nullptr, PEQ_MODE_NARROW_LPF, nullptr, "West Preamp LPF Graph");
    // A picture of the filter only: no grid, no touch editing.
    graph->SetUseAltFreqValues(true);
    graph->DimMinorGridLines(true);
    graph->HideAllGridLines(true);
    graph->setEnabled(false);
    graph->SetFillSeparateCurves(false);
    graph->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    cLabeledComponent* control = hpf ? mHPFGraphControl : mLPFGraphControl;
    control->Init(Common(hpf ? "HPF" : "LPF"), fonts->mLabelStyle, graph, 2, LABEL_ABOVE);
    (hpf ? mHPFGraph : mLPFGraph) = graph;

    cValueWidget* value = hpf ? mHPFValue : mLPFValue;
    value->Init(fonts->mProjectFontManager->mStyleArial12_FFFFFF, fonts->mProjectFontManager->mStyleArial10_FFFFFF,
                cValueWidget::DISPLAY_STYLE_TEXT_ONLY, nullptr);
    value->setAttribute(Qt::WA_TransparentForMouseEvents);
    for (cTextDisplay* text : {value->GetTextDisplay(), value->GetUnitsTextDisplay()})
        if (text)
            text->SetBackground(kControlBackground);
    // A reference to the member pointer, so the assignment below stores the driver in the form,
    // where Link and the destructor find it.
    cUserControlDriverWrapper*& driver = hpf ? mHPFFreqDriver : mLPFFreqDriver;
    driver = new cUserControlDriverWrapper(mFreqFormat.get(), value,
                                           hpf ? "West Preamp HPF Freq Textfield" : "West Preamp LPF Freq Textfield",
                                           10699, hpf ? 41314 : 56622, false, nullptr, cUserControl::LINEAR);
    value->ConnectToValueInterpreter(driver->GetValueInterpreter());
}

void cWestProcessingForm::InitAreas()
{
    using tSlot = void (cWestProcessingForm::*)(QPoint);
    // These tables are indexed by area, like the names below, and must keep the order gain, trim,
    // HPF, LPF: a swapped entry would send one quarter's touches to another's slot.
    const tSlot presses[eAreaCount] = {&cWestProcessingForm::GainSelPressed, &cWestProcessingForm::TrimSelPressed,
                                       &cWestProcessingForm::HPFSelPressed, &cWestProcessingForm::LPFSelPressed};
    const tSlot releases[eAreaCount] = {&cWestProcessingForm::GainSelReleased, &cWestProcessingForm::TrimSelReleased,
                                        &cWestProcessingForm::HPFSelReleased, &cWestProcessingForm::LPFSelReleased};
    const char* const selNames[eAreaCount] = {"West Preamp Gain Sel Switch", "West Preamp Trim Sel Switch",
                                              "West Preamp HPF Sel Switch", "West Preamp LPF Sel Switch"};
    for (int i = 0; i < eAreaCount; ++i) {
        mAreas[i]->SetMouseReportingEnabled(true);
        connect(mAreas[i], &cColouredWidget::Pressed, this, presses[i]);
        connect(mAreas[i], &cColouredWidget::Released, this, releases[i]);
        // Each area's Sel key has a driver of its own; the area itself does
        // the Sel action, so the switch is never shown and takes no touch.
        mSelSwitches[i] = new cSwitchWidget(this);
        mSelSwitches[i]->setObjectName(QString::fromLatin1(selNames[i]));
        mSelSwitches[i]->setAttribute(Qt::WA_TransparentForMouseEvents);
        mSelSwitches[i]->hide();
        mSelDrivers[i] = new cSwitchControlDriverWrapper(mSelSwitches[i], selNames[i]);
    }
}

void cWestProcessingForm::InitHighlights()
{
    cUIManagerHolder* holder = cUIManagerHolder::HasInstance() ? cUIManagerHolder::Instance() : nullptr;
    cUICopyPasteResetManager* cpr = holder ? holder->GetUICopyPasteResetManager() : nullptr;
    cUIListenManager* listen = holder ? holder->GetUIListenManager() : nullptr;
    const double s = cScreenScaling::GetScalingFactor();
    const int W = width();
    const int H = height();
    const QSize iconSize(int(std::lround(240 * s)), int(std::lround(40 * s)));
    struct sArea {
        eCopyPasteResetTarget target;
        const char* name;
        eMonitorSourcePoint point;
        int corners;
        double quarter;
    };
    // A corner value of -1 leaves the widget's corners as they are made; just the top and bottom
    // quarters set flags. The last column is where the quarter starts, as a share of the form's
    // height.
    const sArea areas[eAreaCount] = {
        {eCPRTargetPreamp, "mPreampCPRHighlight", eMonitorPreamp, 2, 0.0},
        {eCPRTargetTrim, "mTrimCPRHighlight", eMonitorTrim, -1, 0.25},
        {eCPRTargetHighPassFilter, "mHPFCPRHighlight", eMonitorHPF, -1, 0.5},
        {eCPRTargetLowPassFilter, "mLPFCPRHighlight", eMonitorLPF, 8, 0.75},
    };
    // Each highlight starts just outside the form's left edge and covers its quarter.
    const int left = int(-(3 * s));
    // The form is already scaled here, so W and H are used as they are and just the 3 pixel margin
    // is scaled. At scale 1 the highlight runs from -3 over 114 pixels and ends at the right edge,
    // 111.
    const int width = int(3 * s + W);
    const int height = int(H / 4.0 + 1);
    for (int i = 0; i < eAreaCount; ++i) {
        const sArea& area = areas[i];
        // At scale 1 with H 541 each highlight is 136 high and the tops are 0, 136, 271 and 406.
        // The added pixel makes up for the truncation, so neighbours touch or overlap by a pixel
        // and leave no gap.
        const int top = i == 0 ? 0 : int(H * area.quarter + 1);
        auto* highlight = new cCPRHighlightWidget(this, area.target, QString(), QString(), QColor(0, 0, 0, 0));
        highlight->setObjectName(QString::fromLatin1(area.name));
        auto* listenHighlight = new cListenHighlightWidget(this, area.point, WestProcessingFormLocal::Common("Listen"));
        for (cHighlightWidget* widget : {static_cast<cHighlightWidget*>(highlight),
                                         static_cast<cHighlightWidget*>(listenHighlight)}) {
            widget->setGeometry(left, top, width, height);
            widget->SetIndicatorIconSize(iconSize);
            if (area.corners >= 0)
                widget->SetRoundedCornerFlags(area.corners);
            // The managers show them while their target or point is active.
            widget->hide();
        }
        // Without the managers the highlights are still made and stored, but nothing here shows
        // them.
        if (cpr)
            cpr->ConnectCPRHighlightWidget(highlight);
        if (listen)
            listen->ConnectListenHighlightWidget(listenHighlight);
        mCPRHighlights[i] = highlight;
        mListenHighlights[i] = listenHighlight;
    }
}

// The parameters are linked to the channel selector's name and not to one channel, so this runs
// once and a new selection needs no relinking here. Just the meters, whose points belong to a
// channel, are linked again in ChangeChannel.
void cWestProcessingForm::Link()
{
    using namespace WestProcessingFormLocal;
    const QByteArray selector = cChannelPageBase::ChannelSelectorName();
    const char* path = selector.constData();
    mGainDriver->Link(path, kGain, 0, true);
    mPadExponentSwitcher->Link(path, kPad, 0);
    mTrimDriver->Link(path, kTrim, 0, true);
    // The graphs only show: one-way from the selector.
    const char* hpfGraph = "West Preamp HPF Graph";
    // The graph numbers its parameters differently from the selector: the selector's out, 4099,
    // goes to the graph's 4097, while the graph's own 4099 takes the type. Don't match them by
    // equal numbers.
    CreateAssignmentsUtility(path, kHPFOut, hpfGraph, 4097, false, 0, 1);
    CreateAssignmentsUtility(path, kHPFFreq, hpfGraph, 4098, false, 0, 1);
    CreateAssignmentsUtility(path, kHPFType, hpfGraph, 4099, false, 0, 1);
    mHPFFreqDriver->Link(path, kHPFFreq, 0, true);
    const char* lpfGraph = "West Preamp LPF Graph";
    // The low-pass graph counts from 4096 for out and has no type linked, so its frequency is
    // 4097, where the high-pass graph has its out.
    CreateAssignmentsUtility(path, kLPFOut, lpfGraph, 4096, false, 0, 1);
    CreateAssignmentsUtility(path, kLPFFreq, lpfGraph, 4097, false, 0, 1);
    mLPFFreqDriver->Link(path, kLPFFreq, 0, true);
    mModelWatcher->Link(path, kModelMode, 0, 1);
}

void cWestProcessingForm::ChangeChannel(cChannel* channel)
{
    // The old channel is disconnected through its pointer, so it must still exist when the new one
    // is announced.
    if (mChannel)
        disconnect(mChannel, &cChannel::ChannelStartReceivePointUpdated, this,
                   &cWestProcessingForm::ReceivePointUpdated);
    mChannel = channel;
    if (channel)
        connect(channel, &cChannel::ChannelStartReceivePointUpdated, this, &cWestProcessingForm::ReceivePointUpdated);
    if (mGainBlocker) {
        eUserPermissions permission = eUP_InputPreamp;
        // With no channel nothing is required, and the short circuit keeps the null pointer from
        // being used.
        const bool needed = channel && PreampPermissionFor(channel->GetChannelStripKey().mType, permission);
        mGainBlocker->RequirePermission(needed, permission);
    }
    // Comes before the early return below, so visibility is brought up to date even for a
    // selection that has no meter to link.
    ShowWidgets();
    // Only inputs and mixes other than FX sends feed the meters; any other
    // selection leaves them as they were.
    if (!channel || !(channel->IsInputKind() || (channel->IsMixKind() && !channel->IsFXSend())))
        return;
    const bool stereo = channel->IsStereo();
    if (mTrimMeterDriver) {
        mTrimMeterDriver->SetStereo(stereo);
        cGUIMeteringUtility::LinkToMeteringRepeater(mTrimMeterDriver, channel->GetPostDigitalAttenMeterPoint());
    }
    if (mModelMeterDriver) {
        mModelMeterDriver->SetStereo(stereo);
        // A mix has no model meter point here. Unlinking keeps the meter from staying on the input
        // selected before.
        if (channel->IsInputKind())
            cGUIMeteringUtility::LinkToMeteringRepeater(mModelMeterDriver, channel->GetPostPreampModelMeterPoint());
        else
            mModelMeterDriver->UnlinkMeters();
    }
}

// Keeps one socket connected at a time. ShowWidgets calls this on every refresh, also from the
// socket's own signal, and an unchanged socket then simply stays connected.
void cWestProcessingForm::FollowSocket(cSocket* socket)
{
    if (mSocket == socket)
        return;
    if (mSocket)
        disconnect(mSocket, &cSocket::HasPreampChanged, this, &cWestProcessingForm::SocketStatusUpdated);
    mSocket = socket;
    if (socket)
        connect(socket, &cSocket::HasPreampChanged, this, &cWestProcessingForm::SocketStatusUpdated);
}

void cWestProcessingForm::ShowArea(int area, bool show)
{
    // Hides the controls but not the touch area itself. The model meter and logo are left out,
    // because they depend on the preamp model too; PreampModelModeChanged sets them at the end of
    // ShowWidgets.
    switch (area) {
    case eGainArea: mGainControl->setVisible(show); break;
    case eTrimArea:
        mTrimControl->setVisible(show);
        mTrimMeter->setVisible(show);
        break;
    case eHPFArea:
        mHPFGraphControl->setVisible(show);
        mHPFValue->setVisible(show);
        break;
    case eLPFArea:
        mLPFGraphControl->setVisible(show);
        mLPFValue->setVisible(show);
        break;
    default: return;
    }
    // An area emptied while copy, paste, reset or listen was up takes its
    // highlights down with it: ignoring the managers from now on, they would
    // stay over the empty area, and over the next channel's controls, until
    // the area shows again.
    for (cHighlightWidget* highlight : {static_cast<cHighlightWidget*>(mCPRHighlights[area]),
                                        static_cast<cHighlightWidget*>(mListenHighlights[area])}) {
        if (!highlight)
            continue;
        highlight->SetIgnoreVisibilityChanges(!show);
        if (!show)
            highlight->hide();
    }
    // The listen overlay took the new selection while its area was still
    // empty and ignored it; shown again, it marks the listened point or
    // prompts as the listen state now says.
    if (show && mListenHighlights[area])
        mListenHighlights[area]->ChannelChanged(mChannel);
}

void cWestProcessingForm::ShowWidgets()
{
    cChannel* channel = mChannel;
    if (!channel) {
        // Drops the old socket, so its changes no longer refresh an empty strip.
        FollowSocket(nullptr);
        for (int area = 0; area < eAreaCount; ++area)
            ShowArea(area, false);
        PreampModelModeChanged();
        return;
    }
    // Gain: only for a channel fed from a socket, shown while it has a preamp.
    cSocket* socket = channel->HasChannelTypeGotPreamp() ? channel->GetPreampSocket() : nullptr;
    // Followed even if it has no preamp at the moment, so that a preamp appearing later brings the
    // gain area up.
    FollowSocket(socket);
    ShowArea(eGainArea, socket && socket->HasPreamp());

    const bool assigned = channel->HasInputAssigned();
    bool trim = channel->IsInputKind() && assigned;
    // Second chance, by socket: an input with nothing assigned still gets trim if its socket could
    // have a preamp or is an input on an I/O port.
    if (!trim && socket)
        trim = socket->CouldHavePreamp() || (socket->IsInput() && socket->IsIOPortSocket());
    // Last chance, for mixes: a valid one that is no FX send and has an input assigned. Of a
    // stereo pair just the left-hand side qualifies, so the right-hand side shows no trim through
    // this rule.
    if (!trim)
        trim = channel->IsMixKind() && !channel->IsFXSend() && channel->IsValid() &&
               (!channel->IsStereo() || channel->IsLeftHandSide()) && assigned;
    ShowArea(eTrimArea, trim);
    ShowArea(eHPFArea, channel->HasHPF());
    ShowArea(eLPFArea, channel->HasLPF());
    PreampModelModeChanged();
}

// Sets the logo, the model meter and the trim meter's place together. The channel is checked as
// well as the type, so a selected mix hides them whatever type the watcher reports.
void cWestProcessingForm::PreampModelModeChanged()
{
    const bool model = mChannel && mChannel->IsInputKind() && mModelWatcher &&
                       mModelWatcher->GetPreampModelType() == ePreampModelDualStageValve;
    mPreampModelLogo->setVisible(model);
    mPreampModelMeter->setVisible(model);
    // Alone, the trim meter stands beside the rotary.
    mTrimMeter->setGeometry(cScreenScaling::GetScaledGeometry(model ? WestProcessingFormLocal::kTrimMeterWithModel
                                                                    : WestProcessingFormLocal::kTrimMeterAlone));
}

void cWestProcessingForm::ReceivePointUpdated(cChannel* channel)
{
    // An update that names another channel than the one shown is ignored.
    if (channel == mChannel)
        ShowWidgets();
}

// Refreshes all the areas and not gain alone, because the trim rule looks at the socket too.
void cWestProcessingForm::SocketStatusUpdated() { ShowWidgets(); }

// Tells listeners by signal first, then looks up the parent chain for the dialog and switches its
// tab directly. The search stops at the nearest dialog; if the form sits in none, the signal is
// all that happens.
void cWestProcessingForm::RequestTab(int state)
{
    emit ProcessingTabRequested(state);
    for (QWidget* ancestor = parentWidget(); ancestor; ancestor = ancestor->parentWidget())
        if (auto* dialog = qobject_cast<cUserInterfaceDialog*>(ancestor)) {
            dialog->ChangeProccessingTab(eProcessingState(state));
            return;
        }
}
