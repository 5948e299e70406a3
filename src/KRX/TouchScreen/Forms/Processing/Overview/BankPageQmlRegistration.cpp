#include "KRX/TouchScreen/Forms/Processing/Overview/BankPageQmlRegistration.h"

#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/KRXQtGUIComponents/qml/KRXCompQmlBackEnd.h"
#include "KRX/TouchScreen/Forms/Processing/Overview/MultiChannelFXStripBackEnd.h"
#include "KRX/TouchScreen/Forms/Processing/Overview/MultiChannelInputStripBackEnd.h"
#include "KRX/TouchScreen/Forms/Processing/Overview/MultiChannelMixOutputStripBackEnd.h"
#include "KRX/TouchScreen/Forms/Processing/Overview/MultiChannelDCAStripBackEnd.h"
#include "KRX/TouchScreen/Forms/Processing/Overview/MultiChannelMonitorStripBackEnd.h"
#include "KRX/TouchScreen/Forms/Processing/Overview/MultiChannelWidget.h"
#include "KRX/TouchScreen/Highlights/HighlightQmlRegistration.h"
#include "QtGUIComponents/qml/QmlTypeRegistration.h"

#include <QQmlEngine>

#include <atomic>

void RegisterBankPageQmlTypes()
{
    static std::atomic<bool> sRegistered{false};
    if (sRegistered.exchange(true))
        return;
    // The strips use the widget library's drivers.
    RegisterQtGUIComponentsQmlTypes();
    // The mix and FX strips place copy, paste, reset and listen highlights
    // and the compressor curve.
    RegisterHighlightQmlTypes();
    RegisterKRXQtGUIComponentsQmlTypes();
    qRegisterMetaType<cChannel*>("cChannel*");
    qRegisterMetaType<QQmlObjectListModel<cMultiChannelWidgetChannelContainer>*>(
        "QQmlObjectListModel<cMultiChannelWidgetChannelContainer>*");
    qmlRegisterType<cMultiChannelInputStripBackEnd>("QZQml", 1, 0, "MultiChannelInputStripBackEnd");
    qmlRegisterType<cMultiChannelMixOutputStripBackEnd>("QZQml", 1, 0, "MultiChannelMixOutputStripBackEnd");
    qmlRegisterType<cMultiChannelFXStripBackEnd>("QZQml", 1, 0, "MultiChannelFXStripBackEnd");
    qRegisterMetaType<QQmlObjectListModel<cChannel>*>("QQmlObjectListModel<cChannel>*");
    // The monitor strip lists channels: QML needs the type to read the list.
    qmlRegisterAnonymousType<cChannel>("QZQml", 1);
    qmlRegisterType<cMultiChannelDCAStripBackEnd>("QZQml", 1, 0, "MultiChannelDCAStripBackEnd");
    qmlRegisterType<cMultiChannelMonitorStripBackEnd>("QZQml", 1, 0, "MultiChannelMonitorStripBackEnd");
}
