/*
 * Shows a simulated controller for the slot selected in the side's UI manager and ties it to that
 * slot's managers with parameter links sent to the system builder. A selection change queues
 * groups of work: remove the old screen and control links, then make the new ones. The idle wait
 * calls RunNextGroup, which runs one group per call in the order queued. LinkScreens and
 * LinkControls serve both making and removing; the remove argument, 0 or 1, decides which.
 */
#include "KRX/TouchScreen/Forms/Setup/IPController/IPCtlrSimulatorForm.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/IPCtlrStatusManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/IPCtlrUIManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/IPController/Sim/IPCtlrSimWidget.h"
#include "KRX/TouchScreen/Forms/Processing/BuilderIdleWait.h"
#include "KRX/TouchScreen/Forms/Setup/IPController/IPCtlrMainBackgroundForm.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/SystemBuilder.h"

#include <QCoreApplication>

#include <cstring>

void Ui_cIPCtlrSimulatorForm::setupUi(QWidget* form)
{
    if (form->objectName().isEmpty())
        form->setObjectName(QStringLiteral("cIPCtlrSimulatorForm"));
    form->resize(775, 520);
    form->setWindowTitle(QCoreApplication::translate("cIPCtlrSimulatorForm", "Form"));
    mBackgroundFrame = new QWidget(form);
    mBackgroundFrame->setObjectName(QStringLiteral("mBackgroundFrame"));
    mBackgroundFrame->setGeometry(7, 7, 758, 488);
}

cIPCtlrSimulatorForm::cIPCtlrSimulatorForm(bool mixRackSide, QWidget* parent)
    : cFormBase(parent), mUi(new Ui_cIPCtlrSimulatorForm), mMixRackSide(mixRackSide),
      mPrefix(mixRackSide ? QStringLiteral("SB Sim ") : QStringLiteral("SF Sim "))
{
    SetHelpTag("IPCtrlrSimulation");
    if (cUIManagerHolder::HasInstance()) {
        mUIManager = cUIManagerHolder::Instance()->GetIPCtlrUIManager(mixRackSide);
        mStatusManager = cUIManagerHolder::Instance()->GetIPCtlrStatusManager(mixRackSide);
    }
    Init();
    // Must exist before SelectedUnitChangedSlot is called below, because QueueGroup uses it
    // unchecked.
    mIdleWait = new cBuilderIdleWait([this] { RunNextGroup(); }, this);
    CreateUI();
    ConnectSignals();
    // Takes over the present selection, as the signal reports only later ones. It needs the
    // simulators made by CreateUI.
    SelectedUnitChangedSlot();
    cScreenScaling::ScaleWidget(this);
    cScreenScaling::ScaleWidgetUIChildren(this);
}

cIPCtlrSimulatorForm::~cIPCtlrSimulatorForm()
{
    // The page takes its links with it; queued in order, the builder makes
    // the removals after whatever it still has to do.
    mPending.clear();
    if (mCurrent) {
        // Called directly, not through QueueGroup, because the queue and the idle wait go away
        // with the page.
        LinkToLCDScreenManagers(1);
        LinkToSoftControlManager(1);
    }
    delete mUi;
}

void cIPCtlrSimulatorForm::Init()
{
    mSelectedType = eIPControllerLumo6;
    mSelectedSlot = 0;
    mLinks = sLinkTable();
    // Null means that no simulator is linked, so the first selection has nothing to remove.
    mCurrent = nullptr;
}

void cIPCtlrSimulatorForm::CreateUI()
{
    mUi->setupUi(this);
    mBackground = new cIPCtlrMainBackgroundForm(mUIManager, mStatusManager, mUi->mBackgroundFrame);
    const float s = float(cScreenScaling::GetScalingFactor());
    const struct {
        eIPControllerType mType;
        QSize mSize;
        const char* mModel;
    } models[] = {{eIPCtlrTypeLumo6, QSize(510, 410), "Lumo6 "}, {eIPCtlrTypeLumo8, QSize(640, 430), "Lumo8 "}};
    for (int i = 0; i < 2; ++i) {
        // The prefix sets the names of the two sides and models apart, for example "SB Sim Lumo6 "
        // and "SF Sim Lumo8 ".
        auto* simulator =
            new cIPCtlrSimWidget(models[i].mType, models[i].mSize, s, mPrefix + models[i].mModel, nullptr, this);
        // Centres the simulator on the unscaled 775 by 520 page: Lumo6 lands at (132, 55) and
        // Lumo8 at (67, 45), halves being cut off. The constructor scales the page afterwards.
        simulator->setGeometry((width() - models[i].mSize.width()) / 2, (height() - models[i].mSize.height()) / 2,
                               models[i].mSize.width(), models[i].mSize.height());
        simulator->hide();
        mSimulators[i] = simulator;
    }
}

void cIPCtlrSimulatorForm::ConnectSignals()
{
    if (mUIManager)
        connect(mUIManager, &cIPCtlrUIManager::SelectedUnitChanged, this,
                &cIPCtlrSimulatorForm::SelectedUnitChangedSlot);
}

cIPCtlrSimWidget* cIPCtlrSimulatorForm::GetSimulator(eIPControllerManagerType type) const
{
    return type == eIPControllerLumo6 || type == eIPControllerLumo8 ? mSimulators[type] : nullptr;
}

// The numbers in a row depend on each other. The second address is the first plus the first count:
// 0x100B + 19 = 0x101E, and 0x100B + 23 = 0x1022. The fourth is the third plus the third count:
// 0x111B + 12 = 0x1127, and 0x114D + 8 = 0x1155. A changed count therefore moves the address after
// it.
cIPCtlrSimulatorForm::sLinkTable cIPCtlrSimulatorForm::LinkTable(eIPControllerManagerType type)
{
    sLinkTable table;
    if (type == eIPControllerLumo6)
        table = {19, 19, 12, 6, 0x100B, 0x101E, 0x111B, 0x1127};
    else if (type == eIPControllerLumo8)
        table = {23, 23, 8, 8, 0x100B, 0x1022, 0x114D, 0x1155};
    return table;
}

void cIPCtlrSimulatorForm::SelectedUnitChangedSlot()
{
    if (!mUIManager)
        return;
    if (mCurrent) {
        // The old slot's links go with the selection they were made for.
        const sTarget old = Current();
        // The groups hold a copy of the old target, taken before the members are overwritten
        // below; by the time they run, the members describe the new selection.
        QueueGroup([this, old] { LinkScreens(old, 1); });
        QueueGroup([this, old] { LinkControls(old, 1); });
    }
    mSelectedType = mUIManager->GetModel();
    mSelectedSlot = mUIManager->GetSlot();
    for (cIPCtlrSimWidget* simulator : mSimulators)
        simulator->hide();
    mCurrent = GetSimulator(mSelectedType);
    if (!mCurrent) {
        QZ_ERROR("Invalid Manager Type");
        mLinks = sLinkTable();
        // Nothing new is queued for a type without a simulator, but removals for the old one may
        // be waiting; this starts them now.
        RunNextGroup();
        return;
    }
    mCurrent->show();
    mLinks = LinkTable(mSelectedType);
    QueueGroup([this] { LinkToLCDScreenManagers(0); });
    QueueGroup([this] { LinkToSoftControlManager(0); });
}

void cIPCtlrSimulatorForm::QueueGroup(std::function<void()> group)
{
    mPending.append(std::move(group));
    mIdleWait->Request();
}

// Asks for another call while work remains, so a change between two valid slots takes four calls:
// two removals, then two groups of new links. The empty test covers a call that arrives after the
// queue has drained. The group is taken off the list before it runs.
void cIPCtlrSimulatorForm::RunNextGroup()
{
    if (mPending.isEmpty())
        return;
    const std::function<void()> group = mPending.takeFirst();
    group();
    if (!mPending.isEmpty())
        mIdleWait->Request();
}

QString cIPCtlrSimulatorForm::UnitPrefix() const
{
    if (mMixRackSide) {
        const cStageBoxDiscoveryObjectBase* rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
        return rack ? QString::fromLatin1(rack->GetHostPrefix()) : QString();
    }
    const cSurfaceDiscoveryObjectBase* surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
    return surface ? QString::fromLatin1(surface->GetHostPrefix()) : QString();
}

// Slot and screen count from 0 but are named from 1: surface, Lumo6, slot 0, screen 2 gives the
// host prefix followed by "Surface Lumo6 - 1 LCD Screen Manager 03". The mix rack is spelled
// "Stagebox" here and "StageBox" in GetSoftControlManagerPath.
QString cIPCtlrSimulatorForm::GetLCDScreenManagerPath(eIPControllerManagerType type, UBYTE slot, UBYTE screen) const
{
    const QString manager = QString::asprintf("%s %s %d", mMixRackSide ? "Stagebox" : "Surface",
                                              type == eIPControllerLumo6 ? "Lumo6 -" : "Lumo8 -", int(slot) + 1);
    const QString screenManager =
        QString::asprintf("%s LCD Screen Manager %02d", manager.toLatin1().constData(), int(screen) + 1);
    return UnitPrefix() + screenManager;
}

QString cIPCtlrSimulatorForm::GetSoftControlManagerPath(eIPControllerManagerType type, UBYTE slot) const
{
    if (type != eIPControllerLumo6 && type != eIPControllerLumo8) {
        QZ_ERROR("Unknown Manager type");
        return QString();
    }
    // Here the slot has two digits: mix rack, Lumo8, slot 4 gives "StageBox Lumo8 Manager 05"
    // after the host prefix.
    return UnitPrefix() + QString::asprintf("%s Lumo%d Manager %02d", mMixRackSide ? "StageBox" : "Surface",
                                            type == eIPControllerLumo6 ? 6 : 8, int(slot) + 1);
}

// Queues one link command with the builder, or does nothing without a builder. Paths are cut at
// kPathSize - 1 bytes. To remove a link, the paths and parameters must be built as they were when
// it was made.
void cIPCtlrSimulatorForm::AddLink(const QString& source, UWORD sourceParameter, const QString& destination,
                                   UWORD destinationParameter, UBYTE remove, bool twoWay)
{
    cSystemBuilder* builder = gSystemBuilder;
    if (!builder)
        return;
    sParameterLinkingCommand command;
    std::strncpy(command.mSourcePath, source.toLatin1().constData(), sParameterLinkingCommand::kPathSize - 1);
    std::strncpy(command.mDestinationPath, destination.toLatin1().constData(),
                 sParameterLinkingCommand::kPathSize - 1);
    command.mSourceParameter = sourceParameter;
    command.mDestinationParameter = destinationParameter;
    command.mSync = 1;
    command.mDatagram = 0;
    command.mRemove = remove;
    builder->AddLinkCommandToList(command, twoWay);
}

cIPCtlrSimulatorForm::sTarget cIPCtlrSimulatorForm::Current() const
{
    return sTarget{mSelectedType, mSelectedSlot, mCurrent, mLinks};
}

void cIPCtlrSimulatorForm::LinkToLCDScreenManagers(UBYTE remove) { LinkScreens(Current(), remove); }

void cIPCtlrSimulatorForm::LinkToSoftControlManager(UBYTE remove) { LinkControls(Current(), remove); }

// Screens run one way, from the slot's screen manager to the simulator, with the same parameter
// number at both ends.
void cIPCtlrSimulatorForm::LinkScreens(const sTarget& target, UBYTE remove)
{
    if (!target.mSimulator)
        return;
    for (UWORD screen = 0; screen < target.mLinks.mScreens; ++screen) {
        const QString source = GetLCDScreenManagerPath(target.mType, target.mSlot, UBYTE(screen));
        const QString destination = target.mSimulator->GetLCDScreenNetObjectName(screen);
        for (UWORD p = 0; p < kScreenParameters; ++p)
            AddLink(source, UWORD(kFirstScreenParameter + p), destination, UWORD(kFirstScreenParameter + p), remove,
                    false);
    }
}

void cIPCtlrSimulatorForm::LinkControls(const sTarget& target, UBYTE remove)
{
    cIPCtlrSimWidget* simulator = target.mSimulator;
    if (!simulator)
        return;
    const sLinkTable& links = target.mLinks;
    const QString manager = GetSoftControlManagerPath(target.mType, target.mSlot);
    // Keys are the one group whose source is the simulator: key n drives parameter mFirstKey + n
    // of the manager.
    for (UWORD n = 0; n < links.mKeys; ++n)
        AddLink(simulator->GetSoftSwitchNetObjectName(n), 0x1000, manager, UWORD(links.mFirstKey + n), remove, false);
    for (UWORD n = 0; n < links.mLEDs; ++n)
        AddLink(manager, UWORD(links.mFirstLED + n), simulator->GetSoftLEDNetObjectName(n), 0x1000, remove, false);
    // Encoder values are linked both ways, so a turn on either side reaches the other. The ranges
    // below go to the same simulator objects, at 0x1002, but only from the manager.
    for (UWORD n = 0; n < links.mEncoders; ++n)
        AddLink(manager, UWORD(links.mFirstEncoderValue + n), simulator->GetCCNetObjectName(n), 0x1000, remove,
                true);
    for (UWORD n = 0; n < links.mEncoders; ++n)
        AddLink(manager, UWORD(links.mFirstEncoderRange + n), simulator->GetCCNetObjectName(n), 0x1002, remove,
                false);
}
