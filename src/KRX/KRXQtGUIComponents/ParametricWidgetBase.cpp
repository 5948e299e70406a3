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
