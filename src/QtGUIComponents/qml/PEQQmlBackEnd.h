/*
 * Turns band settings into one list of coloured vertices: curves are held as point lists in
 * pixels, BuildStrip walks them, and updatePaintNode copies the result into a scene-graph node.
 * Axis limits are plain frequencies and whole decibels, while bands carry encoded words, so values
 * pass through the axis functions before anything is drawn. The drawing methods are const and
 * append to the strip they are given, which makes call order the stacking order: bands first, then
 * the combined curve, then the zero line. Clipping must come last, one item edge per pass.
 */
#pragma once
// The parametric EQ graph item: one curve per band, their combined response,
// a frequency and gain scale and a drag handle per band, all drawn as one
// scene-graph triangle strip. Driver values and user edits only mark bands
// dirty; the 20 ms tick recomputes the dirty ones and asks for one redraw.
#include "Common/Qt/QZTypes.h"

#include <QColor>
#include <QList>
#include <QPointF>
#include <QQmlListProperty>
#include <QQuickItem>
#include <QSGGeometry>

#include <vector>

class cPEQDriverInterface;
class cPEQQmlBandBase;
class cPEQScaleText;
class QTimer;

// A band works out its own response; the drawing here just reads the finished points through the
// band's Curve(), so no filter is evaluated while the strip is built.
class cPEQQmlBackEnd : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(cPEQDriverInterface* driver READ driver WRITE setDriver NOTIFY driverChanged)
    Q_PROPERTY(QString svgPathDataScaleMinor READ svgPathDataScaleMinor NOTIFY svgPathDataScaleMinorChanged)
    Q_PROPERTY(QString svgPathDataScaleMajor READ svgPathDataScaleMajor NOTIFY svgPathDataScaleMajorChanged)
    Q_PROPERTY(QString svgPathDataScaleZero READ svgPathDataScaleZero NOTIFY svgPathDataScaleZeroChanged)
    Q_PROPERTY(QQmlListProperty<cPEQScaleText> scaleTextList READ scaleTextList NOTIFY scaleTextListChanged)
    Q_PROPERTY(QQmlListProperty<cPEQQmlBandBase> bandList READ bandList NOTIFY bandListChanged)
    Q_PROPERTY(double zeroYPos READ zeroYPos NOTIFY zeroYPosChanged)
    Q_PROPERTY(int gainRangeMin READ gainRangeMin WRITE setGainRangeMin)
    Q_PROPERTY(int gainRangeMax READ gainRangeMax WRITE setGainRangeMax)
    Q_PROPERTY(QColor combinedColor READ combinedColor WRITE setCombinedColor NOTIFY combinedColorChanged)
    Q_PROPERTY(QColor combinedFillColor READ combinedFillColor WRITE setCombinedFillColor NOTIFY
                   combinedFillColorChanged)
    Q_PROPERTY(bool fillCurves READ fillCurves WRITE setFillCurves NOTIFY fillCurvesChanged)
    Q_PROPERTY(bool overviewMode READ overviewMode WRITE setOverviewMode NOTIFY overviewModeChanged)
    Q_PROPERTY(float thickLineWidth READ thickLineWidth WRITE setThickLineWidth NOTIFY thickLineWidthChanged)
    Q_PROPERTY(int dragPointRadius READ dragPointRadius WRITE setDragPointRadius NOTIFY dragPointRadiusChanged)
    Q_PROPERTY(QColor grayFillColor READ grayFillColor WRITE setGrayFillColor NOTIFY grayFillColorChanged)
    Q_PROPERTY(QColor grayLineColor READ grayLineColor WRITE setGrayLineColor NOTIFY grayLineColorChanged)
    Q_PROPERTY(bool fillFromMin READ fillFromMin WRITE setFillFromMin NOTIFY fillFromMinChanged)
    Q_PROPERTY(bool allowSizeChanges READ allowSizeChanges WRITE setAllowSizeChanges NOTIFY
                   allowSizeChangesChanged)
    Q_PROPERTY(float xScaleMargin READ xScaleMargin WRITE setXScaleMargin NOTIFY xScaleMarginChanged)
    Q_PROPERTY(float yScaleMargin READ yScaleMargin WRITE setYScaleMargin NOTIFY yScaleMarginChanged)
    Q_PROPERTY(bool showDragHandles READ showDragHandles WRITE setShowDragHandles NOTIFY showDragHandlesChanged)
    Q_PROPERTY(bool drawCombinedCurve READ drawCombinedCurve WRITE setDrawCombinedCurve NOTIFY
                   drawCombinedCurveChanged)
public:
    // A vector rather than a linked list: the strip is only ever appended to
    // and walked in order, and a node per vertex would dominate the cost.
    using tStrip = std::vector<QSGGeometry::ColoredPoint2D>;

    explicit cPEQQmlBackEnd(QQuickItem* parent = nullptr);
    ~cPEQQmlBackEnd() override;

    cPEQDriverInterface* driver() const { return mDriver; }
    void setDriver(cPEQDriverInterface* driver);
    QString svgPathDataScaleMinor() const { return mScaleMinor; }
    QString svgPathDataScaleMajor() const { return mScaleMajor; }
    QString svgPathDataScaleZero() const { return mScaleZero; }
    QQmlListProperty<cPEQScaleText> scaleTextList();
    QQmlListProperty<cPEQQmlBandBase> bandList();
    double zeroYPos() const;
    int gainRangeMin() const { return mGainAxisMin; }
    // The int from QML is narrowed to a signed byte, so the limit must lie between -128 and 127.
    void setGainRangeMin(int dB) { mGainAxisMin = static_cast<SBYTE>(dB); }
    int gainRangeMax() const { return mGainAxisMax; }
    void setGainRangeMax(int dB) { mGainAxisMax = static_cast<SBYTE>(dB); }
    QColor combinedColor() const { return mCombinedColor; }
    void setCombinedColor(const QColor& c);
    QColor combinedFillColor() const { return mCombinedFillColor; }
    void setCombinedFillColor(const QColor& c);
    bool fillCurves() const { return mFillCurves; }
    void setFillCurves(bool fill);
    bool overviewMode() const { return mOverviewMode; }
    void setOverviewMode(bool on) { mOverviewMode = on; }
    float thickLineWidth() const { return mThickLineWidth; }
    void setThickLineWidth(float w) { mThickLineWidth = w; }
    int dragPointRadius() const { return mDragPointRadius; }
    void setDragPointRadius(int r) { mDragPointRadius = r; }
    QColor grayFillColor() const { return mGrayFillColor; }
    void setGrayFillColor(const QColor& c) { mGrayFillColor = c; }
    QColor grayLineColor() const { return mGrayLineColor; }
    void setGrayLineColor(const QColor& c) { mGrayLineColor = c; }
    bool fillFromMin() const { return mFillFromMin; }
    void setFillFromMin(bool on) { mFillFromMin = on; }
    bool allowSizeChanges() const { return mAllowSizeChanges; }
    void setAllowSizeChanges(bool allow);
    float xScaleMargin() const { return mXScaleMargin; }
    void setXScaleMargin(float margin);
    float yScaleMargin() const { return mYScaleMargin; }
    void setYScaleMargin(float margin);
    bool showDragHandles() const { return mShowDragHandles; }
    void setShowDragHandles(bool show);
    bool drawCombinedCurve() const { return mDrawCombinedCurve; }
    void setDrawCombinedCurve(bool draw);

    Q_INVOKABLE void setQMLPEQObjectAndStart(QQuickItem* item);
    Q_INVOKABLE void setPinchDelta(double millimetres);

    // Band list operations, as QML's list property performs them.
    void AppendBand(cPEQQmlBandBase* band);
    void ClearBands();
    const std::vector<cPEQQmlBandBase*>& Bands() const { return mBandVector; }

    // Axes.
    float YOfGain(double dB) const;
    double GainAtRow(double y) const;
    UWORD FrequencyCodeAtColumn(int x) const;
    float XOfFrequencyCode(UWORD code) const;
    int PixelWidth() const { return mWidth; }
    int PixelHeight() const { return mHeight; }
    const std::vector<QPointF>& CombinedCurve() const { return mCombinedCurve; }
    const QList<cPEQScaleText*>& ScaleTexts() const { return mScaleTexts; }
    bool IsFullyBypassed() const { return mFullyBypassed; }

    GAIN GetBandGain(uint index) const;
    UWORD GetBandFreq(uint index) const;
    UWORD GetBandWidth(uint index) const;
    UWORD GetBandFreqRangeMin(uint index) const;
    UWORD GetBandFreqRangeMax(uint index) const;
    UBYTE GetBandType(uint index) const;

    static std::vector<QPointF> SimplifyCurve(const std::vector<QPointF>& points);
    static double PerpendicularDistanceSquared(const QPointF& p, const QPointF& a, const QPointF& b);

    // Drawing into a strip.
    void DrawBand(const cPEQQmlBandBase* band, double baseline, bool fill, tStrip& strip) const;
    // Appends both soft halves, sharing one set of normals. Each half reaches width / 2 from the
    // curve, so a width of 2 fades out one pixel either side. Fewer than two points append
    // nothing, as there is no segment to take a normal from.
    void DrawLine(const std::vector<QPointF>& points, QColor colour, float width, tStrip& strip) const;
    // With side true the fade lies along (-dy, dx) of the travel direction. For a line running
    // left to right that is (0, 1), below the line since y grows downwards; false gives the upper
    // half.
    void DrawLineHalf(const std::vector<QPointF>& points, QColor colour, float width, bool side,
                      tStrip& strip) const;
    // Emits a curve and baseline vertex pair per point. Where a segment crosses the baseline an
    // extra pair is put at the crossing, or the quad there would twist: from (10,150) to (20,170)
    // with baseline 160 it lands at x = 15.
    void DrawFill(double baseline, const std::vector<QPointF>& points, QColor colour, tStrip& strip) const;
    // The ring is closed by repeating its first point. A selected band also gets a filled disc,
    // made by returning to the centre after every second ring point, since a strip has no fan. The
    // ring keeps the band's own colour even when the band is bypassed.
    void DrawDragHandle(const cPEQQmlBandBase* band, tStrip& strip) const;
    // Builds the whole strip for the current state, clipped to the item.
    tStrip BuildStrip() const;

    // Keeps the part of the strip on one side of the line through P along D, cutting triangles
    // that straddle it. A strip wholly inside, or of two vertices or fewer, comes back unchanged;
    // one wholly outside comes back empty. It is taken by value so that callers can move it in.
    static tStrip ClipTriangleStrip(tStrip strip, const QSGGeometry::Point2D& P,
                                    const QSGGeometry::Point2D& D);
    // Returns bit 1 for a, 2 for b and 4 for c when that vertex is outside; a vertex exactly on
    // the line counts as inside. For the bottom edge, P = (0,325) and D = (-1,0), the test reduces
    // to y - 325 > 0.
    static int GetClipCode(const QSGGeometry::Point2D& P, const QSGGeometry::Point2D& D,
                           const QSGGeometry::ColoredPoint2D& a, const QSGGeometry::ColoredPoint2D& b,
                           const QSGGeometry::ColoredPoint2D& c);
    // Finds how far along a to b the line cuts and mixes position and colour by that fraction.
    // From y = 320 to 330 against an edge at 325 it is 0.5, so alpha 255 fading to 0 becomes 127.
    // Returns false, leaving out untouched, if the two are parallel or the cut misses the segment.
    static bool GetLineLineSegmentIntersection(const QSGGeometry::Point2D& P, const QSGGeometry::Point2D& D,
                                               const QSGGeometry::ColoredPoint2D& a,
                                               const QSGGeometry::ColoredPoint2D& b,
                                               QSGGeometry::ColoredPoint2D& out);

public slots:
    void InternalActionTick();
    // Something changed: the next tick, 20 ms on, redraws what it touched.
    // A graph at rest runs no timer.
    void RequestTick();
    // GAIN counts 1/256 dB, so 1536 means 6 dB; the axis limits are in whole decibels.
    void SetBandGain(uint index, GAIN gain);
    void SetBandFreq(uint index, UWORD freq);
    void SetBandWidth(uint index, UWORD width);
    void SetBandFreqRange(uint index, UWORD freqMin, UWORD freqMax);
    void SetBandType(uint index, UBYTE type);
    void SetBypass(uint index, bool bypass);
    void SetFullyBypassed(bool bypass);
    void BandFreqChanged(int index);
    void BandGainChanged(int index);
    void BandWidthChanged(int index);
    void BandFreqRangeChanged(int index);
    void BandTypeChanged(int index);
    void qmlSizeChanged();

signals:
    void driverChanged();
    void svgPathDataScaleMinorChanged();
    void svgPathDataScaleMajorChanged();
    void svgPathDataScaleZeroChanged();
    void scaleTextListChanged();
    void bandListChanged();
    void zeroYPosChanged();
    void combinedColorChanged();
    void combinedFillColorChanged();
    void fillCurvesChanged();
    void overviewModeChanged();
    void thickLineWidthChanged();
    void dragPointRadiusChanged();
    void grayFillColorChanged();
    void grayLineColorChanged();
    void fillFromMinChanged();
    void allowSizeChangesChanged();
    void xScaleMarginChanged();
    void yScaleMarginChanged();
    void showDragHandlesChanged();
    void drawCombinedCurveChanged();

protected:
    // The first call creates the node, which owns its geometry and material through its flags.
    // Later calls reuse it and reallocate the vertices, and markDirty is what makes the renderer
    // pick up the new ones. A node of another type is logged and returned as it came.
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;

private:
    bool BandInRange(uint index, bool withIndex) const;
    void InitBasedOnSize();
    void UpdateScale();
    void UpdateCombinedCalculation();
    void ClearScaleTexts();
    void ConnectDriver();

    // Static because QQmlListProperty stores plain function pointers; the item has to be reached
    // through the list argument.
    static void AppendBandTo(QQmlListProperty<cPEQQmlBandBase>* list, cPEQQmlBandBase* band);
    static int BandCount(QQmlListProperty<cPEQQmlBandBase>* list);
    static cPEQQmlBandBase* BandAt(QQmlListProperty<cPEQQmlBandBase>* list, int index);
    static void ClearBandList(QQmlListProperty<cPEQQmlBandBase>* list);
    static int ScaleTextCount(QQmlListProperty<cPEQScaleText>* list);
    static cPEQScaleText* ScaleTextAt(QQmlListProperty<cPEQScaleText>* list, int index);

    cPEQDriverInterface* mDriver = nullptr;
    QQuickItem* mQmlParent = nullptr;
    QTimer* mTickTimer = nullptr;
    // While this is false, updatePaintNode hands back an existing node without rebuilding its
    // strip.
    bool mAllowSizeChanges = false;
    std::vector<QPointF> mCombinedCurve;
    QColor mCombinedColor, mCombinedFillColor, mGrayFillColor, mGrayLineColor;
    // When false, or in overview mode, the bands' own lines and fills are left out and the
    // combined curve is filled instead.
    bool mFillCurves = true;
    // Fills reach down to the item's bottom edge instead of the 0 dB line.
    bool mFillFromMin = false;
    bool mOverviewMode = false;
    // Used for the combined curve and the handle rings; band curves take their own LineWidth(), or
    // 2 when that is not positive.
    float mThickLineWidth = 2.0f;
    int mDragPointRadius = 5;
    QString mScaleMinor, mScaleMajor, mScaleZero;
    // The zero line is drawn to this width, whereas clipping uses the item's width() and height().
    int mWidth = 649;
    int mHeight = 325;
    // Height divided by the gain span: 325 / (20 - -20) = 8.125. It depends on both, so it must
    // follow a change to either.
    double mPixelsPerDB = 8.125;
    float mXScaleMargin = 0;
    float mYScaleMargin = 0;
    double mFreqAxisMin = 20.0;
    double mFreqAxisMax = 20000.0;
    UWORD mFreqCodeMin;
    UWORD mFreqCodeMax;
    SBYTE mGainAxisMin = -20;
    SBYTE mGainAxisMax = 20;
    bool mDirty = false;
    bool mScaleChanged = false;
    QList<cPEQScaleText*> mScaleTexts;
    QList<cPEQQmlBandBase*> mBandList;
    // BuildStrip draws in this order, so a later band covers an earlier one.
    std::vector<cPEQQmlBandBase*> mBandVector;
    // Turns every band and the combined curve gray, whatever each band's own bypass state.
    bool mFullyBypassed = false;
    // Also decides whether BuildStrip clips at the left and right edges; top and bottom are
    // clipped either way.
    bool mShowDragHandles = true;
    bool mDrawCombinedCurve = true;
};
