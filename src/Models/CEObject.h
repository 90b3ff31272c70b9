#pragma once
// The base of every data object of the game: records, placeholders, JSON holders.

#include "engine/base/Object.h"

class CEObject : public engine::Object {};

// Stands for a JSON null inside a record array, so that later elements keep their
// places; screens also put it into item lists as an empty cell.
class CENull : public CEObject {
public:
    static CENull* create();
};
