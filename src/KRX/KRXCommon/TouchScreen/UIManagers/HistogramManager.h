#pragma once
// Passes configuration changes of the mix rack on to the gain-reduction
// histogram widgets, which connect to its signals. It keeps how many changes
// it has passed, so a widget made later knows whether it missed one.
#include <QObject>

class cHistogramManager : public QObject
{
    Q_OBJECT
public:
    explicit cHistogramManager(QObject* parent = nullptr) : QObject(parent) {}

    void NewMixerConfiguration(bool fromShowRecall);
    void NewInputConfiguration();

    int GetMixerConfigurationChanges() const { return mMixerChanges; }
    int GetInputConfigurationChanges() const { return mInputChanges; }

signals:
    void MixerConfigurationChanged(bool fromShowRecall);
    void InputConfigurationChanged();

private:
    int mMixerChanges = 0;
    int mInputChanges = 0;
};
