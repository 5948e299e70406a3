/*
 * Turns a key's place in a character set into the legends shown on it and the characters it types.
 * Init looks up the set and builds either one centred legend or an upper and lower pair, which
 * PlaceLegends lays out again at each resize. The Caps and Shift lookups read the set directly, so
 * what a key types does not depend on its legends. Until Init has run there is no set and lookups
 * give 0.
 */
#include "KRX/TouchScreen/Forms/KeyboardKey.h"

#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QResizeEvent>

namespace {
enum eKeyCharPosition : UBYTE {
    kKeyUpperLegend = 0,
    kKeyBase = 1,
    kKeyCaps = 2,
    kKeyShift = 3,
};

QString KeyCharToString(char c)
{
    // The cast keeps the code within 0 to 255 where char is signed: byte 0xE9 gives U+00E9. A 0
    // gives a string of one null character, not an empty string.
    return QString(QChar(uchar(c)));
}

// The legends are pictures on the key: presses go to the key itself.
cTextDisplay* MakeKeyLegend(QWidget* key, char c, const sFontStyle& font)
{
    auto* legend = new cTextDisplay(KeyCharToString(c), font, key);
    legend->SetAlignment(Qt::AlignCenter);
    legend->setAttribute(Qt::WA_TransparentForMouseEvents);
    legend->show();
    return legend;
}
} // namespace

cKeyboardKey::cKeyboardKey(QWidget* parent) : cSwitchWidget(parent) {}

void cKeyboardKey::Init(eCharSet set, UBYTE row, UBYTE column, bool dualLabel, UBYTE labelMargin,
                        const sFontStyle& singleFont, const sFontStyle& dualFont, QString style)
{
    SetStyle(std::move(style));
    SetNumberOfStates(1);
    SetMomentary(true);

    mCharSet = cKeyCharSets::GetCharSet(set);
    mRow = row;
    mColumn = column;
    mLabelMargin = labelMargin;

    // Init can run again on the same key, so the earlier legends go first; PlaceLegends relies on
    // the null pointers to skip a legend that was not rebuilt.
    delete mSingleLabel;
    delete mUpperLabel;
    delete mLowerLabel;
    mSingleLabel = mUpperLabel = mLowerLabel = nullptr;

    const char upper = GetChar(UBYTE(kKeyUpperLegend));
    const char base = GetChar(UBYTE(kKeyBase));
    if (!dualLabel && upper == 0) {
        mSingleLabel = MakeKeyLegend(this, base, singleFont);
    } else {
        if (upper != 0)
            mUpperLabel = MakeKeyLegend(this, upper, dualFont);
        if (base != 0)
            mLowerLabel = MakeKeyLegend(this, base, dualFont);
    }
    PlaceLegends();
}

void cKeyboardKey::PlaceLegends()
{
    const int w = width();
    const int h = height();
    if (mSingleLabel)
        mSingleLabel->setGeometry(0, 1, w, qMax(0, h - 2));
    // With height 44 and margin 4 each half is (44 - 8) / 2 = 18, so the upper legend spans 4 to
    // 22 and the lower 22 to 40.
    const int half = qMax(0, (h - 2 * int(mLabelMargin)) / 2);
    if (mUpperLabel)
        mUpperLabel->setGeometry(0, mLabelMargin, w, half);
    if (mLowerLabel)
        mLowerLabel->setGeometry(0, mLabelMargin + half, w, half);
}

void cKeyboardKey::resizeEvent(QResizeEvent* event)
{
    PlaceLegends();
    cSwitchWidget::resizeEvent(event);
}

char cKeyboardKey::GetChar(UBYTE position) const
{
    if (!mCharSet)
        return 0;
    return mCharSet->GetChar(mRow, mColumn, position);
}

QString cKeyboardKey::GetString(UBYTE position) const
{
    return KeyCharToString(GetChar(position));
}

char cKeyboardKey::GetChar(bool caps, bool shift) const
{
    const char base0 = GetChar(UBYTE(kKeyBase));
    // A key with only an upper legend types that character when no modifier supplies another.
    const char base = base0 != 0 ? base0 : GetChar(UBYTE(kKeyUpperLegend));
    const char withCaps = GetChar(UBYTE(kKeyCaps));
    const char withShift = GetChar(UBYTE(kKeyShift));
    // With base a, caps A and shift A, the base differs from caps, so the key types a. With base
    // 1, caps 1 and shift !, they match, so it types !.
    if (caps && shift) {
        // Shift undoes Caps on letters; a symbol keeps its shifted form.
        if (base0 == withCaps && withShift != 0)
            return withShift;
        return base;
    }
    if (shift)
        return withShift != 0 ? withShift : base;
    if (caps)
        return withCaps != 0 ? withCaps : base;
    return base;
}

QString cKeyboardKey::GetString(bool caps, bool shift) const
{
    return KeyCharToString(GetChar(caps, shift));
}

void cKeyboardKey::AssignVisibleChar(bool caps, bool shift)
{
    if (mSingleLabel)
        mSingleLabel->SetText(GetString(caps, shift));
}
