/*
 * Converts the selector's plain values to the types the manager takes; the band types are cast to
 * eParametricEqType without a range check.
 */
#include "KRX/Surface/Core/ChannelSelector/ProcessingVisibilityRelay.h"

#include "KRX/Surface/Core/Panel/ProcessingSurfaceVisibilityManager.h"

void cProcessingVisibilityRelay::UpdateSurfaceControls(eAudioChannelType type, eChannelStripType stripType,
                                                       UBYTE number, SLONG lowEQBandType, SLONG highEQBandType)
{
    mManager.UpdateSurfaceControls(int(type), stripType, number, eParametricEqType(lowEQBandType),
                                   eParametricEqType(highEQBandType));
}
