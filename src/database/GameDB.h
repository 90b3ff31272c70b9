#pragma once
// The reader of the local, read-only game database: article definitions and what
// hangs on them. Records that carry an article id look their definition up here
// while they are parsed.

#include "Models/model/ModelForward.h"

class GameDB {
public:
    // The one shared reader, made on first use; or the reader put in its place.
    static GameDB* getInstance();
    // Puts `reader` in place of the shared one (tests give their own articles);
    // none brings the shared one back. The caller keeps `reader` alive meanwhile.
    static void setInstance(GameDB* reader);

    virtual ~GameDB() = default;

    // The definition of the article with this id (an EquipmentVO or a PropertyVO,
    // autoreleased), or none when the database has no such article.
    virtual ArticleVO* getArticleById(int id);

protected:
    GameDB() = default;
    GameDB(const GameDB&) = delete;
    GameDB& operator=(const GameDB&) = delete;
};
