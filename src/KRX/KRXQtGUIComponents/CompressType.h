#pragma once
// The compressor types of a channel's compressor: each picks its own table of
// ratios on the compressor graphs; the curve maths is the same for all.
#include <QObject>

namespace CompressTypes {
Q_NAMESPACE
enum eCompressType : unsigned char {
    eCompressManualPeak = 0,
    eCompressManualRMS = 1,
    eCompressOpto = 2,
    eCompress16T = 3,
    eCompress16TVU = 4,
};
Q_ENUM_NS(eCompressType)
constexpr int kNumberOfCompressTypes = 5;
} // namespace CompressTypes

using CompressTypes::eCompressType;
