/*
 * Declares the abstract row that QML and the matrices work with, and its four concrete kinds. A
 * property read goes through a virtual getter to the object behind the row, and the signals in the
 * base class tell QML when to read again. Code holding a cIORow pointer therefore needs no
 * knowledge of the kind. Channel and PAFL rows also take a matrix type at construction, because
 * the same object answers differently in each matrix.
 */
#pragma once
// What a row of a patching matrix stands for: a channel, one output of an FX
// unit, a PAFL bus or an input socket used as a source. The QML headers read
// names, colour and stereo shape from it; the matrices read the grouping the
// row belongs to and the send point kind and number the patch model knows it
// by. Rows keep only the pointer to what they stand for: every answer is
// computed when asked.
#include "KRX/KRXCommon/ChannelMapper/AudioSource.h"
#include "KRX/KRXCommon/Configuration/ChannelStripType.h"

#include <QColor>
#include <QObject>
#include <QString>

class cChannel;
class cFXUnit;
class cPAFLObject;
class cSocket;

// Which kind of patch a matrix makes.
enum ePatchingMatrixType : SLONG {
    // Fixed for the lifetime of a row. The tie line matrix has no group and no assignment for
    // channel and PAFL rows.
    eInputPatchingMatrix = 0,
    eOutputPatchingMatrix = 1,
    eTieLinePatchingMatrix = 2,
};

// The tab group a row belongs to.
enum ePatchScreenGroupings : SLONG {
    // Values 0 to 3 are destinations in the input matrix and 4 to 8 are sources. eGroupingNone
    // marks a row without a tab group.
    eGroupingInputChannels = 0,
    eGroupingMixExtIn = 1,
    eGroupingInputPAFL = 2,
    eGroupingInputOther = 3,
    eGroupingMixOut = 4,
    eGroupingRackFX = 5,
    eGroupingOutputPAFL = 6,
    eGroupingIpDirectOut = 7,
    eGroupingSocketSource = 8,
    eGroupingNone = 9,
};

// Base of all rows. Properties with a NOTIFY signal may change while the row exists; those marked
// CONSTANT are not watched by QML, so a subclass must return the same answer for them throughout
// its life.
class cIORow : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name NOTIFY NameChanged)
    Q_PROPERTY(QString ShortName READ ShortName NOTIFY ShortNameChanged)
    Q_PROPERTY(QString part READ part NOTIFY partChanged)
    Q_PROPERTY(bool Stereo READ Stereo NOTIFY StereoChanged)
    Q_PROPERTY(bool LeftHandSide READ LeftHandSide NOTIFY LeftHandSideChanged)
    Q_PROPERTY(QColor Colour READ Colour NOTIFY ColourChanged)
    Q_PROPERTY(bool Visible READ Visible NOTIFY VisibleChanged)
    Q_PROPERTY(bool Assigned READ Assigned NOTIFY AssignedChanged)
    Q_PROPERTY(QString AssignmentString READ AssignmentString NOTIFY AssignmentStringChanged)
    Q_PROPERTY(QString ChannelNumber READ ChannelNumber CONSTANT)
    Q_PROPERTY(QObject* raw READ raw CONSTANT)
public:
    // The QObject parent owns the row, but the object the row stands for is not owned by it.
    explicit cIORow(QObject* parent) : QObject(parent) {}

    // These lookups accept any value: a type outside the table gets a fallback and not an error.
    static ePatchScreenGroupings GetInputPatchDestinationType(eChannelStripType type);
    static ePatchScreenGroupings GetOutputPatchSourceType(eChannelStripType type);
    static eAudioSourceType TranslateChannelStripTypeToAudioSourceType(eChannelStripType type);
    static QString GetChannelTypeName(ePatchScreenGroupings grouping);

    virtual QString name() const = 0;
    virtual QString ShortName() const = 0;
    // Blank unless a subclass has a side or part to show; FX unit and socket rows keep this
    // default.
    virtual QString part() const { return QString(); }
    virtual bool Stereo() const = 0;
    virtual bool LeftHandSide() const = 0;
    virtual QColor Colour() const = 0;
    virtual bool Visible() const = 0;
    virtual eAudioSourceType SourceType() const = 0;
    // Unique only in combination with SourceType. Output 1 of FX unit 0 and the socket with index
    // 1 both return 1.
    virtual UBYTE SourceNumber() const = 0;
    virtual bool Assigned() const = 0;
    virtual QObject* raw() const = 0;
    virtual ePatchScreenGroupings Grouping() const = 0;
    // Null covers both "not assigned" and "assigned to something that is not a socket". Use
    // Assigned to tell whether a patch exists.
    virtual cSocket* lookupAssignment() const = 0;
    virtual QString AssignmentString() const = 0;
    virtual QString ChannelNumber() const { return QString(); }

    // The interface's managers once they exist; null before (a document made
    // alone, as the QML load test does, must not build them).
    static class cUIManagerHolder* Holder();
    static class cSocketManager* Sockets();
    static class cChannelManager* Channels();
    static class cAudioSendReceivePointManager* Points();
    static class cFXRack* Rack();
    static class cPAFLManager* PAFL();

    // The socket that owns a send point, or null for any other owner.
    static cSocket* SocketOwning(const class cAudioSendPoint* point);

signals:
    // The argument carries the new value for C++ listeners; QML bindings call the property's
    // getter again, so getter and signal must agree.
    void NameChanged(QString);
    void StereoChanged(bool);
    void LeftHandSideChanged(bool);
    void ColourChanged(QColor);
    void VisibleChanged(bool);
    void AssignedChanged(bool);
    void ShortNameChanged(QString);
    void AssignmentStringChanged(QString);
    void partChanged(QString);
};

// A channel seen either as a destination in the input matrix or as a source in the output matrix.
// Assignments are reported for the input matrix alone.
class cChannelIORow : public cIORow
{
    Q_OBJECT
public:
    cChannelIORow(cChannel* channel, ePatchingMatrixType type, QObject* parent);

    QString name() const override;
    QString ShortName() const override;
    QString part() const override;
    bool Stereo() const override;
    bool LeftHandSide() const override;
    QColor Colour() const override;
    bool Visible() const override;
    eAudioSourceType SourceType() const override;
    UBYTE SourceNumber() const override;
    bool Assigned() const override;
    QObject* raw() const override;
    ePatchScreenGroupings Grouping() const override;
    cSocket* lookupAssignment() const override;
    QString AssignmentString() const override;
    QString ChannelNumber() const override;

    cChannel* GetChannel() const { return mChannel; }

private:
    cChannel* mChannel;
    // Selects the grouping table and decides whether input assignments are looked up.
    ePatchingMatrixType mType;
};

// One output of an FX unit, so a unit with two outputs needs two rows that share the same cFXUnit.
// These rows act purely as sources: they are always visible, never report an assignment, and leave
// the socket lookup null.
class cFXUnitIORow : public cIORow
{
    Q_OBJECT
    Q_PROPERTY(QString UnitName READ UnitName NOTIFY UnitNameChanged)
    Q_PROPERTY(QString OutputName READ OutputName CONSTANT)
    Q_PROPERTY(int numberOfFXOuts READ numberOfFXOuts CONSTANT)
public:
    cFXUnitIORow(cFXUnit* unit, int outputIndex, QObject* parent);

    QString name() const override;
    QString ShortName() const override;
    bool Stereo() const override { return false; }
    bool LeftHandSide() const override { return true; }
    QColor Colour() const override;
    bool Visible() const override { return true; }
    eAudioSourceType SourceType() const override { return eAudioSourceFXOutput; }
    UBYTE SourceNumber() const override;
    bool Assigned() const override { return false; }
    QObject* raw() const override;
    ePatchScreenGroupings Grouping() const override { return eGroupingRackFX; }
    cSocket* lookupAssignment() const override { return nullptr; }
    QString AssignmentString() const override { return QString(); }

    QString UnitName() const;
    QString OutputName() const;
    // Must agree with the factor of 2 in SourceNumber, or the numbers of neighbouring units would
    // overlap or leave gaps.
    int numberOfFXOuts() const { return 2; }
    int GetOutputIndex() const { return mOutputIndex; }
    // The hue of a unit's rows: ((unit x 1785) >> 4) mod 255.
    static int UnitHue(unsigned unit);

signals:
    void UnitNameChanged(QString);

private slots:
    // Rebuilds the unit name and emits it when the effect type of the unit changes.
    void FXUnitTypeChanged();

private:
    int UnitNumber() const;

    cFXUnit* mUnit;
    // Counted from zero; the displayed names add one.
    int mOutputIndex;
};

// One side of a PAFL bus, which is why Stereo is always true and LeftHandSide tells the two rows
// apart. Unlike a channel row it can report an assignment in the output matrix as well as in the
// input matrix.
class cPAFLIORow : public cIORow
{
    Q_OBJECT
public:
    cPAFLIORow(cPAFLObject* pafl, ePatchingMatrixType type, QObject* parent);

    QString name() const override;
    QString ShortName() const override;
    QString part() const override;
    bool Stereo() const override { return true; }
    bool LeftHandSide() const override;
    QColor Colour() const override;
    bool Visible() const override;
    eAudioSourceType SourceType() const override { return eAudioSourcePAFL; }
    UBYTE SourceNumber() const override;
    bool Assigned() const override;
    QObject* raw() const override;
    ePatchScreenGroupings Grouping() const override;
    cSocket* lookupAssignment() const override;
    QString AssignmentString() const override;

private:
    cPAFLObject* mPAFL;
    // Decides which direction of the bus Assigned and Grouping describe.
    ePatchingMatrixType mType;
};

// An input socket offered as a source for a tie line. Its colour and stereo shape are fixed, and
// it has no signals to forward, so its constructor makes no connections.
class cSocketIORow : public cIORow
{
    Q_OBJECT
    Q_PROPERTY(int SocketIndex READ SocketIndex CONSTANT)
public:
    cSocketIORow(cSocket* socket, QObject* parent);

    QString name() const override;
    QString ShortName() const override;
    bool Stereo() const override { return false; }
    bool LeftHandSide() const override { return true; }
    QColor Colour() const override { return QColor(255, 0, 0); }
    bool Visible() const override { return true; }
    eAudioSourceType SourceType() const override { return eAudioSourceLocalSocket; }
    UBYTE SourceNumber() const override;
    bool Assigned() const override;
    QObject* raw() const override;
    ePatchScreenGroupings Grouping() const override { return eGroupingSocketSource; }
    // The row is itself a socket, so it names no other one, even when Assigned is true.
    cSocket* lookupAssignment() const override { return nullptr; }
    QString AssignmentString() const override { return QString(); }

    int SocketIndex() const;
    cSocket* GetSocket() const { return mSocket; }

private:
    // Not owned, and used without a null check, so the socket must exist for as long as the row
    // does.
    cSocket* mSocket;
};
