#pragma once
// The notice that covers the whole touch screen while a show is recalled.
#include "KRX/TouchScreen/Forms/Unconnected/SplashScreenBase.h"

class cShowRecallSplashScreen : public cSplashScreenBase
{
    Q_OBJECT
public:
    explicit cShowRecallSplashScreen(QWidget* parent);

    QString GetLine1Text() const;
    QString GetLine2Text() const;
};
