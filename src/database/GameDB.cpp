#include "database/GameDB.h"

namespace {
GameDB* replacement = nullptr;
}

GameDB* GameDB::getInstance() {
    static GameDB shared;
    return replacement ? replacement : &shared;
}

void GameDB::setInstance(GameDB* reader) {
    replacement = reader;
}

ArticleVO* GameDB::getArticleById(int id) {
    // No database file is read yet, so no id has a definition.
    (void)id;
    return nullptr;
}
