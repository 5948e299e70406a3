/*
 * Answers the lookups by walking small tables from the front and returning the first match. The
 * tables hold pointers to the header's constants, so a name added there is found only once it is
 * entered here too.
 */
#include "KRX/KRXQtGUIComponents/FXUnitTypes.h"

#include "Common/Qt/DebugTrace.h"

#include <QCoreApplication>

namespace FXUnitTypesLocal {
const sSourcePointName* const kSourcePoints[] = {
    &SOURCE_POINT_POST_PREAMP, &SOURCE_POINT_POST_LPF,  &SOURCE_POINT_POST_GATE,       &SOURCE_POINT_POST_INSERT_A,
    &SOURCE_POINT_POST_PEQ,    &SOURCE_POINT_POST_COMP, &SOURCE_POINT_POST_INSERT_B, &SOURCE_POINT_POST_DELAY};

const sMeterSourceName* const kMeterSources[] = {
    &METER_SOURCE_POST_DIGITAL_ATTENUATION, &METER_SOURCE_POST_PREAMP,
    &METER_SOURCE_POST_GATE_PEQ,            &METER_SOURCE_POST_COMPRESSOR,
    &METER_SOURCE_POST_DELAY,               &METER_SOURCE_POST_GATE_SIDECHAIN,
    &METER_SOURCE_POST_COMPRESSOR_SIDECHAIN, &METER_SOURCE_POST_PREAMP_2,
    &METER_SOURCE_POST_MIX_MATRIX,          &METER_SOURCE_POST_PEQ,
    &METER_SOURCE_POST_GEQ,                 &METER_SOURCE_POST_COMPRESSOR_2,
    &METER_SOURCE_POST_FADER,               &METER_SOURCE_POST_INSERT_RETURN,
    &METER_SOURCE_POST_COMPRESSOR_SIDECHAIN_2};
} // namespace FXUnitTypesLocal

int FXUnitTypes::GetClassIndex(const sFXUnitType& type)
{
    constexpr int kCount = static_cast<int>(sizeof(FX_CLASS_LIST) / sizeof(FX_CLASS_LIST[0]));
    const QString& wanted = type.className;
    // The first pass seeks the type's own class, the second "Empty Rack". "Delays" is not in the
    // list, so a digital delay gets 18, the index of "Empty Rack" as the last of 19 entries.
    for (const QString& name : {wanted, FX_CLASS_EMPTY_RACK})
        for (int i = 0; i < kCount; ++i)
            if (FX_CLASS_LIST[i] == name)
                return i;
    return kCount - 1;
}

QString FXUnitTypes::GetSourcePointName(int point)
{
    for (const sSourcePointName* entry : FXUnitTypesLocal::kSourcePoints)
        if (entry->point == point)
            return QCoreApplication::translate("Audio Source Points", entry->name.toLocal8Bit().constData());
    return QString();
}

QString FXUnitTypes::GetMeterSourceName(eMeterType type)
{
    for (const sMeterSourceName* entry : FXUnitTypesLocal::kMeterSources)
        if (entry->type == type)
            return QCoreApplication::translate("Metering Source Points", entry->name.toLocal8Bit().constData());
    // Unlike an unknown source point, an unknown meter type is reported before the empty text is
    // returned.
    QZ_ERROR("Invalid Meter Type: %d", static_cast<int>(type));
    return QString();
}
