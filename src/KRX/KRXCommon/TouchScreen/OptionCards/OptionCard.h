#pragma once
// What the touch screen knows of the card in one I/O port: its type, the name
// the port pages show and how many channels the port's sockets need. The net
// object lets a card of a type with settings (the Vek card) be linked to its
// status object on the unit.
#include "QZNet/Core/NetObject.h"

#include <QString>

enum eOptionCardType : int {
    eNoOptionCard = 0,
    eEthersoundOptionCard = 1,
    eVekOptionCard = 2,
    eMADIOptionCard = 3,
    eMiniMultiOutOptionCard = 4,
    eDanteOptionCard = 5,
    eWavesOptionCard = 6,
    eGigaVekOptionCard = 7,
    eWaves3OptionCard = 8,
    eGigaVekOpticOptionCard = 9,
};
constexpr int kNumberOfOptionCardTypes = 10;

extern const char* const NO_OPTION_CARD_NAME;
extern const char* const ETHERSOUND_CARD_NAME;
extern const char* const Vek_CARD_NAME;
extern const char* const MADI_CARD_NAME;
extern const char* const MINI_MULTI_OUT_CARD_NAME;
extern const char* const DANTE_CARD_NAME;
extern const char* const WAVES_CARD_NAME;
extern const char* const GIGA_Vek_CARD_NAME;
extern const char* const WAVES_3_CARD_NAME;
extern const char* const GIGA_Vek_OPTIC_CARD_NAME;

class cOptionCard : public cNetObject
{
public:
    cOptionCard(eOptionCardType type, const char* name, UWORD numberOfParameters, bool onTickScan);
    ~cOptionCard() override;

    // The type a unit's card ID stands for; an ID no card has gives no card.
    static eOptionCardType TypeFromCardID(UBYTE cardID);

    eOptionCardType GetType() const { return mType; }
    // The type's name translated in "I/O Port Card Status"; null (logged) for
    // a type beyond the table.
    QString GetOptionCardName() const;
    int GetMaximumSupportedChannels() const;

private:
    eOptionCardType mType;
};
