#pragma once
// The checks that several screens ask before they send a request. Stateless: every
// answer reads the session's leading actor and changes nothing. GL thread only.

class FunctionUtil {
public:
    // True when the leading actor, or one of its mercenaries, lacks hit points or
    // magic points (current below maximum). The walk of the mercenaries ends at an
    // entry that is no mercenary; false without a leading actor.
    static bool checkAutoRefill();

    FunctionUtil() = delete;
};
