/*
 * Hands out placeholders already autoreleased, so whoever keeps one must retain it.
 */
#include "Models/CEObject.h"

CENull* CENull::create() {
    CENull* placeholder = new CENull();
    placeholder->autorelease();
    return placeholder;
}
