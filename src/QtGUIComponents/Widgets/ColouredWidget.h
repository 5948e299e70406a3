#pragma once
// A plain coloured rectangle, optionally with rounded corners, that can report
// presses and releases: the base of the highlight widgets and the dimming
// backdrop of blocking popups. An opaque one with square corners tells Qt it
// paints every pixel, so nothing behind it is painted.
#include <QColor>
#include <QPainterPath>
#include <QPoint>
#include <QWidget>

class cColouredWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int Alpha READ GetAlpha WRITE SetAlpha)
    Q_PROPERTY(bool MousePressRedirect READ CanMousePressRedirect WRITE SetMousePressRedirect)
    Q_PROPERTY(bool MouseReleaseRedirect READ CanMouseReleaseRedirect WRITE SetMouseReleaseRedirect)

public:
    cColouredWidget(QWidget* parent, QColor colour);

    virtual void SetColour(QColor colour);
    void SetAlpha(int alpha);
    int GetAlpha() const { return mColour.alpha(); }
    QColor GetColour() const { return mColour; }
    // Translucent colour or any rounded corner.
    bool HasAlpha() const;
    // Bit 0 top-left, 1 top-right, 2 bottom-left, 3 bottom-right (1 << Qt::Corner).
    void SetRoundedCornerFlags(int flags);
    // Flagged corners take the first radius, the others the second.
    void SetCornerRadius(int flaggedRadius, int otherRadius);
    void SetOpacity();

    void SetMouseReportingEnabled(bool enabled);
    // Never a target of redirected presses or releases: both store false.
    void SetMousePressRedirect(bool);
    void SetMouseReleaseRedirect(bool);
    bool CanMousePressRedirect() const { return mMousePressRedirect; }
    bool CanMouseReleaseRedirect() const { return mMouseReleaseRedirect; }

signals:
    void Pressed(QPoint Pos);
    void Released(QPoint Pos);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    bool mMouseReportingEnabled = false;
    bool mMousePressRedirect = false;
    bool mMouseReleaseRedirect = false;
    QColor mColour;
    int mRoundedCornerFlags = 0;
    int mFlaggedRadius = 0;
    int mOtherRadius = 0;
    QPainterPath mPath;
};
