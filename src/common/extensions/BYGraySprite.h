#pragma once
// A sprite that can be drawn grey with a shader program of its own (grid tile
// items grey their content with it; role creation greys the heads not chosen).
//
// Grey drawing uses the standard vertex shader with a fragment shader that writes
// 0.299 R + 0.587 G + 0.114 B into all three channels and keeps the texture's
// alpha; the vertex colour (tint, opacity) is not applied. The backup texture is
// the colour texture the sprite shows when it is not grey: the texture it was
// made with or the one of the frame it shows last.

#include <string>

#include "engine/sprite/Sprite.h"

namespace engine {
class SpriteFrame;
class Texture;
}  // namespace engine

class BYGraySprite : public engine::Sprite {
public:
    ~BYGraySprite() override;

    // Made like the engine's sprites of the same kind; not grey; none when the
    // image or the frame is missing.
    static BYGraySprite* create();
    static BYGraySprite* create(const std::string& fileName);
    static BYGraySprite* createWithSpriteFrame(engine::SpriteFrame* frame);
    static BYGraySprite* createWithSpriteFrameName(const std::string& name);

    void draw() override;
    bool initWithTexture(engine::Texture* texture, const engine::Rect& rect) override;
    // The frame's texture becomes the backup; a grey sprite stays grey.
    void setDisplayFrame(engine::SpriteFrame* frame) override;

    bool isGray() const { return gray_; }
    // No change does nothing. Off: the standard program and the backup texture again.
    void setGray(bool gray);
    engine::Texture* getBackupTexture() const { return backupTexture_; }
    // Retained.
    void setBackupTexture(engine::Texture* texture);
    // Builds the grey program and makes it the sprite's.
    void convertToGray();

private:
    void drawGray();

    bool gray_ = false;
    engine::Texture* backupTexture_ = nullptr;
};
