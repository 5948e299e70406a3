// Feeds arbitrary bytes to the frame parser and aborts, for libFuzzer to
// report, when one of the parser's properties fails (FrameParserChecks.h).
#include "FrameParserChecks.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const FrameParserChecks::sResult result = FrameParserChecks::Run(data, size);
    if (result.mFailure) {
        fprintf(stderr, "Frame parser check failed: %s\n", result.mFailure);
        abort();
    }
    return 0;
}
