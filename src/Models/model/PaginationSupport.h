#pragma once
// One page of a long list. The page's own numbers come from createWithJsonValue;
// createWithTemplate also reads its "items" as records of the item class.

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

#define PAGINATION_SUPPORT_FIELDS(F)          \
    F(ArrayNotRead, Items, "items")           \
    F(Int, TotalCount, "totalCount")          \
    F(Int, PageCount, "pageCount")            \
    F(Int, CurrentPage, "currentPage")        \
    F(Int, StartIndex, "startIndex")          \
    F(Int, PageSize, "pageSize")

class PaginationSupport : public JsonObject {
    JSON_RECORD(PaginationSupport, JsonObject, PAGINATION_SUPPORT_FIELDS)

    // No page for JSON null; the items of a page without "items" are an empty array.
    template <class Item>
    static PaginationSupport* createWithTemplate(const Json::Value& value) {
        PaginationSupport* page = createWithJsonValue(value);
        if (page) page->setItems(JsonObject::getJsonArrayWithJsonValues<Item>(json::member(value, "items")));
        return page;
    }
};
