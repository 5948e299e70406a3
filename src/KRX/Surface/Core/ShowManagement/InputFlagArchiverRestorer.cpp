/*
 * Mirrors one flag per input from linked parameters and stores the mirror as text.
 * EntrypointMessage keeps mFlags current, so Archive can write at once without asking anyone, and
 * Restore sets each flag and informs the linked objects of it.
 */
#include "KRX/Surface/Core/ShowManagement/InputFlagArchiverRestorer.h"

#include "Common/Qt/DebugTrace.h"

#include <QFile>
#include <QTextStream>

cInputFlagArchiverRestorer::cInputFlagArchiverRestorer(const char* name, const char* folderName, const char* fileName,
                                                       const char* versionError)
    : cLinkedParameterArchiverRestorer(name, kInputs), mFolderName(folderName), mFileName(fileName),
      mVersionError(versionError), mFlags{}
{
}

void cInputFlagArchiverRestorer::EntrypointMessage(cQZNetMessage& message)
{
    // Methods 4096 to 4223 are the flags; method 4100, for example, sets mFlags[4]. The others go
    // to the net object.
    if (message.mMethod < kFirstParameter || message.mMethod >= kFirstParameter + kInputs) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    UBYTE value = 0;
    // A message whose byte cannot be read leaves the flag as it was.
    if (ReadChangeByte(message, value))
        mFlags[message.mMethod - kFirstParameter] = value != 0;
}

void cInputFlagArchiverRestorer::Archive(QDir showFolder)
{
    QByteArray text = QByteArray::number(kFileVersion) + '\n';
    for (bool flag : mFlags) {
        text += BoolText(flag);
        text += '\n';
    }
    WriteAreaFile(showFolder, mFolderName, mFileName, text);
}

void cInputFlagArchiverRestorer::Restore(QDir showFolder, UBYTE showVersion)
{
    (void)showVersion;
    QFile file;
    if (!OpenAreaFile(file, showFolder, mFolderName, mFileName, "Could not read from file %s"))
        return;
    QTextStream stream(&file);
    if (ReadVersion(stream.readLine()) != kFileVersion) {
        QZ_ERROR("%s", mVersionError);
        return;
    }
    // A line missing at the end reads as false and is sent as such.
    for (int i = 0; i < kInputs; ++i) {
        // The mirror is set along with the message, so an Archive right after a recall writes the
        // recalled flags.
        mFlags[i] = ReadBool(stream.readLine());
        InformByte(static_cast<UWORD>(kFirstParameter + i), mFlags[i] ? 1 : 0);
    }
}
