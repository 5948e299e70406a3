#pragma once
// A working picture of a network remote controller, a Lumo6 or a Lumo8, that
// publishes exactly the net objects a real controller does, under the same
// names behind a prefix of its own. A controller manager linked to those
// objects drives it as it drives a unit: it lights the keys, fills the LCD
// screens, sets the encoders and the brightness, and hears the presses and
// moves the user makes with the mouse.
#include "KRX/KRXQtGUIComponents/IPController/Sim/IPCtlrSimChannelStripBackend.h"
#include "KRX/KRXQtGUIComponents/IPController/Sim/IPCtlrSimNames.h"
#include "KRX/KRXQtGUIComponents/IPController/Sim/IPCtlrSimUtilityStripBackend.h"
#include "KRX/KRXQtGUIComponents/IPController/Sim/QtSignalSlotIPCtlrBrightnessDriver.h"
#include "QtGUIComponents/qml/QQmlObjectListModel.h"
#include "QtGUIComponents/qml/QQuickWidgetWithOwnContext.h"

#include <QSize>

class cExternalControllerManagerBase;

class cIPCtlrSimWidget : public cQQuickWidgetWithOwnContext, public cIPCtlrSimNames
{
    Q_OBJECT
    Q_PROPERTY(QQmlObjectListModel<cIPCtlrSimChannelStripBackend>* channelStrips READ ChannelStrips CONSTANT)
    Q_PROPERTY(cIPCtlrSimUtilityStripBackend* utilityStrip READ UtilityStrip CONSTANT)
    Q_PROPERTY(cQtSignalSlotIPCtlrBrightnessDriver* brightnessDriver READ BrightnessDriver CONSTANT)
public:
    // The prefix is cut to 15 characters; the manager may be none (not owned).
    cIPCtlrSimWidget(eIPControllerType model, QSize size, float scale, QString prefix,
                     cExternalControllerManagerBase* manager, QWidget* parent);
    ~cIPCtlrSimWidget() override;

    QQmlObjectListModel<cIPCtlrSimChannelStripBackend>* ChannelStrips() const { return mChannelStrips; }
    cIPCtlrSimUtilityStripBackend* UtilityStrip() const { return mUtilityStrip; }
    cQtSignalSlotIPCtlrBrightnessDriver* BrightnessDriver() const { return mBrightnessDriver; }
    cExternalControllerManagerBase* GetExternalControllerManager() const { return mManager; }
    QSize GetDesignSize() const { return mSize; }
    float GetScale() const { return mScale; }
    cIPCtlrSimChannelStripBackend* GetChannelStrip(int index) const;

private:
    void SetupQML();

    QSize mSize;
    float mScale;
    cExternalControllerManagerBase* mManager;
    QQmlObjectListModel<cIPCtlrSimChannelStripBackend>* mChannelStrips;
    cIPCtlrSimUtilityStripBackend* mUtilityStrip;
    cQtSignalSlotIPCtlrBrightnessDriver* mBrightnessDriver;
};
