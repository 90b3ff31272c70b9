#pragma once
// The detail column of any item record, for the screens that show whatever item
// the player touched: an owned piece or an equipment definition gives the
// equipment column, an owned stack or a property definition the property column
// (ArticleDetailNode). Callers test the result before adding it.

namespace engine {
class Object;
}
class ArticleDetailNode;

class DetailUtil {
public:
    DetailUtil() = delete;
    // None, with the engine's assertion, for none or a record of another kind.
    static ArticleDetailNode* createArticleDetailNodeWithData(engine::Object* data, float width);
};
