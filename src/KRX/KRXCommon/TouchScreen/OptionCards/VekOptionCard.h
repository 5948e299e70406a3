#pragma once
// The touch screen's record of a Vek audio-network card: the card's
// redundancy and input routing, as its status object on the unit reports
// them, seen as one of three modes the port page offers; choosing a mode there
// sends its redundancy and routing to the card.
#include "KRX/KRXCommon/TouchScreen/OptionCards/OptionCard.h"

#include <QObject>
#include <QString>

#include <atomic>

enum eVekMode : int {
    eVekModeRedundancyOn = 0,
    eVekModeRedundancyOffLink1 = 1,
    eVekModeRedundancyOffSplit = 2,
};
constexpr int kNumberOfVekModes = 3;

struct sVekModeInfo
{
    eVekMode mMode;
    bool mRedundancyEnabled;
    UBYTE mInputRoutingMode;
    const char* mName;
    const char* mDescription;
};

class cVekOptionCard : public QObject, public cOptionCard
{
    Q_OBJECT
public:
    enum eVekOptionCardParameters : UWORD {
        M_Vek_OPTION_CARD_ENABLE_REDUNDANT = 0x1000,
        M_Vek_OPTION_CARD_INPUT_ROUTING_MODE = 0x1001,
        M_Vek_OPTION_CARD_MODE = 0x1002,
    };
    // The card's status object on its unit, numbered from 1.
    static constexpr const char* kStatusObjectFormat = "Vek Option Card Status. Option Card, %02d";

    // unitPrefix: the unit-name prefix of the unit whose port holds the card.
    cVekOptionCard(UBYTE port, const char* name, const char* unitPrefix, QObject* parent = nullptr);
    ~cVekOptionCard() override;

    eVekMode GetMode() const { return mMode.load(std::memory_order_relaxed); }
    UBYTE GetPort() const { return mPort; }
    // The mode's row of the table; mode 2's row (logged) for a mode beyond it.
    static sVekModeInfo GetModeInfo(eVekMode mode);
    sVekModeInfo GetCurrentModeInfo() const { return GetModeInfo(GetMode()); }
    static bool IsValidMode(int mode) { return mode >= 0 && mode < kNumberOfVekModes; }

    void UpdateMode();
    void InformOthersOfNewMode();
    void ModeReceived(cQZNetMessage& message);

    void EntrypointMessage(cQZNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

signals:
    void ModeChanged(eVekMode Mode);

private:
    void InformByte(UWORD method, UBYTE value);

    // Set on the delivery thread, read by the port pages.
    std::atomic<eVekMode> mMode;
    bool mRedundancyEnabled;
    UBYTE mInputRoutingMode;
    UBYTE mPort;
};
