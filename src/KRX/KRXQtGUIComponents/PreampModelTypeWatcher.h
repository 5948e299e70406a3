#pragma once
// Follows a channel's preamp model: the preamp pages and the west processing
// panel show the controls of the model in use.
#include "KRX/KRXCommon/StageBox/PreampModelMode.h"
#include "KRX/KRXQtGUIComponents/ModelTypeWatcher.h"

class cPreampModelTypeWatcher : public cModelTypeWatcher
{
    Q_OBJECT
    Q_PROPERTY(ePreampModelMode preampModelType READ GetPreampModelType NOTIFY preampModelTypeChanged)
public:
    cPreampModelTypeWatcher(const char* name, QObject* parent);

    ePreampModelMode GetPreampModelType() const { return ePreampModelMode(Value()); }

signals:
    void preampModelTypeChanged();

protected:
    void EmitValueChanged() override { emit preampModelTypeChanged(); }
};

Q_DECLARE_METATYPE(ePreampModelMode)
