#include "KRX/TouchScreen/Forms/South/SouthConfigQmlRegistration.h"

#include "KRX/TouchScreen/Forms/South/SouthConfigModel.h"
#include "KRX/TouchScreen/Forms/South/SouthMeterConfig.h"
#include "KRX/TouchScreen/Forms/South/Views/Meters/ChannelSpacerObject.h"
#include "KRX/TouchScreen/Forms/South/Views/Meters/SouthFXProxy.h"
#include "KRX/TouchScreen/Forms/South/Views/Meters/SouthMeterBackend.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotMeterDriver.h"
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotSwitchDriver.h"

#include <QtQml>

void RegisterSouthConfigQmlTypes()
{
    static const bool sDone = [] {
        const char* const module = "SouthConfig";
        const char* const reason = "Configurations are made by the south area setup";
        // The base is known to QML for its view-type enumeration only; the
        // kinds of view are made by the model alone.
        const char* const derivedOnly = "Create instances of derived classes, not this";
        const char* const modelOnly = "Only the model may create configs";
        qmlRegisterUncreatableType<cSouthConfigBase>(module, 1, 0, "BaseConfig", derivedOnly);
        qmlRegisterUncreatableType<cSouthGraphConfigBase>(module, 1, 0, "GraphConfig", reason);
        qmlRegisterUncreatableType<cSeparateGraphsConfig>(module, 1, 0, "SeparateGraphsConfig", modelOnly);
        qmlRegisterUncreatableType<cUnifiedGraphsConfig>(module, 1, 0, "UnifiedGraphsConfig", modelOnly);
        qmlRegisterUncreatableType<cValuesOnlyConfig>(module, 1, 0, "ValuesOnlyConfig", modelOnly);
        qmlRegisterUncreatableType<cSouthMeterConfig>(module, 1, 0, "MeterConfig", modelOnly);
        qmlRegisterUncreatableType<cSouthConfigModel>(module, 1, 0, "ConfigModel", reason);

        // The meter bank view's strips: the channels, gaps and back ends its
        // page reads.
        qRegisterMetaType<cSouthFXProxy*>("cSouthFXProxy*");
        qRegisterMetaType<cSouthMeterBackend*>("cSouthMeterBackend*");
        qRegisterMetaType<cQtSignalSlotMeterDriver*>("cQtSignalSlotMeterDriver*");
        qRegisterMetaType<cQtSignalSlotSwitchDriver*>("cQtSignalSlotSwitchDriver*");
        qmlRegisterUncreatableType<cChannel>("QZDrivers", 1, 0, "Channel", cChannel::kQmlRefusal);
        qmlRegisterUncreatableType<cChannelSpacerObject>("QZDrivers", 1, 0, "ChannelSpacerObject",
                                                         "cChannelSpacerObject should not be owned by QML forms");
        // QML takes no type name that starts in lower case: the back end is
        // known there without its class prefix.
        qmlRegisterUncreatableType<cSouthMeterBackend>("QZDrivers", 1, 0, "SouthMeterBackend",
                                                       "cSouthMeterBackend should not be owned by QML forms");
        return true;
    }();
    (void)sDone;
}
