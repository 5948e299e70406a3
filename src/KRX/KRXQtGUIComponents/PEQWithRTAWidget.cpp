/*
 * Keeps the analyser bars in a transparent pixmap and lays it between the scale and the EQ curves.
 * A changed level reaches NewMeterValue on the network thread, whose queued signal runs
 * SetRTADirty on the GUI thread; the next paint then redraws the bars into the pixmap. Resizing
 * rebuilds the pixmap and the bar positions.
 */
#include "KRX/KRXQtGUIComponents/PEQWithRTAWidget.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXQtGUIComponents/PEQGraph.h"
#include "KRX/KRXQtGUIComponents/RTAMeter.h"
#include "KTS-Standards/ValueEncodings.h"
#include "QZNet/Core/Syscall.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"

#include <QPainter>

#include <cmath>

const double cPEQWithRTAWidget::kMeterFrequencies[kNumberOfMeters] = {
    20,   24.8, 31.25, 39.37, 49.6, 62.5, 78.75, 99.2, 125,  157.49, 198.4, 250,   314.98, 396.85, 500,    629.963,
    793.702, 1000, 1260, 1587, 1999, 2519, 3174, 3999, 5038, 6347, 7997, 10080, 12699, 16000, 20159.1};

cPEQWithRTAWidget::cPEQWithRTAWidget(QWidget* parent) : cParametricWidget(parent)
{
    UseOverlayLook();
    for (int i = 0; i < kNumberOfMeters; ++i)
        mMeters.append(new cRTAMeter);
    // Levels arrive on the network thread; the layer is redrawn on ours.
    connect(this, &cPEQWithRTAWidget::RequestRTARedraw, this, &cPEQWithRTAWidget::SetRTADirty, Qt::QueuedConnection);
}

cPEQWithRTAWidget::~cPEQWithRTAWidget()
{
    // The RTA driver goes (under the poll lock) before the bars it fills.
    if (mDriver) {
        cSyscallPollLocker lock;
        delete mDriver;
        mDriver = nullptr;
    }
    qDeleteAll(mMeters);
    mMeters.clear();
}

void cPEQWithRTAWidget::Init(const char* name, UBYTE, ePEQModes mode)
{
    if (!InitParametricOnly(name, mode))
        return;
    mMeterScale = float(mGraph->GetRows() / 10240.0);
    mRTAPixmap = QPixmap(size());
    mRTAPixmap.fill(Qt::transparent);
    // Created last, so that the scale and pixmap are ready before levels can arrive.
    CreateDriver(QString::fromLocal8Bit(name ? name : ""), kNumberOfMeters);
}

void cPEQWithRTAWidget::NewMeterValue(UBYTE meter, GAIN level)
{
    if (meter >= mMeters.size()) {
        QZ_ERROR("RTA meter %d out of range", int(meter));
        return;
    }
    if (mMeters[meter]->SetValue(level))
        emit RequestRTARedraw();
}

void cPEQWithRTAWidget::SetRTADirty()
{
    // A flag already set means a repaint is still due, so a burst of changed levels leads to one
    // request.
    if (mRTADirty.exchange(true, std::memory_order_relaxed))
        return;
    RequestRepaint();
}

void cPEQWithRTAWidget::LayOutMeters()
{
    const UWORD rows = mGraph->GetRows();
    mMeterScale = float(rows / 10240.0);
    mRTAPixmap = QPixmap(size());
    mRTAPixmap.fill(Qt::transparent);
    for (int i = 0; i < mMeters.size(); ++i) {
        cRTAMeter* meter = mMeters[i];
        // Bars and frequencies share their index, and floor puts each bar on a whole pixel.
        const double x = std::floor(mGraph->GetGraphPosFromFreq(FreqToUWORD(kMeterFrequencies[i] + 0.5)));
        meter->SetHOffset(x, rows);
        // The new pixmap is blank, so each bar has to be drawn again.
        meter->SetDirty();
    }
    mRTADirty.store(true, std::memory_order_relaxed);
}

void cPEQWithRTAWidget::resizeEvent(QResizeEvent* event)
{
    cParametricWidget::resizeEvent(event);
    // Runs after the base class because it takes its rows and positions from mGraph.
    LayOutMeters();
}

void cPEQWithRTAWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    cDrawingUtility::SetHighQuality(painter);
    PaintScale(painter);
    // The exchange tests and clears the flag in one step; with no new levels the stored pixmap is
    // reused.
    if (mRTADirty.exchange(false, std::memory_order_relaxed) && !mRTAPixmap.isNull()) {
        QPainter layer(&mRTAPixmap);
        // Source mode replaces pixels along with their alpha, so transparent paint can erase what
        // a falling bar leaves behind.
        layer.setCompositionMode(QPainter::CompositionMode_Source);
        const UWORD rows = mGraph->GetRows();
        for (cRTAMeter* meter : qAsConst(mMeters))
            meter->Paint(layer, mMeterScale, rows);
    }
    painter.drawPixmap(0, 0, mRTAPixmap);
    if (!mInitialised)
        return;
    RecalculatePEQBands();
    UpdateOverview();
    for (const cPEQBand* band : qAsConst(mPEQBands))
        PaintPEQBandCurve(painter, band);
    if (mPEQBands.size() > 1)
        PaintOverview(painter, false);
}
