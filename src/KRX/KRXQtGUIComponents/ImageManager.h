#pragma once
// Bitmaps that many widgets share, decoded once and kept for the run: socket
// pictures, graphic EQ and analyser logos, the fader cap images of the EQ
// skins and the surface textures. Users copy the implicitly shared images and
// never change them. A missing resource leaves a null image and nothing is
// logged: its users draw nothing for it.
#include "KRX/KRXQtGUIComponents/LazyImage.h"

#include <QImage>

#include <atomic>

// The cap images of the graphic EQ fader skins.
class cFaderImages
{
public:
    cFaderImages();
    virtual ~cFaderImages() = default;

    const QImage mOverview9x4;
    const QImage mFCS960_21x33;
    const QImage mFCS960_7x12;
    const QImage mDbx2231_21x40;
    const QImage mDbx2231_14x27;
    const QImage mDbx2231_9x16;
    const QImage mDN360_21x40;
    const QImage mDN360_14x27;
    const QImage mDN360_9x16;
    const QImage mMinorityReport21x30;
    const QImage mMinorityReport14x20;
    const QImage mMinorityReport9x16;
    const QImage mBadScience21x40;
    const QImage mBadScience14x27;
    const QImage mBadScience9x16;
};

// Surface textures for backgrounds and slots. The four large ones (4.6 MB)
// back one graphic EQ skin each and are read the first time that skin draws.
class cTextureImages
{
public:
    cTextureImages();
    virtual ~cTextureImages() = default;

    const cLazyImage mBrushedAluminium;
    const cLazyImage mGreenVinyl;
    const QImage mBlackFoam;
    // Tiles seamlessly; carries alpha.
    const QImage mRedConstructionLines;
    // 761 pixels wide although its resource name says 760: take sizes from the image.
    const cLazyImage mBluePowderCoat;
    const cLazyImage mBlueBrushedAluminium;
};

class cImageManager
{
public:
    cImageManager(const cImageManager&) = delete;
    cImageManager& operator=(const cImageManager&) = delete;
    virtual ~cImageManager();

    // The manager, made and loaded on first use. The pointer is published
    // only once the manager is complete, so a reader on any thread that finds
    // it set sees every image loaded.
    static cImageManager* Instance();
    // Deletes the manager if there is one; the next Instance loads again.
    static void DeleteInstance();

    cFaderImages* const mFaderImages;
    cTextureImages* const mTextureImages;

    const QImage mXLRFemale;
    const QImage mXLRMale;
    const QImage mUSBPlay;
    const QImage mUSBRecord;
    const QImage mRTALogo;
    const QImage mGEQConstQLogo;
    const QImage mGEQNonConstQLogo;
    const QImage mGEQDigiQLogo;
    const QImage mGEQHybridLogo;
    const QImage mRTALEDOff;
    const QImage mRTALEDOn;

private:
    cImageManager();

    static std::atomic<cImageManager*> instance;
};
