/*
 * QML sees a send through the properties, while C++ code works with the typed getters on the same
 * members. Properties with a NOTIFY signal can change while the screen is up; the CONSTANT ones
 * give QML no signal to follow, so their values, the backend pointers among them, have to stay the
 * same once QML has read them. The base class holds the controllers common to the sends, and the
 * subclass adds its own set and overrides Link and DestroyDrivers to cover them.
 */
#pragma once
// One send, or one assignment, between the selected channel and one listed
// channel as the routing screen shows it, with the controllers that carry its
// level, on, pre/post and pan. Which engine object and parameters a send
// reaches is asked of the routing manager on every Link, for the pair of
// channels at hand. The 5.1 variant adds the surround controls of a send to a
// surround main.
#include "Common/Qt/QZTypes.h"
#include "KRX/TouchScreen/Forms/Routing/RoutingQuickWidget.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

// Only pointers to these classes appear here, so declaring them is enough. A file that calls into
// a backend or a driver has to include its full header.
class cChannel;
class cQMLContinuousControllerBackend;
class cQMLListBoxBackend;
class cQtSignalSlotSwitchDriver;

class cRoutingSendData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString shortName READ shortName NOTIFY shortNameChanged)
    Q_PROPERTY(QString name READ name NOTIFY nameChanged)
    Q_PROPERTY(int number READ number CONSTANT)
    Q_PROPERTY(QString reallyShortName READ reallyShortName NOTIFY reallyShortNameChanged)
    Q_PROPERTY(QObject* sendLevelBackend READ sendLevelBackend CONSTANT)
    Q_PROPERTY(QObject* panBackend READ panBackend CONSTANT)
    Q_PROPERTY(bool prePost READ prePost WRITE setPrePost NOTIFY prePostChanged)
    Q_PROPERTY(bool sendOn READ sendOn WRITE setSendOn NOTIFY sendOnChanged)
    Q_PROPERTY(bool hasLevel READ hasLevel NOTIFY hasLevelChanged)
    Q_PROPERTY(bool hasPrePost READ hasPrePost NOTIFY hasPrePostChanged)
    Q_PROPERTY(bool hasPan READ hasPan NOTIFY hasPanChanged)
    Q_PROPERTY(bool stereo READ stereo CONSTANT)
    Q_PROPERTY(QColor colour READ colour NOTIFY colourChanged)
    Q_PROPERTY(bool hidden READ hidden NOTIFY hiddenChanged)
    Q_PROPERTY(bool isMain READ isMain CONSTANT)
    Q_PROPERTY(bool is5P1 READ is5P1 CONSTANT)
public:
    // The scale has 0x100 steps to a dB, with 0 dB at 0x8000. The minimum is therefore 0x8000 - 40
    // * 0x100 = 0x5800, and the maximum 0x8000 + 10 * 0x100 = 0x8A00.
    static constexpr UWORD kLevelMinimum = 0x5800; // -40 dB
    static constexpr UWORD kLevelMaximum = 0x8A00; // +10 dB
    static constexpr UWORD kPanMaximum = 74;
    static constexpr UBYTE kSwitchSignalDivider = 50;
    // Leaves room for 128 characters and the terminating zero.
    static constexpr int kObjectNameSize = 129;

    cRoutingSendData(const char* namePart, cChannel* channel, cRoutingQuickWidget::eRoutingType type,
                     QObject* parent);
    ~cRoutingSendData() override;

    QString shortName() const;
    QString name() const;
    // Declared CONSTANT to QML, so mNumber must have its final value before the first binding
    // reads it; a later change would not reach the screen.
    int number() const { return mNumber; }
    QString reallyShortName() const;
    // Has no inline body because turning a backend pointer into a QObject pointer needs the
    // complete backend class, which this header only declares.
    QObject* sendLevelBackend() const;
    QObject* panBackend() const;
    bool prePost() const;
    bool sendOn() const;
    bool stereo() const;
    QColor colour() const;
    bool hidden() const;
    bool isMain() const;

    // These getters are virtual so that a subclass can answer differently from the stored flag.
    // Ask them rather than reading mHasLevel, mHasPrePost or mHasPan: the 5.1 variant reports no
    // pan whatever mHasPan holds.
    virtual bool hasLevel() const { return mHasLevel; }
    virtual bool hasPrePost() const { return mHasPrePost; }
    virtual bool hasPan() const { return mHasPan; }
    virtual bool is5P1() const { return false; }
    // Makes (remove 0) or removes (remove 255) the links for the selected channel.
    virtual void Link(cChannel* selected, UBYTE remove);
    // Deletes the controllers' net objects now, freeing their names for the
    // objects of the next build.
    virtual void DestroyDrivers();

    cChannel* GetChannel() const { return mChannel; }
    cRoutingQuickWidget::eRoutingType GetRoutingType() const { return mType; }
    cQMLContinuousControllerBackend* GetLevelBackend() const { return mLevel; }
    cQMLContinuousControllerBackend* GetPanBackend() const { return mPan; }
    cQtSignalSlotSwitchDriver* GetOnDriver() const { return mOn; }
    cQtSignalSlotSwitchDriver* GetPrePostDriver() const { return mPrePost; }
    // Points into this object's own buffer, not to a copy. The pointer is good only while the
    // object lives, and the text behind it changes whenever the buffer is rewritten.
    const char* GetEngineObjectName() const { return mEngineObjectName; }
    int GetParameterOffset() const { return mParameterOffset; }
    QString GetSuffix() const { return mSuffix; }

signals:
    void prePostChanged(bool);
    void sendOnChanged(bool);
    void hasLevelChanged(bool);
    void hasPrePostChanged(bool);
    void hasPanChanged(bool);
    void colourChanged(QColor);
    void shortNameChanged(QString);
    void nameChanged(QString);
    void reallyShortNameChanged(QString);
    void hiddenChanged(bool);

public slots:
    // Both setters are the WRITE side of their properties, so a QML assignment to prePost or
    // sendOn arrives here, as does a signal connected to the slot.
    void setPrePost(bool value);
    void setSendOn(bool value);

protected:
    void SetHasLevel(bool has);
    void SetHasPrePost(bool has);
    void SetHasPan(bool has);
    // The controller's net-object name: pattern filled with the name part,
    // the view as a number and the suffix.
    QByteArray ControllerName(const char* pattern) const;

    // A plain pointer, which is not cleared when the channel is deleted, so the channel has to
    // outlive any use of it here.
    cChannel* mChannel;
    cRoutingQuickWidget::eRoutingType mType;
    cQMLContinuousControllerBackend* mLevel = nullptr;
    cQMLContinuousControllerBackend* mPan = nullptr;
    cQtSignalSlotSwitchDriver* mOn = nullptr;
    cQtSignalSlotSwitchDriver* mPrePost = nullptr;
    int mNumber = 0;
    // The three flags start false, so a send reports no level, pre/post or pan until they are set.
    bool mHasLevel = false;
    bool mHasPrePost = false;
    bool mHasPan = false;
    // Zero-filled from the start, so it reads as an empty string until a name is written. A name
    // must fit with its terminator.
    char mEngineObjectName[kObjectNameSize] = {};
    int mParameterOffset = 0;
    QByteArray mNamePart;
    QString mSuffix;
};

// Can stand wherever a plain send is expected: QML tells the two apart by is5P1, and calls to Link
// and DestroyDrivers through a base pointer reach the overrides here.
class cRoutingSendData5P1 : public cRoutingSendData
{
    Q_OBJECT
    Q_PROPERTY(QObject* surroundPanXBackend READ surroundPanXBackend CONSTANT)
    Q_PROPERTY(QObject* surroundPanYBackend READ surroundPanYBackend CONSTANT)
    Q_PROPERTY(QObject* divergenceBackend READ divergenceBackend CONSTANT)
    Q_PROPERTY(QObject* lfeBackend READ lfeBackend CONSTANT)
    Q_PROPERTY(QObject* nonLFEBackend READ nonLFEBackend CONSTANT)
    Q_PROPERTY(QObject* surroundModeListBackend READ surroundModeListBackend CONSTANT)
public:
    // Lies 0x0A00 below kLevelMaximum, which makes this control's top 10 dB lower than that of the
    // send level.
    static constexpr UWORD kNonLFEMaximum = 0x8000; // 0 dB

    // The engine parameters of one source kind's surround controls.
    struct sSurroundBases {
        UWORD mX, mY, mMode, mDivergence, mLFE, mNonLFE;
    };
    // One table for each source kind. LinkSurround takes the table by reference, so one function
    // can serve inputs, FX returns and groups alike.
    static const sSurroundBases kInputBases;
    static const sSurroundBases kFXReturnBases;
    static const sSurroundBases kGroupBases;

    cRoutingSendData5P1(const char* namePart, cChannel* channel, cRoutingQuickWidget::eRoutingType type,
                        QObject* parent);
    ~cRoutingSendData5P1() override;

    // Both lists are returned by value. Qt shares the data until someone writes to it, so a caller
    // that edits its list gets a separate copy and leaves the stored one alone.
    static QStringList SurroundModeDescriptions();
    static QList<UBYTE> SurroundModeValues();

    QObject* surroundPanXBackend() const;
    QObject* surroundPanYBackend() const;
    QObject* divergenceBackend() const;
    QObject* lfeBackend() const;
    QObject* nonLFEBackend() const;
    QObject* surroundModeListBackend() const;

    // Fixed at false, because a send to a surround main is placed with the X and Y controls
    // instead of a single pan.
    bool hasPan() const override { return false; }
    bool is5P1() const override { return true; }
    void Link(cChannel* selected, UBYTE remove) override;
    void DestroyDrivers() override;

    cQMLContinuousControllerBackend* GetSurroundXBackend() const { return mX; }
    cQMLListBoxBackend* GetSurroundModeBackend() const { return mModeList; }

private:
    void LinkInput(cChannel* source, UBYTE remove);
    void LinkFXReturn(cChannel* source, UBYTE remove);
    void LinkGroup(cChannel* source, UBYTE remove);
    void LinkSurround(const char* object, int index, const sSurroundBases& bases, UBYTE remove);

    // Static, so all 5.1 sends share one pair of lists instead of each carrying its own.
    static QStringList mSurroundModeDescriptions;
    static QList<UBYTE> mSurroundModeValues;

    cQMLContinuousControllerBackend* mX = nullptr;
    cQMLContinuousControllerBackend* mY = nullptr;
    cQMLContinuousControllerBackend* mDivergence = nullptr;
    cQMLContinuousControllerBackend* mLFE = nullptr;
    cQMLContinuousControllerBackend* mNonLFE = nullptr;
    cQMLListBoxBackend* mModeList = nullptr;
};
