#pragma once
// Keeps gain-reduction histories for every input compressor, input gate and
// mix compressor, recording from the mix rack's metering whether or not a page
// shows them, so a compressor or gate page has history the moment it opens.
// The drivers are rebuilt (and their history dropped) on every input or
// mixer configuration change; the change signals also reach the widgets.
#include "Common/Qt/QZTypes.h"

#include <QObject>

class cChannel;
class cHistogramDriverQObject;
class cHistogramWidget;
struct sMixerConfigurationSettings;

class cHistogramManager : public QObject
{
    Q_OBJECT
public:
    static constexpr int kInputs = 128;
    static constexpr int kMixes = 64;
    static constexpr UWORD kHistoryLength = 500;
    static constexpr const char* kMeteringRepeater = "Metering Repeater";

    explicit cHistogramManager(QObject* parent = nullptr);
    ~cHistogramManager() override;

    void NewMixerConfiguration(bool fromShowRecall);
    void NewInputConfiguration();

    int GetMixerConfigurationChanges() const { return mMixerChanges; }
    int GetInputConfigurationChanges() const { return mInputChanges; }

    // Null for a number out of range.
    cHistogramDriverQObject* GetInputCompressorDriver(int input) const;
    cHistogramDriverQObject* GetInputGateDriver(int input) const;
    cHistogramDriverQObject* GetMixCompressorDriver(int mix) const;

    // The mix numbers whose buses have a compressor, in the configuration's
    // order: groups, auxes, mains and matrices, a stereo bus by its left mix.
    static QList<int> MixesWithCompressor(const sMixerConfigurationSettings& settings);

    // Moves a widget from one driver's history to another's: the old
    // driver's updates stop reaching it; the new one's history, state and
    // updates are handed over and the widget marked connected. Either may be
    // null (a channel without that processing).
    static void MoveWidget(cHistogramWidget* widget, cHistogramDriverQObject* oldDriver,
                           cHistogramDriverQObject* newDriver);

    // The application's manager, published once it is made (null before
    // and after): the pages below the application find it here.
    static cHistogramManager* Instance();
    // Moves a gate page's history from one channel's gate to another's;
    // a channel without a gate (or none) has no history.
    void ConnectGateWidget(cHistogramWidget* widget, const cChannel* oldChannel, const cChannel* newChannel);
    // The same for a compressor page: an input's compressor or a mix's
    // (by its mix number); a channel without a compressor has no history.
    void ConnectCompWidget(cHistogramWidget* widget, const cChannel* oldChannel, const cChannel* newChannel);

signals:
    void MixerConfigurationChanged(bool fromShowRecall);
    void InputConfigurationChanged();

public slots:
    void CreateInputHistograms();
    void CreateMixOutputHistograms();

private:
    void LinkMixOutputHistogram(UBYTE mixNumber, const char* prefix);

    cHistogramDriverQObject* mInputCompressors[kInputs] = {};
    cHistogramDriverQObject* mInputGates[kInputs] = {};
    cHistogramDriverQObject* mMixCompressors[kMixes] = {};
    int mMixerChanges = 0;
    int mInputChanges = 0;
};
