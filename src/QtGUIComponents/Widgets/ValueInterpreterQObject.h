#pragma once
// The source of the value and units texts that belong to a control: value
// boxes, twin texts and rotaries connect their displays to it; the value
// formats implement it.
#include <QObject>
#include <QString>

class cValueInterpreterQObject : public QObject
{
    Q_OBJECT
public:
    explicit cValueInterpreterQObject(QObject* parent = nullptr) : QObject(parent) {}

    // Emits the current texts again, so a newly connected display shows them at once.
    virtual void Broadcast() = 0;

signals:
    void ValueTextChanged(QString ValueText);
    void UnitsTextChanged(QString UnitsText);
    void ValueChanged();
};
