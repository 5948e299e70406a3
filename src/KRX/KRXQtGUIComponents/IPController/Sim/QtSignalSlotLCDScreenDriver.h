#pragma once
// One simulated LCD screen: the screen's net object decodes what the linked
// screen manager sends and calls this driver, which keeps every value as a
// property QML binds to and announces each change.
//
// The driver operations run on the message-delivery thread and QML reads the
// properties on the GUI thread: every colour, type, state and value is one
// atomic word, and the texts are kept under the driver's lock, so a reader
// gets a whole text, never one half-written. The change signals go out after
// the value is stored; QML takes them on its own thread. Texts are kept as
// the UTF-8 bytes that came, cut at whole characters, and decoded by the
// reader.
#include "KRX/KRXCommon/IPController/LCDScreenDriverBase.h"

#include <QColor>
#include <QMutex>
#include <QObject>
#include <QString>

#include <atomic>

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

    // The most bytes a text of the screen takes: eight characters of at most
    // four bytes each, and the NUL.
    static constexpr int kTextBytes = 8 * 4 + 1;
    // A text as it arrived, cut at whole characters; decoded when it is read,
    // so the message thread neither decodes nor allocates.
    struct sText {
        char mBytes[kTextBytes] = {};
        bool operator==(const sText& other) const;
    };
    static sText Cut(const char* text, int characters);
    static void CutInto(sText& into, const char* text, int characters);
    // The colour tables as the driver keeps them.
    static QRgb BacklightRgb(eIPCtlrLCDBacklightColours colour);
    static QRgb ButtonImageRgb(eLCDButtonImages image);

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
    enum eText { eNorthButtonText, eNorthText, eMidAreaText1, eMidAreaText2, eSouthButtonText, eSouthText, kTexts };
    using tSignal = void (cQtSignalSlotLCDScreenDriver::*)();

    // One value: stored, then announced.
    template <class T, class V> void Store(std::atomic<T>& field, V value, tSignal changed)
    {
        field.store(T(value), std::memory_order_relaxed);
        emit(this->*changed)();
    }
    static QColor ColourOf(const std::atomic<QRgb>& field) { return QColor(field.load(std::memory_order_relaxed)); }
    // One text, cut and kept under the lock, then announced; read likewise.
    void StoreText(eText which, const char* text, int characters, tSignal changed);
    QString ReadText(eText which) const;

    // Values are single atomic words; a text is many bytes, kept under the lock.
    std::atomic<QRgb> mBorderColour;
    std::atomic<QRgb> mMixSendColour;
    std::atomic<int> mNorthWidgetType;
    std::atomic<QRgb> mNorthButtonOffColour;
    std::atomic<QRgb> mNorthButtonOnColour;
    std::atomic<bool> mNorthButtonState;
    std::atomic<int> mEastWidgetType;
    std::atomic<double> mEastFaderValue;
    std::atomic<double> mEastMeterValue;
    std::atomic<int> mSouthWidgetType;
    std::atomic<QRgb> mSouthButtonOffColour;
    std::atomic<QRgb> mSouthButtonOnColour;
    std::atomic<bool> mSouthButtonState;
    std::atomic<double> mSouthGainValue;
    std::atomic<double> mSouthPanValue;
    mutable QMutex mTextLock;
    sText mTexts[kTexts];
};
