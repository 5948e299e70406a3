#pragma once
// Base of the areas that keep one flag per input (128, mirrored through
// linked parameters 4096 to 4223): the file holds the version "1" and then
// one line per input, "true" or "false".
#include "KRX/Surface/Core/ShowManagement/LinkedParameterArchiverRestorer.h"

class cInputFlagArchiverRestorer : public cLinkedParameterArchiverRestorer
{
public:
    static constexpr int kInputs = 128;
    static constexpr UWORD kFirstParameter = 0x1000;
    static constexpr UBYTE kFileVersion = 1;

    void Archive(QDir showFolder) override;
    void Restore(QDir showFolder, UBYTE showVersion) override;
    void EntrypointMessage(cQZNetMessage& message) override;

    bool GetFlag(int input) const { return input >= 0 && input < kInputs && mFlags[input]; }

protected:
    cInputFlagArchiverRestorer(const char* name, const char* folderName, const char* fileName,
                               const char* versionError);

private:
    const char* mFolderName;
    const char* mFileName;
    const char* mVersionError;
    bool mFlags[kInputs];
};
