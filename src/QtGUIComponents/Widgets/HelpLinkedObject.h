#pragma once
// The part of a form or popup that takes part in the help path: a help tag,
// a second tag, and the next help-linked object along the path. The
// touch-screen dialog walks the chain from a shown form: each object's tag,
// then its second tag when that is set, then its linked child's, and so on.
#include <QString>

class cHelpLinkedObject
{
public:
    cHelpLinkedObject() = default;
    virtual ~cHelpLinkedObject();

    // The next object along the help path; none by default.
    virtual cHelpLinkedObject* GetLinkedChild() const { return nullptr; }

    void SetHelpTag(const QString& tag) { mHelpTag = tag; }
    void SetHelpSubTag(const QString& tag) { mHelpSubTag = tag; }
    QString GetHelpTag() const { return mHelpTag; }
    QString GetHelpSubTag() const { return mHelpSubTag; }

protected:
    QString mHelpTag;
    QString mHelpSubTag;
};
