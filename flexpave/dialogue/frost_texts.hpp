// The fixed frost texts: the note above every frost code question, the soil frost
// groups table and the two pages of notes for pavements in frost areas.
#pragma once

#include "common/console/console.hpp"
#include "common/console/record.hpp"

namespace pave::flex {

// The frost code note: the codes 0..5 and what each computes.
Lines frost_code_note();

// The soil frost groups table, ended by " Press < ENTER > to return to menu. ".
void show_frost_groups(Console& console);

// The two pages of notes for the design of pavements in frost areas; the first ends
// with a pause, the second with an empty line and no pause.
void show_frost_notes(Console& console);

}  // namespace pave::flex
