/*
 * Prepare turns the user's settings into constants once per curve, and Output applies them to one
 * level at a time in the logarithmic domain.
 */
#include "KRX/KRXQtGUIComponents/CompressorCurve.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXQtGUIComponents/CompressorRatioTables.h"

#include <algorithm>

namespace CompressorCurve {

sCurveSetup Prepare(float thresholdDB, int compressType, int ratioIndex, bool softKnee)
{
    sCurveSetup setup;
    setup.mLogThreshold = std::log(std::pow(10.0, double(thresholdDB - kThresholdShiftDB) / 20.0));
    const double ratio = CompressorRatioTables::Value(compressType, ratioIndex);
    // Ratio 4 gives -0.75; ratio 1 gives 0, which leaves the level unchanged.
    setup.mSlope = float(1.0 / ratio - 1.0);
    if (softKnee) {
        setup.mQ2 = 0.5264911651611328f;
        setup.mQ1 = 0.5788067579269409f;
        setup.mQ0 = 0.05261576175689697f;
    } else {
        setup.mQ2 = 0.0f;
        setup.mQ1 = 1.0f;
        setup.mQ0 = 0.0f;
    }
    return setup;
}

float Output(const sCurveSetup& setup, float input, float* knee)
{
    if (input < 0.0f)
        QZ_ERROR("cCompressorGraphWidget::ChangeValue - FractionalInput is %02d", int(input));
    // Input must be above zero for the logarithm. The factor 1/16 is undone by the power of 16
    // below. With a hard knee, threshold 0 dB and ratio 4, input 1.0 comes out near 0.211, which
    // is -18 + 18 / 4 = -13.5 dB.
    const float u = std::log(input) * 0.0625f - float(setup.mLogThreshold * 0.0625);
    const float f = setup.mQ2 * u * u + setup.mQ1 * u + setup.mQ0;
    if (knee)
        *knee = f;
    const float g = std::max(0.0f, f) * setup.mSlope;
    const float gain = std::pow(std::exp(g), 16.0f);
    const float output = input * gain;
    if (output < 0.0f)
        QZ_ERROR("cCompressorGraphWidget::ChangeValue - GROutput * FractionalInput is %02d", int(output));
    return output;
}

} // namespace CompressorCurve
