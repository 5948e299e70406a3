#pragma once
// How the simulator's back ends make their drivers: every switch with the
// read-signal interval 50, every encoder over 0..0xFFFF and not a level until
// the linked manager sends its real range and type. A name left empty (its
// index was out of range, and logged) makes a driver without a net object.
#include "Common/Qt/QZTypes.h"

#include <QString>

class QObject;
class cExternalControllerManagerBase;
class cQMLContinuousControllerBackend;
class cQtSignalSlotSwitchDriver;

namespace IPCtlrSimDrivers {

constexpr UBYTE kSwitchReadSignalInterval = 50;
constexpr UWORD kEncoderMinimum = 0;
constexpr UWORD kEncoderMaximum = 0xFFFF;

cQtSignalSlotSwitchDriver* MakeSwitch(const QString& name, QObject* owner);
cQMLContinuousControllerBackend* MakeEncoder(const QString& name, cExternalControllerManagerBase* manager,
                                             QObject* owner);

} // namespace IPCtlrSimDrivers
