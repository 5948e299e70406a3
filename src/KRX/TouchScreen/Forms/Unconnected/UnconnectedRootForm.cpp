/*
 * Builds the full-screen page for a failed connection, with the state and firmware of both units
 * and buttons for what can still be done. The sub type picks a row of a constant table;
 * DescribeFailure combines that row with the two discovery objects into texts and reachable flags,
 * and CreateUI lays out the page from them and makes network objects for the reachable units. Most
 * buttons open sub-forms that are built on first use and then kept. The power buttons ask through
 * a popup first, and its answer comes back through ActionPopupResult.
 */
#include "KRX/TouchScreen/Forms/Unconnected/UnconnectedRootForm.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/NetworkConnectionCounter.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIFirmwareVersions.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UINetworkSettingsManager.h"
#include "KRX/KRXQtGUIComponents/PopupMessage.h"
#include "KRX/KRXQtGUIComponents/ProjectFontManager.h"
#include "KRX/KRXQtGUIComponents/SwitchStyleByName.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "KRX/TouchScreen/Forms/EventLogForm.h"
#include "KRX/TouchScreen/Forms/Setup/Utility/FirmwareUpdateForm.h"
#include "KRX/TouchScreen/Forms/Setup/Config/NetworkFormParent.h"
#include "KRX/TouchScreen/Forms/Unconnected/SelectTargetMixRackFormParent.h"
#include "KRX/TouchScreen/Forms/Unconnected/UnconnectedPowerPopups.h"
#include "KRX/TouchScreen/Forms/Unconnected/UnconnectedSubForm.h"
#include "QZNet/Core/Syscall.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

namespace {

// How a unit's "State:" line is made from its row of the table.
enum eUnconnectedRootStateKind { kStateText, kStateHardwareFailure, kStateUnitType };

// mKind decides how mText is read: the whole line for kStateText, the prefix of a unit type for
// kStateUnitType, and not at all for kStateHardwareFailure, where it is null. mReachable decides
// whether the page offers network settings for the unit.
struct sUnconnectedRootUnitRow {
    eUnconnectedRootStateKind mKind;
    const char* mText;
    bool mReachable;
};

// The position of a row in the table is its sub type, so a row put in the middle would give every
// later failure the wrong texts. The texts are only marked for translation here; tr translates
// them when the page is built.
struct sUnconnectedRootRow {
    const char* mTitle;
    sUnconnectedRootUnitRow mSurface;
    sUnconnectedRootUnitRow mMixRack;
};

// Stands for the unit that the failure does not concern. DescribeFailure still replaces it with
// "Not Connected" when that unit has no discovery object.
constexpr sUnconnectedRootUnitRow kUnconnectedRootConnected{kStateText, QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Connected"),
                                                           true};

// One row per sub type 0 to 13; any other sub type shows row 0.
const sUnconnectedRootRow kUnconnectedRootRows[] = {
    {QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Unknown error"), kUnconnectedRootConnected, kUnconnectedRootConnected},
    {QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Connection to Surface failed"),
     {kStateText, QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Touchscreen connection to Surface timed out."), false},
     kUnconnectedRootConnected},
    {QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Surface hardware failure"), {kStateHardwareFailure, nullptr, true},
     kUnconnectedRootConnected},
    {QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Version mismatch with Surface"),
     {kStateText, QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Touchscreen Firmware mismatch with Surface."), false},
     kUnconnectedRootConnected},
    {QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Invalid Surface type"),
     {kStateUnitType, QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Invalid Surface Unit Type: "), false},
     kUnconnectedRootConnected},
    {QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Connection to MixRack failed"), kUnconnectedRootConnected,
     {kStateText, QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Touchscreen connection to MixRack timed out."), false}},
    {QT_TRANSLATE_NOOP("cUnconnectedRootForm", "MixRack hardware failure"), kUnconnectedRootConnected,
     {kStateHardwareFailure, nullptr, true}},
    {QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Version mismatch with MixRack"), kUnconnectedRootConnected,
     {kStateText, QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Touchscreen Firmware mismatch with MixRack."), false}},
    // The prefix stays untranslated.
    {QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Invalid MixRack type"), kUnconnectedRootConnected,
     {kStateUnitType, nullptr, false}},
    {QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Surface's connection to MixRack failed"),
     {kStateText, QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Surface reports connection to MixRack timed out."), true},
     kUnconnectedRootConnected},
    {QT_TRANSLATE_NOOP("cUnconnectedRootForm", "MixRack hardware failure"),
     {kStateText, QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Surface reports MixRack Hardware Failure."), true},
     kUnconnectedRootConnected},
    {QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Version mismatch with MixRack"),
     {kStateText, QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Surface reports Firmware mismatch with MixRack."), true},
     kUnconnectedRootConnected},
    {QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Invalid MixRack type"),
     {kStateText, QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Surface reports Invalid MixRack Unit Type."), true},
     kUnconnectedRootConnected},
    {QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Connection canceled"), kUnconnectedRootConnected,
     {kStateText, QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Connection Canceled"), false}},
};

// Indexed by the boot status, so the order must not change: 0 is "Hardware okay", 7 is "Failed to
// program Mixer FPGA" and 14, the last, is "USB audio link failure".
const char* const kUnconnectedRootHardwareTexts[] = {
    QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Hardware okay"),
    QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Failed to connect to DSP board"),
    QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Failed to connect to left motor faders"),
    QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Failed to connect to middle motor faders"),
    QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Failed to connect to right motor faders"),
    QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Failed to connect to surface processing board"),
    QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Failed to connect to surface audio board"),
    QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Failed to program Mixer FPGA"),
    QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Failed to program GigaVek FPGA"),
    QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Failed to program CORVEX FPGA"),
    QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Failed to program audio slave FPGA"),
    QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Failed to program DSP FX FPGA"),
    QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Failed to program routing FPGA"),
    QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Failed to program DSPs"),
    QT_TRANSLATE_NOOP("cUnconnectedRootForm", "USB audio link failure"),
};
// Lies outside the table on purpose of its own text; 15, between the two, has no text and is
// reported as unhandled.
constexpr ULONG kUnconnectedRootStateUnknown = 16;

// The unit must not be null for the hardware and unit-type kinds, which read from it.
// DescribeFailure ensures this by calling only when the discovery object exists.
QString UnconnectedRootStateLine(const sUnconnectedRootUnitRow& row, const cDiscoveryObjectBase* unit,
                                 const char* unitTypePrefix)
{
    switch (row.mKind) {
    case kStateHardwareFailure:
        return cUnconnectedRootForm::GetErrorString(unit->GetBootStatus());
    case kStateUnitType:
        // The row's own text wins and is translated; the caller's prefix is used as it stands when
        // the row has none. Sub type 8 is such a row, so the mix rack's line is the caller's
        // prefix followed by the unit type string.
        return (row.mText ? cUnconnectedRootForm::tr(row.mText) : QString(unitTypePrefix)) +
               QString::fromLatin1(unit->GetUnitTypeString());
    case kStateText:
        break;
    }
    return cUnconnectedRootForm::tr(row.mText);
}

// These makers are plain functions so that OpenSubForm can take one as a pointer and call it only
// when the form is first needed. They pass no parent, since the new form goes straight into a
// cUnconnectedSubForm.
cFormBase* MakeUnconnectedRootSurfaceTarget() { return new cSelectTargetSurfaceFormParent(nullptr); }
// The false says the form is not on the setup page, which makes the holder place its controls 100
// pixels down.
cFormBase* MakeUnconnectedRootMixRackTarget() { return new cSelectTargetMixRackFormParent(false, nullptr); }
cFormBase* MakeUnconnectedRootFirmware() { return new cFirmwareUpdateForm(true, true, nullptr); }
cFormBase* MakeUnconnectedRootEventLog() { return new cEventLogForm(nullptr); }

} // namespace

QString cUnconnectedRootForm::GetErrorString(ULONG hardwareFailure)
{
    // The limit comes from the array itself, so an added text is covered without another edit. The
    // value is unsigned, so there is no lower bound to test.
    if (hardwareFailure < sizeof(kUnconnectedRootHardwareTexts) / sizeof(kUnconnectedRootHardwareTexts[0]))
        return tr(kUnconnectedRootHardwareTexts[hardwareFailure]);
    if (hardwareFailure == kUnconnectedRootStateUnknown)
        return tr("Hardware state unknown");
    // Reached by 15 and by values above 16. The failure is logged and still gets a text, so the
    // "State:" line is never left blank.
    QZ_ERROR("Unhandled boot failure");
    return tr("Unhandled boot failure");
}

// Works from its arguments and the table alone. For sub type 9 with both objects present, the
// surface line says that the surface reports a timeout to the mix rack, the mix rack line says
// "Connected", and both count as reachable. Without a mix rack object the title stays the same,
// but the mix rack becomes "Not Connected" and unreachable.
cUnconnectedRootForm::sFailureView cUnconnectedRootForm::DescribeFailure(int subType,
                                                                         const cSurfaceDiscoveryObjectBase* surface,
                                                                         const cStageBoxDiscoveryObjectBase* mixRack)
{
    const int rows = int(sizeof(kUnconnectedRootRows) / sizeof(kUnconnectedRootRows[0]));
    // The range is checked before indexing: with 14 rows, 13 is the last valid sub type, and both
    // -1 and 14 fall back to row 0.
    const sUnconnectedRootRow& row = kUnconnectedRootRows[subType >= 0 && subType < rows ? subType : 0];
    sFailureView view;
    view.mTitle = tr(row.mTitle);
    if (surface) {
        // No prefix is needed here, because the only surface row of the unit-type kind, sub type
        // 4, brings its own text. A new one without text would show the bare unit type.
        view.mSurfaceState = UnconnectedRootStateLine(row.mSurface, surface, nullptr);
        view.mSurfaceReachable = row.mSurface.mReachable;
    } else {
        // A missing object overrides the row, even one that says "Connected", and keeps the unit
        // unreachable so that no network objects are built on a null pointer.
        view.mSurfaceState = tr("Not Connected");
        view.mSurfaceReachable = false;
    }
    if (mixRack) {
        view.mMixRackState = UnconnectedRootStateLine(row.mMixRack, mixRack, "Invalid MixRack Unit Type: ");
        view.mMixRackReachable = row.mMixRack.mReachable;
    } else {
        view.mMixRackState = tr("Not Connected");
        view.mMixRackReachable = false;
    }
    return view;
}

cUnconnectedRootForm::cUnconnectedRootForm(eTouchScreenConnectionFailedSubTypes subType, QWidget* parent)
    : cFormBase(parent), mSubType(subType)
{
    setObjectName("cUnconnectedRootForm");
    CreateUI();
}

cUnconnectedRootForm::~cUnconnectedRootForm()
{
    {
        // The counters are deleted under the same lock they are created under. The inner block
        // releases it before the managers go. Deleting null does nothing, so a unit that was never
        // reachable needs no test.
        cSyscallPollLocker lock;
        delete mMixRackCounter;
        delete mSurfaceCounter;
    }
    delete mMixRackNetworkManager;
    delete mSurfaceNetworkManager;
    delete mFirmwareVersions;
}

// The position must already be scaled, while the size is scaled in here. Scaling x or y again
// would push the button off its place at any scale other than 1.
cSwitchWidget* cUnconnectedRootForm::MakeButton(QWidget* panel, const char* label, int x, int y)
{
    const double s = cScreenScaling::GetScalingFactor();
    auto* button = new cSwitchWidget(panel);
    button->setGeometry(x, y, int(180 * s), int(30 * s));
    ApplySwitchStyleByName(button, "MOMENTARY_DEFAULT");
    // The second argument is part of the translation key, so a label is found only under an entry
    // that carries the same "Button label" note.
    button->SetLabelText(tr(label, "Button label"));
    return button;
}

void cUnconnectedRootForm::CreateUI()
{
    const double s = cScreenScaling::GetScalingFactor();
    // Cuts off the fraction instead of rounding: at a scale of 1.25, 35 gives 43.75 and becomes
    // 43.
    auto scaled = [s](int value) { return int(value * s); };
    auto* panel = new cStyledPanel(this);
    panel->setGeometry(cScreenScaling::GetScaledGeometry(0, 0, 1024, 768));
    panel->SetStyle("GREY_BLUE_BACKGROUND_SILVER_BORDER");
    // Taken from the panel after scaling, so W and H must not go through scaled() again.
    const int W = panel->width();
    const int H = panel->height();
    const int bw = scaled(180);
    const int bh = scaled(30);
    cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    const sFontStyle& titleStyle = fonts->mProjectFontManager->mStyleArial16_FFFFFF;
    const sFontStyle& labelStyle = fonts->mProjectFontManager->mStyleArial12_808080;
    const sFontStyle& valueStyle = fonts->mProjectFontManager->mStyleArial12_D1D3D4;

    // Either object may be null. Both are fetched once, so the texts, the button states and the
    // network objects below all rest on the same two pointers.
    cSurfaceDiscoveryObjectBase* surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
    cStageBoxDiscoveryObjectBase* mixRack = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
    const sFailureView view = DescribeFailure(mSubType, surface, mixRack);

    mTitle = new cTextDisplay(view.mTitle, titleStyle, panel);
    mTitle->SetAlignment(Qt::AlignCenter);
    mTitle->setGeometry(W / 2 - scaled(200), scaled(30), scaled(400), bh);
    // The title is passed as an argument and not as the format, so a percent sign in a translation
    // cannot be read as a placeholder.
    QZ_EVENT("%s", view.mTitle.toUtf8().constData());

    mFirmwareVersions = new cUIFirmwareVersions();
    mVersionLine = new cTextDisplay(mFirmwareVersions->mTouchScreenFirmware, valueStyle, panel);
    mVersionLine->SetAlignment(Qt::AlignRight | Qt::AlignVCenter);
    mVersionLine->setGeometry(W - scaled(250), scaled(35), scaled(200), bh);

    // Both names come from the surface's object, so both stay empty without a surface, even when a
    // mix rack was found. Every slash is removed: "Desk/" would show as "Desk".
    QString surfaceTarget, mixRackTarget;
    if (surface) {
        surfaceTarget = QString::fromLatin1(surface->GetHostPrefix()).remove('/');
        mixRackTarget = QString::fromLatin1(surface->GetStageBoxHostName()).remove('/');
    }
    // The labels, the values and rowsY run in parallel, with 0 to 2 for the surface and 3 to 5 for
    // the mix rack. The same index is used for mValues, so a change of order must be made in all
    // of them.
    const char* labels[] = {QT_TR_NOOP("Target Surface:"), QT_TR_NOOP("State:"), QT_TR_NOOP("Firmware:"),
                            QT_TR_NOOP("Target MixRack:"), QT_TR_NOOP("State:"), QT_TR_NOOP("Firmware:")};
    const QString values[] = {surfaceTarget, view.mSurfaceState, mFirmwareVersions->mSurfaceFirmware,
                              mixRackTarget, view.mMixRackState, mFirmwareVersions->mMixRackFirmware};
    const int rowsY[] = {205, 235, 265, 365, 395, 425};
    for (int row = 0; row < 6; ++row) {
        auto* label = new cTextDisplay(tr(labels[row]), labelStyle, panel);
        label->SetAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setGeometry(scaled(280), scaled(rowsY[row]), scaled(140), bh);
        mValues[row] = new cTextDisplay(values[row], valueStyle, panel);
        mValues[row]->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        mValues[row]->setGeometry(scaled(425), scaled(rowsY[row]), scaled(350), bh);
    }

    // Both rows are measured from the middle of the panel. At scale 1 the height is 768, so this
    // row starts at 384 - 15 + 220 = 589 and the power row at 669.
    const int bottomRow = H / 2 - bh / 2 + scaled(220);
    const int powerRow = H / 2 - bh / 2 + scaled(300);
    mChooseSurfaceButton = MakeButton(panel, QT_TR_NOOP("Choose Surface"), scaled(50), scaled(200));
    mChooseSurfaceButton->hide();
    mChooseMixRackButton = MakeButton(panel, QT_TR_NOOP("Choose MixRack"), scaled(50), scaled(360));
    // Choosing a mix rack needs a working surface: one that was found, whose version is accepted
    // and whose hardware has not failed. The null test must stay first, as the next call goes
    // through the pointer.
    mChooseMixRackButton->setVisible(surface && surface->IsVersionAccepted() &&
                                     mSubType != TSCFST_SURFACE_HARDWARE_FAILURE);
    mNetworkSettingsButton = MakeButton(panel, QT_TR_NOOP("Network Settings"), W - scaled(50) - bw, scaled(360));
    // One reachable unit is enough; NetworkSettingsPressed later picks the page that fits the
    // units present.
    mNetworkSettingsButton->setVisible(view.mSurfaceReachable || view.mMixRackReachable);
    // The flag is true only if DescribeFailure was given a surface, so the pointer needs no test
    // of its own. The same holds for the mix rack below.
    if (view.mSurfaceReachable) {
        {
            // Held only while the counter is made; the block ends before the manager is built.
            cSyscallPollLocker lock;
            mSurfaceCounter = new cNetworkConnectionCounter(surface, kSurfaceCounterName);
        }
        mSurfaceNetworkManager = new cUINetworkSettingsManager(surface, false);
    }
    if (view.mMixRackReachable) {
        {
            cSyscallPollLocker lock;
            mMixRackCounter = new cNetworkConnectionCounter(mixRack, kMixRackCounterName);
        }
        mMixRackNetworkManager = new cUINetworkSettingsManager(mixRack, true);
    }
    mFirmwareButton = MakeButton(panel, QT_TR_NOOP("Firmware"), W - scaled(50) - bw, scaled(200));
    mChangeUserButton = MakeButton(panel, QT_TR_NOOP("Change User"), scaled(50), bottomRow);
    mChangeUserButton->setEnabled(false);
    mDiagnosticsButton = MakeButton(panel, QT_TR_NOOP("Diagnostics"), W / 2 - bw / 2, bottomRow);
    mHelpButton = MakeButton(panel, QT_TR_NOOP("Help"), W - scaled(50) - bw, bottomRow);
    mHelpButton->setEnabled(false);
    // The two power buttons sit 185 units left and right of the centre: at scale 1 they start at
    // 237 and 607, which leaves equal margins on both sides.
    mPowerDownButton = MakeButton(panel, QT_TR_NOOP("Power Down"), W / 2 - bw / 2 - scaled(185), powerRow);
    mRestartButton = MakeButton(panel, QT_TR_NOOP("Restart"), W / 2 - bw / 2 + scaled(185), powerRow);

    // Pairs each button with its slot, so a new button needs one entry here to be connected.
    const struct {
        cSwitchWidget* mButton;
        void (cUnconnectedRootForm::*mSlot)();
    } presses[] = {{mChooseSurfaceButton, &cUnconnectedRootForm::ChooseSurfacePressed},
                   {mChooseMixRackButton, &cUnconnectedRootForm::ChooseMixRackPressed},
                   {mNetworkSettingsButton, &cUnconnectedRootForm::NetworkSettingsPressed},
                   {mFirmwareButton, &cUnconnectedRootForm::FirmwareVersionsPressed},
                   {mChangeUserButton, &cUnconnectedRootForm::ChangeUserPressed},
                   {mDiagnosticsButton, &cUnconnectedRootForm::EventLogsPressed},
                   {mHelpButton, &cUnconnectedRootForm::HelpPressed},
                   {mPowerDownButton, &cUnconnectedRootForm::ShutDownPressed},
                   {mRestartButton, &cUnconnectedRootForm::RestartPressed}};
    // With a direct connection the slot runs inside the button's signal, before the emit returns.
    for (const auto& press : presses)
        connect(press.mButton, &cSwitchWidget::Pressed, this, press.mSlot, Qt::DirectConnection);

    // Both popups are made once with this form as the receiver. ActionPopupResult tells them apart
    // by pointer, so they must stay the same objects for the life of the page.
    mPowerDownPopup = UnconnectedPowerPopups::CreatePowerDownPopup(this);
    mRestartPopup = UnconnectedPowerPopups::CreateRestartPopup(this);
}

// The sub-form is passed as a reference to the member pointer, so the form made at the first press
// is stored there and found again at the next. The maker and the title therefore count only the
// first time.
void cUnconnectedRootForm::OpenSubForm(cUnconnectedSubForm*& subForm, cFormBase* (*make)(), const QString& title)
{
    if (!subForm) {
        subForm = new cUnconnectedSubForm(make(), title, this);
        AddChildForm(subForm);
        // Hidden until AboutToShowForm has run, so preparation comes before the form is seen, on
        // the first opening as on later ones.
        subForm->hide();
    }
    subForm->AboutToShowForm();
    subForm->show();
    // Sub-forms opened earlier are kept as siblings, so the one asked for has to be brought to the
    // top.
    subForm->raise();
}

void cUnconnectedRootForm::ChooseSurfacePressed()
{
    OpenSubForm(mSelectSurfaceSubForm, &MakeUnconnectedRootSurfaceTarget, tr("Select Target Surface"));
}

void cUnconnectedRootForm::ChooseMixRackPressed()
{
    OpenSubForm(mSelectMixRackSubForm, &MakeUnconnectedRootMixRackTarget, tr("Select Target MixRack"));
}

void cUnconnectedRootForm::FirmwareVersionsPressed()
{
    OpenSubForm(mFirmwareSubForm, &MakeUnconnectedRootFirmware, tr("Firmware"));
}

void cUnconnectedRootForm::EventLogsPressed()
{
    OpenSubForm(mDiagnosticsSubForm, &MakeUnconnectedRootEventLog, tr("Diagnostics"));
}

// Does the same as OpenSubForm but cannot use it: the page depends on which units are reachable
// and needs this form's counters and managers, which a plain maker function has no access to.
void cUnconnectedRootForm::NetworkSettingsPressed()
{
    if (!mNetworkSettingsSubForm) {
        cNetworkFormParent* page = nullptr;
        QString title = tr("Surface Network Settings");
        // With both units the sub-form's title names the surface and the mix rack's title goes to
        // the page itself. This case must be tested first, because the single-unit tests below
        // would also be true.
        if (HasSurfaceNetworkObjects() && HasMixRackNetworkObjects()) {
            page = new cNetworkFormParent(mSurfaceCounter, mSurfaceNetworkManager, mMixRackCounter,
                                          mMixRackNetworkManager, tr("MixRack Network Settings"), true, nullptr);
        } else if (HasSurfaceNetworkObjects()) {
            page = new cNetworkFormParent(mSurfaceCounter, mSurfaceNetworkManager, true, nullptr);
        } else if (HasMixRackNetworkObjects()) {
            // The mix rack alone is reachable: its page alone, never a
            // two-unit page with an absent surface.
            page = new cNetworkFormParent(mMixRackCounter, mMixRackNetworkManager, true, nullptr);
            title = tr("MixRack Network Settings");
        } else {
            // Leaves before anything is stored, so mNetworkSettingsSubForm stays null and the next
            // press checks again.
            QZ_ERROR("No valid network settings managers");
            return;
        }
        mNetworkSettingsSubForm = new cUnconnectedSubForm(page, title, this);
        AddChildForm(mNetworkSettingsSubForm);
        mNetworkSettingsSubForm->hide();
    }
    mNetworkSettingsSubForm->AboutToShowForm();
    mNetworkSettingsSubForm->show();
    mNetworkSettingsSubForm->raise();
}

void cUnconnectedRootForm::ShutDownPressed()
{
    // A press while the question is open is ignored. The flag is cleared when the answer is not
    // positive and stays set after "Yes", so the question cannot come up again.
    if (mPowerDownPending)
        return;
    mPowerDownPending = true;
    mPowerDownPopup->Display();
}

void cUnconnectedRootForm::RestartPressed()
{
    if (mRestartPending)
        return;
    // Set before Display, so a press that arrives while the popup is opening is already turned
    // away. It is separate from the power-down flag, so one question does not block the other.
    mRestartPending = true;
    mRestartPopup->Display();
}

void cUnconnectedRootForm::DisablePowerButtons()
{
    // Diagnostics is not in the list, so the event log can still be opened while the desk goes
    // down. Help is absent because CreateUI has already disabled it.
    for (cSwitchWidget* button : {mPowerDownButton, mRestartButton, mChooseSurfaceButton, mChooseMixRackButton,
                                  mNetworkSettingsButton, mFirmwareButton, mChangeUserButton})
        button->setEnabled(false);
}

void cUnconnectedRootForm::ActionPopupResult(cPopupMessage* popup, eMessageResult result)
{
    // Every result other than the positive one counts as "No" and only makes the button usable
    // again.
    const bool yes = result == MESSAGE_RESULT_POSITIVE_ACTION;
    if (popup == mPowerDownPopup) {
        if (!yes) {
            mPowerDownPending = false;
            return;
        }
        // The buttons go dead before the request is made, so nothing else can be started from them
        // once the desk is shutting down.
        DisablePowerButtons();
        UnconnectedPowerPopups::ShutDown();
    } else if (popup == mRestartPopup) {
        if (!yes) {
            mRestartPending = false;
            return;
        }
        DisablePowerButtons();
        // Restarts the desk's computer, as the popup's text announces, and not just the
        // application.
        UnconnectedPowerPopups::RestartSBC();
    }
}
