#include "KRX/TouchScreen/Forms/Unconnected/SplashScreenBase.h"

#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QImage>
#include <QPixmap>

#include <cmath>

cSplashScreenBase::cSplashScreenBase(QWidget* parent)
    : cFormBase(parent), mBackground(new cImageWidget(this)), mLine1(nullptr), mLine2(nullptr)
{
    const double s = cScreenScaling::GetScalingFactor();
    mBackground->setGeometry(cScreenScaling::GetScaledGeometry(0, 0, 1024, 768));
    QImage picture(kSplashPicture);
    if (!picture.isNull())
        picture = picture.scaled(int(std::lround(picture.width() * s)), int(std::lround(picture.height() * s)),
                                 Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    mBackground->SetPixmap(QPixmap::fromImage(picture), cImageWidget::FIXED_NATURAL_SIZE);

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

void cSplashScreenBase::SetLine1Text(QString text) { mLine1->SetText(text); }
void cSplashScreenBase::SetLine2Text(QString text) { mLine2->SetText(text); }
