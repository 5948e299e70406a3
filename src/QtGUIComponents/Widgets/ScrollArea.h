#pragma once
// A scroll area whose contents are dragged directly with the finger.
#include <QScrollArea>

class cScrollArea : public QScrollArea
{
    Q_OBJECT
public:
    explicit cScrollArea(QWidget* parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QPoint mLastPosition;
    bool mMoved = false;
    bool mPressed = false;
};
