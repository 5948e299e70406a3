/*
 * Builds the constant grid and legend tables the graph draws from, plus its style. Frequencies are
 * logarithmic codes, so an octave is about 4608 codes wherever it lies: 21398 is labelled 100 and
 * 26007 is labelled 200. The counts passed next to the arrays have to be kept equal to their
 * lengths by hand.
 */
#include "KRX/KRXCommon/TouchScreen/FXUnits/DynEQGraphData.h"

#include "QtGUIComponents/Widgets/FontManager.h"

namespace DynEQGraphDataLocal {
const UWORD kDynEQFrequencyLines[] = {13395, 15307, 16791, 18002, 19028, 19915, 20698, 21398, 26007,
                                      28702, 30615, 32098, 33310, 34335, 35223, 36005, 36707, 41314,
                                      44009, 45922, 47406, 48617, 49643, 50530, 51313, 52014};
const int32_t kDynEQGainLines[] = {-12, -6, 6, 12};
const UWORD kDynEQMajorFrequencyLines[] = {21398, 36707, 52014};
const int32_t kDynEQMajorGainLines[] = {0};
} // namespace DynEQGraphDataLocal

using namespace DynEQGraphDataLocal;

const sGainFreqGraphLineDataWithLegend& cDynEQGraphData::Lines()
{
    // Static because the returned data is given this object's address; the four counts are the
    // array lengths in the same order, 26, 4, 3 and 1.
    static const sGainFreqGraphLineData lines(kDynEQFrequencyLines, kDynEQGainLines, kDynEQMajorFrequencyLines,
                                              kDynEQMajorGainLines, 26, 4, 3, 1);
    static const sGraphLegend frequencyLegend[] = {{16791, "50"}, {21398, "100"}, {26007, "200"}, {32098, "500"},
                                                   {36707, "1k"}, {41314, "2k"},  {47406, "5k"},  {52014, "10k"}};
    static const sGraphLegend gainLegend[] = {{-12, "-12"}, {-6, "-6"}, {0, "0"}, {6, "6"}, {12, "12"}};
    static const sGainFreqGraphLineDataWithLegend data(&lines, frequencyLegend, gainLegend, 8, 5);
    return data;
}

sGraphStyleData cDynEQGraphData::Style()
{
    return sGraphStyleData(cFontManager::Instance()->mFont10, 0, 3, 1, 0, QColor(0, 112, 0, 255),
                           QColor(0, 160, 80, 255), QColor(0, 0, 0, 255), QColor(230, 230, 230, 255));
}
