#pragma once
// The per-channel records of the rack's scene safes and recall filter: one
// bool flag per protected item, in the order the filter block lays them out.
#include "Common/Qt/QZTypes.h"

struct sInputSceneSafeRecallFilter
{
    enum eFlag {
        eFader, eMute, ePan, eRouting, eDCAAssignment, eNameColour, eTrim, eStereoImage, ePreampModel, eFilter,
        eInsert, ePEQ, eDynamics, eDelay, eDirectOutput, kFlags
    };
    UBYTE mFlags[kFlags] = {};
    bool Flag(eFlag flag) const { return mFlags[flag] != 0; }
};

struct sMixSceneSafeRecallFilter
{
    enum eFlag {
        eTrim, eInsert, ePEQ, eDynamics, eGEQ, eFader, eMute, ePan, eRouting, eDCAAssignment, eDelay, eNameColour,
        kFlags
    };
    UBYTE mFlags[kFlags] = {};
    bool Flag(eFlag flag) const { return mFlags[flag] != 0; }
};
