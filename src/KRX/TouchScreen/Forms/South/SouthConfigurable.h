#pragma once
// The view side of a south configuration: each south view keeps its own copy
// of a record, never sharing one with a configuration object or a change.
class cSouthConfigDataBase;

class cSouthConfigurable
{
public:
    // Keeps a copy of `record`; given null it holds none.
    explicit cSouthConfigurable(const cSouthConfigDataBase* record);
    virtual ~cSouthConfigurable();
    cSouthConfigurable(const cSouthConfigurable&) = delete;
    cSouthConfigurable& operator=(const cSouthConfigurable&) = delete;

    // True for views that show the selected channel's PEQ.
    virtual bool ShowsChannelProcessing() const = 0;
    // Rebuilds the view from its record.
    virtual void Reconfigure() = 0;

    // Replaces the held copy with a copy of `record`, then Reconfigure().
    void SetConfig(const cSouthConfigDataBase* record);
    const cSouthConfigDataBase* GetConfig() const { return mConfig; }

private:
    cSouthConfigDataBase* mConfig;
};
