#pragma once
// The chosen south views of the setup popup, in stack order, with the list of
// every edit made since the last acknowledgement.
#include "KRX/TouchScreen/Forms/South/SouthConfigBase.h"
#include "KRX/TouchScreen/Forms/South/SouthConfigChange.h"
#include "QtGUIComponents/qml/QQmlObjectListModel.h"

class cSouthConfigModel : public QQmlObjectListModel<cSouthConfigBase>
{
    Q_OBJECT
public:
    cSouthConfigModel();

    Q_INVOKABLE void insertView(int row, int Type);
    Q_INVOKABLE void removeView(int row);
    Q_INVOKABLE void moveView(int fromRow, int toRow);

    // Appends configurations made elsewhere, recording an Add for each.
    void AppendViews(const QList<cSouthConfigBase*>& configs);
    void AcknowledgeChanges() { mChanges.clear(); }
    const QList<cSouthConfigChange>& GetChanges() const { return mChanges; }
    // Records a Remove for every item, last row first, then drops them.
    void clear() override;

signals:
    void ConfigModelChanged(bool ApplyImmediately);

public slots:
    void ConfigChangedSlot(bool Dirty);

private:
    QList<cSouthConfigChange> mChanges;
};
