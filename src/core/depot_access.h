#pragma once
// Which trade depots a wagon reaches from the map's edge, and which squares a
// wagon reaches from any usable depot: two flood fills that move the way a
// wagon does (four straight directions, one level up or down on ramps).

// Recomputes every depot's accessible byte. A depot that an earlier depot's
// fill reached takes that fill's answer.
void depot_access_evaluate();

// Afterwards a square a wagon reaches from some usable depot has a flood mark
// at or above world.flood_counter (the depot centres equal it, each further
// wave one higher); every other square's mark is below it.
void depot_caravan_access_evaluate();
