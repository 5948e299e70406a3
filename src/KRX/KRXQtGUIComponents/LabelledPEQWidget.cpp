/*
 * Draws an equaliser's curves for display only, with a pair of gain and frequency labels for each
 * band. Init builds the labels and subscribes to channel changes. Each change either shows the
 * values at once or inhibits the pairs until a single-shot timer releases them, depending on
 * mShowValuesOnChannelChange.
 */
#include "KRX/KRXQtGUIComponents/LabelledPEQWidget.h"

#include "KRX/KRXQtGUIComponents/GainFreqValueWidgetPair.h"
#include "KRX/KRXQtGUIComponents/ProjectFontManager.h"
#include "KRX/KRXQtGUIComponents/SelectedChannelSource.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"

#include <QEvent>
#include <QPainter>
#include <QTimer>

cLabelledPEQWidget::cLabelledPEQWidget(QWidget* parent) : cParametricWidget(parent)
{
    const sFontStyle& style = cProjectFontManager::Instance()->mStyleArialNarrow7Bold_FFFFFF;
    // Points into the font manager's style and is not a copy, so that font must outlive this
    // widget's use of it.
    mScaleFont = &style.mFont->mQFont;
    mScaleTextColour = style.mColour;
    UseOverlayLook();
    SetUseAltFreqValues(true);
    SetAlwaysLabelAxes(true);
    HideBorder(true);
}

cLabelledPEQWidget::~cLabelledPEQWidget()
{
    qDeleteAll(mValuePairs);
    mValuePairs.clear();
}

void cLabelledPEQWidget::Init(const char* name, UBYTE, ePEQModes mode)
{
    // On failure nothing below exists: no labels, no timer and no channel connection.
    if (!InitParametricOnly(name, mode))
        return;
    // Display only: no touches, no handles, no gain labels.
    setEnabled(false);
    CreateLabels(name);
    cSelectedChannelSource::Connect(this, SLOT(ChangeChannel(cChannel*)));
    // Puts the labels in their starting state through the same path as a real change; the argument
    // is not used. The pairs and the timer must exist by now, so this follows CreateLabels.
    ChangeChannel(nullptr);
}

void cLabelledPEQWidget::CreateLabels(const char*& name)
{
    for (int band = 0; band < mPEQBands.size(); ++band) {
        auto* pair = new cGainFreqValueWidgetPair(band, this);
        pair->CreateLabels(name);
        mValuePairs.insert(band, pair);
    }
    mInhibitTimer = new QTimer(this);
    mInhibitTimer->setSingleShot(true);
    mInhibitTimer->setInterval(kInhibitMs);
    connect(mInhibitTimer, &QTimer::timeout, this, &cLabelledPEQWidget::InhibitTimeout);
}

void cLabelledPEQWidget::Link(const char* objectName, UBYTE remove)
{
    for (cGainFreqValueWidgetPair* pair : qAsConst(mValuePairs))
        pair->Link(objectName, remove);
    // A second pass, so positions are updated only once every pair is linked.
    for (cGainFreqValueWidgetPair* pair : qAsConst(mValuePairs)) {
        pair->UpdateFrequencyPosition();
        pair->UpdateGainPosition();
    }
}

void cLabelledPEQWidget::ChangeChannel(cChannel*)
{
    if (mShowValuesOnChannelChange) {
        // The pairs are released right here, so a timeout still pending from an earlier change is
        // dropped.
        if (mInhibitTimer)
            mInhibitTimer->stop();
        for (cGainFreqValueWidgetPair* pair : qAsConst(mValuePairs)) {
            pair->SetInhibited(false);
            pair->ShowFrequencyValue();
            pair->ShowGainValue();
        }
        return;
    }
    for (cGainFreqValueWidgetPair* pair : qAsConst(mValuePairs))
        pair->SetInhibited(true);
    // Starting a running timer restarts it, so during quick channel changes the pairs stay
    // inhibited until kInhibitMs after the last one.
    if (mInhibitTimer)
        mInhibitTimer->start();
}

void cLabelledPEQWidget::InhibitTimeout()
{
    for (cGainFreqValueWidgetPair* pair : qAsConst(mValuePairs))
        pair->SetInhibited(false);
}

void cLabelledPEQWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    cDrawingUtility::SetHighQuality(painter);
    PaintScale(painter);
    // Before a successful Init only the scale is drawn.
    if (!mInitialised)
        return;
    RecalculatePEQBands();
    UpdateOverview();
    for (const cPEQBand* band : qAsConst(mPEQBands))
        PaintPEQBandCurve(painter, band);
    // With a single band only its own curve is drawn, without an overview.
    if (mPEQBands.size() > 1)
        PaintOverview(painter, false);
}

void cLabelledPEQWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Enabling or disabling the widget asks for a repaint, including the setEnabled(false) in Init
    // when it changes the state.
    if (event->type() == QEvent::EnabledChange)
        RequestRepaint();
}
