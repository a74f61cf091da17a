// Steel screen of rigidpave.
#include "rigidpave/dialogue/steel_screen.hpp"

#include <string>

#include "common/console/record.hpp"
#include "rigidpave/core/steel_and_joints.hpp"

namespace pave::rigid {

namespace {

// Builds the pages of the steel dialogue and stores its answers in the design inputs. One number
// is asked for, which may be a steel area or a slab length; a positive one leads to the choice of
// a steel type, which gives the working stress. Only then is the number left in the area field or
// moved to the length field, so a positive answer fills just one of them.
Lines steel_amount_page() {
  Lines page;
  page.empty(8).line(record().blanks(11).text("NOTE: THE PURPOSE OF STEEL IS TO PERMIT LONGER"));
  for (const char* text :
       {"SLABS.  NO REDUCTION IN THICKNESS RESULTS FROM",
        "THE USE OF STEEL REINFORCING.  THE MINIMUM", "BENEFICAL AMOUNT OF STEEL IS .05 PERCENT.",
        "THE MAXIMUM PERMISSABLE SLAB LENGTH IS 75 FEET",
        "THE AMOUNT OF STEEL IS INPUT IN SQUARE INCHES", "PER FOOT OF SLAB."}) {
    page.line(record().blanks(17).text(text));
  }
  page.empty()
      .line(record().blanks(17).text("YOU MAY INPUT EITHER THE AMOUNT OF STEEL OR"))
      .line(record().blanks(17).text("THE DESIRED SLAB LENGTH."))
      .empty(8)
      .line(" INPUT AMOUNT OF STEEL OR SLAB LENGTH. ===> ");
  return page;
}

Lines steel_type_table() {
  Lines table;
  table.empty(8)
      .line(record().blanks(24).text("TYPE OF      YIELD       WORKING"))
      .line(record().blanks(24).text(" STEEL      STRENGTH     STRESS"))
      .line(record().blanks(24).text(std::string(32, '-')))
      .empty();
  // The number printed is the index into kSteelTypes, so the user's choice can be used as it is;
  // element 0 is not listed.
  for (int32_t i = 1; i <= 6; ++i) {
    const SteelType& steel = kSteelTypes[i];
    table.line(record()
                   .blanks(15)
                   .text("< ")
                   .integer(i, 1)
                   .text(" >")
                   .blanks(5)
                   .text(steel.name, 5)
                   .blanks(7)
                   .real(steel.yield_strength, 6, 0)
                   .blanks(7)
                   .real(steel.working_stress, 6, 0));
  }
  return table;
}

}  // namespace

void ask_steel(RigidInputs& inputs, Console& console) {
  // Cleared before the question, so that the early return below leaves no stress or length from an
  // earlier answer.
  inputs.steel_working_stress = 0.0f;
  inputs.slab_length_input = 0.0f;
  console.ask_real(steel_amount_page(), inputs.steel_area_input);
  const float x = inputs.steel_area_input;
  // Zero or less means no steel: no type is asked for and the working stress stays 0.
  if (x <= 0.0f) return;
  console.write_lines(kScreen, steel_type_table());
  int32_t choice = 0;
  // The range check matters because the choice indexes kSteelTypes next; an empty answer is asked
  // again.
  console.ask_int(
      Lines().empty(8).line(" SELECT TYPE OF STEEL. < 1 - 6 > =====> "), choice,
      [](int32_t v) { return v >= 1 && v <= 6; }, OnNull::ask_again);
  inputs.steel_working_stress = kSteelTypes[choice].working_stress;
  // The answer was read into the area field whatever it meant. If 40 is taken as a length, the
  // length becomes 40 and the area 0.
  if (steel_answer_is_slab_length(x)) {
    inputs.slab_length_input = x;
    inputs.steel_area_input = 0.0f;
  }
}

}  // namespace pave::rigid
