#pragma once
// What the south PEQ views share: the parameters of the surface's channel
// selector that carry the selected channel's four PEQ bands, the band each
// panel mode stands for, the names built from a view's unique id, and the
// copy/paste/reset and listen highlights laid over a whole view.
#include "Common/Qt/QZTypes.h"

#include <QByteArray>
#include <QString>

#include <array>

class QWidget;
class cCPRHighlightWidget;
class cListenHighlightWidget;
class cStyledPanel;

class cSouthPEQBand
{
public:
    cSouthPEQBand() = delete;

    static constexpr UBYTE kBands = 4;
    // The panel modes of the four bands, LF to HF.
    static constexpr int kLFMode = 9;
    static constexpr int kHFMode = 12;

    // Selector parameters; band b adds 5b to the band ones.
    static constexpr UWORD kWidth = 4135;
    static constexpr UWORD kFrequency = 4136;
    static constexpr UWORD kGain = 4137;
    static constexpr UWORD kRange = 4138;
    static constexpr UWORD kBandBypass = 4139;
    static constexpr UWORD kStride = 5;
    static constexpr UWORD kPEQBypass = 4155;
    static constexpr UWORD kLFType = 4156;
    static constexpr UWORD kHFType = 4157;

    // 20 Hz to 20 kHz.
    static constexpr UWORD kFullRangeLower = 10699;
    static constexpr UWORD kFullRangeUpper = 56622;

    static UWORD Parameter(UWORD first, UBYTE band) { return UWORD(first + kStride * band); }
    // Modes 9 to 12 give bands 0 to 3; any other mode band 0.
    static UBYTE BandOfMode(int mode);
    // "PEQ_BAND_1" to "PEQ_BAND_4"; empty for a mode outside 9 to 12.
    static QString StyleOfMode(int mode);
    // The frequency codes a band's graph spans outside full range.
    static UWORD NormalLower(UBYTE band);
    static UWORD NormalUpper(UBYTE band);
    // "South View %d %s" of the view id and band title.
    static QByteArray PanelName(int viewId, const QString& title);
    // The surface's object that always carries the selected channel.
    static QByteArray SelectorPath();
    // The band's EQ type parameter: LF and HF only, 0 for the bells.
    static UWORD TypeParameter(UBYTE band);

    static constexpr int kViewWidth = 1024;
    static constexpr int kViewHeight = 166;
    // The band tokens, LF to HF, untranslated.
    static const char* Token(UBYTE band);

    // Lays out a view of four band panels: the view named `name`, a
    // transparent "mSouthPanel" filling it, and in it the panels side by
    // side, each named `panelPrefix` and its band token. Returns the panel.
    static cStyledPanel* LayOutBandRow(QWidget* view, const char* name, const std::array<QWidget*, kBands>& panels,
                                       const char* panelPrefix);

    struct sHighlights {
        cCPRHighlightWidget* mPEQ = nullptr;
        cCPRHighlightWidget* mFXPEQ = nullptr;
        cListenHighlightWidget* mListen = nullptr;
    };
    // The channel PEQ and FX PEQ copy/paste/reset overlays and the PEQ
    // listen overlay, each over the whole view and a little below it,
    // handed to the holder's managers.
    static sHighlights MakeHighlights(QWidget* view);
};
