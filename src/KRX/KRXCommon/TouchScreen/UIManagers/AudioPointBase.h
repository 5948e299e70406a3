#pragma once
// What send and receive points share: the strip key, the three texts, the
// owner and the listening for renames of the point's channel. The point
// classes carry their own typed signals, so the sharing is by template:
// tPoint provides CurrentChannelStripKey(), the Create...() texts, the
// DescriptionChanged and ParentBasedNameChanged signals and what it passes on
// of them to the other end of its patch (DescriptionPassedOn,
// ParentBasedNamePassedOn).
#include "KRX/KRXCommon/ChannelMapper/AudioSource.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/AudioPointTexts.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/NameChangeListener.h"

#include <QObject>
#include <QThread>
#include <QString>

template <class tPoint, class tParent>
class cAudioPointBase : public cNameChangeListener
{
public:
    void NameChanged(sChannelStripKey, QString) override { UpdateAllDescriptions(); }

    void SetChannelStripKey()
    {
        if (!mTexts.ReplaceKey(Self().CurrentChannelStripKey(), this))
            return;
        UpdateAllDescriptions();
    }

    void UpdateDescription()
    {
        // Texts nobody has seen yet are made from the new state when needed.
        if (mTexts.CountChangeIfNotMade())
            return;
        const QString text = Self().CreateDescription();
        if (!mTexts.StoreDescription(text))
            return;
        emit Self().DescriptionChanged(text, &Self());
        OnOwnThread([this, text] { Self().DescriptionPassedOn(text); });
    }

    void UpdateParentBasedName()
    {
        if (mTexts.CountChangeIfNotMade())
            return;
        const QString text = Self().CreateParentBasedName();
        if (!mTexts.StoreParentBasedName(text))
            return;
        emit Self().ParentBasedNameChanged(text, &Self());
        OnOwnThread([this, text] { Self().ParentBasedNamePassedOn(text); });
    }

    void UpdateAllDescriptions()
    {
        UpdateDescription();
        UpdateParentBasedName();
    }

    eAudioPointParent GetParentType() const { return mParent ? mParent->GetParentType() : PARENT_NONE; }
    tParent* GetParent() const { return mParent; }

    // True when the point changed since the owner last asked; only its own
    // owner clears the mark.
    bool IsUpdated(tParent* parent)
    {
        const bool updated = mUpdated;
        if (parent && parent == mParent)
            mUpdated = false;
        return updated;
    }

    sChannelStripKey GetChannelStripKey() const { return mTexts.Key(); }
    QString GetDescription() const
    {
        MakeTexts();
        return mTexts.Description();
    }
    QString GetShortDescription() const
    {
        MakeTexts();
        return mTexts.ShortDescription();
    }
    QString GetParentBasedName() const
    {
        MakeTexts();
        return mTexts.ParentBasedName();
    }

    // Makes the texts from the point's state unless made already. Whatever
    // can hear of a change to them makes them first (a read, a connection to
    // the point's text signals or to what the other end of its patch passes
    // on), so that a change is told exactly when the text differs from what
    // was last made.
    void MakeTexts() const
    {
        while (!mTexts.IsMade()) {
            const unsigned changes = mTexts.Changes();
            if (mTexts.StoreMade(changes, Self().CreateDescription(), Self().CreateShortDescription(),
                                 Self().CreateParentBasedName()))
                return;
        }
    }
    bool AreTextsMade() const { return mTexts.IsMade(); }

protected:
    // Called by the point's constructor once its identity is set: the point
    // listens to its channel's renames from the start; its texts wait.
    void InitTexts() { mTexts.ReplaceKey(Self().CurrentChannelStripKey(), this); }

    // Runs at once on the point's own thread, else queued to it, as a signal
    // to the point would: what the other end of a patch hears of a text
    // change is passed on without a connection per patch.
    template <typename tCall> void OnOwnThread(tCall call)
    {
        QObject& self = Self();
        if (QThread::currentThread() == self.thread())
            call();
        else
            QMetaObject::invokeMethod(&self, call, Qt::QueuedConnection);
    }

    // Stores or clears the owner; a socket owner names the point, so its
    // name is brought up to date.
    void StoreParent(tParent* parent, bool validateOnChange)
    {
        mParent = parent;
        mValidateOnChange = validateOnChange;
        if (parent && parent->GetParentType() == PARENT_SOCKET)
            UpdateParentBasedName();
    }

    bool mValidateOnChange = false;
    bool mUpdated = false;
    tParent* mParent = nullptr;
    // Made on a const read.
    mutable cAudioPointTexts mTexts;

private:
    tPoint& Self() { return static_cast<tPoint&>(*this); }
    const tPoint& Self() const { return static_cast<const tPoint&>(*this); }
};
