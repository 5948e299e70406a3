/*
 * Turns compressor settings into a polyline for QML, one row per pixel column, plus a point for
 * dragging the threshold. Setters store a value, emit its change signal and, where the value
 * shapes the curve, run updateLineCalculation, which rebuilds the whole list from the stored
 * members. A handler on such a value's own signal still sees the previous curve, so
 * yPixelCoordsChanged is the signal to redraw on.
 */
#include "KRX/KRXQtGUIComponents/qml/KRXCompQmlBackEnd.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXQtGUIComponents/CompressType.h"
#include "KRX/KRXQtGUIComponents/CompressorCurve.h"
#include "KRX/KRXQtGUIComponents/IPController/Sim/IPCtlrSimResources.h"

#include <QtQml>

#include <cmath>

cKRXCompQmlBackEnd::cKRXCompQmlBackEnd(QQuickItem* parent) : QQuickItem(parent), mParentItem(parent) {}

double cKRXCompQmlBackEnd::getMinDB() const { return -double(CompressorCurve::kRangeDB); }

void cKRXCompQmlBackEnd::setWidthInPixels(double width)
{
    mWidthInPixels = width;
    emit widthInPixelsChanged();
    updateLineCalculation();
}

void cKRXCompQmlBackEnd::setHeightInPixels(double height)
{
    mHeightInPixels = height;
    emit heightInPixelsChanged();
    updateLineCalculation();
}

// The pixel offset is truncated toward zero: at 5 rows per dB, a gain of 1.5 gives -7.
void cKRXCompQmlBackEnd::setMakeUpGain(float gain)
{
    mMakeUpGain = gain;
    emit makeUpGainChanged();
    // Negative for a positive gain: the line moves up.
    mYPixelMakeupGain = int(mHeightInPixels / -double(CompressorCurve::kRangeDB) * gain);
    emit yPixelMakeupGainChanged();
}

// Every value that shapes the curve computes it again here, once it is
// stored: a handler on the graph's own property ran before the binding that
// brings the value here, and drew the curve of the value before.
void cKRXCompQmlBackEnd::setThreshold(float threshold)
{
    mThreshold = threshold;
    emit thresholdChanged();
    updateLineCalculation();
}

void cKRXCompQmlBackEnd::setRatio(int ratio)
{
    // Index 40 itself passes; values outside are clamped, 57 to 40 and -3 to 0, whereas setType
    // refuses them.
    if (ratio < 0 || ratio > mNumberOfRatios) {
        QZ_ERROR("KRXCompQmlBackEnd: ratio index %d out of range", ratio);
        ratio = ratio < 0 ? 0 : mNumberOfRatios;
    }
    mRatio = ratio;
    emit ratioChanged();
    updateLineCalculation();
}

void cKRXCompQmlBackEnd::setSoftKnee(bool softKnee)
{
    mSoftKnee = softKnee;
    emit softKneeChanged();
    updateLineCalculation();
}

void cKRXCompQmlBackEnd::setBypassed(bool bypassed)
{
    mBypassed = bypassed;
    emit bypassedChanged();
}

void cKRXCompQmlBackEnd::setType(int type)
{
    if (type < 0 || type >= CompressTypes::kNumberOfCompressTypes) {
        QZ_ERROR("KRXCompQmlBackEnd: compressor type %d out of range", type);
        return;
    }
    mType = type;
    emit typeChanged();
    updateLineCalculation();
}

void cKRXCompQmlBackEnd::updateLineCalculation()
{
    mYPixelCoords.clear();
    // The negated test also catches a NaN width.
    if (!(mWidthInPixels > 0)) {
        emit yPixelCoordsChanged();
        return;
    }
    const CompressorCurve::sCurveSetup setup = CompressorCurve::Prepare(mThreshold, mType, mRatio, mSoftKnee);
    const double rowsPerDB = mHeightInPixels / double(CompressorCurve::kRangeDB);
    const float width = float(mWidthInPixels);
    bool kneeFound = false;
    for (int i = 0; i < mWidthInPixels; ++i) {
        float knee = 0;
        const float output = CompressorCurve::Output(setup, CompressorCurve::InputAt(i, width), &knee);
        // The output is a linear level: 1.0 lands on row 0, and 0.5, about 6.02 dB down, on row
        // 30.1 at 5 rows per dB.
        const qreal row = (-20.0 * std::log10(double(output))) * rowsPerDB;
        mYPixelCoords.append(row);
        // The first column with a non-negative knee wins; without one the old point stays.
        if (!kneeFound && knee >= 0) {
            mThresholdDragPoint = QPointF(i - 0.5, row);
            kneeFound = true;
        }
    }
    emit yPixelCoordsChanged();
    emit thresholdDragPointChanged();
}

void RegisterKRXQtGUIComponentsQmlTypes()
{
    // The static's initialiser runs once, so later calls register nothing again.
    static const bool sDone = [] {
        qmlRegisterType<cKRXCompQmlBackEnd>("QZQml", 1, 0, "KRXCompQmlBackEnd");
        InitIPCtlrSimResources();
        return true;
    }();
    (void)sDone;
}
