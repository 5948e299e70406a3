/*
 * Holds two meters as child widgets and shows either the first alone or both side by side.
 * Settings go to both meters at once, so the hidden one is already set up when stereo is switched
 * on. The stereo flag decides the geometry, which is worked out again after each change of mode or
 * size.
 */
#include "QtGUIComponents/Widgets/StereoReadyMeterContainer.h"

cStereoReadyMeterContainer::cStereoReadyMeterContainer(QWidget* parent)
    : QWidget(parent), mFirst(new cMeterWidget(this)), mSecond(new cMeterWidget(this))
{
    SetLayout();
}

cStereoReadyMeterContainer::~cStereoReadyMeterContainer()
{
    // Both meters still exist here, because QWidget deletes its children only after this body has
    // run.
    emit AboutToBeDeleted();
}

void cStereoReadyMeterContainer::Init(GAIN minimum, GAIN maximum)
{
    // +18 dB labels a range ending at 0 as ending at +18.
    const GAIN offset = 4608;
    mFirst->Init(minimum, maximum, cMeterWidget::eMeterStyleDefaultNoBallistics, nullptr, offset);
    mSecond->Init(minimum, maximum, cMeterWidget::eMeterStyleDefaultNoBallistics, nullptr, offset);
    // The second meter stays the right channel from here on; only the first changes role, between
    // mono and left.
    mSecond->SetStereoChannel(cMeterWidget::eRightChannel);
    // Init always ends in mono, so a stereo choice made before it has to be made again.
    mStereo = false;
    mFirst->SetStereoChannel(cMeterWidget::eMonoChannel);
    mSecond->hide();
    SetLayout();
}

void cStereoReadyMeterContainer::SetStereo(bool stereo)
{
    if (mStereo == stereo)
        return;
    mStereo = stereo;
    if (stereo) {
        mFirst->SetStereoChannel(cMeterWidget::eLeftChannel);
        mSecond->show();
    } else {
        mFirst->SetStereoChannel(cMeterWidget::eMonoChannel);
        mSecond->hide();
    }
    SetLayout();
}

void cStereoReadyMeterContainer::SetStepped(UBYTE steps, GAIN* thresholds)
{
    mFirst->SetStepped(steps, thresholds, cBasicMeterWidget::eVerticalMeter);
    mSecond->SetStepped(steps, thresholds, cBasicMeterWidget::eVerticalMeter);
}

void cStereoReadyMeterContainer::DisableOverlay(bool disable)
{
    mFirst->DisableOverlay(disable);
    mSecond->DisableOverlay(disable);
}

void cStereoReadyMeterContainer::ShowScaleNumbers(bool show)
{
    mFirst->ShowScaleNumbers(show);
    mSecond->ShowScaleNumbers(show);
}

// Unlike QWidget::setEnabled, this leaves the container's own enabled state alone and only passes
// the flag to the meters.
void cStereoReadyMeterContainer::SetEnabled(bool enabled)
{
    mFirst->SetDisplayStateToggle(enabled);
    mSecond->SetDisplayStateToggle(enabled);
}

void cStereoReadyMeterContainer::SignalDeletion()
{
    emit AboutToBeDeleted();
}

void cStereoReadyMeterContainer::resizeEvent(QResizeEvent*)
{
    updateGeometry();
    SetLayout();
}

void cStereoReadyMeterContainer::SetLayout()
{
    const int W = width();
    const int H = height();
    if (!mStereo) {
        mFirst->setGeometry(0, 0, W, H);
        return;
    }
    // At width 101 half is 50 and both meters are 51 wide: the first covers columns 0 to 50, the
    // second 50 to 100.
    const int half = W / 2;
    if (W % 2 == 0) {
        mFirst->setGeometry(0, 0, half, H);
        mSecond->setGeometry(half, 0, W - half, H);
    } else {
        mFirst->setGeometry(0, 0, half + 1, H);
        mSecond->setGeometry(half, 0, half + 1, H);
    }
}
