#include "KRX/Surface/Core/ShowManagement/TalkbackArchiverRestorer.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"

#include <QFile>
#include <QTextStream>

namespace TalkbackArchiverRestorerLocal {
constexpr const char* kFolderName = "Talkback";
constexpr const char* kFileName = "Talkback.dat";
} // namespace TalkbackArchiverRestorerLocal

cTalkbackArchiverRestorer::cTalkbackArchiverRestorer(const QString& rackPrefix)
    : cLinkedParameterArchiverRestorer(kObjectName, 3), mLatching(true), mDimPAFL(false), mTrim(0x8000)
{
    // The first number is the parameter in the named object, the second the method here on which
    // its changes arrive.
    QueueLink("Talkback Settings", 4096, P_LATCHING);
    QueueLink(rackPrefix + "Monitor Mixer", 4102, P_DIM_PAFL);
    QueueLink(rackPrefix + "Talkback Digital Attenuator", 4096, P_TRIM);
}

void cTalkbackArchiverRestorer::EntrypointMessage(cQZNetMessage& message)
{
    UBYTE byte = 0;
    switch (message.mMethod) {
    case P_LATCHING:
    case P_DIM_PAFL:
        if (!ReadChangeByte(message, byte))
            return;
        (message.mMethod == P_LATCHING ? mLatching : mDimPAFL) = byte != 0;
        break;
    case P_TRIM:
        if (!ReadChangeWord(message, mTrim))
            return;
        break;
    default:
        cNetObject::EntrypointMessage(message);
        return;
    }
    // Passed on to the other linked objects, never back to the sender.
    InformOtherObjects(message);
}

void cTalkbackArchiverRestorer::Archive(QDir showFolder)
{
    using namespace TalkbackArchiverRestorerLocal;
    const cStageBoxDiscoveryObjectBase* discovery = RackDiscovery("talkback assignments stored as off");
    QByteArray text = QByteArray::number(kFileVersion) + '\n';
    for (int i = 0; i < kMixBuses; ++i) {
        text += BoolText(discovery && discovery->GetTalkBackAssign(i));
        text += '\n';
    }
    text += QByteArray(BoolText(mLatching)) + '\n' + BoolText(mDimPAFL) + '\n' + QByteArray::number(mTrim) + '\n';
    WriteAreaFile(showFolder, kFolderName, kFileName, text);
}

void cTalkbackArchiverRestorer::Restore(QDir showFolder, UBYTE showVersion)
{
    using namespace TalkbackArchiverRestorerLocal;
    (void)showVersion;
    QFile file;
    if (!OpenAreaFile(file, showFolder, kFolderName, kFileName, "Could not open file %s"))
        return;
    QTextStream stream(&file);
    // Only a newer version is refused, so version 0 files are read with the same layout.
    if (ReadVersion(stream.readLine()) > kFileVersion) {
        QZ_ERROR("Invalid Talkback Version");
        return;
    }
    cStageBoxDiscoveryObjectBase* discovery = RackDiscovery("talkback assignments not recalled");
    for (int i = 0; i < kMixBuses; ++i) {
        // Each line is read even without a discovery object, or latching would be taken from a bus
        // line.
        const bool assigned = ReadBool(stream.readLine());
        if (discovery)
            discovery->SetTalkBackAssign(static_cast<UBYTE>(i), assigned);
    }
    mLatching = ReadBool(stream.readLine());
    mDimPAFL = ReadBool(stream.readLine());
    mTrim = ReadWord(stream.readLine());
    // Informing the links is what carries the recalled values to the three objects.
    InformByte(P_LATCHING, mLatching ? 1 : 0);
    InformByte(P_DIM_PAFL, mDimPAFL ? 1 : 0);
    InformWord(P_TRIM, mTrim);
}
