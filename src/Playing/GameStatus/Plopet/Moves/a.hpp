#pragma once
// The values of the request strings DBV, DBP and DBS that only the stages of
// a field's frame pass to each other. Their idle value is Nothing(); the
// values that name a mode are the mode names themselves. And the two rules of
// every move: its speed limit and its position step.
#include <string>

class GameStatusOfTarvelle;

// Half a cell of the field: the fastest a pair or a dropping piece ever
// moves, in any direction.
float HalfCell(const GameStatusOfTarvelle& field);

// One position step: position plus velocity, truncated toward zero, so a
// velocity below 1 moves a position left or up by a pixel but not right or
// down.
int Advance(const int& position, const float& velocity);

namespace Request {

// Falling.
const std::string& NecessaryToCheckFallability();  // "necessary to check fallability"
const std::string& NotFallable();                  // "not fallable"
// Shifting.
const std::string& Shifting();                      // "shifting"
const std::string& NecessaryToCheckShiftability();  // "necessary to check shiftability"
const std::string& Colliding();                     // "colliding"
const std::string& LeftReflecting();                // "left reflecting"
const std::string& RightReflecting();               // "right reflecting"
const std::string& NotShiftable();                  // "not shiftable"
// Rotating and switching.
const std::string& Rotating();                      // "rotating"
const std::string& NecessaryToCheckRotatability();  // "necessary to check rotatability"
const std::string& NotRotatable();                  // "not rotatable"
const std::string& Stopping();                      // "stopping"
// Sliding.
const std::string& Sliding();                       // "sliding"
const std::string& NecessaryToCheckSlidability();   // "necessary to check slidability"
// Dropping.
const std::string& NecessaryToCheckDroppability();  // "necessary to check droppability"
const std::string& Droppable();                     // "droppable"
const std::string& NotDroppable();                  // "not droppable"

}  // namespace Request
