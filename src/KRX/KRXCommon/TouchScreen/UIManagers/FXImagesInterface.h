#pragma once
// What the managers and the layers below the effects interface need of the FX
// image set, which lies above them: the faces of an effect type (logo, rack
// button off and on). The UI manager holder keeps the set behind this
// interface; the program gives the holder the means to make it. The faces
// may be asked for from Qt Quick's image-loading thread, so they answer from
// any thread.
#include <QImage>

class cFXImagesInterface
{
public:
    virtual ~cFXImagesInterface() = default;

    // Any eFXUnitType; a type beyond the table is logged and gets the empty
    // unit's face.
    virtual QImage GetFXUnitLogo(int type) = 0;
    virtual QImage GetFXUnitButtonLogoOff(int type) = 0;
    virtual QImage GetFXUnitButtonLogoOn(int type) = 0;
};
