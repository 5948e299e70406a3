/*
 * Shows the selected channel's PEQ as four band panels and decides whether they are visible and
 * which frequency span they draw. Two switch drivers hold the input and the mix full-range flags.
 * A flag that changes is applied at once if it concerns the selected channel; otherwise it waits
 * in its driver until ChangeChannel reads it. The constructor creates the panels before CreateUI,
 * which initialises them and starts following the channel selection.
 */
#include "KRX/TouchScreen/Forms/South/Views/PEQ/SouthPEQView.h"

#include "KRX/KRXCommon/Surface/SouthConfig/SouthConfigData.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "KRX/TouchScreen/Forms/Processing/PEQOptionsForm.h"
#include "KRX/TouchScreen/Forms/South/Views/PEQ/SouthPEQPanel.h"
#include "QZNet/Core/Syscall.h"
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotSwitchDriver.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"

#include <QCoreApplication>

namespace SouthPEQViewLocal {
bool HasAnyPEQ(const cChannel* channel) { return channel && (channel->HasPEQ() || channel->HasFXUnitPEQ()); }

// FX returns take the input PEQ's attributes.
bool FollowsInputFlag(const cChannel* channel)
{
    return channel->GetChannelType() == cChannel::eInput || channel->GetChannelType() == cChannel::eFXReturn;
}

cChannel* SelectedChannel()
{
    // Without a holder there is no selection, and the flag setters then leave the panels alone.
    return cUIManagerHolder::HasInstance() ? cUIManagerHolder::Instance()->GetCurrentlySelectedChannel() : nullptr;
}
} // namespace SouthPEQViewLocal

cSouthPEQView::cSouthPEQView(int viewId, const cSouthConfigDataBase* config, QWidget* parent)
    : QWidget(parent), cSouthConfigurable(config), mViewId(viewId)
{
    std::array<QWidget*, cSouthPEQBand::kBands> row{};
    // The same pointers go into two arrays because the layout helper takes plain QWidget pointers,
    // and an array of panels does not convert to that type.
    for (size_t band = 0; band < mPanels.size(); ++band)
        row[band] = mPanels[band] = new cSouthPEQPanel(this);
    mSouthPanel = cSouthPEQBand::LayOutBandRow(this, "SouthPEQView", row, "mPEQPanel");
    CreateUI();
    // Runs last so that the children made in CreateUI already exist.
    cScreenScaling::ScaleWidgetUIChildren(this);
}

cSouthPEQView::~cSouthPEQView()
{
    // The drivers are created without a parent, so the view deletes them itself, holding the poll
    // lock while it does.
    cSyscallPollLocker lock;
    delete mInputFullRange;
    mInputFullRange = nullptr;
    delete mMixFullRange;
    mMixFullRange = nullptr;
}

cQtSignalSlotSwitchDriver* cSouthPEQView::MakeFullRangeDriver(const char* format, const QByteArray& attributes,
                                                              void (cSouthPEQView::*apply)(bool))
{
    // The format takes the view id as its one argument, so view 3 gets "South View 3 Input Full
    // Range Driver" and each view's drivers have names of their own.
    auto* driver = new cQtSignalSlotSwitchDriver(QString::asprintf(format, mViewId).toLocal8Bit().constData(), 50);
    // Connected before the link stands, so the first value is not missed.
    connect(driver, qOverload<bool>(&cQtSignalSlotSwitchDriver::ValueChanged), this, apply);
    driver->Link(attributes.constData(), kFullRangeParameter, 0, 1);
    return driver;
}

void cSouthPEQView::CreateUI()
{
    mSouthPanel->SetStyle("TRANSPARENT");
    mInputFullRange = MakeFullRangeDriver("South View %d Input Full Range Driver", cPEQOptionsForm::InputAttributesName(),
                                          &cSouthPEQView::SetInputFullRange);
    mMixFullRange = MakeFullRangeDriver("South View %d Mix Full Range Driver", cPEQOptionsForm::MixAttributesName(),
                                        &cSouthPEQView::SetMixFullRange);
    for (size_t band = 0; band < mPanels.size(); ++band) {
        // Band 0 becomes mode 9 and band 3 mode 12, the range Init expects.
        mPanels[band]->Init(mViewId, cSouthPEQBand::kLFMode + int(band),
                            QCoreApplication::translate("cUICommonTr", cSouthPEQBand::Token(UBYTE(band))));
        mPanels[band]->SetFont(cTouchScreenFontManager::Instance()->mPanelTitleStyle);
    }
    mHighlights = cSouthPEQBand::MakeHighlights(this);
    Reconfigure();
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    connect(holder, &cUIManagerHolder::ChannelChanged, this, &cSouthPEQView::ChangeChannel);
    // The signal reports only later changes, so the present selection is applied by hand. Both
    // full-range drivers must exist by now, as ChangeChannel reads them.
    ChangeChannel(holder->GetCurrentlySelectedChannel());
}

void cSouthPEQView::Reconfigure()
{
    // The cast gives null for a missing record or one of another kind, and the setting is then
    // off.
    const auto* record = dynamic_cast<const cSeparateGraphsConfigData*>(GetConfig());
    const bool show = record && record->mShowValuesOnChannelSelect;
    for (cSouthPEQPanel* panel : mPanels)
        panel->SetShowValuesWhenChangingChannel(show);
}

void cSouthPEQView::ChangeChannel(cChannel* channel)
{
    using namespace SouthPEQViewLocal;
    if (!HasAnyPEQ(channel)) {
        for (cSouthPEQPanel* panel : mPanels)
            panel->hide();
        return;
    }
    // The span is set before the panels are shown, since it may be left from a channel of the
    // other kind.
    SwitchToFullRange((FollowsInputFlag(channel) ? mInputFullRange : mMixFullRange)->GetValue());
    for (cSouthPEQPanel* panel : mPanels)
        panel->show();
}

void cSouthPEQView::SetInputFullRange(bool full)
{
    // With a mix selected, a new input flag changes nothing on screen; the next input channel
    // picks it up through GetValue.
    const cChannel* channel = SouthPEQViewLocal::SelectedChannel();
    if (channel && SouthPEQViewLocal::FollowsInputFlag(channel))
        SwitchToFullRange(full);
}

void cSouthPEQView::SetMixFullRange(bool full)
{
    const cChannel* channel = SouthPEQViewLocal::SelectedChannel();
    if (channel && channel->GetChannelType() == cChannel::eMix)
        SwitchToFullRange(full);
}

void cSouthPEQView::SwitchToFullRange(bool full)
{
    for (cSouthPEQPanel* panel : mPanels)
        panel->SwitchToFullRange(full);
}
