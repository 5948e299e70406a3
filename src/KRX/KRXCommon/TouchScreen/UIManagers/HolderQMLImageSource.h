#pragma once
// The QML image providers' view of the UI manager holder's image caches.
#include "QtGUIComponents/qml/QMLImageSource.h"

class cFXImagesInterface;
class cPreampModelImages;

class cHolderQMLImageSource : public cQMLImageSource
{
public:
    cHolderQMLImageSource(cFXImagesInterface* fxImages, cPreampModelImages* preampModelImages)
        : mFXImages(fxImages), mPreampModelImages(preampModelImages)
    {
    }

    QImage GetFXUnitLogo(int type) override;
    QImage GetDualStageValveMiniLogo() override;

private:
    cFXImagesInterface* const mFXImages;
    cPreampModelImages* const mPreampModelImages;
};
