#pragma once
// Every image of the touch-screen effects rack: the faces of each effect
// type, the backgrounds of its back panels and screen, and the image sets of
// the image-drawn controls (pots, switches, value fields, meters, LEDs). Each
// file is read on the first request of its accessor and kept for the life of
// the set, so no file is decoded twice and every screen of every unit draws
// from one copy. Single images are handed out as values sharing the cached
// data; sets as pointers the cache owns. One set per UI manager holder.
//
// Threads: the GUI thread, and Qt Quick's image-loading thread through the
// faces by type (the "fximages" provider). Single images are filled under a
// lock, so the two never read a file at once; sets are the GUI thread's.
#include "KRX/KRXCommon/TouchScreen/UIManagers/FXImagesInterface.h"

#include <QHash>
#include <QImage>
#include <QString>
#include <QStringList>

#include <mutex>

class cSwitchImages;
struct sAffinePotImages;
struct sLEDImages;
struct sMeterWidgetImages;
struct sPulsingLEDImages;
struct sValueWidgetImages;
struct sVUMeterImages;

class cFXImages : public cFXImagesInterface
{
public:
    // The faces of the effect families whose images are not drawn yet: a
    // plate with the type's number.
    static constexpr int kLogoWidth = 56;
    static constexpr int kLogoHeight = 45;
    static constexpr int kNumberOfAccessors = 226;

    // Reads nothing.
    cFXImages() = default;
    ~cFXImages() override;
    cFXImages(const cFXImages&) = delete;
    cFXImages& operator=(const cFXImages&) = delete;

    // The faces by eFXUnitType through each family's own accessors.
    QImage GetFXUnitLogo(int type) override;
    QImage GetFXUnitButtonLogoOff(int type) override;
    QImage GetFXUnitButtonLogoOn(int type) override;

#define FXI_IMAGE(name, file) QImage name();
#define FXI_COPY(name) QImage name();
#define FXI_POT(name, ...) sAffinePotImages* name();
#define FXI_SWITCH(name, ...) cSwitchImages* name();
#define FXI_PAGE_SWITCH(name, ...) cSwitchImages* name();
#define FXI_COMPOSED_SWITCH(name) cSwitchImages* name();
#define FXI_VALUE(name, ...) sValueWidgetImages* name();
#define FXI_METER(name, ...) sMeterWidgetImages* name();
#define FXI_LED(name, ...) sLEDImages* name();
#define FXI_PULSE(name, ...) sPulsingLEDImages* name();
#define FXI_VU(name, ...) sVUMeterImages* name();
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXImageTable.h"

    // Calls every accessor once, in table order (start-up, benchmarks).
    void RequestAll();
    // Every resource path the accessors read, in table order, repeats kept.
    static QStringList FilePaths();

    // How often the set has read `path` from the resources, and all reads.
    int ReadCount(const QString& path) const;
    int TotalReadCount() const;

private:
    // Face 0 (logo), 1 (button off) or 2 (button on) of a type; a type beyond
    // the table is logged and gets the empty unit's.
    QImage Face(int type, int which);
    // Reads one file, counted.
    QImage Read(const char* path);
    // Rule 1: the member filled on its first successful read, under the lock.
    QImage Single(QImage& member, const char* path);
    cSwitchImages* TwoStateSwitch(cSwitchImages*& member, const char* up0, const char* down0, const char* up1,
                                  const char* down1);
    void CountRead(const char* path);
    // The plate of a family whose images are not drawn yet, made once per type.
    QImage PaintPlate(int type);

    mutable std::mutex mLock;
    QHash<QString, int> mReads;
    int mTotalReads = 0;
    QHash<int, QImage> mPlates;

#define FXI_IMAGE(name, file) QImage m##name;
#define FXI_COPY(name) QImage m##name;
#define FXI_POT(name, ...) sAffinePotImages* m##name = nullptr;
#define FXI_SWITCH(name, ...) cSwitchImages* m##name = nullptr;
#define FXI_PAGE_SWITCH(name, ...) cSwitchImages* m##name = nullptr;
#define FXI_COMPOSED_SWITCH(name) cSwitchImages* m##name = nullptr;
#define FXI_VALUE(name, ...) sValueWidgetImages* m##name = nullptr;
#define FXI_METER(name, ...) sMeterWidgetImages* m##name = nullptr;
#define FXI_LED(name, ...) sLEDImages* m##name = nullptr;
#define FXI_PULSE(name, ...) sPulsingLEDImages* m##name = nullptr;
#define FXI_VU(name, ...) sVUMeterImages* m##name = nullptr;
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXImageTable.h"
};
