#include "KRX/TouchScreen/Forms/South/SouthConfigQmlRegistration.h"

#include "KRX/TouchScreen/Forms/South/SouthConfigModel.h"
#include "KRX/TouchScreen/Forms/South/SouthMeterConfig.h"

#include <QtQml>

void RegisterSouthConfigQmlTypes()
{
    static const bool sDone = [] {
        const char* const module = "SouthConfig";
        const char* const reason = "Configurations are made by the south area setup";
        qmlRegisterUncreatableType<cSouthConfigBase>(module, 1, 0, "BaseConfig", reason);
        qmlRegisterUncreatableType<cSouthGraphConfigBase>(module, 1, 0, "GraphConfig", reason);
        qmlRegisterUncreatableType<cSeparateGraphsConfig>(module, 1, 0, "SeparateGraphsConfig", reason);
        qmlRegisterUncreatableType<cUnifiedGraphsConfig>(module, 1, 0, "UnifiedGraphsConfig", reason);
        qmlRegisterUncreatableType<cValuesOnlyConfig>(module, 1, 0, "ValuesOnlyConfig", reason);
        qmlRegisterUncreatableType<cSouthMeterConfig>(module, 1, 0, "MeterConfig", reason);
        qmlRegisterUncreatableType<cSouthConfigModel>(module, 1, 0, "ConfigModel", reason);
        return true;
    }();
    (void)sDone;
}
