#pragma once
// The touchable picture of one remote controller on the customise page: a
// QML view whose back end publishes, for every key and encoder of the
// current layer, a colour and two texts saying what it is assigned to, and
// reports touches on them. It follows the UI manager's setting and layer
// changes and the mix rack's configurations.
#include "Common/Qt/QZTypes.h"
#include "KRX/KRXQtGUIComponents/IPController/Sim/IPCtlrSimNames.h"
#include "QtGUIComponents/qml/QQmlObjectListModel.h"
#include "QtGUIComponents/qml/QQuickWidgetWithOwnContext.h"

#include "KRX/TouchScreen/Forms/Setup/IPController/IPCtlrStripBackend.h"

class cIPCtlrContinuousControllerSetting;
class cIPCtlrUIManager;
class cSoftSetting;

class cIPCtlrAdvancedSetupWidget : public cQQuickWidgetWithOwnContext
{
    Q_OBJECT
    Q_PROPERTY(QQmlObjectListModel<cIPCtlrStripBackend>* channelStrips READ GetChannelStrips CONSTANT)
    Q_PROPERTY(cIPCtlrStripBackend* utilityStrip READ GetUtilityStrip CONSTANT)
public:
    cIPCtlrAdvancedSetupWidget(cIPCtlrUIManager* manager, eIPControllerType type, QWidget* parent);
    ~cIPCtlrAdvancedSetupWidget() override;

    Q_INVOKABLE int getNumberOfChannelStrips() const;
    Q_INVOKABLE int getLayerKeyStartIndex() const { return mLayerKeyStartIndex; }
    Q_INVOKABLE int getViewKeyIndex() const { return mViewKeyIndex; }
    Q_INVOKABLE void continuousControllerWidgetPressed(int index);
    Q_INVOKABLE void switchWidgetPressed(int index);

    QQmlObjectListModel<cIPCtlrStripBackend>* GetChannelStrips() const { return mChannelStrips; }
    cIPCtlrStripBackend* GetUtilityStrip() const { return mUtilityStrip; }
    // The object a key or encoder is drawn with; null when there is none.
    cColourAndTextObject* KeyObject(int index) const;
    cColourAndTextObject* EncoderObject(int index) const;
    eIPControllerType GetType() const { return mType; }
    UWORD GetNumberOfKeys() const { return mNumberOfKeys; }
    UWORD GetNumberOfEncoders() const { return mNumberOfEncoders; }

    void RefreshControls();
    // The picture's QML type, registered once before the first load.
    static void RegisterQmlTypes();
    static QString BuildSwitchDescriptionText1(const cSoftSetting* setting);
    static QString BuildSwitchDescriptionText2(const cSoftSetting* setting);
    static QString BuildCCDescriptionText1(const cIPCtlrContinuousControllerSetting* setting);
    static QString BuildCCDescriptionText2(const cIPCtlrContinuousControllerSetting* setting);

signals:
    void SwitchWidgetPressed(int Index);
    void ContinuousControllerWidgetPressed(int Index);

public slots:
    void SwitchSettingChangedSlot(UBYTE LayerIndex, UWORD SwitchIndex);
    void CCSettingChangedSlot(UBYTE LayerIndex, UWORD CCIndex);
    void UILayerChangedSlot(UBYTE LayerIndex);
    void MixerConfigurationChanged();
    void InputConfigurationChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void SetupStripsBackend();
    void InitialiseMembers();
    void SetupQML();

    cIPCtlrUIManager* mManager;
    eIPControllerType mType;
    QQmlObjectListModel<cIPCtlrStripBackend>* mChannelStrips = nullptr;
    cIPCtlrStripBackend* mUtilityStrip = nullptr;
    UWORD mNumberOfKeys = 0;
    UWORD mNumberOfEncoders = 0;
    UBYTE mNumberOfChannelStrips = 0;
    UBYTE mLayerKeyStartIndex = 0;
    UBYTE mViewKeyIndex = 0;
};
