#include "KRX/TouchScreen/Forms/Unconnected/SplashScreenBase.h"

#include "Common/Qt/HeapTrimmer.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QCoreApplication>
#include <QImage>
#include <QPixmap>
#include <QThread>
#include <QTimer>

#include <cmath>

namespace SplashScreenBaseLocal {

// The last scale's picture. QPixmapCache would refuse it at the larger
// scales (it is 12 MB at twice the size), so it is kept here while a splash
// holds it, and let go with the application, before any picture could
// outlive it.
struct sScaledPicture {
    double mScale = 0;
    QPixmap mPixmap;
};

sScaledPicture& Kept()
{
    static sScaledPicture kept;
    static const bool sLetGoAtExit = [] {
        qAddPostRoutine([] { Kept() = sScaledPicture(); });
        return true;
    }();
    (void)sLetGoAtExit;
    return kept;
}

} // namespace SplashScreenBaseLocal

QPixmap cSplashScreenBase::ScaledSplashPicture(double scale)
{
    // The touch screen makes a splash for every connection step and one for
    // the show recall at start: the picture is read and scaled once for all
    // of them, which took a few tens of milliseconds each time.
    Q_ASSERT(QThread::currentThread() == qApp->thread());
    SplashScreenBaseLocal::sScaledPicture& kept = SplashScreenBaseLocal::Kept();
    if (!kept.mPixmap.isNull() && kept.mScale == scale)
        return kept.mPixmap;
    QImage picture(kSplashPicture);
    if (!picture.isNull())
        picture = picture.scaled(int(std::lround(picture.width() * scale)), int(std::lround(picture.height() * scale)),
                                 Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    kept.mScale = scale;
    kept.mPixmap = QPixmap::fromImage(picture);
    return kept.mPixmap;
}

cSplashScreenBase::cSplashScreenBase(QWidget* parent)
    : cFormBase(parent), mBackground(new cImageWidget(this)), mLine1(nullptr), mLine2(nullptr)
{
    const double s = cScreenScaling::GetScalingFactor();
    mBackground->setGeometry(cScreenScaling::GetScaledGeometry(0, 0, 1024, 768));
    mBackground->SetPixmap(ScaledSplashPicture(s), cImageWidget::FIXED_NATURAL_SIZE);

    const sFontStyle& style = cTouchScreenFontManager::Instance()->mSplashTextStyle;
    const int w = int(400 * s);
    const int h = int(40 * s);
    const int x = mBackground->width() / 2 - w / 2;
    mLine1 = new cTextDisplay(QString(), style, this);
    mLine2 = new cTextDisplay(QString(), style, this);
    mLine1->setGeometry(x, int(500 * s), w, h);
    mLine2->setGeometry(x, int(540 * s), w, h);
    for (cTextDisplay* line : {mLine1, mLine2})
        line->SetAlignment(Qt::AlignCenter);
}

cSplashScreenBase::~cSplashScreenBase() { LetGoOfUnheldPicture(); }

void cSplashScreenBase::setVisible(bool visible)
{
    if (visible && mBackground->GetPixmap().isNull())
        mBackground->SetPixmap(ScaledSplashPicture(cScreenScaling::GetScalingFactor()),
                               cImageWidget::FIXED_NATURAL_SIZE);
    cFormBase::setVisible(visible);
    if (!visible && !mBackground->GetPixmap().isNull()) {
        mBackground->ReleasePixmap();
        LetGoOfUnheldPicture();
    }
}

void cSplashScreenBase::LetGoOfUnheldPicture()
{
    if (!qApp)
        return;
    QTimer::singleShot(0, qApp, [] {
        SplashScreenBaseLocal::sScaledPicture& kept = SplashScreenBaseLocal::Kept();
        if (!kept.mPixmap.isNull() && kept.mPixmap.isDetached()) {
            kept = SplashScreenBaseLocal::sScaledPicture();
            // The picture's pages go back to the system, not to a gap in
            // the heap.
            cHeapTrimmer::Request();
        }
    });
}

void cSplashScreenBase::SetLine1Text(QString text) { mLine1->SetText(text); }
void cSplashScreenBase::SetLine2Text(QString text) { mLine2->SetText(text); }
