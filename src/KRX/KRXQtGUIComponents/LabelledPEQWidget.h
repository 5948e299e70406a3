#pragma once
// A display-only EQ graph for small views: the band curves and their sum
// without handles, and beside each band its frequency and gain in labels that
// fade in on a change and out again. After a change of the selected channel
// the labels stay hidden for 200 ms, so the old channel's values do not flash
// while the new ones arrive.
#include "KRX/KRXQtGUIComponents/ParametricWidget.h"

#include <QList>

class QTimer;
class cChannel;
class cGainFreqValueWidgetPair;

class cLabelledPEQWidget : public cParametricWidget
{
    Q_OBJECT
public:
    static constexpr int kInhibitMs = 200;

    explicit cLabelledPEQWidget(QWidget* parent = nullptr);
    ~cLabelledPEQWidget() override;

    // The second argument is not used.
    void Init(const char* name, UBYTE, ePEQModes mode);
    void CreateLabels(const char*& name);
    void Link(const char* objectName, UBYTE remove);

    const QList<cGainFreqValueWidgetPair*>& GetValuePairs() const { return mValuePairs; }
    QTimer* GetInhibitTimer() const { return mInhibitTimer; }
    // Set, a channel change shows every band's frequency and gain at once
    // instead of holding them back while the new channel's values arrive.
    void SetShowValuesOnChannelChange(bool show) { mShowValuesOnChannelChange = show; }
    bool GetShowValuesOnChannelChange() const { return mShowValuesOnChannelChange; }

public slots:
    void ChangeChannel(cChannel* channel);
    void InhibitTimeout();

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    using cParametricWidget::Init;

    QList<cGainFreqValueWidgetPair*> mValuePairs;
    QTimer* mInhibitTimer = nullptr;
    bool mShowValuesOnChannelChange = false;
};
