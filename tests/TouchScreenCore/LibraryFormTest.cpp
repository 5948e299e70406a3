// The library browser of a page and the page going while the browser is
// open: parked with its page or standing on the holder's layer, the browser
// never calls into the page once the page's destructors have run, leaves the
// holder's layer and goes with its page.
#include "KRX/KRXQtGUIComponents/FormHolder.h"
#include "KRX/TouchScreen/Forms/LibraryForm.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"

#include "KeyboardTestSupport.h"

#include <QCoreApplication>
#include <QPointer>

#include <memory>

namespace {

using LibraryFormTest = cKeyboardTestOn<cQZNetTest>;

constexpr int kLibraryLayer = 6;

// A page with work of its own in its destructor, as the processing pages have.
class cTestPage : public cFormBase
{
public:
    explicit cTestPage(QWidget* parent) : cFormBase(parent) { resize(790, 600); }
    ~cTestPage() override { mName.clear(); }
    QString mName = "page";
};

TEST_F(LibraryFormTest, APageGoingWithItsBrowserParkedOpenOrClosedTakesTheBrowserAlong)
{
    struct Case { bool pageShown; bool open; };
    const Case cases[] = {{false, false}, {false, true}, {true, false}, {true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "shown " << c.pageShown << " open " << c.open);
        auto* screen = new cFormBase(nullptr);
        cFormHolder holder(eTouchScreenUnified, screen, QSize(790, 600));
        auto* page = new cTestPage(screen);
        page->SetFormHolder(&holder);
        if (c.pageShown)
            page->AboutToShowForm();
        QPointer<cLibraryForm> library = new cLibraryForm(page, eLibraryTypePEQ);
        EXPECT_EQ(library->GetOwner(), page);
        library->SetPopupState(c.open);
        ASSERT_EQ(library->IsPopupOpen(), c.open);
        // Open on a shown page, the browser stands on the holder's layer,
        // no child of its page.
        const bool onHolder = c.pageShown && c.open;
        EXPECT_EQ(holder.GetLayout()->LayerWidgets(kLibraryLayer).contains(library.data()), onHolder);
        EXPECT_EQ(library->parent() == page, !onHolder);

        delete page;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(library.isNull());
        EXPECT_TRUE(holder.GetLayout()->LayerWidgets(kLibraryLayer).isEmpty());
    }
}

TEST_F(LibraryFormTest, OpensOverItsPageAndClosesAgain)
{
    auto* screen = new cFormBase(nullptr);
    cFormHolder holder(eTouchScreenUnified, screen, QSize(790, 600));
    auto* page = new cTestPage(screen);
    page->SetFormHolder(&holder);
    page->AboutToShowForm();
    auto* library = new cLibraryForm(page, eLibraryTypeGate);
    EXPECT_EQ(library->objectName(), "cLibraryForm - " + sLibraryKey::GetTypeAlias(eLibraryTypeGate));
    library->SetPopupState(true);
    ASSERT_EQ(page->GetLocalLayerWidgets().size(), 1);
    EXPECT_EQ(page->GetLocalLayerWidgets()[0]->mWidget, library);
    EXPECT_EQ(page->GetLocalLayerWidgets()[0]->mLayer, kLibraryLayer);
    EXPECT_TRUE(page->GetLocalLayerWidgets()[0]->mBlocking);
    EXPECT_EQ(library->geometry(), QRect(95, 100, 600, 400));
    library->SetPopupState(false);
    EXPECT_TRUE(page->GetLocalLayerWidgets().isEmpty());
    EXPECT_TRUE(holder.GetLayout()->LayerWidgets(kLibraryLayer).isEmpty());
    EXPECT_EQ(library->parent(), page);
    // Deleted while open, with the page whole: it leaves the page's layer.
    library->SetPopupState(true);
    delete library;
    EXPECT_TRUE(page->GetLocalLayerWidgets().isEmpty());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(holder.GetLayout()->LayerWidgets(kLibraryLayer).isEmpty());
}

} // namespace
