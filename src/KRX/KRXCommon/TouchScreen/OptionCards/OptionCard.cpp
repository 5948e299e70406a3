/*
 * Maps the card ID reported for an I/O port to a card type, and the type to a translated name and
 * a channel count. Both lookups index one table by the type's value, so the table and the enum
 * must stay in step. A type outside the table is handled differently by each: the name is null and
 * logged, the channel count is the largest known.
 */
#include "KRX/KRXCommon/TouchScreen/OptionCards/OptionCard.h"

#include "Common/Qt/DebugTrace.h"

#include <QCoreApplication>

// QT_TRANSLATE_NOOP only marks the text for translation and leaves the source string here.
// GetOptionCardName translates it on each call and must use the same context, or the translation
// is not found.
const char* const NO_OPTION_CARD_NAME = QT_TRANSLATE_NOOP("I/O Port Card Status", "No I/O Port Card Fitted");
const char* const ETHERSOUND_CARD_NAME = QT_TRANSLATE_NOOP("I/O Port Card Status", "Ethersound");
const char* const Vek_CARD_NAME = QT_TRANSLATE_NOOP("I/O Port Card Status", "Vek");
const char* const MADI_CARD_NAME = QT_TRANSLATE_NOOP("I/O Port Card Status", "MADI");
const char* const MINI_MULTI_OUT_CARD_NAME = QT_TRANSLATE_NOOP("I/O Port Card Status", "MMO");
const char* const DANTE_CARD_NAME = QT_TRANSLATE_NOOP("I/O Port Card Status", "Dante");
const char* const WAVES_CARD_NAME = QT_TRANSLATE_NOOP("I/O Port Card Status", "Waves");
const char* const GIGA_Vek_CARD_NAME = QT_TRANSLATE_NOOP("I/O Port Card Status", "gigaVek");
const char* const WAVES_3_CARD_NAME = QT_TRANSLATE_NOOP("I/O Port Card Status", "Waves Mk 3");
const char* const GIGA_Vek_OPTIC_CARD_NAME = QT_TRANSLATE_NOOP("I/O Port Card Status", "gigaVek Optic");

namespace OptionCardLocal {
struct sTypeInfo
{
    // Address of the name constant, so a reader dereferences it once more to get the text.
    const char* const* mName;
    int mChannels;
};
// One row per type in the order of eOptionCardType: index 7, for instance, is gigaVek with 128
// channels. A new type needs its row at the matching place and a larger kNumberOfOptionCardTypes.
const sTypeInfo kTypes[kNumberOfOptionCardTypes] = {
    {&NO_OPTION_CARD_NAME, 0},   {&ETHERSOUND_CARD_NAME, 64}, {&Vek_CARD_NAME, 64},
    {&MADI_CARD_NAME, 64},       {&MINI_MULTI_OUT_CARD_NAME, 64}, {&DANTE_CARD_NAME, 64},
    {&WAVES_CARD_NAME, 64},      {&GIGA_Vek_CARD_NAME, 128},  {&WAVES_3_CARD_NAME, 128},
    {&GIGA_Vek_OPTIC_CARD_NAME, 128},
};
// The widest card carries 128 channels: a type this build does not know is
// given room for that many rather than none.
constexpr int kMostChannels = 128;
} // namespace OptionCardLocal

cOptionCard::cOptionCard(eOptionCardType type, const char* name, UWORD numberOfParameters, bool onTickScan)
    : cNetObject(name, numberOfParameters, onTickScan, false), mType(type)
{
}

cOptionCard::~cOptionCard()
{
    Unregister();
}

// Several IDs can share a type: 2 and 8 are both Ethersound, 14 and 15 both Waves. The IDs have
// gaps, so 7 gives no card.
eOptionCardType cOptionCard::TypeFromCardID(UBYTE cardID)
{
    switch (cardID) {
    case 2:
    case 8: return eEthersoundOptionCard;
    case 3: return eVekOptionCard;
    case 4: return eMADIOptionCard;
    case 6: return eMiniMultiOutOptionCard;
    case 11: return eDanteOptionCard;
    case 14:
    case 15: return eWavesOptionCard;
    case 17: return eGigaVekOptionCard;
    case 18: return eWaves3OptionCard;
    case 25: return eGigaVekOpticOptionCard;
    default: return eNoOptionCard;
    }
}

QString cOptionCard::GetOptionCardName() const
{
    // The enum has int as its base and can hold values beyond the table, so both ends are checked
    // before indexing.
    if (mType < 0 || mType >= kNumberOfOptionCardTypes) {
        QZ_ERROR("Invalid Option Card Type = %d", int(mType));
        return QString();
    }
    return QCoreApplication::translate("I/O Port Card Status", *OptionCardLocal::kTypes[mType].mName);
}

int cOptionCard::GetMaximumSupportedChannels() const
{
    // An unknown type such as 12 gives 128, whereas no card at all, type 0, gives 0 from the
    // table.
    if (mType < 0 || mType >= kNumberOfOptionCardTypes)
        return OptionCardLocal::kMostChannels;
    return OptionCardLocal::kTypes[mType].mChannels;
}
