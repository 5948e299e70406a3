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
    ~cSplashScreenBase() override;

    // The splash picture at the scale, shared by every splash made at it.
    static QPixmap ScaledSplashPicture(double scale);

    // A splash hidden lets its picture go, and takes it again when shown:
    // the show recall's splash waits hidden for the program's life.
    void setVisible(bool visible) override;

    void SetLine1Text(QString text);
    void SetLine2Text(QString text);

    cImageWidget* GetBackground() const { return mBackground; }
    cTextDisplay* GetLine1() const { return mLine1; }
    cTextDisplay* GetLine2() const { return mLine2; }

private:
    // Once the event loop is back, the kept picture goes if no splash
    // holds it: a connection step deletes its splash and makes the next
    // one at once, so the next keeps using it.
    static void LetGoOfUnheldPicture();

    cImageWidget* mBackground;
    cTextDisplay* mLine1;
    cTextDisplay* mLine2;
};
