#pragma once
// A text for QML: a text set here is handed to the owned string object at
// once; a text from the network comes back through the object's signal.
#include <QObject>
#include <QString>

class cStringNetObject;

class cQtSignalSlotStringDriver : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString netObjectName READ GetNetObjectName WRITE setNetObjectName)
    Q_PROPERTY(QString value READ GetValue WRITE SetValue NOTIFY ValueChanged)
public:
    explicit cQtSignalSlotStringDriver(QObject* parent = nullptr);
    explicit cQtSignalSlotStringDriver(const char* name, QObject* parent = nullptr);
    ~cQtSignalSlotStringDriver() override;

    QString GetNetObjectName() const;
    void setNetObjectName(const QString& name);
    // The same from a name already in the network's 8-bit form.
    void NameNetObject(const char* name);
    QString GetValue() const { return mValue; }
    cStringNetObject* GetNetObject() const { return mNetObject; }

public slots:
    void SetValue(const QString& Value);

signals:
    void ValueChanged();

private:
    QString mValue;
    cStringNetObject* mNetObject;
};
