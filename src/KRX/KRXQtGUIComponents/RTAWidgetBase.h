#pragma once
// The shared part of every RTA display: a net-object driver that receives the
// band levels and the loudest ("peak") band, and the peak-band state, so that
// a display only shows a level and marks or unmarks a band.
#include "Common/Qt/QZTypes.h"
#include "QZNet/Core/NetObject.h"

#include <QString>

#include <atomic>

class cRTAWidgetDriver;

class cRTAWidgetBase
{
public:
    static constexpr UBYTE kNoPeakBand = 255;

    cRTAWidgetBase() = default;
    virtual ~cRTAWidgetBase();
    cRTAWidgetBase(const cRTAWidgetBase&) = delete;
    cRTAWidgetBase& operator=(const cRTAWidgetBase&) = delete;

    virtual void NewMeterValue(UBYTE band, GAIN level);
    virtual void ShowPeakBand(UBYTE band);
    virtual void HidePeakBand(UBYTE band);

    // Called by the driver on the network thread.
    void SetPeakBandIsVisible(bool visible);
    void NewPeakBand(UBYTE band);

    bool IsPeakBandVisible() const { return mPeakBandVisible.load(std::memory_order_relaxed); }
    UBYTE GetPeakBand() const { return mPeakBand.load(std::memory_order_relaxed); }
    cRTAWidgetDriver* GetDriver() const { return mDriver; }

protected:
    // Creates "<name> RTA Widget Driver" under the poll lock.
    void CreateDriver(QString name, UBYTE bands);

    cRTAWidgetDriver* mDriver = nullptr;
    // Only the network thread changes these; displays may read them anywhere.
    std::atomic<bool> mPeakBandVisible{false};
    std::atomic<UBYTE> mPeakBand{kNoPeakBand};
};

class cRTAWidgetDriver : public cNetObject
{
public:
    enum : UWORD {
        kBlockParameter = 0,
        kPeakBandParameter = 1,
        kPeakBandVisibleParameter = 2,
        kFirstBandParameter = 3,
    };
    // The peak band follows 31 levels, whatever the band count.
    static constexpr int kBlockPeakOffset = 62;

    cRTAWidgetDriver(const char* name, UBYTE bands, cRTAWidgetBase* widget);
    ~cRTAWidgetDriver() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    UBYTE GetNumberOfBands() const { return mNumberOfBands; }

private:
    void NewBlock(const cQZNetMessage& message);

    UBYTE mNumberOfBands;
    cRTAWidgetBase* mWidget;
};
