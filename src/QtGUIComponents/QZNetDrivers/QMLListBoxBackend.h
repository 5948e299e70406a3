#pragma once
// A choice from a list of texts for a QML control, over a list-box driver it
// owns; the external rotary steps through the list. Every change of the
// driver announces index, text and value together.
#include "QtGUIComponents/QZNetDrivers/QMLUserControl.h"

#include <QList>
#include <QStringList>

class cQtSignalSlotListBoxDriver;

class cQMLListBoxBackend : public cQMLUserControl
{
    Q_OBJECT
    Q_PROPERTY(int currentIndex READ currentIndex WRITE setCurrentIndex NOTIFY currentIndexChanged)
    Q_PROPERTY(QStringList descriptions READ descriptions WRITE setDescriptions NOTIFY descriptionsChanged)
    Q_PROPERTY(QString currentDescription READ currentDescription NOTIFY currentDescriptionChanged)
    Q_PROPERTY(UBYTE value READ value WRITE setValue NOTIFY valueChanged)
public:
    cQMLListBoxBackend(const char* name, const QStringList& descriptions, const QList<UBYTE>& values,
                       cExternalControllerManagerBase* manager, QObject* parent = nullptr);
    ~cQMLListBoxBackend() override;

    int currentIndex() const;
    QStringList descriptions() const { return mDescriptions; }
    QString currentDescription() const;
    UBYTE value() const;
    void Link(const char* objectName, UWORD parameter, UBYTE remove, UBYTE sync);
    cQtSignalSlotListBoxDriver* GetDriver() const { return mDriver; }

signals:
    void currentIndexChanged(int);
    void descriptionsChanged(QStringList);
    void currentDescriptionChanged(QString);
    void valueChanged(UBYTE);

public slots:
    void requestToggleExternalControl();
    void requestDisconnectExternalControl();
    void setCurrentIndex(int index);
    void setDescriptions(const QStringList& descriptions);
    void setValue(UBYTE value);

private slots:
    void driverValueChanged();

private:
    cQtSignalSlotListBoxDriver* mDriver;
    QStringList mDescriptions;
};
