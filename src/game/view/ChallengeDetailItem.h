#pragma once
// The text blocks of the challenge detail, each a column of rows on the rows'
// background, as wide as the detail (392) and as high as its rows plus 14:
//
// - ChallengeDetailItem: the activities, rows of two texts (what earns points,
//   and how many), centred;
// - ChallengePointAwardItem: the point awards, rows of four texts (number, award,
//   threshold, reached or not), centred;
// - ChallengeRankAwardItem: a heading line and the first rank's awards, one text
//   each, from the left, with the button to the whole award table on the right.
//
// The blocks get ready-made texts; filling one replaces its rows and sizes it.

#include <array>
#include <string>
#include <vector>

#include "engine/base/Create.h"
#include "engine/scene/Node.h"

namespace ce {
class CEButton;
class CENodeLayouter;
}  // namespace ce
namespace engine {
class NineSlice;
}

// What the three blocks share: the background, the column of rows and the sizing
// after a fill.
class ChallengeRowsBlock : public engine::Node {
public:
    // Below the rows and above them together.
    static constexpr float kMargin = 14;
    static constexpr float kRowGap = 1.5f;
    static constexpr float kRowHeight = 15;

    ce::CENodeLayouter* getLayouter() const { return layouter_; }

protected:
    bool initWithAlignment(int alignment, const char* owner);
    // Replaces the rows by `rows` (the block's own row nodes, in order), then sizes
    // the block; nothing when the block is not made whole.
    void fill(const std::vector<engine::Node*>& rows);
    // Places the column (and whatever goes with it) for the block's height.
    virtual void place(float height);

private:
    ce::CENodeLayouter* layouter_ = nullptr;  // children
    engine::NineSlice* background_ = nullptr;
};

class ChallengeDetailItem : public ChallengeRowsBlock {
public:
    using Row = std::array<std::string, 2>;

    // A row (368 x 15): the first text from the left, the second ending at the right.
    class InfoItem : public engine::Node {
    public:
        static InfoItem* createWithString(const Row& texts);
        bool initWithString(const Row& texts);
    };

    ENGINE_CREATE_FUNC(ChallengeDetailItem)
    bool init() override;
    void setTupleDate(const std::vector<Row>& rows);
};

class ChallengePointAwardItem : public ChallengeRowsBlock {
public:
    using Row = std::array<std::string, 4>;

    // A row (368 x 15): texts at x 0, 32 and 180, the fourth ending at the right.
    class InfoItem : public engine::Node {
    public:
        static InfoItem* createWithString(const Row& texts);
        bool initWithString(const Row& texts);
    };

    ENGINE_CREATE_FUNC(ChallengePointAwardItem)
    bool init() override;
    void setTupleDate(const std::vector<Row>& rows);
};

class ChallengeRankAwardItem : public ChallengeRowsBlock {
public:
    using Row = std::array<std::string, 1>;

    ENGINE_CREATE_FUNC(ChallengeRankAwardItem)
    bool init() override;
    // The heading line "V_CHALLENGE_006", then each award indented.
    void setTupleDate(const std::vector<Row>& rows);

    virtual ce::CEButton* getViewRankAwardDetailBtn() const { return viewRankAwardDetailBtn_; }

protected:
    void place(float height) override;

private:
    ce::CEButton* viewRankAwardDetailBtn_ = nullptr;  // a child
};
