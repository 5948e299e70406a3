#pragma once
// The three numbers of one PEQ band in the south values view: width top left,
// frequency top right, gain below them. Display only: each number follows the
// band's parameter on the surface's channel selector, and the band's EQ type
// decides which of them mean anything.
#include "Common/Qt/QZTypes.h"

#include <QWidget>

#include <array>
#include <functional>

class QFont;
class cCustomValueWidget;
class cLabeledComponent;
class cStyledPanel;
class cUserControlDataRepresenter;
class cUserControlDriverWrapper;

class cSouthValueDisplay : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kWidth = 248;
    static constexpr int kHeight = 139;
    // The frequency driver's range parameter.
    static constexpr UWORD kRangeParameter = 4098;

    explicit cSouthValueDisplay(QWidget* parent = nullptr);

    // Makes the three value widgets and their drivers "<name>_Value_Display_Width",
    // "..._Freq" and "..._Gain".
    void Init(const char* name);
    // Links the three numbers and the frequency's range to the band's
    // parameters on the selector.
    void Link(const char* selector, UBYTE band);
    // Shelves hide the width, pass filters the width and the gain.
    void UpdateEQType(int type);
    // Widens each number, and its place about the place's middle, to the
    // widest text the number can show. The places suit the label font at 72
    // dots per inch; on a denser screen "20.00 kHz" outgrows the frequency's.
    // After any scaling of the display's children.
    void FitValuesToTheirTexts();
    // The widths, in the font, of the widest texts of the width, the
    // frequency and the gain, each rounded up as its display rounds it.
    static std::array<int, 3> WidestTexts(const QFont& font);
    // The same, with `advance` giving each text's width.
    using tAdvance = std::function<qreal(const QString&)>;
    static std::array<int, 3> WidestTexts(const tAdvance& advance);

    cLabeledComponent* GetWidthLabel() const { return mWidthLabel; }
    cLabeledComponent* GetFreqLabel() const { return mFreqLabel; }
    cLabeledComponent* GetGainLabel() const { return mGainLabel; }
    cCustomValueWidget* GetWidthValue() const { return mWidthValue; }
    cCustomValueWidget* GetFreqValue() const { return mFreqValue; }
    cCustomValueWidget* GetGainValue() const { return mGainValue; }
    cUserControlDataRepresenter* GetWidthDriver() const { return mWidthDriver; }
    cUserControlDriverWrapper* GetFreqDriver() const { return mFreqDriver; }
    cUserControlDriverWrapper* GetGainDriver() const { return mGainDriver; }

private:
    cCustomValueWidget* MakeValue(cLabeledComponent* place, const QString& label, QSize size, bool filled,
                                  const char* style);
    void FitValue(cCustomValueWidget* value, cLabeledComponent* place, int textWidth);

    cStyledPanel* mBasePanel = nullptr;
    cLabeledComponent* mWidthLabel = nullptr;
    cLabeledComponent* mFreqLabel = nullptr;
    cLabeledComponent* mGainLabel = nullptr;
    cCustomValueWidget* mWidthValue = nullptr;
    cCustomValueWidget* mFreqValue = nullptr;
    cCustomValueWidget* mGainValue = nullptr;
    // Children of their value widgets.
    cUserControlDataRepresenter* mWidthDriver = nullptr;
    cUserControlDriverWrapper* mFreqDriver = nullptr;
    cUserControlDriverWrapper* mGainDriver = nullptr;
};
