// MIDI strip matching speed: the mixed MIDI stream of the parser benchmark
// fed byte by byte through "MIDI Strip Matcher" with all 320 custom messages
// of the 32 MIDI strips set, read in the same 1024-byte pieces. The baseline
// is the landed MIDI parser over the same bytes (BM_MidiParse_Manager; run
// both with --benchmark_filter='MidiParse_Manager|MIDIStripMatcher').
#include "MidiBenchSupport.h"

#include "KRX/Surface/Core/MasterMIDIStripMatcher.h"
#include "QZNet/Core/QZNetMessage.h"

#include <benchmark/benchmark.h>

namespace {

// Counts the matches, then sends the value as usual.
class cCountingMIDIStripMatcher : public cMasterMIDIStripMatcher
{
public:
    void MIDIMatchTriggered(int identifier, const std::vector<UBYTE>& message) override
    {
        ++mMatches;
        cMasterMIDIStripMatcher::MIDIMatchTriggered(identifier, message);
    }
    int64_t mMatches = 0;
};

// The strips' custom messages: strip n listens on channel n % 16; its ten
// messages are controllers, a note, a program change and pitch bend.
std::vector<UBYTE> MIDIStripMatcherBenchPattern(int kind, int strip)
{
    const UBYTE channel = UBYTE(strip % 16);
    const UBYTE bank = UBYTE(strip / 16);
    switch (kind) {
    case 0:
        return {UBYTE(0xB0 | channel), UBYTE(0x07 + bank), 0xFF}; // fader
    case 1:
        return {UBYTE(0xB0 | channel), UBYTE(0x0A + bank), 0xFF}; // pan
    case 2:
        return {UBYTE(0x90 | channel), UBYTE(0x3C + bank), 0xFF}; // mute key as a note
    case 3:
        return {UBYTE(0xC0 | channel), 0xFF};
    case 4:
        return {UBYTE(0xE0 | channel), 0xFF, 0xFF};
    default:
        return {UBYTE(0xB0 | channel), UBYTE(0x10 + 8 * bank + kind), 0xFF};
    }
}

} // namespace

static void BM_MIDIStripMatcher_MixedStream(benchmark::State& state)
{
    sMidiBenchRouter router;
    const std::vector<UBYTE> stream = MidiBenchMixedStream();
    cMidiBenchBufferSource source(stream);
    UBYTE buffer[cAbstractMIDISendReceiver::kMaxReceiveBytes];
    int64_t matches = 0;
    {
        cCountingMIDIStripMatcher matcher;
        for (int kind = 0; kind < cMIDIStripMatcher::kSettingKinds; ++kind) {
            for (int strip = 0; strip < cMIDIStripMatcher::kStrips; ++strip) {
                const std::vector<UBYTE> pattern = MIDIStripMatcherBenchPattern(kind, strip);
                cQZNetMessage setting(UWORD(pattern.size() + 1));
                setting.SetDataBufferUBYTE(UBYTE(pattern.size()), 0);
                for (size_t i = 0; i < pattern.size(); ++i)
                    setting.SetDataBufferUBYTE(pattern[i], int(i + 1));
                setting.mMethod = UWORD(cMIDIStripMatcher::M_PATTERN_SETTING + cMIDIStripMatcher::Identifier(kind, strip));
                matcher.EntrypointMessage(setting);
            }
        }
        for (auto _ : state) {
            source.Rewind();
            while (!source.Done()) {
                const UWORD n = source.GetData(buffer);
                for (UWORD i = 0; i < n; ++i)
                    matcher.ProcessByte(buffer[i]);
            }
        }
        matches = matcher.mMatches;
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(stream.size()));
    state.counters["matches_per_pass"] =
        benchmark::Counter(state.iterations() ? double(matches) / double(state.iterations()) : 0.0);
}
BENCHMARK(BM_MIDIStripMatcher_MixedStream);
