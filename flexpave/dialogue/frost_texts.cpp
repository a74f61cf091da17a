// The fixed frost texts.
#include "flexpave/dialogue/frost_texts.hpp"

namespace pave::flex {

Lines frost_code_note() {
  return Lines()
      .empty(2)
      .line(record().blanks(20).text("NOTE : IN AREAS WHERE FROST IS A CONSIDERATION,"))
      .line(record().blanks(20).text("FIRST COMPUTE DEPTH OF FROST PENETRATION AND "))
      .line(record().blanks(20).text("STANDARD STRUCTIONAL SECTION ( SELECT 0 )."))
      .line(record().blanks(20).text("IF ONE OF THE FROST GROUPS IS SELECTED THEN THE"))
      .line(record().blanks(20).text("DESIGN WILL BE BASED ON REDUCED SUBGRADE STRENGTH."))
      .empty(1)
      .line(record().blanks(24).text("< 0 >  COMPUTES - DEPTH OF FROST"))
      .line(record().blanks(31).text("PAVEMENT SECTION NOT CONSIDERING FROST"))
      .line(record().blanks(24).text("< 1 >  SUBGRADES CLASSED AS FG-1 SOILS"))
      .line(record().blanks(24).text("< 2 >  SUBGRADES CLASSED AS FG-2 SOILS"))
      .line(record().blanks(24).text("< 3 >  SUBGRADES CLASSED AS FG-3 SOILS"))
      .line(record().blanks(24).text("< 4 >  SUBGRADES CLASSED AS FG-4 SOILS"))
      .line(record().blanks(24).text("< 5 >  PROVIDE DESCRIPTION OF FROST CODES"))
      .empty(2)
      .line(record().blanks(20).text("NOTE: SELECTIONS 1-4 COMPUTE THE SECTION BASED ON"))
      .line(record().blanks(26).text("WEAKENED SUBGRADE CONDITION"));
}

void show_frost_groups(Console& console) {
  console.write_lines(
      kScreen,
      Lines()
          .empty(2)
          .line(record().blanks(31).text("SOIL FROST GROUPS"))
          .empty(1)
          .line(record().blanks(9).text(
              "FROST    KIND OF SOIL        % FINER THAN   SOIL  CLASSIFICATION"))
          .line(record().blanks(9).text("GROUP                         0.02 MM BY"))
          .line(record().blanks(41).text("WEIGHT"))
          .empty(1)
          .line(record().blanks(9).text(
              "FG-1    GRAVELLY SOILS          3 - 10      GW, GP, GW-GM, GP-GM"))
          .empty(1)
          .line(record().blanks(9).text(
              "FG-2    GRAVELLY SOILS         10 - 20      GM, GW-GM, GP-GM"))
          .line(record().blanks(17).text("SANDS                   3 - 15      SW, SP, SM, SW-SM"))
          .line(record().blanks(53).text("SP-SM")));
  console.write_lines(
      kScreen,
      Lines()
          .empty(1)
          .line(record().blanks(9).text("FG-3    GRAVELLY SOILS         OVER 20      GM, GC"))
          .line(record().blanks(17).text("SANDS, EXCEPT VERY     OVER 15      SM, SC"))
          .line(record().blanks(17).text("FINE SILTY SANDS"))
          .line(record().blanks(17).text("CLAYS, PI ABOVE 12        -         CL, CH"))
          .empty(1)
          .line(record().blanks(9).text("FG-4    VERY FINE SILTY SANDS, OVER 15      SM"))
          .line(record().blanks(17).text("ALL SILTS                 -         ML, MH"))
          .line(record().blanks(17).text("CLAYS PI 12 OR LESS       -         CL, CL-ML"))
          .line(record().blanks(17).text("VARVED CLAYS & OTHER      -         CL, CH, ML, SM"))
          .line(record().blanks(17).text("FINE GRAINED BANDED"))
          .line(record().blanks(17).text("SEDIMENTS"))
          .empty(1));
  console.pause(" Press < ENTER > to return to menu. ", false);
}

void show_frost_notes(Console& console) {
  console.write_prompt(
      Lines()
          .empty(5)
          .line(record().blanks(17).text("NOTES FOR DESIGN OF PAVEMENTS IN FROST AREAS"))
          .empty(2)
          .line(record().blanks(13).text("(1) Designs may be based on :"))
          .line(record().blanks(17).text("a. Complete protection : Used for FG-3 or FG-4"))
          .line(record().blanks(20).text("soils which are extremely variable in "))
          .line(record().blanks(20).text("horizontal extent. To be used for any soil"))
          .line(record().blanks(20).text("if less than the thickness required by "))
          .line(record().blanks(20).text("reduced strength but greater than the thick-"))
          .line(record().blanks(20).text("ness required by normal strength."))
          .empty(1)
          .line(record().blanks(17).text("b. Limited sub-grade frost penetration : Used "))
          .line(record().blanks(20).text("for FG-4 soils except where conditions "))
          .line(record().blanks(20).text("require complete protection, and for FG-1"))
          .line(record().blanks(20).text("through FG-2 soils where little differen-"))
          .line(record().blanks(20).text("tial heave is permitted."))
          .empty(1)
          .line(record().blanks(17).text("c. Reduced sub-grade strength: Used for FG-1"))
          .line(record().blanks(20).text("through FG-3 soils which are uniform in"))
          .line(record().blanks(20).text("horizontal extent or where some frost heave"))
          .line(record().blanks(20).text("is permitted."))
          .empty(2)
          .line(kPressEnter));
  console.read_line();
  console.write_lines(
      kScreen,
      Lines()
          .empty(4)
          .line(record().blanks(13).text("(2) For complete protection, the total thickness"))
          .line(record().blanks(17).text("of the pavement should be at least equal to the "))
          .line(record().blanks(17).text("depth of the frost penetration. All material"))
          .line(record().blanks(17).text("above the depth of the frost penetration must be"))
          .line(record().blanks(17).text("non-frost susceptible."))
          .empty(1)
          .line(record().blanks(13).text("(3) Limited subgrade frost protection: Total"))
          .line(record().blanks(17).text("thickness of the pavement must be at least 65%"))
          .line(record().blanks(17).text("of the depth of the frost penetration, but not"))
          .line(record().blanks(17).text("less than the thickness required by the reduced"))
          .line(record().blanks(17).text("subgrade strength procedure."))
          .empty(1)
          .line(record().blanks(13).text("(4) Reduced sub-grade strenth: If the frost pene-"))
          .line(record().blanks(17).text("trates a frost susceptible layer, the thickness"))
          .line(record().blanks(17).text("based on a reduced strength must be determined."))
          .line(record().blanks(17).text("To determine the thickness for reduced strength,"))
          .line(record().blanks(17).text("rerun the problem selecting the proper frost"))
          .line(record().blanks(17).text("code for the layer being effected by frost. In"))
          .line(record().blanks(17).text("considering frost, the sub-grade must be the "))
          .line(record().blanks(17).text("bottom-most soil effected by frost and should"))
          .line(record().blanks(17).text("have the highest frost code."))
          .empty(1));
}

}  // namespace pave::flex
