// The commands of clans, mentors, friends, mail, flowers, chat, look-ups,
// rewards, mini-games, maps and the session; declarations inside GameService.
