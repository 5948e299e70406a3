#pragma once
// The QML owner of a parametric EQ net object: QML gives it a band count and
// a name in either order, and the net object is made once both are known.
// Neither can change after that.
#include <QObject>
#include <QString>

class cPEQNetObject;

class cPEQQmlDriverWrapper : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int numberOfBands READ numberOfBands WRITE setNumberOfBands NOTIFY numberOfBandsChanged)
    Q_PROPERTY(QString netObjectName READ netObjectName WRITE setNetObjectName NOTIFY netObjectNameChanged)
    Q_PROPERTY(cPEQNetObject* driver READ driver NOTIFY driverChanged)
public:
    explicit cPEQQmlDriverWrapper(QObject* parent = nullptr, int numberOfBands = 0,
                                  const char* netObjectName = nullptr);
    ~cPEQQmlDriverWrapper() override;

    int numberOfBands() const { return mNumberOfBands; }
    void setNumberOfBands(int numberOfBands);
    QString netObjectName() const { return mNetObjectName; }
    void setNetObjectName(const QString& name);
    cPEQNetObject* driver() const { return mNetObject; }

signals:
    void numberOfBandsChanged();
    void netObjectNameChanged();
    void driverChanged();

private:
    void CreateNetObject();

    int mNumberOfBands;
    QString mNetObjectName;
    cPEQNetObject* mNetObject = nullptr;
};
