#pragma once
// What the growth pages beside the worn-equipment page (enhance, refine) share:
// the figure whose piece they work on, the slot tile that shows it, and how a
// successful reply lands on that figure. A request keeps the figure it was sent
// for, so a reply goes to that figure even when the role bar has moved on.

class ActorEquipmentVO;
class FigureAddition;
class FigureVO;
class GridTileItem;
class PackArticleChangesVO;

namespace equipment_growth {

// The figure selected in the worn-equipment page's role bar; none while that page
// is not kept or shows no figure.
FigureVO* selectedFigure();
// The selected slot tile of the worn-equipment page, when it is on the stage.
GridTileItem* runningSelectedSlot();
// A successful reply on `figure`: its addition (when the reply names one), the
// returned piece in place of the worn one, the pack changes, and the worn-equipment
// page redrawn.
void applyReply(FigureVO* figure, FigureAddition* addition, ActorEquipmentVO* item, PackArticleChangesVO* changes);

}  // namespace equipment_growth
