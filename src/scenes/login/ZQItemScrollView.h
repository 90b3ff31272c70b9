#pragma once
// A small strip of pictures, one page each, that a horizontal swipe of more than
// 30 points inside it turns by one page (not past the first or the last); the
// owner can also jump to a page. The creation page shows its professions and
// portraits in two of them. GL thread only.

#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"
#include "engine/scroll/ScrollView.h"

// Who hears of a page turned by a swipe. Does nothing unless overridden.
class ZQItemScrollViewDelegate {
public:
    virtual ~ZQItemScrollViewDelegate() = default;
    virtual void delegate_doChangePageNumer(int page, int tag) {}
};

class ZQItemScrollView : public engine::Layer, public engine::ScrollViewDelegate {
public:
    static constexpr float kPageThreshold = 30;

    // A strip of `width` by `height` pages over the frames, passing `tag` back.
    static ZQItemScrollView* ZQcreate(float width, float height, const std::vector<std::string>& frameNames,
                                      int tag);
    virtual bool ZQinit(float width, float height, const std::vector<std::string>& frameNames, int tag);

    // Not retained; none until the owner sets it.
    void setDelegate(ZQItemScrollViewDelegate* delegate) { delegate_ = delegate; }

    // Jumps to page `page` without animation and without telling the delegate.
    void doSetPageNumber(int page);
    // The page after a swipe of `dx` points, animated; the delegate hears of it.
    void adjustScrollView(float dx);

    int getCurrentPage() const { return currentPage_; }
    int getPageCount() const { return pageCount_; }
    engine::ScrollView* getScrollView() const { return scrollView_; }

    // One touch at a time: claimed (and swallowed) when it begins inside the strip.
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onExit() override;

private:
    ZQItemScrollView() = default;

    int pageCount_ = 0;
    int currentPage_ = 1;
    float pageWidth_ = 0;
    float pageHeight_ = 0;
    int stripTag_ = 0;
    engine::ScrollView* scrollView_ = nullptr;
    engine::Layer* container_ = nullptr;
    engine::Point touchStart_;
    ZQItemScrollViewDelegate* delegate_ = nullptr;
};
