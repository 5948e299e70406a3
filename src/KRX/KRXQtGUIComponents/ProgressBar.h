#pragma once
// A progress bar of 256 steps painted from three factory pictures. It can
// listen to the packing of an archive; reports that would move it by less than
// its minimum step are dropped, so it moves only in visible steps.
#include "KRX/KRXCommon/Storage/ArchiveProgressListener.h"

#include <QPixmap>
#include <QProgressBar>

class cProgressBar : public QProgressBar, public cArchiveProgressListener
{
    Q_OBJECT
public:
    static constexpr int kMaximum = 255;

    cProgressBar(QWidget* parent, int minimumStep);

    // A total of zero or less says nothing about progress and is ignored; done
    // beyond the total fills the bar.
    void ProgressUpdate(qint64 done, qint64 total) override;
    void Finished() override;
    void CreatePixmaps();
    bool ArePixmapsReady() const { return mPixmapsReady; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QPixmap mBackgroundPixmap;
    QPixmap mBarPixmap;
    QPixmap mEndPixmap;
    bool mPixmapsReady = false;
    int mMinimumStep;
};
