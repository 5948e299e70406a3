#pragma once
// The input or mix channels' PEQ attributes: "PEQAttributes/<object>.dat",
// the object's record byte for byte. Both instances share the folder. A show
// without the file is reported, as an unreadable one is.
#include "KRX/Surface/Core/ShowManagement/StatusRecordArchiverRestorer.h"

class cPEQAttributesArchiverRestorer : public cStatusRecordArchiverRestorer
{
public:
    static constexpr const char* kInputObjectName = "Input Type PEQ Attributes";
    static constexpr const char* kMixObjectName = "Mix Type PEQ Attributes";

    cPEQAttributesArchiverRestorer(const char* pathPrefix, const char* ownName, const char* objectName);
};
