#include "KRX/KRXQtGUIComponents/ParametricWidgetBase.h"

#include "KRX/KRXQtGUIComponents/CurveData.h"
#include "KRX/KRXQtGUIComponents/PEQGraph.h"
#include "QtGUIComponents/Widgets/WidgetRepaint.h"

cParametricWidgetBase::cParametricWidgetBase(QWidget* parent) : QWidget(parent), mGraph(new cPEQGraph) {}

cParametricWidgetBase::~cParametricWidgetBase()
{
    delete mGraph;
}

float cParametricWidgetBase::GetGraphPosFromFreq(UWORD code) const
{
    return mGraph->GetGraphPosFromFreq(code);
}

float cParametricWidgetBase::GetGraphPosFromGain(double dB) const
{
    return mGraph->GetGraphPosFromGain(dB);
}

void cParametricWidgetBase::RequestSPlaneCalculation(cCurveData* band)
{
    band->SetCalculationPending(true);
    // A dragged or newly received curve must show without waiting for some
    // other reason to paint, so this asks the toolkit for a real repaint.
    RequestWidgetRepaint(this);
}

QPainterPath cParametricWidgetBase::CurvePath(const std::vector<float>& rows) const
{
    QPainterPath path;
    const double y0 = mGraph->YOrigin() + 0.5;
    const int columns = int(rows.size());
    path.moveTo(-1, y0);
    path.lineTo(-1, rows[0]);
    for (int i = 0; i < columns; ++i)
        path.lineTo(i, rows[size_t(i)]);
    path.lineTo(columns + 1, rows[size_t(columns - 1)]);
    path.lineTo(columns + 1, y0);
    path.moveTo(-1, y0);
    return path;
}
