#pragma once
// The small sign near the top-right corner of a touch screen that something
// was reported: an information sign for a new notification, a warning sign
// (over it) for an error. A touch asks for the home screen, which lists the
// notifications. The flags live in the holder's notification state; the sign
// sits on a layer of the dialog's layout, not in a screen position.
#include <QObject>
#include <QRect>

class cColouredWidget;
class cImageWidget;
class cLayeredWidgetLayout;
class cNotificationWidgetState;

class cNotificationWidget : public QObject
{
    Q_OBJECT
public:
    static constexpr int kLayer = 4;

    // Where the sign lies over a form of the main area (the forms between
    // the two corners, from x 117 of the screen), scaled: a form's top row
    // keeps clear of it, or the sign covers what the row shows there.
    static QRect GeometryOverMainAreaForm();
    // How far a main area form's top row ends before the form's right edge
    // (the form 790 wide before scaling) to leave the sign a gap of 4.
    static int MainAreaTopRowRightReserve();

    // `state` defaults to the holder's.
    cNotificationWidget(cLayeredWidgetLayout* layout, QObject* parent, cNotificationWidgetState* state = nullptr);
    ~cNotificationWidget() override;

    cColouredWidget* GetBaseWidget() const { return mBaseWidget; }
    cImageWidget* GetNotificationImage() const { return mNotificationImage; }
    cImageWidget* GetWarningImage() const { return mWarningImage; }

signals:
    // The touch-screen dialog answers with its home screen.
    void ShowHomeScreenRequested();

public slots:
    void NotificationButtonPressed();
    void SetIconsVisible();

private:
    cImageWidget* CreateIcon(const char* key, const char* name);

    cNotificationWidgetState* mState;
    cColouredWidget* mBaseWidget;
    cImageWidget* mNotificationImage;
    cImageWidget* mWarningImage;
    cLayeredWidgetLayout* mLayout;
};
