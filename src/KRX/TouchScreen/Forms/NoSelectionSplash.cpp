#include "KRX/TouchScreen/Forms/NoSelectionSplash.h"

cNoSelectionSplash::cNoSelectionSplash(QWidget* parent) : cFormBase(parent)
{
    setObjectName("cNoSelectionSplash");
}
