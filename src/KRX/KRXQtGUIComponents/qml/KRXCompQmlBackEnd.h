/*
 * Declares a QQuickItem that holds the compressor settings as writable properties and offers the
 * resulting curve, make-up gain offset and drag point as read-only ones. QML binds the size and
 * settings; the setters recompute the results and emit the matching signals. The limits are
 * constant properties, so a binding to them is never re-evaluated on their account.
 */
#pragma once
// The compressor curve for QML: one row per pixel column, computed with the
// compressor graph widget's maths and ratio tables, for KRXCompGraph.qml to
// stroke on a Canvas. Registered as "KRXCompQmlBackEnd" in QZQml 1.0.
#include "Common/Qt/QZTypes.h"

#include <QList>
#include <QPointF>
#include <QQuickItem>

class cKRXCompQmlBackEnd : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(int numberOfRatios READ getNumberOfRatios CONSTANT)
    Q_PROPERTY(ushort minThresholdOffsetDB READ getMinThresholdOffsetDB CONSTANT)
    Q_PROPERTY(ushort maxThresholdOffsetDB READ getMaxThresholdOffsetDB CONSTANT)
    Q_PROPERTY(ushort minMakeupGainOffsetDB READ getMinMakeupGainOffsetDB CONSTANT)
    Q_PROPERTY(ushort maxMakeupGainOffsetDB READ getMaxMakeupGainOffsetDB CONSTANT)
    // The input window of the curve: column 0 is minDB, the right edge maxDB.
    Q_PROPERTY(double minDB READ getMinDB CONSTANT)
    Q_PROPERTY(double maxDB READ getMaxDB CONSTANT)
    Q_PROPERTY(double widthInPixels READ getWidthInPixels WRITE setWidthInPixels NOTIFY widthInPixelsChanged)
    Q_PROPERTY(double heightInPixels READ getHeightInPixels WRITE setHeightInPixels NOTIFY heightInPixelsChanged)
    Q_PROPERTY(float makeUpGain READ getMakeUpGain WRITE setMakeUpGain NOTIFY makeUpGainChanged)
    Q_PROPERTY(float threshold READ getThreshold WRITE setThreshold NOTIFY thresholdChanged)
    Q_PROPERTY(int ratio READ getRatio WRITE setRatio NOTIFY ratioChanged)
    Q_PROPERTY(bool softKnee READ getSoftKnee WRITE setSoftKnee NOTIFY softKneeChanged)
    Q_PROPERTY(bool bypassed READ getBypassed WRITE setBypassed NOTIFY bypassedChanged)
    Q_PROPERTY(int type READ getType WRITE setType NOTIFY typeChanged)
    Q_PROPERTY(QList<qreal> yPixelCoords READ getYPixelCoords NOTIFY yPixelCoordsChanged)
    Q_PROPERTY(int yPixelMakeupGain READ getYPixelMakeupGain NOTIFY yPixelMakeupGainChanged)
    Q_PROPERTY(QPointF thresholdDragPoint READ getThresholdDragPoint NOTIFY thresholdDragPointChanged)

public:
    // Also the highest index setRatio accepts, so the ratio runs from 0 to 40.
    static constexpr int kNumberOfRatios = 40;
    // The codes have 256 steps per dB with 0x8000 at 0 dB: 0x5200 is 0x2E00 below it, 11776 / 256
    // = 46 dB down, and 0x9200 is 0x1200 above it, 18 dB up.
    static constexpr UWORD kMinThresholdCode = 0x5200;  // -46 dB
    static constexpr UWORD kMaxThresholdCode = 0x9200;  // +18 dB
    static constexpr UWORD kMinMakeupGainCode = 0x6E00; // -18 dB
    static constexpr UWORD kMaxMakeupGainCode = 0x9200; // +18 dB

    explicit cKRXCompQmlBackEnd(QQuickItem* parent = nullptr);

    int getNumberOfRatios() const { return mNumberOfRatios; }
    // This getter and the next three return the raw codes, not dB, so QML has to convert them
    // before showing a value.
    UWORD getMinThresholdOffsetDB() const { return kMinThresholdCode; }
    UWORD getMaxThresholdOffsetDB() const { return kMaxThresholdCode; }
    UWORD getMinMakeupGainOffsetDB() const { return kMinMakeupGainCode; }
    UWORD getMaxMakeupGainOffsetDB() const { return kMaxMakeupGainCode; }
    double getMinDB() const;
    // Together with getMinDB this spans kRangeDB, the same range that the row scale in the source
    // file divides the height by.
    double getMaxDB() const { return 0.0; }
    double getWidthInPixels() const { return mWidthInPixels; }
    double getHeightInPixels() const { return mHeightInPixels; }
    float getMakeUpGain() const { return mMakeUpGain; }
    float getThreshold() const { return mThreshold; }
    int getRatio() const { return mRatio; }
    bool getSoftKnee() const { return mSoftKnee; }
    bool getBypassed() const { return mBypassed; }
    int getType() const { return mType; }
    int getYPixelMakeupGain() const { return mYPixelMakeupGain; }
    QPointF getThresholdDragPoint() const { return mThresholdDragPoint; }

    void setWidthInPixels(double width);
    void setHeightInPixels(double height);
    void setMakeUpGain(float gain);
    void setThreshold(float threshold);
    void setRatio(int ratio);
    void setSoftKnee(bool softKnee);
    void setBypassed(bool bypassed);
    void setType(int type);

    // Invokable so that QML can force a rebuild; the setters for size, threshold, ratio, knee and
    // type already call it.
    Q_INVOKABLE void updateLineCalculation();
    Q_INVOKABLE QList<qreal> getYPixelCoords() const { return mYPixelCoords; }

signals:
    void widthInPixelsChanged();
    void heightInPixelsChanged();
    void makeUpGainChanged();
    void thresholdChanged();
    void ratioChanged();
    void softKneeChanged();
    void bypassedChanged();
    void typeChanged();
    void yPixelCoordsChanged();
    void yPixelMakeupGainChanged();
    void thresholdDragPointChanged();

private:
    // Set only in the constructor and not owned; it does not follow a later change of the item's
    // visual parent.
    QQuickItem* mParentItem;
    QList<qreal> mYPixelCoords;
    int mYPixelMakeupGain = 0;
    // Until a width above zero arrives, the curve is an empty list, whatever the other settings
    // are.
    double mWidthInPixels = 0;
    double mHeightInPixels = 0;
    float mMakeUpGain = 0;
    float mThreshold = 0;
    int mRatio = 0;
    bool mSoftKnee = false;
    bool mBypassed = false;
    int mType = 0;
    int mNumberOfRatios = kNumberOfRatios;
    // Item coordinates; x is half a pixel left of the column where the knee was found.
    QPointF mThresholdDragPoint;
};

// Registers the QML types of the interface components once per process.
void RegisterKRXQtGUIComponentsQmlTypes();
