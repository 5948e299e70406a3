#pragma once
// A row of eight round colour buttons, one per channel colour, of which one is
// selected. The owner applies the colour the user picks to the channel and
// then shows the channel's actual colour with SetSelectedColour, which also
// moves the white glow marking the current colour. GUI thread only.
#include "Common/Qt/QZTypes.h"
#include "KRX/KRXCommon/Names/LCDBacklightColours.h"

#include <QColor>
#include <QPixmap>
#include <QSize>
#include <QWidget>

#include <array>
#include <memory>

class QGraphicsDropShadowEffect;
class cRadioButtonContainer;
class cSwitchImages;
class cSwitchWidget;

class cChannelColourSelectWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kNumberOfColours = 8;

    explicit cChannelColourSelectWidget(QWidget* parent = nullptr);
    ~cChannelColourSelectWidget() override;

    void SetSelectedColour(eLCDBacklightColours colour);
    eLCDBacklightColours GetSelectedColour() const;
    // Fixes the selector to 8n + 55 by n + 20, so each button is n by n at scale 1.
    void SetButtonSize(int n);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    cSwitchWidget* GetButton(int index) const { return mButtons[size_t(index)]; }
    QGraphicsDropShadowEffect* GetShadow(int index) const { return mShadows[size_t(index)]; }
    QSize GetButtonSize() const { return mButtonSize; }

signals:
    void UserColourSelection(eLCDBacklightColours Colour);
    void ColourSelectionChanged(eLCDBacklightColours Colour);

public slots:
    void UserRadioSelection(UBYTE Index);
    void RadioSelectionChanged(UBYTE Index);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void CreateColourButtons();
    void CreateSwitchImages();
    QPixmap CreateColourButtonPixmap(const QColor& colour, int kind) const;
    void MoveShadowTo(int index);

    std::array<cSwitchWidget*, kNumberOfColours> mButtons{};
    std::array<QGraphicsDropShadowEffect*, kNumberOfColours> mShadows{};
    std::array<std::unique_ptr<cSwitchImages>, kNumberOfColours> mImages;
    cRadioButtonContainer* mRadio = nullptr;
    QSize mButtonSize;
};
