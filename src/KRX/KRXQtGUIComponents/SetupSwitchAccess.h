#pragma once
// The touch screen's end of the surface's Setup key, as the forms below the
// managers see it: it tells them when the key goes on or off and lets one
// setup mode at a time hold the key off. The manager that owns the key
// registers itself here; GUI thread only.
#include <QObject>

#include <atomic>

// Who holds the Setup key; 0 when nobody does.
enum eSetupMode : int {
    SETUP_MODE_NONE = 0,
    SETUP_MODE_EAST_SETUP_FORM = 1,
    SETUP_MODE_SOUTH_SETUP_FORM = 3,
    SETUP_MODE_CONTEXT_MENU = 4,
};

class cSetupSwitchAccess : public QObject
{
    Q_OBJECT
public:
    ~cSetupSwitchAccess() override;

    // False, changing nothing, while another mode holds the key.
    virtual bool RequestSetupAccess(eSetupMode mode) = 0;
    // Frees the key when `mode` holds it; anything else is refused.
    virtual void CancelSetupAccess(eSetupMode mode) = 0;

    // The registered manager, or null.
    static cSetupSwitchAccess* Instance();
    static void SetInstance(cSetupSwitchAccess* access);

    // The key as last handed to the forms. A form built while the key is on
    // (a page made the first time its screen is shown) starts from it, since
    // the next SetupSwitchState may be a long way off.
    bool IsSetupSwitchActive() const { return mAnnouncedActive.load(); }

signals:
    // The Setup key as the forms should see it.
    void SetupSwitchState(bool Active);

protected:
    // Keeps the state for IsSetupSwitchActive and hands it to the forms.
    void AnnounceSetupSwitchState(bool active)
    {
        mAnnouncedActive.store(active);
        emit SetupSwitchState(active);
    }

private:
    // Announced on the message thread, read on the GUI thread.
    std::atomic<bool> mAnnouncedActive{false};
};
