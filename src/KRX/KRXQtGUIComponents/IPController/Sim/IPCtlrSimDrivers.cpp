/*
 * Turns a net object name into a driver owned by the given QObject, passing a null name when the
 * text is empty.
 */
#include "KRX/KRXQtGUIComponents/IPController/Sim/IPCtlrSimDrivers.h"

#include "QtGUIComponents/QZNetDrivers/QMLContinuousControllerBackend.h"
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotSwitchDriver.h"

namespace IPCtlrSimDrivers {

cQtSignalSlotSwitchDriver* MakeSwitch(const QString& name, QObject* owner)
{
    // The array must outlive the constructor call, since constData() points into its buffer.
    const QByteArray local = name.toLocal8Bit();
    return new cQtSignalSlotSwitchDriver(local.isEmpty() ? nullptr : local.constData(), kSwitchReadSignalInterval,
                                         owner);
}

cQMLContinuousControllerBackend* MakeEncoder(const QString& name, cExternalControllerManagerBase* manager,
                                             QObject* owner)
{
    const QByteArray local = name.toLocal8Bit();
    auto* encoder = new cQMLContinuousControllerBackend(local.isEmpty() ? nullptr : local.constData(), kEncoderMinimum,
                                                        kEncoderMaximum, false, manager);
    // The constructor receives the manager but not the owner, so the encoder is parented here;
    // without this it would not be deleted with the back end.
    encoder->setParent(owner);
    return encoder;
}

} // namespace IPCtlrSimDrivers
