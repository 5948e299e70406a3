/*
 * Supplies the strips of a source point meter page, whose fixed texts and sizes come from one
 * shared description. FillStrips asks MeteredMixChannels for the channels, adds their strips with
 * gaps at each change of type, and sizes the strip area from the number of places used. The page
 * listens to the UI manager holder, and a new mixer configuration has the strips rebuilt.
 */
#include "KRX/TouchScreen/Forms/Metering/MixMeteringForm.h"

#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/ChannelStrips/ChannelStripWithMeters.h"
#include "KRX/KRXQtGUIComponents/ChannelStrips/StripLayoutManager.h"

#include <algorithm>
#include <cmath>

namespace {

// Built on first use and kept for the life of the program, so the reference stays valid for the
// pages that are given it.
const cSourcePointMeterPage::sPageDescription& MixPageDescription()
{
    static const cSourcePointMeterPage::sPageDescription description{
        "MixMeters", "cMixMeteringForm",
        QSize(790, 557), QSize(170, 16),
        QSize(250, 16), "Mix",
        cMeteringSourcesSlaveQObject::METER_LOCATION_MIX, cMeteringSourceSelectMenu::MIX_CHANNEL,
        24};
    return description;
}

} // namespace

cMixMeteringForm::cMixMeteringForm(QWidget* parent) : cSourcePointMeterPage(MixPageDescription(), parent)
{
    // Called from this constructor's body because, during the base class's constructor, a virtual
    // call would not yet reach this class's FillStrips.
    Build();
    connect(cUIManagerHolder::Instance(), &cUIManagerHolder::MixerConfigurationChanged, this,
            &cMixMeteringForm::MixerConfigurationChanged);
}

QList<cChannel*> cMixMeteringForm::MeteredMixChannels()
{
    // Without a channel manager the list is empty, and FillStrips then leaves the page without
    // strips.
    cChannelManager* manager = cUIManagerHolder::Instance()->GetChannelManager();
    if (!manager)
        return {};
    QList<cChannel*> channels = manager->GetVisibleMixOutputChannels();
    channels.erase(std::remove_if(channels.begin(), channels.end(),
                                  [](cChannel* channel) {
                                      const auto type = channel->GetChannelStripKey().mType;
                                      return type == eMonoFXSendChannelStrip || type == eStereoFXSendChannelStrip;
                                  }),
                   channels.end());
    return channels;
}

void cMixMeteringForm::FillStrips(double scale)
{
    const QList<cChannel*> channels = MeteredMixChannels();
    if (channels.isEmpty())
        return;
    // The scroll area does not resize its widget: without a width of its own
    // the strips were squeezed into the manager's bare size hint.
    mStripLayoutManager->setFixedWidth(int(747 * scale));
    const int width = int(27 * scale);
    int places = 0;
    // No type has been seen yet, so the first strip gets no gap before it.
    int previousType = -1;
    for (cChannel* channel : channels) {
        const int type = int(channel->GetChannelStripKey().mType);
        // A strip-wide gap between groups, auxes, matrices, mains ...
        if (previousType >= 0 && type != previousType) {
            auto* gap = new cChannelStripWidget(sChannelStripKey(), false, false, false, false, Qt::Horizontal, width);
            gap->SetIsFixedWidthSpacer(UWORD(width));
            mStripLayoutManager->AddStrip(gap);
            ++places;
        }
        previousType = type;
        mStripLayoutManager->AddStrip(new cChannelStripWithMeters(channel, "Mix", true, mSlave, width, int(11 * scale)));
        ++places;
    }
    // Gaps count as places too. Thirty channels in three runs of types take 32 places, which round
    // up to two rows of 24 and give 510 before scaling; up to 24 places the minimum of 400
    // applies.
    mStripLayoutManager->setFixedHeight(int(scale * std::max(400.0, std::ceil(double(places) / 24.0) * 255)));
}

void cMixMeteringForm::MixerConfigurationChanged()
{
    RebuildStrips();
}
