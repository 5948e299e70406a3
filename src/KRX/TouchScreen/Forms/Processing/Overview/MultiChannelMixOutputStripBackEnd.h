#pragma once
// The back end of a mix output strip of the Bank page (a group, aux, main or
// matrix, not an FX send): names the strip's QML drivers after the strip and
// links them, one group of links per block, to the engine objects of the mix
// on the strip; removes and remakes the links whenever the strip's mix, its
// external input patch or the socket feeding it changes. Display only.
#include "KRX/TouchScreen/Forms/Processing/Overview/MultiChannelPreampStripBackEnd.h"

#include <QObject>

class cChannel;

class cMultiChannelMixOutputStripBackEnd : public cMultiChannelPreampStripBackEnd
{
    Q_OBJECT
public:
    // Which pan the selected mix gives the strip; QML picks picture and label.
    enum ePanType : int { MainPan = 0, AuxPan = 1, StereoMatrixPan = 2, InputPan = 3, FXReturnPan = 4, GroupPan = 5 };
    Q_ENUM(ePanType)

private:
    Q_PROPERTY(cChannel* mixOutputChannel READ GetMixOutputChannel WRITE setMixOutputChannel NOTIFY mixOutputChannelChanged)
    Q_PROPERTY(ePanType panType READ GetPanType NOTIFY panTypeChanged)

public:
    explicit cMultiChannelMixOutputStripBackEnd(QObject* parent = nullptr);
    ~cMultiChannelMixOutputStripBackEnd() override;

    // The pan a strip of strip type `strip` shows while the selected mix is
    // of strip type `mix` (a stereo main pans, a mono one does not).
    static bool PanFor(int strip, bool stereo, int mix, ePanType* type);

    cChannel* GetMixOutputChannel() const { return mChannel; }
    ePanType GetPanType() const { return mPanType; }

    // Relinks at once; a further change waits for the system builder.
    void setMixOutputChannel(cChannel* channel);

public slots:
    void UpdatePanVisibility() override;

signals:
    void mixOutputChannelChanged();
    void panTypeChanged();

private:
    // A mix of its own (not an FX send or return), left-hand side: every
    // group asks the same.
    bool Qualifies(eGroup group) const override;
    void EmitChannelChanged() override { emit mixOutputChannelChanged(); }

    ePanType mPanType = MainPan;
};
