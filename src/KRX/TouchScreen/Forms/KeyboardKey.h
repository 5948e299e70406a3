#pragma once
// One character key of the on-screen keyboards: a single-state switch that
// knows its place in a character set and gives the character for the current
// Caps and Shift state. Keys never latch; the keyboard acts on Pressed().
#include "KRX/KRXCommon/TouchScreen/KeyCharSets.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"

#include <QString>

class cTextDisplay;
struct sFontStyle;

class cKeyboardKey : public cSwitchWidget
{
    Q_OBJECT
public:
    explicit cKeyboardKey(QWidget* parent = nullptr);

    // A key shows one legend (the base character) unless dualLabel is set or
    // the set holds an upper legend for it; then the upper and lower legends
    // share the height less labelMargin at top and bottom.
    void Init(eCharSet set, UBYTE row, UBYTE column, bool dualLabel, UBYTE labelMargin,
              const sFontStyle& singleFont, const sFontStyle& dualFont, QString style);

    char GetChar(UBYTE position) const;
    QString GetString(UBYTE position) const;
    // The character the key types in that state, 0 for none.
    char GetChar(bool caps, bool shift) const;
    QString GetString(bool caps, bool shift) const;
    // A one-legend key shows what it would type; a two-legend key keeps its legends.
    void AssignVisibleChar(bool caps, bool shift);

    const sCharSet* GetCharSet() const { return mCharSet; }
    UBYTE GetRow() const { return mRow; }
    UBYTE GetColumn() const { return mColumn; }
    cTextDisplay* GetSingleLabel() const { return mSingleLabel; }
    cTextDisplay* GetUpperLabel() const { return mUpperLabel; }
    cTextDisplay* GetLowerLabel() const { return mLowerLabel; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void PlaceLegends();

    const sCharSet* mCharSet = nullptr;
    UBYTE mRow = 0;
    UBYTE mColumn = 0;
    UBYTE mLabelMargin = 0;
    cTextDisplay* mSingleLabel = nullptr;
    cTextDisplay* mUpperLabel = nullptr;
    cTextDisplay* mLowerLabel = nullptr;
};
