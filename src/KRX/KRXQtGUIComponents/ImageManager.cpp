/*
 * Builds one shared set of images on first use and hands out the same pointer until it is deleted.
 * Instance first looks without a lock and takes the mutex only when it finds no manager, so the
 * lock is normally paid for at creation alone. DeleteInstance detaches the pointer under that same
 * mutex, and the next Instance builds a new manager.
 */
#include "KRX/KRXQtGUIComponents/ImageManager.h"

#include "KRX/KRXQtGUIComponents/ProjectResources.h"

#include <QMutex>
#include <QMutexLocker>

std::atomic<cImageManager*> cImageManager::instance{nullptr};

namespace {
QMutex gImageManagerMutex;
} // namespace

cFaderImages::cFaderImages()
    : mOverview9x4(QStringLiteral(":/Faders/Fader_GEQ_Overview_9x4.png"))
    , mFCS960_21x33(QStringLiteral(":/Faders/Fader_GEQ_FCS960_21x33.png"))
    , mFCS960_7x12(QStringLiteral(":/Faders/Fader_GEQ_FCS960_7x12.png"))
    , mDbx2231_21x40(QStringLiteral(":/Faders/Fader_GEQ_dbx2231_21x40.png"))
    , mDbx2231_14x27(QStringLiteral(":/Faders/Fader_GEQ_dbx2231_14x27.png"))
    , mDbx2231_9x16(QStringLiteral(":/Faders/Fader_GEQ_dbx2231_9x16.png"))
    , mDN360_21x40(QStringLiteral(":/Faders/Fader_GEQ_DN360_21x40.png"))
    , mDN360_14x27(QStringLiteral(":/Faders/Fader_GEQ_DN360_14x27.png"))
    , mDN360_9x16(QStringLiteral(":/Faders/Fader_GEQ_DN360_9x16.png"))
    , mMinorityReport21x30(QStringLiteral(":/Faders/Fader_GEQ_MinorityReport_21x30.png"))
    , mMinorityReport14x20(QStringLiteral(":/Faders/Fader_GEQ_MinorityReport_14x20.png"))
    , mMinorityReport9x16(QStringLiteral(":/Faders/Fader_GEQ_MinorityReport_9x16.png"))
    , mBadScience21x40(QStringLiteral(":/Faders/Fader_GEQ_BadScience_21x40.png"))
    , mBadScience14x27(QStringLiteral(":/Faders/Fader_GEQ_BadScience_14x27.png"))
    , mBadScience9x16(QStringLiteral(":/Faders/Fader_GEQ_BadScience_9x16.png"))
{
}

// Only the foam and the construction lines are plain QImage members, so they are decoded here; the
// other four are cLazyImage members.
cTextureImages::cTextureImages()
    : mBrushedAluminium(QStringLiteral(":/Textures/Brushed_Aluminium_800x410.png"))
    , mGreenVinyl(QStringLiteral(":/Textures/Green_Vinyl_800x400.png"))
    , mBlackFoam(QStringLiteral(":/Textures/Black_Foam_30x260.png"))
    , mRedConstructionLines(QStringLiteral(":/Textures/Red_Construction_Lines_Tilable_364x364.png"))
    , mBluePowderCoat(QStringLiteral(":/Textures/Blue_Powder_Coat_760x235.png"))
    , mBlueBrushedAluminium(QStringLiteral(":/Textures/Blue_Brushed_Aluminium_800x410.png"))
{
}

cImageManager::cImageManager()
    : mFaderImages(new cFaderImages())
    , mTextureImages(new cTextureImages())
    , mXLRFemale(QStringLiteral(":/Sockets/XLR Female.png"))
    , mXLRMale(QStringLiteral(":/Sockets/XLR Male.png"))
    , mUSBPlay(QStringLiteral(":/Sockets/USB_Play.png"))
    , mUSBRecord(QStringLiteral(":/Sockets/USB_Rec.png"))
    , mRTALogo(QStringLiteral(":/Logos/RTALogo_32x235.png"))
    , mGEQConstQLogo(QStringLiteral(":/Logos/GEQConstQLogo.png"))
    , mGEQNonConstQLogo(QStringLiteral(":/Logos/GEQNonConstQLogo.png"))
    , mGEQDigiQLogo(QStringLiteral(":/Logos/GEQDigiQLogo.png"))
    , mGEQHybridLogo(QStringLiteral(":/Logos/GEQHybridLogo.png"))
    , mRTALEDOff(QStringLiteral(":/RTALED_Off_5x5.png"))
    , mRTALEDOn(QStringLiteral(":/RTALED_On_5x5.png"))
{
}

cImageManager::~cImageManager()
{
    // Frees the two groups the manager owns through raw pointers. A QImage copied from them
    // earlier stays valid, because the copy shares the pixels by reference count, but a pointer or
    // reference into the groups does not.
    delete mFaderImages;
    delete mTextureImages;
}

cImageManager* cImageManager::Instance()
{
    cImageManager* manager = instance.load(std::memory_order_acquire);
    if (manager)
        return manager;
    QMutexLocker lock(&gImageManagerMutex);
    // Looks again under the lock: if two threads both found null above, the second waits here and
    // then finds the first one's manager instead of making another. Relaxed order is enough
    // because the mutex already orders the two.
    manager = instance.load(std::memory_order_relaxed);
    if (!manager)
    {
        // Must run before the constructor, which reads its images from ":/" resource paths while
        // initialising its members.
        InitProjectResources();
        manager = new cImageManager();
        // The release store pairs with the acquire load at the top of Instance.
        instance.store(manager, std::memory_order_release);
    }
    return manager;
}

void cImageManager::DeleteInstance()
{
    cImageManager* manager = nullptr;
    {
        QMutexLocker lock(&gImageManagerMutex);
        // The exchange gives the pointer to one caller only; a second call gets null, and deleting
        // null does nothing. The delete itself runs after the lock is released.
        manager = instance.exchange(nullptr, std::memory_order_acq_rel);
    }
    delete manager;
}
