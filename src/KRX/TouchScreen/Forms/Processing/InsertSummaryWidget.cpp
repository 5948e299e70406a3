/*
 * Shows, for one insert point of the currently selected channel, where the insert is routed: an FX
 * unit, a socket, or a partial or missing assignment. Init must run first, because it builds the
 * child widgets, links the two surface drivers and then hands over the selected channel. From
 * there, channel changes, insert routing signals and FX unit type changes all lead to UpdateLogo,
 * which works out the whole display again from the channel's current send and return points. The
 * Assigned driver's value comes from the surface, separately from those points, and the two are
 * compared to tell "Partially Assigned!" from "Unassigned". At most one FX unit is watched at a
 * time, held in mFXUnit.
 */
#include "KRX/TouchScreen/Forms/Processing/InsertSummaryWidget.h"

#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/AudioReceivePoint.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/AudioSendReceivePointManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/FXImagesInterface.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/FXUnit.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/ProjectFontManager.h"
#include "KRX/KRXQtGUIComponents/SwitchStyleByName.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotSwitchDriver.h"
#include "QtGUIComponents/QZNetDrivers/SwitchControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <cmath>

namespace InsertSummaryLocal {
// Makes a zero-size spacer that grows only along the given orientation. The layout it is added to
// takes ownership, so callers never delete it.
QSpacerItem* Stretch(Qt::Orientation orientation)
{
    return orientation == Qt::Horizontal ? new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum)
                                         : new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding);
}

// Free functions have no tr() of their own, so the class name is passed as the translation
// context. It must match the context in the translation files, or the source text is shown
// untranslated.
QString Text(const char* text) { return QCoreApplication::translate("cInsertSummaryWidget", text); }

// Callers check the result for null before comparing with the manager's placeholder points.
cAudioSendReceivePointManager* Points() { return cUIManagerHolder::Instance()->GetAudioSendReceivePointManager(); }

// The socket a point belongs to, or null.
template <typename tPoint> cSocket* SocketOf(const tPoint* point)
{
    // The parent type is tested before the cast, so a null point and a point owned by something
    // else, such as an FX unit, both give null.
    if (!point || point->GetParentType() != PARENT_SOCKET)
        return nullptr;
    return dynamic_cast<cSocket*>(point->GetParent());
}

// Maps a null socket to kNoLocation, so the result of SocketOf can be passed straight in without a
// check.
int LocationOf(const cSocket* socket)
{
    return socket ? int(socket->GetLocation()) : cInsertSummaryWidget::kNoLocation;
}

// Both tables are indexed by insert point: 0 for insert A, 1 for insert B. CreateAssignments picks
// the index, so the order must stay the same in both.
constexpr UWORD kInParameter[2] = {4130, 4133};
constexpr UWORD kAssignedParameter[2] = {4129, 4132};
} // namespace InsertSummaryLocal

// Builds the widget tree: title panel, logo row, description, then the In switch. Ownership goes
// through Qt parents, so deleting the outer widget deletes everything made here, while this struct
// only keeps plain pointers.
void Ui_cInsertSummaryWidget::setupUi(QWidget* widget)
{
    using InsertSummaryLocal::Stretch;
    if (widget->objectName().isEmpty())
        widget->setObjectName(QStringLiteral("cInsertSummaryWidget"));
    widget->resize(160, 200);
    widget->setWindowTitle(QStringLiteral("Form"));
    horizontalLayout = new QHBoxLayout(widget);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(0);
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    mPanel = new cStyledPanel(widget);
    mPanel->setObjectName(QStringLiteral("mPanel"));
    horizontalLayout->addWidget(mPanel);

    verticalLayout_2 = new QVBoxLayout(mPanel);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    // Only the top margin is replaced, which keeps the content below the panel title. The other
    // three stay as the style supplies them.
    QMargins margins = verticalLayout_2->contentsMargins();
    margins.setTop(41);
    verticalLayout_2->setContentsMargins(margins);
    // This stretch and the one after the description share the spare height, so logos and text sit
    // centred between the title and the switch, even when some of them are hidden.
    verticalLayout_2->addItem(Stretch(Qt::Vertical));

    mLogoLayout = new QHBoxLayout();
    mLogoLayout->setObjectName(QStringLiteral("mLogoLayout"));
    mLogoLayout->setSpacing(0);
    mLogoLayout->addItem(Stretch(Qt::Horizontal));
    mSendLogo = new cImageWidget(mPanel);
    mSendLogo->setObjectName(QStringLiteral("mSendLogo"));
    mSendLogo->setMinimumSize(56, 45);
    // The port number is a child of the logo and is in no layout, so it is drawn over the image at
    // a fixed place. With a logo 56 wide, x 20 plus half of 16 gives 28, the horizontal centre.
    mSendIOPortNumber = new cTextDisplay(mSendLogo);
    mSendIOPortNumber->setObjectName(QStringLiteral("mSendIOPortNumber"));
    mSendIOPortNumber->setGeometry(20, 20, 16, 16);
    mLogoLayout->addWidget(mSendLogo);
    mLogo = new cImageWidget(mPanel);
    mLogo->setObjectName(QStringLiteral("mLogo"));
    mLogo->setMinimumSize(56, 45);
    mLogo->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    mIOPortNumber = new cTextDisplay(mLogo);
    mIOPortNumber->setObjectName(QStringLiteral("mIOPortNumber"));
    mIOPortNumber->setGeometry(20, 20, 16, 16);
    mLogoLayout->addWidget(mLogo);
    mLogoLayout->addItem(Stretch(Qt::Horizontal));
    verticalLayout_2->addLayout(mLogoLayout);

    mDescription = new cTextDisplay(mPanel);
    mDescription->setObjectName(QStringLiteral("mDescription"));
    verticalLayout_2->addWidget(mDescription);
    verticalLayout_2->addItem(Stretch(Qt::Vertical));

    mInSwitchLayout = new QHBoxLayout();
    mInSwitchLayout->setObjectName(QStringLiteral("mInSwitchLayout"));
    mInSwitchLayout->setSpacing(0);
    mInSwitchLayout->addItem(Stretch(Qt::Horizontal));
    mInSwitch = new cSwitchWidget(mPanel);
    mInSwitch->setObjectName(QStringLiteral("mInSwitch"));
    mInSwitch->setMinimumSize(55, 30);
    mInSwitchLayout->addWidget(mInSwitch);
    mInSwitchLayout->addItem(Stretch(Qt::Horizontal));
    verticalLayout_2->addLayout(mInSwitchLayout);
}

// The Ui struct is allocated here, but its widget pointers are only filled by setupUi during Init.
// Methods that touch those widgets must not run earlier.
cInsertSummaryWidget::cInsertSummaryWidget(QWidget* parent) : QWidget(parent), mUi(new Ui_cInsertSummaryWidget) {}

cInsertSummaryWidget::~cInsertSummaryWidget()
{
    // Signals from the FX unit are cut before anything is freed, so a late type change cannot
    // reach UpdateLogo. The drivers go next, while the switch they work with still exists; the
    // child widgets themselves are deleted later by the QWidget base.
    DisconnectFXUnit();
    delete mInSwitchDriver;
    mInSwitchDriver = nullptr;
    delete mAssignedDriver;
    mAssignedDriver = nullptr;
    delete mUi;
    mUi = nullptr;
}

void cInsertSummaryWidget::Init(cChannel::eInsertPoint point)
{
    // The order matters: CreateUI reads the insert point to choose titles and drivers,
    // CreateAssignments links those drivers, and ChannelChanged draws into the finished widgets.
    mInsertPoint = point;
    CreateUI();
    CreateAssignments();
    ChannelChanged(cUIManagerHolder::Instance()->GetCurrentlySelectedChannel());
}

void cInsertSummaryWidget::CreateUI()
{
    mUi->setupUi(this);
    Ui_cInsertSummaryWidget& ui = *mUi;
    cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    ui.mPanel->SetStyle("GREY_BLUE_BACKGROUND_SILVER_BORDER");
    ui.mPanel->SetFont(fonts->mPanelTitleStyle);
    ui.mPanel->SetTitle(mInsertPoint == cChannel::eInsertB ? InsertSummaryLocal::Text("Insert B")
                                                           : InsertSummaryLocal::Text("Insert A"),
                        40, Qt::Horizontal);
    ui.mIOPortNumber->SetFontStyle(fonts->mProjectFontManager->mStyleArial10_D1D3D4);
    ui.mIOPortNumber->SetAlignment(Qt::AlignCenter);
    ui.mSendIOPortNumber->SetAlignment(Qt::AlignCenter);
    ui.mDescription->SetFontStyle(fonts->mLabelStyle);
    ui.mDescription->SetAlignment(Qt::AlignCenter);

    const double factor = cScreenScaling::GetScalingFactor();
    // Rounds to whole pixels after scaling. With a factor of 1.5, 55 becomes 82.5 and then 83, and
    // 30 becomes 45.
    ui.mInSwitch->setFixedSize(int(std::lround(55 * factor)), int(std::lround(30 * factor)));
    ApplySwitchStyleByName(ui.mInSwitch, "LATCHING_GREY_GREEN");
    // Inverted: lit "In" while the surface's In parameter is 0.
    ui.mInSwitch->SetInverted(true);
    ui.mInSwitch->SetLabelText(QCoreApplication::translate("cUICommonTr", "Out", "Processing control"),
                               QCoreApplication::translate("cUICommonTr", "In", "Processing control"));

    // Drivers are created only for insert A and B. For any other insert point CreateAssignments
    // returns early and GetAssigned reports false.
    if (mInsertPoint == cChannel::eInsertA || mInsertPoint == cChannel::eInsertB) {
        const bool b = mInsertPoint == cChannel::eInsertB;
        mInSwitchDriver = new cSwitchControlDriverWrapper(ui.mInSwitch, b ? "Inserts In Insert B" : "Inserts In Insert A");
        mAssignedDriver = new cQtSignalSlotSwitchDriver(b ? "Inserts In Insert B Assigned" : "Inserts In Insert A Assigned",
                                                        cQtSignalSlotSwitchDriver::kDefaultReadSignalDivider);
        connect(mAssignedDriver, QOverload<bool>::of(&cQtSignalSlotSwitchDriver::ValueChanged), this,
                &cInsertSummaryWidget::AssignedChanged);
    }
    connect(ui.mInSwitch, &cSwitchWidget::Released, this, &cInsertSummaryWidget::InButtonReleased);
    connect(ui.mInSwitch, &cSwitchWidget::StateChangedSignal, this, &cInsertSummaryWidget::InSwitchStateChanged);
}

void cInsertSummaryWidget::CreateAssignments()
{
    if (!mInSwitchDriver || !mAssignedDriver)
        return;
    // Kept in a local variable so that the pointers from constData() stay valid through both Link
    // calls.
    const QByteArray selector = SurfaceObjectName("Control Surface Channel Selector Lite");
    const int index = mInsertPoint == cChannel::eInsertB ? 1 : 0;
    mInSwitchDriver->Link(selector.constData(), InsertSummaryLocal::kInParameter[index], 0, 1);
    mAssignedDriver->Link(selector.constData(), InsertSummaryLocal::kAssignedParameter[index], 0, 1);
}

// Moves the widget to another channel; null is allowed and blanks the display. The old channel is
// disconnected first, since otherwise its routing changes would keep triggering redraws for a
// channel no longer shown.
void cInsertSummaryWidget::ChannelChanged(cChannel* Channel)
{
    if (mChannel) {
        disconnect(mChannel, &cChannel::InsertReturnReceivePointUpdated, this,
                   &cInsertSummaryWidget::InsertPointsUpdated);
        disconnect(mChannel, &cChannel::InsertSendPointUpdated, this, &cInsertSummaryWidget::InsertPointsUpdated);
    }
    mChannel = Channel;
    UpdateLogo();
    // A channel without inserts has nothing to display and is left unconnected. The disconnect
    // above is harmless for such a channel on the next change.
    if (mChannel && mChannel->HasInserts()) {
        connect(mChannel, &cChannel::InsertReturnReceivePointUpdated, this,
                &cInsertSummaryWidget::InsertPointsUpdated, Qt::UniqueConnection);
        connect(mChannel, &cChannel::InsertSendPointUpdated, this, &cInsertSummaryWidget::InsertPointsUpdated,
                Qt::UniqueConnection);
    }
}

// The signal's argument is ignored, because UpdateLogo reads everything again from mChannel.
void cInsertSummaryWidget::InsertPointsUpdated(cChannel*) { UpdateLogo(); }

void cInsertSummaryWidget::FXUnitTypeChanged(cFXUnit*) { UpdateLogo(); }

// State 0 means In, because the switch is inverted. An unassigned insert is never reported as In,
// whatever state the switch holds.
bool cInsertSummaryWidget::GetIn() const
{
    return GetAssigned() && mUi->mInSwitch->GetCurrentState() == 0;
}

bool cInsertSummaryWidget::GetAssigned() const { return mAssignedDriver && mAssignedDriver->GetValue(); }

// Tells whether the send goes to a real destination. The manager's invalid target is a placeholder
// and counts as unassigned; without a manager, any first receive point counts. The channel must
// not be null.
bool cInsertSummaryWidget::SendIsAssigned(const cChannel* channel, cChannel::eInsertPoint point)
{
    cAudioSendPoint* send = channel->GetInsertSendPoint(point);
    cAudioReceivePoint* first = send ? send->GetFirstReceivePoint() : nullptr;
    cAudioSendReceivePointManager* points = InsertSummaryLocal::Points();
    return first && (!points || first != points->GetInvalidTargetReceivePoint());
}

// Location of the socket fed by the send, judged by its first receive point only. Gives
// kNoLocation for a null channel, a missing send or a destination that is not a socket.
int cInsertSummaryWidget::SendLocation(const cChannel* channel, cChannel::eInsertPoint point)
{
    cAudioSendPoint* send = channel ? channel->GetInsertSendPoint(point) : nullptr;
    return InsertSummaryLocal::LocationOf(
        InsertSummaryLocal::SocketOf(send ? send->GetFirstReceivePoint() : nullptr));
}

// True only when both directions are routed: the send of this channel, the send of its paired
// channel if there is one, and the return of this channel. UpdateLogo and UpdateSocketLogo rely on
// a true result to dereference the return point without a null check.
bool cInsertSummaryWidget::CheckFullAssignment() const
{
    if (!mChannel)
        return false;
    if (mInsertPoint == cChannel::eInsertA) {
        if (!mChannel->HasInserts())
            return false;
    } else if (mInsertPoint != cChannel::eInsertB || !mChannel->IsInputKind()) {
        // Only input channels have insert B.
        return false;
    }
    bool send = SendIsAssigned(mChannel, mInsertPoint);
    if (cChannel* partner = mChannel->GetPairedChannel())
        send = send && SendIsAssigned(partner, mInsertPoint);
    cAudioReceivePoint* ret = mChannel->GetInsertReturnPoint(mInsertPoint);
    cAudioSendPoint* source = ret ? ret->GetSendPoint() : nullptr;
    cAudioSendReceivePointManager* points = InsertSummaryLocal::Points();
    // A return fed by the muted-channel send point is only parked there, so it does not count as
    // routed.
    const bool returned = source && (!points || source != points->GetMutedChannelSendPoint());
    return send && returned;
}

void cInsertSummaryWidget::DisconnectFXUnit()
{
    // The null signal and slot act as wildcards, removing every connection from this unit to this
    // widget while other listeners stay connected.
    if (mFXUnit)
        disconnect(mFXUnit, nullptr, this, nullptr);
    mFXUnit = nullptr;
}

// Blank state for no channel, no inserts, or a return source that is neither an FX unit nor a
// socket. The panel and its title stay visible.
void cInsertSummaryWidget::HideAll()
{
    DisconnectFXUnit();
    Ui_cInsertSummaryWidget& ui = *mUi;
    for (QWidget* widget : std::initializer_list<QWidget*>{ui.mLogo, ui.mDescription, ui.mIOPortNumber, ui.mInSwitch,
                                                           ui.mSendLogo, ui.mSendIOPortNumber})
        widget->hide();
}

// Picks one of four displays: blank, unassigned or partial, FX unit, socket. Each path sets the
// visibility of all the widgets it affects, since what the previous call left shown is unknown.
void cInsertSummaryWidget::UpdateLogo()
{
    Ui_cInsertSummaryWidget& ui = *mUi;
    if (!mChannel || !mChannel->HasInserts()) {
        HideAll();
        return;
    }
    // Channels that are not of the input kind have a single insert, so the letter is dropped.
    // Insert B keeps the title set in CreateUI.
    if (mInsertPoint == cChannel::eInsertA)
        ui.mPanel->SetTitle(mChannel->IsInputKind() ? InsertSummaryLocal::Text("Insert A")
                                                    : InsertSummaryLocal::Text("Insert"),
                            40, Qt::Horizontal);

    if (!CheckFullAssignment()) {
        // The routing here is incomplete. If the surface still reports the insert as assigned, the
        // switch stays usable and the text says partial; otherwise the switch is hidden too.
        if (GetAssigned()) {
            ui.mDescription->SetText(InsertSummaryLocal::Text("Partially\nAssigned!"));
            ui.mInSwitch->show();
        } else {
            ui.mDescription->SetText(QCoreApplication::translate("cUICommonTr", "Unassigned"));
            ui.mInSwitch->hide();
        }
        DisconnectFXUnit();
        ui.mLogo->hide();
        ui.mDescription->show();
        ui.mIOPortNumber->hide();
        ui.mSendLogo->hide();
        ui.mSendIOPortNumber->hide();
        return;
    }

    cAudioSendPoint* source = mChannel->GetInsertReturnPoint(mInsertPoint)->GetSendPoint();
    // The kind of display follows the return's source alone; the send only matters later, for
    // sockets.
    const eAudioPointParent parentType = source ? source->GetParentType() : PARENT_NONE;
    if (parentType == PARENT_FX_UNIT) {
        auto* unit = dynamic_cast<cFXUnit*>(source->GetParent());
        if (!unit) {
            HideAll();
            return;
        }
        // Swap the watched unit only when it really changed, so that the previous unit stops
        // triggering redraws.
        if (unit != mFXUnit) {
            DisconnectFXUnit();
            mFXUnit = unit;
        }
        if (cFXImagesInterface* images = cUIManagerHolder::Instance()->GetFXImages())
            ui.mLogo->SetImage(images->GetFXUnitLogo(int(unit->GetEFXUnitType())));
        // Unit numbers count from zero, so unit 0 is shown as "FX Unit 1".
        ui.mDescription->SetText(QStringLiteral("FX Unit %1").arg(int(unit->GetFXUnitNumber()) + 1));
        // UpdateLogo runs again and again for the same unit. The unique flag stops connections
        // piling up, which would make one type change cause several redraws.
        connect(unit, &cFXUnit::EFXUnitTypeChanged, this, &cInsertSummaryWidget::FXUnitTypeChanged,
                Qt::UniqueConnection);
        ui.mLogo->show();
        ui.mDescription->show();
        ui.mInSwitch->show();
        ui.mIOPortNumber->hide();
        ui.mSendLogo->hide();
        ui.mSendIOPortNumber->hide();
    } else if (parentType == PARENT_SOCKET) {
        UpdateSocketLogo();
    } else {
        HideAll();
    }
}

// Draws an insert routed through sockets. Called only from UpdateLogo, after CheckFullAssignment
// has passed, so the channel and its return point exist.
void cInsertSummaryWidget::UpdateSocketLogo()
{
    Ui_cInsertSummaryWidget& ui = *mUi;
    const int send = SendLocation(mChannel, mInsertPoint);
    cChannel* partner = mChannel->GetPairedChannel();
    const int ret = InsertSummaryLocal::LocationOf(
        InsertSummaryLocal::SocketOf(mChannel->GetInsertReturnPoint(mInsertPoint)->GetSendPoint()));
    const QString s = GetShortLocationDescription(send);
    const QString r = GetShortLocationDescription(ret);
    QString description = s;
    // Text flags a mismatch with "!". A send on the surface with a return from the MixRack gives
    // "Surface/MixRack!". Only when those two agree is the paired channel's send compared, so a
    // partner on the surface beside a MixRack send gives "MixRack/Surface!".
    if (s != r) {
        description = s + "/" + r + "!";
    } else if (partner) {
        const QString p = GetShortLocationDescription(SendLocation(partner, mInsertPoint));
        if (p != s)
            description = s + "/" + p + "!";
    }
    ui.mDescription->SetText(description);
    ui.mLogo->SetPixmap(GetPixmapForLocation(ret, false));
    ui.mIOPortNumber->SetText(GetIOPortNumber(ret));
    // Compares exact locations, not descriptions. A send to a local surface socket with a return
    // from surface port A reads just "Surface", yet shows two logos, the send one on the left.
    // When both match, the return logo stands for both.
    if (ret == send) {
        ui.mSendLogo->hide();
        ui.mSendIOPortNumber->hide();
    } else {
        ui.mSendLogo->SetPixmap(GetPixmapForLocation(send, true));
        ui.mSendIOPortNumber->SetText(GetIOPortNumber(send));
        ui.mSendLogo->show();
        ui.mSendIOPortNumber->show();
    }
    // The insert no longer comes from an FX unit, so any unit watched earlier is released.
    DisconnectFXUnit();
    ui.mDescription->show();
    ui.mLogo->show();
    ui.mIOPortNumber->show();
    ui.mInSwitch->show();
}

// Puts the discovered surface's host prefix before the object name. If no surface object is
// available, the bare name is returned.
QByteArray cInsertSummaryWidget::SurfaceObjectName(const char* name)
{
    QByteArray prefix;
    if (cSurfaceDiscovery* discovery = cSurfaceDiscovery::Instance())
        if (cSurfaceDiscoveryObjectBase* object = discovery->GetSurfaceDiscoveryObject())
            prefix = object->GetHostPrefix();
    return prefix + name;
}

// Folds every connector on one device into a single name, so comparing two results tells whether
// they are on the same device. Unknown locations, including no socket, give an empty string.
QString cInsertSummaryWidget::GetShortLocationDescription(int location)
{
    switch (location) {
    case cSocket::LOC_SURFACE_LOCAL:
    case cSocket::LOC_SURFACE_CORVEX:
    case cSocket::LOC_SURFACE_IO_PORT_A:
    case cSocket::LOC_SURFACE_IO_PORT_B:
        return QStringLiteral("Surface");
    case cSocket::LOC_MIXRACK_LOCAL:
    case cSocket::LOC_MIXRACK_CORVEX_12:
    case cSocket::LOC_MIXRACK_CORVEX_34:
    case cSocket::LOC_MIXRACK_IO_PORT_A:
    case cSocket::LOC_MIXRACK_IO_PORT_B:
    case cSocket::LOC_MIXRACK_IO_PORT_C:
        return QStringLiteral("MixRack");
    default:
        return QString();
    }
}

// The send side matters only for local sockets, which show an output or an input XLR; the other
// connectors look the same in both directions. An unknown location gives a null pixmap.
QPixmap cInsertSummaryWidget::GetPixmapForLocation(int location, bool sendSide)
{
    switch (location) {
    case cSocket::LOC_SURFACE_LOCAL:
    case cSocket::LOC_MIXRACK_LOCAL:
        return QPixmap(sendSide ? QStringLiteral(":/Out xlr.png") : QStringLiteral(":/In xlr.png"));
    case cSocket::LOC_SURFACE_CORVEX:
    case cSocket::LOC_MIXRACK_CORVEX_12:
    case cSocket::LOC_MIXRACK_CORVEX_34:
        return QPixmap(QStringLiteral(":/RJ.png"));
    case cSocket::LOC_SURFACE_IO_PORT_A:
    case cSocket::LOC_SURFACE_IO_PORT_B:
    case cSocket::LOC_MIXRACK_IO_PORT_A:
    case cSocket::LOC_MIXRACK_IO_PORT_B:
    case cSocket::LOC_MIXRACK_IO_PORT_C:
        return QPixmap(QStringLiteral(":/I-O Port.png"));
    default:
        return QPixmap();
    }
}

// Ports are numbered in one run across both devices: MixRack A to C are 1 to 3 and surface A and B
// are 4 and 5. Other connectors give an empty string, which leaves the logo without a number.
QString cInsertSummaryWidget::GetIOPortNumber(int location)
{
    switch (location) {
    case cSocket::LOC_SURFACE_IO_PORT_A:
        return QStringLiteral("4");
    case cSocket::LOC_SURFACE_IO_PORT_B:
        return QStringLiteral("5");
    case cSocket::LOC_MIXRACK_IO_PORT_A:
        return QStringLiteral("1");
    case cSocket::LOC_MIXRACK_IO_PORT_B:
        return QStringLiteral("2");
    case cSocket::LOC_MIXRACK_IO_PORT_C:
        return QStringLiteral("3");
    default:
        return QString();
    }
}
