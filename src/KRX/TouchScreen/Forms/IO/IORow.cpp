/*
 * Implements the rows of the patching matrices as thin adapters over channels, FX units, PAFL
 * buses and sockets. Three tables turn a channel's strip type into a tab group or a send point
 * kind, and the row's matrix type decides which table applies. Getters ask the underlying object
 * afresh, while constructors forward its change signals so that QML knows when to read again.
 * Assignments are resolved to the socket at the other end through the parent of a send or receive
 * point.
 */
#include "KRX/TouchScreen/Forms/IO/IORow.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/AudioReceivePoint.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/FXUnit.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/PAFLObject.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Socket.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/FXGUIIdentity.h"

namespace IORowLocal {

// Indexed by strip type 0 to 16; types past the end take the last entry.
const ePatchScreenGroupings kInputDestination[] = {
    eGroupingInputOther,  eGroupingInputChannels, eGroupingMixExtIn,   eGroupingMixExtIn,
    eGroupingMixExtIn,    eGroupingMixExtIn,      eGroupingInputOther, eGroupingInputOther,
    eGroupingMixExtIn,    eGroupingInputOther,    eGroupingMixExtIn,   eGroupingMixExtIn,
    eGroupingInputOther,
};
// Has an entry for each type from 0 to 16 and lines up with kSourceType: a type that is
// eGroupingNone here is eAudioSourceNone there. A change to one table needs the matching change in
// the other.
const ePatchScreenGroupings kOutputSource[] = {
    eGroupingNone,       eGroupingIpDirectOut, eGroupingMixOut, eGroupingMixOut,     eGroupingMixOut,
    eGroupingMixOut,     eGroupingNone,        eGroupingNone,   eGroupingMixOut,     eGroupingNone,
    eGroupingMixOut,     eGroupingMixOut,      eGroupingNone,   eGroupingNone,       eGroupingOutputPAFL,
    eGroupingOutputPAFL, eGroupingNone,
};
const eAudioSourceType kSourceType[] = {
    eAudioSourceNone,        eAudioSourceDirectOutput, eAudioSourceMonoGroup,   eAudioSourceStereoGroup,
    eAudioSourceMonoAux,     eAudioSourceStereoAux,    eAudioSourceNone,        eAudioSourceNone,
    eAudioSourceMain,        eAudioSourceNone,         eAudioSourceMonoMatrix,  eAudioSourceStereoMatrix,
    eAudioSourceNone,        eAudioSourceNone,         eAudioSourceMonoWedge,   eAudioSourceStereoIEM,
    eAudioSourceNone,
};

// The table size is deduced, so a table can grow without touching this function. Negative and too
// large types both take the last entry, which must therefore stay the fallback. For example, type
// 14 gives eGroupingOutputPAFL from the 17 entries of kOutputSource, but lies past the 13 of
// kInputDestination and gives its last entry, eGroupingInputOther.
template <typename tValue, size_t N> tValue Lookup(const tValue (&table)[N], eChannelStripType type)
{
    const int index = int(type);
    return index >= 0 && size_t(index) < N ? table[index] : table[N - 1];
}

} // namespace IORowLocal

ePatchScreenGroupings cIORow::GetInputPatchDestinationType(eChannelStripType type)
{
    return IORowLocal::Lookup(IORowLocal::kInputDestination, type);
}

ePatchScreenGroupings cIORow::GetOutputPatchSourceType(eChannelStripType type)
{
    return IORowLocal::Lookup(IORowLocal::kOutputSource, type);
}

eAudioSourceType cIORow::TranslateChannelStripTypeToAudioSourceType(eChannelStripType type)
{
    return IORowLocal::Lookup(IORowLocal::kSourceType, type);
}

// Gives the translated heading for a group. Both PAFL groups share one heading, and eGroupingNone
// or an unknown value falls through to a null string.
QString cIORow::GetChannelTypeName(ePatchScreenGroupings grouping)
{
    switch (grouping) {
    case eGroupingInputChannels:
        return tr("Input Channels");
    case eGroupingMixExtIn:
        return tr("Mix Ext In");
    case eGroupingInputPAFL:
    case eGroupingOutputPAFL:
        return tr("PAFL");
    case eGroupingInputOther:
        return tr("");
    case eGroupingMixOut:
        return tr("Mix Out");
    case eGroupingRackFX:
        return tr("Rack FX");
    case eGroupingIpDirectOut:
        return tr("Ip Direct Out");
    case eGroupingSocketSource:
        return tr("Socket Source");
    default:
        return QString();
    }
}

// HasInstance is asked first because Instance must not be called before the holder exists.
cUIManagerHolder* cIORow::Holder() { return cUIManagerHolder::HasInstance() ? cUIManagerHolder::Instance() : nullptr; }

// These accessors pass a missing holder on as null, so a caller has a single pointer to check and
// must do so before each use.
cSocketManager* cIORow::Sockets() { return Holder() ? Holder()->GetSocketManager() : nullptr; }
cChannelManager* cIORow::Channels() { return Holder() ? Holder()->GetChannelManager() : nullptr; }
cAudioSendReceivePointManager* cIORow::Points() { return Holder() ? Holder()->GetAudioSendReceivePointManager() : nullptr; }
cFXRack* cIORow::Rack() { return Holder() ? Holder()->GetFXRack() : nullptr; }
cPAFLManager* cIORow::PAFL() { return Holder() ? Holder()->GetPAFLManager() : nullptr; }

// The parent type is tested before the cast, so points owned by anything else end here. A null
// point is accepted and gives null, which lets callers pass on a lookup result unchecked.
cSocket* cIORow::SocketOwning(const cAudioSendPoint* point)
{
    if (!point || point->GetParentType() != PARENT_SOCKET)
        return nullptr;
    return dynamic_cast<cSocket*>(point->GetParent());
}

// ---- channel rows

cChannelIORow::cChannelIORow(cChannel* channel, ePatchingMatrixType type, QObject* parent)
    : cIORow(parent), mChannel(channel), mType(type)
{
    connect(channel, qOverload<QString>(&cChannel::NameChanged), this, &cIORow::NameChanged);
    connect(channel, &cChannel::ShortNameChanged, this, &cIORow::ShortNameChanged);
    connect(channel, &cChannel::StereoChanged, this, &cIORow::StereoChanged);
    connect(channel, &cChannel::LeftHandSideChanged, this, &cIORow::LeftHandSideChanged);
    connect(channel, qOverload<QColor>(&cChannel::ColourChanged), this, &cIORow::ColourChanged);
    connect(channel, &cChannel::IsValidChanged, this, &cIORow::VisibleChanged);
    connect(channel, &cChannel::HasInputAssignedChanged, this, &cIORow::AssignedChanged);
    connect(channel, &cChannel::partChanged, this, &cIORow::partChanged);
}

QString cChannelIORow::name() const { return mChannel->GetName(); }
QString cChannelIORow::ShortName() const { return mChannel->ShortName(); }
QString cChannelIORow::part() const { return mChannel->GetPart(); }
bool cChannelIORow::Stereo() const { return mChannel->IsStereo(); }
bool cChannelIORow::LeftHandSide() const { return mChannel->IsLeftHandSide(); }
QColor cChannelIORow::Colour() const { return mChannel->GetQColour(); }
bool cChannelIORow::Visible() const { return mChannel->IsVisible(); }
QObject* cChannelIORow::raw() const { return mChannel; }
QString cChannelIORow::ChannelNumber() const { return mChannel->GetChannelNumberString(); }

eAudioSourceType cChannelIORow::SourceType() const
{
    return TranslateChannelStripTypeToAudioSourceType(mChannel->GetChannelStripKey().mType);
}

// Inputs are numbered by channel and everything else by mix source, so the number has a meaning
// only together with SourceType. The cast keeps the low eight bits.
UBYTE cChannelIORow::SourceNumber() const
{
    if (mChannel->GetChannelType() == cChannel::eInput)
        return UBYTE(mChannel->GetChannelNumber());
    return UBYTE(mChannel->GetMixSourceNumber());
}

bool cChannelIORow::Assigned() const
{
    // An assigned input counts in the input matrix alone; in the output and tie line matrices a
    // channel row answers false.
    return mType == eInputPatchingMatrix && mChannel->HasInputAssigned();
}

ePatchScreenGroupings cChannelIORow::Grouping() const
{
    // The same channel lands in different groups depending on the matrix. Strip type 1 is
    // eGroupingInputChannels in the input matrix, eGroupingIpDirectOut in the output matrix, and
    // eGroupingNone in the tie line matrix.
    const eChannelStripType strip = mChannel->GetChannelStripKey().mType;
    switch (mType) {
    case eInputPatchingMatrix:
        return GetInputPatchDestinationType(strip);
    case eOutputPatchingMatrix:
        return GetOutputPatchSourceType(strip);
    default:
        return eGroupingNone;
    }
}

// Follows the channel's input source back to its socket. Null means either that there is no
// assignment to report or that the source belongs to something other than a socket, so it does not
// prove the channel is free.
cSocket* cChannelIORow::lookupAssignment() const
{
    if (mType != eInputPatchingMatrix || !mChannel->HasInputAssigned())
        return nullptr;
    if (mChannel->IsFXSend())
        QZ_ERROR("cChannelIORow:lookupAssignment incorectly asking an FX for GetInputSource");
    return SocketOwning(mChannel->GetInputSource());
}

QString cChannelIORow::AssignmentString() const
{
    return mChannel->GetInputSource()->GetDescription();
}

// ---- FX unit outputs

cFXUnitIORow::cFXUnitIORow(cFXUnit* unit, int outputIndex, QObject* parent)
    : cIORow(parent), mUnit(unit), mOutputIndex(outputIndex)
{
    // Goes through a slot and not straight to UnitNameChanged, because the signal has to carry a
    // freshly built name.
    connect(unit, &cFXUnit::EFXUnitTypeChanged, this, &cFXUnitIORow::FXUnitTypeChanged);
}

int cFXUnitIORow::UnitNumber() const { return mUnit->GetFXUnitNumber(); }

QString cFXUnitIORow::name() const
{
    // Unit and output are stored from zero and shown from one: unit 0, output 1 reads "Unit1 OP2"
    // here and "1:2" in ShortName.
    return QString("Unit%1 OP%2").arg(UnitNumber() + 1).arg(mOutputIndex + 1);
}

QString cFXUnitIORow::ShortName() const { return QString("%1:%2").arg(UnitNumber() + 1).arg(mOutputIndex + 1); }

// 1785 is 7 x 255, so each unit moves 7/16 of the way round the range and neighbours get clearly
// different hues. Units 0, 1, 2 and 3 give 0, 111, 223 and 79, and unit 16 starts again at 0. The
// result stays within 0 to 254, which fromHsv accepts as a hue.
int cFXUnitIORow::UnitHue(unsigned unit) { return int(((unit * 1785u) >> 4) % 255u); }

QColor cFXUnitIORow::Colour() const { return QColor::fromHsv(UnitHue(unsigned(UnitNumber())), 180, 180, 255); }

// Numbers the outputs of all units in one run, two to a unit: unit 3, output 1 gives 7. This holds
// as long as the output index is 0 or 1.
UBYTE cFXUnitIORow::SourceNumber() const { return UBYTE(UnitNumber() * 2 + mOutputIndex); }

QObject* cFXUnitIORow::raw() const { return mUnit; }

QString cFXUnitIORow::UnitName() const
{
    const sFXUnitType record = mUnit->GetSFXUnitType();
    return QString("%1: %2").arg(UnitNumber() + 1).arg(record.name);
}

// arg fills the lowest numbered marker present, so "%2" alone works and output 0 reads "OP1".
QString cFXUnitIORow::OutputName() const { return QString("OP%2").arg(mOutputIndex + 1); }

void cFXUnitIORow::FXUnitTypeChanged() { emit UnitNameChanged(UnitName()); }

// ---- PAFL buses

cPAFLIORow::cPAFLIORow(cPAFLObject* pafl, ePatchingMatrixType type, QObject* parent)
    : cIORow(parent), mPAFL(pafl), mType(type)
{
    connect(pafl, &cPAFLObject::IsValidChanged, this, &cIORow::VisibleChanged);
}

QString cPAFLIORow::name() const { return mPAFL->GetName(); }
QString cPAFLIORow::ShortName() const { return mPAFL->GetShortName(); }
// The two sides of a bus are separate rows, told apart by this letter.
QString cPAFLIORow::part() const { return LeftHandSide() ? tr("L") : tr("R"); }
bool cPAFLIORow::LeftHandSide() const { return mPAFL->IsLeftHandSide(); }
QColor cPAFLIORow::Colour() const { return mPAFL->GetColour(); }
bool cPAFLIORow::Visible() const { return mPAFL->IsValid(); }
UBYTE cPAFLIORow::SourceNumber() const { return mPAFL->GetNumber(); }
QObject* cPAFLIORow::raw() const { return mPAFL; }

// The two directions are independent: a bus may have an external input, feed an output, or both,
// and the row reports the one its matrix deals with.
bool cPAFLIORow::Assigned() const
{
    switch (mType) {
    case eInputPatchingMatrix:
        return mPAFL->HasExtInputAssigned();
    case eOutputPatchingMatrix:
        return mPAFL->IsAssignedToOutput();
    default:
        return false;
    }
}

ePatchScreenGroupings cPAFLIORow::Grouping() const
{
    switch (mType) {
    case eInputPatchingMatrix:
        return eGroupingInputPAFL;
    case eOutputPatchingMatrix:
        return eGroupingOutputPAFL;
    default:
        return eGroupingNone;
    }
}

cSocket* cPAFLIORow::lookupAssignment() const
{
    if (mType == eTieLinePatchingMatrix)
        return nullptr;
    if (mType == eInputPatchingMatrix && mPAFL->HasExtInputAssigned())
        return SocketOwning(mPAFL->GetExtInputSendPoint());
    if (!mPAFL->IsAssignedToOutput())
        return nullptr;
    // A bus may feed several receive points, but the row names just the first. If that one has no
    // parent, or its parent is not a socket, the result is null even when a later point would lead
    // to a socket.
    const QList<cAudioReceivePoint*> targets = mPAFL->GetOutputReceivePoints();
    if (targets.isEmpty() || !targets.first()->GetParent() ||
        targets.first()->GetParentType() != PARENT_SOCKET)
        return nullptr;
    return dynamic_cast<cSocket*>(targets.first()->GetParent());
}

QString cPAFLIORow::AssignmentString() const
{
    cSocket* socket = lookupAssignment();
    // A null lookup becomes a null string, so the text is blank whenever no socket can be named.
    return socket ? socket->GetName() : QString();
}

// ---- input sockets as sources

cSocketIORow::cSocketIORow(cSocket* socket, QObject* parent) : cIORow(parent), mSocket(socket) {}

QString cSocketIORow::name() const { return mSocket->GetName(); }
// The label counts from one while SourceNumber and SocketIndex count from zero, so the socket
// shown as "1" is source 0.
QString cSocketIORow::ShortName() const { return QString("%1").arg(mSocket->GetSocketIndex() + 1); }
UBYTE cSocketIORow::SourceNumber() const { return UBYTE(mSocket->GetSocketIndex()); }
// A socket used as a source counts as assigned when it has a tie line.
bool cSocketIORow::Assigned() const { return mSocket->TieLineAssigned(); }
QObject* cSocketIORow::raw() const { return mSocket; }
int cSocketIORow::SocketIndex() const { return mSocket->GetSocketIndex(); }
