/*
 * Builds a scene safes page with a column of type buttons on the left and, on the right, either a
 * table of safes or a scrolling panel of extra switches. The constructor lays out and scales the
 * fixed widgets. CreateUI must follow, since it attaches the model, styles and headers and builds
 * the extra panel. For the table, edits go to the model, whose change signals come back to refresh
 * the dots on the type buttons. The extra panel keeps its state in its own switches, and the
 * position of each switch in one list ties it to its row and dot.
 */
#include "KRX/TouchScreen/Forms/Scenes/SceneSafesFormBase.h"

#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXQtGUIComponents/ProjectFontManager.h"
#include "KRX/KRXQtGUIComponents/ProjectGradients.h"
#include "KRX/KRXQtGUIComponents/SwitchStyleByName.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "KRX/TouchScreen/Forms/Scenes/SceneSafesTableModelBase.h"
#include "QtGUIComponents/Widgets/CustomHeader.h"
#include "QtGUIComponents/Widgets/CustomScrollBar.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/FlickableScrollArea.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/RadioButtonContainer.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TableView.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QSignalMapper>
#include <QVBoxLayout>

namespace SceneSafesFormBaseLocal {
// Converts a design size to screen pixels. The cast drops the fraction instead of rounding, so at
// a factor of 1.25 a size of 30 gives 37.5 and becomes 37.
int Scaled(double value)
{
    return int(value * cScreenScaling::GetScalingFactor());
}

// The context and the "Tab label" disambiguation are both part of the translation key. Changing
// either makes the lookup miss its catalogue entry and fall back to the source text.
QString TabLabel(const char* text)
{
    return QCoreApplication::translate("cUICommonTr", text, "Tab label");
}

// Uses the same context as TabLabel with another disambiguation, so one source word can be
// translated differently on a tab and on a table row.
QString CommonRowLabel(const char* text)
{
    return QCoreApplication::translate("cUICommonTr", text, "Table row label");
}

// Creates one type button with its dot and appends it to the column, so the order of calls is the
// order on screen. The button is returned and the dot comes back through the reference parameter.
// Sizes are design units, because the constructor scales the whole tree afterwards.
cSwitchWidget* MakeTypeButton(QWidget* parent, QVBoxLayout* column, const char* name, cImageWidget*& dot,
                              const char* dotName, bool fixed)
{
    auto* button = new cSwitchWidget(parent);
    button->setObjectName(name);
    if (fixed)
        button->setFixedSize(120, 30);
    else
        button->setMinimumSize(120, 30);
    // The dot is a child of the button and is deleted with it. At 10 high from y 10 it sits in the
    // vertical middle of the 30 high button.
    dot = new cImageWidget(button);
    dot->setObjectName(dotName);
    dot->setGeometry(4, 10, 10, 10);
    // Without this a press that lands on the dot would go to the image and not to the button
    // beneath it.
    dot->setAttribute(Qt::WA_TransparentForMouseEvents);
    column->addWidget(button);
    return button;
}
} // namespace SceneSafesFormBaseLocal

// These accessors fetch the style from the font manager on every call and return a reference to
// the manager's own object, so nothing is copied and nothing here has to be freed.
const sFontStyle& sSceneSafesFonts::TableButtonOn() { return cProjectFontManager::Instance()->mStyleArial12_D1D3D4; }
const sFontStyle& sSceneSafesFonts::TableButtonOff() { return cProjectFontManager::Instance()->mStyleArial12_1D1D1D; }
const sFontStyle& sSceneSafesFonts::TableButtonDisabled()
{
    return cProjectFontManager::Instance()->mStyleArial12_808080;
}
const sFontStyle& sSceneSafesFonts::HeaderButton() { return cProjectFontManager::Instance()->mStyleArial12_D1D3D4; }
const sFontStyle& sSceneSafesFonts::RowCaption() { return cProjectFontManager::Instance()->mStyleArial10_D1D3D4; }

// Builds the widget tree in unscaled design units. Only names, sizes and layout are set here;
// texts and models are added in CreateUI, and most styles too. Every widget gets a parent or joins
// a layout, so Qt deletes them all with the form.
void Ui_cSceneSafesForm::setupUi(QWidget* form)
{
    using namespace SceneSafesFormBaseLocal;
    form->setObjectName("cSceneSafesForm");
    form->resize(770, 540);
    form->setAutoFillBackground(false);
    auto* mainLayout = new QHBoxLayout(form);
    mainLayout->setObjectName("mainLayout");
    mainLayout->setSpacing(0);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    mMainPanel = new cStyledPanel(form);
    mMainPanel->setObjectName("mMainPanel");
    mMainPanel->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    mainLayout->addWidget(mMainPanel);
    auto* panelLayout = new QVBoxLayout(mMainPanel);
    panelLayout->setObjectName("mMainPanelLayout");
    panelLayout->setSpacing(0);
    panelLayout->setContentsMargins(0, 0, 0, 0);

    auto* header = new QHBoxLayout;
    header->setObjectName("mHeaderLayout");
    header->setSpacing(0);
    // The expanding spacer takes all spare width of the header row and keeps the close button at
    // the right edge.
    header->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    header->setStretch(0, 1);
    auto* closePadding = new QVBoxLayout;
    closePadding->setObjectName("mCloseButtonPadding");
    closePadding->setSpacing(0);
    // Only the top and right margins are replaced; the left and bottom ones keep the layout's
    // default values.
    const QMargins padding = closePadding->contentsMargins();
    closePadding->setContentsMargins(padding.left(), 1, 4, padding.bottom());
    mCloseButton = new cSwitchWidget(mMainPanel);
    mCloseButton->setObjectName("mCloseButton");
    mCloseButton->setMinimumSize(100, 30);
    closePadding->addWidget(mCloseButton);
    header->addLayout(closePadding);
    panelLayout->addLayout(header);

    auto* row = new QHBoxLayout;
    row->setObjectName("horizontalLayout");
    row->setSpacing(6);
    row->setContentsMargins(7, 0, 0, 0);
    auto* buttons = new QVBoxLayout;
    buttons->setObjectName("mButtonsLayout");
    buttons->setSpacing(10);
    buttons->setContentsMargins(buttons->contentsMargins().left(), 7, 0, 7);
    QWidget* p = mMainPanel;
    mInputButton = MakeTypeButton(p, buttons, "mInputButton", mInputSafeIcon, "mInputSafeIcon", true);
    mMixButton = MakeTypeButton(p, buttons, "mMixButton", mMixSafeIcon, "mMixSafeIcon", true);
    mFXButton = MakeTypeButton(p, buttons, "mFXButton", mFXSafeIcon, "mFXSafeIcon", true);
    mFXSendButton = MakeTypeButton(p, buttons, "mFXSendButton", mFXSendSafeIcon, "mFXSendSafeIcon", true);
    mFXReturnButton = MakeTypeButton(p, buttons, "mFXReturnButton", mFXReturnSafeIcon, "mFXReturnSafeIcon", true);
    mDCAButton = MakeTypeButton(p, buttons, "mDCAButton", mDCASafeIcon, "mDCASafeIcon", true);
    mMuteGroupButton = MakeTypeButton(p, buttons, "mMuteGroupButton", mMuteGroupSafeIcon, "mMuteGroupSafeIcon", true);
    mSoftkeyButton = MakeTypeButton(p, buttons, "mSoftkeyButton", mSoftkeySafeIcon, "mSoftkeySafeIcon", true);
    mMIDIStripButton = MakeTypeButton(p, buttons, "mMIDIStripButton", mMIDIStripSafeIcon, "mMIDIStripSafeIcon", true);
    // This button gets a minimum size where the others are fixed, so it can grow when its label
    // needs more than 120 pixels.
    mIPControllerButton =
        MakeTypeButton(p, buttons, "mIPControllerButton", mIPControllerSafeIcon, "mIPControllerSafeIcon", false);
    mOtherButton = MakeTypeButton(p, buttons, "mOtherButton", mOtherSafeIcon, "mOtherSafeIcon", true);
    // Takes the spare height, which keeps the type buttons at the top and the two buttons for all
    // safes at the bottom.
    buttons->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    mSetAllButton = new cSwitchWidget(p);
    mSetAllButton->setObjectName("mSetAllButton");
    mSetAllButton->setFixedSize(120, 30);
    buttons->addWidget(mSetAllButton);
    mResetAllButton = new cSwitchWidget(p);
    mResetAllButton->setObjectName("mResetAllButton");
    mResetAllButton->setFixedSize(120, 30);
    buttons->addWidget(mResetAllButton);
    row->addLayout(buttons);
    mSeparator = new QWidget(p);
    mSeparator->setObjectName("mSeparator");
    mSeparator->setFixedWidth(1);
    row->addWidget(mSeparator);
    mSafesTableBorder = new cStyledPanel(p);
    mSafesTableBorder->setObjectName("mSafesTableBorder");
    mSafesTableBorder->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    row->addWidget(mSafesTableBorder);
    // Index 2 is the table border, after the button column and the separator. It alone has a
    // stretch factor, so it takes the extra width. Inserting an item before it means changing this
    // index.
    row->setStretch(2, 1);
    mSafesTable = new cTableView(mSafesTableBorder);
    mSafesTable->setObjectName("mSafesTable");
    // The table is placed by hand and belongs to no layout, so it does not follow its border by
    // itself. eventFilter resizes it whenever the border changes size.
    mSafesTable->setGeometry(0, 7, 644, 450);
    mSafesTable->setFrameShape(QFrame::NoFrame);
    mSafesTable->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Created after the table with the same parent and the same top left corner, so it is stacked
    // above the table and covers the corner where the two headers meet.
    mToggleAllButton = new cSwitchWidget(mSafesTableBorder);
    mToggleAllButton->setObjectName("mToggleAllButton");
    mToggleAllButton->setGeometry(0, 7, 118, 38);
    mToggleAllButton->setMinimumSize(116, 36);
    panelLayout->addLayout(row, 1);
}

// Leaves the form laid out and scaled but without model data, texts or the extra panel. iconStyle
// is kept because CreateUI and the row dots need it later.
cSceneSafesFormBase::cSceneSafesFormBase(cSceneSafesTableModelBase* model, QString iconStyle, QWidget* parent)
    : cFormBase(parent), mUi(new Ui_cSceneSafesForm), mModel(model), mIconStyle(std::move(iconStyle))
{
    // Makes the form the owner of the model, whoever created it.
    if (mModel)
        mModel->setParent(this);
    SetHelpTag("SceneSafesManager");
    mUi->setupUi(this);
    // The designed tree is scaled now; what CreateUI adds is sized for the screen already.
    cScreenScaling::ScaleWidgetUIChildren(this);
    cScreenScaling::ScaleWidget(this);
    // Installed after scaling, so resizes up to this point do not run the filter. From here on
    // each resize of the border reaches eventFilter, possibly before CreateUI has built the extra
    // panel.
    mUi->mSafesTableBorder->installEventFilter(this);
    mUi->mSafesTableBorder->SetStyle("TRANSPARENT", true);
    mUi->mSafesTable->setStyleSheet("background-color: rgba(0, 0, 0, 0);\ngridline-color: black;\nborder: 0px;");
}

// Takes the model off the view before deleting it, so the table never holds a model that is half
// destroyed. Deleting the model also removes it from the form's children, so QObject does not
// delete it a second time. Deleting mUi frees only the struct of pointers; the widgets go with the
// form.
cSceneSafesFormBase::~cSceneSafesFormBase()
{
    mUi->mSafesTable->setModel(nullptr);
    delete mModel;
    mModel = nullptr;
    delete mUi;
}

// Second stage of construction, run once after the constructor. The texts and the style name are
// for the switches of the extra panel and are only passed on to it.
void cSceneSafesFormBase::CreateUI(const QString& onText, const QString& offText, const QString& switchStyle)
{
    using namespace SceneSafesFormBaseLocal;
    const sFillStyle& silver = cProjectGradients::FS_SilverGradent();
    // Blends two colour channels, 65 percent of the first and 35 percent of the second. Channels
    // of 100 and 200 give 65 + 70 = 135. This way the separator gets one flat colour taken from
    // the silver gradient.
    auto mix = [](int first, int second) { return int(0.65 * first + 0.35 * second); };
    const QColor a = silver.mStartColour, b = silver.mEndColour;
    mUi->mSeparator->setStyleSheet(QString("background-color: rgb(%1,%2,%3)")
                                       .arg(mix(a.red(), b.red()))
                                       .arg(mix(a.green(), b.green()))
                                       .arg(mix(a.blue(), b.blue())));

    mTypeGroup = new cRadioButtonContainer(this);
    using tSlot = void (cSceneSafesFormBase::*)();
    using tSignal = void (cSceneSafesTableModelBase::*)();
    // One row for each type button, pairing the model's signal with the slot that refreshes the
    // dot. The order matters: the loop below picks the connection type by position, so a row
    // inserted among the first nine pushes another one out of that group.
    const struct {
        cSwitchWidget* button;
        const char* label;
        cImageWidget* dot;
        tSignal signal;
        tSlot slot;
    } types[] = {
        {mUi->mInputButton, "Inputs", mUi->mInputSafeIcon, &cSceneSafesTableModelBase::InputSafeChanged,
         &cSceneSafesFormBase::InputSafeChanged},
        {mUi->mMixButton, "Mix", mUi->mMixSafeIcon, &cSceneSafesTableModelBase::MixSafeChanged,
         &cSceneSafesFormBase::MixSafeChanged},
        {mUi->mFXButton, "FX", mUi->mFXSafeIcon, &cSceneSafesTableModelBase::FXSafeChanged,
         &cSceneSafesFormBase::FXSafeChanged},
        {mUi->mFXSendButton, "FX Send", mUi->mFXSendSafeIcon, &cSceneSafesTableModelBase::FXSendSafeChanged,
         &cSceneSafesFormBase::FXSendSafeChanged},
        {mUi->mFXReturnButton, "FX Ret", mUi->mFXReturnSafeIcon, &cSceneSafesTableModelBase::FXReturnSafeChanged,
         &cSceneSafesFormBase::FXReturnSafeChanged},
        {mUi->mDCAButton, "DCA", mUi->mDCASafeIcon, &cSceneSafesTableModelBase::DCASafeChanged,
         &cSceneSafesFormBase::DCASafeChanged},
        {mUi->mMuteGroupButton, "Mute Group", mUi->mMuteGroupSafeIcon,
         &cSceneSafesTableModelBase::MuteGroupSafeChanged, &cSceneSafesFormBase::MuteGroupSafeChanged},
        {mUi->mSoftkeyButton, "Softkeys", mUi->mSoftkeySafeIcon, &cSceneSafesTableModelBase::SoftkeySafeChanged,
         &cSceneSafesFormBase::SoftkeySafeChanged},
        {mUi->mMIDIStripButton, "MIDI Strips", mUi->mMIDIStripSafeIcon,
         &cSceneSafesTableModelBase::MIDIStripSafeChanged, &cSceneSafesFormBase::MIDIStripSafeChanged},
        {mUi->mIPControllerButton, "IP Controllers", mUi->mIPControllerSafeIcon,
         &cSceneSafesTableModelBase::IPControllerSafeChanged, &cSceneSafesFormBase::IPControllerSafeChanged},
        {mUi->mOtherButton, "Others", mUi->mOtherSafeIcon, &cSceneSafesTableModelBase::OtherSafeChanged,
         &cSceneSafesFormBase::OtherSafeChanged},
    };
    int index = 0;
    // Besides connecting, each pass calls the slot once directly. The dots then show what the
    // model already holds, without waiting for a first change.
    for (const auto& type : types) {
        ApplySwitchStyleByName(type.button, "LATCHING_GREY_GREEN");
        type.button->SetLabelText(TabLabel(type.label));
        type.dot->SetIcon(mIconStyle, cImageWidget::NATURAL_SIZE);
        // The first nine follow the table's edits on the next pass of the event loop.
        const Qt::ConnectionType connection = index < 9 ? Qt::QueuedConnection : Qt::AutoConnection;
        // The lambda takes the form as its context object, so this connection ends with the form
        // just like the others.
        if (type.slot == &cSceneSafesFormBase::OtherSafeChanged)
            connect(mModel, type.signal, this, [this] { OtherSafeChanged(); }, connection);
        else
            connect(mModel, type.signal, this, type.slot, connection);
        (this->*type.slot)();
        mTypeGroup->AddButton(type.button);
        ++index;
    }
    // Selected before the signal is connected, so this initial choice does not run
    // SelectedTypeChanged. The table and the toggle button are already in view, and the model
    // keeps the safe type it starts with.
    mTypeGroup->SetSelectedButton(mUi->mInputButton);
    connect(mTypeGroup, QOverload<cSwitchWidget*>::of(&cRadioButtonContainer::SelectedButtonChanged), this,
            &cSceneSafesFormBase::SelectedTypeChanged);

    mUi->mToggleAllButton->SetStyle("TABLE_HEADER_BUTTON", false);
    mUi->mToggleAllButton->SetNumberOfStates(1);
    mUi->mToggleAllButton->SetFonts(sSceneSafesFonts::HeaderButton(), sSceneSafesFonts::HeaderButton(),
                                    sSceneSafesFonts::HeaderButton());
    mUi->mToggleAllButton->SetLabelText(tr("All"));
    connect(mUi->mToggleAllButton, &cSwitchWidget::Released, this, &cSceneSafesFormBase::ToggleAllButtonPressed);
    mUi->mToggleAllButton->setFixedSize(118, 38);

    ApplySwitchStyleByName(mUi->mSetAllButton, "MOMENTARY_DEFAULT");
    ApplySwitchStyleByName(mUi->mResetAllButton, "MOMENTARY_DEFAULT");
    connect(mUi->mSetAllButton, &cSwitchWidget::Released, this, &cSceneSafesFormBase::SetAllButtonPressed);
    connect(mUi->mResetAllButton, &cSwitchWidget::Released, this, &cSceneSafesFormBase::ResetAllButtonPressed);

    cTableView* table = mUi->mSafesTable;
    // The model is set before the custom headers are installed, and the headers take it over from
    // the table when they are set.
    table->setModel(mModel);
    // The table takes ownership of the new bar and deletes the one it replaces, so pointers to the
    // old bar must not be kept.
    table->setVerticalScrollBar(
        new cCustomScrollBar(table, false, UBYTE(Scaled(28)), UBYTE(Scaled(8)), 4));
    table->setHorizontalScrollBar(
        new cCustomScrollBar(table, true, UBYTE(Scaled(28)), UBYTE(Scaled(8)), 4));

    // The headers draw the same icon style as the type buttons, so a dot looks the same wherever
    // it appears.
    const QPixmap dot = cGraphicsFactory::Instance()->GetIcon(QSize(10, 10), mIconStyle);
    auto* horizontal = new cCustomHeader(dot, sSceneSafesFonts::HeaderButton(), Qt::Horizontal, table);
    horizontal->SetFixedCellSize(QSize(Scaled(110), 40));
    auto* vertical = new cCustomHeader(dot, sSceneSafesFonts::HeaderButton(), Qt::Vertical, table);
    vertical->SetFixedCellSize(QSize(120, Scaled(40)));
    table->setHorizontalHeader(horizontal);
    table->setVerticalHeader(vertical);
    // A header click goes straight to the model. The form learns of the result only through the
    // model's change signals, which update the dots and repaint the headers.
    connect(horizontal, &cCustomHeader::HeaderClicked, mModel, &cSceneSafesTableModelBase::HorizontalHeaderClicked);
    connect(vertical, &cCustomHeader::HeaderClicked, mModel, &cSceneSafesTableModelBase::VerticalHeaderClicked);
    // Fixed mode keeps users from dragging the sections to another size.
    horizontal->setSectionResizeMode(QHeaderView::Fixed);
    vertical->setSectionResizeMode(QHeaderView::Fixed);

    ApplySwitchStyleByName(mUi->mCloseButton, "MOMENTARY_RED");
    mUi->mCloseButton->SetLabelText(QCoreApplication::translate("cUICommonTr", "Close", "Button label"));
    // Set after the designed tree was scaled: sized for the screen here.
    mUi->mCloseButton->setFixedSize(Scaled(100), Scaled(30));
    // The button starts hidden and nothing in this class shows it, so a page that wants it has to
    // call show itself.
    mUi->mCloseButton->hide();

    mUi->mMainPanel->SetStyle("TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER", true);
    mUi->mMainPanel->SetFont(cTouchScreenFontManager::Instance()->mPanelTitleStyle, true);
    mUi->mMainPanel->SetTitle("", 40, Qt::Horizontal, Qt::AlignHCenter);

    // Comes last because the panel copies the size and style key of the border.
    CreateOtherSafesPanel(onText, offText, switchStyle);
}

// Builds the switches first, then their labels, the grid, the connections and at last the dots.
// Later steps find earlier widgets by list index, so neither the order of creation nor the order
// of the labels can be changed alone.
void cSceneSafesFormBase::CreateOtherSafesPanel(const QString& onText, const QString& offText,
                                                const QString& switchStyle)
{
    using namespace SceneSafesFormBaseLocal;
    cStyledPanel* border = mUi->mSafesTableBorder;
    mOtherSafesPanel = new cStyledPanel(border);
    mOtherSafesPanel->setObjectName("mOtherSafesPanel");
    // This is only the starting size. Later resizes of the border are passed on by eventFilter.
    mOtherSafesPanel->setGeometry(0, 0, border->width(), border->height());
    mOtherSafesPanel->SetStyle(border->GetStyleKey(), true);
    auto* panelLayout = new QVBoxLayout(mOtherSafesPanel);
    panelLayout->setContentsMargins(0, 7, 7, 7);
    mScrollArea = new cFlickableScrollArea(mOtherSafesPanel);
    mScrollArea->setObjectName("mOtherSafesScrollArea");
    panelLayout->addWidget(mScrollArea);

    // Banks are numbered from 0 here and in the object names, while the captions add 1, so bank 0
    // is shown as Bank 1.
    mBanks = {0, 1, 2};
    // Creates a switch and appends it to mStateSwitches. The resulting index is what the state
    // mapper sends and what the OS_ constants address, so the calls below must stay in the order
    // of those constants. The form is only a temporary parent; adding the switch to the grid moves
    // it to the scrolled content.
    auto makeState = [this](const char* name) {
        auto* button = new cSwitchWidget(this);
        button->setObjectName(name);
        mStateSwitches << button;
        return button;
    };
    mPatchbaySwitch = makeState("Patchbay Switch");
    // The text from qPrintable lives until the end of the full statement, which is long enough
    // because makeState stores it as a QString at once. Ports 1 to 3 land at positions 0 to 2 of
    // mIOPortSwitches and ports 4 and 5 at positions 3 and 4, which the grid code below relies on.
    for (int port = 1; port <= 3; ++port)
        mIOPortSwitches << makeState(qPrintable(QString("MixRack IO Port %1 Switch").arg(port)));
    for (int port = 4; port <= 5; ++port)
        mIOPortSwitches << makeState(qPrintable(QString("Surface IO Port %1 Switch").arg(port)));
    mStageBoxPolaritySwitch = makeState("MixRack Output Polarity Switch");
    mSurfacePolaritySwitch = makeState("Surface Output Polarity Switch");
    mStageBoxSampleRateSwitch = makeState("MixRack Sample Rate Switch");
    mSurfaceSampleRateSwitch = makeState("Surface Sample Rate Switch");
    mTalkbackHPFSwitch = makeState("Talkback HPF Switch");
    mGangingSwitch = makeState("Ganging Switch");
    mXqStereoSwitch = makeState("Xq Stereo Switch");
    mGlobalDirectOutputSwitch = makeState("Global Direct Output Switch");
    mFXGlobalTapSwitch = makeState("FX Global Tap Switch");
    for (int bank : mBanks)
        mBankSwitches << makeState(qPrintable(QString("Strip Assign Bank %1 Switch").arg(bank)));
    mSurfaceIlluminationSwitch = makeState("Surface Illumination Switch");
    mSoftRotaryControlsSwitch = makeState("Soft Rotary Controls Switch");
    mStateMapper = new QSignalMapper(this);
    // Gives each switch its list index as mapping, so one slot serves them all. The first switch
    // sends 0, and the first MixRack port, created second, sends 1.
    for (int i = 0; i < mStateSwitches.size(); ++i) {
        cSwitchWidget* button = mStateSwitches[i];
        connect(button, &cSwitchWidget::StateChangedSignal, mStateMapper, QOverload<>::of(&QSignalMapper::map));
        mStateMapper->setMapping(button, i);
    }
    connect(mStateMapper, &QSignalMapper::mappedInt, this, &cSceneSafesFormBase::OtherSafesStateChanged);

    // The position in this table is the label index used by addRow, by the row mapping and by the
    // icon calls further down. The flag tells whether the translation key carries the "Table row
    // label" disambiguation; the two port labels are looked up without it.
    const struct {
        const char* text;
        bool comment;
    } labels[] = {{"All", true},
                  {"Patchbay", true},
                  {"MixRack\nI/O Ports", false},
                  {"Surface\nI/O Ports", false},
                  {"Output Polarity", true},
                  {"Digital Output\nSample Rate", true},
                  {"Talkback HPF", true},
                  {"Ganging", true},
                  {"Xq Stereo", true},
                  {"Global Direct\nOutput Source", true},
                  {"FX Global Tap", true},
                  {"Strip Assigns", true},
                  {"Surface\nIllumination", true},
                  {"Soft Rotary\nControls", true}};
    for (const auto& label : labels) {
        auto* button = new cSwitchWidget(this);
        const QString text = label.comment ? tr(label.text, "Table row label") : tr(label.text);
        button->setObjectName(QString(label.text).replace('\n', ' ') + " Label");
        button->SetFonts(sSceneSafesFonts::HeaderButton(), sSceneSafesFonts::HeaderButton(),
                         sSceneSafesFonts::HeaderButton());
        // The same text is given twice so that the label reads alike in both button states.
        button->SetLabelText(text, text);
        mLabelSwitches << button;
    }

    auto* content = new QWidget;
    content->setObjectName("mOtherSafesContent");
    mScrollArea->setWidget(content);
    mGrid = new QGridLayout(content);
    mGrid->setContentsMargins(0, 0, 0, 0);
    mGrid->setVerticalSpacing(Scaled(4));
    mGrid->setHorizontalSpacing(Scaled(8));
    auto caption = [content](const QString& text) {
        auto* display = new cTextDisplay(text, sSceneSafesFonts::RowCaption(), content);
        display->SetAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        return display;
    };
    auto port = [](int n) { return QCoreApplication::translate("cUICommonTr", "I/O Port %1", "%1:I/O Port number").arg(n); };
    auto rack = [] { return CommonRowLabel("MixRack"); };
    auto surface = [] { return CommonRowLabel("Surface"); };
    // Puts the label in column 0 and the switches in the columns from 1 on.
    // OtherSafesLabelSwitchPressed depends on this when it collects the switches of a row.
    auto addRow = [this](int row, int labelIndex, const QList<cSwitchWidget*>& switches) {
        mGrid->addWidget(mLabelSwitches[labelIndex], row, 0);
        int column = 1;
        for (cSwitchWidget* button : switches)
            mGrid->addWidget(button, row, column++);
    };
    // An empty expanding cell after the last switch takes the spare width, so the switches stay
    // together on the left.
    auto expander = [this](int row, int column) {
        mGrid->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum), row, column);
    };
    mGrid->addWidget(mLabelSwitches[0], 0, 0);
    mGrid->addItem(new QSpacerItem(10, 0, QSizePolicy::Fixed, QSizePolicy::Minimum), 0, 3);
    addRow(1, 1, {mPatchbaySwitch});
    // Captions get a grid row of their own above the switches they describe. That is why row
    // numbers and label indices drift apart: label 2 sits in row 3 and label 3 in row 5.
    for (int i = 0; i < 3; ++i)
        mGrid->addWidget(caption(port(i + 1)), 2, i + 1);
    addRow(3, 2, mIOPortSwitches.mid(0, 3));
    expander(3, 4);
    for (int i = 0; i < 2; ++i)
        mGrid->addWidget(caption(port(i + 4)), 4, i + 1);
    addRow(5, 3, mIOPortSwitches.mid(3, 2));
    expander(5, 4);
    mGrid->addWidget(caption(rack()), 6, 1);
    mGrid->addWidget(caption(surface()), 6, 2);
    addRow(7, 4, {mStageBoxPolaritySwitch, mSurfacePolaritySwitch});
    expander(7, 3);
    mGrid->addWidget(caption(rack()), 8, 1);
    mGrid->addWidget(caption(surface()), 8, 2);
    addRow(9, 5, {mStageBoxSampleRateSwitch, mSurfaceSampleRateSwitch});
    expander(9, 3);
    addRow(10, 6, {mTalkbackHPFSwitch});
    addRow(11, 7, {mGangingSwitch});
    addRow(12, 8, {mXqStereoSwitch});
    addRow(13, 9, {mGlobalDirectOutputSwitch});
    addRow(14, 10, {mFXGlobalTapSwitch});
    // The column is the position in mBanks plus 1, in line with addRow, so each caption stands
    // above its own switch in row 16.
    for (size_t i = 0; i < mBanks.size(); ++i)
        mGrid->addWidget(caption(QCoreApplication::translate("cUICommonTr", "Bank %1", "%1:Bank number")
                                     .arg(mBanks[i] + 1)),
                         15, int(i) + 1);
    expander(15, 4);
    addRow(16, 11, mBankSwitches);
    addRow(17, 12, {mSurfaceIlluminationSwitch});
    addRow(18, 13, {mSoftRotaryControlsSwitch});
    mGrid->addItem(new QSpacerItem(0, 10, QSizePolicy::Minimum, QSizePolicy::Expanding), 19, 0);
    mGrid->setRowStretch(5, 1);
    mGrid->setColumnStretch(1, 0);
    mGrid->setColumnStretch(2, 0);
    mGrid->setColumnStretch(3, 1);
    mGrid->setColumnStretch(4, 2);

    // The first label acts on the whole panel, so it is connected directly and left out of the row
    // mapper.
    connect(mLabelSwitches[0], &cSwitchWidget::Released, this, &cSceneSafesFormBase::ToggleAllButtonPressed);
    mLabelMapper = new QSignalMapper(this);
    // Grid row of each label from index 1 on, skipping the caption rows. Label 4, Output Polarity,
    // reads rows[3] = 7, the row it was given in addRow. A row moved in the grid has to be moved
    // here too, or its label will switch the wrong row.
    const int rows[] = {1, 3, 5, 7, 9, 10, 11, 12, 13, 14, 16, 17, 18};
    for (int i = 1; i < mLabelSwitches.size(); ++i) {
        connect(mLabelSwitches[i], &cSwitchWidget::Released, mLabelMapper, QOverload<>::of(&QSignalMapper::map));
        mLabelMapper->setMapping(mLabelSwitches[i], rows[i - 1]);
    }
    connect(mLabelMapper, &QSignalMapper::mappedInt, this, &cSceneSafesFormBase::OtherSafesLabelSwitchPressed);
    // The fixed size has to be set before the icons are created, because CreateOtherSafesIcon
    // reads the label's height to place the dot.
    for (cSwitchWidget* label : mLabelSwitches) {
        label->setFixedSize(Scaled(118), Scaled(38));
        label->SetStyle("TABLE_HEADER_BUTTON", false);
        label->SetPressActivated(false);
    }
    for (cSwitchWidget* button : mStateSwitches) {
        button->setFixedSize(Scaled(100), Scaled(30));
        button->SetFonts(sSceneSafesFonts::TableButtonOff(), sSceneSafesFonts::TableButtonOn(),
                         sSceneSafesFonts::TableButtonDisabled());
        button->SetStyle(switchStyle, false);
        button->SetLabelText(offText, onText);
        button->SetPressActivated(false);
    }
    // Cuts a run of neighbouring switches out of mStateSwitches, using an OS_ constant as start
    // index. A count of 3 from the first MixRack port takes the three MixRack ports, which then
    // share one dot.
    const auto rowsOf = [this](int first, int count) { return mStateSwitches.mid(first, count); };
    CreateOtherSafesIcon(mLabelSwitches[1], rowsOf(OS_PATCHBAY, 1));
    CreateOtherSafesIcon(mLabelSwitches[2], rowsOf(OS_STAGEBOX_IO_PORT_1, 3));
    CreateOtherSafesIcon(mLabelSwitches[3], rowsOf(OS_SURFACE_IO_PORT_1, 2));
    CreateOtherSafesIcon(mLabelSwitches[4], rowsOf(OS_STAGEBOX_POLARITY, 2));
    CreateOtherSafesIcon(mLabelSwitches[5], rowsOf(OS_STAGEBOX_SAMPLE_RATE, 2));
    CreateOtherSafesIcon(mLabelSwitches[6], rowsOf(OS_TALKBACK_HPF, 1));
    CreateOtherSafesIcon(mLabelSwitches[7], rowsOf(OS_GANGING, 1));
    CreateOtherSafesIcon(mLabelSwitches[8], rowsOf(OS_XQ_STEREO, 1));
    CreateOtherSafesIcon(mLabelSwitches[9], rowsOf(OS_GLOBAL_DIRECT_OUTPUT, 1));
    CreateOtherSafesIcon(mLabelSwitches[10], rowsOf(OS_FX_GLOBAL_TAP, 1));
    CreateOtherSafesIcon(mLabelSwitches[11], rowsOf(OS_STRIP_ASSIGN_BANK_0, int(mBanks.size())));
    CreateOtherSafesIcon(mLabelSwitches[12], rowsOf(OS_SURFACE_ILLUMINATION, 1));
    CreateOtherSafesIcon(mLabelSwitches[13], rowsOf(OS_SOFT_ROTARY_CONTROLS, 1));
    // Sets the first visibility of every row dot. This must follow the icon calls, since a switch
    // without a dot is skipped.
    for (int i = 0; i < mStateSwitches.size(); ++i)
        OtherSafesStateChanged(i);
    CreateOtherSafesPanelConnections();
    // Fixes the content at the smallest size that holds all rows, so a small panel scrolls instead
    // of squeezing them. All rows and fixed widget sizes must be in place before this is measured.
    content->setFixedSize(mGrid->minimumSize());
    // The table page is the one in view at first; SelectedTypeChanged shows this panel when it is
    // needed.
    mOtherSafesPanel->hide();
}

// Puts one dot on a row label and maps every given switch to it. Several switches may share a dot,
// but each switch has one dot only, because a second insert for the same switch replaces the
// first.
void cSceneSafesFormBase::CreateOtherSafesIcon(cSwitchWidget* label, const QList<cSwitchWidget*>& switches)
{
    using namespace SceneSafesFormBaseLocal;
    auto* dot = new cImageWidget(label);
    mRowDots << dot;
    // Places the dot near the vertical middle of the label. With a factor of 1 and a height of 38,
    // y is 19 - 6 = 13, so the dot spans 13 to 23.
    dot->setGeometry(Scaled(4), label->height() / 2 - Scaled(6), Scaled(10), Scaled(10));
    dot->setAttribute(Qt::WA_TransparentForMouseEvents);
    dot->SetIcon(mIconStyle, cImageWidget::STRETCHED);
    for (cSwitchWidget* button : switches)
        mDotOfSwitch.insert(button, dot);
}

// Keeps the two children that no layout manages in step with the border. The event is only
// observed and goes on to the base class, so the border still handles its own resize.
bool cSceneSafesFormBase::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == mUi->mSafesTableBorder && event->type() == QEvent::Resize) {
        const QSize size = mUi->mSafesTableBorder->size();
        // A resize may arrive before CreateUI has built the panel.
        if (mOtherSafesPanel)
            mOtherSafesPanel->setFixedSize(size);
        const double s = cScreenScaling::GetScalingFactor();
        // Leaves 7 design units free at the right, and 7 each above and below. With a factor of 1,
        // a border of 651 by 464 gives the table 644 by 450, its design size.
        mUi->mSafesTable->setFixedSize(int(size.width() - 7 * s), int(size.height() - 14 * s));
    }
    return cFormBase::eventFilter(watched, event);
}

// ---- the type buttons ------------------------------------------------------------

void cSceneSafesFormBase::SelectedTypeChanged(cSwitchWidget* SwitchWidget)
{
    using tType = cSceneSafesTableModelBase::eSafeType;
    // Only types shown in the table are listed here. The button for the others is left out on
    // purpose of this lookup, so it falls through to the code that shows the extra panel.
    const QMap<cSwitchWidget*, tType> types{
        {mUi->mInputButton, cSceneSafesTableModelBase::ST_INPUT},
        {mUi->mMixButton, cSceneSafesTableModelBase::ST_MIX},
        {mUi->mFXButton, cSceneSafesTableModelBase::ST_FX},
        {mUi->mFXSendButton, cSceneSafesTableModelBase::ST_FX_SEND},
        {mUi->mFXReturnButton, cSceneSafesTableModelBase::ST_FX_RETURN},
        {mUi->mDCAButton, cSceneSafesTableModelBase::ST_DCA},
        {mUi->mMuteGroupButton, cSceneSafesTableModelBase::ST_MUTE_GROUP},
        {mUi->mSoftkeyButton, cSceneSafesTableModelBase::ST_SOFTKEY},
        {mUi->mMIDIStripButton, cSceneSafesTableModelBase::ST_MIDI_STRIP},
        {mUi->mIPControllerButton, cSceneSafesTableModelBase::ST_IP_CONTROLLER},
    };
    if (types.contains(SwitchWidget)) {
        // The type is switched before the table is shown. Choosing the extra panel does not touch
        // the model, which keeps its last type.
        mModel->SetSafeType(types.value(SwitchWidget));
        mUi->mSafesTable->show();
        if (mOtherSafesPanel)
            mOtherSafesPanel->hide();
        mUi->mToggleAllButton->show();
        return;
    }
    if (mOtherSafesPanel)
        mOtherSafesPanel->show();
    mUi->mSafesTable->hide();
    mUi->mToggleAllButton->hide();
}

// Shows the dot if the model reports a safe for at least one of the given types. The numbers are
// cast to eSafeType. If the button is the selected one, the headers are repainted as well, because
// they belong to the type that has just changed.
void cSceneSafesFormBase::UpdateTypeDot(cImageWidget* dot, cSwitchWidget* button, std::initializer_list<int> types)
{
    bool any = false;
    for (int type : types)
        any = any || mModel->GetAnySafe(cSceneSafesTableModelBase::eSafeType(type));
    dot->setVisible(any);
    if (button->GetCurrentState() != 0)
        UpdateHeaders();
}

// The number in this slot and in the ones below is a raw eSafeType value. It has to match the enum
// constant that SelectedTypeChanged uses for the same button; if the enum is renumbered, the
// compiler will not notice that a dot follows the wrong type.
void cSceneSafesFormBase::InputSafeChanged() { UpdateTypeDot(mUi->mInputSafeIcon, mUi->mInputButton, {0}); }
void cSceneSafesFormBase::MixSafeChanged() { UpdateTypeDot(mUi->mMixSafeIcon, mUi->mMixButton, {3}); }
void cSceneSafesFormBase::FXSafeChanged() { UpdateTypeDot(mUi->mFXSafeIcon, mUi->mFXButton, {7}); }
void cSceneSafesFormBase::FXSendSafeChanged() { UpdateTypeDot(mUi->mFXSendSafeIcon, mUi->mFXSendButton, {1}); }
void cSceneSafesFormBase::FXReturnSafeChanged()
{
    UpdateTypeDot(mUi->mFXReturnSafeIcon, mUi->mFXReturnButton, {2});
}
void cSceneSafesFormBase::DCASafeChanged() { UpdateTypeDot(mUi->mDCASafeIcon, mUi->mDCAButton, {4}); }
void cSceneSafesFormBase::MuteGroupSafeChanged()
{
    UpdateTypeDot(mUi->mMuteGroupSafeIcon, mUi->mMuteGroupButton, {10});
}
void cSceneSafesFormBase::SoftkeySafeChanged() { UpdateTypeDot(mUi->mSoftkeySafeIcon, mUi->mSoftkeyButton, {5}); }
void cSceneSafesFormBase::MIDIStripSafeChanged()
{
    UpdateTypeDot(mUi->mMIDIStripSafeIcon, mUi->mMIDIStripButton, {6});
}
void cSceneSafesFormBase::IPControllerSafeChanged()
{
    UpdateTypeDot(mUi->mIPControllerSafeIcon, mUi->mIPControllerButton, {11});
}
// Two types share this dot, so it stays visible until neither has a safe left. It is driven by the
// model's data, not by the switches of the extra panel.
void cSceneSafesFormBase::OtherSafeChanged() { UpdateTypeDot(mUi->mOtherSafeIcon, mUi->mOtherButton, {8, 9}); }

// Only schedules a repaint of both headers. No model data is reset, so scroll position and
// selection are kept.
void cSceneSafesFormBase::UpdateHeaders()
{
    mUi->mSafesTable->verticalHeader()->update();
    mUi->mSafesTable->horizontalHeader()->update();
}

void cSceneSafesFormBase::UpdateTable()
{
    cDrawingUtility::Update(mUi->mSafesTable);
}

// ---- the other-safes panel -------------------------------------------------------

void cSceneSafesFormBase::OtherSafesStateChanged(int Index)
{
    // Recomputes the shared dot from every switch mapped to it, not just from the one that
    // changed. If ports 1 and 2 are on and port 1 goes off, port 2 still keeps the dot visible. An
    // index out of range or a switch without a dot is ignored.
    if (Index < 0 || Index >= mStateSwitches.size())
        return;
    cImageWidget* dot = mDotOfSwitch.value(mStateSwitches[Index]);
    if (!dot)
        return;
    bool any = false;
    for (auto it = mDotOfSwitch.cbegin(); it != mDotOfSwitch.cend(); ++it)
        if (it.value() == dot && it.key()->GetCurrentState() != 0)
            any = true;
    dot->setVisible(any);
}

// Switches a whole grid row at once. Row is a grid row as stored in the label mapper, not a label
// index.
void cSceneSafesFormBase::OtherSafesLabelSwitchPressed(int Row)
{
    QList<cSwitchWidget*> switches;
    // Column 0 holds the label itself and is skipped. Empty cells give no item and spacers give no
    // widget, so only real switches are collected.
    for (int column = 1; column < mGrid->columnCount(); ++column)
        if (QLayoutItem* item = mGrid->itemAtPosition(Row, column))
            if (auto* button = qobject_cast<cSwitchWidget*>(item->widget()))
                switches << button;
    if (switches.isEmpty())
        return;
    // The first switch decides for the row. With states 0, 1, 1 the first is off, so all go on,
    // and the next press turns all off. With 1, 0, 0 a single press turns all off.
    const UBYTE state = switches.first()->GetCurrentState() ? 0 : 1;
    for (cSwitchWidget* button : switches)
        button->SetState(state);
}

// Serves both the button in the table corner and the "All" label of the extra panel, and acts on
// the page that is in view.
void cSceneSafesFormBase::ToggleAllButtonPressed()
{
    // isHidden tells whether the table itself was hidden, which marks the page. isVisible would
    // also be false while the form as a whole is not shown.
    if (!mUi->mSafesTable->isHidden()) {
        // Clears the current type only if everything in it is safe already; a partly safe type is
        // first made fully safe.
        mModel->SetAllOfCurrentSafeType(!mModel->GetAllSafe());
        return;
    }
    // Here the first switch alone decides for the whole panel, whatever the states of the rest.
    SetAllOtherSafes(mStateSwitches.first()->GetCurrentState() == 0);
}

// Covers both pages whichever is in view: the model for the table and the switches for the extra
// panel, which are set separately.
void cSceneSafesFormBase::SetAllButtonPressed()
{
    mModel->SetAll(true);
    SetAllOtherSafes(true);
}

void cSceneSafesFormBase::ResetAllButtonPressed()
{
    mModel->SetAll(false);
    SetAllOtherSafes(false);
}

// Works through the switches themselves, so their own state signals keep the row dots current.
void cSceneSafesFormBase::SetAllOtherSafes(bool Safe)
{
    for (cSwitchWidget* button : mStateSwitches)
        button->SetState(Safe ? 1 : 0);
}
