#pragma once
// A full-screen splash: the splash picture with two centred lines of text
// below its middle. The connection splashes and the show-recall notice are
// made from it.
#include "KRX/KRXQtGUIComponents/FormBase.h"

#include <QPixmap>

class cImageWidget;
class cTextDisplay;

class cSplashScreenBase : public cFormBase
{
    Q_OBJECT
public:
    static constexpr const char* kSplashPicture = "://Backgrounds/Splash screen.png";

    explicit cSplashScreenBase(QWidget* parent);

    // The splash picture at the scale, shared by every splash made at it.
    static QPixmap ScaledSplashPicture(double scale);

    void SetLine1Text(QString text);
    void SetLine2Text(QString text);

    cImageWidget* GetBackground() const { return mBackground; }
    cTextDisplay* GetLine1() const { return mLine1; }
    cTextDisplay* GetLine2() const { return mLine2; }

private:
    cImageWidget* mBackground;
    cTextDisplay* mLine1;
    cTextDisplay* mLine2;
};
