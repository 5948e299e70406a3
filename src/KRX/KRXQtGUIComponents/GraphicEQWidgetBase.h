#pragma once
// What the graphic EQ fader bank and its response graph share: the mixin that
// owns the net-object driver through which the GEQ's state reaches a display,
// the driver itself, and the base of the pages' GEQ type followers.
#include "Common/Qt/QZTypes.h"
#include "KRX/KRXCommon/StageBox/GEQType.h"
#include "QZNet/Core/NetObject.h"

#include <QString>

#include <atomic>


class cGraphicEQWidgetDriver;

class cGraphicEQWidgetBase
{
public:
    cGraphicEQWidgetBase() = default;
    virtual ~cGraphicEQWidgetBase();
    cGraphicEQWidgetBase(const cGraphicEQWidgetBase&) = delete;
    cGraphicEQWidgetBase& operator=(const cGraphicEQWidgetBase&) = delete;

    virtual void SetName(const char* name) = 0;
    // Called by the driver on the syscall thread.
    virtual void SetBypassed(bool bypassed);
    virtual void SetGraphData(int band, SLONG a0, SLONG a1, SLONG a2, SLONG b1, SLONG b2);
    virtual void RequestInvalidateGraph();

    cGraphicEQWidgetDriver* GetDriver() const { return mDriver; }

protected:
    // Creates the driver under the poll lock.
    void CreateDriver(const char* name, UBYTE bands);

    cGraphicEQWidgetDriver* mDriver = nullptr;
};

class cGraphicEQWidgetDriver : public cNetObject
{
public:
    enum : UWORD {
        kBypassParameter = 0,
        kFlatParameter = 1,
        kGraphicSetParameter = 2,
        kGraphDataParameter = 5,
        kInvalidateParameter = 6,
    };
    static constexpr UWORD kGraphDataLength = 21;
    // Four parameters per band and seven more, with room for the engine's
    // 32-band table: 135 for the 28-band GEQ, as its linking pages expect.
    static constexpr int kReservedBands = 32;

    // Re-selects the selected channel, so that every band's curve is sent
    // again; the UI managers install it.
    using tChannelReselect = void (*)();
    static void SetChannelReselect(tChannelReselect reselect);

    cGraphicEQWidgetDriver(const char* name, UBYTE bands, cGraphicEQWidgetBase* widget);
    ~cGraphicEQWidgetDriver() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    UBYTE GetNumberOfBands() const { return mNumberOfBands; }

private:
    cGraphicEQWidgetBase* mWidget;
    UBYTE mNumberOfBands;
    bool mFirstInvalidate = true;
    static std::atomic<tChannelReselect> sChannelReselect;
};

class cGraphicEQTypeDriver : public cNetObject
{
public:
    static constexpr UWORD kTypeMethod = 4096;

    static QString GetFaderStyleFromGEQType(eGEQType type);
    static QString GetEditorFaderStyleFromGEQType(eGEQType type);
    static QString GetOverviewFaderStyleFromGEQType(eGEQType type);

    explicit cGraphicEQTypeDriver(const char* name);
    ~cGraphicEQTypeDriver() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    virtual void NewGEQType(eGEQType type) = 0;
};
