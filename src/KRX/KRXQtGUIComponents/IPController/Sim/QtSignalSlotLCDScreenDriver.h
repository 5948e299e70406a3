#pragma once
// One simulated LCD screen: the screen's net object decodes what the linked
// screen manager sends and calls this driver, which keeps every value as a
// property QML binds to and announces each change.
//
// The driver operations run on the message-delivery thread and QML reads the
// properties on the GUI thread, so every value is kept under the driver's
// lock: a reader gets a whole text, never one half-written. The change
// signals go out after the lock is released; QML takes them on its own
// thread.
#include "KRX/KRXCommon/IPController/LCDScreenDriverBase.h"

#include <QColor>
#include <QMutex>
#include <QObject>
#include <QString>

class cQtSignalSlotLCDScreenDriver : public QObject, public cLCDScreenDriverBase
{
    Q_OBJECT
    Q_PROPERTY(QString netObjectName READ NetObjectName WRITE SetNetObjectName)
    Q_PROPERTY(QColor borderColour READ BorderColour NOTIFY BorderColourChanged)
    Q_PROPERTY(QColor mixSendColour READ MixSendColour NOTIFY MixSendColourChanged)
    Q_PROPERTY(int northWidgetType READ NorthWidgetType NOTIFY NorthWidgetTypeChanged)
    Q_PROPERTY(QColor northButtonWidgetOffColour READ NorthButtonWidgetOffColour NOTIFY NorthButtonWidgetOffColourChanged)
    Q_PROPERTY(QColor northButtonWidgetOnColour READ NorthButtonWidgetOnColour NOTIFY NorthButtonWidgetOnColourChanged)
    Q_PROPERTY(bool northButtonWidgetState READ NorthButtonWidgetState NOTIFY NorthButtonWidgetStateChanged)
    Q_PROPERTY(QString northButtonWidgetText READ NorthButtonWidgetText NOTIFY NorthButtonWidgetTextChanged)
    Q_PROPERTY(QString northTextWidgetText READ NorthTextWidgetText NOTIFY NorthTextWidgetTextChanged)
    Q_PROPERTY(QString midAreaText1 READ MidAreaText1 NOTIFY MidAreaText1Changed)
    Q_PROPERTY(QString midAreaText2 READ MidAreaText2 NOTIFY MidAreaText2Changed)
    Q_PROPERTY(int eastWidgetType READ EastWidgetType NOTIFY EastWidgetTypeChanged)
    Q_PROPERTY(double eastFaderWidgetValue READ EastFaderWidgetValue NOTIFY EastFaderWidgetValueChanged)
    Q_PROPERTY(double eastMeterWidgetValue READ EastMeterWidgetValue NOTIFY EastMeterWidgetValueChanged)
    Q_PROPERTY(int southWidgetType READ SouthWidgetType NOTIFY SouthWidgetTypeChanged)
    Q_PROPERTY(QColor southButtonWidgetOffColour READ SouthButtonWidgetOffColour NOTIFY SouthButtonWidgetOffColourChanged)
    Q_PROPERTY(QColor southButtonWidgetOnColour READ SouthButtonWidgetOnColour NOTIFY SouthButtonWidgetOnColourChanged)
    Q_PROPERTY(bool southButtonWidgetState READ SouthButtonWidgetState NOTIFY SouthButtonWidgetStateChanged)
    Q_PROPERTY(QString southButtonWidgetText READ SouthButtonWidgetText NOTIFY SouthButtonWidgetTextChanged)
    Q_PROPERTY(QString soutTextWidgetText READ SouthTextWidgetText NOTIFY SouthTextWidgetTextChanged)
    Q_PROPERTY(double southGainWidgetValue READ SouthGainWidgetValue NOTIFY SouthGainWidgetValueChanged)
    Q_PROPERTY(double southPanWidgetValue READ SouthPanWidgetValue NOTIFY SouthPanWidgetValueChanged)
public:
    // With a name, creates the screen's net object (13 parameters) under it.
    explicit cQtSignalSlotLCDScreenDriver(const char* name);
    ~cQtSignalSlotLCDScreenDriver() override;

    static QColor LCDBacklightColourToQColor(eIPCtlrLCDBacklightColours colour);
    // (225, 225, 225), logged, for an image the screen does not have.
    static QColor ButtonImageTypeToQColor(eLCDButtonImages image);
    // The text as UTF-8, cut to at most `characters` whole characters.
    static QString TextOf(const char* text, int characters);

    Q_INVOKABLE QColor getLCDDefaultColour() const;

    QString NetObjectName() const;
    // An empty name does nothing; a driver that has its object keeps it.
    void SetNetObjectName(const QString& name);

    QColor BorderColour() const;
    QColor MixSendColour() const;
    int NorthWidgetType() const;
    QColor NorthButtonWidgetOffColour() const;
    QColor NorthButtonWidgetOnColour() const;
    bool NorthButtonWidgetState() const;
    QString NorthButtonWidgetText() const;
    QString NorthTextWidgetText() const;
    QString MidAreaText1() const;
    QString MidAreaText2() const;
    int EastWidgetType() const;
    double EastFaderWidgetValue() const;
    double EastMeterWidgetValue() const;
    int SouthWidgetType() const;
    QColor SouthButtonWidgetOffColour() const;
    QColor SouthButtonWidgetOnColour() const;
    bool SouthButtonWidgetState() const;
    QString SouthButtonWidgetText() const;
    QString SouthTextWidgetText() const;
    double SouthGainWidgetValue() const;
    double SouthPanWidgetValue() const;

    // cLCDScreenDriverBase
    void SetBorderColour(eIPCtlrLCDBacklightColours colour) override;
    void SetMixSendColour(eIPCtlrLCDBacklightColours colour) override;
    void SetNorthWidgetType(eLCDNorthWidgetType type) override;
    void SetNorthButtonImages(eLCDButtonImages offImage, eLCDButtonImages onImage) override;
    void SetNorthButtonText(const char* text) override;
    void SetNorthButtonWidgetState(bool on) override;
    void SetNorthTextWidgetText(const char* text) override;
    void SetMidAreaText1(const char* text) override;
    void SetMidAreaText2(const char* text) override;
    void SetEastWidgetType(eLCDEastWidgetType type) override;
    void SetEastFaderWidgetValue(UBYTE value) override;
    void SetEastMeterWidgetValue(UBYTE value) override;
    void SetSouthWidgetType(eLCDSouthWidgetType type) override;
    void SetSouthButtonImages(eLCDButtonImages offImage, eLCDButtonImages onImage) override;
    void SetSouthButtonText(const char* text) override;
    void SetSouthButtonWidgetState(bool on) override;
    void SetSouthGainWidgetValue(UBYTE value) override;
    void SetSouthPanWidgetValue(SBYTE value) override;
    void SetSouthTextWidgetText(const char* text) override;

signals:
    void BorderColourChanged();
    void MixSendColourChanged();
    void NorthWidgetTypeChanged();
    void NorthButtonWidgetOffColourChanged();
    void NorthButtonWidgetOnColourChanged();
    void NorthButtonWidgetStateChanged();
    void NorthButtonWidgetTextChanged();
    void NorthTextWidgetTextChanged();
    void MidAreaText1Changed();
    void MidAreaText2Changed();
    void EastWidgetTypeChanged();
    void EastFaderWidgetValueChanged();
    void EastMeterWidgetValueChanged();
    void SouthWidgetTypeChanged();
    void SouthButtonWidgetOffColourChanged();
    void SouthButtonWidgetOnColourChanged();
    void SouthButtonWidgetStateChanged();
    void SouthButtonWidgetTextChanged();
    void SouthTextWidgetTextChanged();
    void SouthGainWidgetValueChanged();
    void SouthPanWidgetValueChanged();

private:
    struct sScreen {
        QColor mBorderColour;
        QColor mMixSendColour;
        int mNorthWidgetType = 0;
        QColor mNorthButtonOffColour;
        QColor mNorthButtonOnColour;
        bool mNorthButtonState = false;
        QString mNorthButtonText;
        QString mNorthText;
        QString mMidAreaText1;
        QString mMidAreaText2;
        int mEastWidgetType = 0;
        double mEastFaderValue = 0.0;
        double mEastMeterValue = 0.0;
        int mSouthWidgetType = 0;
        QColor mSouthButtonOffColour;
        QColor mSouthButtonOnColour;
        bool mSouthButtonState = false;
        QString mSouthButtonText;
        QString mSouthText;
        double mSouthGainValue = 0.0;
        double mSouthPanValue = 0.0;
    };

    // Reads one field under the lock.
    template <class T> T Read(T sScreen::*field) const
    {
        QMutexLocker lock(&mLock);
        return mScreen.*field;
    }
    // Writes one field under the lock, then announces it.
    template <class T> void Write(T sScreen::*field, const T& value, void (cQtSignalSlotLCDScreenDriver::*changed)())
    {
        {
            QMutexLocker lock(&mLock);
            mScreen.*field = value;
        }
        emit(this->*changed)();
    }

    mutable QMutex mLock;
    sScreen mScreen;
};
