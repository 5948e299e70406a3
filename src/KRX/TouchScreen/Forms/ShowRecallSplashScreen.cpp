/*
 * Fills the two text lines of the splash screen base once, at construction, and reads them back
 * from its displays, keeping no copy.
 */
#include "KRX/TouchScreen/Forms/ShowRecallSplashScreen.h"

#include "QtGUIComponents/Widgets/TextDisplay.h"

cShowRecallSplashScreen::cShowRecallSplashScreen(QWidget* parent) : cSplashScreenBase(parent)
{
    setObjectName("cShowRecallSplashScreen");
    SetLine1Text(tr("Show Recalling"));
    SetLine2Text(tr("Please wait ..."));
}

QString cShowRecallSplashScreen::GetLine1Text() const { return GetLine1()->GetText(); }
QString cShowRecallSplashScreen::GetLine2Text() const { return GetLine2()->GetText(); }
