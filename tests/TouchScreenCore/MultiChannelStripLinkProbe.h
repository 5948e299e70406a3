#pragma once
// The link commands a Bank page strip queues on the system builder, read
// back as tuples so that tests compare whole link sets.
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/SystemBuilder.h"
#include "support/ProbeNetObject.h"

#include <functional>
#include <string>
#include <tuple>
#include <vector>

// source, parameter, destination, parameter, remove, sync
using tStripLink = std::tuple<std::string, UWORD, std::string, UWORD, int, int>;

inline std::vector<tStripLink> QueuedStripLinks()
{
    std::vector<tStripLink> links;
    for (const sParameterLinkingCommand& c : gSystemBuilder->GetQueuedCommands())
        links.emplace_back(c.mSourcePath, c.mSourceParameter, c.mDestinationPath, c.mDestinationParameter, c.mRemove,
                           c.mSync);
    return links;
}

// The links whose source (`fromSource`) or destination is `name`.
inline std::vector<tStripLink> StripLinksOf(const std::vector<tStripLink>& links, const std::string& name,
                                            bool fromSource)
{
    std::vector<tStripLink> out;
    for (const tStripLink& link : links)
        if ((fromSource ? std::get<0>(link) : std::get<2>(link)) == name)
            out.push_back(link);
    return out;
}

inline size_t RemovedStripLinks(const std::vector<tStripLink>& links)
{
    size_t removed = 0;
    for (const tStripLink& link : links)
        removed += size_t(std::get<4>(link));
    return removed;
}

// The parameters of an engine PEQ of `bands` bands that a strip's EQ curve
// links to, holding values of the widths the curve reads.
constexpr UWORD kStripPEQProbeParameters = 40;
inline void FillStripPEQProbe(cProbeNetObject* peq, int bands)
{
    const std::vector<UBYTE> word{0x80, 0x00};
    peq->SetParameter(4099, {0}, false);
    for (int i = 0; i < bands; ++i) {
        peq->SetParameter(UWORD(4102 + i), word, false);
        peq->SetParameter(UWORD(4102 + bands + i), word, false);
        // The width is an index into the curve's table.
        peq->SetParameter(UWORD(4102 + 2 * bands + i), {0x00, 0x10}, false);
        peq->SetParameter(UWORD(4102 + 3 * bands + i), {0}, false);
        peq->SetParameter(UWORD(4102 + 5 * bands + i), {0}, false);
        peq->SetParameter(UWORD(4102 + 6 * bands + i), {0x29, 0xCB, 0xDD, 0x2E}, false);
    }
}

// What the mix rack stand-in's compressors say of the compressor type
// parameter, which they do not carry.
inline const std::vector<const char*>& StripStandInLimits()
{
    static const std::vector<const char*> limits{"Add Parameter out of range", "Remove Parameter out of range",
                                                 "SourceMethod: 4104", ", Method: 4096"};
    return limits;
}

// Stand-ins of the engine objects that the strip of a mix or FX return links
// to, made by `probe` (name, parameter count).
inline void StripEngineStandIns(cChannel* channel,
                                const std::function<cProbeNetObject*(const std::string&, UWORD)>& probe)
{
    if (!channel || !channel->IsVisible())
        return;
    if (channel->IsFXReturnKind()) {
        FillStripPEQProbe(probe(channel->GetFXUnitPEQIntermediateName(), kStripPEQProbeParameters),
                          channel->GetNumberOfParamEQBands());
        return;
    }
    if (!channel->IsMixKind() || channel->IsFX())
        return;
    const std::vector<UBYTE> word{0x80, 0x00};
    probe(channel->GetDigitalAttenuatorName().toStdString(), 2)->SetParameter(4097, {0}, false);
    cProbeNetObject* comp = probe(channel->GetCompIntermediateName(), 10);
    for (UWORD p : {4096, 4102})
        comp->SetParameter(p, word, false);
    // The ratio is an index into the curve's table.
    comp->SetParameter(4098, {0x00, 0x05}, false);
    for (UWORD p : {4097, 4103, 4104})
        comp->SetParameter(p, {0}, false);
    FillStripPEQProbe(probe(channel->GetPEQIntermediateName(), kStripPEQProbeParameters),
                      channel->GetNumberOfParamEQBands());
}

// Values for the pan rotaries of the surface's bank switchers, which the
// strips' pan drivers ask for when linked.
template <typename tSurface> void PanRotaryStandIns(const tSurface& surface)
{
    for (int bank = 0; bank < 3; ++bank)
        if (cProbeNetObject* switcher = surface.Switcher(bank))
            for (UWORD strip = 0; strip < 12; ++strip)
                switcher->SetParameter(UWORD(4257 + strip), {0x00, 37}, false);
}
