#pragma once
// The pan control of the east-panel blocks: a needle that swings over a 60
// degree arc on a pre-drawn base, moved by dragging sideways or up and down.
// Position 0 is full left, 1 full right.
#include "QtGUIComponents/Widgets/UserControl.h"

#include <QPixmap>
#include <QPoint>
#include <QRegion>

class QPainterPath;

class cPanWidget : public cUserControl
{
    Q_OBJECT
public:
    // Pixels of movement for the whole travel; a Control drag goes eight times finer.
    static constexpr double kPixelsPerTravel = 270.0;

    explicit cPanWidget(QWidget* parent);
    ~cPanWidget() override;

    void PrimaryInit();
    void Init();
    void UpdateSizes();
    void SetCurrentPos(float position) override;
    void UpdateToPos(float position) override;
    cTextDisplay* GetTextDisplay() override { return nullptr; }
    void SetReportMousePressTimes(bool report) { mReportPressTimes = report; }
    void SetMouseMoveControlEnabled(bool enabled) { mMouseMoveControlEnabled = enabled; }

    const QPainterPath* GetSliderPath() const { return mSliderPath; }
    const QRegion& GetSliderClipRegion() const { return mSliderClipRegion; }

    QSize sizeHint() const override { return QSize(70, 60); }
    QSize minimumSizeHint() const override { return QSize(70, 35); }

signals:
    void RequestSliderPixmapUpdate();
    void MousePressTime(long TimeStamp);
    void Pressed();
    void Released();

public slots:
    virtual void UpdateSliderPath();
    virtual void UpdateSliderClipPath();

protected:
    virtual void GetBasePixmaps();
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap mInactivePixmap, mActivePixmap, mDisabledPixmap;
    QPainterPath* mSliderPath = nullptr;
    QRegion mSliderClipRegion;
    bool mReportPressTimes = false;
    bool mMouseMoveControlEnabled = true;
    QPoint mSavedCursorPos;
    QPoint mLastMousePos;
};
