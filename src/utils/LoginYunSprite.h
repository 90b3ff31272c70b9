#pragma once
// The cloud strips of the first screens: LoginYunSprite along the top of the
// login scene, LoginYunSpriteA on the role-selection scene (which shows two, at
// different heights and directions).

#include "utils/CloudStrip.h"

// Picture "logyun.png", scrolling left at 14.4 points per second.
class LoginYunSprite : public CloudStrip {
public:
    // None when the picture is missing.
    static LoginYunSprite* create();
    bool init() override;

private:
    LoginYunSprite() = default;
};

// Picture "b1.png", `drop` points below the top of the screen, scrolling left or
// right at 7.2 points per second; its second copy is mirrored.
class LoginYunSpriteA : public CloudStrip {
public:
    // None when the picture is missing.
    static LoginYunSpriteA* createLS(float drop, bool leftwards);
    virtual bool LSinit(float drop, bool leftwards);

private:
    LoginYunSpriteA() = default;
};
