/*
 * Makes the types used by the Bank page's QML known to Qt, together with the two type libraries
 * the strips build on.
 */
#include "KRX/TouchScreen/Forms/Processing/Overview/BankPageQmlRegistration.h"

#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/KRXQtGUIComponents/qml/KRXCompQmlBackEnd.h"
#include "KRX/TouchScreen/Highlights/HighlightQmlRegistration.h"
#include "KRX/TouchScreen/Forms/Processing/Overview/MultiChannelInputStripBackEnd.h"
#include "KRX/TouchScreen/Forms/Processing/Overview/MultiChannelWidget.h"
#include "QtGUIComponents/qml/QmlTypeRegistration.h"

#include <QQmlEngine>

#include <atomic>

void RegisterBankPageQmlTypes()
{
    // exchange sets the flag and returns its old value in one step, so exactly one caller sees
    // false and registers, even if two threads arrive together.
    static std::atomic<bool> sRegistered{false};
    if (sRegistered.exchange(true))
        return;
    // The strips use the widget library's drivers.
    RegisterQtGUIComponentsQmlTypes();
    // The input strip's compressor curve and its highlights.
    RegisterKRXQtGUIComponentsQmlTypes();
    RegisterHighlightQmlTypes();
    qRegisterMetaType<cChannel*>("cChannel*");
    qRegisterMetaType<QQmlObjectListModel<cMultiChannelWidgetChannelContainer>*>(
        "QQmlObjectListModel<cMultiChannelWidgetChannelContainer>*");
    qmlRegisterType<cMultiChannelInputStripBackEnd>("QZQml", 1, 0, "MultiChannelInputStripBackEnd");
}
