// Runs the frame parser's fuzz checks over a fixed pseudo-random corpus, so
// that they run with every build, not only where libFuzzer exists.
#include "support/QZTestFixture.h"

#include "../../fuzz/FrameParserChecks.h"

#include <cstdio>
#include <random>
#include <string>
#include <unistd.h>

namespace {

std::string FramingFuzzCorpusHex(const std::vector<UBYTE>& bytes)
{
    std::string out;
    char digits[4];
    for (UBYTE b : bytes) {
        snprintf(digits, sizeof(digits), "%02X ", b);
        out += digits;
    }
    return out;
}

// Sends stdout and stderr to /dev/null while it lives: the damaged frames of
// a random corpus trace errors by the hundred thousand.
class cFramingFuzzCorpusSilence
{
public:
    cFramingFuzzCorpusSilence()
    {
        fflush(stdout);
        fflush(stderr);
        mSavedOut = dup(1);
        mSavedErr = dup(2);
        mNull = fopen("/dev/null", "w");
        if (mNull) {
            dup2(fileno(mNull), 1);
            dup2(fileno(mNull), 2);
        }
    }
    ~cFramingFuzzCorpusSilence()
    {
        fflush(stdout);
        fflush(stderr);
        dup2(mSavedOut, 1);
        dup2(mSavedErr, 2);
        close(mSavedOut);
        close(mSavedErr);
        if (mNull)
            fclose(mNull);
    }

private:
    int mSavedOut = -1;
    int mSavedErr = -1;
    FILE* mNull = nullptr;
};

} // namespace

// No event logger here: the corpus's error traces would only fill the test logger.
class FramingFuzzCorpusTest : public ::testing::Test {};

TEST_F(FramingFuzzCorpusTest, ACleanFrameDecodesAndPassesEveryCheck)
{
    const UBYTE frame[] = {0xF0, 0x00, 0x01, 0x00, 0x12, 0x00, 0x34, 0x10, 0x05, 0x00, 0x02, 0xF7, 0xE0, 0xF7};
    const FrameParserChecks::sResult result = FrameParserChecks::Run(frame, sizeof(frame));
    EXPECT_EQ(result.mFailure, nullptr) << result.mFailure;
    EXPECT_EQ(result.mMessages, 1u);
    EXPECT_EQ(result.mUtils, 0u);
}

TEST_F(FramingFuzzCorpusTest, ParserKeepsItsPropertiesOnAPseudoRandomCorpus)
{
    std::mt19937 random(20240611u);
    const UBYTE interesting[] = {0xF0, 0xF7, 0xE0, 0xE7, 0x00, 0xFF, 0x01, 0x03};
    // Mostly framing bytes and small values, so that lengths stay short.
    auto byte = [&]() -> UBYTE {
        const unsigned r = random();
        return (r & 3) ? interesting[(r >> 2) % sizeof(interesting)] : UBYTE(r >> 8);
    };
    std::vector<UBYTE> input;
    std::vector<UBYTE> payload;
    std::string failure;
    std::vector<UBYTE> failedInput;
    size_t messages = 0;
    size_t utils = 0;
    {
        cFramingFuzzCorpusSilence silence;
        for (int i = 0; i < 100000; ++i) {
            // Each input strings together loose bytes, whole message frames and
            // whole util frames, and then may have one byte changed: frames that
            // complete, frames broken anywhere, and frames the garbage runs into.
            input.clear();
            const int pieces = 1 + int(random() % 4);
            for (int p = 0; p < pieces; ++p) {
                payload.resize(random() % 9);
                for (UBYTE& b : payload)
                    b = byte();
                const size_t at = input.size();
                switch (random() % 3) {
                case 0:
                    for (size_t n = random() % 17; n > 0; --n)
                        input.push_back(byte());
                    break;
                case 1: {
                    cQZNetMessage message;
                    message.mConnectionId = UWORD(random());
                    message.mDestination = UWORD(random());
                    message.mSource = UWORD(random());
                    message.mMethod = UWORD(random());
                    message.SetData(payload.data(), UWORD(payload.size()));
                    input.resize(at + payload.size() + cConnectionBase::kMessageFrameOverhead);
                    cConnectionBase::WriteMessageFrame(message, input.data() + at);
                    break;
                }
                default:
                    input.resize(at + payload.size() + cConnectionBase::kUtilFrameOverhead);
                    cConnectionBase::WriteUtilFrame(payload.data(), UWORD(payload.size()), input.data() + at);
                    break;
                }
            }
            if (!input.empty() && random() % 4 == 0)
                input[random() % input.size()] = byte();

            const FrameParserChecks::sResult result = FrameParserChecks::Run(input.data(), input.size());
            messages += result.mMessages;
            utils += result.mUtils;
            if (result.mFailure) {
                failure = result.mFailure;
                failedInput = input;
                break;
            }
        }
    }
    EXPECT_TRUE(failure.empty()) << failure << "\n  input: " << FramingFuzzCorpusHex(failedInput);
    // The checks on decoded frames only mean something if the corpus decodes many.
    EXPECT_GT(messages, 50000u);
    EXPECT_GT(utils, 50000u);
}
