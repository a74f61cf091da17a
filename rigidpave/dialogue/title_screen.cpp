// Title screen of rigidpave.
#include "rigidpave/dialogue/title_screen.hpp"

namespace pave::rigid {

// Both variants are built from the same chain of records: `start` swaps only the text of the third
// title line, so the page keeps its length and the other lines keep their places.
Lines title_screen(bool start) {
  return Lines()
      .empty(5)
      .line(record().blanks(28).text("          THE"))
      .empty()
      .line(record().blanks(25).text("ORVANTIS"))
      .empty()
      .line(record().blanks(25).text(start ? "           PRESENTS" : "         HAS PRESENTED"))
      .empty()
      .line(record().blanks(25).text("   COMPUTER AIDED DESIGN FOR"))
      .empty()
      .line(record().blanks(25).text("    RIGID AIRPORT PAVEMENTS"))
      .empty()
      .line(record().blanks(25).text("       ( T W Q 5 H N 8 )"))
      .empty()
      .line(record().blanks(25).text(" MERIDAL"))
      .line(record().blanks(25).text("ORVANTIS"))
      .line(record().blanks(25).text("       KESTOVA"))
      .empty()
      .line(record().blanks(25).text("   REFERENCE:  AC 417/2286-3"))
      .empty(3);
}

// Addresses kScreen alone rather than a range of output channels, for the start and the closing
// variant alike.
void show_title_screen(Console& console, bool start) {
  console.write_lines(kScreen, title_screen(start));
}

}  // namespace pave::rigid
