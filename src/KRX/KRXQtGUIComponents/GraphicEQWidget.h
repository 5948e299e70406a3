#pragma once
// A channel's graphic EQ as a bank of band faders over a skinned background
// with a dB scale between the faders. Each fader carries its own driver, which
// the page links to the band's gain; the bank's own driver brings the GEQ's
// in/out state, shown as every fader bypassed.
#include "KRX/KRXQtGUIComponents/GraphicEQWidgetBase.h"
#include "QtGUIComponents/Widgets/FontManager.h"

#include <QPixmap>
#include <QString>
#include <QWidget>

#include <atomic>
#include <vector>

class QHBoxLayout;
class cFaderWidget;
class cTextDisplay;
class cUserControlDriverWrapper;

class cGraphicEQWidget : public QWidget, public cGraphicEQWidgetBase
{
    Q_OBJECT
public:
    static constexpr UWORD kLowestGain = 0x7400;  // -12 dB
    static constexpr UWORD kHighestGain = 0x8C00; // +12 dB

    explicit cGraphicEQWidget(QWidget* parent);
    ~cGraphicEQWidget() override;

    void Init(const char* name, UBYTE bands, QString style, bool showLabels);
    void SetStyle(QString style);
    void SetName(const char* name) override;
    // From the driver on the syscall thread; the faders follow on the GUI thread.
    void SetBypassed(bool bypassed) override;
    const char* GetBandFaderNetObjectName(UBYTE band) const;

    static QString GetBandLabel(int band);

    bool IsBypassed() const { return mBypassed.load(std::memory_order_relaxed); }
    UBYTE GetNumberOfBands() const { return mNumberOfBands; }
    UWORD GetFaderAreaWidth() const { return mFaderAreaWidth; }
    UWORD GetKnobHeight() const { return mKnobHeight; }
    QString GetStyle() const { return mStyle; }
    cFaderWidget* GetFader(int band) const;
    cTextDisplay* GetBandLabelDisplay(int band) const;
    QHBoxLayout* GetBankLayout() const { return mLayout; }
    // The background and scale drawn under the faders, empty until a paint.
    const QPixmap& GetBackgroundPixmap() const { return mBackgroundPixmap; }
    const QPixmap& GetScalePixmap() const { return mScalePixmap; }

public slots:
    void FaderConnectedToExternalControlChanged(int band);
    void FontSizeAdjusterChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void UpdateSize();
    void UpdateLabelStyle();
    void UpdateScalePixmap();
    void UpdateBackgroundPixmap();
    void ApplyBypassToFaders(bool bypassed);

    std::atomic<bool> mSetUp{false};
    UBYTE mNumberOfBands = 0;
    bool mScaleDirty = true;
    QPixmap mScalePixmap;
    bool mBackgroundDirty = true;
    QPixmap mBackgroundPixmap;
    QHBoxLayout* mLayout = nullptr;
    std::vector<cFaderWidget*> mFaders;
    std::vector<cUserControlDriverWrapper*> mFaderDrivers;
    std::vector<cTextDisplay*> mBandLabels;
    std::vector<QByteArray> mFaderDriverNames;
    UWORD mFaderAreaWidth = 0;
    UWORD mKnobHeight = 0;
    std::atomic<bool> mBypassed{true};
    // Whether the faders have been given a value of mBypassed yet.
    std::atomic<bool> mFadersTold{false};
    bool mShowLabels = false;
    QString mStyle = QStringLiteral("INVALID_FADER");
    sFontStyle mLabelFontStyle;
    sFontStyle mConnectedLabelFontStyle;
};
