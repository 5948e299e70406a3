/*
 * Sets up the status record base for one PEQ attributes object: the path prefix and object name
 * together address the record, while the object name alone names the file, keeping two instances
 * apart in one folder.
 */
#include "KRX/Surface/Core/ShowManagement/PEQAttributesArchiverRestorer.h"

cPEQAttributesArchiverRestorer::cPEQAttributesArchiverRestorer(const char* pathPrefix, const char* ownName,
                                                               const char* objectName)
    : cStatusRecordArchiverRestorer(ownName, "cPEQAttributesArchiverRestorer",
                                    QString::fromLocal8Bit(pathPrefix) + QString::fromLocal8Bit(objectName),
                                    "PEQAttributes", QString::fromLocal8Bit(objectName) + ".dat")
{
    mOpenFailureText = "Could not read from file %s";
    mMissingFileIsError = true;
}
