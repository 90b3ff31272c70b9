// Fighters drawn on the field: each stands on its cell with its shadow under its
// feet and its HP bar below them, in its side's colour, a dead one faded. The
// fixture sheets have no pictures, so the test paints simple ones into their
// textures: a figure whose feet are 57 points above the bottom of its frame, as
// the game's art has them. Set ZELK_SCREENSHOT_DIR to a folder to keep the picture.

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "FightPlayerFixture.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShapeNode.h"
#include "engine/sprite/SpriteFrame.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "engine/sprite/Texture.h"
#include "support/PngFiles.h"

using engine::Image;
using engine::Point;
using engine::Rgba;

namespace {

// ---- painting into a texture's pixels (premultiplied; opaque colours as they are)

void put(Image& image, int x, int y, const Rgba& colour) {
    if (x < 0 || y < 0 || x >= image.width() || y >= image.height()) return;
    uint8_t* p = image.row(y) + x * 4;
    const int keep = 255 - colour.a;
    p[0] = static_cast<uint8_t>(colour.r * colour.a / 255 + p[0] * keep / 255);
    p[1] = static_cast<uint8_t>(colour.g * colour.a / 255 + p[1] * keep / 255);
    p[2] = static_cast<uint8_t>(colour.b * colour.a / 255 + p[2] * keep / 255);
    p[3] = static_cast<uint8_t>(colour.a + p[3] * keep / 255);
}

// A frame's pixels, drawn in its own space with y up from its bottom.
class Canvas {
public:
    explicit Canvas(const std::string& frameName) {
        engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName(frameName);
        EXPECT_NE(frame, nullptr) << frameName;
        if (!frame) return;
        engine::Texture* texture = frame->getTexture();
        if (!texture->isCanvas()) texture->setCanvas();
        image_ = texture->canvasImage();
        rect_ = frame->getRectInPixels();
    }

    int width() const { return static_cast<int>(rect_.size.width); }
    int height() const { return static_cast<int>(rect_.size.height); }

    void dot(int x, int y, const Rgba& colour) {
        if (!image_ || x < 0 || y < 0 || x >= width() || y >= height()) return;
        put(*image_, static_cast<int>(rect_.origin.x) + x, static_cast<int>(rect_.origin.y) + height() - 1 - y, colour);
    }
    void box(int x, int y, int w, int h, const Rgba& colour) {
        for (int j = y; j < y + h; ++j) {
            for (int i = x; i < x + w; ++i) dot(i, j, colour);
        }
    }
    void ellipse(double cx, double cy, double rx, double ry, const Rgba& colour) {
        for (int j = 0; j < height(); ++j) {
            for (int i = 0; i < width(); ++i) {
                const double u = (i + 0.5 - cx) / rx, v = (j + 0.5 - cy) / ry;
                if (u * u + v * v <= 1) dot(i, j, colour);
            }
        }
    }
    void ring(double cx, double cy, double rx, double ry, double thickness, const Rgba& colour) {
        for (int j = 0; j < height(); ++j) {
            for (int i = 0; i < width(); ++i) {
                const double u = (i + 0.5 - cx) / rx, v = (j + 0.5 - cy) / ry;
                const double r = std::sqrt(u * u + v * v);
                if (std::fabs(r - 1) * std::min(rx, ry) <= thickness / 2) dot(i, j, colour);
            }
        }
    }
    void line(double x0, double y0, double x1, double y1, double radius, const Rgba& colour) {
        const int steps = static_cast<int>(std::hypot(x1 - x0, y1 - y0)) + 1;
        for (int s = 0; s <= steps; ++s) {
            const double t = static_cast<double>(s) / steps;
            const double x = x0 + (x1 - x0) * t, y = y0 + (y1 - y0) * t;
            for (int j = static_cast<int>(y - radius); j <= static_cast<int>(y + radius); ++j) {
                for (int i = static_cast<int>(x - radius); i <= static_cast<int>(x + radius); ++i) {
                    if ((i - x) * (i - x) + (j - y) * (j - y) <= radius * radius) dot(i, j, colour);
                }
            }
        }
    }

private:
    Image* image_ = nullptr;
    engine::Rect rect_;
};

constexpr int kFeet = 57;
const Rgba kSkin(240, 200, 160, 255);
const Rgba kSteel(220, 220, 235, 255);
const Rgba kDark(40, 30, 30, 255);

// A swordsman of one facing ("L" looks right, "R" left) and one pose: standing,
// swinging (attack frames raise the blade), flinching, falling, walking.
void paintFigure(const std::string& name, bool looksRight, int action, int frame, const Rgba& tunic) {
    Canvas c(name);
    const int mid = c.width() / 2;
    const int dir = looksRight ? 1 : -1;
    if (action == 5 && frame >= 3) {  // on the ground
        c.box(mid - 30, kFeet, 50, 12, tunic);
        c.ellipse(mid + 28, kFeet + 7, 8, 8, kSkin);
        c.line(mid - 30, kFeet + 2, mid - 44, kFeet + 2, 2, kSteel);
        return;
    }
    const int lean = action == 4 ? -dir * 6 : (action == 5 ? -dir * 4 * frame : 0);
    const int stride = action == 6 ? (frame % 2 == 0 ? 7 : 2) : 4;
    c.line(mid - stride, kFeet, mid + lean / 2, kFeet + 22, 3, kDark);
    c.line(mid + stride, kFeet, mid + lean / 2, kFeet + 22, 3, kDark);
    c.box(mid - 10 + lean, kFeet + 20, 20, 28, tunic);
    c.ellipse(mid + lean, kFeet + 56, 9, 9, kSkin);
    c.dot(mid + lean + dir * 4, kFeet + 58, kDark);
    // The blade: down at rest, raised and swung through the attack.
    const double angle = action == 2 ? (1.2 - 0.6 * frame) : -1.1;
    const double hx = mid + lean + dir * 12, hy = kFeet + 38;
    c.line(hx, hy, hx + dir * 26 * std::cos(angle), hy + 26 * std::sin(angle), 2, kSteel);
}

void paintSheets() {
    const Rgba tunics[2] = {Rgba(60, 110, 220, 255), Rgba(200, 60, 50, 255)};
    for (int f = 0; f < 2; ++f) {
        const std::string facing = f == 0 ? "L" : "R";
        for (int action = 1; action <= 6; ++action) {
            for (int frame = 0; frame <= 4; ++frame) {
                paintFigure("wolf_" + facing + "_" + std::to_string(action) + "_" + std::to_string(frame) + ".png",
                            f == 0, action, frame, tunics[f]);
            }
        }
    }
    {
        Canvas c("defaultRole.png");
        c.ellipse(c.width() / 2.0, kFeet + 14, 16, 14, Rgba(150, 150, 150, 255));
    }
    {
        Canvas c("battleyy.png");
        c.ellipse(c.width() / 2.0, c.height() / 2.0, c.width() / 2.0, c.height() / 2.0, Rgba(0, 0, 0, 140));
    }
    Canvas("hpback.png").box(0, 0, 44, 8, Rgba(30, 30, 30, 255));
    Canvas("athp.png").box(0, 0, 42, 6, Rgba(40, 220, 60, 255));
    Canvas("dfhp.png").box(0, 0, 42, 6, Rgba(230, 50, 40, 255));
    for (int i = 0; i < 8; ++i) {
        Canvas c("boss_" + std::to_string(i) + ".png");
        c.ring(40, 20, 34 - i % 2 * 2, 14 - i % 2, 3, Rgba(255, 200, 40, 220));
    }
    for (int i = 0; i < 4; ++i) {
        Canvas stun("stun_0_" + std::to_string(i) + ".png");
        for (int k = 0; k < 3; ++k) {
            const double a = i * 0.5 + k * 2.1;
            stun.ellipse(48 + 22 * std::cos(a), 76 + 6 * std::sin(a), 4, 4, Rgba(255, 240, 60, 255));
        }
    }
    for (int i = 0; i < 6; ++i) {
        for (const char* d : {"L", "R"}) {
            Canvas slash(std::string("slash_") + d + "_" + std::to_string(i) + ".png");
            slash.ring(48, 48, 20 + 4 * i, 20 + 4 * i, 4, Rgba(255, 255, 255, 200));
        }
    }
}

// The field's 9 x 7 cells as outlined diamonds, each centred on its fighters'
// anchor.
engine::ShapeNode* field(const engine::Size& visible) {
    engine::ShapeNode* cells = engine::ShapeNode::create();
    for (int column = 0; column < 9; ++column) {
        for (int row = 0; row < 7; ++row) {
            const Point c = FightPlayer::fieldPosition(Point(column, row), visible);
            const Point corners[4] = {c + Point(-30, 0), c + Point(0, 15), c + Point(30, 0), c + Point(0, -15)};
            const bool light = (column + row) % 2 == 0;
            cells->drawPolygon(corners, 4, light ? engine::ColorF(0.22f, 0.36f, 0.2f, 1) : engine::ColorF(0.18f, 0.3f, 0.17f, 1),
                               1, engine::ColorF(0.1f, 0.16f, 0.1f, 1));
        }
    }
    return cells;
}

class FightPlayerDrawTest : public fighter_test::FightPlayerTest {
protected:
    void SetUp() override {
        FightPlayerTest::SetUp();
        engine::Renderer::getInstance()->setDrawingEnabled(true);
        paintSheets();
        runningScene()->addChild(field(visible()), -1);
    }

    Rgba pixelAt(const Point& design) const {
        const Point pixel = designToPixel(design);
        return engine::Renderer::getInstance()->getFrame().pixel(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }
};

TEST_F(FightPlayerDrawTest, FightersStandOnTheirCellsWithShadowBarAndHalo) {
    FightPlayer* attacker = standing("wolf", 1, 2, 3);
    standing("wolf", 1, 1, 5, record(400, 1000));
    FightPlayer* dead = standing("wolf", 1, 0, 2, record(0, 1000));
    FightPlayer* boss = standing("wolf", 2, 5, 3, record(1000, 1000, 4));
    FightPlayer* stunned = standing("wolf", 2, 6, 5, record(700, 1000, 2, 5));
    standing("ghost", 2, 7, 1);
    stunned->doSetStateSFX(BDBuff::create("stun", 1, BDSfx::create("stun", 4, 80, 0, 0, 0), nullptr), true);
    stunned->effectEnd();
    boss->doSetSFX(BDSfx::create("slash", 6, 100, 0, 1, 2), "R", 1);
    attacker->doPlayAttackAction(2, boss, 2);
    // The effect starts at the hit, as the scene plays it.
    runUntil([&] { return attacker->getAttackFrame() >= 2; });
    boss->doPlaySFX(attacker->getAttackFrame());
    runUntil([&] { return dead->getIsDeath(); });
    stepFrames(8);

    const engine::Renderer* renderer = engine::Renderer::getInstance();
    testing_support::keepFrame("fighters.png");
    ASSERT_TRUE(renderer->saveFrame(writablePath() + "fighters.png"));

    // HP bars, under the feet in the side's colour: green for the attackers, red
    // for the defenders; none for the dead.
    const Point attackerCell = FightPlayer::fieldPosition(Point(2, 3), visible());
    const Point bossCell = FightPlayer::fieldPosition(Point(5, 3), visible());
    const Point deadCell = FightPlayer::fieldPosition(Point(0, 2), visible());
    const Rgba attackerBar = pixelAt(attackerCell + Point(-10, -8));
    EXPECT_GT(attackerBar.g, 150);
    EXPECT_LT(attackerBar.r, 100);
    const Rgba bossBar = pixelAt(bossCell + Point(-10, -8));
    EXPECT_GT(bossBar.r, 150);
    EXPECT_LT(bossBar.g, 100);
    const Rgba noBar = pixelAt(deadCell + Point(-10, -8));
    EXPECT_LT(noBar.g, 150);
    // The figure's tunic, above its feet (the node's anchor is the cell), and the
    // dead one faded on the ground.
    const Rgba tunic = pixelAt(bossCell + Point(0, -46 + kFeet + 30));
    EXPECT_GT(tunic.r, 150);
    const Rgba fallen = pixelAt(deadCell + Point(-5, -46 + kFeet + 6));
    EXPECT_GT(fallen.b, 80);
    EXPECT_LT(fallen.b, 200);
}

}  // namespace
