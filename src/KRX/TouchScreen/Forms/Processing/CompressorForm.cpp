/*
 * Builds the compressor page and keeps it in step with the selected channel. CreateUI lays out
 * standard widgets for the manual models and a skinned face for each of the 16T, 16 VU and Opto
 * models; CreateStaticAssignments then links the drivers to the channel selector and the metering
 * repeater. Values arriving through the drivers change the widgets, whose signals update legends,
 * lamps and panels. The type watcher decides which face shows, and ChannelShown moves the
 * histogram, popup, stereo meter and permission to a new channel. Where Drives() is false the
 * widgets exist without drivers or links, so code that uses a driver has to allow for that.
 */
#include "KRX/TouchScreen/Forms/Processing/CompressorForm.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/CompImages.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/HistogramManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UICopyPasteResetManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIListenManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscoveryObjectBase.h"
#include "KRX/KRXQtGUIComponents/BlockingWidget.h"
#include "KRX/KRXQtGUIComponents/CompressorTypeWatcher.h"
#include "KRX/KRXQtGUIComponents/ParametricWidget.h"
#include "KRX/KRXQtGUIComponents/ProjectFontManager.h"
#include "KRX/KRXQtGUIComponents/ProjectUIUtility.h"
#include "KRX/KRXQtGUIComponents/SwitchStyleByName.h"
#include "KRX/TouchScreen/Forms/LibraryForm.h"
#include "KRX/TouchScreen/Forms/Processing/SideChainSelectPopup.h"
#include "KRX/TouchScreen/Highlights/CPRHighlightWidget.h"
#include "KRX/TouchScreen/Highlights/ListenHighlightWidget.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QtGUIComponents/QZNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/QZNetDrivers/StereoReadyMeterDriverWrapper.h"
#include "QtGUIComponents/QZNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/Widgets/HistogramWidget.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/MeterWidget.h"
#include "QtGUIComponents/Widgets/StereoReadyMeterContainer.h"
#include "KRX/TouchScreen/Forms/Processing/Compressor/CompStripLEDWidgetDriver.h"
#include "KRX/TouchScreen/Forms/Processing/Compressor/CompThresholdMeterWidget.h"
#include "QZNet/Core/Syscall.h"
#include "QtGUIComponents/QZNetDrivers/MeterWidgetDriverWrapper.h"
#include "QtGUIComponents/QZNetDrivers/QZCCFormat.h"
#include "QtGUIComponents/QZNetDrivers/QZCCValueInterpreterQObject.h"
#include "QtGUIComponents/QZNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/AffinePotImages.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/QZNetDrivers/SwitchControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/LEDWidget.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/VUMeterWidget.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "KRX/KRXCommon/Faders/FaderLookup.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"

#include <QCoreApplication>
#include <QImage>
#include <QPoint>
#include <QRect>

namespace CompressorFormLocal {
// Selected-channel parameters of the compressor.
const UWORD kSideChainHighPass = 4158;
const UWORD kSideChainLowPass = 4159;
const UWORD kAttack = 4160;
const UWORD kRelease = 4161;
const UWORD kSideChainBypass = 4162;
const UWORD kThreshold = 4163;
const UWORD kRatio = 4165;
const UWORD kGainRange = 4166;
const UWORD kGain = 4167;
const UWORD kSoftKnee = 4164;
const UWORD kCompressorIn = 4168;
const UWORD kModel = 4169;
const UWORD kOptoAttack = 4170;
const UWORD kOptoRecovery = 4171;
const UWORD kOptoBurn = 4172;
const UWORD kOptoTransient = 4173;
const UWORD kParallel = 4174;
const UWORD kParallelDry = 4175;
const UWORD kParallelWet = 4176;
// Metering repeater parameters of the selected channel.
const UWORD kGainReductionMeter = 6234;
const UWORD kSideChainOutputMeter = 6235;
const UWORD kOutputMeterLeft = 6236;
const UWORD kOutputMeterRight = 6237;
const UWORD kInputMeter = 6484;
const UWORD kOutputMeter = 6485;
const char* const kMeteringRepeater = "Metering Repeater";
// The side-chain graph's and the meter's own parameters.
const UWORD kSideChainGraphBypass = 4099;
const UWORD kSideChainGraphHighPass = 4104;
const UWORD kSideChainGraphLowPass = 4105;
const UWORD kMeterDisplayStateToggle = 4102;
const char* const kCompGraphName = "Processing Comp Graph Widget";
const char* const kSideChainGraphName = "Processing Comp SCF Graph";
const char* const kGainReductionMeterName = "Processing Comp GR Meter";
const char* const kOutputMeterName = "Processing Comp Out Meter";
// The needles read 0 on their dial at -18 dB full scale.
const GAIN kNeedleOffset = 4608;

// The model names, in the table's own order.
const struct {
    UBYTE type;
    const char* name;
} kModelNames[] = {{2, "Opto"}, {0, "Manual Peak"}, {1, "Manual RMS"}, {3, "16T"}, {4, "16 VU"}};

// Entry 0 is a filler that the strip driver does not read. The codes count 256 to the dB and must
// ascend, because counting stops at the first threshold not reached. A level of -5000 passes
// entries 1 to 11 (-5120) but not entry 12 (-4864), so 11 LEDs light.
const GAIN kLevelStripTable[cCompressorForm::kLevelLEDs + 1] = {
    -32767, -14848, -12288, -9728, -8448, -7168, -6656, -6144, -5888, -5632,
    -5376,  -5120,  -4864,  -4608, -4352, -4096, -3584, -3072, -2048, -512};
// Gain reduction is negative, with 0 for none. At -1024 (4 dB of reduction) entries 1 to 9 are
// reached and the last three are not; the LEDs of this strip are inverted, so it is those last
// three that show.
const GAIN kReductionStripTable[cCompressorForm::kReductionLEDs + 1] = {
    -32767, -10240, -7680, -5120, -3840, -2560, -2048, -1536, -1280, -1024, -768, -512, -256};

QByteArray SelectorPath()
{
    const char* prefix = "";
    if (cSurfaceDiscovery* discovery = cSurfaceDiscovery::Instance())
        if (cSurfaceDiscoveryObjectBase* object = discovery->GetSurfaceDiscoveryObject())
            prefix = object->GetHostPrefix();
    return QByteArray(prefix) + "Control Surface Channel Selector Lite";
}

QString Common(const char* text)
{
    return QCoreApplication::translate("cUICommonTr", text, "Processing control");
}

cExternalControllerManagerBase* Controllers()
{
    return cUIManagerHolder::Instance()->GetExternalControllerManager();
}

cCompImages* Images()
{
    return cUIManagerHolder::Instance()->GetCompImages();
}

// Takes design coordinates and scales them here. Passing values that were already scaled would
// scale them twice.
void Place(QWidget* widget, int x, int y, int width, int height)
{
    widget->setGeometry(cScreenScaling::GetScaledGeometry(x, y, width, height));
}

// A picture at its own size, scaled with the page.
cImageWidget* Picture(QWidget* parent, const QImage& image, int x, int y)
{
    auto* widget = new cImageWidget(parent);
    // Stretched, so that the picture fills the scaled rectangle set below and not just its natural
    // size.
    widget->SetImage(image, cImageWidget::STRETCHED);
    Place(widget, x, y, image.width(), image.height());
    return widget;
}

// The place of a picture at its own size, the picture itself not read yet:
// a skin's layers are given theirs when they first show.
cImageWidget* Unpictured(QWidget* parent, QImage (cCompImages::*picture)(), int x, int y)
{
    auto* widget = new cImageWidget(parent);
    // Asks for the picture's size alone, so the widget can be laid out before the picture is set.
    const QSize size = Images()->PictureSize(picture);
    Place(widget, x, y, size.width(), size.height());
    return widget;
}

cSwitchWidget* SkinSwitch(QWidget* parent, cSwitchImages* images, int x, int y, int width, int height)
{
    auto* button = new cSwitchWidget(parent);
    button->SetSwitchImages(images);
    Place(button, x, y, width, height);
    return button;
}

cLEDWidget* SkinLED(QWidget* parent, sLEDImages* images, int x, int y)
{
    auto* led = new cLEDWidget(parent);
    led->SetLEDImages(images, false);
    // The size follows the unlit picture; without one the LED still gets a 16 by 16 place.
    const QSize size = images && !images->mOff.isNull() ? images->mOff.size() : QSize(16, 16);
    Place(led, x, y, size.width(), size.height());
    return led;
}

cVUMeterWidget* Needle(QWidget* parent, sVUMeterImages* images, cVUMeterWidget::eVUType type, int x, int y)
{
    auto* meter = new cVUMeterWidget(parent);
    meter->Init(images, false, kNeedleOffset);
    meter->SetType(type);
    // 200 by 140 stands in while no frame is available to measure.
    QSize size(200, 140);
    if (images && images->mCount && !images->Image(0).isNull())
        size = images->Image(0).size();
    Place(meter, x, y, size.width(), size.height());
    return meter;
}

cStyledPanel* Panel(QWidget* parent, const char* name, const char* style, int x, int y, int width, int height)
{
    auto* panel = new cStyledPanel(parent);
    panel->setObjectName(name);
    panel->SetStyle(QString::fromLatin1(style));
    Place(panel, x, y, width, height);
    return panel;
}
} // namespace CompressorFormLocal

QString cCompressorForm::CompressorTypeName(UBYTE type)
{
    // Looks the type up by its code, not by position, since the table's order is not that of the
    // codes: code 0 is found in the second row. An unknown code gives a null string.
    for (const auto& entry : CompressorFormLocal::kModelNames)
        if (entry.type == type)
            return QString::fromLatin1(entry.name);
    return QString();
}

cCompressorForm::cCompressorForm(QWidget* parent) : cCompressorForm(parent, eWholePage) {}

// The formats are made here because the widgets built in the body hand raw pointers to them on to
// their drivers. As members they outlive the destructor's body, where the drivers named there are
// deleted.
cCompressorForm::cCompressorForm(QWidget* parent, eBuild build)
    : cChannelPageBase("cCompressorForm", [](const cChannel* c) { return c->HasComp(); }, parent),
      mBuild(build),
      mTimeFormat(std::make_unique<cQZCCFormat>(cQZCCFormat::TIME_SEC, cQZCCFormat::NO_DECIMAL_PLACES, false)),
      mFrequencyFormat(std::make_unique<cQZCCFormat>(cQZCCFormat::FREQ_HZ, cQZCCFormat::NO_DECIMAL_PLACES, false)),
      mGainFormat(std::make_unique<cQZCCFormat>(cQZCCFormat::GAIN_OFFSET_DB, cQZCCFormat::ONE_DECIMAL_PLACE, false)),
      mRatioFormat(std::make_unique<cQZCCFormat>(cQZCCFormat::NO_UNITS, cQZCCFormat::NO_DECIMAL_PLACES, false))
{
    SetHelpTag("Compressor");
    // The order counts. The two graph steps use fields and switches made by CreateUI, and the
    // permission overlay comes last so that it lies above everything it has to block.
    CreateUI();
    CreateSideChainGraphPanel();
    CreateCompGraphPanelAndMeters();
    CreatePermissionsBlocks();
    if (!Drives()) {
        // The layout the page shows before the model is known.
        CompressorTypeChanged();
        CompressorIn();
        return;
    }
    // Needs the drivers, the type watcher and both graphs to exist, so it comes after the four
    // build steps.
    CreateStaticAssignments();
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    connect(holder, &cUIManagerHolder::InputConfigurationChanged, this, &cCompressorForm::InputConfigurationChanged);
    connect(holder, &cUIManagerHolder::MixerConfigurationChanged, this, &cCompressorForm::MixerConfigurationChanged);
    // The base took the channel selected at construction before the page
    // was built; show it now.
    if (GetChannel())
        ChannelShown(GetChannel());
    connect(mTypeWatcher, &cCompressorTypeWatcher::compressorTypeChanged, this,
            &cCompressorForm::CompressorTypeChanged);
    // Lays the page out for the type the watcher holds now; the signal connected above then takes
    // care of later changes.
    CompressorTypeChanged();
    CompressorIn();
}

// Takes the page apart in an order that keeps each helper's partners alive: the popups first, then
// the histogram's tie to its channel, then drivers ahead of their widgets, and the type watcher
// last. The child widgets themselves go later, in the base class's destructor.
cCompressorForm::~cCompressorForm()
{
    // The library and the side-chain popup leave the page's layer while the
    // page is still whole.
    mLibraryForm->SetPopupState(false);
    delete mSideChainPopup;
    mSideChainPopup = nullptr;
    // A null new channel detaches the histogram widget from the history it was showing. A null
    // mHistoryChannel means there is nothing to undo.
    if (mHistoryChannel)
        if (cHistogramManager* histories = cHistogramManager::Instance())
            histories->ConnectCompWidget(mHistogramMeter, mHistoryChannel, nullptr);
    // Drivers go before the widgets they watch; net objects under the lock.
    delete m16TLevelStripDriver;
    delete m16TReductionStripDriver;
    for (const sSkinPanel& skin : mSkins)
        delete skin.mThresholdMeterDriver;
    for (const sSkinPanel& skin : mSkins)
        for (cMeterWidgetDriverWrapper* driver : skin.mNeedleDrivers)
            delete driver;
    for (const sOptoSwitch& optoSwitch : mOptoSwitches)
        delete optoSwitch.mDriver;
    delete m16TKneeDriver;
    for (const sSkinPanel& skin : mSkins)
        for (cUserControlDriverWrapper* driver : skin.mKnobDrivers)
            delete driver;
    delete mInOutDriver;
    delete mSCFInDriver;
    delete mParallelDriver;
    delete mParallelDryDriver;
    delete mParallelWetDriver;
    // Held to the end of the body, so the watcher is deleted under it.
    cSyscallPollLocker lock;
    delete mTypeWatcher;
    mTypeWatcher = nullptr;
}

// Creates the page's widgets from back to front, because Qt stacks later siblings above earlier
// ones: the skin background, the three faces, the side-chain filter panel, then the standard
// compressor panel. Moving a step changes what covers what.
void cCompressorForm::CreateUI()
{
    using namespace CompressorFormLocal;
    cCompImages* images = Images();
    // The skins lie under the side-chain filter panel, which may show above them.
    mSkinBackground = Unpictured(this, &cCompImages::GetSkinnedBackground, 5, 5);
    mSkinBackground->setObjectName("mSkinBackground");
    // The faces come before the In/Out switch and the standard fields. Code reached from here must
    // not rely on those: PictureFace tests for the switch, and the two knee switches are joined
    // later, in CreateCompGraphPanelAndMeters.
    Create16TPanel();
    Create16VUPanel();
    CreateOptoPanel();

    mSideChainFilterPanel =
        Panel(this, "mSideChainFilterPanel", "GREY_BLUE_BACKGROUND_SILVER_BORDER", 10, 10, 280, 385);
    // Hidden until a model asks for it. mSideChainFilterPanelShown records its state from then on,
    // and the code that shows or hides the panel has to keep that flag in step.
    mSideChainFilterPanel->hide();
    CreateSideChainPanel();
    mCompPanel = Panel(this, "mCompPanel", "GREY_BLUE_BACKGROUND_SILVER_BORDER", 296, 10, 484, 385);
    mCompAttackReleaseComponentPanel =
        Panel(mCompPanel, "mCompAttackReleaseComponentPanel", "DEFAULT", 20, 10, 347, 85);
    mManualPeakWatermark = Picture(mCompAttackReleaseComponentPanel, images->GetManualPeakWatermark(), 17, 12);
    // Overrides the picture's own size set by Picture, so that the two watermarks fill the same 85
    // by 60 rectangle whatever their images measure.
    Place(mManualPeakWatermark, 17, 12, 85, 60);
    mManualRMSWatermark = Picture(mCompAttackReleaseComponentPanel, images->GetManualRMSWatermark(), 17, 12);
    Place(mManualRMSWatermark, 17, 12, 85, 60);
    mManualPeakWatermark->setObjectName("mManualPeakWatermark");
    mManualRMSWatermark->setObjectName("mManualRMSWatermark");
    mManualPeakWatermark->hide();
    mManualRMSWatermark->hide();
    CreateCompPanel();
    // The Opto face sits exactly over the compressor panel.
    mSkins[eOptoSkin].mFace->raise();

    mCompParallelPathComponentPanel = Panel(this, "mCompParallelPathComponentPanel",
                                            "GREY_BLUE_BACKGROUND_SILVER_BORDER", 10, 401, 231, 149);
    mInOutComponentPanel =
        Panel(this, "mInOutComponentPanel", "GREY_BLUE_BACKGROUND_SILVER_BORDER", 247, 401, 533, 149);

    CreateParallelPath();

    // The button below is 55 by 30 and sits at 2, 2, so this 59 by 34 panel shows as a border of 2
    // units around it and can signal the filter's state by colour.
    mSCFButtonPanel = new cColouredWidget(mInOutComponentPanel, QColor(255, 255, 0));
    mSCFButtonPanel->setObjectName("mSCFButtonPanel");
    Place(mSCFButtonPanel, 12, 45, 59, 34);
    mSCFButton = new cSwitchWidget(mSCFButtonPanel);
    mSCFButton->setObjectName("mSCFButton");
    ApplySwitchStyleByName(mSCFButton, "LATCHING_GREY_GREEN");
    const QString scf = QCoreApplication::translate("cUICommonTr", "SCF", "Side Chain Filter");
    mSCFButton->SetLabelText(scf, scf);
    Place(mSCFButton, 2, 2, 55, 30);
    connect(mSCFButton, &cSwitchWidget::Pressed, this, &cCompressorForm::SCFButtonPressed);
    // The panel's colour follows the filter's bypass through a hidden switch
    // that only carries the value: yellow while the filter is in.
    mSCFInState = new cSwitchWidget(mSCFButtonPanel);
    mSCFInState->hide();
    connect(mSCFInState, &cSwitchWidget::StateChangedSignal, this, [this](UBYTE bypassed) {
        mSCFButtonPanel->SetColour(bypassed ? QColor(180, 180, 180) : QColor(255, 255, 0));
    });
    if (Drives())
        mSCFInDriver = new cSwitchControlDriverWrapper(mSCFInState, "Comp SCF In Panel");

    mInOutLEDSwitch = new cSwitchWidget();
    ApplySwitchStyleByName(mInOutLEDSwitch, "LATCHING_GREY_GREEN");
    mInOutLEDSwitch->SetLabelText(QCoreApplication::translate("cUICommonTr", "Out"),
                                  QCoreApplication::translate("cUICommonTr", "In"));
    mInOutLEDSwitch->setFixedSize(cScreenScaling::Scaled(55), cScreenScaling::Scaled(30));
    Labelled(mInOutComponentPanel, "mInOutLabeledComponent", Common("Comp"), mInOutLEDSwitch, 433, 30, 70, 60);
    // The state itself is not passed on, because CompressorIn leads to PictureFace, which reads
    // the switch. The connection is made before the driver, so a value the driver brings in is
    // seen too.
    connect(mInOutLEDSwitch, &cSwitchWidget::StateChangedSignal, this, [this](UBYTE) { CompressorIn(); });
    if (Drives())
        mInOutDriver = new cSwitchControlDriverWrapper(mInOutLEDSwitch, "Comp In Out Switch");
    // Set after the driver was made, because drivers name their widgets after themselves and would
    // replace an earlier name.
    mInOutLEDSwitch->setObjectName("mInOutLEDSwitch");
    CreateInOutPanel();
    CreateHighlights();

    if (!Drives())
        return;
    // The type watcher is a net object, so it is made under the same kind of lock that the
    // destructor takes to delete it.
    cSyscallPollLocker lock;
    mTypeWatcher = new cCompressorTypeWatcher("Processing Comp Type Watcher", nullptr);
}

// Puts a caption above a component and places the pair in design units. The component keeps the
// size its caller gave it, which must already be scaled.
cLabeledComponent* cCompressorForm::Labelled(QWidget* parent, const char* objectName, const QString& label,
                                             QWidget* component, int x, int y, int width, int height)
{
    auto* place = new cLabeledComponent(parent);
    place->setObjectName(QString::fromLatin1(objectName));
    // Callers often make the component without a parent; from here on it belongs to the labelled
    // place and is deleted with it.
    component->setParent(place);
    place->Init(label, cTouchScreenFontManager::Instance()->mLabelStyle, component, 2, LABEL_ABOVE);
    CompressorFormLocal::Place(place, x, y, width, height);
    return place;
}

// Makes a slider-style value field and, where the page drives, the driver behind it. The limits
// are raw parameter codes, not display values. The caller places the field, either through
// Labelled or with move.
cValueWidget* cCompressorForm::MakeField(QWidget* parent, const char* objectName, const cQZCCFormat* format,
                                         const char* driver, UWORD lower, UWORD upper,
                                         cUserControlDriverWrapper** wrapper)
{
    auto* field = new cValueWidget(parent);
    field->setObjectName(QString::fromLatin1(objectName));
    field->Init(cTouchScreenFontManager::Instance()->mProjectFontManager->mStyleArial14_FFFFFF,
                cValueWidget::DISPLAY_STYLE_SLIDER);
    field->setFixedSize(cScreenScaling::Scaled(80), cScreenScaling::Scaled(40));
    // Without drivers the function returns here and leaves the caller's wrapper pointer untouched.
    if (!Drives())
        return field;
    *wrapper = new cUserControlDriverWrapper(format, field, driver, lower, upper, false,
                                             CompressorFormLocal::Controllers(), cUserControl::LINEAR);
    // Lets the field show its text through the driver's interpreter, which applies the given
    // format.
    field->ConnectToValueInterpreter((*wrapper)->GetValueInterpreter());
    return field;
}

// Fills the filter panel from the top down: the source button with its popup, the filter's In/Out
// switch, the response graph, and the high-pass and low-pass fields below it.
void cCompressorForm::CreateSideChainPanel()
{
    using namespace CompressorFormLocal;
    // The source button shows the popup's text; the popup links and sets the
    // source itself.
    mSideChainSourceSwitch = new cSwitchWidget();
    mSideChainSourceSwitch->setObjectName("mSideChainSourceSwitch");
    mSideChainSourceSwitch->setFixedSize(cScreenScaling::Scaled(200), cScreenScaling::Scaled(30));
    ApplySwitchStyleByName(mSideChainSourceSwitch, "MOMENTARY_DEFAULT");
    mSideChainSourceCombo = Labelled(mSideChainFilterPanel, "mSideChainSourceCombo", tr("Side Chain Source"),
                                     mSideChainSourceSwitch, 30, 5, 220, 55);
    // The popup holds its own drivers and links.
    if (Drives()) {
        mSideChainPopup = new cSideChainSelectPopup(this, true);
        mSideChainPopup->setParent(this);
        mSideChainPopup->setObjectName("Compressor Sidechain Select Popup");
        mSideChainPopup->hide();
        // The popup is built in base units and shown in a scaled rectangle;
        // this page places its own widgets at scaled positions and runs no
        // scaling pass over its children, so the popup is scaled here.
        cScreenScaling::ScaleOnce(mSideChainPopup);
        // The base constructor may already have stored a channel, and its call could not reach
        // this class's ChannelShown. The popup gets that channel here; it may be null if none was
        // selected.
        mSideChainPopup->SetChannel(GetChannel());
        connect(mSideChainPopup, &cSideChainSelectPopup::SelectedSourceText, mSideChainSourceSwitch,
                qOverload<QString>(&cSwitchWidget::SetLabelText));
        // Repeats the source text now that the button is connected, so that the button does not
        // stay blank until the next change.
        mSideChainPopup->NotifySourceText();
        connect(mSideChainSourceSwitch, &cSwitchWidget::Released, mSideChainPopup, &cSideChainSelectPopup::Display);
    }

    // The filter's switch reads "In" while its bypass is 0.
    mSCInOutLEDSwitch = new cSwitchWidget();
    mSCInOutLEDSwitch->setObjectName("mSCInOutLEDSwitch");
    mSCInOutLEDSwitch->setFixedSize(cScreenScaling::Scaled(55), cScreenScaling::Scaled(30));
    mSCInOutLEDSwitch->SetInverted(true);
    ApplySwitchStyleByName(mSCInOutLEDSwitch, "LATCHING_GREY_GREEN");
    mSCInOutLEDSwitch->SetLabelText(Common("Out"), Common("In"));
    Labelled(mSideChainFilterPanel, "mSCInOutLabeledComponent", Common("Filter"), mSCInOutLEDSwitch, 105, 70, 70, 60);
    if (Drives())
        mSCInOutDriver = new cSwitchControlDriverWrapper(mSCInOutLEDSwitch, "Comp Side Chain In Out Switch");

    mSCFDisplayWin = new cParametricWidget(mSideChainFilterPanel);
    mSCFDisplayWin->setObjectName("mSCFDisplayWin");
    Place(mSCFDisplayWin, 10, 130, 262, 180);

    mSCFHPTextField = MakeField(mSideChainFilterPanel, "mSCFHPTextField", mFrequencyFormat.get(),
                                "Comp Side Chain HPF TFT Edit Box", 10699, 47406, &mHighPassDriver);
    // MakeField sets a size but no position, and this field has no labelled place around it, so it
    // is moved here with scaled values.
    mSCFHPTextField->move(cScreenScaling::Scaled(30), cScreenScaling::Scaled(325));
    mSCFHPTextField->SetCustomStyle("GREEN ");
    mSCFLPTextField = MakeField(mSideChainFilterPanel, "mSCFLPTextField", mFrequencyFormat.get(),
                                "Comp Side Chain LPF TFT Edit Box", 22611, 56622, &mLowPassDriver);
    mSCFLPTextField->move(cScreenScaling::Scaled(170), cScreenScaling::Scaled(325));
    mSCFLPTextField->SetCustomStyle("RED ");
}

// Builds the standard layout used by the two manual models: attack and release at the top, a
// column of knee, ratio, threshold and gain on the right, and the transfer graph between its
// meters. The fields are made without a parent and get one from Labelled.
void cCompressorForm::CreateCompPanel()
{
    using namespace CompressorFormLocal;
    // Attack and release beside the watermarks.
    mCompAttackTextField = MakeField(nullptr, "mCompAttackTextField", mTimeFormat.get(), "Comp Attack Edit Box", 8801,
                                     32633, &mAttackDriver);
    Labelled(mCompAttackReleaseComponentPanel, "mCompAttackLabeledComponent", Common("Attack"), mCompAttackTextField,
             132, 10, 82, 62);
    mCompReleaseTextField = MakeField(nullptr, "mCompReleaseTextField", mTimeFormat.get(), "Comp Release Edit Box",
                                      27996, 37541, &mReleaseDriver);
    Labelled(mCompAttackReleaseComponentPanel, "mCompReleaseLabeledComponent", Common("Release"),
             mCompReleaseTextField, 246, 10, 82, 62);

    // The right column: knee, ratio, threshold and make-up gain.
    mCompKneeLEDSwitch = new cSwitchWidget();
    mCompKneeLEDSwitch->setObjectName("mCompKneeLEDSwitch");
    mCompKneeLEDSwitch->setFixedSize(cScreenScaling::Scaled(70), cScreenScaling::Scaled(30));
    ApplySwitchStyleByName(mCompKneeLEDSwitch, "LATCHING_GREY_GREEN");
    mCompKneeLEDSwitch->SetLabelText(Common("Off"), Common("On"));
    Labelled(mCompPanel, "mCompKneeLabeledComponent", tr("Soft Knee"), mCompKneeLEDSwitch, 380, 20, 82, 60);
    if (Drives())
        mKneeDriver = new cSwitchControlDriverWrapper(mCompKneeLEDSwitch, "Comp Knee Latching Switch");

    // Built by hand and not with MakeField, because its driver shows entries of a list of ratios
    // instead of formatting a number between two limits.
    mCompRatioTextField = new cValueWidget();
    mCompRatioTextField->setObjectName("mCompRatioTextField");
    mCompRatioTextField->Init(cTouchScreenFontManager::Instance()->mProjectFontManager->mStyleArial14_FFFFFF,
                              cValueWidget::DISPLAY_STYLE_SLIDER);
    mCompRatioTextField->setFixedSize(cScreenScaling::Scaled(80), cScreenScaling::Scaled(40));
    // The selector carries the ratio as its list index, 0 to 40.
    if (Drives())
        mRatioDriver = new cUserControlDataRepresenter(mCompRatioTextField, "Comp Ratio Edit Box",
                                                       cProjectUIUtility::GetCompressorStandardRatioRepresentedData(),
                                                       Controllers(), cUserControl::LINEAR_DELTA, false, nullptr);
    Labelled(mCompPanel, "mCompRatioLabeledComponent", Common("Ratio"), mCompRatioTextField, 380, 113, 82, 62);
    // Codes are offset by 0x8000 with 256 to the dB: 20992 is -11776, or -46 dB, and 37376 is
    // 4608, or +18 dB. The threshold knobs in CreateKnobs use the same limits, and the two must
    // agree because both edit one parameter.
    mCompThresholdTextField = MakeField(nullptr, "mCompThresholdTextField", mGainFormat.get(),
                                        "Comp Threshold Gain Edit Box", 20992, 37376, &mThresholdDriver);
    Labelled(mCompPanel, "mCompThresholdLabeledComponent", Common("Threshold"), mCompThresholdTextField, 380, 207, 82,
             62);
    // 28160 to 37376 is -18 to +18 dB. LinkRange later ties this driver to the gain range
    // parameter as well.
    mCompGainTextField =
        MakeField(nullptr, "mCompGainTextField", mGainFormat.get(), "Comp Gain Edit Box", 28160, 37376, &mGainDriver);
    Labelled(mCompPanel, "mCompGainLabeledComponent", Common("Gain"), mCompGainTextField, 380, 300, 82, 62);

    // Meters either side of the transfer graph.
    mSideChainOutputMeter = new cMeterWidget(mCompPanel);
    mSideChainOutputMeter->setObjectName("mSideChainOutputMeter");
    Place(mSideChainOutputMeter, 30, 110, 16, 260);
    mCompGraph = new cCompressorGraphWidget(mCompPanel);
    mCompGraph->setObjectName("mCompGraph");
    // The graph and the meters beside it share the top of 110 and the height of 260, so they line
    // up. The graph ends at x 313, followed by the reduction meter from 320 to 336 and the output
    // meter from 338 to 354.
    Place(mCompGraph, 53, 110, 260, 260);
    mGainReductionMeter = new cMeterWidget(mCompPanel);
    mGainReductionMeter->setObjectName("mGainReductionMeter");
    Place(mGainReductionMeter, 320, 110, 16, 260);
    mCompressorOutputMeter = new cStereoReadyMeterContainer(mCompPanel);
    mCompressorOutputMeter->setObjectName("mCompressorOutputMeter");
    Place(mCompressorOutputMeter, 338, 110, 16, 260);
}

// Places the gain-reduction history and the library button, and creates the library form that the
// button opens. The rectangle of the history is kept in design units because the button's place is
// worked out from it.
void cCompressorForm::CreateInOutPanel()
{
    using namespace CompressorFormLocal;
    mHistogramMeter = new cHistogramWidget(mInOutComponentPanel);
    mHistogramMeter->setObjectName("mHistogramMeter");
    const QRect history(83, 30, 305, 60);
    Place(mHistogramMeter, history.x(), history.y(), history.width(), history.height());
    // -6400 to 0 is 25 dB of reduction, the same span as the gain-reduction meter. The length
    // comes from the histogram manager, so the widget covers as many values as the manager keeps.
    mHistogramMeter->Init(-6400, 0, cHistogramManager::kHistoryLength);

    // The library button centred under the history, in the room below it.
    mLibraryButton = new cSwitchWidget(mInOutComponentPanel);
    mLibraryButton->setObjectName("Library Button");
    ApplySwitchStyleByName(mLibraryButton, "MOMENTARY_GREEN");
    mLibraryButton->SetLabelText(Common("Library"));
    // In design units x is 83 + 152 - 55 = 180. For y, the history ends at 90 and half of the 29
    // left before 119 is 14 in whole numbers, so the button starts at 104.
    Place(mLibraryButton, history.x() + history.width() / 2 - 55,
          history.y() + history.height() + (119 - history.height() - history.y()) / 2, 110, 30);
    mLibraryForm = new cLibraryForm(this, eLibraryTypeComp, Drives());
    // The library form is the connection's context object, so Qt drops the connection when the
    // form is deleted and the lambda cannot run on a dead pointer.
    connect(mLibraryButton, &cSwitchWidget::Released, mLibraryForm, [this] { mLibraryForm->SetPopupState(true); });
}

void cCompressorForm::CreateHighlights()
{
    using namespace CompressorFormLocal;
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    // Copy, paste and reset take the whole compressor.
    mCPRHighlight = new cCPRHighlightWidget(this, eCPRTargetCompressor, QString(), QString(), QColor(0, 0, 0, 0));
    mCPRHighlight->setObjectName("mCPRCompHighlightWidget");
    mCPRHighlight->SetRoundedCornerFlags(0xF);
    // The page already has its fixed size from the base constructor, so rect() covers the whole
    // page here.
    mCPRHighlight->setGeometry(rect());
    if (cUICopyPasteResetManager* manager = holder->GetUICopyPasteResetManager())
        manager->ConnectCPRHighlightWidget(mCPRHighlight);
    // Listening: the side-chain filter, or the compressor in whichever face shows it.
    const struct {
        QWidget* over;
        eMonitorSourcePoint point;
    } regions[] = {{mSideChainFilterPanel, eMonitorCompSCF},
                   {mCompPanel, eMonitorComp},
                   {mSkins[e16TSkin].mFace, eMonitorComp},
                   {mSkins[e16VUSkin].mFace, eMonitorComp},
                   {mSkins[eOptoSkin].mFace, eMonitorComp}};
    // The compressor's listen point appears once for the standard panel and once for each face,
    // because a highlight can be seen only over the region that is showing. A further model face
    // needs its own row.
    for (const auto& region : regions) {
        auto* listen = new cListenHighlightWidget(region.over, region.point, Common("Listen"));
        // The highlight fills its region in that region's own coordinates, which start at 0, 0,
        // and not at the region's place on the page.
        listen->setGeometry(region.over->rect());
        if (cUIListenManager* manager = holder->GetUIListenManager())
            manager->ConnectListenHighlightWidget(listen);
        mListenHighlights.append(listen);
    }
}

// Couples the filter graph with its two fields in both directions. A touched band reaches
// SideChainGraphBandSelected and so the field; a field that gains or loses the external control
// reaches the other slot, which may ask the graph to mark a band.
void cCompressorForm::CreateSideChainGraphPanel()
{
    using namespace CompressorFormLocal;
    mSCFDisplayWin->Init(kSideChainGraphName, PEQ_MODE_SIDECHAIN_FILTERS, nullptr, nullptr);
    mSCFDisplayWin->SetEQType(0, 4);
    mSCFDisplayWin->SetEQType(1, 3);
    mSCFDisplayWin->SetUseAltFreqValues(true);
    mSCFDisplayWin->SetFillSeparateCurves(true);
    connect(mSCFDisplayWin, &cParametricWidget::PEQBandSelected, this, &cCompressorForm::SideChainGraphBandSelected);
    // Band 0 is the high-pass field and band 1 the low-pass field. The numbers have to match the
    // bands the graph reports in PEQBandSelected.
    mSideChainGraphFields = cGraphFieldCoupling({{0, mSCFHPTextField}, {1, mSCFLPTextField}});
    for (cValueWidget* field : mSideChainGraphFields.Fields())
        connect(field, &cUserControl::ConnectionChanged, this,
                &cCompressorForm::SideChainGraphRepresentedTextFieldSelected);
    connect(this, &cCompressorForm::RequestSideChainGraphBandSelection, mSCFDisplayWin,
            &cParametricWidget::ExternalSelectPEQBand);
}

// Couples the transfer graph's drag points with the threshold, ratio and gain fields in the same
// way as the filter graph, then sets the ranges of the meters and makes their drivers.
void cCompressorForm::CreateCompGraphPanelAndMeters()
{
    using namespace CompressorFormLocal;
    mCompGraph->Init(kCompGraphName);
    connect(mCompGraph, &cCompressorGraphWidget::DragPointSelected, this, &cCompressorForm::GraphDragPointSelected);
    mCompGraphFields = cGraphFieldCoupling({{cCompressorGraphWidget::eThresholdPoint, mCompThresholdTextField},
                                            {cCompressorGraphWidget::eRatioPoint, mCompRatioTextField},
                                            {cCompressorGraphWidget::eMakeUpGainPoint, mCompGainTextField}});
    for (cValueWidget* field : mCompGraphFields.Fields())
        connect(field, &cUserControl::ConnectionChanged, this, &cCompressorForm::GraphRepresentedTextFieldSelected);
    connect(this, &cCompressorForm::RequestGraphDragPointSelection, mCompGraph,
            &cCompressorGraphWidget::ExternalSetCurrentDragpoint);

    // In steps of 256 to the dB the range runs from -90 to +2 dB. The output meter below takes the
    // same limits, so the two can be compared by eye.
    mSideChainOutputMeter->Init(-23040, 512, cMeterWidget::eMeterStyleDefaultNoBallistics, nullptr, 4608);
    mGainReductionMeter->Init(-6400, 0, cMeterWidget::eMeterStyleGainReduction, nullptr, 4608);
    mGainReductionMeter->ShowScaleNumbers(true);
    mCompressorOutputMeter->Init(-23040, 512);
    mCompressorOutputMeter->ShowScaleNumbers(true);
    if (Drives()) {
        // These names matter beyond this method: the reduction meter's name is also the
        // destination of the link that marks it active, made in CreateStaticAssignments.
        mSideChainOutputDriver = new cMeterWidgetDriverWrapper(mSideChainOutputMeter, "Comp Side Chain Output Meter");
        mGainReductionDriver = new cMeterWidgetDriverWrapper(mGainReductionMeter, kGainReductionMeterName);
        // The gain reduction shows at once, both ways.
        mGainReductionDriver->SetAttackAndDecayStep(0x7FFF, -32767);
        mOutputDriver = new cStereoReadyMeterDriverWrapper(mCompressorOutputMeter, kOutputMeterName);
    }

    // The 16T knee switch and the standard one show the same parameter.
    connect(m16TKneeSwitch, &cSwitchWidget::StateChangedSignal, mCompKneeLEDSwitch, &cSwitchWidget::SetState);
}

void cCompressorForm::CreatePermissionsBlocks()
{
    // One overlay over the whole page; the channel's kind picks its permission.
    mPermissionBlock = new cPermissionBlockingWidget(this, this, eUP_InputDynamics);
    // Stays off until ChannelShown knows the channel's kind; the permission passed above is a
    // starting value that is replaced there.
    mPermissionBlock->SetEnabled(false);
}

// Builds the on/off switch and the dry and wet fields. Each field shares a slot with a fixed text,
// and ParallelPathMode decides which of the two is visible.
void cCompressorForm::CreateParallelPath()
{
    using namespace CompressorFormLocal;
    const sFontStyle& font = cTouchScreenFontManager::Instance()->mLabelStyle;
    cExternalControllerManagerBase* controllers = Controllers();
    mParallelSwitch = new cSwitchWidget();
    ApplySwitchStyleByName(mParallelSwitch, "LATCHING_GREY_GREEN");
    mParallelSwitch->SetLabelText(Common("Off"), Common("On"));
    mParallelSwitch->setFixedSize(cScreenScaling::Scaled(111), cScreenScaling::Scaled(30));
    Labelled(mCompParallelPathComponentPanel, "mParallelLabeledComponent", tr("Parallel Path"), mParallelSwitch, 60,
             10, 111, 55);
    if (Drives())
        mParallelDriver = new cSwitchControlDriverWrapper(mParallelSwitch, "Comp Parallel Switch");
    // Named after its driver was made, for the same reason as the In/Out switch.
    mParallelSwitch->setObjectName("mParallelSwitch");
    connect(mParallelSwitch, &cSwitchWidget::StateChangedSignal, this, &cCompressorForm::ParallelPathMode);

    const struct {
        int x, width;
        const char* label;
        const char* place;
        const char* name;
        const char* driver;
        cValueWidget** field;
        cUserControlDriverWrapper** wrapper;
        cTextDisplay** stand;
        const char* standName;
        UWORD shown;
    } fields[2] = {{40, 70, QT_TRANSLATE_NOOP("cUICommonTr", "Dry"), "mParallelDryLabeledComponent",
                    "mParallelDryTextField", "Comp Dry Control", &mParallelDryTextField, &mParallelDryDriver,
                    &mParallelDryDisabledTextField, "mParallelDryDisabledTextField", gFaderLookupToZeroDb.GetGain(0)},
                   {120, 71, QT_TRANSLATE_NOOP("cUICommonTr", "Wet"), "mParallelWetLabeledComponent",
                    "mParallelWetTextField", "Comp Wet Control", &mParallelWetTextField, &mParallelWetDriver,
                    &mParallelWetDisabledTextField, "mParallelWetDisabledTextField",
                    gFaderLookupToZeroDb.GetGain(cFaderLookup::kZeroDbStep)}};
    for (const auto& f : fields) {
        // The live field and its display-only stand-in share one place under the caption.
        auto* slot = new QWidget();
        slot->setFixedSize(cScreenScaling::Scaled(68), cScreenScaling::Scaled(40));
        auto* field = new cValueWidget(font, QSize(cScreenScaling::Scaled(68), cScreenScaling::Scaled(40)),
                                       cValueWidgetBase::DISPLAY_STYLE_NORMAL, slot);
        if (Drives()) {
            *f.wrapper = new cUserControlDriverWrapper(mGainFormat.get(), field, f.driver, &gFaderLookupToZeroDb,
                                                       controllers);
            field->ConnectToValueInterpreter((*f.wrapper)->GetValueInterpreter());
        }
        // The name replaces the one the driver gave the field.
        field->setObjectName(f.name);
        *f.field = field;
        // Without the parallel path the engine mixes all wet: the fields show
        // what the path would be, and take no touch.
        const QString text =
            mGainFormat->interpretValue(f.shown) + " " + mGainFormat->interpretUnits(f.shown);
        // Trimming removes the joining space when the format gives no units for a value.
        auto* stand = new cTextDisplay(text.trimmed(), font, slot);
        stand->setAttribute(Qt::WA_TransparentForMouseEvents);
        stand->setObjectName(f.standName);
        stand->setGeometry(field->geometry());
        *f.stand = stand;
        Labelled(mCompParallelPathComponentPanel, f.place, QCoreApplication::translate("cUICommonTr", f.label), slot,
                 f.x, 70, f.width, 65);
    }
    ParallelPathMode(mParallelSwitch->GetCurrentState());
}

void cCompressorForm::ParallelPathMode(UBYTE Mode)
{
    const bool on = Mode != 0;
    mParallelDryTextField->setVisible(on);
    mParallelWetTextField->setVisible(on);
    mParallelDryDisabledTextField->setVisible(!on);
    mParallelWetDisabledTextField->setVisible(!on);
    // A field that is being hidden must give up the external control, or turning it would go on
    // changing a value the user cannot see.
    if (!on) {
        Release(mParallelDryTextField);
        Release(mParallelWetTextField);
    }
}

// Builds the 16T face: two LED strips fed by hidden strip drivers, three threshold lamps, a source
// switch with its two LEDs, three knobs and a knee switch. The threshold lamps must come before
// the knee switch, which connects to the meter they create.
void cCompressorForm::Create16TPanel()
{
    using namespace CompressorFormLocal;
    cCompImages* images = Images();
    sSkinPanel& skin = mSkins[e16TSkin];
    cImageWidget* panel = CreateFace(skin, &cCompImages::Get16TBackground, QPoint(5, 35), "m16TPanel");

    // LEDs 0 to 11 are orange and the rest red. LED 12 compares with table entry 13, which is
    // -4608, so red begins at -18 dB.
    for (int i = 0; i < kLevelLEDs; ++i) {
        m16TLevelLEDs[i] =
            SkinLED(panel, i < 12 ? images->Get16TOrangeLED() : images->Get16TRedLED(), 402 + 18 * i, 44);
        m16TLevelLEDs[i]->setObjectName(QString("m16TInputOutputMeterLEDs: %1").arg(i));
    }
    for (int i = 0; i < kReductionLEDs; ++i) {
        m16TReductionLEDs[i] = SkinLED(panel, images->Get16TRedLED(), 402 + 18 * i, 80);
        m16TReductionLEDs[i]->setObjectName(QString("m16TGainReductionLEDs: %1").arg(i));
        // The strip lights LEDs whose threshold is reached, which without any reduction is the
        // whole row. Inverting them leaves the row dark at 0 and makes it fill from its right end
        // as the reduction grows.
        m16TReductionLEDs[i]->SetInverted(true);
    }
    // The strip widget draws nothing of its own and is hidden; it takes meter values and sets the
    // LEDs. It keeps a pointer into the member array, so the array has to be filled first and must
    // not move.
    m16TLevelStrip = new cCompStripLEDWidgetDriver(m16TLevelLEDs, kLevelLEDs, kLevelStripTable, panel);
    m16TLevelStrip->hide();
    m16TReductionStrip = new cCompStripLEDWidgetDriver(m16TReductionLEDs, kReductionLEDs, kReductionStripTable, panel);
    m16TReductionStrip->hide();
    if (Drives()) {
        m16TLevelStripDriver = new cMeterWidgetDriverWrapper(m16TLevelStrip, "Comp 16T Input Output Strip Meter");
        m16TLevelStripDriver->SetAttackAndDecayStep(2048, -294);
        m16TReductionStripDriver =
            new cMeterWidgetDriverWrapper(m16TReductionStrip, "Comp 16T Gain Reduction Strip Meter");
        // Reduction grows downwards, so the large negative step lets the strip follow new
        // reduction quickly, while 115 lets it recover slowly. The reduction needles use the same
        // pair.
        m16TReductionStripDriver->SetAttackAndDecayStep(115, -1318);
    }

    m16TThresholdLEDs[0] = SkinLED(panel, images->Get16TGreenLED(), 233, 187);
    m16TThresholdLEDs[1] = SkinLED(panel, images->Get16TOrangeLED(), 259, 187);
    m16TThresholdLEDs[2] = SkinLED(panel, images->Get16TRedLED(), 285, 187);
    CreateThresholdLamps(skin, m16TThresholdLEDs[0], m16TThresholdLEDs[1], m16TThresholdLEDs[2],
                         "Comp 16T Threshold Meter");

    m16TInLED = SkinLED(panel, images->Get16TRedLED(), 316, 31);
    m16TOutLED = SkinLED(panel, images->Get16TRedLED(), 316, 54);
    m16TSourceSwitch = SkinSwitch(panel, images->Get16TSmallSwitch(), 334, 95, 48, 45);
    m16TSourceSwitch->setObjectName("m16TSourceSwitch");
    // The source relinks the level strip's driver.
    if (Drives())
        connect(m16TSourceSwitch, &cSwitchWidget::StateChangedSignal, this, &cCompressorForm::Comp16TInputStateChanged);

    CreateKnobs(skin, "16T", {images->Get16TRedRotary(), images->Get16TBlueRotary(), images->Get16TGreenRotary()},
                {QPoint(88, 192), QPoint(413, 192), QPoint(634, 192)});

    m16TKneeSwitch = SkinSwitch(panel, images->Get16TKneeSwitch(), 230, 246, 89, 64);
    // Lets the lamps use the orange zone when the knee is soft. The 16 VU face makes no such
    // connection, so its lamps keep the hard-knee comparison.
    connect(m16TKneeSwitch, &cSwitchWidget::StateChangedSignal, skin.mThresholdMeter,
            &cCompThresholdMeterWidget::SetKnee);
    if (Drives())
        m16TKneeDriver = new cSwitchControlDriverWrapper(m16TKneeSwitch, "Comp 16T Knee Latching Switch");
    m16TKneeSwitch->setObjectName("m16TKneeSwitch");
}

// Builds the 16 VU face. Its three needles lie on one spot and its three buttons select between
// them, so Show16VUMeter has to keep exactly one needle visible.
void cCompressorForm::Create16VUPanel()
{
    using namespace CompressorFormLocal;
    cCompImages* images = Images();
    sSkinPanel& skin = mSkins[e16VUSkin];
    cImageWidget* panel = CreateFace(skin, &cCompImages::Get16VUBackground, QPoint(5, 35), "m16VUPanel");
    CreateKnobs(skin, "16 VU", {images->Get16VUSmallRotary(), images->Get16VULargeRotary(), images->Get16VUSmallRotary()},
                {QPoint(50, 122), QPoint(192, 109), QPoint(359, 122)});

    m16VUBelowLED = SkinLED(panel, images->Get16VURedLED(), 50, 66);
    m16VUAboveLED = SkinLED(panel, images->Get16VURedLED(), 100, 66);
    // No orange lamp: the lamps follow the hard-knee rule.
    CreateThresholdLamps(skin, m16VUBelowLED, nullptr, m16VUAboveLED, "Comp 16VU Threshold Meter");

    // The needles sit directly on the face, so the place given below is in the face's coordinates.
    QWidget* const windows[eNeedles] = {panel, panel, panel};
    CreateNeedles(skin, "16 VU", images->Named16VUImages(), windows, QPoint(514, 107), -230);

    m16VUButtons[0] = SkinSwitch(panel, images->Get16VULeftSwitch(), 514, 254, 67, 42);
    m16VUButtons[1] = SkinSwitch(panel, images->Get16VUMidSwitch(), 581, 254, 67, 42);
    m16VUButtons[2] = SkinSwitch(panel, images->Get16VURightSwitch(), 648, 254, 67, 42);
    m16VUButtons[0]->setObjectName("m16VUInputButton");
    m16VUButtons[1]->setObjectName("m16VUOutputButton");
    m16VUButtons[2]->setObjectName("m16VUGainButton");
    connect(m16VUButtons[0], &cSwitchWidget::Pressed, this, &cCompressorForm::Comp16VUInputPressed);
    connect(m16VUButtons[1], &cSwitchWidget::Pressed, this, &cCompressorForm::Comp16VUOutputPressed);
    connect(m16VUButtons[2], &cSwitchWidget::Pressed, this, &cCompressorForm::Comp16VUGainPressed);
    // Starts on gain reduction. This has to follow both the needles and the buttons, as it sets
    // the state of all of them.
    Comp16VUGainPressed();
}

// Builds the Opto face: knobs, two meter windows, and five switches that each have a separate
// legend picture. The legends do not follow their switches by themselves, so each switch is
// connected to a slot that changes its picture.
void cCompressorForm::CreateOptoPanel()
{
    using namespace CompressorFormLocal;
    cCompImages* images = Images();
    sSkinPanel& skin = mSkins[eOptoSkin];
    cImageWidget* panel = CreateFace(skin, &cCompImages::GetOptoBackgroundOff, QPoint(296, 10), "mOptoPanel");
    // The Opto face follows the compressor in and out from the page's build,
    // shown or not: it has its picture at once.
    PictureFace(eOptoSkin);
    CreateKnobs(skin, "Opto", {images->GetOptoRotary(), images->GetOptoSteppedRotary(), images->GetOptoRotary()},
                {QPoint(54, 273), QPoint(204, 273), QPoint(355, 273)});

    // The windows are pictures that also serve as parents for the needles, so the needle place of
    // 10, 21 below counts from a window's corner and not from the face's.
    mOptoLeftWindow = Picture(panel, images->GetOptoVUCompoundBackground(), 44, 39);
    mOptoRightWindow = Picture(panel, images->GetOptoVUCompoundBackground(), 285, 39);
    // Input and output share the left window, the gain reduction has the right.
    QWidget* const windows[eNeedles] = {mOptoLeftWindow, mOptoLeftWindow, mOptoRightWindow};
    CreateNeedles(skin, "Opto", images->NamedOptoVUImages(), windows, QPoint(10, 21), -38);
    if (Drives())
        skin.mNeedleDrivers[eReductionNeedle]->ResetMeterBallistics();

    // Each legend, then its switch; the upright switches and the small buttons differ in their offsets.
    const struct {
        QImage legend;
        QPoint legendPlace;
        cSwitchImages* look;
        QRect place;
        bool upright;
        const char* name;
        // Null for the meter selector, which changes just what this page shows and so has no
        // parameter to link.
        const char* driver;
    } switches[eOptoSwitches] = {
        {images->GetOptoTextInputOn(), QPoint(45, 157), images->GetOptoVerticalTwoStateSwitch(), QRect(96, 165, 50, 64),
         true, "mOptoMeterSelector", nullptr},
        {images->GetOptoTextFastLit(), QPoint(243, 157), images->GetOptoVerticalThreeStateSwitch(),
         QRect(217, 165, 50, 64), true, "mOptoAttackSwitch", "Comp Opto Atack State Switch"},
        {images->GetOptoTextFastLit(), QPoint(344, 157), images->GetOptoVerticalThreeStateSwitch(),
         QRect(318, 165, 50, 64), true, "mOptoRecoverySwitch", "Comp Opto Recovery Switch"},
        {images->GetOptoTextTransientOff(), QPoint(390, 140), images->GetOptoSmallSwitch(), QRect(407, 156, 56, 50),
         false, "mOptoTransientSwitch", "Comp Opto Transient Switch"},
        {images->GetOptoTextBurnOff(), QPoint(404, 193), images->GetOptoSmallSwitch(), QRect(407, 209, 56, 50), false,
         "mOptoBurnSwitch", "Comp Opto Burn Switch"}};
    // The rows of the table must stand in the order of the switch indexes, because i selects both
    // the row and the entry in mOptoSwitches.
    for (int i = 0; i < eOptoSwitches; ++i) {
        const QRect& place = switches[i].place;
        mOptoSwitches[i].mLegend =
            Picture(panel, switches[i].legend, switches[i].legendPlace.x(), switches[i].legendPlace.y());
        mOptoSwitches[i].mSwitch =
            SkinSwitch(panel, switches[i].look, place.x(), place.y(), place.width(), place.height());
    }
    // The first offset is 5 for the upright switches and 15 for the small buttons; the other three
    // are common to both.
    for (int i = 0; i < eOptoSwitches; ++i)
        mOptoSwitches[i].mSwitch->SetOffsets(cScreenScaling::Scaled(switches[i].upright ? 5 : 15),
                                             cScreenScaling::Scaled(10), cScreenScaling::Scaled(5),
                                             cScreenScaling::Scaled(10));
    for (int i = 0; i < eOptoSwitches; ++i)
        if (switches[i].driver && Drives())
            mOptoSwitches[i].mDriver = new cSwitchControlDriverWrapper(mOptoSwitches[i].mSwitch, switches[i].driver);
    // After the drivers, which name their widgets after themselves.
    for (int i = 0; i < eOptoSwitches; ++i)
        mOptoSwitches[i].mSwitch->setObjectName(switches[i].name);

    connect(mOptoSwitches[eOptoMeter].mSwitch, &cSwitchWidget::StateChangedSignal, this,
            &cCompressorForm::CompOptoVUMeterStateChanged);
    // The lambda drops the state because the slot reads it from the switch, which also allows the
    // direct calls below.
    connect(mOptoSwitches[eOptoAttack].mSwitch, &cSwitchWidget::StateChangedSignal, this,
            [this](UBYTE) { CompOptoAttackStateChanged(); });
    connect(mOptoSwitches[eOptoRecovery].mSwitch, &cSwitchWidget::StateChangedSignal, this,
            [this](UBYTE) { CompOptoRecoveryStateChanged(); });
    connect(mOptoSwitches[eOptoTransient].mSwitch, &cSwitchWidget::StateChangedSignal, this,
            [this](UBYTE) { CompOptoTransientStateChanged(); });
    connect(mOptoSwitches[eOptoBurn].mSwitch, &cSwitchWidget::StateChangedSignal, this,
            [this](UBYTE) { CompOptoBurnStateChanged(); });
    // The selector has no driver to give it a value, so it is set to input here. The slot is then
    // called directly, so the needles and the legend are right without depending on a change
    // signal.
    mOptoSwitches[eOptoMeter].mSwitch->SetState(0);
    CompOptoVUMeterStateChanged(0);
    CompOptoAttackStateChanged();
    CompOptoRecoveryStateChanged();
    CompOptoBurnStateChanged();
    CompOptoTransientStateChanged();
}

// Makes a hidden face at its picture's size but without the picture, and remembers the getter so
// that PictureFace can fetch it later. The face is also the parent of the model's controls, so
// hiding it hides them.
cImageWidget* cCompressorForm::CreateFace(sSkinPanel& skin, QImage (cCompImages::*picture)(), QPoint place,
                                          const char* objectName)
{
    using namespace CompressorFormLocal;
    skin.mFace = Unpictured(this, picture, place.x(), place.y());
    skin.mPicture = picture;
    skin.mFace->setObjectName(objectName);
    skin.mFace->hide();
    return skin.mFace;
}

// Makes a face's threshold, ratio and gain knobs, in the order of the knob indexes. The caller's
// images and places must follow that order too.
void cCompressorForm::CreateKnobs(sSkinPanel& skin, const char* model,
                                  const std::array<sAffinePotImages*, eKnobs>& images,
                                  const std::array<QPoint, eKnobs>& places)
{
    using namespace CompressorFormLocal;
    cExternalControllerManagerBase* controllers = cUIManagerHolder::Instance()->GetExternalControllerManager();
    // The limits match those of the standard fields. Ratio is a list index from 0 to 40 and, as in
    // the standard field, moves with LINEAR_DELTA.
    const struct {
        const char* role;
        const cQZCCFormat* format;
        UWORD lower, upper;
        cUserControl::eContinuousControllerType type;
    } knobs[eKnobs] = {{"Threshold", mGainFormat.get(), 20992, 37376, cUserControl::LINEAR},
                       {"Ratio", mRatioFormat.get(), 0, 40, cUserControl::LINEAR_DELTA},
                       {"Gain", mGainFormat.get(), 28160, 37376, cUserControl::LINEAR}};
    for (int i = 0; i < eKnobs; ++i) {
        auto* rotary = new cRotaryWidget(skin.mFace);
        rotary->SetAffinePotImages(images[i], true);
        // The pictures' design size; the face around the knob is scaled.
        const QSize size = rotary->size();
        cScreenScaling::ScaleFixedSize(rotary);
        Place(rotary, places[i].x(), places[i].y(), size.width(), size.height());
        // For the model "16 VU" this gives "Comp 16 VU Threshold Rotary". The object name set
        // below drops the space and becomes "m16VUThresholdRotary".
        const QByteArray name = QByteArray("Comp ") + model + " " + knobs[i].role + " Rotary";
        if (Drives())
            skin.mKnobDrivers[i] = new cUserControlDriverWrapper(knobs[i].format, rotary, name.constData(),
                                                                 knobs[i].lower, knobs[i].upper, false, controllers,
                                                                 knobs[i].type);
        rotary->setObjectName(QString("m%1%2Rotary").arg(QString(model).remove(' ')).arg(knobs[i].role));
        skin.mKnobs[i] = rotary;
    }
}

// Wires a hidden threshold meter to a face's lamps. Levels come to it through the driver and the
// threshold through HoldKnobThreshold. The Opto face does not call this, so its threshold meter
// driver is missing and has to be tested before use.
void cCompressorForm::CreateThresholdLamps(sSkinPanel& skin, cLEDWidget* green, cLEDWidget* orange, cLEDWidget* red,
                                           const char* driver)
{
    skin.mThresholdMeter = new cCompThresholdMeterWidget(skin.mFace);
    skin.mThresholdMeter->hide();
    connect(skin.mThresholdMeter, &cCompThresholdMeterWidget::GreenLEDState, green,
            qOverload<bool>(&cLEDWidget::SetLED));
    // A face without an orange lamp passes null, and that signal is left unconnected.
    if (orange)
        connect(skin.mThresholdMeter, &cCompThresholdMeterWidget::OrangeLEDState, orange,
                qOverload<bool>(&cLEDWidget::SetLED));
    connect(skin.mThresholdMeter, &cCompThresholdMeterWidget::RedLEDState, red, qOverload<bool>(&cLEDWidget::SetLED));
    if (Drives())
        skin.mThresholdMeterDriver = new cMeterWidgetDriverWrapper(skin.mThresholdMeter, driver);
}

// Makes the input, output and reduction needles of one face. The windows may repeat, in which case
// the caller has to switch between the needles that share one.
void cCompressorForm::CreateNeedles(sSkinPanel& skin, const char* model, sVUMeterImages* frames,
                                    QWidget* const windows[eNeedles], QPoint place, SWORD levelDecay)
{
    using namespace CompressorFormLocal;
    static const char* const kRoles[eNeedles] = {"Input", "Output", "GR"};
    for (int i = 0; i < eNeedles; ++i) {
        const bool reduction = i == eReductionNeedle;
        // Levels are read against the needle offset, while reduction is already relative to 0 and
        // is taken raw.
        skin.mNeedles[i] = Needle(windows[i], frames,
                                  reduction ? cVUMeterWidget::eVURawLevel : cVUMeterWidget::eVUOffsetLevel,
                                  place.x(), place.y());
        // The engine says "no reduction" only when a channel is selected, which
        // may come before this page exists; until its first value the needle
        // must not read the table's lowest entry, which is full reduction.
        if (reduction)
            skin.mNeedles[i]->NewMeterValueLog(0, 0);
        if (!Drives())
            continue;
        const QByteArray driver = QByteArray("Comp ") + model + " " + kRoles[i] + " Meter";
        skin.mNeedleDrivers[i] = new cMeterWidgetDriverWrapper(skin.mNeedles[i], driver.constData());
        // As on the 16T strip, more reduction means a falling value, so the reduction needle drops
        // fast and returns slowly. The level needles rise by 960 and fall at the rate chosen for
        // the model.
        if (reduction)
            skin.mNeedleDrivers[i]->SetAttackAndDecayStep(115, -1318);
        else
            skin.mNeedleDrivers[i]->SetAttackAndDecayStep(960, levelDecay);
    }
    // After the drivers, which name their widgets after themselves.
    for (int i = 0; i < eNeedles; ++i)
        skin.mNeedles[i]->setObjectName(QString("m%1%2Meter").arg(QString(model).remove(' ')).arg(kRoles[i]));
}

// Links the page once for its whole life. The path names the surface's channel selector and not a
// channel, so a change of channel needs no new links here.
void cCompressorForm::CreateStaticAssignments()
{
    using namespace CompressorFormLocal;
    // Kept in a local because path points into it; building the name inside each call would leave
    // that pointer dangling.
    const QByteArray selector = SelectorPath();
    const char* path = selector.constData();
    // The standard layout and the side-chain panel.
    mSCInOutDriver->Link(path, kSideChainBypass, 0, 1);
    mHighPassDriver->Link(path, kSideChainHighPass, 0, true);
    mLowPassDriver->Link(path, kSideChainLowPass, 0, true);
    mAttackDriver->Link(path, kAttack, 0, true);
    mReleaseDriver->Link(path, kRelease, 0, true);
    mKneeDriver->Link(path, kSoftKnee, 0, 1);
    mRatioDriver->Link(path, kRatio, 0, true);
    mThresholdDriver->Link(path, kThreshold, 0, true);
    mGainDriver->Link(path, kGain, 0, true);
    // Adds the gain range parameter to the driver, so the gain limits can follow it. The gain
    // knobs on the faces get the same link.
    mGainDriver->LinkRange(path, kGainRange, 0);
    mInOutDriver->Link(path, kCompressorIn, 0, 1);
    mSCFInDriver->Link(path, kSideChainBypass, 0, 1);
    mParallelDriver->Link(path, kParallel, 0, 1);
    mParallelDryDriver->Link(path, kParallelDry, 0, true);
    mParallelWetDriver->Link(path, kParallelWet, 0, true);
    // The same parameter as the standard knee switch, so both switches follow one setting
    // whichever face is showing.
    m16TKneeDriver->Link(path, kSoftKnee, 0, 1);
    mOptoSwitches[eOptoAttack].mDriver->Link(path, kOptoAttack, 0, 1);
    mOptoSwitches[eOptoRecovery].mDriver->Link(path, kOptoRecovery, 0, 1);
    mOptoSwitches[eOptoTransient].mDriver->Link(path, kOptoTransient, 0, 1);
    mOptoSwitches[eOptoBurn].mDriver->Link(path, kOptoBurn, 0, 1);
    mTypeWatcher->Link(path, kModel, 0, 1);
    // The transfer graph and the side-chain graph follow the same parameters.
    const struct {
        UWORD selector;
        const char* destination;
        UWORD method;
        bool twoWay;
    } graphLinks[] = {{kCompressorIn, kCompGraphName, cCompressorGraphDriver::kInMethod, true},
                      {kGain, kCompGraphName, cCompressorGraphDriver::kMakeUpGainMethod, true},
                      {kThreshold, kCompGraphName, cCompressorGraphDriver::kThresholdMethod, true},
                      {kRatio, kCompGraphName, cCompressorGraphDriver::kRatioMethod, true},
                      {kSoftKnee, kCompGraphName, cCompressorGraphDriver::kKneeMethod, true},
                      {kModel, kCompGraphName, cCompressorGraphDriver::kTypeMethod, true},
                      {kSideChainBypass, kSideChainGraphName, kSideChainGraphBypass, false},
                      {kSideChainHighPass, kSideChainGraphName, kSideChainGraphHighPass, true},
                      {kSideChainLowPass, kSideChainGraphName, kSideChainGraphLowPass, true}};
    // The filter's bypass is linked one way, as the graph just displays it. The other rows are
    // two-way, so that a value dragged on a graph gets back to the parameter.
    for (const auto& link : graphLinks)
        CreateAssignmentsUtility(path, link.selector, link.destination, link.method, link.twoWay, 0, 1);
    // The gain-reduction meter shows as active only while the compressor is in.
    CreateAssignmentsUtility(path, kCompressorIn, kGainReductionMeterName, kMeterDisplayStateToggle, false, 0, 1);
    // The knobs of all three faces are linked whatever the model, so a face that comes up later
    // already holds the current values.
    for (const sSkinPanel& skin : mSkins) {
        skin.mKnobDrivers[eThresholdKnob]->Link(path, kThreshold, 0, true);
        skin.mKnobDrivers[eRatioKnob]->Link(path, kRatio, 0, true);
        skin.mKnobDrivers[eGainKnob]->Link(path, kGain, 0, true);
        skin.mKnobDrivers[eGainKnob]->LinkRange(path, kGainRange, 0);
    }
    // The threshold lamps hold the panels' threshold settings.
    connect(mSkins[e16TSkin].mKnobDrivers[eThresholdKnob]->GetValueInterpreter(), &cValueInterpreterQObject::ValueChanged, this,
            &cCompressorForm::Comp16TThresholdChanged);
    connect(mSkins[e16VUSkin].mKnobDrivers[eThresholdKnob]->GetValueInterpreter(), &cValueInterpreterQObject::ValueChanged, this,
            &cCompressorForm::Comp16VUThresholdChanged);
    // Gives both lamps a threshold from the values the knobs hold now, without waiting for a first
    // change.
    Comp16TThresholdChanged();
    Comp16VUThresholdChanged();

    mSideChainOutputDriver->Link(kMeteringRepeater, kSideChainOutputMeter, 0);
    mGainReductionDriver->Link(kMeteringRepeater, kGainReductionMeter, 0);
    // Both sides are linked here; ChannelShown tells the driver whether the channel is stereo.
    mOutputDriver->Link(kMeteringRepeater, kOutputMeterLeft, kOutputMeterRight, 0, true);
    m16TLevelStripDriver->Link(kMeteringRepeater, kInputMeter, 0);
    m16TReductionStripDriver->Link(kMeteringRepeater, kGainReductionMeter, 0);
    // The threshold lamps watch the compressor's input, the needles their own source.
    for (const sSkinPanel& skin : mSkins)
        if (skin.mThresholdMeterDriver)
            skin.mThresholdMeterDriver->Link(kMeteringRepeater, kInputMeter, 0);
    // Must stand in the order of the needle indexes, input, output, reduction, since i selects
    // both the needle and its source.
    const UWORD needleSources[eNeedles] = {kInputMeter, kOutputMeter, kGainReductionMeter};
    for (const sSkinPanel& skin : mSkins)
        for (int i = 0; i < eNeedles; ++i)
            if (skin.mNeedleDrivers[i])
                skin.mNeedleDrivers[i]->Link(kMeteringRepeater, needleSources[i], 0);
    // Puts the level strip on the compressor's input and lights the matching LED, the same state
    // as a source switch at 0.
    Comp16TInputStateChanged(0);
}

// Moves what does not follow the channel selector by itself: the histogram, the help page, the
// side-chain popup, the output meter's stereo mode and the permission. The linked controls need
// nothing here.
void cCompressorForm::ChannelShown(cChannel* channel)
{
    using namespace CompressorFormLocal;
    // Everything below uses drivers or the popup, and those exist only where the page drives.
    if (!Drives())
        return;
    // The manager is told both the old and the new channel, so it can take the widget from one
    // history and give it to the other.
    if (cHistogramManager* histories = cHistogramManager::Instance())
        histories->ConnectCompWidget(mHistogramMeter, mHistoryChannel, channel);
    mHistoryChannel = channel;
    // Inputs have a help page of their own below the compressor's.
    SetHelpSubTag(channel->IsInputKind() ? QStringLiteral("CompressorInput") : QString());
    mSideChainPopup->SetChannel(channel);
    mOutputDriver->SetStereo(channel->IsStereo());
    // Inputs and groups come under the input dynamics permission, auxes, mains and matrices under
    // the mix compressor's. For other strip types the overlay is turned off and does not block.
    switch (channel->GetChannelStripKey().mType) {
    case eInputChannelStrip:
    case eMonoGroupChannelStrip:
    case eStereoGroupChannelStrip:
        mPermissionBlock->SetPermission(eUP_InputDynamics);
        mPermissionBlock->SetEnabled(true);
        break;
    case eMonoAuxChannelStrip:
    case eStereoAuxChannelStrip:
    case eMainChannelStrip:
    case eMonoMatrixChannelStrip:
    case eStereoMatrixChannelStrip:
        mPermissionBlock->SetPermission(eUP_MixCompressor);
        mPermissionBlock->SetEnabled(true);
        break;
    default:
        mPermissionBlock->SetEnabled(false);
        break;
    }
    // Comes after the permission was chosen, because it asks whether the overlay is blocking now.
    UpdateTFTConnectedControls();
}

// Takes the external control away from a field or knob of this page once the page is blocked. The
// overlay stops touches, but a control connected earlier could still be turned.
void cCompressorForm::UpdateTFTConnectedControls()
{
    cExternalControllerManagerBase* manager = CompressorFormLocal::Controllers();
    if (!manager || !mPermissionBlock || !mPermissionBlock->IsBlocking())
        return;
    auto* connected = qobject_cast<QWidget*>(manager->GetConnectedWidget());
    // The connected widget may belong to another page, which must keep it; so just descendants of
    // this page are disconnected.
    if (connected && isAncestorOf(connected))
        manager->DisconnectCurrentWidget();
}

void cCompressorForm::InputConfigurationChanged()
{
    // The histories were rebuilt: the next channel's move starts from none.
    if (mHistoryChannel && mHistoryChannel->IsInputKind())
        mHistoryChannel = nullptr;
}

// The counterpart for mix channels: forgets the old channel, so the next ConnectCompWidget is not
// given one whose history was rebuilt.
void cCompressorForm::MixerConfigurationChanged()
{
    if (mHistoryChannel && mHistoryChannel->IsMixKind())
        mHistoryChannel = nullptr;
}

// Ends the external control of one widget. It does nothing when there is no controller manager.
void cCompressorForm::Release(QObject* control)
{
    if (cExternalControllerManagerBase* manager = CompressorFormLocal::Controllers())
        manager->DisconnectThisWidget(control);
}

void cCompressorForm::ReleaseRotaries()
{
    // Empty knob entries are skipped, so a face need not have all its knobs.
    for (const sSkinPanel& skin : mSkins)
        for (cRotaryWidget* rotary : skin.mKnobs)
            if (rotary)
                Release(rotary);
}

void cCompressorForm::ReleaseStandardFields()
{
    // These are the fields that a face hides. The two filter fields are left out, because their
    // panel is shown and hidden separately.
    for (cValueWidget* field : {mCompAttackTextField, mCompReleaseTextField, mCompRatioTextField,
                                mCompThresholdTextField, mCompGainTextField})
        Release(field);
}

// ---- graph and field coupling -----------------------------------------------------

void cCompressorForm::GraphDragPointSelected(cCompressorGraphWidget::eCompDragPoint DragPoint)
{
    mCompGraphFields.PointTouched(DragPoint);
}

void cCompressorForm::GraphRepresentedTextFieldSelected(bool ConnectedToExternalControl)
{
    // Uses sender() to find which field reported, so this works only as a slot called through a
    // field's signal. A negative result means there is no point to mark.
    const int point = mCompGraphFields.PointToMark(sender(), ConnectedToExternalControl);
    if (point >= 0)
        emit RequestGraphDragPointSelection(cCompressorGraphWidget::eCompDragPoint(point));
}

void cCompressorForm::SideChainGraphBandSelected(SBYTE Band)
{
    mSideChainGraphFields.PointTouched(Band);
}

void cCompressorForm::SideChainGraphRepresentedTextFieldSelected(bool ConnectedToExternalControl)
{
    // The same coupling as for the transfer graph, with the band number in place of the drag
    // point.
    const int band = mSideChainGraphFields.PointToMark(sender(), ConnectedToExternalControl);
    if (band >= 0)
        emit RequestSideChainGraphBandSelection(UBYTE(band));
}

// ---- model switching -----------------------------------------------------------

void cCompressorForm::CompressorTypeChanged()
{
    // Without a watcher the page takes type 0 and shows the manual peak layout. The codes are 0
    // manual peak, 1 manual RMS, 2 Opto, 3 16T and 4 16 VU.
    const int type = mTypeWatcher ? mTypeWatcher->GetCompressorType() : 0;
    // Hides the layers of every model first, so each case below has to show just what it needs,
    // whichever model was there before.
    for (const sSkinPanel& skin : mSkins)
        skin.mFace->hide();
    for (QWidget* layer : {static_cast<QWidget*>(mSkinBackground), static_cast<QWidget*>(mCompPanel),
                           static_cast<QWidget*>(mManualPeakWatermark), static_cast<QWidget*>(mManualRMSWatermark)})
        layer->hide();
    // Done for every type, since the knob being turned may be on a face that was just hidden.
    ReleaseRotaries();
    switch (type) {
    case 0:
    case 1:
    case 2:
        if (type == 2) {
            // The Opto face covers the standard fields: they keep no rotary.
            ShowFace(eOptoSkin);
            ReleaseStandardFields();
        } else {
            (type == 0 ? mManualPeakWatermark : mManualRMSWatermark)->show();
            mCompPanel->show();
        }
        // The manual and Opto models always show the side-chain filter panel.
        mSCFButtonPanel->hide();
        // Shown even if the SCF button is off, because that button is hidden for these models. The
        // button keeps its own state for the next skinned model.
        if (!mSideChainFilterPanelShown) {
            mSideChainFilterPanel->show();
            mSideChainFilterPanelShown = true;
        }
        break;
    case 3:
    case 4:
        ShowSkinBackground();
        ShowFace(type == 3 ? e16TSkin : e16VUSkin);
        ReleaseStandardFields();
        mSCFButtonPanel->show();
        // Applies the button's state to the filter panel, which an earlier model may have forced
        // open. Going from Opto to 16T with the button off hides the panel here.
        SCFButtonPressed();
        break;
    default:
        // An unknown type leaves the faces, the background and the standard panel hidden, and the
        // filter panel as it was.
        QZ_ERROR("Unhandled compressor type: %d", type);
        ReleaseStandardFields();
        break;
    }
}

void cCompressorForm::ShowFace(eSkin which)
{
    // The needles, and the faces but the Opto's, were made without their
    // pictures: a model's face and needle frames are read when it first
    // shows, not for every model the page offers.
    cCompImages* images = CompressorFormLocal::Images();
    // Called for its effect and not its result: it has the needle frames read, which the needles
    // already refer to through the named image sets.
    if (which == e16VUSkin)
        images->Get16VUImages();
    else if (which == eOptoSkin)
        images->GetOptoVUImages();
    if (!mSkins[which].mPictured)
        PictureFace(which);
    // Shown after its picture is set, so the face does not come up empty.
    mSkins[which].mFace->show();
}

void cCompressorForm::PictureFace(eSkin which)
{
    cCompImages* images = CompressorFormLocal::Images();
    sSkinPanel& skin = mSkins[which];
    // The Opto face lights with the compressor in.
    const bool lit = which == eOptoSkin && mInOutLEDSwitch && mInOutLEDSwitch->GetIsOn();
    // While the page is being built the In/Out switch does not exist yet, and the Opto face gets
    // its stored getter, the unlit picture. The other faces have a single picture and take the
    // same path.
    const QImage picture = lit ? images->GetOptoBackgroundOn() : (images->*skin.mPicture)();
    skin.mFace->SetImage(picture, cImageWidget::STRETCHED);
    // Keeps ShowFace from setting the picture again. Later changes of the Opto face come through
    // CompressorIn, which does not look at this flag.
    skin.mPictured = true;
}

void cCompressorForm::ShowSkinBackground()
{
    // The background is common to the 16T and 16 VU models and is read once, when either first
    // shows.
    if (!mSkinBackgroundPictured) {
        mSkinBackground->SetImage(CompressorFormLocal::Images()->GetSkinnedBackground(), cImageWidget::STRETCHED);
        mSkinBackgroundPictured = true;
    }
    mSkinBackground->show();
}

void cCompressorForm::SCFButtonPressed()
{
    // Compares the button with the recorded panel state and acts only when they differ. That
    // allows CompressorTypeChanged to call this without a press.
    const bool on = mSCFButton->GetIsOn();
    if (!on && mSideChainFilterPanelShown) {
        mSideChainFilterPanel->hide();
        mSideChainFilterPanelShown = false;
        // The fields are going out of sight with the panel, so they give up the external control.
        Release(mSCFHPTextField);
        Release(mSCFLPTextField);
    } else if (on && !mSideChainFilterPanelShown) {
        // Built after the skins, the panel already lies above them and
        // below the permission overlay.
        mSideChainFilterPanel->show();
        mSideChainFilterPanelShown = true;
    }
}

void cCompressorForm::CompressorIn()
{
    // Repaints the Opto face even while it is hidden, so it is right when the model next changes
    // to it. The other faces look the same with the compressor in or out.
    PictureFace(eOptoSkin);
}

// ---- the skinned panels ----------------------------------------------------------

void cCompressorForm::HoldKnobThreshold(const sSkinPanel& skin)
{
    // Turns the offset code into a signed gain: 32768 becomes 0 and 20992 becomes -11776.
    // SetThreshold then takes off its own 4608, which gives -16384 for the second.
    const UWORD code = skin.mKnobDrivers[eThresholdKnob]->GetValueInterpreter()->GetCurrentValue();
    skin.mThresholdMeter->SetThreshold(GAIN(int(code) - 0x8000));
}

void cCompressorForm::Comp16TThresholdChanged() { HoldKnobThreshold(mSkins[e16TSkin]); }
void cCompressorForm::Comp16VUThresholdChanged() { HoldKnobThreshold(mSkins[e16VUSkin]); }

void cCompressorForm::Comp16TInputStateChanged(UBYTE State)
{
    using namespace CompressorFormLocal;
    // Moves the strip's one driver to the output for a nonzero state and back to the input for 0.
    // The LEDs below name the chosen source.
    m16TLevelStripDriver->Link(kMeteringRepeater, State ? kOutputMeter : kInputMeter, 0);
    // Clears the ballistics so that the strip does not glide down from a level of the previous
    // source.
    m16TLevelStripDriver->ResetMeterBallistics();
    m16TInLED->SetLED(State == 0);
    m16TOutLED->SetLED(State != 0);
}

void cCompressorForm::Show16VUMeter(int which)
{
    // One index serves needles and buttons alike: 0 input, 1 output, 2 gain reduction.
    for (int i = 0; i < 3; ++i) {
        mSkins[e16VUSkin].mNeedles[i]->setVisible(i == which);
        // Sets the pressed button as well as the others, so pressing the one that is already on
        // cannot leave all three off.
        m16VUButtons[i]->SetState(UBYTE(i == which ? 1 : 0));
    }
}

void cCompressorForm::Comp16VUInputPressed() { Show16VUMeter(0); }
void cCompressorForm::Comp16VUOutputPressed() { Show16VUMeter(1); }
void cCompressorForm::Comp16VUGainPressed() { Show16VUMeter(2); }

void cCompressorForm::CompOptoVUMeterStateChanged(UBYTE State)
{
    cCompImages* images = CompressorFormLocal::Images();
    cVUMeterWidget* const* needles = mSkins[eOptoSkin].mNeedles;
    // Input and output share the left window, so exactly one of them may show. The reduction
    // needle has its own window and is not touched.
    needles[eInputNeedle]->setVisible(State == 0);
    needles[eOutputNeedle]->setVisible(State != 0);
    mOptoSwitches[eOptoMeter].mLegend->SetImage(State == 0 ? images->GetOptoTextInputOn() : images->GetOptoTextInputOff(),
                               cImageWidget::STRETCHED);
}

// Picks the lit legend for the attack or recovery switch from its state: 0 fast, 1 medium, 2 slow.
// The index must be one of those two switches, as the log text treats whatever is not attack as
// recovery.
void cCompressorForm::ApplyOptoTimeLegend(int which)
{
    cCompImages* images = CompressorFormLocal::Images();
    cImageWidget* legend = mOptoSwitches[which].mLegend;
    const int state = mOptoSwitches[which].mSwitch->GetCurrentState();
    switch (state) {
    case 0:
        legend->SetImage(images->GetOptoTextFastLit(), cImageWidget::STRETCHED);
        break;
    case 1:
        legend->SetImage(images->GetOptoTextMedLit(), cImageWidget::STRETCHED);
        break;
    case 2:
        legend->SetImage(images->GetOptoTextSlowLit(), cImageWidget::STRETCHED);
        break;
    default:
        // An unexpected state is logged, and the legend keeps its last picture.
        if (which == eOptoAttack)
            QZ_ERROR("Unhandled CompOptoAttackState %d", state);
        else
            QZ_ERROR("Unhandled CompOptoRecoveryState %d", state);
        break;
    }
}

void cCompressorForm::CompOptoAttackStateChanged()
{
    ApplyOptoTimeLegend(eOptoAttack);
}

void cCompressorForm::CompOptoRecoveryStateChanged()
{
    ApplyOptoTimeLegend(eOptoRecovery);
}

void cCompressorForm::CompOptoBurnStateChanged()
{
    cCompImages* images = CompressorFormLocal::Images();
    const sOptoSwitch& burn = mOptoSwitches[eOptoBurn];
    // Reads the switch itself and takes no argument, so the same code sets the legend at
    // construction and after each change.
    burn.mLegend->SetImage(burn.mSwitch->GetIsOn() ? images->GetOptoTextBurnOn() : images->GetOptoTextBurnOff(),
                           cImageWidget::STRETCHED);
}

void cCompressorForm::CompOptoTransientStateChanged()
{
    cCompImages* images = CompressorFormLocal::Images();
    const sOptoSwitch& transient = mOptoSwitches[eOptoTransient];
    // Works like the burn legend, with the transient switch's own pair of pictures.
    transient.mLegend->SetImage(transient.mSwitch->GetIsOn() ? images->GetOptoTextTransientOn()
                                                             : images->GetOptoTextTransientOff(),
                                cImageWidget::STRETCHED);
}
