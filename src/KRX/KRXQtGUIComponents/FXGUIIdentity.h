#pragma once
// What the effects interface knows about the kinds of effect, apart from any
// one FX unit: which screen a DSP program gets and its record (name, class,
// I/O configuration), the effect panel's size and the mapping of control
// rectangles from the 790 x 272 design onto the scaled panel, the multiband
// compressor types and slopes, the value lists of the dynamics screens, and
// the names and labels of programs and parameters. Never instantiated; the
// tables are constants, the value lists live between Init and CleanUp.
#include "Common/Qt/QZTypes.h"
#include "KRX/KRXCommon/FX/FXProgramDefine.h"
#include "KRX/KRXQtGUIComponents/FXUnitTypes.h"

#include <QRect>
#include <QSize>
#include <QString>

struct sRepresentedData;

// Crossover slope of the multiband compressors.
enum eMBCompSlopeMode : SLONG {
    MBC_SLOPE_6 = 0,
    MBC_SLOPE_18 = 1,
    MBC_SLOPE_24 = 2,
};

// A multiband compressor type: its number, whether the screen's manual
// controls apply, and the name its type switch shows.
struct sMBCType {
    UBYTE type;
    bool manualControls;
    QString name;
};

class cFXGUIIdentity
{
public:
    cFXGUIIdentity() = delete;

    static constexpr int kDesignWidth = 790;
    static constexpr int kDesignHeight = 272;
    static constexpr int kNumberOfUnitTypes = 35;
    static constexpr int kNumberOfMBCTypes = 6;
    static constexpr int kNumberOfSubTypeNames = 92;

    // A copy of the type's record; 0 and anything above 34 give "Empty Rack".
    static sFXUnitType GetSFXUnitType(eFXUnitType type);
    // The record of the type that shows the program; programs outside 2 to 38
    // give "Empty Rack".
    static sFXUnitType GetSFXUnitType(eIFXDSPProgType program);

    // The panel at the current scaling, each side to the nearest pixel, halves up.
    static QSize GetFXSize();
    // A rectangle of the 790 x 272 design on the scaled panel: one pixel added
    // (or taken away) for every r design pixels from the panel's origin.
    static QRect GetResizedRect(int x, int y, int width, int height);

    // Records 0 to 5; any other index is logged and answered with record 0.
    static sMBCType GetMBCType(UBYTE index);
    // "Slope 6", "Slope 18", "Slope 24"; anything else is logged and "Unknown".
    static QString GetMBCSlopeName(eMBCompSlopeMode mode);

    // Fills the three value lists; a second call keeps the first lists.
    static void Init();
    // Frees them; the accessors answer null again.
    static void CleanUp();
    // Null before Init and after CleanUp; the caller does not own them.
    static sRepresentedData* GetDynEQ4WidthRepresentedData();
    static sRepresentedData* GetDynEQ4ShelfWidthRepresentedData();
    static sRepresentedData* GetMBCRatioRepresentedData();

    // Names of programs and parameters (FXGUIIdentityNames.cpp).
    // The program's name, at most 19 characters.
    static QString GetNameAsQString(eIFXDSPProgType program);
    // The parameter type's name, at most 12 characters, blanks kept.
    static QString GetParameterTypeNameAsQString(eIFXDSPParamType type);
    // The sub-type's entry in the name table; "Unhandled SubParam" above 91.
    static const char* GetParameterSubTypeName(eIFXDSPParamSubType subType);
    // The full name: sub-type and type combined.
    static QString GetParameterNameAsQString(sIFXCCParameter parameter);
    // The short label of the east panel's FX controls; the program matters
    // only for the fourth band of the multiband compressors.
    static QString GetUIParameterNameAsQString(eIFXDSPProgType program, sIFXCCParameter parameter);
    // Whether a value display belongs beside the parameter's control.
    static bool IsUIParameterValueVisible(sIFXCCParameter parameter);
};
