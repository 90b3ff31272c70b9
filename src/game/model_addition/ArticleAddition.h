#pragma once
// How grid tiles, detail nodes and cells show items and what is gained: a picture
// (the content frame), a frame around it whose look tells the grade (the border
// frame), a short corner label and, for some kinds, a name colour and a type name.
// One namespace per record kind; every operation is a stateless free function on
// the GL thread, and no record (none) gives no frame, the empty text or green.
//
// Labels: an owned equipment shows "frozen" (the text of "U_ARTICLE+ADDITION_001")
// before anything else, then a talisman's level or an enhanced piece's stars, as the
// star mark (the text of "CODE_001") followed by the number; a property shows
// "frozen", else its stack size from 2 on. A missing enhancement record for an
// enhanced piece is a programming error: asserted, and the label is empty.

#include <string>

#include "engine/base/Geometry.h"

class AcquisitionVO;
class ActorArticleVO;
class ActorEquipmentVO;
class ArticleBasicVO;
class ArticleVO;
class EquipmentEnhancementVO;
class EquipmentVO;
class TaskAwardVO;
class TradeItemVO;
namespace engine {
class SpriteFrame;
}

namespace addition {

namespace article {
std::string getLabel(ActorArticleVO* item);
// Definitions and short forms carry no label: always empty.
std::string getLabel(ArticleVO* definition);
std::string getLabel(ArticleBasicVO* basic);

// The enhancement record of the item's enhancement level, from the local game
// database; none when the level has no row.
EquipmentEnhancementVO* getEnhancement(ActorEquipmentVO* item);

// The definition's small icon, the short form's icon, an owned item's definition's.
engine::SpriteFrame* getContentSF(ArticleVO* definition);
engine::SpriteFrame* getContentSF(ArticleBasicVO* basic);
engine::SpriteFrame* getContentSF(ActorArticleVO* item);
// The grade border of the definition (a short form's looked up by its id).
engine::SpriteFrame* getBorderSF(ArticleVO* definition);
engine::SpriteFrame* getBorderSF(ArticleBasicVO* basic);
engine::SpriteFrame* getBorderSF(ActorArticleVO* item);

// The name colour: green for a talisman, else the colour of the definition's grade
// (singularity).
engine::Rgb getColor(ArticleVO* definition);
// An owned piece of equipment (not a talisman) takes the colour of its enhancement
// record's grade; every other owned item is green. A missing record is asserted and
// the definition's colour is taken.
engine::Rgb getColor(ActorArticleVO* item);

// The type name: an equipment's by its slot (a weapon's by the profession it is
// made for), a property's by its type; empty for a plain article.
std::string getBaseName(ArticleVO* definition);

// The profession a piece is made for: the first entry of its profession list as a
// number; 0 (everybody) for an empty list or no definition.
int equipmentPro(EquipmentVO* definition);
}  // namespace article

namespace tradeItem {
// The offered item's label without the frozen rule: a market offer is never shown
// frozen.
std::string getLabel(TradeItemVO* offer);
}  // namespace tradeItem

namespace acquisition {
// "<name>x<amount>": the name of the item (target types 1 and 2) or mercenary (6)
// short form, or of the target id in the session's target-name table; the empty
// text when there is no name.
std::string getNameAndAmountDesc(AcquisitionVO* gain);
}  // namespace acquisition

namespace task {
// The amount from 2 on; else empty.
std::string getLabel(TaskAwardVO* award);
// Items (target types 1 and 2) and mercenaries (6) by their short forms; none for
// the other types.
engine::SpriteFrame* getContentSF(TaskAwardVO* award);
engine::SpriteFrame* getBorderSF(TaskAwardVO* award);
}  // namespace task

}  // namespace addition
