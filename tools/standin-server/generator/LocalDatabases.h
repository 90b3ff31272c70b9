#pragma once
// Writes the client's local databases ("game.db", "battle.db") from the world's
// rows, with the tables and columns of server/LocalData.h in their order.

#include <string>

#include "server/LocalData.h"

namespace standin_resources {

// Writes `database` as the SQLite file `path`. The file is written beside it under
// a temporary name and renamed into place, so an interrupted build leaves either
// the old file or the new one, never half of one. False, with `error`, when it
// cannot be written (the temporary file is then removed).
bool writeLocalDatabase(const standin::LocalDatabase& database, const std::string& path, std::string& error);

}  // namespace standin_resources
