/*
 * Builds a page of meter strips for the visible FX sends and returns, and shows or hides each one
 * as its FX unit reports. The constructor makes the frame, fills it through CreateStrips and then
 * listens for mixer configuration changes, which throw the strip manager away and fill a new one.
 * The two strip lists double as counters: their size gives the next strip's position and the
 * number of its FX unit, so both must be empty when filling starts.
 */
#include "KRX/TouchScreen/Forms/Metering/FXMeteringForm.h"

#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/FXRack.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/FXUnit.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/ChannelStrips/ChannelStripWithMeters.h"
#include "KRX/KRXQtGUIComponents/ChannelStrips/StripLayoutManager.h"
#include "KRX/TouchScreen/Forms/Metering/MeterPageFrame.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"

#include <QHBoxLayout>

#include <algorithm>
#include <cmath>

cFXMeteringForm::cFXMeteringForm(QWidget* parent) : cFormBase(parent)
{
    SetHelpTag("FXMeters");
    setObjectName("cFXMeteringForm");
    const sMeterPageFrame frame = sMeterPageFrame::Make(this, QMargins(3, 0, 3, 0), true);
    mPanel = frame.mPanel;
    mPanelLayout = frame.mLayout;
    CreateStrips();
    connect(cUIManagerHolder::Instance(), &cUIManagerHolder::MixerConfigurationChanged, this,
            &cFXMeteringForm::MixerConfigurationChanged);
    setGeometry(cScreenScaling::GetScaledGeometry(0, 0, 790, 557));
}

cFXMeteringForm::~cFXMeteringForm() = default;

void cFXMeteringForm::CreateStrips()
{
    const double scale = cScreenScaling::GetScalingFactor();
    mStripLayoutManager = new cStripLayoutManager(false, 16, 2, true, false, false, false);
    mStripLayoutManager->setObjectName("mStripLayoutManager");
    mPanelLayout->addWidget(mStripLayoutManager);
    cScreenScaling::ScaleWidget(mPanel);

    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    cFXRack* rack = holder->GetFXRack();
    cChannelManager* manager = holder->GetChannelManager();
    const int width = int(scale * 40);
    const QList<cChannel*> sends = manager ? manager->GetVisibleFXSendChannels() : QList<cChannel*>();
    for (cChannel* channel : sends) {
        // Sizes are cut to whole pixels: at a scale of 1.5 a stereo send gets a 34 pixel meter and
        // a mono one 16, both in a 60 pixel strip.
        const int meterWidth = channel->IsStereo() ? int(scale * 23) : int(scale * 11);
        auto* strip = new cChannelStripWithMeters(channel, "Fx", true, nullptr, width, meterWidth);
        strip->setMinimumWidth(width);
        // The unit is the send's place in the list.
        cFXUnit* unit = rack ? rack->GetFXUnit(UBYTE(mSendStrips.size())) : nullptr;
        mStripLayoutManager->InsertStrip(strip, 0, UBYTE(mSendStrips.size()));
        mSendStrips.append(strip);
        // After the row has shown it.
        if (unit) {
            // The signal reports later changes, so the present state is read once here. The strip
            // is the receiver, so Qt drops the connection when the strip is deleted.
            strip->setVisible(unit->IsFXSendShort());
            connect(unit, &cFXUnit::FXSendIsShort, strip, &QWidget::setVisible);
        }
    }
    // Without sends the first row is still unused, so the returns take row 0 and no second row is
    // added.
    const UBYTE returnRow = sends.isEmpty() ? 0 : 1;
    if (!sends.isEmpty())
        mStripLayoutManager->AddNextRow();
    const QList<cChannel*> returns = manager ? manager->GetVisibleFXReturnChannels() : QList<cChannel*>();
    for (cChannel* channel : returns) {
        auto* strip = new cChannelStripWithMeters(channel, "Fx", true, nullptr, width, int(scale * 23));
        strip->setMinimumWidth(width);
        cFXUnit* unit = rack ? rack->GetFXUnit(UBYTE(mReturnStrips.size())) : nullptr;
        mStripLayoutManager->InsertStrip(strip, returnRow, UBYTE(mReturnStrips.size()));
        mReturnStrips.append(strip);
        if (unit) {
            strip->setVisible(unit->IsFXReturnShort());
            connect(unit, &cFXUnit::FXReturnIsShort, strip, &QWidget::setVisible);
        }
    }
    // Sends and returns fill separate rows of 16: 17 sends and 4 returns make 2 + 1 rows, 771 high
    // before scaling. A single row would give 257, so the minimum of 400 applies.
    const double rows = std::ceil(sends.size() / 16.0) + std::ceil(returns.size() / 16.0);
    mStripLayoutManager->setFixedHeight(int(scale * std::max(400.0, rows * 257)));
}

void cFXMeteringForm::Cleanup()
{
    // The next CreateStrips counts positions and FX units from the size of these lists, so they
    // have to start at 0 again.
    mSendStrips.clear();
    mReturnStrips.clear();
    delete mStripLayoutManager;
    mStripLayoutManager = nullptr;
}

void cFXMeteringForm::MixerConfigurationChanged()
{
    Cleanup();
    CreateStrips();
}
