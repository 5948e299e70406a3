#pragma once
// The QML image providers' view of the UI manager holder's image caches.
#include "QtGUIComponents/qml/QMLImageSource.h"

class cFXImages;
class cPreampModelImages;

class cHolderQMLImageSource : public cQMLImageSource
{
public:
    cHolderQMLImageSource(cFXImages* fxImages, cPreampModelImages* preampModelImages)
        : mFXImages(fxImages), mPreampModelImages(preampModelImages)
    {
    }

    QImage GetFXUnitLogo(int type) override;
    QImage GetDualStageValveMiniLogo() override;

private:
    cFXImages* const mFXImages;
    cPreampModelImages* const mPreampModelImages;
};
