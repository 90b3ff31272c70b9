// The commands of the player, maps, dialogs, battles, tasks, events, packs,
// articles, equipment, shops, market, mercenaries, skills, rankings, arena and
// country; declarations inside GameService.
