#pragma once
// What the article detail dialog asks of the screen that opened it for an owned
// item: the buttons to show under the description, and the action of a touched
// button. The dialog does not own its delegate.

namespace engine {
class Array;
}
class ActorArticleVO;
class ArticleDetailController;

class ArticleDetailDelegate {
public:
    // The buttons (DVButtonItem: title and action code) in the order they are shown;
    // an empty array or none shows no row.
    virtual engine::Array* articleDetailButtonItemsData(ArticleDetailController* controller,
                                                        ActorArticleVO* item) = 0;
    // The action of the touched button's code.
    virtual void articleDetailButtonItemTouched(ArticleDetailController* controller, int code) = 0;
    virtual ~ArticleDetailDelegate() = default;
};
