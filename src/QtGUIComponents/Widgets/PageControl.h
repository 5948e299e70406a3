#pragma once
// A row of page pips, the active page's lit, on a painted background; steps
// through its pages by its slots and reports presses.
#include "Common/Qt/QZTypes.h"

#include <QPixmap>
#include <QWidget>

class cPageControl : public QWidget
{
    Q_OBJECT
public:
    explicit cPageControl(QWidget* parent = nullptr);

    void Init(UBYTE pageCount, UBYTE activePage, bool wrap);
    void SetPipSize(QSize size);
    void SetPipSpace(UBYTE space);
    void SetPipImages(QImage off, QImage on, QSize size);
    void SetPixmap(QPixmap off, QPixmap on, QSize size);
    void GetBackgroundPixmapFromGraphicsFactory();
    void GetPipPixmapsFromGraphicsFactory();

    UBYTE GetActivePage() const { return mActivePage; }
    UBYTE GetPageCount() const { return mPageCount; }
    // Where pip i is drawn.
    QRect PipRect(int i) const;

signals:
    void Pressed(QPoint Pos);

public slots:
    void PreviousPage();
    void NextPage();
    void SetActivePage(UBYTE ActivePage);

protected:
    virtual void EmptyHook() {}
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QPixmap mBackground;
    QPixmap mOnPip;
    QPixmap mOffPip;
    bool mCustomPips = false;
    QSize mPipSize{8, 8};
    UBYTE mPipSpace = 8;
    UBYTE mPageCount = 1;
    UBYTE mActivePage = 0;
    bool mWrap = false;
};
