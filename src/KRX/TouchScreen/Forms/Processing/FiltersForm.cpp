/*
 * Builds the filters page and links it so that one value shows in two places. Each filter
 * parameter of the channel selector goes both to a control's driver and, under a graph name, to a
 * curve, so field and curve follow the same value without passing it to each other. What they do
 * exchange is selection: a touched band asks for its field to be connected, and a connected field
 * asks the graph to mark its band. The links come last because they need the drivers, and the
 * drivers need the widgets.
 */
#include "KRX/TouchScreen/Forms/Processing/FiltersForm.h"

#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UICopyPasteResetManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIListenManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/BlockingWidget.h"
#include "KRX/KRXQtGUIComponents/ParametricWidget.h"
#include "KRX/KRXQtGUIComponents/ProjectFontManager.h"
#include "KRX/KRXQtGUIComponents/SwitchStyleByName.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "KRX/TouchScreen/Forms/Processing/ChannelPageBase.h"
#include "KRX/TouchScreen/Forms/Processing/PlaceWidget.h"
#include "KRX/TouchScreen/Highlights/CPRHighlightWidget.h"
#include "KRX/TouchScreen/Highlights/ListenHighlightWidget.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QtGUIComponents/QZNetDrivers/ListboxControlDriverWrapper.h"
#include "QtGUIComponents/QZNetDrivers/QZCCFormat.h"
#include "QtGUIComponents/QZNetDrivers/QZCCValueInterpreterQObject.h"
#include "QtGUIComponents/QZNetDrivers/SwitchControlDriverWrapper.h"
#include "QtGUIComponents/QZNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/UIUtility.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

#include <QCoreApplication>

namespace FiltersFormLocal {
// Selector parameters of the selected channel's filters.
constexpr UWORD kHPFFrequency = 4098;
constexpr UWORD kHPFOut = 4099;
constexpr UWORD kHPFType = 4100;
constexpr UWORD kLPFFrequency = 4101;
constexpr UWORD kLPFOut = 4102;

// Frequency codes: 20 Hz, 2 kHz, 20 kHz.
constexpr UWORD k20Hz = 10699;
// The codes are logarithmic: 20 Hz to 2 kHz is two decades and 30615 steps, 2 kHz to 20 kHz is one
// decade and 15308 steps, so a decade takes about 15308 steps throughout.
constexpr UWORD k2kHz = 41314;
constexpr UWORD k20kHz = 56622;

const char* const kOwner = "Filters Form";
// The fields are named under a different owner than the curves: "Preamp Form Preamp HPF Freq
// Textfield" beside "Filters Form Preamp HPF Graph".
const char* const kFieldOwner = "Preamp Form";

// The format must hold exactly one %s for the owner. The result owns its bytes, so a pointer from
// constData() is good only while the array lives; a temporary lasts to the end of the full
// statement.
QByteArray Named(const char* format, const char* owner)
{
    return QString::asprintf(format, owner).toLatin1();
}

// Text and comment together form the lookup key in the shared context; without a translation Qt
// returns the text itself.
QString Common(const char* text, const char* comment = nullptr)
{
    return QCoreApplication::translate("cUICommonTr", text, comment);
}

} // namespace FiltersFormLocal

cFiltersForm::cFiltersForm(QWidget* parent) : cFormBase(parent)
{
    using namespace FiltersFormLocal;
    SetHelpTag("Filters");
    if (objectName().isEmpty())
        setObjectName("cFiltersForm");
    mFiltersGraph = PlaceWidget<cParametricWidget>(this, "mFiltersGraph", 10, 10, 770, 334);
    // Unscaled layout with a margin of 10: the panels span 10 to 392 and 398 to 780, a gap of 6,
    // and end at 550, which gives the page its 790 by 560.
    mHPFPanel = PlaceWidget<cStyledPanel>(this, "mHPFPanel", 10, 350, 382, 200);
    mLPFPanel = PlaceWidget<cStyledPanel>(this, "mLPFPanel", 398, 350, 382, 200);
    mHPFTypeCombo = PlaceWidget<cLabeledComponent>(mHPFPanel, "mHPFTypeCombo", 40, 125, 180, 55);
    mHPFValue = MakeFrequencyField(mHPFPanel, "mHPFValue");
    mLPFValue = MakeFrequencyField(mLPFPanel, "mLPFValue");
    mHPFInSwitch = MakeInSwitch(mHPFPanel, "mHPFInSwitch");
    mLPFInSwitch = MakeInSwitch(mLPFPanel, "mLPFInSwitch");

    // The page's size is truncated, its children scaled once as drawn.
    const double factor = cScreenScaling::GetScalingFactor();
    // At a factor of 1.25 the width 987.5 is cut to 987, while the height is exactly 700.
    setFixedSize(int(790 * factor), int(560 * factor));
    CreateUI();
    // This has to follow CreateUI, since the list, the guard and the highlights made there are
    // still in unscaled sizes; a second pass would scale them again.
    cScreenScaling::ScaleWidgetUIChildren(this);
    CreateStaticAssignments(0);
}

// Defaulted here and not in the header because the unique_ptr needs the complete cQZCCFormat to
// delete it, and the header only declares that class.
cFiltersForm::~cFiltersForm() = default;

cValueWidget* cFiltersForm::MakeFrequencyField(cStyledPanel* panel, const char* name)
{
    auto* field = PlaceWidget<cValueWidget>(panel, name, 90, 45, 80, 64);
    field->Init(cTouchScreenFontManager::Instance()->mProjectFontManager->mStyleArial14_FFFFFF,
                cValueWidget::DISPLAY_STYLE_SLIDER);
    return field;
}

cSwitchWidget* cFiltersForm::MakeInSwitch(cStyledPanel* panel, const char* name)
{
    auto* button = PlaceWidget<cSwitchWidget>(panel, name, 265, 72, 55, 30);
    ApplySwitchStyleByName(button, "LATCHING_GREY_GREEN");
    // The parameters are "out" flags: the lit switch reads "In" at 0.
    button->SetInverted(true);
    button->setFixedSize(55, 30);
    // The first text belongs to the unlit state, the second to the lit one, so a parameter of 1
    // leaves the switch unlit and reading "Out".
    button->SetLabelText(FiltersFormLocal::Common("Out", "Button label"),
                         FiltersFormLocal::Common("In", "Button label"));
    return button;
}

void cFiltersForm::StylePanel(cStyledPanel* panel, const QString& title)
{
    panel->SetStyle("TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER");
    panel->SetFont(cTouchScreenFontManager::Instance()->mPanelTitleStyle);
    // The title height is scaled here and truncated to a byte: a factor of 1.5 gives 48, and the
    // factor must stay below 8 for 32 times it to fit.
    panel->SetTitle(title, UBYTE(32 * cScreenScaling::GetScalingFactor()), Qt::Horizontal, Qt::AlignHCenter);
}

void cFiltersForm::CreateUI()
{
    using namespace FiltersFormLocal;
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    cExternalControllerManagerBase* controllers = holder->GetExternalControllerManager();

    // 1.-3. Panels, in switches, the frequency fields' labels.
    StylePanel(mHPFPanel, Common("HPF"));
    StylePanel(mLPFPanel, Common("LPF"));
    for (cValueWidget* field : {mHPFValue, mLPFValue})
        cUIUtility::Label(field, Common("Freq", "Processing control"), fonts->mLabelStyle, QSize(80, 40));

    // 4.-5. The graph with both filters, and its coupling with the fields.
    const QByteArray hpfGraph = Named("%s Preamp HPF Graph", kOwner);
    const QByteArray lpfGraph = Named("%s Preamp LPF Graph", kOwner);
    // Each filter gets a graph name of its own. CreateStaticAssignments builds the same two names
    // again to address the curves, so a change to either text must be made in both places.
    mFiltersGraph->Init(nullptr, PEQ_MODE_FILTERS, hpfGraph.constData(), lpfGraph.constData());
    mFiltersGraph->SetUseAltFreqValues(true);
    mFiltersGraph->SetFillSeparateCurves(true);
    // A touched HPF band runs through HPFGraphBandSelected to a connection request on mHPFValue;
    // the field's ConnectionChanged then comes back through GraphRepresentedTextFieldSelected,
    // which asks the graph to mark the band. The LPF takes the same route.
    connect(mFiltersGraph, &cParametricWidget::HPFBandSelected, this, &cFiltersForm::HPFGraphBandSelected);
    connect(mFiltersGraph, &cParametricWidget::LPFBandSelected, this, &cFiltersForm::LPFGraphBandSelected);
    connect(this, &cFiltersForm::RequestHPFGraphBandSelection, mFiltersGraph,
            &cParametricWidget::ExternalSelectHPFBand);
    connect(this, &cFiltersForm::RequestLPFGraphBandSelection, mFiltersGraph,
            &cParametricWidget::ExternalSelectLPFBand);
    for (cValueWidget* field : {mHPFValue, mLPFValue})
        connect(field, &cUserControl::ConnectionChanged, this, &cFiltersForm::GraphRepresentedTextFieldSelected);

    // 6. The drivers.
    mHPFInDriver = new cSwitchControlDriverWrapper(mHPFInSwitch, "Preamp HPF In Switch");
    mLPFInDriver = new cSwitchControlDriverWrapper(mLPFInSwitch, "Preamp LPF In Switch");
    // One format serves both frequency drivers, which are handed a bare pointer while the form
    // keeps ownership, so it has to exist before either is made.
    mFrequencyFormat = std::make_unique<cQZCCFormat>(cQZCCFormat::FREQ_HZ, cQZCCFormat::NO_DECIMAL_PLACES, false);
    mHPFDriver = new cUserControlDriverWrapper(mFrequencyFormat.get(), mHPFValue,
                                               Named("%s Preamp HPF Freq Textfield", kFieldOwner).constData(), k20Hz,
                                               k2kHz, false, controllers, cUserControl::LINEAR);
    mHPFValue->ConnectToValueInterpreter(mHPFDriver->GetValueInterpreter());
    mLPFDriver = new cUserControlDriverWrapper(mFrequencyFormat.get(), mLPFValue,
                                               Named("%s Preamp LPF Freq Textfield", kFieldOwner).constData(), k20Hz,
                                               k20kHz, false, controllers, cUserControl::LINEAR);
    mLPFValue->ConnectToValueInterpreter(mLPFDriver->GetValueInterpreter());

    // 7. The HPF's slope list.
    mHPFTypeList = new cListSelectionWidget(this);
    mHPFTypeList->setObjectName("mHPFTypeList");
    mHPFTypeList->Init(this, this, fonts->mListStyle, fonts->mListSelectedStyle, fonts->mListStyle,
                       fonts->mListPopupStyle);
    // QT_TR_NOOP only marks the texts for extraction; tr() below translates them at run time.
    // Their order fixes the indices, so index 0 is "12 dB Butterworth" and index 3 "18 dB Bessel".
    static const char* const kTypes[] = {QT_TR_NOOP("12 dB Butterworth"), QT_TR_NOOP("18 dB Butterworth"),
                                         QT_TR_NOOP("24 dB Butterworth"), QT_TR_NOOP("18 dB Bessel")};
    for (const char* type : kTypes)
        mHPFTypeList->AddItem(tr(type, "HPF Type"), true);
    mHPFTypeCombo->Init(tr("Slope"), fonts->mLabelStyle, mHPFTypeList, 2, LABEL_ABOVE);
    if (mHPFTypeList->GetPopup())
        mHPFTypeList->GetPopup()->SetHelpTag("HPFTypeSelect");
    // Chosen before the driver exists, so this starting index does not pass through it; the
    // selected channel's slope arrives over the link made later.
    mHPFTypeList->SetCurrentIndex(0);
    mHPFTypeDriver = new cListboxControlDriverWrapper(mHPFTypeList->GetUserControl(), "Preamp HPF Type Select",
                                                      controllers, cListboxControlDriverWrapper::SWITCH_DRIVER);

    // 8. The guard: filters are part of the EQ permission.
    mPermissionBlock = new cPermissionBlockingWidget(this, eUP_InputEQ);

    // 9.-10. Copy, paste, reset and listen over each panel.
    struct sFilterRegion {
        cStyledPanel* over;
        eCopyPasteResetTarget target;
        const char* name;
        eMonitorSourcePoint listen;
    };
    for (const sFilterRegion& region :
         {sFilterRegion{mHPFPanel, eCPRTargetHighPassFilter, "mHPFHighlightCPR", eMonitorHPF},
          sFilterRegion{mLPFPanel, eCPRTargetLowPassFilter, "mLPFHighlightCPR", eMonitorLPF}}) {
        auto* highlight = new cCPRHighlightWidget(region.over, region.target, QString(), QString(), QColor(0, 0, 0, 0));
        highlight->setObjectName(QString::fromLatin1(region.name));
        // The size is taken while the panel is still unscaled, so the later scaling pass brings
        // panel and highlights to the same size.
        highlight->setFixedSize(region.over->size());
        // Without a manager the highlight is still made, just not connected.
        if (cUICopyPasteResetManager* manager = holder->GetUICopyPasteResetManager())
            manager->ConnectCPRHighlightWidget(highlight);
        auto* listen = new cListenHighlightWidget(region.over, region.listen, Common("Listen"));
        listen->setFixedSize(region.over->size());
        if (cUIListenManager* manager = holder->GetUIListenManager())
            manager->ConnectListenHighlightWidget(listen);
    }
}

void cFiltersForm::CreateStaticAssignments(UBYTE remove)
{
    using namespace FiltersFormLocal;
    // The array must outlive the selector pointer taken from it, hence a named local and not a
    // temporary.
    const QByteArray selectorName = cChannelPageBase::ChannelSelectorName();
    const char* selector = selectorName.constData();
    const QByteArray hpfGraph = Named("%s Preamp HPF Graph", kOwner);
    const QByteArray lpfGraph = Named("%s Preamp LPF Graph", kOwner);

    mHPFInDriver->Link(selector, kHPFOut, remove, 1);
    mHPFDriver->Link(selector, kHPFFrequency, remove, true);
    mHPFTypeDriver->Link(selector, kHPFType, remove);
    // The number after the graph name is the curve's own parameter and does not follow the
    // selector's numbering: out goes from 4099 to 4097, the slope from 4100 to 4099, and only the
    // frequency is 4098 on both sides.
    CreateAssignmentsUtility(selector, kHPFOut, hpfGraph.constData(), 4097, false, remove, 1);
    CreateAssignmentsUtility(selector, kHPFFrequency, hpfGraph.constData(), 4098, true, remove, 1);
    CreateAssignmentsUtility(selector, kHPFType, hpfGraph.constData(), 4099, false, remove, 1);

    mLPFInDriver->Link(selector, kLPFOut, remove, 1);
    mLPFDriver->Link(selector, kLPFFrequency, remove, true);
    // The LPF curve numbers its parameters from 4096, so 4097 is its frequency although it means
    // "out" on the HPF curve.
    CreateAssignmentsUtility(selector, kLPFOut, lpfGraph.constData(), 4096, false, remove, 1);
    CreateAssignmentsUtility(selector, kLPFFrequency, lpfGraph.constData(), 4097, true, remove, 1);
}

void cFiltersForm::HPFGraphBandSelected()
{
    mHPFValue->PublicRequestConnection();
}

void cFiltersForm::LPFGraphBandSelected()
{
    mLPFValue->PublicRequestConnection();
}

void cFiltersForm::GraphRepresentedTextFieldSelected(bool ConnectedToExternalControl)
{
    // Losing the connection sends nothing, so this slot does not touch the mark in the graph.
    if (!ConnectedToExternalControl)
        return;
    // Both fields share this slot and are told apart by sender(), which is set only during a
    // signal's delivery; on a direct call it is null and neither request goes out.
    if (sender() == mHPFValue)
        emit RequestHPFGraphBandSelection();
    else if (sender() == mLPFValue)
        emit RequestLPFGraphBandSelection();
}
