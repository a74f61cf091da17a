// The subgrade, subbase, frost and base course questions.
#include "flexpave/dialogue/soil_inputs.hpp"

#include "flexpave/dialogue/frost_data_entry.hpp"
#include "flexpave/dialogue/frost_texts.hpp"

namespace pave::flex {

namespace {

// Frost code of a layer that is not in a frost group: frost not considered (-1) or
// the frost depth computed on normal strength (0); such a layer is designed on its
// CBR as entered.
bool designed_on_cbr(int32_t frost_code) {
  return frost_code == -1 || frost_code == 0;
}

// Shared check of both CBR questions; the strict comparison refuses 0 as well as negative values.
bool positive(float cbr) {
  return cbr > 0.0f;
}

Lines subbase_title(int32_t j) {
  return Lines().empty(5).line(record().blanks(35).text("SUBBASE #").integer(j, 1));
}

// The subbase frost code screen; true with the code read, false when the answer
// cannot be read (the frost question is then asked again).
bool ask_subbase_frost_code(Console& console, int32_t j, int32_t& code) {
  // Unlike the subgrade screen this one offers no code 5, so the frost groups cannot be called up
  // from here.
  const Lines screen = subbase_title(j)
                           .append(frost_code_note())
                           .empty(4)
                           .line(record()
                                     .text(" SELECT FROST CODE FOR SUBBASE (")
                                     .integer(j, 1)
                                     .text(")  < 0 - 4 > ====> "));
  for (;;) {
    console.write_prompt(screen);
    int32_t answer = 0;
    // Leaves code untouched, so the caller can go back to the frost question without a half-made
    // choice. A number that was read but lies outside 0 to 4 only repeats this screen.
    if (console.read_int(answer) != Answer::value) return false;
    if (answer >= 0 && answer <= 4) {
      code = answer;
      return true;
    }
  }
}

}  // namespace

int32_t ask_frost_considered(Console& console) {
  int32_t answer = 0;
  console.ask_int(Lines()
                      .empty(7)
                      .line(record().blanks(27).text("IS FROST TO BE CONSIDERED?"))
                      .empty(2)
                      .line(record().blanks(37).text("(1) YES"))
                      .line(record().blanks(37).text("(2) NO"))
                      .empty(10)
                      .line(" ENTER YOUR ANSWER. < 1 OR 2 > ====> "),
                  answer, [](int32_t value) { return value == 1 || value == 2; });
  return answer;
}

void ask_subgrade_frost(FlexInputs& inputs, Console& console) {
  console.write_lines(kScreen, Lines().empty(4));
  // Stays -1, frost not considered, when the question is answered with no.
  int32_t code = -1;
  if (ask_frost_considered(console) == 1) {
    const Lines screen = Lines()
                             .empty(5)
                             .line(record().blanks(34).text("SUBGRADE FROST CODE"))
                             .append(frost_code_note())
                             .empty(4)
                             .line(" SELECT FROST CODE FOR SUBGRADE < 0 - 5 > ====> ");
    for (;;) {
      console.ask_int(
          screen, code, [](int32_t value) { return value >= 0 && value <= 5; }, OnNull::ask_again);
      // Code 5 is a request for the list of frost groups and is never stored; the loop ends with a
      // code from 0 to 4.
      if (code != 5) break;
      show_frost_groups(console);
    }
    // Only code 0 needs the frost depth data; it is asked before the CBR.
    if (code == 0) ask_frost_data(inputs, console, kAskBothFrostInputs);
  }
  // A frost group is designed on its frost support index, which follows from the
  // code; the CBR as typed is kept for a later change of the code.
  if (designed_on_cbr(code)) ask_subgrade_cbr(inputs, console);
  // Stored last, so ask_subgrade_cbr above still took its starting strength under the former frost
  // code, the one the screens were showing.
  inputs.subgrade_frost_code = code;
}

void ask_subgrade_cbr(FlexInputs& inputs, Console& console) {
  // Starts from the strength in use and not from the CBR last typed, which differ when the
  // subgrade has been in a frost group.
  float cbr = subgrade_strength(inputs);
  console.ask_real(Lines()
                       .empty(12)
                       .line(record().blanks(20).text("THE MINIMUM THICKNESS PAVEMENT IS THAT"))
                       .line(record().blanks(20).text("THICKNESS REQUIRED FOR A 20 CBR SUBGRADE."))
                       .empty(10)
                       .line(" ENTER CBR FOR SUBGRADE ====> "),
                   cbr, positive);
  inputs.subgrade_cbr = cbr;
}

void ask_subbase_count(FlexInputs& inputs, Console& console) {
  // The question writes straight into subbase_count, so the old count has to be saved first for
  // the comparison below.
  const int32_t previous = inputs.subbase_count;
  // The limit checked is kMaxSubbases, while the text names 3 in words of its own; both have to
  // change together.
  console.ask_int(
      Lines()
          .empty(10)
          .line(record().blanks(30).text("NUMBER OF SUBBASES?"))
          .empty(1)
          .line(record().blanks(18).text("UP TO 3 SUBBASES ARE ALLOWED IN A DESIGN."))
          .empty(1)
          .line(record().blanks(18).text("IN NUMBERING THE SUBBASES, THE FIRST SUBBASE"))
          .line(record().blanks(18).text("(SUBBASE #1) IS IMMEDIATELY ABOVE THE SUBGRADE"))
          .line(record().blanks(18).text("AND THE LAST SUBBASE IS JUST BELOW THE BASE."))
          .empty(8)
          .line(" ENTER THE NUMBER OF SUBBASES. ====> "),
      inputs.subbase_count, [](int32_t value) { return value >= 0 && value <= kMaxSubbases; });
  // A new count asks all subbases again, not only the added ones: going from 2 to 3 asks 1, 2 and
  // 3. The same count or 0 asks nothing.
  if (inputs.subbase_count != previous && inputs.subbase_count != 0) {
    ask_subbases(inputs, console, 1, inputs.subbase_count);
  }
}

void ask_subbases(FlexInputs& inputs, Console& console, int32_t first, int32_t last) {
  int32_t code = 0;  // carried from one subbase to the next
  for (int32_t j = first; j <= last; ++j) {
    bool answered = false;
    // For a subgrade outside the frost groups the loop is skipped and code keeps its starting 0,
    // so each subbase gets code 0 and a CBR question. Otherwise the loop runs until one of its
    // branches has set the code for this subbase.
    while (!designed_on_cbr(inputs.subgrade_frost_code) && !answered) {
      console.write_lines(kScreen, subbase_title(j));
      if (ask_frost_considered(console) == 2) {
        code = -1;
        answered = true;
      } else {
        // An answer that cannot be read gives false, and the loop returns to the title and the
        // question whether frost is considered.
        answered = ask_subbase_frost_code(console, j, code);
      }
    }
    // A subbase in groups 1 to 4 gets no CBR question, and the CBR it had before stays in the
    // inputs.
    if (designed_on_cbr(code)) {
      // A null answer keeps the strength the screens show.
      float cbr = subbase_strength(inputs, j);
      console.ask_real(
          Lines().empty(24).line(
              record().text(" ENTER CBR FOR SUBBASE (").integer(j, 1).text(") ====> ")),
          cbr, positive);
      inputs.subbase[j].cbr = cbr;
    }
    // Written after the CBR question, because subbase_strength above has to see the former code to
    // return the strength shown so far.
    inputs.subbase[j].frost_code = code;
  }
}

void ask_base_type(FlexInputs& inputs, Console& console) {
  int32_t answer = 0;
  console.ask_int(
      Lines()
          .empty(6)
          .line(record().blanks(31).text("BASE COURSE REQUIREMENTS"))
          .empty(1)
          .line(record().blanks(20).text("EITHER ITEM P-209,CRUSHED AGGREGATE BASE, OR"))
          .line(record().blanks(20).text("ITEM P-208, AGGREGATE BASE, MAY BE SPECIFIED FOR"))
          .line(record().blanks(20).text("THE BASE COURSE MATERIAL.  MAKE THE SELECTION OF:"))
          .empty(2)
          .line(record().blanks(26).text("< 1 >  P-209, CRUSHED AGGREGATE BASE"))
          .line(record().blanks(26).text("< 2 >  P-208, AGGREGATE BASE"))
          .empty(9)
          .line("  ENTER BASE TYPE < 1 OR 2 > ====> "),
      answer, [](int32_t value) { return value == 1 || value == 2; }, OnNull::ask_again);
  // Holds the item number itself and not the menu answer; the parameter list prints it directly
  // after its P- prefix.
  inputs.base_item = answer == 2 ? 208 : 209;
}

}  // namespace pave::flex
