#pragma once
// A process-wide font size offset, in steps, that widgets listen to: they learn
// the value only from the signal. Made by the component that wants it with
// Init, gone after Cleanup; GUI thread only.

#include <QObject>

class cDynamicFontSizeAdjuster : public QObject
{
    Q_OBJECT

public:
    // Creates the singleton, with no parent, when there is none.
    static void Init();
    // The singleton; stops the program when Init has not run.
    static cDynamicFontSizeAdjuster* Instance();
    // Deletes the singleton.
    static void Cleanup();

public slots:
    // Stores and announces a value that differs; an equal one does nothing.
    void SetFontSizeAdjuster(int FontSizeAdjuster);
    // One step up or down, announced every time.
    void IncreaseFontSizeAdjuster();
    void DecreaseFontSizeAdjuster();

signals:
    void FontSizeAdjusterChanged(int FontSizeAdjuster);

private:
    cDynamicFontSizeAdjuster() = default;

    int mFontSizeAdjuster = 0;
    static cDynamicFontSizeAdjuster* instance;
};
