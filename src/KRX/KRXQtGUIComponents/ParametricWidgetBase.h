#pragma once
// The widget every EQ graph is built on: it owns the graph's coordinate
// system and offers its bands the mapping from values to pixels and the
// request for a recalculation before the next paint.
#include "Common/Qt/QZTypes.h"

#include <QPainterPath>
#include <QWidget>

#include <vector>

class cCurveData;
class cPEQGraph;

class cParametricWidgetBase : public QWidget
{
    Q_OBJECT
public:
    explicit cParametricWidgetBase(QWidget* parent = nullptr);
    ~cParametricWidgetBase() override;

    float GetGraphPosFromFreq(UWORD code) const;
    float GetGraphPosFromGain(double dB) const;
    // Marks the band for recalculation and asks for a repaint, from any thread.
    void RequestSPlaneCalculation(cCurveData* band);

    cPEQGraph* GetGraph() const { return mGraph; }

protected:
    // The area between a curve and the 0 dB row, one pixel past both sides;
    // the rows must not be empty.
    QPainterPath CurvePath(const std::vector<float>& rows) const;

    cPEQGraph* mGraph;
};
