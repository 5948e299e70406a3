/*
 * Lays out one meter strip per visible input channel and refills the page when the input
 * configuration changes. The static description configures the shared base page, whose Build and
 * RebuildStrips are called from here, while FillStrips supplies the strips. The list mStrips holds
 * the channel strips in channel order, without the gaps between groups.
 */
#include "KRX/TouchScreen/Forms/Metering/InputMeteringForm.h"

#include "KRX/KRXCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/ChannelStrips/ChannelStripWithMeters.h"
#include "KRX/KRXQtGUIComponents/ChannelStrips/StripLayoutManager.h"

#include <algorithm>
#include <cmath>

namespace {

const cSourcePointMeterPage::sPageDescription& InputPageDescription()
{
    static const cSourcePointMeterPage::sPageDescription description{
        "InputMeters", "cInputMeteringForm",
        QSize(789, 556), QSize(183, 20),
        QSize(439, 20), "Input",
        cMeteringSourcesSlaveQObject::METER_LOCATION_INPUT, cMeteringSourceSelectMenu::INPUT_CHANNEL,
        25};
    return description;
}

} // namespace

cInputMeteringForm::cInputMeteringForm(QWidget* parent) : cSourcePointMeterPage(InputPageDescription(), parent)
{
    // Called here and not left to the base constructor, where a virtual call would not yet reach
    // this class's FillStrips.
    Build();
    connect(cUIManagerHolder::Instance(), &cUIManagerHolder::InputConfigurationChanged, this,
            &cInputMeteringForm::InputConfigurationChanged);
}

void cInputMeteringForm::FillStrips(double scale)
{
    // No channel model yet: no strips, the empty area.
    cChannelManager* manager = cUIManagerHolder::Instance()->GetChannelManager();
    const QList<cChannel*> channels = manager ? manager->GetVisibleInputChannels() : QList<cChannel*>();
    const int n = channels.size();
    // Rows hold 24 strips: 49 channels need 3 rows, 765 before scaling, while 24 channels need 255
    // and get the minimum of 400.
    mStripLayoutManager->setFixedHeight(
        int(std::max(400 * scale, scale * std::ceil(double(n) / 24.0) * 255)));
    mStripLayoutManager->setFixedWidth(int(747 * scale));
    const int width = int(27 * scale);
    int position = 0;
    for (cChannel* channel : channels) {
        ++position;
        auto* strip = new cChannelStripWithMeters(channel, "Input", false, mSlave, width, int(11 * scale));
        strip->setMinimumWidth(width);
        mStrips.append(strip);
        mStripLayoutManager->AddStrip(strip);
        // Two groups of twelve a row, a narrow gap between them.
        if (position % 12 == 0 && position % 24 != 0) {
            auto* gap = new cChannelStripWidget(sChannelStripKey(), false, false, false, false, Qt::Horizontal, width);
            gap->SetIsFixedWidthSpacer(UWORD(int(4 * scale)));
            mStripLayoutManager->AddStrip(gap);
        }
    }
}

void cInputMeteringForm::InputConfigurationChanged()
{
    // FillStrips appends, so the old pointers have to go before the refill.
    mStrips.clear();
    RebuildStrips();
}
