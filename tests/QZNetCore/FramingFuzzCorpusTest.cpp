// Runs the frame parser's fuzz entry over a fixed pseudo-random corpus, so
// that its checks run with every build, not only where libFuzzer exists.
#include "support/QZTestFixture.h"

#include "../../fuzz/FrameParserFuzz.cpp"

#include <cstdio>
#include <random>
#include <unistd.h>

// No event logger here: the damaged frames of a random corpus trace errors by
// the hundred thousand, which would only fill the test logger.
class FramingFuzzCorpusTest : public ::testing::Test {};

TEST_F(FramingFuzzCorpusTest, ParserSurvivesAndResynchronisesOnAPseudoRandomCorpus)
{
    std::mt19937 random(20240611u);
    const UBYTE interesting[] = {0xF0, 0xF7, 0xE0, 0xE7, 0x00, 0xFF, 0x01, 0x03};
    std::vector<UBYTE> input;

    // Their traces go to /dev/null while the corpus runs.
    fflush(stdout);
    fflush(stderr);
    const int savedOut = dup(1);
    const int savedErr = dup(2);
    FILE* null = fopen("/dev/null", "w");
    ASSERT_NE(null, nullptr);
    dup2(fileno(null), 1);
    dup2(fileno(null), 2);
    for (int i = 0; i < 200000; ++i) {
        const size_t size = random() % 64;
        input.resize(size);
        for (UBYTE& b : input) {
            const unsigned r = random();
            // Mostly framing bytes and small lengths, so that frames complete.
            b = (r & 3) ? interesting[(r >> 2) % sizeof(interesting)] : UBYTE(r >> 8);
        }
        LLVMFuzzerTestOneInput(input.data(), input.size());
    }
    fflush(stdout);
    fflush(stderr);
    dup2(savedOut, 1);
    dup2(savedErr, 2);
    close(savedOut);
    close(savedErr);
    fclose(null);
}
