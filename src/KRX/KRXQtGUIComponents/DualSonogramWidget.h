#pragma once
// The metering screen's sonogram page: left and right channel side by side,
// each with its long and short history strips, the scrolling sonogram and the
// current frame's bars, frequency ticks and labels, and a time column between
// the halves. It makes and links its own metering object.
#include "KRX/KRXQtGUIComponents/SonogramData.h"

#include <QWidget>

class cColouredWidget;
class cImageWidget;
class cSonogramMeteringNetObject;
class cSonogramRTAWidget;
class cSonogramWidget;

class cDualSonogramWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr const char* kMeteringObjectName = "Sonogram Metering NetObject";
    static constexpr const char* kMeteringRepeaterName = "Metering Repeater";

    cDualSonogramWidget(short minimum, short maximum, QWidget* parent);
    ~cDualSonogramWidget() override;

    void ResetData(short minimum, short maximum, bool clear);

    cSonogramMeteringNetObject* GetMeteringObject() const { return mMeteringObject; }
    cSonogramWidget* GetSonogram(bool left) const { return left ? mLeftSonogram : mRightSonogram; }
    cSonogramRTAWidget* GetBars(bool left) const { return left ? mLeftBars : mRightBars; }
    cImageWidget* GetShortHistoryStrip(bool left) const { return left ? mLeftShortHistory : mRightShortHistory; }
    cImageWidget* GetLongHistoryStrip(bool left) const { return left ? mLeftLongHistory : mRightLongHistory; }
    cColouredWidget* GetReferenceMarker() const { return mReferenceMarker; }

public slots:
    void SonogramDataLeft(sSonogramData LeftData);
    void SonogramDataRight(sSonogramData RightData);
    void LeftShortHistoryChanged();
    void LeftLongHistoryChanged();
    void RightShortHistoryChanged();
    void RightLongHistoryChanged();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void BuildHalf(int left, bool isLeft, short minimum, short maximum);
    void PlaceReferenceMarker(short minimum, short maximum);

    cSonogramMeteringNetObject* mMeteringObject = nullptr;
    cSonogramWidget* mLeftSonogram = nullptr;
    cSonogramWidget* mRightSonogram = nullptr;
    cSonogramRTAWidget* mLeftBars = nullptr;
    cSonogramRTAWidget* mRightBars = nullptr;
    cImageWidget* mLeftShortHistory = nullptr;
    cImageWidget* mRightShortHistory = nullptr;
    cImageWidget* mLeftLongHistory = nullptr;
    cImageWidget* mRightLongHistory = nullptr;
    cColouredWidget* mReferenceMarker = nullptr;
};
