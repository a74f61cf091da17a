// The title screen.
#include "flexpave/dialogue/title_screen.hpp"

namespace pave::flex {

void write_title_screen(Console& console, bool start) {
  const int screen = kScreen;
  // The title goes out in three writes; the first and last are the same for both variants.
  console.write_lines(screen,
                      Lines().empty(9).line(record().blanks(23).text("THE ORVANTIS")).empty(1));
  // Only this line depends on the variant. The different indents keep it centred: 37 blanks plus
  // half of 8 characters gives 41, and 35 plus half of 13 gives 41.5.
  if (start) {
    console.write_lines(screen, Lines().line(record().blanks(37).text("PRESENTS")).empty(1));
  } else {
    console.write_lines(screen, Lines().line(record().blanks(35).text("HAS PRESENTED")).empty(1));
  }
  // Shared by both variants, so the closing screen has the same layout as the opening one.
  console.write_lines(
      screen, Lines()
                  .line(record().blanks(29).text("COMPUTER AIDED DESIGN FOR"))
                  .empty(1)
                  .line(record().blanks(29).text("FLEXIBLE AIRPORT PAVEMENTS"))
                  .line(record().blanks(37).text("ZBX VERSION"))
                  .empty(1)
                  .line(record().blanks(34).text("( P D X 9 L K 4 )"))
                  .empty(1)
                  .line(record().blanks(29).text("MERIDAL"))
                  .line(record().blanks(27).text("ORVANTIS"))
                  .line(record().blanks(35).text("KESTOVA"))
                  .empty(1)
                  .line(record().blanks(20).text("REFERENCES:  ADVISORY CIRCULAR 417/12286-3"))
                  .empty(4));
}

}  // namespace pave::flex
